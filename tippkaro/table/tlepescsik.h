#pragma once

#include <array>
#include <functional>

#include "tippkaro/net/tasztalnezet.h"
#include "tippkaro/net/tidozito.h"
#include "tippkaro/table/tasztalidozito.h"

namespace tippkaro {

// The turn-time bars of the five seats as a game flow drives them: the bar shown last counts down
// by one every step on the table's timer, and a hidden bar keeps its value.
class TLepesCsik {
public:
    TLepesCsik(TIdozito& idozito, TAsztalNezet& nezet) : idozito_(idozito, nezet), nezet_(nezet) {}

    // Shows the seat's bar at ertek, standing.
    void Mutat(int szek, int ertek);
    // The bar shown last counts down; lejart runs when it reaches 0.
    void Indit(std::function<void()> lejart = {});
    void Leallit() { idozito_.Leallit(); }
    // Hides the seat's bar; a seat out of 1-5 is ignored.
    void Rejt(int szek);

private:
    void Lep();

    TAsztalIdozito idozito_;
    TAsztalNezet& nezet_;
    int szek_ = 0;
    std::array<int, 5> ertekek_{};
    std::function<void()> lejart_;
};

}  // namespace tippkaro
