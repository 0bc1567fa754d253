#include "treeshow/app/widgets/tkeppanel.h"

#include <QPainter>

#include "treeshow/engine/qt/tqtvaszon.h"

namespace treeshow {

TKepPanel::TKepPanel(TQtVaszon& vaszon, QWidget* szulo) : QWidget(szulo), vaszon_(vaszon) {
    // The surface's size; a low screen may show less of it, never more.
    setMaximumSize(vaszon.szelesseg(), vaszon.magassag());
    resize(maximumSize());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TKepPanel::paintEvent(QPaintEvent*) {
    QPainter festo(this);
    festo.drawImage(QPoint(0, 0), vaszon_.kep());
}

}  // namespace treeshow
