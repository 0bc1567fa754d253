/*
 * Drives the logic of the rules dialog, which has two modes. In the editable one FormShow loads
 * the fields from the settings, and FormClose checks the points and saves everything. In the
 * read-only one the fields show the rules of a game passed in, and closing neither checks nor
 * saves. The tests compare fields, settings, messages and the ini file for both.
 */
#include "tippkaro/settings/tszabalyoklogika.h"

#include <gtest/gtest.h>

#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "tippkaro/settings/tests/segitok.h"

namespace tippkaro {
namespace {

using Mezo = TSzabalyokLogika::TMezo;

// The ini file is not created here, so its mere existence after a test shows that something was
// saved.
class SzabalyokLogika : public testing::Test {
protected:
    teszt::IdeiglenesMappa mappa;
    std::filesystem::path ut = mappa / "Tippkaro.ini";
    TIniFajl ini{ut};
    TBeallitasok beallitasok;
    teszt::FelvevoUzenetek uzenetek;
    TSzabalyokLogika logika{uzenetek, beallitasok, ini};
};

// The first argument is a role and the second tells whether a game is on. Role 0 may edit outside
// a game, role 2 may edit only outside a game, and role 1 may not edit in either case.
TEST(SzabalyokNezet, SzerkeszthetoSzerepNelkulVagyJatekonKivuliSzerverkent) {
    EXPECT_TRUE(TSzabalyokLogika::SzerkeszthetoNezet(0, false));
    EXPECT_TRUE(TSzabalyokLogika::SzerkeszthetoNezet(2, false));
    EXPECT_FALSE(TSzabalyokLogika::SzerkeszthetoNezet(2, true));
    EXPECT_FALSE(TSzabalyokLogika::SzerkeszthetoNezet(1, false));
    EXPECT_FALSE(TSzabalyokLogika::SzerkeszthetoNezet(1, true));
}

TEST_F(SzabalyokLogika, SzerkeszthetoNezetABeallitasokbolTolt) {
    beallitasok.JatekHossz = 2;
    beallitasok.NyiltLapok = false;
    beallitasok.UtesPontMindenkinek = true;
    beallitasok.AdutRakniKotelezo = false;
    beallitasok.UtesPont = 4;
    beallitasok.PluszPont = 9;
    beallitasok.BuntetoPont = -7;
    // The rules passed in are plain defaults. Values such as 4, 9 and -7 in the fields can thus
    // only come from the settings object.
    logika.FormShow(true, JatekSzabalyok{});
    EXPECT_TRUE(logika.Szerkesztheto());
    EXPECT_EQ(logika.JatekHossz, 2);
    EXPECT_FALSE(logika.EllenfelLap);
    EXPECT_EQ(logika.UtesPontKinek, TSzabalyokLogika::Mindenkinek);
    EXPECT_FALSE(logika.AdutRakniKotelezo);
    EXPECT_EQ(logika.UtesPont, "4");
    EXPECT_EQ(logika.PluszPont, "9");
    EXPECT_EQ(logika.BuntetoPont, "-7");
}

TEST_F(SzabalyokLogika, CsakOlvashatoNezetAJatekSzabalyaitMutatjaEsSemmitNemTarol) {
    JatekSzabalyok jatek;
    // 7 is not a length the dialog knows, so the field falls back to 0 instead of holding an index
    // without an entry.
    jatek.JatekHossz = 7;
    jatek.UtesPont = 1;
    logika.FormShow(false, jatek);
    EXPECT_FALSE(logika.Szerkesztheto());
    EXPECT_EQ(logika.JatekHossz, 0) << "an unknown length shows \"Rövid\"";
    EXPECT_EQ(logika.UtesPont, "1");

    jatek.JatekHossz = 1;
    jatek.BuntetoPont = -5;
    // New rules can arrive while the dialog is open; the fields follow without another FormShow.
    logika.VezerloBetolt(jatek);
    EXPECT_EQ(logika.JatekHossz, 1);
    EXPECT_EQ(logika.BuntetoPont, "-5");

    // Text that would be refused in the editable mode does not stop the close here, and the
    // setting keeps its starting value of 2.
    logika.UtesPont = "nem szám";
    EXPECT_TRUE(logika.FormClose());
    EXPECT_TRUE(uzenetek.uzenetek.empty());
    EXPECT_EQ(beallitasok.UtesPont, 2);
    EXPECT_FALSE(std::filesystem::exists(ut));
}

// Points are checked in the order UtesPont, PluszPont, BuntetoPont, and the first mistake ends the
// check. In the row 11, 11, 1 all three are out of range, yet only the message for the first
// appears.
TEST_F(SzabalyokLogika, PontokEllenorzeseSorrendben) {
    struct Eset {
        const char *utes, *plusz, *bunteto;
        const char* szoveg;
        Mezo fokusz;
    };
    const Eset esetek[] = {
        {"11", "11", "1", "Az ütésenkénti pont 0 és 10 közötti szám lehet!", Mezo::UtesPont},
        {"-1", "5", "-2", "Az ütésenkénti pont 0 és 10 közötti szám lehet!", Mezo::UtesPont},
        {"", "5", "-2", "Az ütésenkénti pont 0 és 10 közötti szám lehet!", Mezo::UtesPont},
        {"2", "x", "1", "A találatkor adandó plusz pont 0 és 10 közötti szám lehet!", Mezo::PluszPont},
        {"2", "5", "1",
         "Nem eltalált ütésszám esetén adandó különbségenkénti bűntetőpont -10 és 0 közötti szám lehet!",
         Mezo::BuntetoPont},
        {"2", "5", "-11",
         "Nem eltalált ütésszám esetén adandó különbségenkénti bűntetőpont -10 és 0 közötti szám lehet!",
         Mezo::BuntetoPont},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.utes) + "/" + e.plusz + "/" + e.bunteto);
        uzenetek.uzenetek.clear();
        // FormShow refills the three point fields, so each row starts from the stored settings and
        // not from the wrong text of the row before.
        logika.FormShow(true, {});
        logika.UtesPont = e.utes;
        logika.PluszPont = e.plusz;
        logika.BuntetoPont = e.bunteto;
        EXPECT_FALSE(logika.FormClose());
        ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
        EXPECT_EQ(uzenetek.uzenetek[0].cim, "Pontok");
        EXPECT_EQ(uzenetek.uzenetek[0].szoveg, e.szoveg);
        EXPECT_EQ(logika.Fokusz(), e.fokusz);
    }
    // Nothing is written until all three points have passed, unlike in the settings dialog, where
    // a good name is saved before the port is refused.
    EXPECT_FALSE(std::filesystem::exists(ut));
}

TEST_F(SzabalyokLogika, BezarasTaroljaSorrendben) {
    logika.FormShow(true, {});
    logika.JatekHossz = 1;
    logika.EllenfelLap = false;
    logika.UtesPontKinek = TSzabalyokLogika::Mindenkinek;
    logika.AdutRakniKotelezo = false;
    // 10, 0 and -10 are the ends of the allowed ranges and have to be accepted.
    logika.UtesPont = "10";
    logika.PluszPont = "0";
    logika.BuntetoPont = "-10";
    EXPECT_TRUE(logika.FormClose());
    EXPECT_TRUE(uzenetek.uzenetek.empty());
    EXPECT_EQ(beallitasok.JatekHossz, 1);
    EXPECT_FALSE(beallitasok.NyiltLapok);
    EXPECT_TRUE(beallitasok.UtesPontMindenkinek);
    EXPECT_FALSE(beallitasok.AdutRakniKotelezo);
    EXPECT_EQ(beallitasok.UtesPont, 10);
    EXPECT_EQ(beallitasok.PluszPont, 0);
    EXPECT_EQ(beallitasok.BuntetoPont, -10);
    // The file starts out missing and new keys are added at the end of their section, so the lines
    // also record the order of the writes.
    EXPECT_EQ(
        teszt::FajlOlvas(ut),
        "[Szabalyok]\r\nUtesPontMindenkinek=1\r\nNyiltLapok=0\r\nJatekHossz=1\r\nAdutRakniKotelezo=0\r\n"
        "UtesPont=10\r\nPluszPont=0\r\nBuntetoPont=-10\r\n");
}

}  // namespace
}  // namespace tippkaro
