/*
 * Stores cards in fixed slots beside a separate count, which both adding and removing must keep in
 * step.
 */
#include "tippkaro/game/thand.h"

namespace tippkaro {

void THand::Hozzaad(std::string_view kod) {
    if (darab_ == Meret) return;
    ++darab_;
    lapok_[darab_ - 1].Beallit(kod);
}

const TLap& THand::Lap(int hely) const {
    // Static, so the returned reference stays valid after the call.
    static const TLap ures;
    return (hely >= 1 && hely <= Meret) ? lapok_[hely - 1] : ures;
}

void THand::Kivesz(int hely) {
    // Lap answers a slot outside 1-10 with an empty card, so this one test covers bad slots and
    // holes alike.
    if (Lap(hely).Ures()) return;
    lapok_[hely - 1].Urit();
    --darab_;
}

void THand::Urit() {
    for (auto& lap : lapok_) lap.Urit();
    darab_ = 0;
}

std::string THand::Szoveg() const {
    std::string szoveg;
    for (int i = 1; i <= darab_; ++i) szoveg += Lap(i).Kod();
    return szoveg;
}

int THand::ElsoLap() const {
    for (int i = 1; i <= Meret; ++i) {
        if (!Lap(i).Ures()) return i;
    }
    return 0;
}

}  // namespace tippkaro
