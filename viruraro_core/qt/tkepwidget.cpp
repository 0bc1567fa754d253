#include "viruraro_core/qt/tkepwidget.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

namespace viruraro {

TKepWidget::TKepWidget(const QImage& kep, QWidget* szulo) : QWidget(szulo), kep_(kep) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kep_.size());
}

void TKepWidget::ElonezetBeallit(std::optional<QTransform> atalakitas) {
    elonezet_ = std::move(atalakitas);
    update();
}

void TKepWidget::paintEvent(QPaintEvent* esemeny) {
    QPainter p(this);
    if (elonezet_) {
        p.fillRect(esemeny->rect(), Qt::white);
        p.setTransform(*elonezet_);
        p.drawImage(QPointF(0, 0), kep_);
        return;
    }
    p.drawImage(esemeny->rect(), kep_, esemeny->rect());
}

void TKepWidget::mousePressEvent(QMouseEvent* esemeny) {
    if (lenyomas) lenyomas(esemeny->button(), esemeny->position().toPoint());
}

void TKepWidget::mouseMoveEvent(QMouseEvent* esemeny) {
    if (mozgas) mozgas(esemeny->buttons() & Qt::LeftButton, esemeny->position().toPoint());
}

void TKepWidget::mouseReleaseEvent(QMouseEvent* esemeny) {
    if (felengedes) felengedes(esemeny->position().toPoint());
}

void TKepWidget::contextMenuEvent(QContextMenuEvent* esemeny) {
    if (felugroMenu) felugroMenu(esemeny->globalPos());
}

}  // namespace viruraro
