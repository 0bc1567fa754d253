/*
 * Drives the map window's logic with recorders in place of the screen, the status bar and the
 * message boxes, and compares the recorded calls as text. Files written to a temporary folder go
 * through Inditas, which loads the map and draws it. Menu clicks then set the mode, and mouse
 * clicks pick a point or an edge according to that mode. Several tests clear the recorded calls
 * first, so that a comparison covers a single step.
 */
#include "viruraro_core/trajzlogika.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/cp1250.h"
#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "viruraro_core/tests/felvevofelulet.h"

using namespace viruraro;

namespace {

// The mode key of a command is its menu name without the two letters in front: mp1_1 gives 1_1,
// and pm2_2 gives the same 2_2 as mp2_2. The tests depend on these names.
TProgramKonfig Konfig() {
    TProgramKonfig k;
    k.rekordSzam = 12;
    k.alapBeallitasFajl = "CfgDefault";
    k.kiterjesztes = "cfg";
    k.menuk = {{"&Információ",
                {{"mp1_1", "&Pont", "", TParancs::Pont},
                 {"mp1_2", "É&l", "", TParancs::El},
                 {"mp1_3", "&Kilépés", "", TParancs::Kilepes, true}}},
               {"&Rajzolás",
                {{"mp2_1", "&Kezdőkép", "F5", TParancs::Kezdokep},
                 {"mp2_2", "&Beállítások...", "Ctrl+B", TParancs::Beallitasok}}}};
    k.felugroMenu = {{"pm2_1", "&Kezdőkép", "", TParancs::Kezdokep},
                     {"pm2_2", "&Beállítások...", "", TParancs::Beallitasok}};
    return k;
}

// Scale 1 in 1010 x 510: base (x, y) is on the image at (x + 5, 505 - y).
class RajzLogikaTeszt : public testing::Test {
protected:
    teszt::IdeiglenesMappa ideiglenes;
    std::filesystem::path mappa = ideiglenes.ut();
    TProgramKonfig konfig = Konfig();
    FelvevoFelulet felulet;
    FelvevoAllapotSor allapot;
    ::teszt::FelvevoUzenetek uzenetek;
    TRajzLogika logika{konfig, felulet, allapot, uzenetek};

    void SetUp() override {}

    void Fajlok(const std::string& pontok, const std::string& elek) {
        // This source is UTF-8 but the map files are written in code page 1250, so the texts given
        // here must exist in that code page for the result to be dereferenced.
        std::ofstream(mappa / "pontok.txt", std::ios::binary) << *platform::utf8ToCp1250(pontok);
        std::ofstream(mappa / "elek.txt", std::ios::binary) << *platform::utf8ToCp1250(elek);
    }
    // Three points and three directed edges, with A1 and B joined both ways. On the image A1 is at
    // (5, 505), B at (1005, 5) and C at (505, 505); the clicks and expected calls of the tests
    // follow from these.
    void Halozattal() {
        Fajlok("A1             0         0\r\nB           1000       500\r\nC            500         0\r\n",
               "A1    B     Fő utca\r\nA1    C     Árok\r\nB     A1    Fő utca\r\n");
        ASSERT_TRUE(logika.Inditas(1010, 510, mappa));
        felulet.hivasok.clear();
    }
};

TEST_F(RajzLogikaTeszt, StartWithoutFilesShowsMessageAndEmptyMap) {
    EXPECT_FALSE(logika.Inditas(1010, 510, mappa));
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    EXPECT_NE(uzenetek.uzenetek[0].szoveg.find("pontok.txt"), std::string::npos);
    EXPECT_EQ(uzenetek.uzenetek[0].tipus, platform::UzenetTipus::Hiba);
    EXPECT_EQ(std::filesystem::file_size(mappa / "CfgDefault"), 1536u);
    EXPECT_EQ(logika.Halozat().PontSzam(), 0);
    EXPECT_TRUE(logika.Nezet().KezdoNezet());
    EXPECT_EQ(felulet.hivasok,
              (std::vector<std::string>{"Torles", "Pontok 0 8421504 1", "Vonalak 0 8421504 1", "Kesz"}));
    logika.UzemmodBeallit("1_1", "Információ Pont");
    felulet.hivasok.clear();
    logika.KepMouseDown(true, 10, 10);  // nothing to pick: nothing drawn, status unchanged
    EXPECT_EQ(felulet.hivasok, std::vector<std::string>{"Kesz"});
    EXPECT_EQ(allapot.panelek[1], "");
}

TEST_F(RajzLogikaTeszt, StartWarnsAboutSkippedEdgesAndKeepsTheRest) {
    // The edge to the unknown point Z is dropped and counted, and the start still returns true:
    // skipped edges bring a warning, not a failure.
    Fajlok("A1             0         0\r\nB           1000       500\r\n",
           "A1    B     Fő utca\r\nA1    Z     Árok\r\n");
    EXPECT_TRUE(logika.Inditas(1010, 510, mappa));
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    EXPECT_EQ(uzenetek.uzenetek[0].tipus, platform::UzenetTipus::Figyelmeztetes);
    EXPECT_NE(uzenetek.uzenetek[0].szoveg.find("1 sorát kihagytam"), std::string::npos);
    EXPECT_EQ(logika.Halozat().ElSzam(), 1);
}

TEST_F(RajzLogikaTeszt, ThinnedLabelsSkipOverlapsAndLabelsOffTheImage) {
    Halozattal();
    auto& t = logika.Beallitasok();
    t.Sor(1).SetAzonositoLatszik(true);
    // A one-letter label is 6 wide, so at position 2 and distance 10 B's label starts at x = 1005
    // + 10 - 6 / 2 = 1012, past the 1010-wide image.
    t.Sor(1).SetHelyzet(2);
    t.Sor(1).SetTavolsag(10);
    t.Sor(2).SetAzonositoLatszik(true);
    logika.FeliratRitkitasBeallit(true);
    std::vector<std::string> feliratok;
    for (const auto& h : felulet.hivasok) {
        if (h.starts_with("Szoveg")) feliratok.push_back(h);
    }
    // B's label starts right of the image; the second "Fő utca" lies on the first.
    EXPECT_EQ(feliratok, (std::vector<std::string>{"Szoveg 9 500 A1", "Szoveg 512 500 C",
                                                   "Szoveg 481 250 Fő utca", "Szoveg 240 500 Árok"}));
    // Switching the thinning redraws at once, so the count below needs a fresh record: three point
    // labels and three edge labels.
    felulet.hivasok.clear();
    logika.FeliratRitkitasBeallit(false);
    EXPECT_EQ(std::count_if(felulet.hivasok.begin(), felulet.hivasok.end(),
                            [](const std::string& h) { return h.starts_with("Szoveg"); }),
              6);
}

TEST_F(RajzLogikaTeszt, RedrawOrderLabelsThenPointsThenSegments) {
    Halozattal();
    auto& t = logika.Beallitasok();
    t.Sor(1).SetAzonositoLatszik(true);
    t.Sor(1).SetHelyzet(2);  // right by 10
    t.Sor(1).SetTavolsag(10);
    t.Sor(2).SetAzonositoLatszik(true);
    t.Sor(2).SetHelyzet(7);  // unknown: centred
    // Has no effect at a centred position: the expected edge labels lie on the midpoints without
    // this 30.
    t.Sor(2).SetTavolsag(30);
    logika.Ujrarajzol();
    const std::vector<std::string> vart = {
        "Torles",
        "Betu 255",
        "Szoveg 9 500 A1",  // (5 + 10 - 12 / 2, 505 - 10 / 2)
        "Szoveg 1012 0 B",
        "Szoveg 512 500 C",
        "Betu 16711680",
        "Szoveg 481 250 Fő utca",  // midpoint (505, 255) of A1-B, 8 bytes wide
        "Szoveg 240 500 Árok",     // midpoint (255, 505), "Árok" 5 bytes
        "Szoveg 481 250 Fő utca",
        "Pontok 3 8421504 1",  // grouped by grid cell, lowest row first
        "Pixel 5 505 8421504",
        "Pixel 505 505 8421504",
        "Pixel 1005 5 8421504",
        "Vonalak 3 8421504 1",
        "Vonal 1005 5 5 505 8421504 1",  // the segments in any order: one pen
        "Vonal 5 505 1005 5 8421504 1",
        "Vonal 5 505 505 505 8421504 1",
        "Kesz",
    };
    ASSERT_EQ(felulet.hivasok.size(), vart.size());
    auto hivasok = felulet.hivasok;
    // Sorts the three Vonal entries and leaves the closing Kesz in place. The size check above has
    // to stop the test first, since this steps back four entries from the end.
    std::sort(hivasok.end() - 4, hivasok.end() - 1);
    EXPECT_EQ(hivasok, vart);
}

TEST_F(RajzLogikaTeszt, PointPicksLeaveATrailAndShowInfo) {
    Halozattal();
    // A mode command returns an empty result, while others, such as Kezdokep, hand their value
    // back.
    EXPECT_FALSE(logika.MenuKattintas("mp1_1"));
    EXPECT_EQ(logika.Uzemmod(), "1_1");
    EXPECT_EQ(allapot.panelek[0], "Információ Pont");
    // The click is three pixels right of A1 and five above it, so it need not hit the point
    // exactly. Point numbers start at 1; 0 means none.
    logika.KepMouseDown(true, 8, 500);
    EXPECT_EQ(logika.AktPont(), 1);
    EXPECT_EQ(allapot.panelek[1], "Pontazonosító:A1      X:0  Y:0  Kimenő élek száma:2");
    felulet.hivasok.clear();
    // A mark of size 5 reaches two pixels each way, so A1 at (5, 505) is repainted as the
    // rectangle from 3 503 to 7 507.
    logika.KepMouseDown(true, 1000, 10);
    EXPECT_EQ(logika.AktPont(), 2);
    // previous point in the "Előző" style (grey 5), the new one in "Aktuális" (red 5)
    EXPECT_EQ(felulet.hivasok, (std::vector<std::string>{"Teglalap 3 503 7 507 8421504",
                                                         "Teglalap 1003 3 1007 7 255", "Kesz"}));
    EXPECT_EQ(allapot.panelek[1], "Pontazonosító:B       X:1000  Y:500  Kimenő élek száma:1");
    logika.KepMouseDown(false, 505, 505);  // right button: nothing
    EXPECT_EQ(logika.AktPont(), 2);
}

TEST_F(RajzLogikaTeszt, EdgePickClearsPointAndShowsTrimmedNames) {
    Halozattal();
    logika.MenuKattintas("mp1_1");
    logika.KepMouseDown(true, 8, 500);
    EXPECT_EQ(logika.MenuKattintas("pm2_1"), TParancs::Kezdokep);  // pop-up twin: redraw, mode stays
    EXPECT_EQ(logika.AktPont(), 0);
    EXPECT_EQ(logika.Uzemmod(), "1_1");
    logika.MenuKattintas("mp1_2");
    EXPECT_EQ(allapot.panelek[0], "Információ Él");
    EXPECT_EQ(allapot.panelek[1], "");
    // Five pixels above the A1-C segment, which runs along y = 505; the A1-B line passes this x at
    // y = 357.5.
    logika.KepMouseDown(true, 300, 500);
    EXPECT_EQ(logika.AktElKezdo(), 1);
    EXPECT_EQ(logika.AktElVeg(), 3);
    EXPECT_EQ(allapot.panelek[1], "Kezdőpont:A1  Végpont:C  Út:Árok");
    felulet.hivasok.clear();
    // At x = 700 the A1-B line is at y = 157.5, so the click is about 38 pixels away from it and
    // still picks it.
    logika.KepMouseDown(true, 700, 200);  // near the two-way road: the name of the later edge
    // The old selection is repainted first and the new one after it; the other way round, the end
    // they share at A1 would be left in the old colour.
    EXPECT_EQ(felulet.hivasok.front(), "Vonal 5 505 505 505 8421504 3");
    EXPECT_EQ(felulet.hivasok[1], "Vonal 5 505 1005 5 16711680 3");
    EXPECT_EQ(allapot.panelek[1], "Kezdőpont:A1  Végpont:B  Út:Fő utca");
    felulet.hivasok.clear();
    logika.Kezdokep();  // the selection is drawn in "Előző" and forgotten
    EXPECT_EQ(felulet.hivasok.front(), "Vonal 5 505 1005 5 8421504 3");
    EXPECT_EQ(logika.AktElKezdo(), 0);
}

TEST_F(RajzLogikaTeszt, MenuCommandsHandBackWhatTheProgramDoes) {
    Halozattal();
    std::vector<std::string> esemenyek;
    // Set after Halozattal, so the redraw made by the start is not in the list.
    logika.ujrarajzolaskor = [&] { esemenyek.push_back("rajz"); };
    logika.uzemmodValtozaskor = [&](const std::string& kulcs) { esemenyek.push_back("mod " + kulcs); };
    EXPECT_EQ(logika.MenuKattintas("mp2_2"), TParancs::Beallitasok);
    EXPECT_EQ(allapot.panelek[0], "Rajzolás Beállítások...");
    EXPECT_EQ(logika.MenuKattintas("pm2_2"), TParancs::Beallitasok);
    EXPECT_EQ(allapot.panelek[0], "Rajzolás Beállítások...");
    EXPECT_EQ(logika.MenuKattintas("mp1_3"), TParancs::Kilepes);
    EXPECT_EQ(logika.Uzemmod(), "1_3");
    // An unknown name returns nothing and leaves the mode alone, so it adds no entry to the
    // expected events.
    EXPECT_FALSE(logika.MenuKattintas("mp9_9"));
    logika.UzemmodBeallit("", "");
    EXPECT_EQ(allapot.panelek[0], "");
    EXPECT_EQ(logika.MenuKattintas("mp2_1"), TParancs::Kezdokep);
    EXPECT_EQ(esemenyek, (std::vector<std::string>{"mod 2_2", "mod 2_2", "mod 1_3", "mod ", "rajz"}));
}

TEST_F(RajzLogikaTeszt, BadEdgeFileStillGivesAUsableEmptyMap) {
    Fajlok("A              0         0\r\n", "A     A     x\r\n");
    // Leaves a point file without an edge file. The points are not kept either, so the map is
    // empty as a whole and not half loaded.
    std::filesystem::remove(mappa / "elek.txt");
    EXPECT_FALSE(logika.Inditas(1010, 510, mappa));
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    EXPECT_NE(uzenetek.uzenetek[0].szoveg.find("elek.txt"), std::string::npos);
    EXPECT_EQ(logika.Halozat().PontSzam(), 0);
    logika.MenuKattintas("mp1_2");
    logika.KepMouseDown(true, 5, 5);
    EXPECT_EQ(logika.AktElKezdo(), 0);
}

}  // namespace
