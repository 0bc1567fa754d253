#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <memory>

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
    QPainter& Festo();

    QImage Kep;
    std::unique_ptr<QPainter> Painter;
    QColor Toll{Qt::black};
    QColor Ecset{Qt::white};
    bool EcsetAtlatszo = false;
    QColor Betu{Qt::black};
    QFont Betutipus;
};

}  // namespace treeshow
