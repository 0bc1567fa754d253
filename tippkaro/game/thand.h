#pragma once

#include <array>
#include <string>
#include <string_view>

#include "tippkaro/game/tlap.h"

namespace tippkaro {

// A player's hand. Cards stay in the slot they were dealt into; playing one leaves a hole.
class THand {
public:
    static constexpr int Meret = 10;

    // Only while dealing, when the hand has no holes.
    void Hozzaad(std::string_view kod);
    // The slot must hold a card.
    void Kivesz(int hely);
    void Urit();
    // The codes of slots 1 ... Darab joined; meant for a freshly dealt hand.
    std::string Szoveg() const;

    const TLap& Lap(int hely) const { return lapok_[hely - 1]; }
    int Darab() const { return darab_; }
    // Lowest slot that holds a card, 0 when the hand is empty.
    int ElsoLap() const;

private:
    std::array<TLap, Meret> lapok_;
    int darab_ = 0;
};

}  // namespace tippkaro
