#include "treeshow/app/savolvaso.h"

#include "treeshow/app/kulcsszoveg.h"

namespace treeshow {

namespace {
constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr char kCtrlZ = 26;
}  // namespace

SavOlvaso::Allapot SavOlvaso::adag(std::string_view bajtok) {
    for (char c : bajtok) {
        if (allapot_ != Allapot::Olvas) break;
        bajt(c);
    }
    return allapot_;
}

SavOlvaso::Allapot SavOlvaso::vege() {
    if (allapot_ == Allapot::Olvas) {
        if (sorElkezdve_) sorVege();
        if (allapot_ == Allapot::Olvas) allapot_ = Allapot::Kesz;
    }
    return allapot_;
}

SavOlvaso SavOlvaso::olvas(std::string_view tartalom) {
    SavOlvaso olvaso;
    olvaso.adag(tartalom);
    olvaso.vege();
    return olvaso;
}

void SavOlvaso::bajt(char c) {
    if (c == kCtrlZ) {
        vege();
        return;
    }
    sorElkezdve_ = true;
    if (c == kLF) {
        sorVege();
        return;
    }
    // Every CR is dropped: before LF it is part of the line end, alone it is noise.
    if (c == kCR) return;
    // Nothing after a third character or a non-digit can mend the line: stop at once, so that
    // an endless stream without line breaks (a device file) is not read for ever.
    if (sor_.size() >= 2 || !InpEllenorzes(std::string_view(&c, 1))) {
        elutasit();
        return;
    }
    sor_.push_back(c);
}

void SavOlvaso::elutasit() {
    kulcsok_.clear();
    allapot_ = Allapot::Hibas;
}

void SavOlvaso::sorVege() {
    if (!ervenyesKulcsSzoveg(sor_)) {
        elutasit();
        return;
    }
    kulcsok_.push_back(sor_);
    sor_.clear();
    sorElkezdve_ = false;
    if (static_cast<int>(kulcsok_.size()) >= kMaxKulcsSzam) allapot_ = Allapot::Kesz;
}

std::string savTartalom(const std::vector<std::string>& kulcsok) {
    std::string tartalom;
    for (const auto& kulcs : kulcsok) {
        tartalom += kulcs;
        tartalom += "\r\n";
    }
    return tartalom;
}

}  // namespace treeshow
