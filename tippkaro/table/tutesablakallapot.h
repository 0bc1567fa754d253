#pragma once

#include <array>
#include <functional>
#include <string>

#include "tippkaro/net/tidozito.h"

namespace tippkaro {

// The bid dialog without its window: which of the buttons 0-10 may be pressed and the countdown
// bar; when the bar runs out the game flow bids for the player.
class TUtesAblakAllapot {
public:
    static constexpr int Gombok = 11;

    // Once per showing either valasztott receives the pressed bid or idoLejart reports that the bar
    // ran out.
    TUtesAblakAllapot(TIdozito& idozito, std::function<void()> idoLejart,
                      std::function<void(int)> valasztott);

    // Buttons 0 ... lapok except tiltott; without visszaszamol the bar stands at 0 and never runs out.
    void Megjelenit(int lapok, int tiltott, int reakcioIdo, bool visszaszamol);
    // A press on a disabled button, or after the bid or the time-out, does nothing.
    void Kattint(int tipp);
    void Bezar();

    bool Nyitva() const { return nyitva_; }
    bool Engedelyezett(int gomb) const { return gomb >= 0 && gomb < Gombok && engedelyezett_[gomb]; }
    int Csik() const { return csik_; }
    int CsikMaximum() const { return csikMaximum_; }
    // Why the disabled forbidden bid may not be given; empty when nothing is forbidden.
    const std::string& TiltasOka() const { return tiltasOka_; }
    // The forbidden bid among the buttons shown, -1 when none.
    int TiltottTipp() const { return tiltasOka_.empty() ? -1 : tiltott_; }

    // Called after every change that the window shows.
    std::function<void()> Valtozott;

private:
    void Tick();
    void Lezar();
    void Ertesit() {
        if (Valtozott) Valtozott();
    }

    TIdozito& idozito_;
    std::function<void()> idoLejart_;
    std::function<void(int)> valasztott_;
    std::array<bool, Gombok> engedelyezett_{};
    bool nyitva_ = false;
    int csik_ = 0;
    int csikMaximum_ = 0;
    int tiltott_ = -1;
    std::string tiltasOka_;
};

}  // namespace tippkaro
