/*
 * Runs TFokuszoloKezelo with the shared TRajzLogika on a recording surface and checks the
 * resulting views, history, menu states, messages and outline calls. The fixture starts on a
 * two-point map, and its helpers replay menu clicks and drags in the order the classes need. A
 * press goes to both objects, while moves and the release go to the handler alone. Clearing the
 * recorded calls before a step leaves just what that step drew.
 */
#include "fokuszolo/tfokuszolokezelo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "fokuszolo/fokuszolokonfig.h"
#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "viruraro_core/tests/felvevofelulet.h"

using namespace fokuszolo;
using viruraro::TNezet;

namespace {

// A 1000 x 600 drawing area at scale 1: image (x, y) is base (x - 5, 595 - y) in the initial view.
class FokuszoloTeszt : public testing::Test {
protected:
    static constexpr int TeljesW = 1200, TeljesH = 800;

    // Declaration order matters here: mappa is initialised from ideiglenes, logika takes the
    // objects above it, and kezelo installs callbacks in logika. Destruction runs in reverse, so
    // kezelo can still clear them while logika exists.
    teszt::IdeiglenesMappa ideiglenes;
    std::filesystem::path mappa = ideiglenes.ut();
    viruraro::FelvevoFelulet felulet;
    viruraro::FelvevoAllapotSor allapot;
    teszt::FelvevoUzenetek uzenetek;
    const viruraro::TProgramKonfig konfig = FokuszoloKonfig();
    viruraro::TRajzLogika logika{konfig, felulet, allapot, uzenetek};
    TFokuszoloKezelo kezelo{logika};
    std::map<std::string, bool> menu;

    void SetUp() override {
        // Each temporary stream closes its file at the end of its statement, before Inditas runs.
        // The points span 990 x 590, which with 5 pixels on each side makes 1000 x 600.
        std::ofstream(mappa / "pontok.txt") << "A              0         0\r\nB            990       590\r\n";
        std::ofstream(mappa / "elek.txt") << "A     B     Út\r\n";
        // Both callbacks must be set before IndulasVege, which reads the full size and sends the
        // menu states that Menuk looks up.
        kezelo.menuEngedelyez = [this](const std::string& nev, bool be) { menu[nev] = be; };
        kezelo.teljesMeret = [] { return std::pair{TeljesW, TeljesH}; };
        ASSERT_TRUE(logika.Inditas(1000, 600, mappa));
        kezelo.IndulasVege();
        felulet.hivasok.clear();
    }

    void Menu(const char* nev) {
        if (auto parancs = logika.MenuKattintas(nev)) kezelo.Parancs(*parancs);
    }
    // The release position plays no part: KepMouseUp zooms to the last corner that a move
    // accepted, so (0, 0) serves for every drag.
    void Huz(int x0, int y0, std::initializer_list<std::pair<int, int>> utvonal) {
        logika.KepMouseDown(true, x0, y0);
        kezelo.KepMouseDown(true, x0, y0);
        for (auto [x, y] : utvonal) kezelo.KepMouseMove(true, x, y);
        kezelo.KepMouseUp(0, 0);
    }
    // One row down is enough, because the height comes from the width.
    void Nagyit(int x0, int y0, int x1) {
        Menu("mp4_1");
        Huz(x0, y0, {{x1, y0 + 1}});
    }
    // Nagyítás, Kezdőkép, Vissza, Előre, Mozgatás
    std::string Menuk() {
        std::string s;
        // at() throws for an item never reported, so a missing menu update fails the test instead
        // of reading as disabled.
        for (const char* nev : {MenuNagyitas, MenuKezdokep, MenuVissza, MenuElore, MenuMozgatas}) {
            s += menu.at(nev) ? '1' : '0';
        }
        return s;
    }
    // Outline calls in the order made. Inverting twice restores the pixels, so the same call both
    // draws an outline and takes it off.
    std::vector<std::string> Keretek() const {
        std::vector<std::string> k;
        std::copy_if(felulet.hivasok.begin(), felulet.hivasok.end(), std::back_inserter(k),
                     [](const std::string& h) { return h.starts_with("InverzKeret"); });
        return k;
    }
};

TEST_F(FokuszoloTeszt, InitialViewAndWindowSizeDecideTheMenus) {
    EXPECT_EQ(logika.Nezet().Bal, 0);
    EXPECT_EQ(kezelo.Elozmeny().Poz(), 1);
    EXPECT_EQ(kezelo.Elozmeny().Szam(), 1);
    EXPECT_EQ(Menuk(), "10000");
    Nagyit(105, 55, 405);
    EXPECT_EQ(Menuk(), "11101");
    // One differing dimension disables all five items. The history is untouched, so the full size
    // brings the same states back.
    kezelo.AblakAtmeretezve(TeljesW - 100, TeljesH);
    EXPECT_EQ(Menuk(), "00000");
    kezelo.AblakAtmeretezve(TeljesW, TeljesH - 1);
    EXPECT_EQ(Menuk(), "00000");
    kezelo.AblakAtmeretezve(TeljesW, TeljesH);
    EXPECT_EQ(Menuk(), "11101");
    Menu("mp4_3");
    // Position 1 of 2: there is nothing to go back to, but a later view exists.
    EXPECT_EQ(Menuk(), "10010");
}

TEST_F(FokuszoloTeszt, ASearchHitsViewJoinsTheHistory) {
    // The view changes inside the shared logic; the handler learns of it through talalatNezetkor
    // and adds it as the second entry.
    logika.TalalatMutatasa(viruraro::Kereses(logika.Halozat(), "B").at(0));
    EXPECT_FALSE(logika.Nezet().KezdoNezet());
    EXPECT_EQ(kezelo.Elozmeny().Poz(), 2);
    EXPECT_EQ(Menuk(), "11101");
    Menu("mp4_3");
    EXPECT_TRUE(logika.Nezet().KezdoNezet());
}

TEST_F(FokuszoloTeszt, RectangleZoomTakesTheViewFromTheOldOne) {
    Menu("mp4_1");
    EXPECT_EQ(logika.Uzemmod(), "4_1");
    EXPECT_EQ(allapot.panelek[0], "Rajzolás Nagyítás");
    Huz(105, 55, {{405, 70}});
    const TNezet& n = logika.Nezet();
    // Columns 105 and 405 less 5 give 100 and 400, and row 55 gives 595 - 55 = 540. Row 70 only
    // had to lie below the start.
    EXPECT_EQ(n.Bal, 100);
    EXPECT_EQ(n.Jobb, 400);
    EXPECT_EQ(n.Fent, 540);
    EXPECT_EQ(n.Lent, 360);  // 300 wide gives 180 high: image row 235
    EXPECT_DOUBLE_EQ(n.Szorzo, 990.0 / 300);
    EXPECT_TRUE(uzenetek.uzenetek.empty());
    EXPECT_EQ(logika.Uzemmod(), "");  // every zoom needs the command again
    EXPECT_EQ(allapot.panelek[0], "");
    EXPECT_EQ(kezelo.Elozmeny().Poz(), 2);
    Huz(105, 55, {{405, 70}});  // without the mode a drag does nothing
    EXPECT_EQ(logika.Nezet().Bal, 100);
}

TEST_F(FokuszoloTeszt, RubberBandHeightFollowsTheWidthAndIsErasedBeforeEachMove) {
    Menu("mp4_1");
    logika.KepMouseDown(true, 100, 50);
    kezelo.KepMouseDown(true, 100, 50);
    EXPECT_TRUE(kezelo.TeglalapHuzas());
    EXPECT_TRUE(Keretek().empty());  // nothing is drawn on the press
    // 300 columns give 300 * 600 / 1000 = 180 rows, so the corner is at row 230 wherever the mouse
    // row is. A repeated corner is still erased and drawn again, hence the pairs below.
    for (int y : {51, 120, 599}) {
        kezelo.KepMouseMove(true, 400, y);
        EXPECT_EQ(kezelo.TeglalapSarok(), (viruraro::TKepPont{400, 230})) << y;
    }
    kezelo.KepMouseMove(true, 200, 300);
    EXPECT_EQ(Keretek(),
              (std::vector<std::string>{"InverzKeret 100 50 400 230",  // first move: nothing to erase
                                        "InverzKeret 100 50 400 230", "InverzKeret 100 50 400 230",
                                        "InverzKeret 100 50 400 230", "InverzKeret 100 50 400 230",
                                        "InverzKeret 100 50 400 230", "InverzKeret 100 50 200 110"}));
    felulet.hivasok.clear();
    kezelo.KepMouseUp(200, 300);
    ASSERT_GE(felulet.hivasok.size(), 2u);
    EXPECT_EQ(felulet.hivasok[0], "InverzKeret 100 50 200 110");  // erased before the redraw
    EXPECT_EQ(felulet.hivasok[2], "Torles");
    EXPECT_FALSE(kezelo.TeglalapHuzas());
}

TEST_F(FokuszoloTeszt, RefusedDragsDrawNothingAndReleaseGivesTheMessage) {
    struct Eset {
        const char* mi;
        int x, y;
    };
    // The first six fail the checks in KepMouseMove, so the corner stays on the start and the
    // release sees zero width. From column 100 to 999 the height would be 539, reaching row 639 of
    // 600. The last one draws an outline, but base columns 95 and 100 are only 5 apart.
    for (const Eset e : {Eset{"left", 50, 300},
                         {"up", 400, 20},
                         {"straight right", 400, 100},
                         {"no movement", 100, 100},
                         {"beyond the right edge", 1000, 300},
                         {"too high for the area", 999, 590},
                         {"5 base pixels", 105, 300}}) {
        felulet.hivasok.clear();
        uzenetek.uzenetek.clear();
        Menu("mp4_1");
        Huz(100, 100, {{e.x, e.y}});
        EXPECT_TRUE(Keretek().empty() || std::string(e.mi) == "5 base pixels") << e.mi;
        ASSERT_EQ(uzenetek.szovegek(), std::vector<std::string>{"Túl nagy nagyítás!"}) << e.mi;
        EXPECT_TRUE(logika.Nezet().KezdoNezet()) << e.mi;
        EXPECT_EQ(logika.Uzemmod(), "") << e.mi;
        EXPECT_EQ(kezelo.Elozmeny().Szam(), 1) << e.mi;
    }
    Nagyit(100, 100, 106);  // 6 base pixels is allowed
    EXPECT_EQ(logika.Nezet().Jobb - logika.Nezet().Bal, 6);
}

TEST_F(FokuszoloTeszt, APressOrARedrawEndsTheDragWithoutAStaleOutline) {
    Menu("mp4_1");
    logika.KepMouseDown(true, 100, 50);
    kezelo.KepMouseDown(true, 100, 50);
    kezelo.KepMouseMove(true, 400, 300);
    felulet.hivasok.clear();
    // The press inverts the outline once more and then returns, as it is not the left button. The
    // mode stays on, but the release finds no drag and gives no message.
    kezelo.KepMouseDown(false, 300, 300);  // right button
    EXPECT_EQ(Keretek(), std::vector<std::string>{"InverzKeret 100 50 400 230"});
    EXPECT_FALSE(kezelo.TeglalapHuzas());
    kezelo.KepMouseUp(300, 300);
    EXPECT_TRUE(uzenetek.uzenetek.empty());
    EXPECT_EQ(logika.Uzemmod(), "4_1");

    logika.KepMouseDown(true, 100, 50);
    kezelo.KepMouseDown(true, 100, 50);
    kezelo.KepMouseMove(true, 400, 300);
    felulet.hivasok.clear();
    Menu("mp4_2");  // Kezdőkép redraws: the outline goes with the old picture
    EXPECT_TRUE(Keretek().empty());
    EXPECT_FALSE(kezelo.TeglalapHuzas());
    kezelo.KepMouseUp(300, 300);
    EXPECT_TRUE(uzenetek.uzenetek.empty());
    EXPECT_TRUE(logika.Nezet().KezdoNezet());

    // Kezdőkép left the zoom mode on, or this press would start no drag.
    logika.KepMouseDown(true, 100, 50);
    kezelo.KepMouseDown(true, 100, 50);
    kezelo.KepMouseMove(true, 400, 300);
    felulet.hivasok.clear();
    Menu("mp1_1");  // another command ends the zoom mode and erases the outline
    EXPECT_EQ(Keretek(), std::vector<std::string>{"InverzKeret 100 50 400 230"});
    kezelo.KepMouseMove(true, 500, 300);
    kezelo.KepMouseUp(300, 300);
    EXPECT_EQ(Keretek().size(), 1u);
}

TEST_F(FokuszoloTeszt, FiveZoomsDropTheInitialViewAndFourStepsBackReachTheFirstZoom) {
    std::vector<TNezet> nezetek;
    for (int i = 0; i < 5; ++i) {
        Nagyit(105, 55, 805);
        nezetek.push_back(logika.Nezet());
    }
    // The initial view and five zooms would make six entries, but the history holds five, so
    // position 1 is now the first zoom.
    EXPECT_EQ(kezelo.Elozmeny().Poz(), 5);
    EXPECT_EQ(kezelo.Elozmeny().Szam(), 5);
    for (int i = 0; i < 4; ++i) Menu("mp4_3");
    EXPECT_EQ(logika.Nezet(), nezetek[0]);
    EXPECT_EQ(Menuk(), "10010");
    Menu("mp4_3");  // at the first entry
    EXPECT_EQ(logika.Nezet(), nezetek[0]);
    for (int i = 1; i < 5; ++i) {
        Menu("mp4_4");
        EXPECT_EQ(logika.Nezet(), nezetek[i]) << i;
    }
    EXPECT_EQ(Menuk(), "11101");
    Menu("mp4_4");  // at the last entry
    EXPECT_EQ(logika.Nezet(), nezetek[4]);
    Menu("mp4_2");
    EXPECT_TRUE(logika.Nezet().KezdoNezet());
    EXPECT_EQ(kezelo.Elozmeny().Poz(), 1);
    EXPECT_EQ(kezelo.Elozmeny().Szam(), 1);
    EXPECT_EQ(Menuk(), "10000");
}

TEST_F(FokuszoloTeszt, ZoomAfterStepBackDropsTheLaterViews) {
    Nagyit(105, 55, 805);
    const TNezet elso = logika.Nezet();
    Nagyit(105, 55, 805);
    Menu("mp4_3");
    EXPECT_EQ(Menuk(), "11111");
    // Made at position 2 of 3, this zoom replaces the third entry, leaving the initial view, elso
    // and harmadik.
    Nagyit(505, 55, 905);
    const TNezet harmadik = logika.Nezet();
    EXPECT_EQ(kezelo.Elozmeny().Szam(), 3);
    EXPECT_EQ(Menuk(), "11101");
    Menu("mp4_4");
    EXPECT_EQ(logika.Nezet(), harmadik);
    Menu("mp4_3");
    EXPECT_EQ(logika.Nezet(), elso);
}

}  // namespace
