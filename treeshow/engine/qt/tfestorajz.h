#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStaticText>
#include <map>
#include <string>
#include <utility>

#include "treeshow/engine/vaszon.h"

namespace treeshow {

// How the engine's primitives look when drawn with a painter: colours, type and the text layouts.
// The window's image and the painters of pictures (scaled images, SVG) draw through it alike.
// Rectangles follow the engine's convention: the bottom-right corner is exclusive.
class TFestoRajz {
public:
    // eszkoz: the device whose resolution measures the type (96 dpi gives the pixel sizes of the
    // original platform).
    explicit TFestoRajz(const QPaintDevice* eszkoz);

    // A painter that is new to this drawing: no antialiasing, and the type is set again.
    void UjFesto(QPainter& festo);

    void tollSzin(TSzin szin) { Toll = QSzin(szin); }
    void ecsetSzin(TSzin szin);
    void ecsetAtlatszo() { EcsetAtlatszo = true; }
    void betuSzin(TSzin szin) { Betu = QSzin(szin); }
    void betuMeret(int pont);
    void ellipszis(QPainter& p, int x1, int y1, int x2, int y2);
    void vonal(QPainter& p, int x1, int y1, int x2, int y2);
    void szoveg(QPainter& p, int x, int y, const std::string& szoveg);
    TMeret szovegMeret(const std::string& szoveg);
    void kitolt(QPainter& p, int x1, int y1, int x2, int y2);

private:
    static QColor QSzin(TSzin szin) { return QColor(szin.r, szin.g, szin.b); }
    const QFontMetrics& Metrika();
    struct TSzovegKep {
        QStaticText szoveg;
        int szelesseg;
    };
    // Keys and captions repeat all the time: their layout is made once per point size.
    TSzovegKep& Szoveg(const std::string& szoveg);

    const QPaintDevice* Eszkoz;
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
