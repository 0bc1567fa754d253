/*
 * Produces pictures of the drawing in two ways. Kep takes the surface's own pixels and paints the
 * tree's layer over them; Fest replays the recorded primitives through a scaled painter, for
 * images and SVG alike. Skalazott and Illesztett turn to Kep when the plain surface at scale 1 is
 * wanted, and Png encodes what Skalazott returns.
 */
#include "treeshow/engine/qt/trajzkeszito.h"

#include <QBuffer>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "treeshow/engine/qt/tfestovaszon.h"

namespace treeshow {

namespace {
constexpr int PontPerMeter96Dpi = 3780;

QSize Meret(TTeglalap t, double skala) {
    // lround takes halves away from zero: 721 by 648 at 0.5 gives 361 by 324. The minimum of 1
    // keeps a tiny scale from giving an empty image.
    return {std::max(1, static_cast<int>(std::lround((t.x2 - t.x1) * skala))),
            std::max(1, static_cast<int>(std::lround((t.y2 - t.y1) * skala)))};
}
}  // namespace

QImage TRajzKeszito::Kep(const TPFFa* fa, TRateg rateg) const {
    QImage kep = Alap.kep();  // shared until the layer paints on it
    // With no layer chosen no painter is opened, so the pixels stay shared with the surface.
    if (fa != nullptr && (rateg.nilLevelek || rateg.szabalyok)) {
        QPainter festo(&kep);
        TFestoVaszon vaszon(festo, kep.width(), kep.height());
        TFaRateg(*fa, rateg).Rajzol(vaszon);
    }
    return kep;
}

TTeglalap TRajzKeszito::Terulet(const TPFFa* fa, TRateg rateg) const {
    TTeglalap t = Felulet().Egyesit(Naplo.Kiterjedes());
    if (fa != nullptr) t = t.Egyesit(TFaRateg(*fa, rateg).Kiterjedes());
    return t;
}

void TRajzKeszito::Fest(QPainter& festo, const TPFFa* fa, TRateg rateg, TTeglalap terulet,
                        double skala) const {
    festo.save();
    // Coordinates are shifted first and scaled second, the reverse of the calls: with terulet.x1 =
    // -20 and skala 0.5, x = 100 lands at 60.
    festo.scale(skala, skala);
    festo.translate(-terulet.x1, -terulet.y1);
    TFestoVaszon vaszon(festo, Alap.szelesseg(), Alap.magassag());
    // Beyond the surface lies its background.
    if (const auto hatter = Naplo.Hatter()) {
        vaszon.ecsetSzin(*hatter);
        vaszon.kitolt(terulet.x1, terulet.y1, terulet.x2, terulet.y2);
    }
    Naplo.Lejatszik(vaszon);
    if (fa != nullptr) TFaRateg(*fa, rateg).Rajzol(vaszon);
    festo.restore();
}

QImage TRajzKeszito::Skalazott(const TPFFa* fa, TRateg rateg, TTeglalap terulet, double skala) const {
    if (skala == 1.0 && terulet == Felulet()) return Kep(fa, rateg);
    QImage kep(Meret(terulet, skala), QImage::Format_RGB32);
    // The resolution is not multiplied by skala, as the painter already scales the type.
    kep.setDotsPerMeterX(PontPerMeter96Dpi);
    kep.setDotsPerMeterY(PontPerMeter96Dpi);
    kep.fill(Qt::white);
    QPainter festo(&kep);
    Fest(festo, fa, rateg, terulet, skala);
    return kep;
}

QImage TRajzKeszito::Illesztett(const TPFFa* fa, TRateg rateg, QSize meret, QSize lathato) const {
    const TTeglalap terulet = Terulet(fa, rateg);
    const double w = terulet.x2 - terulet.x1;
    const double h = terulet.y2 - terulet.y1;
    const QSize hely = lathato.boundedTo(meret);
    // An 800 by 700 drawing in a 400 by 700 place gets min(1, 0.5, 1) = 0.5 and takes up 400 by
    // 350 of it.
    const double skala = std::min({1.0, hely.width() / w, hely.height() / h});
    if (skala == 1.0 && terulet == Felulet()) return Kep(fa, rateg);
    QImage kep(meret.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    kep.setDotsPerMeterX(PontPerMeter96Dpi);
    kep.setDotsPerMeterY(PontPerMeter96Dpi);
    const TSzin hatter = Naplo.Hatter().value_or(szinek::Feher);
    // Fest fills only terulet; the rest of the picture gets its background here.
    kep.fill(QColor(hatter.r, hatter.g, hatter.b));
    QPainter festo(&kep);
    Fest(festo, fa, rateg, terulet, skala);
    return kep;
}

QByteArray TRajzKeszito::Png(const TPFFa* fa, TRateg rateg, TTeglalap terulet, double skala) const {
    QByteArray adat;
    QBuffer puffer(&adat);
    puffer.open(QIODevice::WriteOnly);
    if (!Skalazott(fa, rateg, terulet, skala).save(&puffer, "PNG")) return {};
    return adat;
}

QByteArray TRajzKeszito::Svg(const TPFFa* fa, TRateg rateg, TTeglalap terulet, double skala) const {
    QByteArray adat;
    QBuffer puffer(&adat);
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setResolution(96);
    svg.setSize(Meret(terulet, skala));
    svg.setViewBox(QRect(QPoint(0, 0), Meret(terulet, skala)));
    svg.setTitle(QStringLiteral("Piros-fekete fa"));
    QPainter festo;
    if (!festo.begin(&svg)) return {};
    Fest(festo, fa, rateg, terulet, skala);
    // The generator completes the document when painting ends, so adat is read only afterwards.
    festo.end();
    return adat;
}

}  // namespace treeshow
