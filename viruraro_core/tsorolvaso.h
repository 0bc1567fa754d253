#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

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

    // The first CR or LF from poz on. Eight bytes at a time are tested for a byte below 14
    // (exact for the first such byte), since the map files are long.
    std::size_t SorVege(std::size_t poz) const {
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
