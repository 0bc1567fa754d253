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

// Enough for the window system's own restore and the frame it reports late.
constexpr int LegtobbIgazitas = 4;

constexpr Qt::WindowStates NemNormal = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;

}  // namespace

Visszaallitas::Visszaallitas(QWidget& ablak) : QObject(&ablak), ablak_(ablak) {
    ablak_.installEventFilter(this);
    elsoHely();
}

void Visszaallitas::meretTarolas(QSettings* tarolo) {
    tarolo_ = tarolo;
    const QSize meret = tarolo_ ? tarolo_->value(MeretKulcs).toSize() : QSize();
    meret_ = meret.isValid() && !meret.isEmpty() ? std::optional(meret) : std::nullopt;
    elsoHely();
}

// The window system restores a maximized window to the size it was created with. Smaller than the
// work area, so that the restore always shows as a resize, after which the real place follows.
void Visszaallitas::elsoHely() {
    if (ablak_.isVisible()) return;
    const QRect munkaterulet = kepernyo().availableGeometry();
    ablak_.setGeometry(normalHely(meret_.value_or(munkaterulet.size() / 2), munkaterulet, {}));
}

const QScreen& Visszaallitas::kepernyo() const {
    return ablak_.screen() ? *ablak_.screen() : *QGuiApplication::primaryScreen();
}

QRect Visszaallitas::hely() const {
    // Before the first show the frame is not known yet; the window then fits without it.
    QMargins keret;
    if (ablak_.isVisible()) {
        const QRect k = ablak_.frameGeometry();
        const QRect g = ablak_.geometry();
        keret =
            QMargins(g.left() - k.left(), g.top() - k.top(), k.right() - g.right(), k.bottom() - g.bottom());
    }
    return normalHely(meret_, kepernyo().availableGeometry(), keret);
}

bool Visszaallitas::eventFilter(QObject* objektum, QEvent* esemeny) {
    if (objektum != &ablak_) return false;
    const bool normal = !(ablak_.windowState() & NemNormal);
    switch (esemeny->type()) {
        case QEvent::WindowStateChange:
            if ((static_cast<QWindowStateChangeEvent*>(esemeny)->oldState() & Qt::WindowMaximized) &&
                normal) {
                igazitas_ = LegtobbIgazitas;
                visszaallitva_ = false;
            }
            break;
        case QEvent::Resize:
        case QEvent::Move:
            if (igazitas_ > 0) {
                if (esemeny->type() == QEvent::Resize && normal) visszaallitva_ = true;
                QTimer::singleShot(0, this, &Visszaallitas::helyere);
            } else if (esemeny->type() == QEvent::Resize && tarolo_ && normal && ablak_.isVisible()) {
                meret_ = ablak_.size();
                tarolo_->setValue(MeretKulcs, *meret_);
            }
            break;
        default:
            break;
    }
    return false;
}

// After the window system's own restore the window is put in its place, again as long as the
// frame it reports late moves that place.
void Visszaallitas::helyere() {
    if (igazitas_ == 0 || !visszaallitva_) return;
    const QRect cel = hely();
    if ((ablak_.windowState() & NemNormal) || ablak_.geometry() == cel) {
        igazitas_ = 0;
        return;
    }
    --igazitas_;
    ablak_.setGeometry(cel);
}

}  // namespace platform
