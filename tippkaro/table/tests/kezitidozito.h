#pragma once

#include <functional>
#include <utility>

#include "tippkaro/net/tidozito.h"

namespace tippkaro::teszt {

// A timer that fires only when the test says so.
class TKezitIdozito : public TIdozito {
public:
    void Indit(int ezredmasodperc, std::function<void()> lejart) override {
        Intervallum = ezredmasodperc;
        lejart_ = std::move(lejart);
    }
    void Leallit() override { lejart_ = nullptr; }

    bool Fut() const { return static_cast<bool>(lejart_); }
    // Fires once; false when the timer was not running.
    bool Elsut() {
        if (!lejart_) return false;
        auto lejart = std::exchange(lejart_, nullptr);
        lejart();
        return true;
    }
    // Fires until the timer stops; returns how many times it fired.
    int Lefuttat(int legfeljebb = 10000) {
        int db = 0;
        while (db < legfeljebb && Elsut()) ++db;
        return db;
    }

    int Intervallum = 0;

private:
    std::function<void()> lejart_;
};

}  // namespace tippkaro::teszt
