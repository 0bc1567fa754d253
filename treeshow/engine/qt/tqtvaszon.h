#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <map>
#include <memory>
#include <string>
#include <utility>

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
    std::shared_ptr<const VaszonKep> kepMentes() override;
    void kepVisszatolt(const VaszonKep& mentes) override;

private:
    QPainter& Festo();
    const QFontMetrics& Metrika();
    struct TSzovegKep {
        QStaticText szoveg;
        int szelesseg;
    };
    // Keys and captions repeat all the time: their layout is made once per point size.
    TSzovegKep& Szoveg(const std::string& szoveg);

    QImage Kep;
    std::unique_ptr<QPainter> Painter;
    QColor Toll{Qt::black};
    QColor Ecset{Qt::white};
    bool EcsetAtlatszo = false;
    QColor Betu{Qt::black};
    QFont Betutipus;
    bool BetuValtozott = true;
    std::map<int, QFontMetrics> Metrikak;  // by point size
    std::map<std::pair<int, std::string>, TSzovegKep> Szovegek;
};

}  // namespace treeshow
