/*
 * Draws the engine's primitives with whatever painter it is handed, from colours and a font kept
 * here rather than in the painter. Pens and brushes are set anew for each shape, while the font is
 * sent when BetuValtozott says the painter lacks it. That is why UjFesto must be called for a new
 * painter before its first text. Font metrics and text layouts are cached by point size.
 */
#include "treeshow/engine/qt/tfestorajz.h"

#include <QPen>
#include <QRect>

namespace treeshow {

TFestoRajz::TFestoRajz(const QPaintDevice* eszkoz) : Eszkoz(eszkoz) {
    // Erasing redraws a text in the background colour: only unblended glyph pixels vanish that way.
    Betutipus.setStyleStrategy(QFont::NoAntialias);
}

void TFestoRajz::UjFesto(QPainter& festo) {
    festo.setRenderHint(QPainter::Antialiasing, false);
    BetuValtozott = true;
}

void TFestoRajz::ecsetSzin(TSzin szin) {
    Ecset = QSzin(szin);
    EcsetAtlatszo = false;
}

void TFestoRajz::betuMeret(int pont) {
    if (Betutipus.pointSize() == pont) return;
    Betutipus.setPointSize(pont);
    BetuValtozott = true;
}

const QFontMetrics& TFestoRajz::Metrika() {
    const int pont = Betutipus.pointSize();
    // Point size suffices as the key because nothing else in the font changes after construction.
    auto it = Metrikak.find(pont);
    if (it == Metrikak.end()) it = Metrikak.emplace(pont, QFontMetrics(Betutipus, Eszkoz)).first;
    return it->second;
}

void TFestoRajz::ellipszis(QPainter& p, int x1, int y1, int x2, int y2) {
    p.setPen(QPen(Toll, 1));
    p.setBrush(EcsetAtlatszo ? QBrush(Qt::NoBrush) : QBrush(Ecset));
    // A 1-pixel outline of QRect(x, y, w, h) covers x..x+w, so w is one less than the span.
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TFestoRajz::vonal(QPainter& p, int x1, int y1, int x2, int y2) {
    p.setPen(QPen(Toll, 1));
    p.drawLine(x1, y1, x2, y2);
}

void TFestoRajz::szoveg(QPainter& p, int x, int y, const std::string& szoveg) {
    if (szoveg.empty()) return;
    if (BetuValtozott) {
        p.setFont(Betutipus);
        BetuValtozott = false;
    }
    TSzovegKep& kep = Szoveg(szoveg);
    // The box behind the text has the same width and height that szovegMeret reports, so a caller
    // can work out what a text covers.
    if (!EcsetAtlatszo) p.fillRect(x, y, kep.szelesseg, Metrika().height(), Ecset);
    p.setPen(QPen(Betu, 1));
    p.drawStaticText(x, y, kep.szoveg);
}

TMeret TFestoRajz::szovegMeret(const std::string& szoveg) {
    if (szoveg.empty()) return {};
    return {Szoveg(szoveg).szelesseg, Metrika().height()};
}

TFestoRajz::TSzovegKep& TFestoRajz::Szoveg(const std::string& szoveg) {
    const auto kulcs = std::make_pair(Betutipus.pointSize(), szoveg);
    auto it = Szovegek.find(kulcs);
    if (it == Szovegek.end()) {
        const QString s = QString::fromStdString(szoveg);
        QStaticText st(s);
        // Keeps a text with markup characters from being laid out as rich text.
        st.setTextFormat(Qt::PlainText);
        st.prepare(QTransform(), Betutipus);
        it = Szovegek.emplace(kulcs, TSzovegKep{st, Metrika().horizontalAdvance(s)}).first;
    }
    return it->second;
}

void TFestoRajz::kitolt(QPainter& p, int x1, int y1, int x2, int y2) {
    // Fills with the brush colour even while the brush is transparent for ellipses and texts; 10,
    // 10, 30, 20 covers 20 by 10 pixels.
    p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), Ecset);
}

}  // namespace treeshow
