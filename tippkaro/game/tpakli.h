#pragma once

#include <array>
#include <string>

#include "tippkaro/game/tlap.h"
#include "tippkaro/game/tveletlenforras.h"

namespace tippkaro {

// The 52-card deck. It always holds every card once; dealing only moves Kovetkezo.
class TPakli {
public:
    static constexpr int Meret = 52;

    explicit TPakli(TVeletlenForras& veletlen) : veletlen_(veletlen) {}

    // Standard order: 2c 2d 2h 2s 3c ... As.
    void Rendez();
    // Riffle, 26 random swaps, random cut; the draws come in exactly this order.
    void Kever();
    int Maradek() const { return Meret + 1 - kovetkezo_; }
    // A deal takes at most 51 cards; a used-up deck gives an empty code.
    std::string Huz();

    const TLap& Lap(int i) const { return lapok_[i - 1]; }
    int Kovetkezo() const { return kovetkezo_; }

private:
    TVeletlenForras& veletlen_;
    std::array<TLap, Meret> lapok_;
    int kovetkezo_ = Meret + 1;
};

}  // namespace tippkaro
