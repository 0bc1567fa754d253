/*
 * Paints a numbered symbol into a transparent pixmap. kep() scales the painter from the 48 x 48
 * grid to the wanted size and calls the drawing function that festok holds at that number. The
 * drawing functions share gomb for round shading and level for a leaf. They set pen and brush as
 * they go, because the painter keeps the state of the previous step, including what level leaves
 * behind.
 */
#include "porgeto/ablak/szimbolumfesto.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace porgeto {
namespace {

// Every symbol is drawn on a 48 x 48 grid and scaled.
QRadialGradient gomb(QPointF kozep, qreal sugar, QColor szin) {
    // The bright centre sits a third of the radius up and to the left. For a circle at (14, 35)
    // with radius 9 it is (11, 32), and the gradient reaches 12.6 from there; beyond that the
    // last, dark colour continues.
    QRadialGradient g(kozep - QPointF(sugar / 3, sugar / 3), sugar * 1.4);
    g.setColorAt(0, szin.lighter(160));
    g.setColorAt(0.5, szin);
    g.setColorAt(1, szin.darker(170));
    return g;
}

void level(QPainter& p, QPointF tol, QPointF ig) {
    QPainterPath ut(tol);
    const QPointF kozep = (tol + ig) / 2;
    // At right angles to the leaf and a third of its length: from (30, 6) to (42, 10) it is
    // (-1.33, 4), so the two curves have their controls at (34.67, 12) and (37.33, 4).
    const QPointF normal(-(ig.y() - tol.y()) / 3, (ig.x() - tol.x()) / 3);
    ut.quadTo(kozep + normal, ig);
    ut.quadTo(kozep - normal, tol);
    p.setPen(QPen(QColor(20, 90, 20), 1));
    p.setBrush(QColor(60, 160, 50));
    p.drawPath(ut);
}

void cseresznye(QPainter& p) {
    p.setPen(QPen(QColor(70, 110, 30), 2.5));
    p.setBrush(Qt::NoBrush);
    // Both stalks end at (30, 6), where the leaf starts. They are drawn first so that the fruits
    // cover their lower ends.
    QPainterPath szar(QPointF(15, 32));
    szar.quadTo(QPointF(18, 14), QPointF(30, 6));
    szar.moveTo(QPointF(34, 36));
    szar.quadTo(QPointF(32, 18), QPointF(30, 6));
    p.drawPath(szar);
    level(p, QPointF(30, 6), QPointF(42, 10));
    for (const QPointF c : {QPointF(14, 35), QPointF(33, 38)}) {
        p.setPen(QPen(QColor(90, 0, 10), 1));
        p.setBrush(gomb(c, 9, QColor(210, 20, 30)));
        p.drawEllipse(c, 9, 9);
    }
}

void citrom(QPainter& p) {
    QPainterPath ut(QPointF(4, 26));
    ut.cubicTo(QPointF(8, 8), QPointF(40, 8), QPointF(44, 24));
    ut.cubicTo(QPointF(40, 42), QPointF(8, 42), QPointF(4, 26));
    p.setPen(QPen(QColor(150, 130, 0), 1.5));
    p.setBrush(gomb(QPointF(24, 25), 18, QColor(245, 220, 40)));
    p.drawPath(ut);
    level(p, QPointF(30, 12), QPointF(40, 4));
}

void narancs(QPainter& p) {
    p.setPen(QPen(QColor(160, 70, 0), 1.5));
    p.setBrush(gomb(QPointF(24, 27), 18, QColor(250, 140, 20)));
    p.drawEllipse(QPointF(24, 27), 18, 18);
    p.setPen(QPen(QColor(200, 100, 10), 1));
    for (int i = 0; i < 5; ++i) p.drawPoint(QPointF(16 + i * 4, 30 + (i % 2) * 4));
    level(p, QPointF(24, 10), QPointF(36, 4));
}

void szilva(QPainter& p) {
    p.setPen(QPen(QColor(50, 10, 70), 1.5));
    p.setBrush(gomb(QPointF(24, 27), 17, QColor(110, 40, 150)));
    p.drawEllipse(QRectF(8, 10, 32, 36));
    p.setPen(QPen(QColor(70, 20, 100), 1.5));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock: this one starts
    // at the top and runs 120 degrees down the left side.
    p.drawArc(QRectF(18, 12, 14, 32), 90 * 16, 120 * 16);
    level(p, QPointF(24, 11), QPointF(34, 3));
}

void szolo(QPainter& p) {
    p.setPen(QPen(QColor(40, 10, 60), 1));
    // Rows of 3, 2, 3 and 2; the centres in a row are 10 apart and the radius is 5.5, so
    // neighbours overlap slightly.
    const QPointF szemek[] = {{14, 16}, {24, 16}, {34, 16}, {19, 25}, {29, 25}, {14, 34}, {24, 34},
                              {34, 34}, {19, 42}, {29, 42}};
    for (const QPointF c : szemek) {
        p.setBrush(gomb(c, 5.5, QColor(120, 50, 170)));
        p.drawEllipse(c, 5.5, 5.5);
    }
    level(p, QPointF(24, 10), QPointF(38, 3));
}

void gorogdinnye(QPainter& p) {
    QPainterPath szelet(QPointF(4, 14));
    // The lower half of an ellipse centred on (24, 14), from the left end to the right; closing
    // the path draws the flat top edge. The flesh below has the same centre and half-axes 4
    // smaller, which leaves the rind.
    szelet.arcTo(QRectF(4, -10, 40, 48), 180, 180);
    szelet.closeSubpath();
    p.setPen(QPen(QColor(20, 100, 20), 2));
    p.setBrush(QColor(40, 150, 40));
    p.drawPath(szelet);
    QPainterPath bel(QPointF(8, 14));
    bel.arcTo(QRectF(8, -6, 32, 40), 180, 180);
    bel.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 50, 60));
    p.drawPath(bel);
    p.setBrush(QColor(30, 20, 20));
    for (const QPointF c : {QPointF(16, 20), QPointF(24, 26), QPointF(32, 20), QPointF(24, 17)}) {
        p.drawEllipse(c, 1.6, 2.4);
    }
}

void csengo(QPainter& p) {
    QPainterPath ut(QPointF(6, 38));
    ut.cubicTo(QPointF(12, 34), QPointF(12, 24), QPointF(14, 16));
    ut.cubicTo(QPointF(16, 4), QPointF(32, 4), QPointF(34, 16));
    ut.cubicTo(QPointF(36, 24), QPointF(36, 34), QPointF(42, 38));
    ut.closeSubpath();
    p.setPen(QPen(QColor(150, 100, 0), 1.5));
    p.setBrush(gomb(QPointF(24, 22), 20, QColor(240, 190, 30)));
    p.drawPath(ut);
    p.setBrush(QColor(170, 120, 10));
    p.drawEllipse(QPointF(24, 41), 4, 4);
    p.drawEllipse(QPointF(24, 6), 2.5, 2.5);
}

void hetes(QPainter& p) {
    QPainterPath het;
    het.moveTo(8, 8);
    het.lineTo(40, 8);
    het.lineTo(40, 14);
    het.cubicTo(QPointF(30, 24), QPointF(24, 32), QPointF(22, 44));
    het.lineTo(12, 44);
    het.cubicTo(QPointF(14, 32), QPointF(22, 22), QPointF(29, 16));
    het.lineTo(8, 16);
    het.closeSubpath();
    p.setPen(QPen(QColor(110, 0, 0), 2));
    QLinearGradient g(0, 8, 0, 44);
    g.setColorAt(0, QColor(255, 70, 60));
    g.setColorAt(1, QColor(170, 0, 10));
    p.setBrush(g);
    p.drawPath(het);
}

void bar(QPainter& p) {
    const QRectF keret(3, 13, 42, 22);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(20, 20, 20));
    p.drawRoundedRect(keret, 4, 4);
    QFont betu(QStringLiteral("DejaVu Sans"));
    betu.setBold(true);
    // Pixels here are grid units: the painter's scale shrinks the text with the rest, and the
    // screen's DPI plays no part.
    betu.setPixelSize(16);
    p.setFont(betu);
    p.setPen(QColor(250, 220, 60));
    p.drawText(keret, Qt::AlignCenter, QStringLiteral("BAR"));
}

void csillag(QPainter& p) {
    QPainterPath ut;
    // Ten corners 36 degrees apart, alternately 21 and 9 from the centre. The y axis points down,
    // so -90 degrees is the top: the first corner is (24, 5).
    for (int i = 0; i < 10; ++i) {
        const qreal sugar = i % 2 == 0 ? 21 : 9;
        const qreal szog = qDegreesToRadians(-90.0 + i * 36.0);
        const QPointF pont(24 + sugar * qCos(szog), 26 + sugar * qSin(szog));
        i == 0 ? ut.moveTo(pont) : ut.lineTo(pont);
    }
    ut.closeSubpath();
    p.setPen(QPen(QColor(170, 110, 0), 1.5));
    p.setBrush(gomb(QPointF(24, 26), 20, QColor(255, 210, 40)));
    p.drawPath(ut);
}

void gyemant(QPainter& p) {
    const QPolygonF kulso({{12, 8}, {36, 8}, {45, 19}, {24, 44}, {3, 19}});
    p.setPen(QPen(QColor(20, 80, 150), 1.5));
    QLinearGradient g(0, 8, 0, 44);
    g.setColorAt(0, QColor(200, 240, 255));
    g.setColorAt(1, QColor(40, 140, 220));
    p.setBrush(g);
    p.drawPolygon(kulso);
    p.setPen(QPen(QColor(40, 110, 180), 1));
    p.drawLine(QPointF(3, 19), QPointF(45, 19));
    p.drawPolyline(QPolygonF({{12, 8}, {18, 19}, {24, 44}, {30, 19}, {36, 8}}));
    p.drawLine(QPointF(18, 19), QPointF(24, 8));
    p.drawLine(QPointF(30, 19), QPointF(24, 8));
}

void lohere(QPainter& p) {
    p.setPen(QPen(QColor(30, 90, 20), 3));
    // The stalk comes first so that the leaves cover its upper end.
    p.drawLine(QPointF(24, 26), QPointF(30, 45));
    p.setPen(QPen(QColor(20, 80, 20), 1));
    for (int i = 0; i < 4; ++i) {
        const qreal szog = qDegreesToRadians(45.0 + i * 90.0);
        const QPointF c(24 + 10 * qCos(szog), 24 + 10 * qSin(szog));
        p.setBrush(gomb(c, 9, QColor(50, 170, 60)));
        p.drawEllipse(c, 9, 9);
    }
}

using Festo = void (*)(QPainter&);
// The index is the symbol's number, shared with the callers: TForm1 takes 7 for its window icon
// and gets hetes.
constexpr Festo festok[] = {cseresznye, citrom,  narancs, szilva,  szolo,   gorogdinnye,
                            csengo,     hetes,   bar,     csillag, gyemant, lohere};

}  // namespace

QPixmap SzimbolumFesto::kep(int szam, int meret) {
    QPixmap kep(meret, meret);
    kep.fill(Qt::transparent);
    // A number outside the table gives a fully transparent picture.
    if (szam < 0 || szam >= static_cast<int>(std::size(festok))) return kep;
    QPainter p(&kep);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 16 the factor is a third, so a pen of 1.5 becomes half a pixel.
    p.scale(meret / 48.0, meret / 48.0);
    festok[szam](p);
    return kep;
}

}  // namespace porgeto
