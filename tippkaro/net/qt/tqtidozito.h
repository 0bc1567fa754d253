#pragma once

#include <QTimer>
#include <functional>

#include "tippkaro/net/tidozito.h"

namespace tippkaro {

// A one-shot QTimer on the UI thread. It may be destroyed from its own expiry handler.
class TQtIdozito final : public TIdozito {
public:
    TQtIdozito();

    void Indit(int ezredmasodperc, std::function<void()> lejart) override;
    void Leallit() override;

private:
    QTimer idozito_;
    std::function<void()> lejart_;
};

}  // namespace tippkaro
