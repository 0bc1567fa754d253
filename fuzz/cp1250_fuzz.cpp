// Windows-1250 <-> UTF-8, strict and lossy, with the input read both ways.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/ellenorzes.h"
#include "platform/cp1250.h"

namespace {

bool Kiosztatlan(unsigned char b) {
    return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
}

void Cp1250Bemenet(std::string_view bajtok) {
    const std::string laza = platform::cp1250ToUtf8Lossy(bajtok);
    // Every byte survives the lossy way there and back, except the five without a character.
    std::string vart(bajtok);
    bool vanKiosztatlan = false;
    for (char& c : vart) {
        if (Kiosztatlan(static_cast<unsigned char>(c))) {
            c = '?';
            vanKiosztatlan = true;
        }
    }
    FUZZ_ELLENORIZ(platform::utf8ToCp1250Lossy(laza) == vart);

    const auto szigoru = platform::cp1250ToUtf8(bajtok);
    FUZZ_ELLENORIZ(szigoru.has_value() == !vanKiosztatlan);
    if (szigoru) {
        FUZZ_ELLENORIZ(*szigoru == laza);
        FUZZ_ELLENORIZ(platform::utf8ToCp1250(*szigoru) == std::string(bajtok));
    }
}

void Utf8Bemenet(std::string_view utf8) {
    const std::string laza = platform::utf8ToCp1250Lossy(utf8);
    FUZZ_ELLENORIZ(laza.size() <= utf8.size());
    // The lossy encoder writes only bytes that decode.
    const auto vissza = platform::cp1250ToUtf8(laza);
    FUZZ_ELLENORIZ(vissza.has_value());

    const auto szigoru = platform::utf8ToCp1250(utf8);
    if (szigoru) {
        FUZZ_ELLENORIZ(*szigoru == laza);
        FUZZ_ELLENORIZ(*vissza == std::string(utf8));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    const std::string_view bajtok(reinterpret_cast<const char*>(adat), meret);
    Cp1250Bemenet(bajtok);
    Utf8Bemenet(bajtok);
    return 0;
}
