#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include "treeshow/engine/farateg.h"
#include "treeshow/engine/qt/tqtvaszon.h"
#include "treeshow/engine/rajznaplo.h"
#include "treeshow/engine/tpffa.h"

namespace treeshow {

// Makes the pictures of the drawing: the screen's (the surface with the view's layer over it), a
// scaled one that fits a smaller area, and the exported PNG and SVG. Scaled pictures are drawn
// again from the kept primitives, so they stay sharp and show what lies beyond the surface.
class TRajzKeszito {
public:
    // naplo records what is drawn on alap.
    TRajzKeszito(TQtVaszon& alap, const TRajzNaplo& naplo) : Alap(alap), Naplo(naplo) {}

    // The picture at scale 1 and the size of the surface, as the screen shows it.
    QImage Kep(const TPFFa* fa, TRateg rateg) const;
    // The surface and whatever is drawn beyond it.
    TTeglalap Terulet(const TPFFa* fa, TRateg rateg) const;
    // The part terulet of the drawing at skala, drawn on festo from (0, 0).
    void Fest(QPainter& festo, const TPFFa* fa, TRateg rateg, TTeglalap terulet, double skala) const;
    // The part terulet at skala; at scale 1 the surface gives exactly the screen's picture.
    QImage Skalazott(const TPFFa* fa, TRateg rateg, TTeglalap terulet, double skala) const;
    // A picture of meret with the whole drawing shrunk (never enlarged) to fit its top-left part
    // lathato, on the background; the screen's picture when the surface has nothing beyond it and fits.
    QImage Illesztett(const TPFFa* fa, TRateg rateg, QSize meret, QSize lathato) const;
    QByteArray Png(const TPFFa* fa, TRateg rateg, TTeglalap terulet, double skala) const;
    QByteArray Svg(const TPFFa* fa, TRateg rateg, TTeglalap terulet, double skala) const;
    TTeglalap Felulet() const { return {0, 0, Alap.szelesseg(), Alap.magassag()}; }

private:
    TQtVaszon& Alap;
    const TRajzNaplo& Naplo;
};

}  // namespace treeshow
