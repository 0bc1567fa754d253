/*
 * Shows an image owned elsewhere, either pixel for pixel or through a preview transform, and
 * forwards mouse events to callbacks that may be left unset.
 */
#include "viruraro_core/qt/tkepwidget.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

namespace viruraro {

// The image is held by reference and must outlive the widget. The widget's size is taken from it
// once, here, so widget positions equal image pixels only while the image keeps that size.
TKepWidget::TKepWidget(const QImage& kep, QWidget* szulo) : QWidget(szulo), kep_(kep) {
    // Qt no longer clears the background, so paintEvent has to cover every exposed pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kep_.size());
}

void ElonezetFestes(QPainter& festo, const QRect& terulet, const QImage& kep, const QTransform& atalakitas) {
    // Zooming in, the scaled image covers the whole area: no white needed under it.
    if (!atalakitas.mapRect(QRectF(kep.rect())).contains(QRectF(terulet))) festo.fillRect(terulet, Qt::white);
    festo.save();
    festo.setClipRect(terulet);
    festo.setTransform(atalakitas);
    festo.drawImage(QPointF(0, 0), kep);
    festo.restore();
}

void TKepWidget::ElonezetBeallit(std::optional<QTransform> atalakitas) {
    elonezet_ = std::move(atalakitas);
    update();
}

void TKepWidget::paintEvent(QPaintEvent* esemeny) {
    QPainter p(this);
    if (elonezet_) {
        ElonezetFestes(p, esemeny->rect(), kep_, *elonezet_);
        return;
    }
    p.drawImage(esemeny->rect(), kep_, esemeny->rect());
}

void TKepWidget::mousePressEvent(QMouseEvent* esemeny) {
    if (lenyomas) lenyomas(esemeny->button(), esemeny->position().toPoint());
}

void TKepWidget::mouseMoveEvent(QMouseEvent* esemeny) {
    // A move event has no single button that caused it, so the set of buttons held down is tested
    // instead.
    if (mozgas) mozgas(esemeny->buttons() & Qt::LeftButton, esemeny->position().toPoint());
}

void TKepWidget::mouseReleaseEvent(QMouseEvent* esemeny) {
    if (felengedes) felengedes(esemeny->position().toPoint());
}

void TKepWidget::contextMenuEvent(QContextMenuEvent* esemeny) {
    if (felugroMenu) felugroMenu(esemeny->globalPos());
}

}  // namespace viruraro
