/*
 * Draws a single arrow polygon, rotates it for the other directions, and packs the coloured and
 * the grey picture into one icon, from which Qt takes the one that fits the button's state.
 */
#include "fokuszolo/qt/nyilkepek.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>

namespace fokuszolo {

QPixmap NyilKep(TNyilIrany irany, bool engedelyezett) {
    constexpr int Meret = 16;
    QPixmap kep(Meret, Meret);
    // A new QPixmap has undefined content, so it is cleared before painting.
    kep.fill(Qt::transparent);
    // An upward arrow around the centre, turned to its direction.
    const QPolygonF fel{{8, 1.5}, {14.5, 8}, {10.5, 8}, {10.5, 14.5}, {5.5, 14.5}, {5.5, 8}, {1.5, 8}};
    qreal fok = 0;
    switch (irany) {
        case TNyilIrany::Fel:
            fok = 0;
            break;
        case TNyilIrany::Jobbra:
            fok = 90;
            break;
        case TNyilIrany::Le:
            fok = 180;
            break;
        case TNyilIrany::Balra:
            fok = 270;
            break;
    }
    QTransform forgatas;
    // Qt applies the last added step first: centre to the origin, turn, and back. At 90 degrees
    // the tip (8, 1.5) lands on (14.5, 8).
    forgatas.translate(Meret / 2.0, Meret / 2.0).rotate(fok).translate(-Meret / 2.0, -Meret / 2.0);
    QPainter p(&kep);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(engedelyezett ? QColor(Qt::black) : QColor(128, 128, 128), 1));
    p.setBrush(engedelyezett ? QColor(Qt::red) : QColor(192, 192, 192));
    p.drawPolygon(forgatas.map(fel));
    return kep;
}

QIcon NyilIkon(TNyilIrany irany) {
    QIcon ikon;
    ikon.addPixmap(NyilKep(irany, true), QIcon::Normal);
    ikon.addPixmap(NyilKep(irany, false), QIcon::Disabled);
    return ikon;
}

}  // namespace fokuszolo
