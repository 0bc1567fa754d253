/*
 * Checks the rules that need no running game: the deal schedule, the forbidden bid, the scoring,
 * the legal cards, the seat order and the final ranking. Most tests compare fixed inputs with
 * results worked out by hand. Menetrend and Kez build the schedules and hands they use.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tippkaro/game/jatekszabalyok.h"
#include "tippkaro/game/leosztastabla.h"
#include "tippkaro/game/szabalyoslap.h"
#include "tippkaro/game/tiltotttipp.h"
#include "tippkaro/game/ulesrend.h"
#include "tippkaro/game/vegeredmeny.h"

namespace tippkaro {
namespace {

// Collects the cards per deal for a whole game; an unknown length has no deals and gives an empty
// list.
std::vector<int> Menetrend(int jatekHossz) {
    std::vector<int> lapok;
    for (int leosztas = 1; leosztas <= LeosztasokSzama(jatekHossz); ++leosztas) {
        lapok.push_back(LeosztottLapok(jatekHossz, leosztas));
    }
    return lapok;
}

TEST(LeosztasTablaTest, HaromJatekhossz) {
    EXPECT_EQ(Menetrend(0), (std::vector<int>{1, 3, 5, 3, 1}));
    EXPECT_EQ(Menetrend(1), (std::vector<int>{1, 2, 3, 4, 5, 4, 3, 2, 1}));
    EXPECT_EQ(LeosztasokSzama(2), 19);
    EXPECT_EQ(LeosztottLapok(2, 10), 10);
    EXPECT_EQ(LeosztottLapok(2, 19), 1);
    // Deal 20 lies past the end of the long game and deal 0 before the start of the short one;
    // both give 0.
    EXPECT_EQ(LeosztottLapok(2, 20), 0);
    EXPECT_EQ(LeosztottLapok(0, 0), 0);
    EXPECT_EQ(LeosztasokSzama(3), 0);
}

// The forbidden bid is the number of cards less the sum of the other bids: 5 - 3 = 2. With 5 - 7 =
// -2 the result is negative and matches no possible bid.
TEST(TiltottTippTest, AzOsztoNemTippelhetiAMaradekot) {
    // Three players, five cards.
    EXPECT_EQ(TiltottTipp(5, 2 + 1), 2);
    EXPECT_EQ(TiltottTipp(5, 4 + 3), -2);
    // Two players, one card.
    EXPECT_EQ(TiltottTipp(1, 0), 1);
    EXPECT_EQ(TiltottTipp(1, 1), 0);
}

TEST(LeosztasPontTest, AlapszabalyokkalEsMindenkinekJaroUtespontokkal) {
    struct Eset {
        int vallalt;
        int teljesitett;
        int csakJoknak;
        int mindenkinek;
    };
    // With the default rules 3/3 gives 5 + 3 x 2 = 11. For 2/4 the two tricks of difference cost 2
    // x -2 = -4; when tricks count for everybody, 4 x 2 = 8 is added, which makes 4.
    const Eset esetek[] = {{3, 3, 11, 11}, {0, 0, 5, 5}, {2, 4, -4, 4}, {4, 1, -6, -4}, {0, 2, -4, 0}};
    JatekSzabalyok szabalyok;
    for (const auto& eset : esetek) {
        SCOPED_TRACE(testing::Message() << eset.vallalt << "/" << eset.teljesitett);
        szabalyok.UtesPontMindenkinek = false;
        EXPECT_EQ(szabalyok.LeosztasPont(eset.vallalt, eset.teljesitett), eset.csakJoknak);
        szabalyok.UtesPontMindenkinek = true;
        EXPECT_EQ(szabalyok.LeosztasPont(eset.vallalt, eset.teljesitett), eset.mindenkinek);
    }
}

// The expected points in the scoring test rest on these defaults, so changing one here means
// working those out again.
TEST(JatekSzabalyokTest, Alapertekek) {
    const JatekSzabalyok szabalyok;
    EXPECT_EQ(szabalyok.JatekHossz, 0);
    EXPECT_TRUE(szabalyok.NyiltLapok);
    EXPECT_TRUE(szabalyok.AdutRakniKotelezo);
    EXPECT_FALSE(szabalyok.UtesPontMindenkinek);
    EXPECT_EQ(szabalyok.UtesPont, 2);
    EXPECT_EQ(szabalyok.BuntetoPont, -2);
    EXPECT_EQ(szabalyok.PluszPont, 5);
}

// The cards fill the slots in the order given, so the first code is slot 1.
THand Kez(std::initializer_list<const char*> kodok) {
    THand kez;
    for (const char* kod : kodok) kez.Hozzaad(kod);
    return kez;
}

// The expected reasons are listed by slot, so vart[0] belongs to slot 1. The last case lists one
// more than the hand has cards and thereby asks for an empty slot.
TEST(SzabalyosLapTest, TiltasOkaAKezekEsHivasokTablajan) {
    const int pikk = 3;
    TTalon korHivas;
    korHivas.Hozzaad("Th", 1);
    TTalon ures;
    struct Eset {
        THand kez;
        const TTalon* talon;
        bool aduKotelezo;
        std::vector<TLapTiltas> vart;
    };
    using enum TLapTiltas;
    // Hearts are led and spades are trump. The first hand holds hearts, so its 2s and Kd are
    // refused; the second has none and must play its 2s while trumping is compulsory.
    const Eset esetek[] = {
        {Kez({"Ah", "2s", "5h", "Kd"}), &korHivas, true, {Nincs, SzintKell, Nincs, SzintKell}},
        {Kez({"Ad", "2s", "5c"}), &korHivas, true, {AdutKell, Nincs, AdutKell}},
        {Kez({"Ad", "2s", "5c"}), &korHivas, false, {Nincs, Nincs, Nincs}},
        {Kez({"Ad", "5c"}), &korHivas, true, {Nincs, Nincs}},
        {Kez({"Ad", "2s", "5h"}), &ures, true, {Nincs, Nincs, Nincs}},
        {Kez({"Ad"}), &ures, true, {Nincs, UresHely}},
    };
    for (const auto& e : esetek) {
        for (std::size_t h = 1; h <= e.vart.size(); ++h) {
            SCOPED_TRACE(testing::Message() << e.kez.Lap(1).Kod() << " slot " << h);
            const int hely = static_cast<int>(h);
            EXPECT_EQ(LapTiltasa(e.kez, hely, *e.talon, pikk, e.aduKotelezo), e.vart[h - 1]);
            // The yes-or-no rule the host and the computer use says the same.
            EXPECT_EQ(LapMegengedett(e.kez, hely, *e.talon, pikk, e.aduKotelezo), e.vart[h - 1] == Nincs);
        }
    }
    EXPECT_EQ(LapTiltasOka(TLapTiltas::SzintKell), "Színre színt kell adni.");
    EXPECT_EQ(LapTiltasOka(TLapTiltas::AdutKell), "Ha nincs a hívott színből, adut kell adni.");
    EXPECT_EQ(LapTiltasOka(TLapTiltas::Nincs), "");
}

// Tests the overload that gets the led suit directly, without a trick on the table.
TEST(SzabalyosLapTest, SzinkenyszerEsAduKenyszer) {
    const int kor = 2, pikk = 3;
    const THand szinnel = Kez({"Ah", "2s", "5h", "Kd"});
    // Holding the led suit: only that suit, even if a trump would win.
    EXPECT_TRUE(SzabalyosLap(szinnel, 1, kor, pikk, true));
    EXPECT_TRUE(SzabalyosLap(szinnel, 3, kor, pikk, false));
    EXPECT_FALSE(SzabalyosLap(szinnel, 2, kor, pikk, true));
    EXPECT_FALSE(SzabalyosLap(szinnel, 4, kor, pikk, false));

    const THand szinNelkul = Kez({"Ad", "2s", "5c"});
    EXPECT_FALSE(SzabalyosLap(szinNelkul, 1, kor, pikk, true));
    EXPECT_TRUE(SzabalyosLap(szinNelkul, 2, kor, pikk, true));
    EXPECT_TRUE(SzabalyosLap(szinNelkul, 1, kor, pikk, false));
    EXPECT_TRUE(SzabalyosLap(szinNelkul, 3, kor, pikk, false));
    // No led suit, no trump: anything.
    EXPECT_TRUE(SzabalyosLap(Kez({"Ad", "5c"}), 1, kor, pikk, true));

    // Playing slot 1 leaves a hole and 2h stays in slot 2, so the numbers do not shift and the
    // hole itself is refused.
    THand lyukas = Kez({"Ah", "2h"});
    lyukas.Kivesz(1);
    EXPECT_FALSE(SzabalyosLap(lyukas, 1, kor, pikk, true));
    EXPECT_TRUE(SzabalyosLap(lyukas, 2, kor, pikk, true));
}

// The search wraps round from seat 5 to seat 1 and may start from an empty seat, as with 2, which
// leads to 3. A table without players gives 0.
TEST(UlesrendTest, KovetkezoSzekAtugorjaAzUreseket) {
    const TUlesrend ulesrend{true, false, true, false, true};
    EXPECT_EQ(KovetkezoSzek(ulesrend, 1), 3);
    EXPECT_EQ(KovetkezoSzek(ulesrend, 3), 5);
    EXPECT_EQ(KovetkezoSzek(ulesrend, 5), 1);
    EXPECT_EQ(KovetkezoSzek(ulesrend, 2), 3);
    EXPECT_EQ(ElsoSzek(ulesrend), 1);
    EXPECT_EQ(JatekosokSzama(ulesrend), 3);
    EXPECT_EQ(ElsoSzek(TUlesrend{false, false, false, true, true}), 4);
    EXPECT_EQ(KovetkezoSzek(TUlesrend{}, 3), 0);
}

// Seat 5 is not in play, so its 99 points must not appear. Seats 2 and 3 tie at 30: they keep
// their seat order, share place 1, and the second gets an empty label. The next player is placed
// 2nd, not 3rd.
TEST(VegeredmenyTest, HolteversenyKozosHellyelEsUresCimkevel) {
    const auto sorok = Vegeredmeny(TUlesrend{true, true, true, true, false}, {12, 30, 30, -4, 99});
    ASSERT_EQ(sorok.size(), 4u);
    const int szekek[] = {2, 3, 1, 4};
    const char* cimkek[] = {"1.", "", "2.", "3."};
    const int helyek[] = {1, 1, 2, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sorok[i].Szek, szekek[i]);
        EXPECT_EQ(sorok[i].Cimke, cimkek[i]);
        EXPECT_EQ(sorok[i].Hely, helyek[i]);
    }
    EXPECT_EQ(sorok[0].Pont, 30);
    EXPECT_EQ(sorok[3].Pont, -4);
}

}  // namespace
}  // namespace tippkaro
