/*
 * Checks the seat table and the instance state around it: default values, the names and ready
 * flags that follow from a seat's type, the seating order, and who receives a message. Seats are
 * numbered from 1 to 5. A seat's player data and its connection data are reached separately,
 * through Jatekosok and SzekKapcsolat, and sending depends on both. Recording connections stand in
 * for sockets, so the tests compare exact bytes.
 */
#include <gtest/gtest.h>

#include "tippkaro/game/szeknevek.h"
#include "tippkaro/game/tests/sorozatveletlen.h"
#include "tippkaro/net/tests/felvevokapcsolat.h"
#include "tippkaro/net/tpeldanyallapot.h"

namespace tippkaro {
namespace {

class SzekTablaTest : public testing::Test {
protected:
    // Must stay above peldany, which is constructed from it; members are built in the order of
    // declaration.
    teszt::SorozatVeletlen veletlen;
    TPeldanyAllapot peldany{veletlen};
    teszt::FelvevoKapcsolat kapcsolat2, kapcsolat4, kapcsolat5;
};

TEST_F(SzekTablaTest, KezdetbenMindenSzekUresEsNincsSzerep) {
    for (int szek = 1; szek <= 5; ++szek) {
        const TJatekos& jatekos = peldany.Jatekosok[szek];
        const TSzekKapcsolat& szekKapcsolat = peldany.SzekKapcsolat(szek);
        EXPECT_EQ(jatekos.Tipus, SzekTipus::Ures);
        EXPECT_EQ(jatekos.Nev, "");
        EXPECT_FALSE(jatekos.Kesz || szekKapcsolat.Foglalt);
        EXPECT_EQ(szekKapcsolat.Kapcsolat, nullptr);
        EXPECT_EQ(jatekos.OsszPont, 0);
    }
    EXPECT_EQ(peldany.JatekMod, JatekModok::Nincs);
    EXPECT_FALSE(peldany.JatekFut || peldany.SajatBontas || peldany.HelyiJatek);
    EXPECT_EQ(peldany.SajatSzek, 0);
    EXPECT_EQ(peldany.Pakli.Maradek(), 52);
    EXPECT_TRUE(peldany.Adu.Ures());
}

TEST_F(SzekTablaTest, TipusSzerintiNevekEsKeszJelzok) {
    auto& szekek = peldany.Jatekosok;
    szekek[3].Nev = "Bárki";
    // Setting a type replaces any earlier name. A computer seat is named after its seat number,
    // not its level, and the last argument is used only for a local seat.
    szekek.TipusBeallit(3, SzekTipus::GepiProfi, "Én");
    EXPECT_EQ(szekek[3].Nev, "Zénó (Gép)");
    EXPECT_TRUE(szekek[3].Kesz);
    szekek.TipusBeallit(1, SzekTipus::GepiKezdo, "Én");
    EXPECT_EQ(szekek[1].Nev, "Aladár (Gép)");
    szekek.TipusBeallit(2, SzekTipus::Helyi, "Én");
    EXPECT_EQ(szekek[2].Nev, "Én");
    EXPECT_TRUE(szekek[2].Kesz);
    szekek.TipusBeallit(4, SzekTipus::Halozati, "Én");
    EXPECT_EQ(szekek[4].Nev, "(Szabad)");
    EXPECT_FALSE(szekek[4].Kesz);
    szekek.TipusBeallit(2, SzekTipus::Ures, "Én");
    EXPECT_EQ(szekek[2].Nev, "");
    EXPECT_FALSE(szekek[2].Kesz);
    EXPECT_EQ(GepiSzekNev(2), "Ági (Gép)");
    EXPECT_EQ(GepiSzekNev(4), "Szilvi (Gép)");
    EXPECT_EQ(GepiSzekNev(5), "Géza (Gép)");
}

TEST_F(SzekTablaTest, UlesrendEsTiltottTippASzektablabol) {
    auto& szekek = peldany.Jatekosok;
    // Seats 2 and 4 stay empty, so the order has to wrap from 5 to 1 and skip 2 on the way to 3.
    for (int szek : {1, 3, 5}) szekek.TipusBeallit(szek, SzekTipus::GepiKezdo, "");
    EXPECT_EQ(szekek.JatekosSzam(), 3);
    EXPECT_EQ(szekek.KovetkezoSzek(5), 1);
    EXPECT_EQ(szekek.KovetkezoSzek(1), 3);
    szekek[2].Vallalt = 7;  // an empty seat's stale bid does not count
    szekek[3].Vallalt = 2;
    szekek[5].Vallalt = 1;
    // Seats 3 and 5 bid 2 + 1 = 3, so with 5 tricks the bid 5 - 3 = 2 is forbidden to seat 1, as
    // it would make the sum come out even. Counting seat 2's old 7 would give another result.
    EXPECT_EQ(szekek.TiltottTipp(1, 5), 2);
    EXPECT_FALSE(szekek.VanHalozatiSzek());
}

TEST_F(SzekTablaTest, SzetkuldesCsakAFoglaltHalozatiSzekeknek) {
    auto& szekek = peldany.Jatekosok;
    peldany.SzerverUzenetKuld("X");  // no network seat: nothing happens
    szekek.TipusBeallit(1, SzekTipus::Helyi, "Én");
    for (int szek : {2, 3, 4, 5}) szekek.TipusBeallit(szek, SzekTipus::Halozati, "");
    peldany.SzekKapcsolat(2).Foglalt = true;
    peldany.SzekKapcsolat(2).Kapcsolat = &kapcsolat2;
    szekek[2].Nev = "?";  // still logging in: included
    peldany.SzekKapcsolat(4).Foglalt = true;
    peldany.SzekKapcsolat(4).Kapcsolat = &kapcsolat4;
    // Seat 5 has a connection pointer but no Foglalt flag, and seat 3 is a network seat with
    // neither. The flag decides, so kapcsolat5 must stay empty even when seat 5 is addressed
    // directly below.
    peldany.SzekKapcsolat(5).Kapcsolat = &kapcsolat5;  // not held
    peldany.SzerverUzenetKuld("JATEKINDUL\x03");
    peldany.SzekreKuld(4, "LAPOT\x03");
    peldany.SzekreKuld(5, "LAPOT\x03");
    peldany.SzekreKuld(1, "LAPOT\x03");
    EXPECT_EQ(kapcsolat2.kuldott, (std::vector<std::string>{"JATEKINDUL\x03"}));
    EXPECT_EQ(kapcsolat4.kuldott, (std::vector<std::string>{"JATEKINDUL\x03", "LAPOT\x03"}));
    EXPECT_TRUE(kapcsolat5.kuldott.empty());
    // Seat 4 stops being a network seat without any disconnect here. The next broadcast must pass
    // it by: kapcsolat4 stays at 2 messages while kapcsolat2 grows from 1 to 2.
    szekek.TipusBeallit(4, SzekTipus::GepiProfi, "");
    peldany.SzerverUzenetKuld(
        "KORVEGE\x1e"
        "2\x03");
    EXPECT_EQ(kapcsolat4.kuldott.size(), 2u);
    EXPECT_EQ(kapcsolat2.kuldott.size(), 2u);
}

TEST_F(SzekTablaTest, KartyakUritese) {
    peldany.Jatekosok[2].Lapok.Hozzaad("As");
    peldany.Talon.Hozzaad("Kd", 2);
    peldany.Memoria.Hozzaad("2c");
    peldany.Adu.Beallit("5h");
    peldany.KartyakUrites();
    EXPECT_EQ(peldany.Jatekosok[2].Lapok.Darab(), 0);
    EXPECT_EQ(peldany.Talon.Darab(), 0);
    EXPECT_EQ(peldany.Memoria.Darab(), 0);
    EXPECT_TRUE(peldany.Adu.Ures());
}

}  // namespace
}  // namespace tippkaro
