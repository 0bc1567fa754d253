/*
 * Paints one image per paint event: the bare surface until nezet gives a picture maker, from then
 * on the maker's picture of the layer. The setters change what kep() reads and schedule a repaint;
 * the tree is asked for anew each time.
 */
#include "treeshow/app/widgets/tkeppanel.h"

#include <QPainter>

#include "treeshow/engine/qt/tqtvaszon.h"
#include "treeshow/engine/qt/trajzkeszito.h"

namespace treeshow {

TKepPanel::TKepPanel(TQtVaszon& vaszon, QWidget* szulo) : QWidget(szulo), vaszon_(vaszon) {
    // The surface's size; a low screen may show less of it, never more.
    setMaximumSize(vaszon.szelesseg(), vaszon.magassag());
    resize(maximumSize());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TKepPanel::nezet(const TRajzKeszito* keszito, std::function<const TPFFa*()> fa) {
    keszito_ = keszito;
    fa_ = std::move(fa);
    update();
}

void TKepPanel::rategBeallit(TRateg rateg) {
    rateg_ = rateg;
    update();
}

void TKepPanel::illesztesBeallit(bool be) {
    illesztes_ = be;
    update();
}

void TKepPanel::lathatoBeallit(QSize lathato) {
    if (lathato == lathato_) return;
    lathato_ = lathato;
    if (illesztes_) update();
}

QImage TKepPanel::kep() const {
    if (keszito_ == nullptr) return vaszon_.kep();
    const TPFFa* fa = fa_ ? fa_() : nullptr;
    // lathato_ starts as an invalid QSize; until it is set, the whole panel counts as visible.
    if (illesztes_) return keszito_->Illesztett(fa, rateg_, size(), lathato_.isValid() ? lathato_ : size());
    return keszito_->Kep(fa, rateg_);
}

void TKepPanel::paintEvent(QPaintEvent*) {
    QPainter festo(this);
    festo.drawImage(QPoint(0, 0), kep());
}

}  // namespace treeshow
