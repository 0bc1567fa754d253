#pragma once

#include <functional>

#include "tippkaro/table/qt/tkartyaasztal.h"

namespace tippkaro {

// The card table of the main window. It also tells the window when a game has ended or has been
// reset, so that the menus the game disabled come back.
class TJatekAsztal final : public TKartyaAsztal {
public:
    using TKartyaAsztal::TKartyaAsztal;

    std::function<void()> JatekVeget;

    // At the end of a game: after the movements still queued.
    void JatekVege() override {
        TKartyaAsztal::JatekVege();
        Utana([this] { Jelez(); });
    }
    // An aborted game: at once (the queue is dropped).
    void Alaphelyzet() override {
        TKartyaAsztal::Alaphelyzet();
        Jelez();
    }

private:
    void Jelez() {
        if (JatekVeget) JatekVeget();
    }
};

}  // namespace tippkaro
