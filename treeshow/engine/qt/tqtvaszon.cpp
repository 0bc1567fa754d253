#include "treeshow/engine/qt/tqtvaszon.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace treeshow {

namespace {
constexpr int PontPerMeter96Dpi = 3780;

// The picture is mostly background: it is kept as runs of equal pixels, a small part of the bitmap.
struct TQtKep final : VaszonKep {
    explicit TQtKep(const QImage& kep) : meret(kep.size()), pontPerMeter(kep.dotsPerMeterX()) {
        const int szelesseg = kep.width();
        for (int y = 0; y < kep.height(); ++y) {
            const auto* sor = reinterpret_cast<const QRgb*>(kep.constScanLine(y));
            for (int x = 0; x < szelesseg; ++x) {
                if (!futamok.empty() && futamok.back().szin == sor[x])
                    ++futamok.back().hossz;
                else
                    futamok.push_back({sor[x], 1});
            }
        }
        futamok.shrink_to_fit();
    }

    QImage Kep() const {
        QImage kep(meret, QImage::Format_RGB32);
        kep.setDotsPerMeterX(pontPerMeter);
        kep.setDotsPerMeterY(pontPerMeter);
        auto* pont = reinterpret_cast<QRgb*>(kep.bits());
        for (const Futam& f : futamok) pont = std::fill_n(pont, f.hossz, f.szin);
        return kep;
    }

    std::size_t bajt() const override { return sizeof(TQtKep) + futamok.capacity() * sizeof(Futam); }

    struct Futam {
        QRgb szin;
        std::uint32_t hossz;
    };
    QSize meret;
    int pontPerMeter;
    std::vector<Futam> futamok;
};
}  // namespace

TQtVaszon::TQtVaszon(int szelesseg, int magassag) : Kep(szelesseg, magassag, QImage::Format_RGB32) {
    Kep.setDotsPerMeterX(PontPerMeter96Dpi);
    Kep.setDotsPerMeterY(PontPerMeter96Dpi);
    Kep.fill(Qt::white);
}

TQtVaszon::~TQtVaszon() = default;

const QImage& TQtVaszon::kep() {
    Painter.reset();
    return Kep;
}

QPainter& TQtVaszon::Festo() {
    if (!Painter) {
        Painter = std::make_unique<QPainter>(&Kep);
        Rajz.UjFesto(*Painter);
    }
    return *Painter;
}

std::shared_ptr<const VaszonKep> TQtVaszon::kepMentes() {
    return std::make_shared<TQtKep>(kep());
}

void TQtVaszon::kepVisszatolt(const VaszonKep& mentes) {
    const auto* qt = dynamic_cast<const TQtKep*>(&mentes);
    if (qt == nullptr || qt->meret != Kep.size()) return;
    Painter.reset();
    Kep = qt->Kep();
}

}  // namespace treeshow
