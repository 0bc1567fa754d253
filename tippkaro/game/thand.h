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

    // Only while dealing, when the hand has no holes; a full hand takes nothing more.
    void Hozzaad(std::string_view kod);
    // Slot numbers arrive from the network: a slot outside 1-10 or without a card is left alone.
    void Kivesz(int hely);
    void Urit();
    // The codes of slots 1 ... Darab joined; meant for a freshly dealt hand.
    std::string Szoveg() const;

    // An empty card for a slot outside 1-10.
    const TLap& Lap(int hely) const;
    int Darab() const { return darab_; }
    // Lowest slot that holds a card, 0 when the hand is empty.
    int ElsoLap() const;

private:
    std::array<TLap, Meret> lapok_;
    int darab_ = 0;
};

}  // namespace tippkaro
