/*
 * Counts down the time bar of the seat last given to Mutat: Indit arms the timer, and Lep lowers
 * the value, redraws the bar and re-arms. A Mutat has to come before Indit, since szek_ starts at
 * 0 and Lep indexes with szek_ - 1.
 */
#include "tippkaro/table/tlepescsik.h"

#include <utility>

#include "tippkaro/game/idozitesek.h"

namespace tippkaro {

void TLepesCsik::Mutat(int szek, int ertek) {
    ertekek_[szek - 1] = ertek;
    szek_ = szek;
    nezet_.IdoCsik(szek, ertek, true);
}

void TLepesCsik::Indit(std::function<void()> lejart) {
    lejart_ = std::move(lejart);
    idozito_.Indit(Idozitesek::CsikLepes, [this] { Lep(); });
}

void TLepesCsik::Rejt(int szek) {
    if (szek >= 1 && szek <= static_cast<int>(ertekek_.size()))
        nezet_.IdoCsik(szek, ertekek_[szek - 1], false);
}

// From 2, the first step draws 1 and re-arms, the second draws 0 and ends.
void TLepesCsik::Lep() {
    int& ertek = ertekek_[szek_ - 1];
    if (ertek > 0) nezet_.IdoCsik(szek_, --ertek, true);
    if (ertek > 0) {
        idozito_.Indit(Idozitesek::CsikLepes, [this] { Lep(); });
        return;
    }
    idozito_.Leallit();
    // What runs may start the next bar with a callback of its own.
    if (auto lejart = std::exchange(lejart_, nullptr)) lejart();
}

}  // namespace tippkaro
