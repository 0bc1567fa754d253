/*
 * Converts text between Windows-1250 and UTF-8 through a table that iconv fills on the first
 * conversion. Both directions walk the input once: dekodol looks up each byte and writes its code
 * point as UTF-8, while kodol parses one code point at a time and looks up its byte. The csere
 * flag decides what a failure does: false ends the conversion with nullopt, true puts a substitute
 * in the output and goes on.
 */
#include "platform/cp1250.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <unordered_map>

namespace platform {
namespace {

// The 256 byte values decoded once by iconv; 0 marks a byte without a character.
class Tabla {
public:
    Tabla() {
        iconv_t cd = iconv_open("UTF-32LE", "WINDOWS-1250");
        if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: WINDOWS-1250 hiányzik");
        for (int b = 0; b < 256; ++b) {
            char in = static_cast<char>(b);
            char out[4] = {};
            char* pin = &in;
            char* pout = out;
            size_t inLeft = 1, outLeft = sizeof out;
            // Back to the initial state, so that a byte that failed leaves nothing behind for the
            // next one.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &pin, &inLeft, &pout, &outLeft) != static_cast<size_t>(-1) && outLeft == 0) {
                char32_t cp = static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8 |
                              static_cast<unsigned char>(out[2]) << 16 |
                              static_cast<char32_t>(static_cast<unsigned char>(out[3])) << 24;
                kodpont[b] = cp;
                if (b != 0) vissza[cp] = static_cast<char>(b);
            }
        }
        iconv_close(cd);
        vissza[0] = '\0';
    }
    std::array<char32_t, 256> kodpont{};
    std::unordered_map<char32_t, char> vissza;
};

const Tabla& tabla() {
    static const Tabla t;
    return t;
}

void utf8Ir(std::string& ki, char32_t cp) {
    if (cp < 0x80) {
        ki += static_cast<char>(cp);
    } else if (cp < 0x800) {
        ki += static_cast<char>(0xC0 | (cp >> 6));
        ki += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Three bytes are enough here: the table's characters and U+FFFD all lie below 0x10000.
        // 0x20AC becomes E2 82 AC.
        ki += static_cast<char>(0xE0 | (cp >> 12));
        ki += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        ki += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Reads one UTF-8 character at i; nullopt on an invalid sequence (i then steps one byte).
std::optional<char32_t> utf8Olvas(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    // Number of continuation bytes, or -1 for a stray continuation byte and for 0xC0 and 0xC1.
    // 0xF5 and above come out as 2 here, so the next line rejects them by value.
    int tovabbi = b0 >= 0xF0 && b0 < 0xF5 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC2 && b0 < 0xE0 ? 1 : -1;
    if (tovabbi < 0 || b0 >= 0xF5) return std::nullopt;
    char32_t cp = b0 & (0x3F >> tovabbi);
    size_t j = i;
    for (int k = 0; k < tovabbi; ++k, ++j) {
        // i still stands just after the lead byte, so a cut E2 82 fails twice and gives two '?' in
        // a lossy conversion.
        if (j >= s.size() || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80) return std::nullopt;
        cp = cp << 6 | (static_cast<unsigned char>(s[j]) & 0x3F);
    }
    // Smallest value for each length: E0 80 AF decodes to 0x2F, below 0x800, and is refused as
    // overlong.
    static constexpr char32_t legkisebb[] = {0, 0x80, 0x800, 0x10000};
    if (cp < legkisebb[tovabbi] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    i = j;
    return cp;
}

std::optional<std::string> dekodol(std::string_view bytes, bool csere) {
    const auto& t = tabla();
    std::string ki;
    ki.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        const char32_t cp = t.kodpont[b];
        // Byte 0 is a real character whose code point equals the marker, hence the second test.
        if (cp == 0 && b != 0) {
            if (!csere) return std::nullopt;
            utf8Ir(ki, 0xFFFD);
        } else {
            utf8Ir(ki, cp);
        }
    }
    return ki;
}

std::optional<std::string> kodol(std::string_view utf8, bool csere) {
    const auto& t = tabla();
    std::string ki;
    ki.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto cp = utf8Olvas(utf8, i);
        const auto it = cp ? t.vissza.find(*cp) : t.vissza.end();
        if (it == t.vissza.end()) {
            if (!csere) return std::nullopt;
            ki += '?';
        } else {
            ki += it->second;
        }
    }
    return ki;
}

}  // namespace

std::optional<std::string> cp1250ToUtf8(std::string_view bytes) { return dekodol(bytes, false); }
std::optional<std::string> utf8ToCp1250(std::string_view utf8) { return kodol(utf8, false); }
// With csere true neither function has a path to nullopt, so there is a value to dereference.
std::string cp1250ToUtf8Lossy(std::string_view bytes) { return *dekodol(bytes, true); }
std::string utf8ToCp1250Lossy(std::string_view utf8) { return *kodol(utf8, true); }

}  // namespace platform
