#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>

#include "treeshow/engine/vaszon.h"

namespace treeshow {

// The surface over a painter of someone else's (an image at any scale, an SVG file), drawing as
// TQtVaszon does. The painter's device should have 96 dpi, as TQtVaszon's image has, so that the
// type comes out in the same size.
class TFestoVaszon final : public Vaszon {
public:
    TFestoVaszon(QPainter& festo, int szelesseg, int magassag);

    int szelesseg() const override { return Szelesseg; }
    int magassag() const override { return Magassag; }
    void tollSzin(TSzin szin) override;
    void ecsetSzin(TSzin szin) override;
    void ecsetAtlatszo() override;
    void betuSzin(TSzin szin) override;
    void betuMeret(int pont) override;
    void ellipszis(int x1, int y1, int x2, int y2) override;
    void vonal(int x1, int y1, int x2, int y2) override;
    void szoveg(int x, int y, const std::string& szoveg) override;
    TMeret szovegMeret(const std::string& szoveg) override;
    void kitolt(int x1, int y1, int x2, int y2) override;

private:
    QPainter& Festo;
    int Szelesseg;
    int Magassag;
    QColor Toll{Qt::black};
    QColor Ecset{Qt::white};
    bool EcsetAtlatszo = false;
    QColor Betu{Qt::black};
    QFont Betutipus;
};

}  // namespace treeshow
