/*
 * Keeps the views in slots 1 to 5 of a six-element array, slot 0 unused, with 1 <= poz_ <= szam_
 * <= 5 after each call.
 */
#include "fokuszolo/telozmeny.h"

#include <algorithm>

namespace fokuszolo {

void TElozmeny::Kezdes(const viruraro::TNezet& nezet) {
    poz_ = szam_ = 1;
    bejegyzesek_[1] = nezet;
}

void TElozmeny::Uj(const viruraro::TNezet& nezet) {
    if (poz_ == Meret) {
        // Slots 2 to 5 slide down to 1 to 4, which frees slot 5.
        std::move(bejegyzesek_.begin() + 2, bejegyzesek_.end(), bejegyzesek_.begin() + 1);
    } else {
        ++poz_;
    }
    bejegyzesek_[poz_] = nezet;
    // Cuts off the forward entries: at 2 of 4, a new view gives 3 of 3.
    szam_ = poz_;
}

bool TElozmeny::Vissza() {
    if (poz_ < 2) return false;
    --poz_;
    return true;
}

bool TElozmeny::Elore() {
    if (poz_ >= szam_) return false;
    ++poz_;
    return true;
}

void TElozmeny::AktualisAtir(const viruraro::TNezet& nezet) {
    auto& b = bejegyzesek_[poz_];
    b.Bal = nezet.Bal;
    b.Jobb = nezet.Jobb;
    b.Lent = nezet.Lent;
    b.Fent = nezet.Fent;
}

}  // namespace fokuszolo
