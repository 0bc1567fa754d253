#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tippkaro {

// Message layout: keyword, then every field preceded by 0x1E, then 0x03. No escaping: the two
// control bytes never occur inside a field.
inline constexpr char MezoElvalaszto = '\x1e';
inline constexpr char UzenetVege = '\x03';
inline constexpr int MaxMezoSzam = 10;

// One received message; fields hold the raw Windows-1250 bytes.
struct TUzenet {
    std::string Kulcsszo;
    std::vector<std::string> Mezok;

    // Field i (from 1); a field that is not there reads as empty.
    std::string_view Mezo(int i) const;
    // A whole number (optional "-", at most nine digits), else nullopt: the message is ignored.
    std::optional<int> Szam(int i) const;
    // Exactly "1" is true.
    bool Jelzo(int i) const { return Mezo(i) == "1"; }
    // A seat number 1-5, else nullopt.
    std::optional<int> Szek(int i) const;
    // A name or chat line as UTF-8.
    std::string Szoveg(int i) const;
};

// Cuts one message (with or without its terminator). nullopt when the keyword is not 3-13
// upper-case letters or "_", or when it has more than ten fields.
std::optional<TUzenet> UzenetBont(std::string_view uzenet);

// Builds the bytes of a message. A separator or terminator byte inside a field is dropped, so a
// field can never break the framing.
std::string UzenetEpit(std::string_view kulcsszo, std::initializer_list<std::string_view> mezok = {});
// The bytes of a received message, built the same way (for passing one on unchanged).
std::string UzenetEpit(const TUzenet& uzenet);

// Field forms of the values.
std::string SzovegMezo(std::string_view utf8);
inline std::string SzamMezo(int szam) {
    return std::to_string(szam);
}
inline std::string_view JelzoMezo(bool jelzo) {
    return jelzo ? "1" : "0";
}

}  // namespace tippkaro
