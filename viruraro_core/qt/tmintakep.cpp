/*
 * Keeps a sample drawn in kep_, so that painting is a plain copy of it.
 */
#include "viruraro_core/qt/tmintakep.h"

#include <QMouseEvent>
#include <QPainter>

#include "viruraro_core/qt/tqtrajzfelulet.h"

namespace viruraro {

TMintaKep::TMintaKep(int oldal, QWidget* szulo) : QWidget(szulo), kep_(oldal, oldal, QImage::Format_RGB32) {
    setFixedSize(oldal, oldal);
    setCursor(Qt::PointingHandCursor);
    kep_.fill(Qt::white);
}

void TMintaKep::Mutat(const std::optional<TMinta>& minta) {
    if (minta) {
        // The surface ends with this block, closing its painter before paintEvent reads kep_.
        TQtRajzFelulet felulet(kep_);
        MintaRajzol(felulet, kep_.width(), kep_.height(), *minta);
    } else {
        kep_.fill(Qt::white);
    }
    update();
}

void TMintaKep::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, kep_);
}

void TMintaKep::mouseReleaseEvent(QMouseEvent* esemeny) {
    // A press dragged off the widget and released outside does not count as a click.
    if (esemeny->button() == Qt::LeftButton && rect().contains(esemeny->position().toPoint()) && kattintas) {
        kattintas();
    }
}

}  // namespace viruraro
