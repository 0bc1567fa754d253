#include "platform/widgets/visszaallitas.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include "platform/widgets/normalhely.h"

namespace platform {
namespace {

const QString MeretKulcs = QStringLiteral("ablak/normalMeret");

constexpr Qt::WindowStates NemNormal = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;

}  // namespace

Visszaallitas::Visszaallitas(QWidget& ablak) : QObject(&ablak), ablak_(ablak) {
    ablak_.installEventFilter(this);
    if (!ablak_.isVisible()) ablak_.setGeometry(hely());
}

void Visszaallitas::meretTarolas(QSettings* tarolo) {
    tarolo_ = tarolo;
    const QSize meret = tarolo_ ? tarolo_->value(MeretKulcs).toSize() : QSize();
    meret_ = meret.isValid() && !meret.isEmpty() ? std::optional(meret) : std::nullopt;
    if (!ablak_.isVisible()) ablak_.setGeometry(hely());
}

QRect Visszaallitas::hely() const {
    const QScreen* kepernyo = ablak_.screen() ? ablak_.screen() : QGuiApplication::primaryScreen();
    // Before the first show the frame is not known yet; the window then fits without it.
    QMargins keret;
    if (ablak_.isVisible()) {
        const QRect k = ablak_.frameGeometry();
        const QRect g = ablak_.geometry();
        keret =
            QMargins(g.left() - k.left(), g.top() - k.top(), k.right() - g.right(), k.bottom() - g.bottom());
    }
    return normalHely(tarolo_ ? meret_ : std::nullopt, kepernyo->availableGeometry(), keret);
}

bool Visszaallitas::eventFilter(QObject* objektum, QEvent* esemeny) {
    if (objektum != &ablak_) return false;
    if (esemeny->type() == QEvent::WindowStateChange) {
        const auto regi = static_cast<QWindowStateChangeEvent*>(esemeny)->oldState();
        if ((regi & Qt::WindowMaximized) && !(ablak_.windowState() & NemNormal)) {
            // The window system restores first, to its own idea of the size; ours follows.
            visszaallitas_ = true;
            QTimer::singleShot(0, this, &Visszaallitas::visszaallit);
        }
    } else if (esemeny->type() == QEvent::Resize && tarolo_ && !visszaallitas_ && ablak_.isVisible() &&
               !(ablak_.windowState() & NemNormal)) {
        meret_ = ablak_.size();
        tarolo_->setValue(MeretKulcs, *meret_);
    }
    return false;
}

void Visszaallitas::visszaallit() {
    visszaallitas_ = false;
    if (ablak_.windowState() & NemNormal) return;
    ablak_.setGeometry(hely());
}

}  // namespace platform
