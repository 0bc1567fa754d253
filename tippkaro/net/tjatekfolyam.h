#pragma once

#include <functional>

#include "tippkaro/net/tuzenet.h"

namespace tippkaro {

// What the host's connection and lobby layer asks of the game flow.
class TJatekFolyam {
public:
    virtual ~TJatekFolyam() = default;

    // The lobby's start: the seats and the instance flags are already set.
    virtual void SzerverJatekIndul() = 0;
    // VALLALOK or LAP of a logged-in network seat while the game runs; an answer out of turn, for
    // an empty slot, or one the rules forbid is ignored.
    virtual void HalozatiValasz(int szek, const TUzenet& uzenet) = 0;
    // The seat has just been handed to the pro computer player (its connection left or failed
    // during the game); when its answer is awaited, the computer gives it at once.
    virtual void AtvettSzekValaszol(int szek) = 0;
    // Stops the game's timers and dialogs and ends the game locally.
    virtual void JatekMegszakit() = 0;
    // f runs at the start of every deal after the first, before the cards are dealt.
    virtual void LeosztasElott(std::function<void()> f) = 0;
};

}  // namespace tippkaro
