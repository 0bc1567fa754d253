/*
 * Carries out drawing calls on a painter opened by the caller and drops those wholly outside the
 * area. Latszik is the shared visibility test, and the line methods pass it a box widened for the
 * pen. BetuBeallit sets the font, metrics and colour that later SzovegMeret and Szoveg calls use.
 */
#include "viruraro_core/qt/tfestorajzfelulet.h"

#include <algorithm>
#include <vector>

#include "viruraro_core/qt/tqtrajzfelulet.h"
#include "viruraro_core/qt/utf8szoveg.h"

namespace viruraro {

// The painter is kept by reference, so it must stay open for as long as this object draws.
TFestoRajzFelulet::TFestoRajzFelulet(QPainter& festo, int W, int H) : festo_(festo), terulet_(0, 0, W, H) {
    festo_.setRenderHint(QPainter::Antialiasing, false);
    festo_.setBrush(Qt::NoBrush);
    festo_.setClipRect(terulet_);
}

bool TFestoRajzFelulet::Latszik(int bal, int fent, int jobb, int lent) const {
    // Corners are inclusive and may come in either order: in an area 100 wide, x from 99 to 120 is
    // visible and 100 to 120 is not.
    return std::max(bal, jobb) >= 0 && std::min(bal, jobb) < terulet_.width() && std::max(fent, lent) >= 0 &&
           std::min(fent, lent) < terulet_.height();
}

void TFestoRajzFelulet::Torles() {
    festo_.fillRect(terulet_, Qt::white);
}

void TFestoRajzFelulet::Pixel(int x, int y, std::uint32_t szin) {
    if (Latszik(x, y, x, y)) festo_.fillRect(x, y, 1, 1, WindowsSzin(szin));
}

void TFestoRajzFelulet::Teglalap(int bal, int fent, int jobb, int lent, std::uint32_t szin) {
    // The right and lower edges are exclusive, so bal = 10 and jobb = 11 fill one column; an empty
    // or reversed rectangle draws nothing.
    if (jobb <= bal || lent <= fent || !Latszik(bal, fent, jobb - 1, lent - 1)) return;
    festo_.fillRect(bal, fent, jobb - bal, lent - fent, WindowsSzin(szin));
}

void TFestoRajzFelulet::Vonal(TKepPont a, TKepPont b, std::uint32_t szin, int vastagsag) {
    // A wide pen reaches half its width beyond the ends.
    const int r = vastagsag / 2 + 1;
    // Pen 5 gives r = 5 / 2 + 1 = 3: a horizontal line at row -3 is still drawn, one at row -4 is
    // left out.
    if (!Latszik(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
                 std::max(a.y, b.y) + r)) {
        return;
    }
    festo_.setPen(SzakaszToll(szin, vastagsag));
    festo_.drawLine(a.x, a.y, b.x, b.y);
}

void TFestoRajzFelulet::Vonalak(std::span<const TKepSzakasz> szakaszok, std::uint32_t szin, int vastagsag) {
    std::vector<QLine> vonalak;
    const int r = vastagsag / 2 + 1;
    for (const auto& s : szakaszok) {
        if (Latszik(std::min(s.a.x, s.b.x) - r, std::min(s.a.y, s.b.y) - r, std::max(s.a.x, s.b.x) + r,
                    std::max(s.a.y, s.b.y) + r)) {
            vonalak.emplace_back(s.a.x, s.a.y, s.b.x, s.b.y);
        }
    }
    festo_.setPen(SzakaszToll(szin, vastagsag));
    festo_.drawLines(vonalak.data(), static_cast<int>(vonalak.size()));
}

void TFestoRajzFelulet::BetuBeallit(const TBetu& betu) {
    betu_ = BetuQtFont(betu);
    metrika_.emplace(betu_);
    betuSzin_ = WindowsSzin(betu.szin);
}

TSzovegMeret TFestoRajzFelulet::SzovegMeret(const std::string& szoveg) {
    // Text measured before the first BetuBeallit uses the default font.
    if (!metrika_) metrika_.emplace(betu_);
    return {metrika_->horizontalAdvance(Q(szoveg)), metrika_->height()};
}

void TFestoRajzFelulet::Szoveg(int x, int y, const std::string& szoveg) {
    const auto m = SzovegMeret(szoveg);
    if (!Latszik(x, y, x + m.szelesseg - 1, y + m.magassag - 1)) return;
    // The opaque white background of the image's labels.
    festo_.fillRect(x, y, m.szelesseg, m.magassag, Qt::white);
    festo_.setFont(betu_);
    festo_.setPen(betuSzin_);
    // y is the top of the text but drawText expects the baseline, hence the ascent. metrika_ is
    // certain to be set here because SzovegMeret ran above.
    festo_.drawText(x, y + metrika_->ascent(), Q(szoveg));
}

}  // namespace viruraro
