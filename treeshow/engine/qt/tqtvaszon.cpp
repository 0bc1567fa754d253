/*
 * Paints the engine's primitives into a QImage and turns that image into compact snapshots and
 * back. Drawing goes through a painter that Festo opens on first need and that stays open between
 * calls; kep closes it, so reading or saving the picture sees finished pixels. Restoring closes it
 * too, since the image is replaced as a whole.
 */
#include "treeshow/engine/qt/tqtvaszon.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace treeshow {

namespace {
// 96 dots per 0.0254 m is 3779.5, rounded up.
constexpr int PontPerMeter96Dpi = 3780;

// The picture is mostly background: it is kept as runs of equal pixels row by row, and a row equal
// to the one above shares its runs, a small part of the bitmap.
struct TQtKep final : VaszonKep {
    explicit TQtKep(const QImage& kep) : meret(kep.size()), pontPerMeter(kep.dotsPerMeterX()) {
        const int szelesseg = kep.width();
        const auto sorBajt = static_cast<std::size_t>(szelesseg) * sizeof(QRgb);
        sorok.reserve(static_cast<std::size_t>(kep.height()));
        for (int y = 0; y < kep.height(); ++y) {
            const auto* sor = reinterpret_cast<const QRgb*>(kep.constScanLine(y));
            if (y > 0 && std::memcmp(sor, kep.constScanLine(y - 1), sorBajt) == 0) {
                sorok.push_back(sorok.back());
                continue;
            }
            // Only the start is kept: runs do not cross rows, so Kep stops when the width is
            // filled. A row of 721 pixels with 3 white, 2 black and 716 white gives the runs 3, 2,
            // 716; an equal row below adds one index and no run.
            sorok.push_back(futamok.size());
            const QRgb* vege = sor + szelesseg;
            for (const QRgb* p = sor; p != vege;) {
                const QRgb szin = *p;
                const QRgb* tovabb = std::find_if(p + 1, vege, [szin](QRgb c) { return c != szin; });
                futamok.push_back({szin, static_cast<int>(tovabb - p)});
                p = tovabb;
            }
        }
        // bajt counts capacity, so slack left from growth would be both held and charged.
        futamok.shrink_to_fit();
    }

    QImage Kep() const {
        QImage kep(meret, QImage::Format_RGB32);
        kep.setDotsPerMeterX(pontPerMeter);
        kep.setDotsPerMeterY(pontPerMeter);
        for (int y = 0; y < kep.height(); ++y) {
            auto* pont = reinterpret_cast<QRgb*>(kep.scanLine(y));
            const QRgb* vege = pont + kep.width();
            for (std::size_t i = sorok[static_cast<std::size_t>(y)]; pont != vege; ++i)
                pont = std::fill_n(pont, futamok[i].hossz, futamok[i].szin);
        }
        return kep;
    }

    std::size_t bajt() const override {
        return sizeof(TQtKep) + futamok.capacity() * sizeof(Futam) + sorok.capacity() * sizeof(std::size_t);
    }

    struct Futam {
        QRgb szin;
        int hossz;
    };
    QSize meret;
    int pontPerMeter;
    std::vector<Futam> futamok;
    std::vector<std::size_t> sorok;  // where each row's runs begin
};
}  // namespace

TQtVaszon::TQtVaszon(int szelesseg, int magassag) : Kep(szelesseg, magassag, QImage::Format_RGB32) {
    Kep.setDotsPerMeterX(PontPerMeter96Dpi);
    Kep.setDotsPerMeterY(PontPerMeter96Dpi);
    Kep.fill(Qt::white);
}

// Painter is declared after Kep and so is destroyed first, while its image still exists.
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
    // A snapshot of another class or size is ignored.
    if (qt == nullptr || qt->meret != Kep.size()) return;
    Painter.reset();
    Kep = qt->Kep();
}

}  // namespace treeshow
