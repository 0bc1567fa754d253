#include "tippkaro/net/qt/tqtidozito.h"

namespace tippkaro {

TQtIdozito::TQtIdozito() {
    idozito_.setSingleShot(true);
    QObject::connect(&idozito_, &QTimer::timeout, [this] {
        // The handler may destroy this timer: nothing of it is touched after the call.
        const std::function<void()> lejart = std::move(lejart_);
        lejart_ = nullptr;
        if (lejart) lejart();
    });
}

void TQtIdozito::Indit(int ezredmasodperc, std::function<void()> lejart) {
    lejart_ = std::move(lejart);
    idozito_.start(ezredmasodperc);
}

void TQtIdozito::Leallit() {
    idozito_.stop();
    lejart_ = nullptr;
}

}  // namespace tippkaro
