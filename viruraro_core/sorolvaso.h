#pragma once

#include <cstddef>
#include <string_view>

namespace viruraro {

// Cuts a text into lines ended by CR LF, a bare LF or a bare CR. A last line without an end
// counts; the end of the text right after a line end does not start another line.
class TSorOlvaso {
public:
    explicit TSorOlvaso(std::string_view szoveg) : szoveg_(szoveg) {}

    bool Kovetkezo(std::string_view& sor) {
        if (poz_ >= szoveg_.size()) return false;
        std::size_t veg = poz_;
        while (veg < szoveg_.size() && szoveg_[veg] != '\n' && szoveg_[veg] != '\r') ++veg;
        sor = szoveg_.substr(poz_, veg - poz_);
        if (veg < szoveg_.size()) {
            const bool cr = szoveg_[veg] == '\r';
            ++veg;
            if (cr && veg < szoveg_.size() && szoveg_[veg] == '\n') ++veg;
        }
        poz_ = veg;
        ++sorSzam_;
        return true;
    }
    int SorSzam() const { return sorSzam_; }

private:
    std::string_view szoveg_;
    std::size_t poz_ = 0;
    int sorSzam_ = 0;
};

}  // namespace viruraro
