/*
 * Checks how the host answers a login and which messages it takes before and after one. A table of
 * BELEP messages is run through BelepesDontes against a fixed set of seats, then each answer is
 * matched to its wire keyword. The last test covers SzerverKezeli, which needs no seats and so
 * does without the fixture.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "tippkaro/game/szeknevek.h"
#include "tippkaro/net/belepes.h"
#include "tippkaro/net/jelszokivonat.h"
#include "tippkaro/net/kulcsszavak.h"

namespace tippkaro {
namespace {

// Only the name goes through SzovegMezo, as it may hold accented letters; the default version is
// the one the table expects to be accepted.
TUzenet Belep(const std::string& nev, const std::string& kivonat, const std::string& verzio = "3") {
    return TUzenet{"BELEP", {SzovegMezo(nev), kivonat, verzio}};
}

// Built anew for each test. Seat 5 makes "Éva" a taken name, and seat 3 carries the machine name
// that the table asks for through GepiSzekNev(3).
class BelepesTest : public testing::Test {
protected:
    BelepesTest() {
        szekek.TipusBeallit(1, SzekTipus::Helyi, "Gazda");
        szekek.TipusBeallit(2, SzekTipus::Halozati, "Gazda");
        szekek[2].Nev = "?";  // the connection logging in
        szekek.TipusBeallit(3, SzekTipus::GepiProfi, "Gazda");
        szekek.TipusBeallit(4, SzekTipus::Halozati, "Gazda");
        szekek.TipusBeallit(5, SzekTipus::Halozati, "Gazda");
        szekek[5].Nev = "Éva";
    }
    TJatekosok szekek;
};

// Rows with two faults pin the order of the checks: "Éva" with version "2" gives RosszVerzio, so
// version comes before name, and " * x" without the needed password gives RosszNev, so name comes
// before password.
TEST_F(BelepesTest, DontesekSorrendben) {
    struct Eset {
        const char* nev;
        TUzenet belep;
        std::string jelszo;
        TBelepesValasz valasz;
    };
    const std::string kivonat = JelszoKivonat("titok");
    // The same digest in capitals must be refused: the comparison is case-sensitive.
    std::string nagybetus = kivonat;
    for (char& c : nagybetus) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // In each row jelszo is the host's password, empty when it has none. The length limit counts
    // characters, not UTF-8 bytes: the accepted name of 20 characters takes 28 bytes in this
    // source.
    const Eset esetek[] = {
        {"jo nev jelszo nelkul", Belep("Peti", ""), "", TBelepesValasz::Elfogad},
        {"jo jelszo", Belep("Peti", kivonat), "titok", TBelepesValasz::Elfogad},
        {"regi verzio", Belep("Peti", "", "2"), "", TBelepesValasz::RosszVerzio},
        {"hianyzo verzio", TUzenet{"BELEP", {"Peti"}}, "", TBelepesValasz::RosszVerzio},
        {"verzio elobb mint nev", Belep("Éva", "", "2"), "", TBelepesValasz::RosszVerzio},
        {"foglalt nev", Belep("Éva", ""), "", TBelepesValasz::RosszNev},
        {"kis-nagybetu szamit", Belep("éva", ""), "", TBelepesValasz::Elfogad},
        {"a gazda sajat neve", Belep("Gazda", kivonat), "titok", TBelepesValasz::RosszNev},
        {"gepi szek neve", Belep(GepiSzekNev(3), ""), "", TBelepesValasz::RosszNev},
        {"szabad szek neve", Belep("(Szabad)", ""), "", TBelepesValasz::RosszNev},
        {"jelszo kell", Belep("Peti", ""), "titok", TBelepesValasz::JelszoKell},
        {"rossz jelszo", Belep("Peti", JelszoKivonat("tit0k")), "titok", TBelepesValasz::RosszJelszo},
        {"nagybetus kivonat", Belep("Peti", nagybetus), "titok", TBelepesValasz::RosszJelszo},
        {"jelszo jelszo nelkuli gazdanak", Belep("Peti", kivonat), "", TBelepesValasz::RosszJelszo},
        {"rendszersornak latszo", Belep(" * Zénó (Gép)", ""), "", TBelepesValasz::RosszNev},
        {"csillag szokoz nelkul", Belep(" *Peti", ""), "", TBelepesValasz::RosszNev},
        {"csillag kozepen", Belep("Pe *ti", ""), "", TBelepesValasz::Elfogad},
        {"vezerlo karakter", Belep("Pe\nti", ""), "", TBelepesValasz::RosszNev},
        {"tabulator", Belep("Pe\tti", ""), "", TBelepesValasz::RosszNev},
        {"DEL", Belep("Pe\x7fti", ""), "", TBelepesValasz::RosszNev},
        {"ures nev", Belep("", ""), "", TBelepesValasz::RosszNev},
        {"husz karakter", Belep("Árvíztűrő tükörfúróg", ""), "", TBelepesValasz::Elfogad},
        {"huszonegy karakter", Belep("Árvíztűrő tükörfúrógé", ""), "", TBelepesValasz::RosszNev},
        {"otezer karakter", Belep(std::string(5000, 'a'), ""), "", TBelepesValasz::RosszNev},
        {"rossz nev elobb mint jelszo", Belep(" * x", ""), "titok", TBelepesValasz::RosszNev},
    };
    for (const auto& eset : esetek) {
        // Names the row in a failure message, since EXPECT_EQ carries on with the next row and the
        // loop would not show which one failed.
        SCOPED_TRACE(eset.nev);
        EXPECT_EQ(BelepesDontes(eset.belep, szekek, "Gazda", eset.jelszo), eset.valasz);
    }
}

// The words are spelled out here so that a change to what goes over the wire fails the test.
TEST_F(BelepesTest, ValaszKulcsszavak) {
    EXPECT_EQ(BelepesValaszKulcsszo(TBelepesValasz::Elfogad), "KAPCS_OK");
    EXPECT_EQ(BelepesValaszKulcsszo(TBelepesValasz::RosszVerzio), "ROSSZVERZIO");
    EXPECT_EQ(BelepesValaszKulcsszo(TBelepesValasz::RosszNev), "ROSSZNEV");
    EXPECT_EQ(BelepesValaszKulcsszo(TBelepesValasz::JelszoKell), "JELSZOKELL");
    EXPECT_EQ(BelepesValaszKulcsszo(TBelepesValasz::RosszJelszo), "ROSSZJELSZO");
}

// The second argument says whether the sender has logged in.
TEST(SzerverKezeliTest, BelepesElottCsakBelep) {
    for (auto kulcsszo :
         {Kulcsszo::KESZVAGYOK, Kulcsszo::NEMVAGYOKKESZ, Kulcsszo::CHAT, Kulcsszo::VALLALOK, Kulcsszo::LAP}) {
        SCOPED_TRACE(kulcsszo);
        EXPECT_FALSE(SzerverKezeli(kulcsszo, false));
        EXPECT_TRUE(SzerverKezeli(kulcsszo, true));
    }
    EXPECT_TRUE(SzerverKezeli(Kulcsszo::BELEP, false));
    // A second login on the same connection is not handled.
    EXPECT_FALSE(SzerverKezeli(Kulcsszo::BELEP, true));
    // Keywords the host sends to clients are refused even from a player who has logged in.
    for (auto kliensnek : {Kulcsszo::VALLALT, Kulcsszo::LAPDOB, Kulcsszo::KIVAGY, Kulcsszo::JATEKOS}) {
        EXPECT_FALSE(SzerverKezeli(kliensnek, true));
    }
}

}  // namespace
}  // namespace tippkaro
