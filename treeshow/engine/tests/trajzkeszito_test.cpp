#include <gtest/gtest.h>

#include <QImage>
#include <QXmlStreamReader>
#include <random>

#include "treeshow/engine/qt/tqtvaszon.h"
#include "treeshow/engine/qt/trajzkeszito.h"
#include "treeshow/engine/rajznaplo.h"
#include "treeshow/engine/tests/hamisak.h"
#include "treeshow/engine/tests/leckekotegek.h"
#include "treeshow/engine/tpffavezerlo.h"

namespace treeshow::teszt {
namespace {

// Members are built in this order and each refers to earlier ones, so alap must come before naplo,
// and the controller last. The controller gets naplo rather than alap; drawing straight to alap
// would bypass the kept primitives.
struct KeszitoKornyezet {
    TQtVaszon alap;
    TRajzNaplo naplo{alap};
    TRajzKeszito keszito{alap, naplo};
    HamisWatch watch;
    HamisKod kod;
    HamisIdozito idozito;
    HamisParancsok parancsok;
    HamisAllapot allapot;
    TPFFaVezerlo vezerlo{{naplo, watch, kod, idozito, parancsok, allapot}};

    KeszitoKornyezet() { vezerlo.Kezdes(); }
    const TPFFa* Fa() const { return vezerlo.FaMutato(); }
};

// Reads rows as 32-bit pixels, so both images need such a format, and b must be at least as large
// as a. A pixel counts once however much its colour differs.
int Elteres(const QImage& a, const QImage& b) {
    int db = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* sa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* sb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) db += sa[x] != sb[x];
    }
    return db;
}

// Pixels where the surface and the picture drawn again from the kept primitives differ.
int UjrarajzoltElteres(KeszitoKornyezet& k) {
    const QImage kepernyo = k.keszito.Kep(k.Fa(), {});
    // A QImage made this way starts with undefined pixels, so the repainting has to cover the
    // background too, or stray pixels would count as differences.
    QImage ujra(kepernyo.size(), QImage::Format_RGB32);
    // Text sized in points is scaled by the resolution of its device; a different value here could
    // change the glyphs.
    ujra.setDotsPerMeterX(kepernyo.dotsPerMeterX());
    ujra.setDotsPerMeterY(kepernyo.dotsPerMeterY());
    QPainter festo(&ujra);
    k.keszito.Fest(festo, k.Fa(), {}, k.keszito.Felulet(), 1.0);
    // Painting has to be finished before the pixels are read.
    festo.end();
    return Elteres(kepernyo, ujra);
}

// Drawn again from the kept primitives, the picture matches the surface at every step of a run,
// up to the few corner pixels a key's cell leaves outside an erased circle.
TEST(RajzKeszito, UjrarajzolvaMindenLepesbenAFeluletKepe) {
    for (TElrendezes elrendezes : {TElrendezes::Felezo, TElrendezes::Sorrend}) {
        KeszitoKornyezet k;
        k.vezerlo.ElrendezesBeallit(elrendezes);
        k.vezerlo.FeketeMagassagClick();
        k.vezerlo.UjDokumentum({"50", "20", "80", "10", "30", "25", "27", "5"});
        int lepes = 0;
        // Compares at every third step, counted on through the insertions and deletions alike. The
        // limit of 40 is out of 721 * 648 = 467208 pixels. An ASSERT leaves only the lambda, hence
        // the wrapper at the calls.
        const auto ellenoriz = [&] {
            if (lepes % 3 != 0) return;
            ASSERT_LE(UjrarajzoltElteres(k), 40) << "step " << lepes;
        };
        while (!k.vezerlo.BeszTorlLista().empty()) {
            k.vezerlo.LeptetClick();
            ++lepes;
            ASSERT_NO_FATAL_FAILURE(ellenoriz());
        }
        k.vezerlo.LeptetClick();
        k.vezerlo.Torles({"20", "50"});
        while (!k.vezerlo.BeszTorlLista().empty()) {
            k.vezerlo.LeptetClick();
            ++lepes;
            ASSERT_NO_FATAL_FAILURE(ellenoriz());
        }
    }
}

// Stepping back repaints the surface from the recorded drawing; the kept primitives follow it, so
// a scaled or vector picture shows the step on the screen.
TEST(RajzKeszito, VisszalepveIsAFeluletKepe) {
    KeszitoKornyezet k;
    k.vezerlo.UjDokumentum({"50", "20", "80", "10", "30", "25"});
    int lepes = 0;
    while (!k.vezerlo.BeszTorlLista().empty()) {
        k.vezerlo.LeptetClick();
        ++lepes;
    }
    // Goes back exactly as many steps as were taken, comparing after each one, down to the start
    // of the document.
    for (int i = 1; i <= lepes; ++i) {
        k.vezerlo.VisszaLepes();
        ASSERT_LE(UjrarajzoltElteres(k), 40) << "back step " << i;
    }
    // Two steps forward per comparison: i = 1 reaches step 2, i = 3 reaches step 4.
    for (int i = 1; i <= lepes; i += 2) {
        k.vezerlo.EloreLepes();
        k.vezerlo.EloreLepes();
        ASSERT_LE(UjrarajzoltElteres(k), 40) << "forward again to step " << i + 1;
    }
}

// A long lesson paints back from copies of the picture; the kept primitives come back with them.
TEST(RajzKeszito, HosszuLeckebenVisszalepveIsAFeluletKepe) {
    KeszitoKornyezet k;
    k.vezerlo.UjDokumentum({});
    LeckeKotegek lecke(3);
    for (int i = 0; i < 30; ++i) {
        const LeckeKotegek::Koteg koteg = lecke.Kovetkezo(30);
        koteg.beszur ? k.vezerlo.Beszuras(koteg.kulcsok) : k.vezerlo.Torles(koteg.kulcsok);
        k.vezerlo.GyorsRajzClick();
    }
    for (int i = 1; k.vezerlo.Tortenet().VanElozo(); ++i) {
        i % 5 == 0 ? k.vezerlo.VisszaLepes() : k.vezerlo.MuveletVissza();
        ASSERT_LE(UjrarajzoltElteres(k), 40) << "back " << i;
    }
}

TEST(RajzKeszito, EgyesSkalanAPngAKepernyoKepe) {
    KeszitoKornyezet k;
    k.vezerlo.UjDokumentum({"10", "20", "30", "40"});
    k.vezerlo.GyorsRajzClick();
    const TRateg rateg{.nilLevelek = true, .szabalyok = true};
    const QByteArray png = k.keszito.Png(k.Fa(), rateg, k.keszito.Felulet(), 1.0);
    QImage kep;
    ASSERT_TRUE(kep.loadFromData(png, "PNG"));
    // PNG loses nothing, so at scale 1 the pixels must be identical; the conversion only evens out
    // the format the loader picked.
    EXPECT_EQ(kep.convertToFormat(QImage::Format_RGB32), k.keszito.Kep(k.Fa(), rateg));
    const QImage ketszeres = k.keszito.Skalazott(k.Fa(), rateg, k.keszito.Felulet(), 2.0);
    // Twice 721 by 648.
    EXPECT_EQ(ketszeres.size(), QSize(1442, 1296));
}

// Circles (ellipses) filled in a node colour; the generator puts the fill on the enclosing group.
int SvgKorok(const QByteArray& svg, int& nemCsucs) {
    QXmlStreamReader olvaso(svg);
    int csucs = 0;
    nemCsucs = 0;
    // The fill in force at each nesting level. The empty bottom entry keeps back() valid for the
    // root element, and an element without its own fill repeats its parent's, so an ellipse in a
    // group filled #ff0000 counts as a node.
    std::vector<QString> kitoltesek{QString()};
    while (!olvaso.atEnd()) {
        const auto token = olvaso.readNext();
        if (token == QXmlStreamReader::EndElement) {
            kitoltesek.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const auto sajat = olvaso.attributes().value(QLatin1String("fill"));
        kitoltesek.push_back(sajat.isEmpty() ? kitoltesek.back() : sajat.toString());
        // Comes after the push, because the end of any element pops one entry, whatever its name.
        if (olvaso.name() != QLatin1String("ellipse") && olvaso.name() != QLatin1String("circle")) continue;
        const QString& kitoltes = kitoltesek.back();
        if (kitoltes == QLatin1String("#ff0000") || kitoltes == QLatin1String("#000000"))
            ++csucs;
        else
            ++nemCsucs;
    }
    // The loop also ends on malformed XML, so the error has to be asked for separately.
    EXPECT_FALSE(olvaso.hasError()) << olvaso.errorString().toStdString();
    return csucs;
}

TEST(RajzKeszito, AzSvgEgyKortTartalmazCsucsonkent) {
    std::mt19937 gen(7);
    for (int kor = 0; kor < 6; ++kor) {
        KeszitoKornyezet k;
        if (kor % 2 == 1) k.vezerlo.ElrendezesBeallit(TElrendezes::Sorrend);
        // Sizes run from 5 to 30. From the fourth round on two keys are deleted, so 20 keys should
        // leave 18 circles; the expected number is taken from the key list, which counts repeated
        // keys separately.
        std::vector<std::string> kulcsok(static_cast<std::size_t>(5 + 5 * kor));
        for (std::string& s : kulcsok) s = std::to_string(std::uniform_int_distribution<int>(0, 99)(gen));
        k.vezerlo.UjDokumentum(kulcsok);
        k.vezerlo.GyorsRajzClick();
        if (kor >= 3) {
            k.vezerlo.Torles({kulcsok[0], kulcsok[2]});
            k.vezerlo.GyorsRajzClick();
        }
        const std::size_t db = k.vezerlo.AdatLista().size();
        int mas = 0;
        EXPECT_EQ(SvgKorok(k.keszito.Svg(k.Fa(), {}, k.keszito.Felulet(), 1.5), mas), static_cast<int>(db));
        EXPECT_EQ(mas, 0);
    }
}

// The whole drawing holds every node and NIL leaf; fitted, it shrinks into the area.
TEST(RajzKeszito, TeruletEsIllesztes) {
    KeszitoKornyezet k;
    std::vector<std::string> kulcsok;
    for (int i = 1; i <= 30; ++i) kulcsok.push_back(std::to_string(i));
    k.vezerlo.UjDokumentum(kulcsok);
    k.vezerlo.GyorsRajzClick();
    const TTeglalap felulet = k.keszito.Felulet();
    EXPECT_EQ(k.keszito.Terulet(k.Fa(), {}), felulet);
    const TTeglalap nilekkel = k.keszito.Terulet(k.Fa(), {.nilLevelek = true});
    EXPECT_TRUE(nilekkel.Tartalmazza(felulet));
    int mas = 0;
    EXPECT_EQ(SvgKorok(k.keszito.Svg(k.Fa(), {}, nilekkel, 1.0), mas), 30);
    // Fitting shrinks it into the area, keeping the proportions; a surface that fits stays as it is.
    const QImage kicsi = k.keszito.Illesztett(k.Fa(), {.nilLevelek = true}, QSize(500, 400), QSize(500, 400));
    EXPECT_EQ(kicsi.size(), QSize(500, 400));
    EXPECT_EQ(k.keszito.Illesztett(k.Fa(), {}, QSize(721, 648), QSize(721, 648)), k.keszito.Kep(k.Fa(), {}));
    // The deepest NIL squares show in the fitted picture.
    const double skala = std::min(500.0 / (nilekkel.x2 - nilekkel.x1), 400.0 / (nilekkel.y2 - nilekkel.y1));
    const int also = static_cast<int>(TFaRateg(*k.Fa(), {.nilLevelek = true}).Kiterjedes().y2 * skala) - 2;
    int fekete = 0;
    for (int x = 0; x < 500; ++x) fekete += kicsi.pixelColor(x, also) == QColor(Qt::black);
    EXPECT_GT(fekete, 0);

    // Fitted into the part the panels leave free, nothing of it lies beyond that part.
    const QSize lathato(300, 200);
    const QImage takart = k.keszito.Illesztett(k.Fa(), {.nilLevelek = true}, QSize(500, 400), lathato);
    ASSERT_EQ(takart.size(), QSize(500, 400));
    const QColor hatter = takart.pixelColor(499, 399);
    int kivul = 0;
    int belul = 0;
    for (int y = 0; y < takart.height(); ++y) {
        for (int x = 0; x < takart.width(); ++x) {
            const bool festett = takart.pixelColor(x, y) != hatter;
            (x < lathato.width() && y < lathato.height() ? belul : kivul) += festett;
        }
    }
    EXPECT_GT(belul, 0);
    EXPECT_EQ(kivul, 0);
}

}  // namespace
}  // namespace treeshow::teszt
