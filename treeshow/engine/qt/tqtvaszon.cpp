#include "treeshow/engine/qt/tqtvaszon.h"

#include <QFontMetrics>
#include <QPen>
#include <QRect>

namespace treeshow {

namespace {
constexpr int PontPerMeter96Dpi = 3780;

QColor QSzin(TSzin szin) {
    return QColor(szin.r, szin.g, szin.b);
}
}  // namespace

TQtVaszon::TQtVaszon(int szelesseg, int magassag) : Kep(szelesseg, magassag, QImage::Format_RGB32) {
    Kep.setDotsPerMeterX(PontPerMeter96Dpi);
    Kep.setDotsPerMeterY(PontPerMeter96Dpi);
    Kep.fill(Qt::white);
    // Erasing redraws a text in the background colour: only unblended glyph pixels vanish that way.
    Betutipus.setStyleStrategy(QFont::NoAntialias);
}

TQtVaszon::~TQtVaszon() = default;

const QImage& TQtVaszon::kep() {
    Painter.reset();
    return Kep;
}

QPainter& TQtVaszon::Festo() {
    if (!Painter) {
        Painter = std::make_unique<QPainter>(&Kep);
        Painter->setRenderHint(QPainter::Antialiasing, false);
    }
    return *Painter;
}

void TQtVaszon::tollSzin(TSzin szin) {
    Toll = QSzin(szin);
}

void TQtVaszon::ecsetSzin(TSzin szin) {
    Ecset = QSzin(szin);
    EcsetAtlatszo = false;
}

void TQtVaszon::ecsetAtlatszo() {
    EcsetAtlatszo = true;
}

void TQtVaszon::betuSzin(TSzin szin) {
    Betu = QSzin(szin);
}

void TQtVaszon::betuMeret(int pont) {
    Betutipus.setPointSize(pont);
}

void TQtVaszon::ellipszis(int x1, int y1, int x2, int y2) {
    QPainter& p = Festo();
    p.setPen(QPen(Toll, 1));
    p.setBrush(EcsetAtlatszo ? QBrush(Qt::NoBrush) : QBrush(Ecset));
    // A 1-pixel outline of QRect(x, y, w, h) covers x..x+w, so w is one less than the span.
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TQtVaszon::vonal(int x1, int y1, int x2, int y2) {
    QPainter& p = Festo();
    p.setPen(QPen(Toll, 1));
    p.drawLine(x1, y1, x2, y2);
}

void TQtVaszon::szoveg(int x, int y, const std::string& szoveg) {
    if (szoveg.empty()) return;
    QPainter& p = Festo();
    const QString s = QString::fromStdString(szoveg);
    p.setFont(Betutipus);
    const QFontMetrics m(Betutipus, &Kep);
    const QRect cella(x, y, m.horizontalAdvance(s), m.height());
    if (!EcsetAtlatszo) p.fillRect(cella, Ecset);
    p.setPen(QPen(Betu, 1));
    p.drawText(cella, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, s);
}

TMeret TQtVaszon::szovegMeret(const std::string& szoveg) {
    if (szoveg.empty()) return {};
    const QFontMetrics m(Betutipus, &Kep);
    return {m.horizontalAdvance(QString::fromStdString(szoveg)), m.height()};
}

void TQtVaszon::kitolt(int x1, int y1, int x2, int y2) {
    Festo().fillRect(QRect(x1, y1, x2 - x1, y2 - y1), Ecset);
}

}  // namespace treeshow
