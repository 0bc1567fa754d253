#include "platform/widgets/visszaallitas.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <cstdio>
#include <string>

#include "platform/felhasznalobeallitasok.h"
#include "platform/widgets/normalhely.h"

namespace platform {
namespace {

constexpr std::string_view MeretKulcs = "ablak/normalMeret";

// A drag sends many sizes; the last one is saved.
constexpr int MentesVarakozas = 500;  // ms

// In the form the earlier versions wrote: "@Size(500 400)".
std::string meretSzoveg(QSize meret) {
    return "@Size(" + std::to_string(meret.width()) + " " + std::to_string(meret.height()) + ")";
}

QSize meretErtelmezes(const std::optional<std::string>& szoveg) {
    int szelesseg = 0, magassag = 0;
    char zaro = 0;
    if (!szoveg || std::sscanf(szoveg->c_str(), "@Size(%d %d%c", &szelesseg, &magassag, &zaro) != 3 ||
        zaro != ')') {
        return {};
    }
    return {szelesseg, magassag};
}

// Enough for the window system's own restore and the frame it reports late.
constexpr int LegtobbIgazitas = 4;

constexpr Qt::WindowStates NemNormal = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;

}  // namespace

Visszaallitas::Visszaallitas(QWidget& ablak) : QObject(&ablak), ablak_(ablak) {
    ablak_.installEventFilter(this);
    mentes_.setSingleShot(true);
    mentes_.setInterval(MentesVarakozas);
    connect(&mentes_, &QTimer::timeout, this, &Visszaallitas::meretMentes);
    elsoHely();
}

void Visszaallitas::meretTarolas(FelhasznaloBeallitasok* tarolo) {
    tarolo_ = tarolo;
    const QSize meret = tarolo_ ? meretErtelmezes(tarolo_->ertek(MeretKulcs)) : QSize();
    meret_ = meret.isValid() && !meret.isEmpty() ? std::optional(meret) : std::nullopt;
    elsoHely();
}

void Visszaallitas::meretMentes() {
    mentes_.stop();
    // A failed save leaves the size saved before.
    if (tarolo_ && meret_) tarolo_->beallit(MeretKulcs, meretSzoveg(*meret_));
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
                mentes_.start();
            }
            break;
        case QEvent::Close:
            if (mentes_.isActive()) meretMentes();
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
