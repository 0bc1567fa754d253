#pragma once

#include <cstdint>

#include "tippkaro/ai/tmesterlatkep.h"

namespace tippkaro {

// The "Mester" computer player: it deals the cards it cannot see many times over, consistent
// with what is public, plays every sampled deal out and picks the bid or card with the best
// average points for the deal. The same view and seed give the same decision.

// tiltott is the dealer's forbidden bid, -1 for the other seats.
int MesterTipp(const TMesterLatkep& latkep, int tiltott, std::uint64_t mag);
// A hand slot holding a card the rules allow.
int MesterLap(const TMesterLatkep& latkep, std::uint64_t mag);

}  // namespace tippkaro
