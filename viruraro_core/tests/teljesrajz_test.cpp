// The full redraw hands on only what is near the image; the image must stay the one that drawing
// every point and segment gives, at any view, pen and highlight.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/cp1250.h"
#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "viruraro_core/legkozelebbi.h"
#include "viruraro_core/nagyitas.h"
#include "viruraro_core/nevek.h"
#include "viruraro_core/qt/tqtrajzfelulet.h"
#include "viruraro_core/tests/felvevofelulet.h"
#include "viruraro_core/trajzlogika.h"

using namespace viruraro;

namespace {

constexpr int W = 420, H = 300;

// Just enough menu for the tests: "mp1_2" carries the El command, after which a press on the
// picture selects an edge.
TProgramKonfig Konfig() {
    TProgramKonfig k;
    k.rekordSzam = 12;
    k.alapBeallitasFajl = "CfgDefault";
    k.kiterjesztes = "cfg";
    k.menuk = {{"&Információ", {{"mp1_2", "É&l", "", TParancs::El}}}};
    return k;
}

// A random network with short streets and some edges right across the map.
void HalozatIras(const std::filesystem::path& mappa, unsigned mag = 7) {
    std::mt19937 gen(mag);
    std::uniform_int_distribution<int> koord(-50000, 50000);
    constexpr int Pontok = 1500;
    std::ofstream p(mappa / "pontok.txt", std::ios::binary);
    char sor[64];
    for (int i = 0; i < Pontok; ++i) {
        std::snprintf(sor, sizeof sor, "P%05d%10d%10d\r\n", i, koord(gen), koord(gen));
        p << sor;
    }
    std::ofstream e(mappa / "elek.txt", std::ios::binary);
    std::uniform_int_distribution<int> szomszed(-30, 30), barki(0, Pontok - 1);
    for (int i = 0; i < Pontok; ++i) {
        for (int k = 0; k < 3; ++k) {
            const int v = k == 2 && i % 50 == 0 ? barki(gen) : std::clamp(i + szomszed(gen), 0, Pontok - 1);
            std::snprintf(sor, sizeof sor, "P%05dP%05dUt\r\n", i, v);
            e << sor;
        }
    }
}

// Members are built in the order they are declared, so that order matters: felulet needs kep and
// mutatott, and logika needs konfig, felulet, allapot and uzenetek.
class TeljesRajzTeszt : public testing::Test {
protected:
    teszt::IdeiglenesMappa ideiglenes;
    TProgramKonfig konfig = Konfig();
    QImage kep{W, H, QImage::Format_RGB32};
    std::vector<QImage> mutatott;  // the image each time the window was told to show it
    // copy() gives each snapshot its own pixels, so later drawing into kep does not reach it.
    TQtRajzFelulet felulet{kep, [this] { mutatott.push_back(kep.copy()); }};
    FelvevoAllapotSor allapot;
    ::teszt::FelvevoUzenetek uzenetek;
    TRajzLogika logika{konfig, felulet, allapot, uzenetek};

    void SetUp() override {
        // The files must be written and closed before Inditas reads the folder; both streams close
        // when HalozatIras returns.
        HalozatIras(ideiglenes.ut());
        ASSERT_TRUE(logika.Inditas(W, H, ideiglenes.ut()));
    }

    // Every point and segment drawn, then the highlight of the selected edge.
    QImage Minden() {
        const THalozat& h = logika.Halozat();
        QImage minta(W, H, QImage::Format_RGB32);
        // This surface is never switched to bands or background drawing, so its image can serve as
        // the reference for both.
        TQtRajzFelulet f(minta);
        f.Torles();
        // Labels of points (1) and of edges (2) come first, then points, segments and the
        // highlight. Later drawing covers earlier, so changing this order would change pixels
        // where they overlap.
        for (int sor : {1, 2}) {
            const auto& r = logika.Beallitasok().Sor(sor);
            if (!r.AzonositoLatszik()) continue;
            f.BetuBeallit(RekordbolBetu(r));
            for (int i = 1; i <= h.PontSzam(); ++i) {
                const auto a = PontKepernyon(h, logika.Nezet(), i);
                // Point i owns the edges from ElsoEl(i) up to, but without, ElsoEl(i + 1); an
                // entry after the last point closes its range. For sor 1 the loop ends at once.
                for (int j = h.ElsoEl(i); j < h.ElsoEl(i + 1) && sor == 2; ++j) {
                    const auto b = PontKepernyon(h, logika.Nezet(), h.VegPont(j));
                    // An edge label hangs from the middle of its segment, a point label from the
                    // point; both then get the shift of their row.
                    const auto m =
                        FeliratEltolas({(a.x + b.x) / 2, (a.y + b.y) / 2}, r.Helyzet(), r.Tavolsag());
                    FeliratKiir(f, m.x, m.y, platform::cp1250ToUtf8Lossy(Levag(h.UtNev(j))));
                }
                if (sor == 1) {
                    const auto m = FeliratEltolas(a, r.Helyzet(), r.Tavolsag());
                    FeliratKiir(f, m.x, m.y, platform::cp1250ToUtf8Lossy(Levag(h.PontAzon(i))));
                }
            }
        }
        std::vector<TKepPont> pontok;
        std::vector<TKepSzakasz> szakaszok;
        for (int i = 1; i <= h.PontSzam(); ++i) {
            const auto a = PontKepernyon(h, logika.Nezet(), i);
            pontok.push_back(a);
            for (int j = h.ElsoEl(i); j < h.ElsoEl(i + 1); ++j) {
                szakaszok.push_back({a, PontKepernyon(h, logika.Nezet(), h.VegPont(j))});
            }
        }
        const auto& p = logika.Beallitasok().Sor(1);
        const auto& s = logika.Beallitasok().Sor(2);
        f.Pontok(pontok, p.JelSzin(Alap), p.JelMeret(Alap));
        // Segment colours and sizes start at index 3 of their row, while points use the state
        // itself as the index.
        f.Vonalak(szakaszok, s.JelSzin(3 + Alap), s.JelMeret(3 + Alap));
        if (logika.AktElKezdo() != 0) {
            f.Vonal(PontKepernyon(h, logika.Nezet(), logika.AktElKezdo()),
                    PontKepernyon(h, logika.Nezet(), logika.AktElVeg()), s.JelSzin(3 + Aktualis),
                    s.JelMeret(3 + Aktualis));
        }
        f.Kesz();
        return minta;
    }
};

TEST_F(TeljesRajzTeszt, ZoomedInRedrawEqualsDrawingEverything) {
    struct Eset {
        int pontMeret, tollVastagsag, lepesek, x, y;
    };
    // Covers the overview, deep zoom, corners and inner points. With a thick pen, a segment
    // running just outside the image can still colour pixels inside it.
    const Eset esetek[] = {{1, 1, 0, 0, 0},           {1, 1, 10, W / 2, H / 2},     {7, 5, 10, 10, 10},
                           {4, 12, 25, W - 3, H - 3}, {1, 1, 40, W / 3, 2 * H / 3}, {3, 3, 60, 5, H - 5}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(testing::Message() << e.lepesek << " steps at " << e.x << "," << e.y);
        auto& t = logika.Beallitasok();
        t.Sor(1).SetJelMeret(Alap, static_cast<std::uint8_t>(e.pontMeret));
        t.Sor(2).SetJelMeret(3 + Alap, static_cast<std::uint8_t>(e.tollVastagsag));
        TNezet n = logika.Nezet();
        n.Kezdokep();
        for (int i = 0; i < e.lepesek; ++i) {
            const auto r = KerekNagyitas(n, 120, e.x, e.y);
            // A step takes off about 8 % of the width, and 420 cut so 60 times would be under 3.
            // Views narrower than 10 are refused, so n then stays at the last accepted one.
            if (r.fajta == TKerekEredmeny::Uj) n = r.nezet;
        }
        logika.NezetBeallit(n);
        // An edge selected in the case before may still be highlighted; Minden asks logika for the
        // selection, so both images treat it alike.
        EXPECT_EQ(kep, Minden());
        logika.MenuKattintas("mp1_2");
        logika.KepMouseDown(true, e.x, e.y);  // the nearest edge, highlighted
        ASSERT_NE(logika.AktElKezdo(), 0);
        EXPECT_EQ(kep, Minden());
    }
}

// Every label drawn as the settings say, also after the font changes between two redraws.
TEST_F(TeljesRajzTeszt, LabelsWithoutThinningAreEveryLabelInItsFont) {
    auto& t = logika.Beallitasok();
    t.Sor(1).SetAzonositoLatszik(true);
    t.Sor(2).SetAzonositoLatszik(true);
    t.Sor(2).SetHelyzet(2);
    t.Sor(2).SetTavolsag(6);
    TNezet n = logika.Nezet();
    for (int i = 0; i < 30; ++i) n = KerekNagyitas(n, 120, W / 2, H / 2).nezet;
    logika.NezetBeallit(n);
    EXPECT_EQ(kep, Minden());
    // Just the point labels get a new font while the edge labels keep theirs. A font left over
    // from the first redraw would show up against Minden, which sets both on a new surface.
    TBetu betu = RekordbolBetu(t.Sor(1));
    betu.magassag = -17;
    BetubolRekord(betu, t.Sor(1));
    logika.Ujrarajzol();
    EXPECT_EQ(kep, Minden());
}

// Drawn by several threads, each band from an image of its own: the same bytes as one thread,
// with and without labels and highlights, at the overview and zoomed in.
TEST_F(TeljesRajzTeszt, BandsDrawnInParallelEqualOneThread) {
    auto& t = logika.Beallitasok();
    t.Sor(2).SetJelMeret(3 + Alap, 5);
    t.Sor(1).SetJelMeret(Alap, 1);
    for (int savok : {2, 7}) {
        felulet.SavokBeallit(savok);
        for (bool feliratok : {false, true}) {
            t.Sor(1).SetAzonositoLatszik(feliratok);
            t.Sor(2).SetAzonositoLatszik(feliratok);
            for (int lepesek : {0, 30, 55}) {
                SCOPED_TRACE(testing::Message()
                             << savok << " bands, labels " << feliratok << ", " << lepesek << " steps");
                TNezet n = logika.Nezet();
                n.Kezdokep();
                // A refused step returns the view it was given, so fajta needs no check even when
                // 55 steps run past the limit.
                for (int i = 0; i < lepesek; ++i) n = KerekNagyitas(n, 120, W / 3, H / 2).nezet;
                logika.NezetBeallit(n);
                EXPECT_EQ(kep, Minden());
                logika.MenuKattintas("mp1_2");
                logika.KepMouseDown(true, W / 2, H / 3);
                EXPECT_EQ(kep, Minden());
            }
        }
    }
}

// In the background only the latest view reaches the screen, once, and it equals one thread's
// drawing; a click after it draws on the finished image.
TEST_F(TeljesRajzTeszt, BackgroundRedrawShowsOnlyTheLatestView) {
    auto& t = logika.Beallitasok();
    t.Sor(2).SetJelMeret(3 + Alap, 5);
    felulet.HatterBeallit(true);
    for (int savok : {1, 2}) {
        felulet.SavokBeallit(savok);
        for (bool feliratok : {false, true}) {
            SCOPED_TRACE(testing::Message() << savok << " bands, labels " << feliratok);
            t.Sor(1).SetAzonositoLatszik(feliratok);
            t.Sor(2).SetAzonositoLatszik(feliratok);
            TNezet n = logika.Nezet();
            n.Kezdokep();
            const TNezet attekintes = n;
            for (int i = 0; i < 30; ++i) n = KerekNagyitas(n, 120, W / 3, H / 2).nezet;
            const QImage elotte = kep.copy();
            mutatott.clear();
            logika.NezetBeallit(n);           // drawn in the background...
            logika.NezetBeallit(attekintes);  // ...and cancelled by a newer view
            // The event loop has not run since the two calls, so nothing may have been shown and
            // kep must still hold the old image.
            EXPECT_TRUE(mutatott.empty());
            EXPECT_EQ(kep, elotte);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !felulet.HatterRajzFolyik(); }, 10000));
            QCoreApplication::processEvents();  // any late word of the cancelled redraw
            const QImage vart = Minden();
            // ASSERT, because mutatott[0] is read next. Two views were set, but one image may be
            // shown.
            ASSERT_EQ(mutatott.size(), 1u);
            EXPECT_EQ(mutatott[0], vart);
            EXPECT_EQ(kep, vart);
            logika.MenuKattintas("mp1_2");
            logika.KepMouseDown(true, W / 2, H / 3);
            // Compared without waiting: the highlight must be in the image by the time
            // KepMouseDown returns.
            EXPECT_EQ(kep, Minden());
            logika.KiemelesTorles();
        }
    }
}

// Another network loaded while the old one is still being drawn in bands in the background: the
// old drawing finishes or stops on its own data, and the new network is what the image shows.
TEST_F(TeljesRajzTeszt, AnotherNetworkWhileTheOldOneIsDrawn) {
    auto& t = logika.Beallitasok();
    t.Sor(1).SetAzonositoLatszik(true);  // labels laid out for the first time: a long drawing
    t.Sor(2).SetAzonositoLatszik(true);
    t.Sor(2).SetJelMeret(3 + Alap, 5);
    felulet.HatterBeallit(true);
    felulet.SavokBeallit(3);
    TNezet n = logika.Nezet();
    for (int i = 0; i < 5; ++i) n = KerekNagyitas(n, 120, W / 3, H / 2).nezet;
    HalozatIras(ideiglenes.ut(), 11);  // the old network stays in memory until it is loaded
    logika.NezetBeallit(n);
    ASSERT_TRUE(felulet.HatterRajzFolyik());
    ASSERT_TRUE(logika.Inditas(W, H, ideiglenes.ut()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !felulet.HatterRajzFolyik(); }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(kep, Minden());
}

}  // namespace
