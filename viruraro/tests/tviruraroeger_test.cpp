#include "viruraro/tviruraroeger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "viruraro/virurarokonfig.h"
#include "viruraro_core/tests/felvevofelulet.h"

using namespace viruraro;

namespace {

// Answers the refusal box by turning the wheel again, as a user can while the box is open.
class KerekezoUzenetek final : public platform::UzenetAblakok {
public:
    TViruraroEger* eger = nullptr;
    int db = 0;
    void mutat(platform::UzenetTipus, const std::string&, const std::string& szoveg) override {
        ++db;
        utolso = szoveg;
        eger->Kerek(120, 500, 250);
    }
    platform::Valasz kerdez(const std::string&, const std::string&, platform::KerdesGombok) override {
        return platform::Valasz::Igen;
    }
    std::string utolso;
};

class ViruraroEgerTeszt : public testing::Test {
protected:
    teszt::IdeiglenesMappa ideiglenes;
    std::filesystem::path mappa = ideiglenes.ut();
    FelvevoFelulet felulet;
    FelvevoAllapotSor allapot;
    KerekezoUzenetek uzenetek;
    TRajzLogika logika{ViruraroKonfig(), felulet, allapot, uzenetek};
    TViruraroEger eger{logika};

    void SetUp() override {
        std::ofstream(mappa / "pontok.txt") << "A              0         0\r\nB           1000       500\r\n";
        std::ofstream(mappa / "elek.txt") << "A     B     Út\r\n";
        uzenetek.eger = &eger;
        ASSERT_TRUE(logika.Inditas(1010, 510, mappa));
        eger.IndulasVege();
    }

    void Huz(int x0, int y0, std::initializer_list<std::pair<int, int>> utvonal) {
        logika.KepMouseDown(true, x0, y0);
        eger.KepMouseDown(true, x0, y0);
        for (auto [x, y] : utvonal) eger.KepMouseMove(true, x, y);
        eger.KepMouseUp(0, 0);
    }
};

TEST_F(ViruraroEgerTeszt, DragOnInitialViewNeverStarts) {
    Huz(500, 250, {{400, 250}, {300, 200}});
    EXPECT_TRUE(logika.Nezet().KezdoNezet());
    EXPECT_FALSE(eger.HuzasFolyik());
}

TEST_F(ViruraroEgerTeszt, DragNeedsThresholdAndLeavesTheDeadBand) {
    for (int i = 0; i < 5; ++i) eger.Kerek(120, 505, 255);
    const TNezet elotte = logika.Nezet();
    ASSERT_GT(elotte.Bal, 0);
    logika.KepMouseDown(true, 500, 250);
    eger.KepMouseDown(true, 500, 250);
    eger.KepMouseMove(true, 496, 253);  // under the 5-pixel threshold
    EXPECT_FALSE(eger.HuzasFolyik());
    eger.KepMouseMove(true, 495, 250);  // the drag begins, but 5 pixels is inside the dead band
    EXPECT_TRUE(eger.HuzasFolyik());
    EXPECT_EQ(logika.Nezet(), elotte);
    eger.KepMouseMove(true, 480, 252);  // left: the view moves right, both axes by their offsets
    EXPECT_EQ(logika.Nezet().Bal - elotte.Bal, elotte.AlapKoordX(500) - elotte.AlapKoordX(480));
    EXPECT_EQ(logika.Nezet().Lent - elotte.Lent, elotte.AlapKoordY(250) - elotte.AlapKoordY(252));
    const TNezet kozben = logika.Nezet();
    eger.KepMouseMove(true, 476, 252);  // less than 6 pixels from the new reference point
    EXPECT_EQ(logika.Nezet(), kozben);
    eger.KepMouseUp(476, 252);
    eger.KepMouseMove(true, 300, 100);  // released: nothing
    EXPECT_EQ(logika.Nezet(), kozben);
}

TEST_F(ViruraroEgerTeszt, DragTowardsABlockedEdgeDoesNothing) {
    eger.Kerek(120, 5, 505);  // zoom at the lower-left corner: left and bottom edges stay 0
    ASSERT_EQ(logika.Nezet().Bal, 0);
    ASSERT_EQ(logika.Nezet().Lent, 0);
    const TNezet elotte = logika.Nezet();
    Huz(500, 250, {{520, 250}, {540, 250}});  // right
    Huz(500, 250, {{480, 230}});              // up-left: its "up" part is blocked
    EXPECT_EQ(logika.Nezet(), elotte);
    Huz(500, 250, {{480, 250}});  // left is free
    EXPECT_GT(logika.Nezet().Bal, 0);
}

TEST_F(ViruraroEgerTeszt, WheelZoomsAndRefusesWithOneMessage) {
    felulet.hivasok.clear();
    eger.Kerek(-120, 500, 250);  // out on the initial view: nothing, not even a redraw
    EXPECT_TRUE(felulet.hivasok.empty());
    eger.Kerek(0, 500, 250);
    EXPECT_TRUE(felulet.hivasok.empty());
    int lepes = 0;
    while (uzenetek.db == 0 && lepes < 500) {
        eger.Kerek(120, 500, 250);
        ++lepes;
        EXPECT_GE(logika.Nezet().Jobb - logika.Nezet().Bal, 10);
    }
    EXPECT_EQ(uzenetek.db, 1);  // the wheel turned inside the box opened no second one
    EXPECT_EQ(uzenetek.utolso, "Túl nagy nagyítás!");
    EXPECT_TRUE(eger.UzenetEngedve);
    for (int i = 0; i < 200 && !logika.Nezet().KezdoNezet(); ++i) eger.Kerek(-120, 500, 250);
    EXPECT_TRUE(logika.Nezet().KezdoNezet());
    EXPECT_EQ(logika.Nezet().Szorzo, 1.0);
}

}  // namespace

namespace {

TEST_F(ViruraroEgerTeszt, AViewFromElsewhereIsShiftedIntoTheAreaLikeAZoom) {
    TNezet n = logika.Nezet();
    n.Bal = 900;
    n.Jobb = 1100;  // reaches 90 pixels beyond the right edge of 1010
    n.Lent = -20;
    n.Fent = 80;
    eger.UjNezet(n);
    EXPECT_EQ(logika.Nezet().Bal, 810);
    EXPECT_EQ(logika.Nezet().Jobb, 1010);
    EXPECT_EQ(logika.Nezet().Lent, 0);
    EXPECT_EQ(logika.Nezet().Fent, 100);
    EXPECT_DOUBLE_EQ(logika.Nezet().Szorzo, 1000.0 / 200);
    n.Bal = -10;
    n.Jobb = 1010;  // wider than the whole picture
    eger.UjNezet(n);
    EXPECT_TRUE(logika.Nezet().KezdoNezet());
    EXPECT_EQ(logika.Nezet().Szorzo, 1.0);
}

}  // namespace
