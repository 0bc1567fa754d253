/*
 * Paints into an image through a painter that is opened on first use and closed before the image
 * is read, saved or replaced. The drawing state lives in Rajz, so it survives each reopening.
 */
#include "treeshow/engine/qt/tqtvaszon.h"

namespace treeshow {

namespace {
// 96 dots per 0.0254 m is 3779.5 per metre, rounded up.
constexpr int PontPerMeter96Dpi = 3780;

// QImage shares its pixels until one copy is painted on: a copy costs memory only then.
struct TQtKep final : VaszonKep {
    explicit TQtKep(QImage k) : kep(std::move(k)) {}
    QImage kep;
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
    // A picture of another kind or size is ignored, and the surface stays as it was.
    if (qt == nullptr || qt->kep.size() != Kep.size()) return;
    // The painter works on Kep, so it must end before the pixels are exchanged.
    Painter.reset();
    Kep = qt->kep;
}

}  // namespace treeshow
