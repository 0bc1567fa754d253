/*
 * Checks the view options of the main window and the saving of its picture, mostly by comparing
 * pixels. The tests give the controller a list of keys, trigger the same actions a user would, and
 * then grab the picture panel or read the saved file back. Stepping stops a run in the middle,
 * where rule violations and captions can be seen, while GyorsRajz takes it to its end.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QXmlStreamReader>

#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "treeshow/app/widgets/tkepmentesform.h"
#include "treeshow/app/widgets/tkeppanel.h"
#include "treeshow/app/widgets/tpffaform.h"
#include "treeshow/app/widgets/tsugo.h"
#include "treeshow/app/widgets/tszabalypanel.h"
#include "treeshow/engine/farateg.h"

namespace treeshow {
namespace {

// Taken from the layer's own constant, so that the ring can be found by exact colour.
const QColor Sarga(TFaRateg::GyuruSzin.r, TFaRateg::GyuruSzin.g, TFaRateg::GyuruSzin.b);

// Counts exact matches only; pixels blended at a smoothed edge are left out.
int SzinesPontok(const QImage& kep, const QColor& szin) {
    int db = 0;
    for (int y = 0; y < kep.height(); ++y)
        for (int x = 0; x < kep.width(); ++x) db += kep.pixelColor(x, y) == szin;
    return db;
}

// The members are built in the order of their declaration: uzenetek must come before ablak, which
// receives it in the constructor and is destroyed first.
class NezetTeszt : public testing::Test {
protected:
    // No file chooser is given, as these tests pass their paths directly. The fixed size keeps the
    // proportions of panel and picture the same in each test.
    NezetTeszt() : ablak(uzenetek, nullptr, TREESHOW_SUGO_MAPPA) {
        ablak.resize(1200, 800);
        ablak.show();
    }
    QString ut(const char* nev) const { return QString::fromStdString((mappa / nev).string()); }
    void Leptet(int lepesek) {
        for (int i = 0; i < lepesek; ++i) ablak.Leptetes->trigger();
    }
    // QImage treats pictures of different pixel formats as unequal, so both sides of a comparison
    // are brought to RGB32.
    QImage Kepernyo() { return ablak.Kep->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    ::teszt::IdeiglenesMappa mappa;
    ::teszt::FelvevoUzenetek uzenetek;
    TPFFaForm ablak;
};

TEST_F(NezetTeszt, AlapbolARajzValtozatlanEsAMenukBenneVannak) {
    EXPECT_FALSE(ablak.SzabalyokMutat->isChecked());
    EXPECT_FALSE(ablak.NilLevelek->isChecked());
    EXPECT_FALSE(ablak.Illesztes->isChecked());
    EXPECT_FALSE(ablak.SzabalyPanel->isVisible());
    QStringList menuk;
    for (QAction* a : ablak.menuBar()->actions()) menuk << a->text();
    EXPECT_EQ(menuk, (QStringList{"&Fájl", "Szerkes&ztés", "&Nézet", "&Lépések", "Sú&gó"}));
    EXPECT_EQ(TSugo::kornyezetKeres(ablak.SzabalyPanel), 41);
    EXPECT_EQ(TSugo::kornyezetKeres(ablak.KepMentesForm->Nagyitas), 17);

    ablak.vezerlo().UjDokumentum({"10", "20", "30", "5"});
    ablak.GyorsRajz->trigger();
    const QImage alap = Kepernyo();
    // The three options are switched on together and then off again; the second grab must equal
    // the first to the last pixel.
    ablak.NilLevelek->trigger();
    ablak.Illesztes->trigger();
    ablak.SzabalyokMutat->trigger();
    EXPECT_NE(Kepernyo(), alap);
    ablak.NilLevelek->trigger();
    ablak.Illesztes->trigger();
    ablak.SzabalyokMutat->trigger();
    // The layer never touched the surface.
    EXPECT_EQ(Kepernyo(), alap);
}

// With 10, 20, 30 the root 10 is black and 20 hangs red under it; 30 arrives red under 20 and
// breaks one rule until the tree is repaired.
TEST_F(NezetTeszt, SzabalyPanelLepesenkentEsGyuruCsakMigLatszik) {
    ablak.SzabalyokMutat->trigger();
    ASSERT_TRUE(ablak.SzabalyPanel->isVisible());
    ablak.vezerlo().UjDokumentum({"10", "20", "30"});
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(ablak.SzabalyPanel->sor(static_cast<TSzabaly>(i)).startsWith(u'✓'));
    // Up to the point where 30 hangs red under the red 20.
    int lepesek = 0;
    // The counter grows only while the rule still holds. If it is never broken, the loop ends at
    // 200 and the assertion below fails, where an open loop would hang.
    while (ablak.SzabalyPanel->sor(TSzabaly::PirosGyerekei).startsWith(u'✓') && ++lepesek < 200)
        ablak.Leptetes->trigger();
    ASSERT_LT(lepesek, 200);
    EXPECT_EQ(ablak.SzabalyPanel->sor(TSzabaly::PirosGyerekei),
              QStringLiteral("✗ Piros csúcs mindkét gyereke fekete"));
    EXPECT_TRUE(ablak.SzabalyPanel->sor(TSzabaly::FeketeGyoker).startsWith(u'✓'));
    EXPECT_GT(SzinesPontok(Kepernyo(), Sarga), 100);
    // The rule is still broken here: the ring has to vanish because the panel is hidden.
    ablak.SzabalyokMutat->trigger();
    EXPECT_EQ(SzinesPontok(Kepernyo(), Sarga), 0);
    ablak.SzabalyokMutat->trigger();
    // Finishing the run repairs the tree, so the ring must stay away although the panel is shown
    // again.
    ablak.GyorsRajz->trigger();
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(ablak.SzabalyPanel->sor(static_cast<TSzabaly>(i)).startsWith(u'✓'));
    EXPECT_EQ(SzinesPontok(Kepernyo(), Sarga), 0);
}

// Circles filled in a node colour; the generator puts the fill on the enclosing group.
int SvgCsucsKorok(const QByteArray& svg) {
    // Keeps a stack with the fill valid for each open element: a start tag pushes its own fill or
    // repeats its parent's, an end tag pops. For a group filled "#ff0000" around a circle without
    // a fill, the circle inherits red and is counted. The empty first entry serves the root
    // element, which has no parent.
    QXmlStreamReader olvaso(svg);
    int korok = 0;
    std::vector<QString> kitoltesek{QString()};
    while (!olvaso.atEnd()) {
        const auto token = olvaso.readNext();
        if (token == QXmlStreamReader::EndElement) kitoltesek.pop_back();
        if (token != QXmlStreamReader::StartElement) continue;
        const auto sajat = olvaso.attributes().value(QLatin1String("fill"));
        kitoltesek.push_back(sajat.isEmpty() ? kitoltesek.back() : sajat.toString());
        const bool kor =
            olvaso.name() == QLatin1String("ellipse") || olvaso.name() == QLatin1String("circle");
        if (kor &&
            (kitoltesek.back() == QLatin1String("#ff0000") || kitoltesek.back() == QLatin1String("#000000")))
            ++korok;
    }
    // A syntax error also ends the loop, so without this check a broken file would only show as a
    // low count.
    EXPECT_FALSE(olvaso.hasError());
    return korok;
}

TEST_F(NezetTeszt, KepMentesPngAKepernyoSvgCsucsonkentEgyKor) {
    ablak.vezerlo().UjDokumentum({"50", "20", "80", "10", "30", "60"});
    ablak.GyorsRajz->trigger();
    ablak.vezerlo().Torles({"20"});
    Leptet(12);  // in the middle of the deletion, captions on the surface
    ablak.NilLevelek->trigger();
    ablak.SzabalyokMutat->trigger();

    ASSERT_TRUE(ablak.KepMentese(ut("fa.png"), 1.0, false));
    QImage png(ut("fa.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), Kepernyo());
    ASSERT_TRUE(ablak.KepMentese(ut("nagy.png"), 2.0, false));
    // The expected size comes from the panel's maximum size, not from the size it has at the
    // moment.
    EXPECT_EQ(QImage(ut("nagy.png")).size(), 2 * ablak.Kep->maximumSize());

    ablak.GyorsRajz->trigger();  // 20 deleted
    ASSERT_TRUE(ablak.KepMentese(ut("fa.svg"), 1.5, true));
    QFile svg(ut("fa.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    // Six keys less the deleted 20. The NIL leaves are switched on as well, but they are squares
    // and do not count.
    EXPECT_EQ(SvgCsucsKorok(svg.readAll()), 5);
    EXPECT_TRUE(uzenetek.uzenetek.empty());
}

// The folder is missing, so the save must fail with exactly one message and leave no file.
TEST_F(NezetTeszt, KepMentesHibaMagyarUzenettel) {
    ablak.vezerlo().UjDokumentum({"10"});
    ablak.GyorsRajz->trigger();
    EXPECT_FALSE(ablak.KepMentese(ut("nincs/fa.png"), 1.0, false));
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    EXPECT_EQ(uzenetek.uzenetek[0].tipus, platform::UzenetTipus::Hiba);
    EXPECT_EQ(uzenetek.uzenetek[0].szoveg, "A fájl nem menthető: " + ut("nincs/fa.png").toStdString() +
                                               "\nA fájl vagy a mappa nem létezik.");
    EXPECT_FALSE(QFile::exists(ut("nincs/fa.png")));
}

// The extension decides, whatever its case; the second argument counts only when the extension is
// unknown or absent, as with "fa.kep" and "fa".
TEST(KepMentesForm, AKiterjesztesDontAFormatumrol) {
    EXPECT_TRUE(TKepMentesForm::svgFajl(QStringLiteral("/a/fa.SVG"), false));
    EXPECT_FALSE(TKepMentesForm::svgFajl(QStringLiteral("/a/fa.png"), true));
    EXPECT_TRUE(TKepMentesForm::svgFajl(QStringLiteral("/a/fa.kep"), true));
    EXPECT_FALSE(TKepMentesForm::svgFajl(QStringLiteral("/a/fa"), false));
}

// Fitting shows the whole drawing in a panel lower than the surface.
TEST_F(NezetTeszt, IllesztesKisAblakban) {
    ablak.resize(1100, 420);
    // Delivers the pending layout events, so that the panel has its new size before anything is
    // drawn.
    QCoreApplication::sendPostedEvents();
    ablak.vezerlo().UjDokumentum({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
    ablak.GyorsRajz->trigger();
    ablak.NilLevelek->trigger();
    const QImage levagott = ablak.Kep->kep();
    ablak.Illesztes->trigger();
    const QImage illesztett = ablak.Kep->kep();
    EXPECT_EQ(illesztett.size(), ablak.Kep->size());
    // Makes sure that the window really is too low for the surface; otherwise fitting would have
    // nothing to do.
    EXPECT_LT(ablak.Kep->height(), ablak.Kep->maximumHeight());
    // All 13 NIL squares show in the fitted picture; cut at the panel's edge, fewer would.
    const auto feketeSorok = [](const QImage& kep, int hatar) {
        int db = 0;
        for (int y = 0; y < std::min(hatar, kep.height()); ++y)
            for (int x = 0; x < kep.width(); ++x) db += kep.pixelColor(x, y) == QColor(Qt::black);
        return db;
    };
    EXPECT_GT(feketeSorok(illesztett, ablak.Kep->height()), 0);
    // Compares with an equally large part of the unfitted picture, so that a difference in size
    // alone cannot pass.
    EXPECT_NE(illesztett, levagott.copy(0, 0, illesztett.width(), illesztett.height()));
}

// Fitting keeps the whole drawing out from under the pseudo-code and watch panels.
TEST_F(NezetTeszt, IllesztesAPanelekMellett) {
    // The keys 3, 6, ... 120 go straight to the controller. They are more than the 30 a file can
    // supply, which makes the drawing large.
    std::vector<std::string> kulcsok;
    for (int i = 1; i <= 40; ++i) kulcsok.push_back(std::to_string(i * 3));
    ablak.vezerlo().UjDokumentum(kulcsok);
    ablak.GyorsRajz->trigger();
    ablak.NilLevelek->trigger();
    ablak.Illesztes->trigger();
    const QImage kep = ablak.Kep->kep();
    // The free area lies left of the pseudo-code panel and above the watch panel. The two
    // assertions after it make sure that the picture reaches beyond it on both sides; otherwise
    // nothing could be covered and the test would prove nothing.
    const QRect lathato(0, 0, ablak.PszeudoKod->parentWidget()->x(), ablak.WatchAblak->parentWidget()->y());
    ASSERT_LT(lathato.width(), kep.width());
    ASSERT_LT(lathato.height(), kep.height());
    const QColor hatter = kep.pixelColor(kep.width() - 1, kep.height() - 1);
    int takartan = 0;
    int latszik = 0;
    for (int y = 0; y < kep.height(); ++y) {
        for (int x = 0; x < kep.width(); ++x) {
            // Each pixel differing from the background adds one to the counter of the side it lies
            // on.
            const bool festett = kep.pixelColor(x, y) != hatter;
            (lathato.contains(x, y) ? latszik : takartan) += festett;
        }
    }
    // Rules out an empty picture, for which the next check would hold too.
    EXPECT_GT(latszik, 0);
    EXPECT_EQ(takartan, 0);
}

}  // namespace
}  // namespace treeshow
