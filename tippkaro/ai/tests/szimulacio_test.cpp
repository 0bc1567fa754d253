/*
 * Runs complete games between computer players through JatekSzimulacio and expects it to report no
 * breach. One test sweeps the rule settings and seatings, one fixes the dealer order and the size
 * of the stock, and one repeats a game from the same seed. The simulation works directly on the
 * TJatekAllapot it is handed, so seats and rules must be set before Jatek is called.
 */
#include <gtest/gtest.h>

#include "tippkaro/ai/tests/jatekszimulacio.h"
#include "tippkaro/game/trendszerveletlen.h"

namespace tippkaro {
namespace {

// Thousands of complete games over every length, 2-5 seats anywhere on the table, mixed beginner
// and pro seats and every combination of the rule flags.
TEST(JatekSzimulacioTest, SokTeljesJatekSzabalyosan) {
    // The fixed seed makes a run repeatable, so the game number in a failure message points to the
    // same game next time.
    TRendszerVeletlen veletlen(20261215);
    TJatekAllapot peldany(veletlen);
    int jatekok = 0;
    long long lapok = 0;
    std::array<int, 3> leosztasok{};
    // The divisors 3, 12, 24 and 48 nest, so 3 x 4 x 2 x 2 x 2 = 96 games cover all combinations,
    // and 2400 games do so 25 times. Game 29 has length 2, three players, compulsory trumps,
    // hidden cards and trick points for all.
    for (int kor = 0; kor < 2400; ++kor) {
        const int hossz = kor % 3;
        const int jatekosSzam = 2 + (kor / 3) % 4;
        // A random choice of jatekosSzam seats out of five.
        std::array<int, 5> szekek{1, 2, 3, 4, 5};
        // A shuffle from the back: the slot drawn is from 0 to i, so the first jatekosSzam entries
        // are a random choice without repeats.
        for (int i = 4; i > 0; --i) std::swap(szekek[i], szekek[veletlen.Veletlen(i + 1)]);
        // The same state serves all the games, so players of the last game must leave before new
        // ones sit down.
        for (int szek = 1; szek <= 5; ++szek) peldany.Jatekosok.TipusBeallit(szek, SzekTipus::Ures, "");
        for (int i = 0; i < jatekosSzam; ++i) {
            const int tipus = veletlen.Veletlen(2) ? SzekTipus::GepiProfi : SzekTipus::GepiKezdo;
            peldany.Jatekosok.TipusBeallit(szekek[i], tipus, "");
        }
        JatekSzabalyok& sz = peldany.Szabalyok;
        sz.JatekHossz = hossz;
        sz.AdutRakniKotelezo = (kor / 12) % 2 == 0;
        sz.NyiltLapok = (kor / 24) % 2 == 0;
        sz.UtesPontMindenkinek = (kor / 48) % 2 == 0;
        sz.BuntetoPont = -veletlen.Veletlen(11);
        sz.UtesPont = veletlen.Veletlen(11);
        sz.PluszPont = veletlen.Veletlen(11);

        teszt::JatekSzimulacio szimulacio(peldany);
        szimulacio.Jatek();
        ASSERT_TRUE(szimulacio.hibak.empty()) << "game " << kor << ": " << szimulacio.hibak.front() << " and "
                                              << szimulacio.hibak.size() - 1 << " more";
        ++jatekok;
        lapok += szimulacio.lejatszottLapok;
        leosztasok[hossz] += szimulacio.lejatszottLeosztasok;
    }
    EXPECT_EQ(jatekok, 2400);
    // Each length comes up in 800 of the 2400 games, with 5, 9 and 19 deals.
    EXPECT_EQ(leosztasok, (std::array<int, 3>{800 * 5, 800 * 9, 800 * 19}));
    EXPECT_GT(lapok, 2400LL * 9 * 2);
}

TEST(JatekSzimulacioTest, OsztoSorrendEsMaradekPakli) {
    struct Eset {
        std::vector<int> szekek;
        int hossz;
        std::vector<int> osztok;
    };
    // The deal starts at the lowest taken seat, passes over empty ones and wraps round.
    const Eset esetek[] = {
        {{1, 2, 3}, 0, {1, 2, 3, 1, 2}},
        {{1, 3, 5}, 0, {1, 3, 5, 1, 3}},
        {{2, 4}, 1, {2, 4, 2, 4, 2, 4, 2, 4, 2}},
    };
    for (const auto& eset : esetek) {
        TRendszerVeletlen veletlen(3);
        TJatekAllapot peldany(veletlen);
        for (int szek : eset.szekek) peldany.Jatekosok.TipusBeallit(szek, SzekTipus::GepiProfi, "");
        peldany.Szabalyok.JatekHossz = eset.hossz;
        teszt::JatekSzimulacio szimulacio(peldany);
        szimulacio.Jatek();
        EXPECT_TRUE(szimulacio.hibak.empty());
        EXPECT_EQ(szimulacio.osztok, eset.osztok);
    }
    // Five players in deal 10 of a long game: 50 cards dealt, the trump, one card left.
    TRendszerVeletlen veletlen(4);
    TJatekAllapot peldany(veletlen);
    for (int szek = 1; szek <= 5; ++szek) peldany.Jatekosok.TipusBeallit(szek, SzekTipus::GepiKezdo, "");
    peldany.Szabalyok.JatekHossz = 2;
    teszt::JatekSzimulacio szimulacio(peldany);
    szimulacio.Jatek();
    // The size is asserted first because the next line reads the tenth entry: 52 - 50 - 1 = 1, and
    // for the first deal 52 - 5 - 1 = 46.
    ASSERT_EQ(szimulacio.pakliMaradek.size(), 19u);
    EXPECT_EQ(szimulacio.pakliMaradek[9], 1);
    EXPECT_EQ(szimulacio.pakliMaradek[0], 46);
}

// The same game twice from the same seed: the decisions depend on nothing but the state.
TEST(JatekSzimulacioTest, AzonosMagbolAzonosJatek) {
    std::array<std::array<int, 5>, 2> eredmenyek{};
    for (auto& eredmeny : eredmenyek) {
        // Generator and state are made anew in each round; a shared generator would carry on where
        // the first game stopped, and the beginner seats draw from it.
        TRendszerVeletlen veletlen(7);
        TJatekAllapot peldany(veletlen);
        for (int szek = 1; szek <= 5; ++szek) {
            peldany.Jatekosok.TipusBeallit(szek, szek % 2 ? SzekTipus::GepiProfi : SzekTipus::GepiKezdo, "");
        }
        peldany.Szabalyok.JatekHossz = 2;
        teszt::JatekSzimulacio szimulacio(peldany);
        szimulacio.Jatek();
        ASSERT_TRUE(szimulacio.hibak.empty()) << szimulacio.hibak.front();
        for (int szek = 1; szek <= 5; ++szek) eredmeny[szek - 1] = peldany.Jatekosok[szek].OsszPont;
    }
    EXPECT_EQ(eredmenyek[0], eredmenyek[1]);
}

}  // namespace
}  // namespace tippkaro
