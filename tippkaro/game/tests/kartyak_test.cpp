/*
 * Exercises the card code, the picture index and the containers that hold cards: deck, hand, trick
 * and memory. Shuffles run on a scripted random source, so each expected order can be worked out
 * by hand from the draws; one long run uses a seeded real generator instead. Slots and places
 * count from 1 in the containers, while the vectors the tests compare are 0-based, so sorrend[1]
 * is slot 2.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tippkaro/game/lapbolkepindex.h"
#include "tippkaro/game/tests/sorozatveletlen.h"
#include "tippkaro/game/thand.h"
#include "tippkaro/game/tmilapmemoria.h"
#include "tippkaro/game/tpakli.h"
#include "tippkaro/game/trendszerveletlen.h"
#include "tippkaro/game/ttalon.h"

namespace tippkaro {
namespace {

// Reads the slots without drawing, so the deck's position and Maradek stay as they were.
std::vector<std::string> PakliSorrend(const TPakli& pakli) {
    std::vector<std::string> kodok;
    for (int i = 1; i <= TPakli::Meret; ++i) kodok.push_back(pakli.Lap(i).Kod());
    return kodok;
}

TEST(TLapTest, SzinEsErtekKulonlegesErtekekkel) {
    struct Eset {
        std::string kod;
        int szin;
        int ertek;
    };
    // Rank and suit are looked up separately and case matters: "tS" matches neither table and
    // gives 4 and 13, while "A?" keeps rank 12 beside the unknown suit 4.
    const Eset esetek[] = {{"", 5, 14},   {"??", 4, 13}, {"2c", 0, 0},  {"Ts", 3, 8},
                           {"Ad", 1, 12}, {"Kh", 2, 11}, {"tS", 4, 13}, {"A?", 4, 12}};
    for (const auto& eset : esetek) {
        SCOPED_TRACE(eset.kod);
        const TLap lap(eset.kod);
        EXPECT_EQ(lap.Szin(), eset.szin);
        EXPECT_EQ(lap.Ertek(), eset.ertek);
    }
}

TEST(TLapTest, HosszabbKodElsoKetKarakteretTartjaMeg) {
    TLap lap;
    lap.Beallit("QhXYZ");
    EXPECT_EQ(lap.Kod(), "Qh");
}

TEST(LapbolKepIndexTest, PeldakEsIsmeretlenJelek) {
    EXPECT_EQ(LapbolKepIndex("2c"), 0);
    EXPECT_EQ(LapbolKepIndex("Ad"), 25);
    EXPECT_EQ(LapbolKepIndex("Th"), 34);
    EXPECT_EQ(LapbolKepIndex("As"), 51);
    // An unknown rank adds 0, leaving 2 * 13 = 26 for hearts; in the next line the unknown suit
    // adds 0 and leaves rank 12.
    EXPECT_EQ(LapbolKepIndex("xh"), 26);
    EXPECT_EQ(LapbolKepIndex("Ax"), 12);
}

TEST(TPakliTest, RendezUtanAHuzasSorrendjeAzAlapsorrend) {
    teszt::SorozatVeletlen veletlen;
    TPakli pakli(veletlen);
    pakli.Rendez();
    std::vector<std::string> huzott;
    for (int maradek = 52; maradek > 0; --maradek) {
        EXPECT_EQ(pakli.Maradek(), maradek);
        huzott.push_back(pakli.Huz());
    }
    EXPECT_EQ(pakli.Maradek(), 0);
    ASSERT_EQ(huzott.size(), 52u);
    EXPECT_EQ((std::vector<std::string>(huzott.begin(), huzott.begin() + 5)),
              (std::vector<std::string>{"2c", "2d", "2h", "2s", "3c"}));
    EXPECT_EQ(huzott[51], "As");
    int i = 0;
    // Ranks in the outer loop and suits in the inner one reproduce the sorted order, four suits
    // per rank.
    for (char ertek : ErtekJelek) {
        for (char szin : SzinJelek) EXPECT_EQ(huzott[i++], std::string({ertek, szin}));
    }
}

TEST(TPakliTest, KeverCsupaNullaHuzassalCsakRiffel) {
    teszt::SorozatVeletlen veletlen;
    TPakli pakli(veletlen);
    pakli.Rendez();
    pakli.Kever();
    // 26 swaps take two draws each and the cut takes one, 53 in all, and each asks for a number
    // below 52.
    EXPECT_EQ(veletlen.kerdesek, std::vector<int>(53, 52));
    const auto sorrend = PakliSorrend(pakli);
    // slot 1, slot 27, slot 2, slot 28, ..., slot 26, slot 52
    EXPECT_EQ(sorrend[0], "2c");
    // Zero draws swap T[1] with itself and cut at c = 1, which moves nothing, so the riffle shows
    // through. Slot 27 of the sorted deck has rank index 26 / 4 = 6 and suit index 26 % 4 = 2, the
    // 8h.
    EXPECT_EQ(sorrend[1], "8h");
    EXPECT_EQ(sorrend[2], "2d");
    EXPECT_EQ(sorrend[3], "8s");
    EXPECT_EQ(sorrend[50], "8d");
    EXPECT_EQ(sorrend[51], "As");
    EXPECT_EQ(pakli.Maradek(), 52);
}

TEST(TPakliTest, KeverCserekEsEmelesAVeletlenSzamokSorrendjeben) {
    // First swap T[1] and T[2] (p then q), 25 swaps of T[1] with itself, then cut at c = 3.
    std::vector<int> sorozat{0, 1};
    // The first pair is already in the list; the zeros fill the other 25 pairs so that the next
    // value reaches the cut.
    sorozat.resize(2 + 25 * 2, 0);
    // A draw of 2 becomes c = 3.
    sorozat.push_back(2);
    teszt::SorozatVeletlen veletlen(sorozat);
    TPakli pakli(veletlen);
    pakli.Rendez();
    pakli.Kever();
    const auto sorrend = PakliSorrend(pakli);
    // The last c - 1 = 2 cards of T move to the top, T[1 ... 50] follow.
    EXPECT_EQ((std::vector<std::string>(sorrend.begin(), sorrend.begin() + 6)),
              (std::vector<std::string>{"8d", "As", "8h", "2c", "2d", "8s"}));
    // The bottom slot receives T[50], which the riffle took from slot 26 + 25 = 51, the Ah.
    EXPECT_EQ(sorrend[51], "Ah");
}

TEST(TPakliTest, SokKeveresUtanIsMindenLapPontosanEgyszerVan) {
    // A fixed seed makes a failing run repeatable.
    TRendszerVeletlen veletlen(12345);
    TPakli pakli(veletlen);
    pakli.Rendez();
    for (int kor = 0; kor < 1000; ++kor) {
        pakli.Kever();
        // Drawing only moves the position, so the next shuffle still works on all 52 cards without
        // a new Rendez.
        for (int i = 0; i < 51; ++i) pakli.Huz();
    }
    pakli.Kever();
    const auto sorrend = PakliSorrend(pakli);
    const std::set<std::string> kulonbozo(sorrend.begin(), sorrend.end());
    // 52 different codes in 52 slots leave no room for a lost or doubled card; the loop below then
    // rules out unknown ranks and suits.
    EXPECT_EQ(kulonbozo.size(), 52u);
    for (const auto& kod : kulonbozo) {
        EXPECT_GE(TLap(kod).Szin(), 0);
        EXPECT_LE(TLap(kod).Szin(), 3);
        EXPECT_LE(TLap(kod).Ertek(), 12);
    }
}

TEST(THandTest, KiveszLyukatHagyEsSzovegAFrissKezet) {
    THand kez;
    for (const char* kod : {"Ts", "2c", "9h", "Ad", "5s"}) kez.Hozzaad(kod);
    // Checked before any removal: with a hole at slot 3 and four cards left, Szoveg would stop at
    // slot 4 and omit the 5s.
    EXPECT_EQ(kez.Szoveg(), "Ts2c9hAd5s");
    kez.Kivesz(3);
    EXPECT_EQ(kez.Darab(), 4);
    EXPECT_EQ(kez.Lap(1).Kod(), "Ts");
    EXPECT_EQ(kez.Lap(2).Kod(), "2c");
    EXPECT_TRUE(kez.Lap(3).Ures());
    EXPECT_EQ(kez.Lap(4).Kod(), "Ad");
    EXPECT_EQ(kez.Lap(5).Kod(), "5s");
    kez.Kivesz(1);
    // Slot 1 is now a hole, so the lowest card sits in slot 2; nothing has moved down.
    EXPECT_EQ(kez.ElsoLap(), 2);
    kez.Urit();
    EXPECT_EQ(kez.Darab(), 0);
    EXPECT_EQ(kez.ElsoLap(), 0);
    EXPECT_TRUE(kez.Lap(2).Ures());
}

TEST(KartyaTarolokTest, KapacitasonTulEsUresHelyenNemIrnakKi) {
    THand kez;
    for (int i = 0; i < 12; ++i) kez.Hozzaad("2c");
    EXPECT_EQ(kez.Darab(), 10);
    kez.Kivesz(11);
    kez.Kivesz(0);
    kez.Kivesz(4);
    // The second removal meets a hole and must not lower the count again, so ten cards become
    // nine, not eight.
    kez.Kivesz(4);
    EXPECT_EQ(kez.Darab(), 9);
    EXPECT_TRUE(kez.Lap(11).Ures());
    EXPECT_TRUE(kez.Lap(-1).Ures());

    TTalon talon;
    for (int szek = 1; szek <= 6; ++szek) talon.Hozzaad("Ah", szek);
    EXPECT_EQ(talon.Darab(), 5);
    // The sixth card is dropped together with its seat, so place 5 still belongs to seat 5.
    EXPECT_EQ(talon.Jatekos(5), 5);

    TMILapMemoria memoria;
    for (int i = 0; i < 51; ++i) memoria.Hozzaad("Kd");
    EXPECT_EQ(memoria.Darab(), 50);

    teszt::SorozatVeletlen veletlen;
    TPakli pakli(veletlen);
    pakli.Rendez();
    for (int i = 0; i < 52; ++i) pakli.Huz();
    EXPECT_EQ(pakli.Huz(), "");
    EXPECT_EQ(pakli.Maradek(), 0);
}

TEST(TTalonTest, NyertesAzAdutEsAHivottSzint) {
    struct Eset {
        const char* nev;
        std::vector<std::string> lapok;
        std::string adu;
        int nyertes;
    };
    // The last field is the winning place. In the first two cases the same cards give place 3 when
    // the 2s is trump and place 2 when no trump was played and the Ah is the highest heart.
    const Eset esetek[] = {
        {"pikk adu", {"9h", "Ah", "2s", "Kh"}, "7s", 3},
        {"treff adu", {"9h", "Ah", "2s", "Kh"}, "7c", 2},
        {"kisebb adu a nagyobb utan", {"9h", "Qs", "2s", "Kh"}, "7s", 2},
        {"hivott adu", {"3s", "Ah", "4s", "2s"}, "7s", 3},
        {"harmadik szin nem nyer", {"5d", "Ac", "4d"}, "2h", 1},
        {"egyetlen lap", {"5d"}, "2h", 1},
    };
    for (const auto& eset : esetek) {
        SCOPED_TRACE(eset.nev);
        TTalon talon;
        int szek = 1;
        // Seats are ten times the place, so a mix-up of seat and place cannot pass unnoticed.
        for (const auto& kod : eset.lapok) talon.Hozzaad(kod, szek++ * 10);
        EXPECT_EQ(talon.Nyertes(TLap(eset.adu)), eset.nyertes * 10);
        EXPECT_EQ(talon.NyeroHely(TLap(eset.adu)), eset.nyertes);
    }
}

TEST(TTalonTest, UritMindentAlaphelyzetbeTesz) {
    TTalon talon;
    talon.Hozzaad("Ah", 4);
    talon.Urit();
    EXPECT_EQ(talon.Darab(), 0);
    EXPECT_EQ(talon.Jatekos(1), 0);
    EXPECT_TRUE(talon.Lap(1).Ures());
    // An empty trick has no winning place, and Nyertes reports that as seat 0.
    EXPECT_EQ(talon.Nyertes(TLap("As")), 0);
}

TEST(TMILapMemoriaTest, SorrendbenTaroljaEsUrul) {
    TMILapMemoria memoria;
    for (int i = 0; i < TMILapMemoria::Meret; ++i) memoria.Hozzaad(i % 2 ? "Ks" : "2d");
    EXPECT_EQ(memoria.Darab(), 50);
    EXPECT_EQ(memoria.Lap(1).Kod(), "2d");
    // The fiftieth card is added at i = 49, an odd number, hence the Ks.
    EXPECT_EQ(memoria.Lap(50).Kod(), "Ks");
    memoria.Urit();
    EXPECT_EQ(memoria.Darab(), 0);
    EXPECT_TRUE(memoria.Lap(50).Ures());
}

}  // namespace
}  // namespace tippkaro
