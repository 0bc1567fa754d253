/*
 * A random source whose engine advances with each draw, so the order of calls affects the results.
 */
#pragma once

#include <cstdint>
#include <random>

#include "tippkaro/game/tveletlenforras.h"

namespace tippkaro {

class TRendszerVeletlen : public TVeletlenForras {
public:
    // Seeded from the clock.
    TRendszerVeletlen();
    // A given seed repeats its draws within one standard library.
    explicit TRendszerVeletlen(std::uint32_t mag) : motor_(mag) {}

    int Veletlen(int n) override;

private:
    std::mt19937 motor_;
};

}  // namespace tippkaro
