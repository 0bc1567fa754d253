#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace viruraro {

// Cuts a text into lines ended by CR LF, a bare LF or a bare CR. A last line without an end
// counts; the end of the text right after a line end does not start another line.
class TSorOlvaso {
public:
    explicit TSorOlvaso(std::string_view szoveg) : szoveg_(szoveg) {}

    bool Kovetkezo(std::string_view& sor) {
        if (poz_ >= szoveg_.size()) return false;
        const std::size_t veg = SorVege(poz_);
        sor = szoveg_.substr(poz_, veg - poz_);
        std::size_t kovetkezo = veg;
        if (kovetkezo < szoveg_.size()) {
            const bool cr = szoveg_[kovetkezo] == '\r';
            ++kovetkezo;
            if (cr && kovetkezo < szoveg_.size() && szoveg_[kovetkezo] == '\n') ++kovetkezo;
        }
        poz_ = kovetkezo;
        ++sorSzam_;
        return true;
    }
    int SorSzam() const { return sorSzam_; }

private:
    static bool SorVegJel(char c) { return c == '\n' || c == '\r'; }

    // The first CR or LF from poz on, sixteen bytes at a time where SSE2 is there (the map files
    // are long), else eight at a time tested for a byte below 14 (exact for the first such byte).
    std::size_t SorVege(std::size_t poz) const {
#if defined(__SSE2__)
        const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
        while (poz + 16 <= szoveg_.size()) {
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(szoveg_.data() + poz));
            const int talalat = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(b, cr), _mm_cmpeq_epi8(b, lf)));
            if (talalat != 0)
                return poz + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(talalat)));
            poz += 16;
        }
#endif
        constexpr std::uint64_t egyek = 0x0101010101010101ull;
        constexpr std::uint64_t felsok = 0x8080808080808080ull;
        while (poz + 8 <= szoveg_.size()) {
            std::uint64_t szo;
            std::memcpy(&szo, szoveg_.data() + poz, 8);
            if (((szo - egyek * 14) & ~szo & felsok) == 0) {
                poz += 8;
                continue;
            }
            for (const std::size_t vege = poz + 8; poz < vege; ++poz) {
                if (SorVegJel(szoveg_[poz])) return poz;
            }
        }
        while (poz < szoveg_.size() && !SorVegJel(szoveg_[poz])) ++poz;
        return poz;
    }

    std::string_view szoveg_;
    std::size_t poz_ = 0;
    int sorSzam_ = 0;
};

}  // namespace viruraro
