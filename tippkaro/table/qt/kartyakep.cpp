/*
 * Paints cards, card backs, suit signs and the dealer's mark with QPainter. LapRajzol passes the
 * back's code on to HatlapRajzol; from another code it derives rank and suit, draws the frame and
 * the corner text, and calls SzinRajzol for a small and a large sign. Suit outlines are built in a
 * unit square and scaled when painted. Painter changes sit between save and restore, so the caller
 * gets its own state back.
 */
#include "tippkaro/table/qt/kartyakep.h"

#include <QPainter>
#include <QPainterPath>

#include "tippkaro/game/lapbolkepindex.h"
#include "tippkaro/table/tasztalmodell.h"

namespace tippkaro {
namespace {

const QColor Piros(200, 20, 30);
const QColor Fekete(20, 20, 20);

QString ErtekFelirat(int ertek) {
    // Valid for 0 to 12; LapRajzol passes a remainder by 13.
    static const char* const feliratok[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    return QString::fromLatin1(feliratok[ertek]);
}

// A heart in the unit square, point down.
QPainterPath Sziv() {
    QPainterPath p;
    p.moveTo(0.5, 0.95);
    p.cubicTo(0.1, 0.65, -0.05, 0.35, 0.15, 0.15);
    p.cubicTo(0.3, 0.0, 0.48, 0.08, 0.5, 0.28);
    p.cubicTo(0.52, 0.08, 0.7, 0.0, 0.85, 0.15);
    p.cubicTo(1.05, 0.35, 0.9, 0.65, 0.5, 0.95);
    p.closeSubpath();
    return p;
}

// The stem starts as a point at (0.5, 0.55) and curves out to a foot on the bottom edge, from bal
// to jobb.
QPainterPath Szar(double bal, double jobb) {
    QPainterPath p;
    p.moveTo(0.5, 0.55);
    p.quadTo(0.5, 0.9, bal, 1.0);
    p.lineTo(jobb, 1.0);
    p.quadTo(0.5, 0.9, 0.5, 0.55);
    p.closeSubpath();
    return p;
}

QPainterPath SzinAlak(int szin) {
    QPainterPath p;
    // The circles of the club overlap; the default odd-even rule would cut holes where two of them
    // meet.
    p.setFillRule(Qt::WindingFill);
    switch (szin) {
        case 0:  // clubs: three leaves and a stem
            p.addEllipse(QPointF(0.5, 0.27), 0.21, 0.21);
            p.addEllipse(QPointF(0.26, 0.58), 0.21, 0.21);
            p.addEllipse(QPointF(0.74, 0.58), 0.21, 0.21);
            p.addEllipse(QPointF(0.5, 0.5), 0.1, 0.1);
            p.addPath(Szar(0.28, 0.72));
            break;
        case 1:  // diamonds
            p.moveTo(0.5, 0.0);
            p.lineTo(0.88, 0.5);
            p.lineTo(0.5, 1.0);
            p.lineTo(0.12, 0.5);
            p.closeSubpath();
            break;
        case 2:
            p.addPath(Sziv());
            break;
        default: {  // spades: a heart upside down and a stem
            // Maps y to 0.82 - y: the dip of the heart at 0.28 comes to 0.54, right at the top of
            // the stem.
            QTransform fordit(1, 0, 0, -1, 0, 0.82);
            p.addPath(fordit.map(Sziv()));
            p.addPath(Szar(0.25, 0.75));
            break;
        }
    }
    return p;
}

}  // namespace

void SzinRajzol(QPainter& festo, const QRectF& negyzet, int szin) {
    festo.save();
    festo.setRenderHint(QPainter::Antialiasing);
    festo.translate(negyzet.topLeft());
    festo.scale(negyzet.width(), negyzet.height());
    // An ordinary pen would be scaled too, and a width of 1 would be as wide as the square.
    festo.setPen(Qt::NoPen);
    festo.setBrush(szin == 1 || szin == 2 ? Piros : Fekete);
    festo.drawPath(SzinAlak(szin).simplified());
    festo.restore();
}

void HatlapRajzol(QPainter& festo, const QRectF& hely) {
    festo.save();
    festo.setRenderHint(QPainter::Antialiasing);
    festo.setPen(QPen(QColor(60, 60, 60), 1));
    festo.setBrush(Qt::white);
    // Half a pixel inwards keeps the one-pixel outline inside the rectangle.
    festo.drawRoundedRect(hely.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    const QRectF belso = hely.adjusted(3, 3, -3, -3);
    festo.setPen(Qt::NoPen);
    festo.setBrush(QColor(30, 60, 150));
    festo.drawRoundedRect(belso, 2, 2);
    festo.setClipRect(belso);
    festo.setPen(QPen(QColor(120, 160, 230), 1));
    // Starts one field height to the left so that the slanted lines also fill the left corners;
    // the clip cuts off what sticks out. On a 35 x 40 card the field is 29 x 34, and d runs from
    // -34 to 26.
    for (double d = -belso.height(); d < belso.width(); d += 5) {
        festo.drawLine(QPointF(belso.left() + d, belso.top()),
                       QPointF(belso.left() + d + belso.height(), belso.bottom()));
        festo.drawLine(QPointF(belso.left() + d, belso.bottom()),
                       QPointF(belso.left() + d + belso.height(), belso.top()));
    }
    festo.restore();
}

void LapRajzol(QPainter& festo, const QRectF& hely, std::string_view kod) {
    if (kod == HatlapKod) {
        HatlapRajzol(festo, hely);
        return;
    }
    const int index = LapbolKepIndex(kod);
    // The index runs suit by suit, 13 cards each: 21 gives rank 8, the "10", and suit 1, diamonds.
    const int ertek = index % 13;
    const int szin = index / 13;
    festo.save();
    festo.setRenderHint(QPainter::Antialiasing);
    festo.setRenderHint(QPainter::TextAntialiasing);
    festo.setPen(QPen(QColor(60, 60, 60), 1));
    festo.setBrush(Qt::white);
    festo.drawRoundedRect(hely.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);

    // The measures below are for a 35 x 40 card; at 70 x 80 both factors are 2.
    const double sx = hely.width() / 35.0;
    const double sy = hely.height() / 40.0;
    QFont betu(QStringLiteral("DejaVu Sans"));
    betu.setBold(true);
    // setPixelSize needs a value above 0, even for a tiny card.
    betu.setPixelSize(qMax(1, qRound(12 * sy)));
    festo.setFont(betu);
    festo.setPen(szin == 1 || szin == 2 ? Piros : Fekete);
    // "10" is narrowed to stay inside the visible corner.
    const QRectF sarok(hely.left() + 1 * sx, hely.top() + 1 * sy, 15 * sx, 13 * sy);
    if (ertek == 8) {
        festo.save();
        festo.translate(sarok.left(), sarok.top());
        festo.scale(0.72, 1.0);
        // The width is divided by 0.72 because the scale shrinks it again, so the narrowed text is
        // centred in the same corner box.
        festo.drawText(QRectF(0, 0, sarok.width() / 0.72, sarok.height()), Qt::AlignCenter,
                       ErtekFelirat(ertek));
        festo.restore();
    } else {
        festo.drawText(sarok, Qt::AlignCenter, ErtekFelirat(ertek));
    }
    SzinRajzol(festo, QRectF(hely.left() + 3 * sx, hely.top() + 14 * sy, 10 * sx, 10 * sy), szin);
    SzinRajzol(festo, QRectF(hely.left() + 16 * sx, hely.top() + 20 * sy, 16 * sx, 16 * sy), szin);
    festo.restore();
}

void OsztoJelRajzol(QPainter& festo, const QRectF& hely) {
    festo.save();
    festo.setRenderHint(QPainter::Antialiasing);
    festo.setPen(QPen(QColor(120, 70, 0), 1.5));
    // The highlight sits a fifth of the size up and left of the centre.
    QRadialGradient fenyes(hely.center() - QPointF(hely.width() / 5, hely.height() / 5), hely.width() * 0.7);
    fenyes.setColorAt(0, QColor(255, 240, 150));
    fenyes.setColorAt(1, QColor(220, 160, 20));
    festo.setBrush(fenyes);
    festo.drawEllipse(hely.adjusted(1, 1, -1, -1));
    QFont betu(QStringLiteral("DejaVu Sans"));
    betu.setBold(true);
    betu.setPixelSize(qMax(1, qRound(hely.height() * 0.6)));
    festo.setFont(betu);
    festo.setPen(QColor(100, 50, 0));
    festo.drawText(hely, Qt::AlignCenter, QStringLiteral("O"));
    festo.restore();
}

}  // namespace tippkaro
