#pragma once

#include <functional>
#include <utility>

#include <QTimer>

#include "tippkaro/net/tidozito.h"

namespace tippkaro {

// TIdozito on a single-shot Qt timer of the event loop.
class TQtEgyszeriIdozito final : public TIdozito {
public:
    TQtEgyszeriIdozito() {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The handler may start the timer again.
            auto lejart = std::exchange(lejart_, nullptr);
            if (lejart) lejart();
        });
    }
    void Indit(int ezredmasodperc, std::function<void()> lejart) override {
        lejart_ = std::move(lejart);
        timer_.start(ezredmasodperc);
    }
    void Leallit() override {
        timer_.stop();
        lejart_ = nullptr;
    }

private:
    QTimer timer_;
    std::function<void()> lejart_;
};

}  // namespace tippkaro
