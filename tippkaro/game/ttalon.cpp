/*
 * Holds the trick as cards and seats in parallel arrays, and finds the winner by place before
 * looking up the seat.
 */
#include "tippkaro/game/ttalon.h"

namespace tippkaro {

void TTalon::Hozzaad(std::string_view kod, int szek) {
    if (darab_ == Meret) return;
    ++darab_;
    lapok_[darab_ - 1].Beallit(kod);
    // Same index as the card, so a place names both.
    jatekosok_[darab_ - 1] = szek;
}

const TLap& TTalon::Lap(int hely) const {
    static const TLap ures;
    return (hely >= 1 && hely <= Meret) ? lapok_[hely - 1] : ures;
}

void TTalon::Urit() {
    for (auto& lap : lapok_) lap.Urit();
    jatekosok_.fill(0);
    darab_ = 0;
}

int TTalon::NyeroHely(const TLap& adu) const {
    if (darab_ == 0) return 0;
    const int aduSzin = adu.Szin();
    const int hivottSzin = Lap(1).Szin();
    int legjobb = 1;
    // Trump 7s on 9h Qs 2s Kh: the Qs replaces the 9h, the 2s is lower, and the Kh cannot beat a
    // trump, so place 2 wins.
    for (int i = 1; i <= darab_; ++i) {
        const TLap& lap = Lap(i);
        const TLap& eddigi = Lap(legjobb);
        // Once a trump leads, only a higher trump replaces it.
        if (eddigi.Szin() == aduSzin) {
            if (lap.Szin() == aduSzin && lap.Ertek() > eddigi.Ertek()) legjobb = i;
        } else if (lap.Szin() == aduSzin || (lap.Szin() == hivottSzin && lap.Ertek() > eddigi.Ertek())) {
            legjobb = i;
        }
    }
    return legjobb;
}

int TTalon::Nyertes(const TLap& adu) const {
    const int hely = NyeroHely(adu);
    return hely == 0 ? 0 : Jatekos(hely);
}

}  // namespace tippkaro
