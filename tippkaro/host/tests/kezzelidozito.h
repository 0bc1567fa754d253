/*
 * Starting this timer only stores the callback and counts the start; time passes when the test
 * calls Tuzel.
 */
#pragma once

#include <functional>
#include <utility>

#include "tippkaro/net/tidozito.h"

namespace tippkaro::teszt {

// A one-shot timer that the test fires by hand.
class KezzelIdozito : public TIdozito {
public:
    void Indit(int ezredmasodperc, std::function<void()> lejart) override {
        ido = ezredmasodperc;
        lejart_ = std::move(lejart);
        ++inditasok;
    }
    void Leallit() override { lejart_ = nullptr; }

    bool Fut() const { return static_cast<bool>(lejart_); }
    void Tuzel() {
        // Moved out before the call, so a callback that starts the timer again keeps its new
        // callback.
        auto lejart = std::move(lejart_);
        lejart_ = nullptr;
        if (lejart) lejart();
    }

    int ido = 0;
    int inditasok = 0;

private:
    std::function<void()> lejart_;
};

}  // namespace tippkaro::teszt
