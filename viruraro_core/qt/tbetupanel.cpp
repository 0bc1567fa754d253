/*
 * Draws one caption in a given font and colour inside a raised or sunken frame. Mutat stores what
 * to show and requests a repaint; paintEvent then reads the stored values.
 */
#include "viruraro_core/qt/tbetupanel.h"

#include <QMouseEvent>
#include <QPainter>

#include "viruraro_core/qt/tqtrajzfelulet.h"

namespace viruraro {

TBetuPanel::TBetuPanel(QWidget* szulo) : QFrame(szulo) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void TBetuPanel::Mutat(const QString& felirat, const TBetu& betu, bool lenyomott) {
    felirat_ = felirat;
    betu_ = betu;
    setFrameShadow(lenyomott ? QFrame::Sunken : QFrame::Raised);
    update();
}

void TBetuPanel::paintEvent(QPaintEvent* esemeny) {
    QFrame::paintEvent(esemeny);
    QPainter festo(this);
    festo.setClipRect(contentsRect());
    festo.setFont(BetuQtFont(betu_));
    festo.setPen(isEnabled() ? WindowsSzin(betu_.szin)
                             : palette().color(QPalette::Disabled, QPalette::WindowText));
    festo.drawText(contentsRect(), Qt::AlignCenter, felirat_);
}

void TBetuPanel::mouseReleaseEvent(QMouseEvent* esemeny) {
    // The release counts only while the pointer is still over the panel, so dragging off before
    // letting go cancels the click.
    if (esemeny->button() == Qt::LeftButton && rect().contains(esemeny->position().toPoint()) && kattintas) {
        kattintas();
    }
}

}  // namespace viruraro
