#pragma once

#include <QImage>
#include <QPainter>
#include <memory>

#include "treeshow/engine/qt/tfestorajz.h"
#include "treeshow/engine/vaszon.h"

namespace treeshow {

// The drawing surface as a QImage (96 dpi, so point sizes give the pixel sizes of the original
// platform). Rectangles follow the engine's convention: the bottom-right corner is exclusive.
class TQtVaszon : public Vaszon {
public:
    explicit TQtVaszon(int szelesseg = 721, int magassag = 648);
    ~TQtVaszon() override;

    // Finishes pending painting; the image stays valid until the next drawing call.
    const QImage& kep();

    int szelesseg() const override { return Kep.width(); }
    int magassag() const override { return Kep.height(); }
    void tollSzin(TSzin szin) override { Rajz.tollSzin(szin); }
    void ecsetSzin(TSzin szin) override { Rajz.ecsetSzin(szin); }
    void ecsetAtlatszo() override { Rajz.ecsetAtlatszo(); }
    void betuSzin(TSzin szin) override { Rajz.betuSzin(szin); }
    void betuMeret(int pont) override { Rajz.betuMeret(pont); }
    void ellipszis(int x1, int y1, int x2, int y2) override { Rajz.ellipszis(Festo(), x1, y1, x2, y2); }
    void vonal(int x1, int y1, int x2, int y2) override { Rajz.vonal(Festo(), x1, y1, x2, y2); }
    void szoveg(int x, int y, const std::string& szoveg) override { Rajz.szoveg(Festo(), x, y, szoveg); }
    TMeret szovegMeret(const std::string& szoveg) override { return Rajz.szovegMeret(szoveg); }
    void kitolt(int x1, int y1, int x2, int y2) override { Rajz.kitolt(Festo(), x1, y1, x2, y2); }
    std::shared_ptr<const VaszonKep> kepMentes() override;
    void kepVisszatolt(const VaszonKep& mentes) override;

private:
    QPainter& Festo();

    QImage Kep;
    std::unique_ptr<QPainter> Painter;
    TFestoRajz Rajz{&Kep};
};

}  // namespace treeshow
