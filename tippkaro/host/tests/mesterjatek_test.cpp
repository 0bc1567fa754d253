/*
 * Plays games on the host with some seats set to Mester and checks that they keep the rules,
 * repeat for the same seed and do not depend on cards the seat cannot see. Settings are put into a
 * JatekMotor before SzerverJatekIndul() starts the game; Vegig() then plays to the end, while
 * Lep() goes step by step so that a test can look in between. Results are read from the recorded
 * view in nezet and from the state in p.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "tippkaro/ai/mester.h"
#include "tippkaro/host/mesterlatkep.h"
#include "tippkaro/host/tests/jatekellenorzes.h"
#include "tippkaro/host/tests/jatekmotor.h"

namespace tippkaro {
namespace {

using namespace teszt;
using ::testing::IsEmpty;

struct MesterEset {
    std::array<int, 5> tipusok;
    // Parallel to tipusok, with index 0 for seat 1. Flags left out of an initializer are false.
    std::array<bool, 5> mester;
    int hossz;
    bool adutRakniKotelezo;
    bool nyiltLapok;
};

// GoogleTest finds this by name and uses it to describe the parameter when a case fails.
void PrintTo(const MesterEset& e, std::ostream* os) {
    *os << "seat types";
    for (int tipus : e.tipusok) *os << ' ' << tipus;
    *os << ", Mester";
    for (bool mester : e.mester) *os << ' ' << mester;
    *os << ", length " << e.hossz << (e.adutRakniKotelezo ? ", must trump" : "")
        << (e.nyiltLapok ? ", open one-card deals" : "");
}

class MesterJatek : public ::testing::TestWithParam<MesterEset> {};

TEST_P(MesterJatek, PlaysWholeGamesByTheRules) {
    const MesterEset& e = GetParam();
    for (unsigned mag = 1; mag <= 3; ++mag) {
        JatekMotor m(e.tipusok, e.hossz, mag);
        m.beallitasok.MesterSzekek = e.mester;
        m.p.GepLapokLathatok = true;
        m.p.Szabalyok.AdutRakniKotelezo = e.adutRakniKotelezo;
        m.p.Szabalyok.NyiltLapok = e.nyiltLapok;
        m.jatek.SzerverJatekIndul();
        m.Vegig();
        EXPECT_THAT(m.hibak, IsEmpty());
        // Every card allowed, every dealer clear of the forbidden bid, every total right.
        EXPECT_THAT(JatekEllenorzes(m), IsEmpty()) << "seed " << mag;
        EXPECT_EQ(m.nezet.eredmenyMutatva, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, MesterJatek,
    ::testing::Values(
        MesterEset{{Profi, Profi, Profi, Ures, Ures}, {true, false, false}, 0, true, true},
        MesterEset{{Profi, Ures, Profi, Ures, Ures}, {true, false, true}, 1, false, true},
        MesterEset{{Profi, Profi, Profi, Profi, Profi}, {true, true, true, true, true}, 0, true, false},
        MesterEset{{Helyi, Kezdo, Profi, Profi, Ures}, {false, false, true, false}, 0, false, false},
        // A Mester setting on a seat that is not a pro seat changes nothing.
        MesterEset{{Kezdo, Kezdo, Profi, Ures, Ures}, {true, true, true}, 0, true, true}));

TEST(MesterJatek, TheSameSeedPlaysTheSameGame) {
    const auto jatek = [](unsigned mag) {
        JatekMotor m({Profi, Profi, Profi, Profi, Ures}, 0, mag);
        m.beallitasok.MesterSzekek = {true, false, true, false, false};
        m.jatek.SzerverJatekIndul();
        m.Vegig();
        // Returns copies, since the motor that owns the two lists ends with the lambda.
        return std::pair(m.nezet.dobasok, m.nezet.tippek);
    };
    EXPECT_EQ(jatek(5), jatek(5));
    // Without this check a game that ignored its seed would pass too.
    EXPECT_NE(jatek(5), jatek(6));
}

// At every card a Mester seat is about to play (stepping mode stops there), the other seats'
// hidden hands are swapped: the seat's view and its decisions stay exactly the same.
TEST(MesterJatek, NeverReadsAnotherSeatsHiddenCards) {
    JatekMotor m({Profi, Profi, Profi, Profi, Ures}, 1, 3);
    m.beallitasok.MesterSzekek = {true, true, true, true, false};
    // An open card is rightly part of another seat's view, so swapping hands would then be allowed
    // to change a decision.
    m.p.Szabalyok.NyiltLapok = false;
    m.p.LeptetoMod = true;
    m.jatek.SzerverJatekIndul();
    const auto dontesek = [&](int szek) {
        std::vector<int> d;
        for (std::uint64_t mag = 1; mag <= 2; ++mag) {
            d.push_back(MesterLap(MesterLatkep(m.p, szek, false), mag));
            // As at the start of the bidding when no card is out yet.
            if (m.p.Memoria.Darab() == 0 && m.p.Talon.Darab() == 0) {
                // The -1 means that no bid is forbidden.
                d.push_back(MesterTipp(MesterLatkep(m.p, szek, true), -1, mag));
            }
        }
        return d;
    };
    int csere = 0;
    for (int lepes = 0; lepes < 100000; ++lepes) {
        const int szek = m.p.Szamlalok.SoronLevo;
        // Stepping also pauses on a full trick waiting to be cleared; no card is about to be
        // chosen there.
        if (m.nezet.leptetEnged && m.p.Talon.Darab() < m.p.Szamlalok.JatekosSzam) {
            // Two other seats holding as many cards as each other trade their hands.
            const int a = m.Kovetkezo(szek), b = m.Kovetkezo(a);
            auto& kezA = m.p.Jatekosok[a].Lapok;
            auto& kezB = m.p.Jatekosok[b].Lapok;
            // Hand sizes are visible, so unequal hands are skipped. When szek plays third of four,
            // the next seat still holds its card for this trick and the one after has played, so
            // they differ by one.
            if (kezA.Darab() == kezB.Darab() && kezA.Darab() > 0) {
                const auto elotte = dontesek(szek);
                std::swap(kezA, kezB);
                EXPECT_EQ(dontesek(szek), elotte) << "seat " << szek << ", step " << lepes;
                // Restores the hands so that the game goes on as dealt.
                std::swap(kezA, kezB);
                ++csere;
            }
        }
        if (!m.Lep()) break;
    }
    EXPECT_EQ(m.nezet.eredmenyMutatva, 1);
    // Guards against a run in which the comparison hardly ever took place.
    EXPECT_GT(csere, 20);
}

TEST(MesterJatek, InAnOpenOneCardDealItsOwnCardIsHiddenFromIt) {
    JatekMotor m({Profi, Profi, Profi, Ures, Ures});
    m.beallitasok.MesterSzekek = {true, true, true, false, false};
    m.p.LeptetoMod = true;
    m.jatek.SzerverJatekIndul();
    const int szek = m.p.Szamlalok.SoronLevo;
    const TMesterLatkep l = MesterLatkep(m.p, szek, false);
    EXPECT_EQ(l.Kez.Lap(1).Kod(), "??");
    for (int masik = 1; masik <= 3; ++masik) {
        const std::string vart = masik == szek ? "" : m.p.Jatekosok[masik].Lapok.Lap(1).Kod();
        EXPECT_EQ(l.MasokLapjai[masik - 1].Kod(), vart);
    }
}

}  // namespace
}  // namespace tippkaro
