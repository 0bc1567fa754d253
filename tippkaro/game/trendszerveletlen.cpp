/*
 * Draws uniform integers from one engine seeded at construction.
 */
#include "tippkaro/game/trendszerveletlen.h"

#include <chrono>

namespace tippkaro {

TRendszerVeletlen::TRendszerVeletlen()
    : motor_(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

int TRendszerVeletlen::Veletlen(int n) {
    // Both bounds are inclusive, hence n - 1; n = 0 would give an invalid range.
    return std::uniform_int_distribution<int>(0, n - 1)(motor_);
}

}  // namespace tippkaro
