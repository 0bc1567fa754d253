#include "treeshow/engine/qt/tfestovaszon.h"

#include <QFontMetrics>
#include <QPen>
#include <QRect>
#include <QStaticText>

namespace treeshow {

namespace {
QColor QSzin(TSzin szin) {
    return QColor(szin.r, szin.g, szin.b);
}
}  // namespace

TFestoVaszon::TFestoVaszon(QPainter& festo, int szelesseg, int magassag)
    : Festo(festo), Szelesseg(szelesseg), Magassag(magassag) {
    Betutipus.setStyleStrategy(QFont::NoAntialias);
    Festo.setRenderHint(QPainter::Antialiasing, false);
}

void TFestoVaszon::tollSzin(TSzin szin) {
    Toll = QSzin(szin);
}

void TFestoVaszon::ecsetSzin(TSzin szin) {
    Ecset = QSzin(szin);
    EcsetAtlatszo = false;
}

void TFestoVaszon::ecsetAtlatszo() {
    EcsetAtlatszo = true;
}

void TFestoVaszon::betuSzin(TSzin szin) {
    Betu = QSzin(szin);
}

void TFestoVaszon::betuMeret(int pont) {
    Betutipus.setPointSize(pont);
}

void TFestoVaszon::ellipszis(int x1, int y1, int x2, int y2) {
    Festo.setPen(QPen(Toll, 1));
    Festo.setBrush(EcsetAtlatszo ? QBrush(Qt::NoBrush) : QBrush(Ecset));
    Festo.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TFestoVaszon::vonal(int x1, int y1, int x2, int y2) {
    Festo.setPen(QPen(Toll, 1));
    Festo.drawLine(x1, y1, x2, y2);
}

void TFestoVaszon::szoveg(int x, int y, const std::string& szoveg) {
    if (szoveg.empty()) return;
    Festo.setFont(Betutipus);
    const TMeret meret = szovegMeret(szoveg);
    if (!EcsetAtlatszo) Festo.fillRect(x, y, meret.szelesseg, meret.magassag, Ecset);
    Festo.setPen(QPen(Betu, 1));
    QStaticText st(QString::fromStdString(szoveg));
    st.setTextFormat(Qt::PlainText);
    Festo.drawStaticText(x, y, st);
}

TMeret TFestoVaszon::szovegMeret(const std::string& szoveg) {
    if (szoveg.empty()) return {};
    const QFontMetrics metrika(Betutipus, Festo.device());
    return {metrika.horizontalAdvance(QString::fromStdString(szoveg)), metrika.height()};
}

void TFestoVaszon::kitolt(int x1, int y1, int x2, int y2) {
    Festo.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), Ecset);
}

}  // namespace treeshow
