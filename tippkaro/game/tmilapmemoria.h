#pragma once

#include <array>
#include <string_view>

#include "tippkaro/game/tlap.h"

namespace tippkaro {

// Every card of the finished tricks of the deal, in play order; read by the computer player.
class TMILapMemoria {
public:
    // Five seats, ten tricks.
    static constexpr int Meret = 50;

    // A full memory takes nothing more.
    void Hozzaad(std::string_view kod);
    void Urit();

    const TLap& Lap(int i) const { return lapok_[i - 1]; }
    int Darab() const { return darab_; }

private:
    std::array<TLap, Meret> lapok_;
    int darab_ = 0;
};

}  // namespace tippkaro
