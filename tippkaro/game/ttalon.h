#pragma once

#include <array>
#include <string_view>

#include "tippkaro/game/tlap.h"

namespace tippkaro {

// The trick on the table, in play order; Lap(1) is the led card.
class TTalon {
public:
    static constexpr int Meret = 5;

    // A full trick takes nothing more.
    void Hozzaad(std::string_view kod, int szek);
    void Urit();

    // The seat that wins the trick; only the suit of the trump card counts.
    int Nyertes(const TLap& adu) const;
    // The place (1 ... Darab) of the card that currently wins the trick, 0 for an empty trick.
    int NyeroHely(const TLap& adu) const;

    // An empty card and seat 0 for a place outside 1-5.
    const TLap& Lap(int hely) const;
    int Jatekos(int hely) const { return (hely >= 1 && hely <= Meret) ? jatekosok_[hely - 1] : 0; }
    int Darab() const { return darab_; }

private:
    std::array<TLap, Meret> lapok_;
    std::array<int, Meret> jatekosok_{};
    int darab_ = 0;
};

}  // namespace tippkaro
