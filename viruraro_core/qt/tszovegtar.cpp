/*
 * Draws map labels from layouts kept per font and per text. BetuBeallit brings the wanted font's
 * store to the back of the list and Rajzol works on that back entry, so a font must be selected
 * before the first text and again after Urit. A text is laid out and measured on its first draw
 * and reused later, while fonts with lines go through OpakSzoveg each time.
 */
#include "viruraro_core/qt/tszovegtar.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTransform>
#include <algorithm>

#include "viruraro_core/qt/utf8szoveg.h"

namespace viruraro {

void OpakSzoveg(QPainter& festo, int x, int alapvonal, const QString& szoveg) {
    festo.setBackgroundMode(Qt::OpaqueMode);
    festo.drawText(x, alapvonal, szoveg);
    festo.setBackgroundMode(Qt::TransparentMode);
}

void TSzovegTar::BetuBeallit(const QFont& betu) {
    if (!tarak_.empty() && tarak_.back().betu == betu) return;
    const auto hely =
        std::find_if(tarak_.begin(), tarak_.end(), [&](const TBetuTar& t) { return t.betu == betu; });
    if (hely != tarak_.end()) {
        // Moves the found font to the back and keeps the order of the others: with A, B, C, D
        // stored, asking for B gives A, C, D, B, so a fifth font then pushes out A.
        std::rotate(hely, hely + 1, tarak_.end());
        return;
    }
    if (tarak_.size() == MaxBetu) tarak_.erase(tarak_.begin());
    TBetuTar& uj = tarak_.emplace_back();
    uj.betu = betu;
    uj.ascent = QFontMetrics(betu).ascent();
    uj.vonalas = betu.underline() || betu.strikeOut() || betu.overline();
}

void TSzovegTar::Rajzol(QPainter& festo, int x, int y, const std::string& szoveg) {
    TBetuTar& tar = tarak_.back();
    if (tar.vonalas) {
        OpakSzoveg(festo, x, y + tar.ascent, Q(szoveg));
        return;
    }
    auto [hely, uj] = tar.szovegek.try_emplace(szoveg);
    TKesz& kesz = hely->second;
    if (uj) {
        kesz.szoveg.setText(Q(szoveg));
        kesz.szoveg.setTextFormat(Qt::PlainText);
        kesz.szoveg.prepare(QTransform(), tar.betu);
        // drawText's box: the advance wide, from the font's ascent above the baseline to its descent.
        const QFontMetricsF m(tar.betu);
        kesz.doboz = QRectF(0, tar.ascent - m.ascent(), m.horizontalAdvance(kesz.szoveg.text()),
                            m.ascent() + m.descent());
    }
    festo.fillRect(kesz.doboz.translated(x, y), festo.background());
    festo.drawStaticText(x, y, kesz.szoveg);
}

void TSzovegTar::Urit() {
    tarak_.clear();
}

}  // namespace viruraro
