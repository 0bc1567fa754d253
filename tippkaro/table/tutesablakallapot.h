#pragma once

#include <array>
#include <functional>

#include "tippkaro/net/tidozito.h"

namespace tippkaro {

// The bid dialog without its window: which of the buttons 0-10 may be pressed, the countdown bar,
// and the automatic beginner bid when the bar runs out.
class TUtesAblakAllapot {
public:
    static constexpr int Gombok = 11;
    static constexpr int TickIdo = 1000;

    // automatikusTipp gives the beginner bid for the own seat; valasztott receives the bid, pressed
    // or automatic, once per showing.
    TUtesAblakAllapot(TIdozito& idozito, std::function<int()> automatikusTipp, std::function<void(int)> valasztott);

    // Buttons 0 ... lapok except tiltott; without visszaszamol the bar stands at 0 and never runs out.
    void Megjelenit(int lapok, int tiltott, int reakcioIdo, bool visszaszamol);
    // A press on a disabled button, or after the bid, does nothing.
    void Kattint(int tipp);
    void Bezar();

    bool Nyitva() const { return nyitva_; }
    bool Engedelyezett(int gomb) const { return gomb >= 0 && gomb < Gombok && engedelyezett_[gomb]; }
    int Csik() const { return csik_; }
    int CsikMaximum() const { return csikMaximum_; }

    // Called after every change that the window shows.
    std::function<void()> Valtozott;

private:
    void Tick();
    void Valaszt(int tipp);
    void Ertesit() {
        if (Valtozott) Valtozott();
    }

    TIdozito& idozito_;
    std::function<int()> automatikusTipp_;
    std::function<void(int)> valasztott_;
    std::array<bool, Gombok> engedelyezett_{};
    bool nyitva_ = false;
    int csik_ = 0;
    int csikMaximum_ = 0;
};

}  // namespace tippkaro
