#include "viruraro_core/tmeresutvonal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/cp1250.h"
#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "viruraro_core/tests/felvevofelulet.h"
#include "viruraro_core/trajzlogika.h"

using namespace viruraro;

namespace {

constexpr std::uint32_t Piros = 0x0000FF, Kek = 0xFF0000;

TEST(MertHosszSzovegTeszt, MapUnitsAndMetres) {
    struct Eset {
        double egyseg;
        const char* vart;
    } esetek[] = {
        {0, "0,0 egység ≈ 0 m"},
        {523.44, "523,4 egység ≈ 523 m"},
        {999.4, "999,4 egység ≈ 999 m"},
        {1523.44, "1523,4 egység ≈ 1,52 km"},
        {12345.6, "12345,6 egység ≈ 12,35 km"},
    };
    for (const auto& e : esetek) EXPECT_EQ(MertHosszSzoveg(e.egyseg), e.vart) << e.egyseg;
}

TEST(MeresTeszt, RunningLengthAddsTheStraightPieces) {
    TMeres m;
    EXPECT_EQ(m.Hossz(), 0);
    m.Hozzaad({10, 10});
    EXPECT_EQ(m.Hossz(), 0);
    m.Hozzaad({13, 14});
    EXPECT_DOUBLE_EQ(m.Hossz(), 5);
    m.Hozzaad({13, 14});  // the same spot twice adds nothing
    m.Hozzaad({-7, 14});
    EXPECT_DOUBLE_EQ(m.Hossz(), 25);
    EXPECT_EQ(m.Pontok().size(), 4u);
    m.Urit();
    EXPECT_TRUE(m.Pontok().empty());
    EXPECT_EQ(m.Hossz(), 0);
}

TProgramKonfig Konfig() {
    TProgramKonfig k;
    k.rekordSzam = 12;
    k.alapBeallitasFajl = "CfgDefault";
    k.kiterjesztes = "cfg";
    k.menuk = {{"&Információ",
                {{"mp1_1", "&Pont", "", TParancs::Pont},
                 {"mp1_5", "&Távolságmérés", "", TParancs::Meres},
                 {"mp1_6", "Út&vonal", "", TParancs::Utvonal}}}};
    return k;
}

// Scale 1 in 1010 x 510 with the map box 0..1000 x 0..500 (map units = base pixels): map (x, y)
// is on the image at (x + 5, 505 - y).
class MeresUtvonalTeszt : public testing::Test {
protected:
    teszt::IdeiglenesMappa mappa;
    TProgramKonfig konfig = Konfig();
    FelvevoFelulet felulet;
    FelvevoAllapotSor allapot;
    teszt::FelvevoUzenetek uzenetek;
    TRajzLogika logika{konfig, felulet, allapot, uzenetek};

    void SetUp() override {
        std::ofstream(mappa / "pontok.txt", std::ios::binary)
            << "A1             0         0\r\nB           1000       500\r\nC            500         0\r\n";
        std::ofstream(mappa / "elek.txt", std::ios::binary)
            << "A1    B     F\xF5 utca\r\nA1    C     \xC1rok\r\nB     A1    F\xF5 utca\r\n";
        ASSERT_TRUE(logika.Inditas(1010, 510, mappa.ut()));
        felulet.hivasok.clear();
    }
    void Kattint(int x, int y, bool bal = true) { logika.KepMouseDown(bal, x, y); }
    bool Rajzolt(const std::string& hivas) const {
        return std::find(felulet.hivasok.begin(), felulet.hivasok.end(), hivas) != felulet.hivasok.end();
    }
    // What was drawn after the map itself (its segments come last) in the last full redraw.
    std::vector<std::string> TerkepUtan() const {
        auto it = std::find_if(felulet.hivasok.rbegin(), felulet.hivasok.rend(),
                               [](const std::string& h) { return h.starts_with("Vonalak"); });
        if (it == felulet.hivasok.rend()) return {};
        const auto szakaszok = std::stoi(it->substr(8));  // each drawn as one Vonal after it
        return {it.base() + szakaszok, felulet.hivasok.end()};
    }
};

TEST_F(MeresUtvonalTeszt, MeasuringAddsClickedCornersAndARightClickEndsIt) {
    logika.MenuKattintas("mp1_5");
    EXPECT_EQ(allapot.panelek[0], "Információ Távolságmérés");
    Kattint(5, 505);  // map (0, 0)
    EXPECT_EQ(allapot.panelek[1], "Távolság: 0,0 egység ≈ 0 m  Pontok: 1");
    Kattint(305, 105);  // (300, 400): 500 away
    Kattint(305, 505);  // (300, 0): 400 more
    EXPECT_EQ(allapot.panelek[1], "Távolság: 900,0 egység ≈ 900 m  Pontok: 3");
    EXPECT_TRUE(Rajzolt("Vonal 305 105 305 505 255 3"));
    EXPECT_FALSE(Rajzolt("Torles"));  // drawn over the map, no redraw

    Kattint(0, 0, false);
    EXPECT_TRUE(logika.MeresUtvonal().MeresBefejezve());
    EXPECT_EQ(allapot.panelek[1], "Mért távolság: 900,0 egység ≈ 900 m  Pontok: 3");
    EXPECT_TRUE(logika.MeresUtvonal().FelugroElnyel());
    Kattint(0, 0, false);  // ended already: the right click is the pop-up menu's again
    EXPECT_FALSE(logika.MeresUtvonal().FelugroElnyel());

    felulet.hivasok.clear();
    Kattint(1005, 505);  // a new measurement: the old one goes off the map first
    EXPECT_TRUE(Rajzolt("Torles"));
    EXPECT_EQ(allapot.panelek[1], "Távolság: 0,0 egység ≈ 0 m  Pontok: 1");
    EXPECT_EQ(logika.MeresUtvonal().MeresVonal().Pontok().size(), 1u);
}

TEST_F(MeresUtvonalTeszt, MeasurementKeepsItsPrecisionAndSurvivesZooming) {
    TNezet n = logika.Nezet();
    n.Bal = 100;
    n.Jobb = 600;  // 2 image pixels per map unit
    n.SzorzoBeallit();
    logika.NezetBeallit(n);
    logika.MenuKattintas("mp1_5");
    Kattint(5, 505);    // map (100, 0)
    Kattint(206, 505);  // (200.5, 0): half units count, not rounded to base pixels
    EXPECT_DOUBLE_EQ(logika.MeresUtvonal().MeresVonal().Hossz(), 100.5);

    felulet.hivasok.clear();
    logika.Kezdokep();  // back to scale 1: drawn again where the map now has it (200.5 rounds to 200)
    const auto utan = TerkepUtan();
    EXPECT_NE(std::find(utan.begin(), utan.end(), "Vonal 105 505 205 505 255 3"), utan.end());
    EXPECT_EQ(utan.back(), "Kesz");
}

TEST_F(MeresUtvonalTeszt, EscapeAndChoosingTheModeAgainClear) {
    logika.MenuKattintas("mp1_5");
    Kattint(5, 505);
    Kattint(105, 505);
    logika.MeresUtvonal().Megszakitas();
    EXPECT_TRUE(Rajzolt("Torles"));
    EXPECT_EQ(allapot.panelek[1], "");
    EXPECT_TRUE(logika.MeresUtvonal().MeresVonal().Pontok().empty());
    EXPECT_EQ(logika.Uzemmod(), "1_5");
    Kattint(5, 505);
    felulet.hivasok.clear();
    logika.MenuKattintas("mp1_5");
    EXPECT_TRUE(Rajzolt("Torles"));
    EXPECT_TRUE(logika.MeresUtvonal().MeresVonal().Pontok().empty());
}

TEST_F(MeresUtvonalTeszt, NothingChangesUntilSomethingIsDrawnThenItStaysAcrossOtherModes) {
    logika.MenuKattintas("mp1_6");
    logika.MenuKattintas("mp1_1");  // nothing was drawn: the mode change of the Parts only
    EXPECT_TRUE(felulet.hivasok.empty());
    Kattint(5, 505);
    EXPECT_EQ(allapot.panelek[1].rfind("Pontazonosító:A1", 0), 0u);
    logika.Ujrarajzol();
    EXPECT_EQ(TerkepUtan(), std::vector<std::string>{"Kesz"});

    logika.MenuKattintas("mp1_6");
    Kattint(5, 505);
    Kattint(1005, 5);
    felulet.hivasok.clear();
    logika.MenuKattintas("mp1_1");  // picking or zooming meanwhile keeps the route on the map
    Kattint(505, 505);
    EXPECT_EQ(allapot.panelek[1].rfind("Pontazonosító:C", 0), 0u);
    logika.Ujrarajzol();
    const std::string ut = "Vonal 5 505 1005 5 " + std::to_string(Kek) + " 4";
    auto utan = TerkepUtan();
    EXPECT_NE(std::find(utan.begin(), utan.end(), ut), utan.end());
    logika.MenuKattintas("mp1_6");  // back in the mode: the route is described again
    EXPECT_EQ(allapot.panelek[1], "Útvonal: A1 → B  Hossz: 1118,0 egység ≈ 1,12 km  Szakaszok: 1");
    felulet.hivasok.clear();
    logika.MenuKattintas("mp1_6");  // chosen again while current: cleared with one redraw
    EXPECT_EQ(std::count(felulet.hivasok.begin(), felulet.hivasok.end(), "Torles"), 1);
    EXPECT_EQ(TerkepUtan(), std::vector<std::string>{"Kesz"});
    EXPECT_FALSE(logika.MeresUtvonal().VanRajz());
}

TEST_F(MeresUtvonalTeszt, RouteBetweenTwoClickedPoints) {
    logika.MenuKattintas("mp1_6");
    EXPECT_EQ(allapot.panelek[0], "Információ Útvonal");
    Kattint(10, 500);  // nearest: A1
    EXPECT_EQ(logika.MeresUtvonal().UtKezdo(), 1);
    EXPECT_EQ(allapot.panelek[1], "Útvonal innen: A1  Kattintson a célpont közelébe.");
    Kattint(1000, 10);  // B
    ASSERT_TRUE(logika.MeresUtvonal().Ut());
    EXPECT_EQ(logika.MeresUtvonal().Ut()->pontok, (std::vector<int>{1, 2}));
    EXPECT_EQ(allapot.panelek[1], "Útvonal: A1 → B  Hossz: 1118,0 egység ≈ 1,12 km  Szakaszok: 1");
    EXPECT_TRUE(Rajzolt("Vonal 5 505 1005 5 " + std::to_string(Kek) + " 4"));
    EXPECT_TRUE(uzenetek.uzenetek.empty());

    felulet.hivasok.clear();
    logika.Ujrarajzol();  // the route stays on the map
    const auto utan = TerkepUtan();
    EXPECT_NE(std::find(utan.begin(), utan.end(), "Vonal 5 505 1005 5 " + std::to_string(Kek) + " 4"),
              utan.end());

    Kattint(500, 505);  // C: a new route starts, the old one goes
    Kattint(1005, 5);   // C has no outgoing edge
    EXPECT_FALSE(logika.MeresUtvonal().Ut());
    EXPECT_EQ(allapot.panelek[1], "Nincs útvonal: C → B");
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    EXPECT_EQ(uzenetek.uzenetek[0].szoveg,
              "A(z) C pontból nem vezet út a(z) B pontba az élek irányában (egyirányú utak vagy külön álló "
              "hálózatrészek).");
}

}  // namespace
