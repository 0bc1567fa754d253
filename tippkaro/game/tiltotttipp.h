#pragma once

#include <string>

namespace tippkaro {

// The dealer's forbidden bid: the cards of the deal minus the other players' bids. Outside
// 0 ... lapok it forbids nothing.
inline int TiltottTipp(int lapok, int masokVallalasa) {
    return lapok - masokVallalasa;
}

// A bid of 0 ... lapok that is not the forbidden one (-1: none).
inline bool TippMegengedett(int tipp, int lapok, int tiltott) {
    return tipp >= 0 && tipp <= lapok && tipp != tiltott;
}

// Why the dealer may not bid tiltott in a deal of lapok cards, in words for the player.
std::string TiltottTippOka(int tiltott, int lapok);

// How the computer players keep clear of the forbidden bid: one less, or 1 instead of 0.
inline int TiltasElkerulese(int tipp, int tiltott) {
    if (tipp != tiltott) return tipp;
    return tipp == 0 ? 1 : tipp - 1;
}

}  // namespace tippkaro
