/*
 * Drives the real Qt surface, mostly through the controller, and judges it by the pixels of the
 * QImage it leaves behind. Most tests queue keys with UjDokumentum, run them with GyorsRajzClick
 * or stop after one LeptetClick, then probe single points or count pixels of one exact colour in a
 * rectangle. The expected coordinates come from the layout, where a node fills a square of 30
 * pixels and a lone root stands at (345, 70). Erasing is drawing again in the background colour,
 * so several tests end by requiring an area that is grey to the last pixel.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "treeshow/engine/qt/tqtvaszon.h"
#include "treeshow/engine/tests/vezerlokornyezet.h"
#include "treeshow/engine/tpffa.h"
#include "treeshow/engine/tpffavezerlo.h"

namespace treeshow::teszt {
namespace {

const QColor Szurke(128, 128, 128);

struct QtKornyezet : VezerloKornyezetVaszonnal<TQtVaszon> {
    QColor Pont(int x, int y) { return kep.kep().pixelColor(x, y); }
};

// Counts exact matches only, so a pixel blended at the rim of a letter belongs to no colour. x2
// and y2 are excluded: 0, 0, 721, 648 covers the whole surface, and 345 to 375 the width of one
// node.
int SzinesPontok(const QImage& kep, const QColor& szin, int x1, int y1, int x2, int y2) {
    int db = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) db += kep.pixelColor(x, y) == szin;
    return db;
}

TEST(QtVaszon, AFeluletMereteEsSzurkeAlapja) {
    QtKornyezet k;
    EXPECT_EQ(k.kep.kep().size(), QSize(721, 648));
    EXPECT_EQ(SzinesPontok(k.kep.kep(), Szurke, 0, 0, 721, 648), 721 * 648);
}

// A copy of the picture for stepping back gives back every pixel and keeps far less than the bitmap;
// one of another size is refused.
TEST(QtVaszon, AKepMasolataPontosEsKicsi) {
    QtKornyezet k;
    k.vezerlo.UjDokumentum({"50", "20", "80", "10", "30", "70", "90", "5", "95"});
    k.vezerlo.GyorsRajzClick();
    k.kep.tollSzin(szinek::Piros);
    k.kep.vonal(0, 0, 720, 647);
    // A deep copy, so the reference keeps its own pixels while the deletions below draw on the
    // surface.
    const QImage elotte = k.kep.kep().copy();
    const auto masolat = k.kep.kepMentes();
    ASSERT_TRUE(masolat);
    EXPECT_LT(masolat->bajt(), static_cast<std::size_t>(elotte.sizeInBytes()) / 10);
    k.vezerlo.Torles({"50", "20"});
    k.vezerlo.GyorsRajzClick();
    // Without a visible change here, the equality after restoring would prove nothing.
    ASSERT_NE(k.kep.kep(), elotte);
    k.kep.kepVisszatolt(*masolat);
    EXPECT_EQ(k.kep.kep(), elotte);
    // Equality of QImages does not cover the resolution, so it is compared separately.
    EXPECT_EQ(k.kep.kep().dotsPerMeterX(), elotte.dotsPerMeterX());

    TQtVaszon kicsi(100, 100);
    kicsi.kepVisszatolt(*masolat);
    EXPECT_EQ(kicsi.kep().size(), QSize(100, 100));
}

TEST(QtVaszon, EgyetlenKulcsGyokerkoreAKijeloltNegyzetben) {
    QtKornyezet k;
    k.vezerlo.UjDokumentum({"10"});
    k.vezerlo.GyorsRajzClick();
    // The outline touches the four sides of the square 345..374 x 70..99 and nothing outside.
    EXPECT_EQ(k.Pont(345, 85), QColor(Qt::black));
    EXPECT_EQ(k.Pont(374, 85), QColor(Qt::black));
    EXPECT_EQ(k.Pont(360, 70), QColor(Qt::black));
    EXPECT_EQ(k.Pont(360, 99), QColor(Qt::black));
    EXPECT_EQ(k.Pont(344, 85), Szurke);
    EXPECT_EQ(k.Pont(375, 85), Szurke);
    EXPECT_EQ(k.Pont(360, 69), Szurke);
    EXPECT_EQ(k.Pont(360, 100), Szurke);
    EXPECT_EQ(k.Pont(346, 71), Szurke);  // corner of the square, outside the circle
    // The key in white on the black fill, centred.
    EXPECT_GT(SzinesPontok(k.kep.kep(), QColor(Qt::white), 346, 71, 374, 99), 10);
    // Equal counts over the surface and over the square mean that no white is left elsewhere, such
    // as from the caption.
    EXPECT_EQ(SzinesPontok(k.kep.kep(), QColor(Qt::white), 0, 0, 721, 648),
              SzinesPontok(k.kep.kep(), QColor(Qt::white), 346, 71, 374, 99));
    // The caption was erased at the end of the insertion.
    EXPECT_EQ(SzinesPontok(k.kep.kep(), Szurke, 0, 0, 721, 69), 721 * 69);
}

TEST(QtVaszon, UjCsucsFeliratAzElsoLepesutan) {
    QtKornyezet k;
    k.vezerlo.UjDokumentum({"42"});
    k.vezerlo.LeptetClick();
    const QImage& kep = k.kep.kep();
    // White caption text from (10, 40), then the blue circle of the key beside it, 30 pixels high.
    EXPECT_GT(SzinesPontok(kep, QColor(Qt::white), 10, 40, 80, 60), 20);
    // A full circle 30 pixels across has about 707 pixels, so 300 leaves room for the key and the
    // rim. The wide x range allows for the caption's width, which depends on the font.
    EXPECT_GT(SzinesPontok(kep, QColor(Qt::blue), 40, 34, 140, 64), 300);
    EXPECT_EQ(SzinesPontok(kep, QColor(Qt::blue), 0, 0, 721, 33), 0);
    EXPECT_EQ(SzinesPontok(kep, QColor(Qt::blue), 0, 65, 721, 648), 0);
}

TEST(QtVaszon, TizHuszHarmincElei) {
    QtKornyezet k;
    k.vezerlo.UjDokumentum({"10", "20", "30"});
    k.vezerlo.GyorsRajzClick();
    const QColor fekete(Qt::black);
    // Edges from the root's bottom centre (360, 100) to (188, 140) and (532, 140).
    for (auto [x, y] : {std::pair{360, 100}, {274, 120}, {188, 140}, {446, 120}, {532, 140}}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(k.Pont(x, y), fekete);
    }
    // Six pixels above the middle of the left edge and six below that of the right one: the edges
    // are thin and nothing else is painted there.
    EXPECT_EQ(k.Pont(274, 114), Szurke);
    EXPECT_EQ(k.Pont(446, 126), Szurke);
    // Red children with black key text, black outline.
    EXPECT_EQ(k.Pont(188, 145), QColor(Qt::red));
    EXPECT_EQ(k.Pont(173, 155), fekete);
    EXPECT_EQ(k.Pont(532, 145), QColor(Qt::red));
}

TEST(QtVaszon, FeketeMagassagCimkeACsucsBalOldalan) {
    QtKornyezet k;
    k.vezerlo.FeketeMagassagClick();
    k.vezerlo.UjDokumentum({"10"});
    k.vezerlo.GyorsRajzClick();
    const QColor lila(128, 0, 128);
    const QImage& kep = k.kep.kep();
    EXPECT_GT(SzinesPontok(kep, lila, 320, 70, 345, 95), 5);
    // The label ends at the node's left side, x = 345, and no purple may lie outside this strip.
    EXPECT_EQ(SzinesPontok(kep, lila, 0, 0, 721, 648), SzinesPontok(kep, lila, 320, 70, 345, 95));
    k.vezerlo.FeketeMagassagClick();
    EXPECT_EQ(SzinesPontok(k.kep.kep(), lila, 0, 0, 721, 648), 0);
}

TEST(QtVaszon, FeliratEsCsucsTorleseNyomtalan) {
    TQtVaszon kep;
    {
        TPFFa fa(kep);
        kep.ecsetSzin(fa.HatterSzin);
        kep.kitolt(0, 0, 721, 648);
        fa.CsucsCimke(kep, 10, 40, szinek::Feher, szinek::Kek, "7", "Új csúcs:");
        fa.CsucsCimke(kep, 10, 70, szinek::Feher, szinek::Lila, "42", "Fában következő:");
        TElem n(99);
        n.PozX = 300;
        n.PozY = 300;
        n.Rajzol(kep, szinek::Feher);
        n.Kiemel(kep, szinek::Kek, szinek::Feher);
        // At least 500 pixels must have been painted, or the final check would pass on an empty
        // picture.
        EXPECT_LT(SzinesPontok(kep.kep(), Szurke, 0, 0, 721, 648), 721 * 648 - 500);
        // The caption text is repeated because its width places the circle; the key can be empty,
        // as the circle painted in the background colour covers the old one.
        fa.CsucsCimke(kep, 10, 40, fa.HatterSzin, fa.HatterSzin, "", "Új csúcs:");
        fa.CsucsCimke(kep, 10, 70, fa.HatterSzin, fa.HatterSzin, "", "Fában következő:");
        n.KorTorol(kep, fa.HatterSzin);
    }
    EXPECT_EQ(SzinesPontok(kep.kep(), Szurke, 0, 0, 721, 648), 721 * 648);
}

TEST(QtVaszon, UjDokumentumAHatterszinnelToroltFelulet) {
    QtKornyezet k;
    k.vezerlo.UjDokumentum({"10", "20", "30", "40", "50"});
    k.vezerlo.GyorsRajzClick();
    k.vezerlo.UjDokumentum({"1"});
    // The key 1 is only queued, so the surface must be plain background until the first step.
    EXPECT_EQ(SzinesPontok(k.kep.kep(), Szurke, 0, 0, 721, 648), 721 * 648);
}

}  // namespace
}  // namespace treeshow::teszt
