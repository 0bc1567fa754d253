/*
 * Pins the wire format of the protocol byte by byte. Each message is built, compared with its
 * literal bytes, parsed back into keyword and fields, and built again from the parsed form. A
 * second test reads text and rules back as the values they were made from. A change in a builder,
 * the parser or the text encoding therefore shows up here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tippkaro/game/jatekszabalyok.h"
#include "tippkaro/net/jelszokivonat.h"
#include "tippkaro/net/kulcsszavak.h"
#include "tippkaro/net/szabalyokuzenet.h"
#include "tippkaro/net/tuzenet.h"
#include "tippkaro/net/uzenetepites.h"

namespace tippkaro {
namespace {

using namespace std::string_literals;

// bajtok is what the builder made and vart is the literal it must equal. mezok holds the fields
// after the keyword, still in wire encoding.
struct UzenetEset {
    std::string bajtok;
    std::string vart;
    std::vector<std::string> mezok;
};

// Sets four of the rules and leaves the others at their defaults. Those defaults appear in the
// SZABALYOK case as 2, 5 and the closing 1, so changing one of them breaks that case.
JatekSzabalyok PeldaSzabalyok() {
    JatekSzabalyok sz;
    sz.JatekHossz = 1;
    sz.NyiltLapok = false;
    sz.UtesPontMindenkinek = true;
    sz.BuntetoPont = -3;
    return sz;
}

// Every message of the protocol as its builder makes it: the exact bytes, and the fields a
// receiver reads back, which build the same bytes again.
TEST(UzenetEpitesTest, MindenUzenetOdaVissza) {
    const std::string kivonat = JelszoKivonat("titok");
    // A message is its keyword, then \x1e before each field, then \x03. Text travels with one byte
    // per letter, so "Ági" becomes \xc1gi. The literals are split after \x1e because a hex escape
    // swallows every hex digit that follows: "\x1e" and "3" in one literal would be read as \x1e3.
    // An empty field leaves two separators side by side, as in the JATEKOS case without a name. In
    // JATEKALLAPOT a missing score is such an empty field, while a score of 0 is sent as "0".
    const std::vector<UzenetEset> esetek{
        {UzenetEpit(Kulcsszo::KIVAGY), "KIVAGY\x03", {}},
        {UzenetEpit(Kulcsszo::NINCSHELY), "NINCSHELY\x03", {}},
        {UzenetEpit(Kulcsszo::JATEKFUT), "JATEKFUT\x03", {}},
        {BelepUzenet("Ági", kivonat),
         "BELEP\x1e\xc1gi\x1e" + kivonat +
             "\x1e"
             "3\x1e"
             "1\x03",
         {"\xc1gi", kivonat, "3", "1"}},
        {UzenetEpit(Kulcsszo::ROSSZVERZIO), "ROSSZVERZIO\x03", {}},
        {UzenetEpit(Kulcsszo::ROSSZNEV), "ROSSZNEV\x03", {}},
        {UzenetEpit(Kulcsszo::JELSZOKELL), "JELSZOKELL\x03", {}},
        {UzenetEpit(Kulcsszo::ROSSZJELSZO), "ROSSZJELSZO\x03", {}},
        {UzenetEpit(Kulcsszo::KAPCS_OK), "KAPCS_OK\x03", {}},
        {SzekUzenet(4),
         "SZEK\x1e"
         "4\x03",
         {"4"}},
        {ReakcioIdoUzenet(120),
         "REAKCIOIDO\x1e"
         "120\x03",
         {"120"}},
        {SzabalyokUzenet(PeldaSzabalyok()),
         "SZABALYOK\x1e"
         "1\x1e"
         "0\x1e"
         "1\x1e"
         "2\x1e"
         "5\x1e"
         "-3\x1e"
         "1\x03",
         {"1", "0", "1", "2", "5", "-3", "1"}},
        {JatekosUzenet(3, "Zénó (Gép)", 3),
         "JATEKOS\x1e"
         "3\x1e"
         "Z\xe9n\xf3 (G\xe9p)\x1e"
         "3\x03",
         {"3", "Z\xe9n\xf3 (G\xe9p)", "3"}},
        {JatekosUzenet(2, "", 4),
         "JATEKOS\x1e"
         "2\x1e\x1e"
         "4\x03",
         {"2", "", "4"}},
        {KeszUzenet(5, true),
         "KESZ\x1e"
         "5\x1e"
         "1\x03",
         {"5", "1"}},
        {KeszUzenet(1, false),
         "KESZ\x1e"
         "1\x1e"
         "0\x03",
         {"1", "0"}},
        {UzenetEpit(Kulcsszo::KESZVAGYOK), "KESZVAGYOK\x03", {}},
        {UzenetEpit(Kulcsszo::NEMVAGYOKKESZ), "NEMVAGYOKKESZ\x03", {}},
        {ChatUzenet("Béla: szia"),
         "CHAT\x1e"
         "B\xe9la: szia\x03",
         {"B\xe9la: szia"}},
        {UzenetEpit(Kulcsszo::JATEKINDUL), "JATEKINDUL\x03", {}},
        {LeosztasUzenet("??T9??", "P2"),
         "LEOSZTAS\x1e??T9??\x1e"
         "P2\x03",
         {"??T9??", "P2"}},
        {UzenetEpit(Kulcsszo::HANYATUTSZ), "HANYATUTSZ\x03", {}},
        {VallalokUzenet(0),
         "VALLALOK\x1e"
         "0\x03",
         {"0"}},
        {VallaltUzenet(2, 3),
         "VALLALT\x1e"
         "2\x1e"
         "3\x03",
         {"2", "3"}},
        {UzenetEpit(Kulcsszo::LAPOT), "LAPOT\x03", {}},
        {LapUzenet(10),
         "LAP\x1e"
         "10\x03",
         {"10"}},
        {LapDobUzenet(5, 1, "ZA"),
         "LAPDOB\x1e"
         "5\x1e"
         "1\x1e"
         "ZA\x03",
         {"5", "1", "ZA"}},
        {KorVegeUzenet(1),
         "KORVEGE\x1e"
         "1\x03",
         {"1"}},
        {UzenetEpit(Kulcsszo::LEOSZTASVEGE), "LEOSZTASVEGE\x03", {}},
        {UzenetEpit(Kulcsszo::JATEKVEGE), "JATEKVEGE\x03", {}},
        {JatekAllapotUzenet(3, 5, {12, -2, std::nullopt, 0, 7}),
         "JATEKALLAPOT\x1e"
         "3\x1e"
         "5\x1e"
         "12\x1e"
         "-2\x1e\x1e"
         "0\x1e"
         "7\x03",
         {"3", "5", "12", "-2", "", "0", "7"}},
    };
    for (const UzenetEset& eset : esetek) {
        SCOPED_TRACE(eset.vart);
        EXPECT_EQ(eset.bajtok, eset.vart);
        const auto uzenet = UzenetBont(eset.bajtok);
        // Must be an ASSERT: the lines below dereference the optional.
        ASSERT_TRUE(uzenet.has_value());
        // The keyword ends at the first separator or, without fields, at the closing byte: "SZEK"
        // is the first 4 bytes of its message, "KIVAGY" the first 6.
        EXPECT_EQ(uzenet->Kulcsszo, eset.vart.substr(0, eset.vart.find_first_of("\x1e\x03")));
        EXPECT_EQ(uzenet->Mezok, eset.mezok);
        // Building from the parsed form must lose nothing, empty fields included.
        EXPECT_EQ(UzenetEpit(*uzenet), eset.bajtok);
    }
}

TEST(UzenetEpitesTest, SzovegesMezokVisszaolvasva) {
    // Szoveg counts fields from 1 while Mezok starts at 0, so the name in JATEKOS is Szoveg(2) but
    // Mezok[1]. Szoveg also turns the wire bytes back into the source's encoding.
    EXPECT_EQ(UzenetBont(JatekosUzenet(3, "Zénó (Gép)", 3))->Szoveg(2), "Zénó (Gép)");
    // The letters ű and ő do not exist in Latin-1, so this text would not survive an encoding
    // limited to that set.
    EXPECT_EQ(UzenetBont(ChatUzenet("Béla: árvíztűrő"))->Szoveg(1), "Béla: árvíztűrő");
    // Compares the whole rule set, so the rules that PeldaSzabalyok leaves at their defaults have
    // to come back as well.
    EXPECT_EQ(SzabalyokBontasa(*UzenetBont(SzabalyokUzenet(PeldaSzabalyok()))), PeldaSzabalyok());
}

}  // namespace
}  // namespace tippkaro
