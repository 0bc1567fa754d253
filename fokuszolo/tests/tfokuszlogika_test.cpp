/*
 * Tests the move logic without a window: recording objects take the drawing, the status bar and
 * the messages, and a network of two points gives simple coordinates. Moves are judged by the
 * view's edges and by the number of redraws, and then by what "OK", "Mégsem" and plain closing
 * leave in the history. The last test is independent of these and checks the choice of the
 * settings folder on real directories.
 */
#include "fokuszolo/tfokuszlogika.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "fokuszolo/fokuszolokonfig.h"
#include "fokuszolo/programmappa.h"
#include "fokuszolo/tfokuszolokezelo.h"
#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "viruraro_core/tests/felvevofelulet.h"

using namespace fokuszolo;
using viruraro::TNezet;

namespace {

class MozgatasTeszt : public testing::Test {
protected:
    teszt::IdeiglenesMappa ideiglenes;
    viruraro::FelvevoFelulet felulet;
    viruraro::FelvevoAllapotSor allapot;
    teszt::FelvevoUzenetek uzenetek;
    const viruraro::TProgramKonfig konfig = FokuszoloKonfig();
    viruraro::TRajzLogika logika{konfig, felulet, allapot, uzenetek};
    TFokuszoloKezelo kezelo{logika};

    void SetUp() override {
        // With these two points and a picture of 1000 by 600, a right edge of 1000 is still
        // allowed below and 1005 is not.
        std::ofstream(ideiglenes / "pontok.txt")
            << "A              0         0\r\nB            990       590\r\n";
        std::ofstream(ideiglenes / "elek.txt") << "A     B     Út\r\n";
        ASSERT_TRUE(logika.Inditas(1000, 600, ideiglenes.ut()));
        // Called by hand, as no window runs the start-up here.
        kezelo.IndulasVege();
    }
    // Changes only the shown view. A test that needs it in the history has to add it with Uj.
    void Nezet(int bal, int jobb, int lent, int fent) {
        TNezet n = logika.Nezet();
        n.Terulet(bal, jobb, lent, fent);
        logika.NezetBeallit(n);
    }
    int Rajzolasok() const {
        // A redraw is recognized by its one "Torles" call; the tests compare the count before and
        // after.
        return static_cast<int>(std::count(felulet.hivasok.begin(), felulet.hivasok.end(), "Torles"));
    }
};

TEST_F(MozgatasTeszt, StepsStayInsideTheBaseAreaAndAlwaysRedraw) {
    struct Eset {
        int lista, gomb, bal, jobb, lent, fent;  // view before the step
        int balUtan, lentUtan;
    };
    // List entries 0, 1 and 2 are steps of 1, 10 and 30. A step that does not fit is refused
    // whole, not shortened to the edge: 20 - 30 leaves 20, while 10 - 10 = 0 is accepted. To the
    // right, 990 + 10 = 1000 fits and 695 stays because 995 + 10 = 1005 does not.
    const Eset esetek[] = {
        {2, TFokuszLogika::Balra, 20, 320, 100, 280, 20, 100},  // "Nagy" is more than NezetBal
        {1, TFokuszLogika::Balra, 20, 320, 100, 280, 10, 100},
        {0, TFokuszLogika::Balra, 20, 320, 100, 280, 19, 100},
        {1, TFokuszLogika::Balra, 10, 310, 100, 280, 0, 100},  // exactly to the edge
        {2, TFokuszLogika::Jobbra, 20, 320, 100, 280, 50, 100},
        {1, TFokuszLogika::Jobbra, 690, 990, 100, 280, 700, 100},
        {1, TFokuszLogika::Jobbra, 695, 995, 100, 280, 695, 100},
        {2, TFokuszLogika::Le, 20, 320, 100, 280, 20, 70},
        {2, TFokuszLogika::Le, 20, 320, 29, 209, 20, 29},
        {2, TFokuszLogika::Fel, 20, 320, 100, 280, 20, 130},
        {2, TFokuszLogika::Fel, 20, 320, 400, 580, 20, 400},
        {-1, TFokuszLogika::Fel, 20, 320, 400, 595, 20, 400},  // the default step is "Közepes", 10
    };
    for (const auto& e : esetek) {
        Nezet(e.bal, e.jobb, e.lent, e.fent);
        const double szorzo = logika.Nezet().Szorzo;
        // New for every row, so that the row with -1 really meets the preset step.
        TFokuszLogika mozgatas(logika, kezelo.Elozmeny());
        if (e.lista >= 0) mozgatas.ComboBox1Change(e.lista);
        const int elotte = Rajzolasok();
        mozgatas.ButtonKezelo(e.gomb);
        const TNezet& n = logika.Nezet();
        EXPECT_EQ(n.Bal, e.balUtan) << e.gomb << " " << e.bal;
        EXPECT_EQ(n.Jobb - n.Bal, e.jobb - e.bal);
        EXPECT_EQ(n.Lent, e.lentUtan) << e.gomb << " " << e.lent;
        EXPECT_EQ(n.Fent - n.Lent, e.fent - e.lent);
        EXPECT_EQ(n.Szorzo, szorzo);
        // Exactly one redraw, for refused steps too.
        EXPECT_EQ(Rajzolasok(), elotte + 1);
    }
}

TEST_F(MozgatasTeszt, OkKeepsTheMovedViewInTheHistory) {
    for (int i = 0; i < 2; ++i) {
        logika.MenuKattintas("mp4_1");
        // The press goes to the logic and to the handler separately, since no window passes it on.
        logika.KepMouseDown(true, 105, 55);
        kezelo.KepMouseDown(true, 105, 55);
        kezelo.KepMouseMove(true, 805, 60);
        kezelo.KepMouseUp(805, 60);
    }
    // Entry 1 is the initial view, so 2 is the first zoom and 3 the second.
    const TNezet elso = kezelo.Elozmeny().Bejegyzes(2);
    const TNezet masodik = logika.Nezet();
    {
        TFokuszLogika mozgatas(logika, kezelo.Elozmeny());
        mozgatas.ButtonKezelo(TFokuszLogika::Jobbra);
        mozgatas.ButtonKezelo(TFokuszLogika::Fel);
        mozgatas.ButtonOkClick();
    }
    const TNezet mozgatott = logika.Nezet();
    EXPECT_EQ(mozgatott.Bal, masodik.Bal + 10);
    EXPECT_EQ(mozgatott.Lent, masodik.Lent + 10);
    kezelo.ElozmenyLepes(false);
    EXPECT_EQ(logika.Nezet(), elso);
    kezelo.ElozmenyLepes(true);
    // Forward again brings the moved view, not masodik: "OK" has overwritten entry 3 instead of
    // adding a fourth.
    EXPECT_EQ(logika.Nezet(), mozgatott);
}

TEST_F(MozgatasTeszt, CancelRestoresAndFrameCloseKeepsTheViewOutOfTheHistory) {
    Nezet(100, 400, 100, 280);
    kezelo.Elozmeny().Uj(logika.Nezet());
    const TNezet nyitaskor = logika.Nezet();
    {
        TFokuszLogika mozgatas(logika, kezelo.Elozmeny());
        mozgatas.ComboBox1Change(2);
        // Both steps of 30 fit, 100 to 70, so there is a real change for "Mégsem" to undo.
        mozgatas.ButtonKezelo(TFokuszLogika::Balra);
        mozgatas.ButtonKezelo(TFokuszLogika::Le);
        ASSERT_NE(logika.Nezet(), nyitaskor);
        const int elotte = Rajzolasok();
        mozgatas.ButtonMegsemClick();
        EXPECT_EQ(Rajzolasok(), elotte + 1);
    }
    EXPECT_EQ(logika.Nezet(), nyitaskor);
    {
        TFokuszLogika mozgatas(logika, kezelo.Elozmeny());
        mozgatas.ButtonKezelo(TFokuszLogika::Balra);
    }  // closed by the frame
    // The new object uses the preset step: 100 - 10 = 90.
    EXPECT_EQ(logika.Nezet().Bal, 90);
    EXPECT_EQ(kezelo.Elozmeny().Aktualis(), nyitaskor);
}

TEST(ProgramMappaTeszt, ProgramFolderWhenWritableElseThePerUserFolder) {
    const teszt::IdeiglenesMappa ideiglenes;
    const auto program = ideiglenes / "bin";
    const auto felhasznalo = ideiglenes / "config" / "Fokuszolo";
    std::filesystem::create_directories(program);
    // Set explicitly, so that the result does not depend on the umask of the test run.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    EXPECT_EQ(ProgramMappa(program, felhasznalo), program);
    // The per-user folder is created only when it is chosen.
    EXPECT_FALSE(std::filesystem::exists(felhasznalo));
    const auto irasvedett = [](const std::filesystem::path&) { return false; };
    EXPECT_EQ(ProgramMappa(program, felhasznalo, irasvedett), felhasznalo);
    EXPECT_TRUE(std::filesystem::is_directory(felhasznalo));
    EXPECT_EQ(ProgramMappa("", felhasznalo), felhasznalo);
    // Another user could plant files in a folder every user can write.
    std::filesystem::permissions(program, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    // The program can still write here, yet the folder is refused: the sticky bit does not make up
    // for write permission for everyone.
    EXPECT_EQ(ProgramMappa(program, felhasznalo), felhasznalo);
}

}  // namespace
