#pragma once

#include <QPainter>

#include "treeshow/engine/qt/tfestorajz.h"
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
    void tollSzin(TSzin szin) override { Rajz.tollSzin(szin); }
    void ecsetSzin(TSzin szin) override { Rajz.ecsetSzin(szin); }
    void ecsetAtlatszo() override { Rajz.ecsetAtlatszo(); }
    void betuSzin(TSzin szin) override { Rajz.betuSzin(szin); }
    void betuMeret(int pont) override { Rajz.betuMeret(pont); }
    void ellipszis(int x1, int y1, int x2, int y2) override { Rajz.ellipszis(Festo, x1, y1, x2, y2); }
    void vonal(int x1, int y1, int x2, int y2) override { Rajz.vonal(Festo, x1, y1, x2, y2); }
    void szoveg(int x, int y, const std::string& szoveg) override { Rajz.szoveg(Festo, x, y, szoveg); }
    TMeret szovegMeret(const std::string& szoveg) override { return Rajz.szovegMeret(szoveg); }
    void kitolt(int x1, int y1, int x2, int y2) override { Rajz.kitolt(Festo, x1, y1, x2, y2); }

private:
    QPainter& Festo;
    int Szelesseg;
    int Magassag;
    TFestoRajz Rajz;
};

}  // namespace treeshow
