/*
 * Lets code that knows only Idozito drive a QTimer; ticks arrive through the timeout signal of
 * timer(), which the window connects.
 */
#pragma once

#include <QTimer>

#include "porgeto/idozito.h"

namespace porgeto {

class QtIdozito final : public Idozito {
public:
    QTimer& timer() { return timer_; }

    void intervallum(int ms) override { timer_.setInterval(ms); }
    void indit() override { timer_.start(); }
    void leallit() override { timer_.stop(); }

private:
    QTimer timer_;
};

}  // namespace porgeto
