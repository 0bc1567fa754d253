#pragma once

namespace tippkaro {

// The dealer's forbidden bid: the cards of the deal minus the other players' bids. Outside
// 0 ... lapok it forbids nothing.
inline int TiltottTipp(int lapok, int masokVallalasa) {
    return lapok - masokVallalasa;
}

}  // namespace tippkaro
