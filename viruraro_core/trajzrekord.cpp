/*
 * Makes the default 128-byte settings record and translates its label font to and from TBetu. The
 * two translations mirror each other field by field, so an offset changed in one must change in
 * the other.
 */
#include "viruraro_core/trajzrekord.h"

#include <algorithm>

#include "platform/cp1250.h"

namespace viruraro {

namespace {

constexpr std::size_t BetuPoz = 56;
constexpr std::size_t NevMaxHossz = 50;
constexpr std::uint32_t Szurke = 0x00808080;

}  // namespace

TRajzRekord AlapRekord() {
    TRajzRekord r;
    r.bajtok[0] = 2;
    r.bajtok[1] = 2;
    r.bajtok[124] = 2;
    // Symbols 0..2, then pens 3..5; the current and previous entries start equal, as the settings
    // dialog keeps them.
    const std::uint8_t meretek[6] = {1, 5, 5, 1, 3, 3};
    for (int jel = 0; jel < 6; ++jel) {
        r.SetJelSzin(jel, Szurke);
        r.SetJelMeret(jel, meretek[jel]);
    }
    BetubolRekord({1, "MS Sans Serif", 0, 8, 0}, r);
    return r;
}

TBetu RekordbolBetu(const TRajzRekord& rekord) {
    const auto& b = rekord.bajtok;
    TBetu betu;
    betu.karakterKeszlet = b[BetuPoz];
    // The stored length can be up to 255; beyond 50 the name would run into the colour at byte
    // 108.
    const std::size_t hossz = std::min<std::size_t>(b[BetuPoz + 1], NevMaxHossz);
    betu.nev = platform::cp1250ToUtf8Lossy(
        std::string_view(reinterpret_cast<const char*>(b.data() + BetuPoz + 2), hossz));
    betu.szin = rekord.Olvas32(BetuPoz + 52);
    betu.magassag = static_cast<std::int32_t>(rekord.Olvas32(BetuPoz + 56));
    betu.stilus = b[BetuPoz + 60];
    return betu;
}

void BetubolRekord(const TBetu& betu, TRajzRekord& rekord) {
    auto& b = rekord.bajtok;
    b[BetuPoz] = betu.karakterKeszlet;
    std::string nev = platform::utf8ToCp1250Lossy(betu.nev);
    // Cut after the conversion, because the limit counts Windows-1250 bytes.
    if (nev.size() > NevMaxHossz) nev.resize(NevMaxHossz);
    b[BetuPoz + 1] = static_cast<std::uint8_t>(nev.size());
    std::copy(nev.begin(), nev.end(), b.begin() + BetuPoz + 2);
    rekord.Ir32(BetuPoz + 52, betu.szin);
    rekord.Ir32(BetuPoz + 56, static_cast<std::uint32_t>(betu.magassag));
    b[BetuPoz + 60] = betu.stilus;
}

}  // namespace viruraro
