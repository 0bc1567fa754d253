#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace viruraro {

// A label font as the settings record keeps it, apart from any toolkit. The face name is UTF-8
// here and Windows-1250 in the record.
struct TBetu {
    std::uint8_t karakterKeszlet = 1;
    std::string nev;
    std::uint32_t szin = 0;     // Windows colour value 0x00BBGGRR
    std::int32_t magassag = 0;  // positive: cell height, negative: character height, in pixels
    std::uint8_t stilus = 0;    // bit 0 bold, 1 italic, 2 underline, 3 strike-out

    bool operator==(const TBetu&) const = default;
};

// Style entry indices within Jelek: point symbol 0..2, segment pen 3..5.
enum TJelAllapot { Alap = 0, Aktualis = 1, Elozo = 2 };

// One 128-byte little-endian drawing settings record. The bytes are kept as they are, so
// reserved and padding bytes survive a load and a save unchanged.
class TRajzRekord {
public:
    static constexpr std::size_t Meret = 128;
    using TBajtok = std::array<std::uint8_t, Meret>;

    TBajtok bajtok{};

    std::uint32_t JelSzin(int jel) const { return Olvas32(4 + 8 * jel); }
    std::uint8_t JelMeret(int jel) const { return bajtok[4 + 8 * jel + 4]; }
    void SetJelSzin(int jel, std::uint32_t szin) { Ir32(4 + 8 * jel, szin); }
    void SetJelMeret(int jel, std::uint8_t meret) { bajtok[4 + 8 * jel + 4] = meret; }

    bool AzonositoLatszik() const { return bajtok[52] != 0; }
    void SetAzonositoLatszik(bool be) { bajtok[52] = be ? 1 : 0; }

    std::uint32_t BetuSzin() const { return Olvas32(56 + 52); }
    void SetBetuSzin(std::uint32_t szin) { Ir32(56 + 52, szin); }

    std::uint8_t Helyzet() const { return bajtok[120]; }
    std::uint8_t Tavolsag() const { return bajtok[121]; }
    void SetHelyzet(std::uint8_t h) { bajtok[120] = h; }
    void SetTavolsag(std::uint8_t t) { bajtok[121] = t; }

    bool operator==(const TRajzRekord&) const = default;

private:
    friend TBetu RekordbolBetu(const TRajzRekord& rekord);
    friend void BetubolRekord(const TBetu& betu, TRajzRekord& rekord);

    std::uint32_t Olvas32(std::size_t poz) const {
        return bajtok[poz] | bajtok[poz + 1] << 8 | bajtok[poz + 2] << 16 |
               static_cast<std::uint32_t>(bajtok[poz + 3]) << 24;
    }
    void Ir32(std::size_t poz, std::uint32_t ertek) {
        for (int i = 0; i < 4; ++i) bajtok[poz + i] = static_cast<std::uint8_t>(ertek >> (8 * i));
    }
};

// The record every row starts from: grey symbols and pens, black "MS Sans Serif" labels.
TRajzRekord AlapRekord();

TBetu RekordbolBetu(const TRajzRekord& rekord);
// The face name is cut to 50 characters; the bytes after it in the field stay as they were.
void BetubolRekord(const TBetu& betu, TRajzRekord& rekord);

}  // namespace viruraro
