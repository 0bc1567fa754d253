/*
 * Checks what BeallitasokBetolt makes of an ini file: the defaults for missing keys, and the
 * replacing, cutting or rounding of values that do not fit. Each case writes its text to a file in
 * a temporary folder, loads it through a TIniFajl and looks at the resulting record. The larger
 * test is a table whose rows pair a file text with a function that checks the fields concerned.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/cp1250.h"
#include "testsupport/ideiglenesmappa.h"
#include "tippkaro/settings/beallitasokfajl.h"
#include "tippkaro/settings/tests/segitok.h"

namespace tippkaro {
namespace {

// The record is returned by value, so it stays usable after the folder object and the TIniFajl are
// gone.
TBeallitasok Betolt(const std::string& tartalom) {
    teszt::IdeiglenesMappa mappa;
    teszt::FajlIr(mappa / "Tippkaro.ini", tartalom);
    return BeallitasokBetolt(TIniFajl(mappa / "Tippkaro.ini"));
}

// An empty file leaves each key to its default. The window position has no default number: nullopt
// keeps "never stored" apart from a stored 0.
TEST(BeallitasokBetolt, HianyzoKulcsokAlapertekei) {
    const TBeallitasok b = Betolt("");
    EXPECT_EQ(b.Nev, "Játékos");
    EXPECT_EQ(b.SzerverJelszo, "");
    EXPECT_EQ(b.SzerverPort, 5300);
    EXPECT_EQ(b.ReakcioIdo, 20);
    EXPECT_EQ(b.JatekHossz, 0);
    EXPECT_TRUE(b.NyiltLapok);
    EXPECT_TRUE(b.AdutRakniKotelezo);
    EXPECT_FALSE(b.UtesPontMindenkinek);
    EXPECT_EQ(b.UtesPont, 2);
    EXPECT_EQ(b.PluszPont, 5);
    EXPECT_EQ(b.BuntetoPont, -2);
    for (const auto& cim : b.Szerverek) EXPECT_EQ(cim, "");
    // With no seat keys the first seat is local (0) and the other four get type 1.
    EXPECT_EQ(b.SzekTipusok, (std::array<int, 5>{0, 1, 1, 1, 1}));
    EXPECT_EQ(b.MesterSzekek, (std::array<bool, 5>{}));
    EXPECT_EQ(b.AblakX, std::nullopt);
    EXPECT_EQ(b.AblakY, std::nullopt);
}

TEST(BeallitasokBetolt, ErtekekEsEllenorzesek) {
    struct Eset {
        const char* fajl;
        // A function rather than an expected record, so a row names just the fields it is about.
        std::function<void(const TBeallitasok&)> vart;
    };
    // A long name is cut at 20 characters, not bytes, while a forbidden character or a reserved
    // name drops the whole name for the default. The reaction time is rounded down to a ten (35
    // gives 30) within 10 to 120; 5 and 130 lie outside and give 20. A port below 100 or above
    // 65535 gives 5300.
    const Eset esetek[] = {
        {"[Beallitasok]\nNev=Kovács Ödön", [](auto& b) { EXPECT_EQ(b.Nev, "Kovács Ödön"); }},
        {"[Beallitasok]\nNev=Árvíztűrő tükörfúrógép és",
         [](auto& b) { EXPECT_EQ(b.Nev, "Árvíztűrő tükörfúróg"); }},
        {"[Beallitasok]\nNev=12345678901234567890",
         [](auto& b) { EXPECT_EQ(b.Nev, "12345678901234567890"); }},
        {"[Beallitasok]\nNev=", [](auto& b) { EXPECT_EQ(b.Nev, "Játékos"); }},
        {"[Beallitasok]\nNev=(SZABAD)", [](auto& b) { EXPECT_EQ(b.Nev, "Játékos"); }},
        {"[Beallitasok]\nNev=(sZaBaD)", [](auto& b) { EXPECT_EQ(b.Nev, "Játékos"); }},
        {"[Beallitasok]\nNev=?", [](auto& b) { EXPECT_EQ(b.Nev, "Játékos"); }},
        {"[Beallitasok]\nNev=a   \t", [](auto& b) { EXPECT_EQ(b.Nev, "a"); }},
        {"[Beallitasok]\nNev=a\x1e"
         "b",
         [](auto& b) { EXPECT_EQ(b.Nev, "Játékos"); }},
        {"[Beallitasok]\nNev=a\x03", [](auto& b) { EXPECT_EQ(b.Nev, "Játékos"); }},
        // Blanks only: the profile format trims the value to nothing.
        {"[Beallitasok]\nNev=    ", [](auto& b) { EXPECT_EQ(b.Nev, "Játékos"); }},
        {"[Beallitasok]\nReakcioIdo=35", [](auto& b) { EXPECT_EQ(b.ReakcioIdo, 30); }},
        {"[Beallitasok]\nReakcioIdo=120", [](auto& b) { EXPECT_EQ(b.ReakcioIdo, 120); }},
        {"[Beallitasok]\nReakcioIdo=10", [](auto& b) { EXPECT_EQ(b.ReakcioIdo, 10); }},
        {"[Beallitasok]\nReakcioIdo=5", [](auto& b) { EXPECT_EQ(b.ReakcioIdo, 20); }},
        {"[Beallitasok]\nReakcioIdo=130", [](auto& b) { EXPECT_EQ(b.ReakcioIdo, 20); }},
        {"[Beallitasok]\nSzerverPort=99", [](auto& b) { EXPECT_EQ(b.SzerverPort, 5300); }},
        {"[Beallitasok]\nSzerverPort=65536", [](auto& b) { EXPECT_EQ(b.SzerverPort, 5300); }},
        {"[Beallitasok]\nSzerverPort=100", [](auto& b) { EXPECT_EQ(b.SzerverPort, 100); }},
        {"[Beallitasok]\nSzerverPort=port", [](auto& b) { EXPECT_EQ(b.SzerverPort, 5300); }},
        {"[Beallitasok]\nAblakX=-40\nAblakY=12",
         [](auto& b) {
             // A negative coordinate is a valid position and is kept as read.
             EXPECT_EQ(b.AblakX, -40);
             EXPECT_EQ(b.AblakY, 12);
         }},
        {"[Beallitasok]\nAblakX=bal", [](auto& b) { EXPECT_EQ(b.AblakX, std::nullopt); }},
        {"[Szabalyok]\nBuntetoPont=3", [](auto& b) { EXPECT_EQ(b.BuntetoPont, -2); }},
        {"[Szabalyok]\nBuntetoPont=-10", [](auto& b) { EXPECT_EQ(b.BuntetoPont, -10); }},
        {"[Szabalyok]\nJatekHossz=5", [](auto& b) { EXPECT_EQ(b.JatekHossz, 0); }},
        {"[Szabalyok]\nJatekHossz=2", [](auto& b) { EXPECT_EQ(b.JatekHossz, 2); }},
        {"[Szabalyok]\nUtesPont=11\nPluszPont=-1",
         [](auto& b) {
             // Both values are just outside 0 to 10, and each falls back to its own default.
             EXPECT_EQ(b.UtesPont, 2);
             EXPECT_EQ(b.PluszPont, 5);
         }},
        {"[Szabalyok]\nUtesPont=10\nPluszPont=0\nNyiltLapok=0\nAdutRakniKotelezo=0\nUtesPontMindenkinek=2",
         [](auto& b) {
             // The limits 10 and 0 themselves are accepted. A flag counts as set for a number
             // other than 0, hence the 2.
             EXPECT_EQ(b.UtesPont, 10);
             EXPECT_EQ(b.PluszPont, 0);
             EXPECT_FALSE(b.NyiltLapok);
             EXPECT_FALSE(b.AdutRakniKotelezo);
             EXPECT_TRUE(b.UtesPontMindenkinek);
         }},
        {"[Szerverek]\nCim0=gep.hu:5300\nCim9=10.0.0.1",
         [](auto& b) {
             // The two ends of the ten-entry list; an address without a port is kept as it is.
             EXPECT_EQ(b.Szerverek[0], "gep.hu:5300");
             EXPECT_EQ(b.Szerverek[9], "10.0.0.1");
         }},
        {"[Jatekosok]\nJatekos1=2\nJatekos2=0\nJatekos4=0",
         [](auto& b) {
             // Seat 2 is the first local one and keeps its 0, so seat 4 becomes empty (4). Seats 3
             // and 5 have no key and get 1.
             EXPECT_EQ(b.SzekTipusok, (std::array<int, 5>{2, 0, 1, 4, 1}));
         }},
        {"[Jatekosok]\nJatekos2=5\nJatekos3=-1\nJatekos5=3",
         [](auto& b) {
             // 5 and -1 lie outside 0-4 and give 4; the 3 of seat 5 is in range and stays.
             EXPECT_EQ(b.SzekTipusok, (std::array<int, 5>{0, 4, 4, 1, 3}));
         }},
        // The Mester level belongs to pro seats only.
        {"[Jatekosok]\nJatekos2=3\nMester2=1\nJatekos3=2\nMester3=1\nJatekos4=3\nMester4=0\nJatekos5=3",
         [](auto& b) {
             // Seat 3 has the flag but type 2, seat 4 has it switched off and seat 5 lacks the
             // key, which leaves seat 2.
             EXPECT_EQ(b.MesterSzekek, (std::array<bool, 5>{false, true, false, false, false}));
         }},
    };
    for (const Eset& e : esetek) {
        // Names the file text in a failure, since the rows share this loop.
        SCOPED_TRACE(e.fajl);
        // The file is Windows-1250, the test source UTF-8.
        e.vart(Betolt(platform::utf8ToCp1250Lossy(e.fajl)));
    }
}

}  // namespace
}  // namespace tippkaro
