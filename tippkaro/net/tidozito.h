#pragma once

#include <chrono>
#include <functional>
#include <utility>

namespace tippkaro {

// A one-shot timer as the logic sees it; the window layer implements it, tests fire it by hand.
class TIdozito {
public:
    virtual ~TIdozito() = default;
    virtual void Indit(int ezredmasodperc, std::function<void()> lejart) = 0;
    void Indit(std::chrono::milliseconds ido, std::function<void()> lejart) {
        Indit(static_cast<int>(ido.count()), std::move(lejart));
    }
    virtual void Leallit() = 0;
};

}  // namespace tippkaro
