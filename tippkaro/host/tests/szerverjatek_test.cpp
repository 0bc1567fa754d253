/*
 * Plays complete games on the host through a JatekMotor and compares what its recorded view,
 * timers and state hold with the rules of the game. Rules and modes are set first, then
 * SzerverJatekIndul() starts the game. From there Vegig() plays to the end, Lep() advances by one
 * step, or a test acts as the own player with dialog answers, double-clicks and hand-fired timers.
 * The recorded lists in nezet keep the order of events, so many checks pick entries by position.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tippkaro/game/leosztastabla.h"
#include "tippkaro/host/tests/jatekellenorzes.h"
#include "tippkaro/host/tests/jatekmotor.h"
#include "tippkaro/net/leosztasmezo.h"

namespace tippkaro {
namespace {

using namespace teszt;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct JatekEset {
    // Index 0 is seat 1; Ures leaves a seat out of the game.
    std::array<int, 5> tipusok;
    int hossz;
    unsigned mag;
};

// GoogleTest finds this by name and prints the case with it when a test fails.
void PrintTo(const JatekEset& eset, std::ostream* os) {
    *os << "seat types";
    for (int tipus : eset.tipusok) *os << ' ' << tipus;
    *os << ", length " << eset.hossz << ", seed " << eset.mag;
}

class EgeszJatek : public ::testing::TestWithParam<JatekEset> {};

TEST_P(EgeszJatek, RunsToTheResultsByTheRules) {
    const JatekEset& eset = GetParam();
    JatekMotor m(eset.tipusok, eset.hossz, eset.mag);
    m.p.GepLapokLathatok = true;
    m.jatek.SzerverJatekIndul();
    m.Vegig();

    EXPECT_THAT(m.hibak, IsEmpty());
    EXPECT_THAT(JatekEllenorzes(m), IsEmpty());
    EXPECT_FALSE(m.p.JatekFut);
    EXPECT_EQ(m.nezet.eredmenyMutatva, 1);
    // The check of the last but one entry below needs at least two entries.
    ASSERT_GE(m.nezet.naplo.size(), 2u);
    EXPECT_EQ(m.nezet.naplo.end()[-2], "JatekVege");
    EXPECT_EQ(m.nezet.naplo.back(), "EredmenyMutat");
    // A timer still running after the results would act on a finished game.
    EXPECT_FALSE(m.idoMero.Fut());
    EXPECT_FALSE(m.lepesIdoMero.Fut());

    // The ranking: highest total first, every non-empty seat once.
    const auto eredmeny = m.jatek.Eredmeny();
    ASSERT_EQ(static_cast<int>(eredmeny.size()), m.p.Jatekosok.JatekosSzam());
    for (std::size_t i = 0; i < eredmeny.size(); ++i) {
        // Points are looked up by the seat stored in the row, since a row's position is its rank
        // and not its seat.
        EXPECT_EQ(eredmeny[i].Pont, m.p.Jatekosok[eredmeny[i].Szek].OsszPont);
        if (i > 0) {
            EXPECT_GE(eredmeny[i - 1].Pont, eredmeny[i].Pont);
        }
    }

    // The score sheet: a line per deal of the schedule, each with the deal's points by the rules
    // and running totals that end in the host's.
    const auto& sorok = m.nezet.pontozolap.Sorok();
    ASSERT_EQ(static_cast<int>(sorok.size()), LeosztasokSzama(eset.hossz));
    std::array<int, 5> osszesen{};
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        const TLeosztasEredmeny& sor = sorok[i];
        EXPECT_EQ(sor.Leosztas, static_cast<int>(i) + 1);
        EXPECT_EQ(sor.Lapok, LeosztottLapok(eset.hossz, sor.Leosztas));
        // Stops the test on a bad dealer, because the seat number minus one is used as an index.
        // The dealer must also have taken part in the deal.
        ASSERT_TRUE(sor.Oszto >= 1 && sor.Oszto <= 5 && sor.Szekek[sor.Oszto - 1]);
        int vallalasok = 0, utesek = 0;
        for (int szek = 1; szek <= 5; ++szek) {
            const auto& sz = sor.Szekek[szek - 1];
            // A line has an entry exactly for the occupied seats, so an empty seat is skipped and
            // a missing player is an error.
            ASSERT_EQ(sz.has_value(), m.p.Jatekosok[szek].NemUres());
            if (!sz) continue;
            EXPECT_EQ(sz->Pont, m.p.Szabalyok.LeosztasPont(sz->Vallalt, sz->Teljesitett));
            osszesen[szek - 1] += sz->Pont;
            // The total is added up here independently: 7 points in one deal and -2 in the next
            // must show as 7 and then 5.
            EXPECT_EQ(sz->OsszPont, osszesen[szek - 1]);
            vallalasok += sz->Vallalt;
            utesek += sz->Teljesitett;
        }
        // Every trick goes to one seat, so the tricks taken add up to the number of cards in a
        // hand.
        EXPECT_EQ(utesek, sor.Lapok);
        // With three cards and earlier bids of 1 and 1, a dealer's bid of 1 would make the sum 3
        // and is not allowed.
        EXPECT_NE(vallalasok, sor.Lapok) << "the dealer's restriction";
    }
    for (int szek = 1; szek <= 5; ++szek) {
        if (m.p.Jatekosok[szek].NemUres())
            EXPECT_EQ(sorok.back().Szekek[szek - 1]->OsszPont, m.p.Jatekosok[szek].OsszPont);
    }

    m.jatek.SzerverUjJatekraVar();
    EXPECT_EQ(m.ujJatek, 1);
}

// The cases vary the number of players from two to five, leave gaps between occupied seats, use
// the three game lengths and mix local, network and computer players.
INSTANTIATE_TEST_SUITE_P(Ulesrendek, EgeszJatek,
                         ::testing::Values(JatekEset{{Helyi, Kezdo, Profi, Ures, Ures}, 0, 1},
                                           JatekEset{{Kezdo, Profi, Ures, Ures, Ures}, 1, 2},
                                           JatekEset{{Profi, Profi, Profi, Profi, Profi}, 2, 3},
                                           JatekEset{{Helyi, Ures, Kezdo, Ures, Profi}, 1, 4},
                                           JatekEset{{Kezdo, Kezdo, Ures, Kezdo, Kezdo}, 2, 5},
                                           JatekEset{{Halo, Helyi, Profi, Halo, Ures}, 0, 6},
                                           JatekEset{{Ures, Ures, Helyi, Kezdo, Ures}, 2, 7},
                                           JatekEset{{Profi, Kezdo, Profi, Kezdo, Profi}, 0, 8}));

TEST(SzerverJatek, DealerAndFirstBidderGoRoundSeatsOneToThree) {
    JatekMotor m({Helyi, Kezdo, Profi, Ures, Ures});
    m.jatek.SzerverJatekIndul();
    m.Vegig();
    EXPECT_THAT(m.nezet.osztok, ElementsAre(1, 2, 3, 1, 2));
    // Deals of 1, 3, 5, 3, 1 cards to three seats.
    EXPECT_EQ(m.nezet.leosztott.size(), (1u + 3 + 5 + 3 + 1) * 3);
    std::vector<int> elsoTippelo;
    // Three seats bid once per deal, so every third entry opens a new deal's bidding.
    for (std::size_t i = 0; i < m.nezet.tippek.size(); i += 3) elsoTippelo.push_back(m.nezet.tippek[i].first);
    // The first bidder is the seat after the dealer, with 3 followed by 1.
    EXPECT_THAT(elsoTippelo, ElementsAre(2, 3, 1, 2, 3));
    // The seat that bids first also leads the first trick.
    EXPECT_EQ(m.nezet.dobasok.front().szek, 2);
}

TEST(SzerverJatek, SeatsOneThreeFivePlayInTurnAndFiveIsFollowedByOne) {
    JatekMotor m({Profi, Ures, Kezdo, Ures, Profi});
    m.jatek.SzerverJatekIndul();
    m.Vegig();
    EXPECT_THAT(m.nezet.osztok, ElementsAre(1, 3, 5, 1, 3));
    std::vector<int> tippelok;
    for (const auto& tipp : m.nezet.tippek) tippelok.push_back(tipp.first);
    // Keeps the first two deals of three bids. With seat 1 dealing the order is 3, 5, 1, and with
    // seat 3 dealing it is 5, 1, 3: empty seats are passed over and the dealer comes last.
    tippelok.resize(6);
    EXPECT_THAT(tippelok, ElementsAre(3, 5, 1, 5, 1, 3));
    // Cards are handed out in the same order, beginning after the dealer.
    EXPECT_EQ(m.nezet.leosztott[0].szek, 3);
    EXPECT_EQ(m.nezet.leosztott[1].szek, 5);
    EXPECT_EQ(m.nezet.leosztott[2].szek, 1);
}

TEST(SzerverJatek, ComputerDealerNeverBidsTheForbiddenBid) {
    // Many short games: every dealer is a computer, and beginners and pros both deal.
    int osztasok = 0;
    for (unsigned mag = 1; mag <= 30; ++mag) {
        // Four players and five deals make the dealers 1, 2, 3, 4, 1, which brings in both levels.
        JatekMotor m({Kezdo, Profi, Kezdo, Profi, Ures}, 0, mag);
        m.p.GepLapokLathatok = true;
        m.jatek.SzerverJatekIndul();
        m.Vegig();
        ASSERT_THAT(JatekEllenorzes(m), IsEmpty()) << "seed " << mag;
        osztasok += static_cast<int>(m.nezet.osztok.size());
    }
    // Shows that every game ran through its five deals, so the rule was tested 150 times.
    EXPECT_EQ(osztasok, 30 * 5);
}

TEST(SzerverJatek, StatusPanelsFollowDealAndTrick) {
    JatekMotor m({Profi, Profi, Ures, Ures, Ures});
    m.jatek.SzerverJatekIndul();
    m.Vegig();
    std::vector<std::string> allapot;
    for (const auto& sor : m.nezet.naplo) {
        // The log holds all kinds of events; this keeps the panel updates in order. Repeated texts
        // stay in, which is why the expected list has "Kör: 1" twice for the single trick of deal
        // 1.
        if (sor.starts_with("Allapot")) allapot.push_back(sor);
    }
    // Deal 2 has three tricks.
    EXPECT_THAT(
        std::vector(allapot.begin(), allapot.begin() + 8),
        ElementsAre("Allapot 1 Leosztás: 1", "Allapot 2 Kör: 1", "Allapot 2 Kör: 1", "Allapot 1 Leosztás: 2",
                    "Allapot 2 Kör: 1", "Allapot 2 Kör: 2", "Allapot 2 Kör: 3", "Allapot 1 Leosztás: 3"));
}

// Which hand cards the host's table shows in the first deal (one card) and the second (three).
struct LathatosagEset {
    std::array<int, 5> tipusok;
    bool gepLapokLathatok;
    bool nyiltLapok;
    // The expected result for a card is chosen by whose it is and by the deal, so a case needs
    // four values.
    bool sajatElsoben, masokElsoben, sajatMasodikban, masokMasodikban;
};

class Lathatosag : public ::testing::TestWithParam<LathatosagEset> {};

TEST_P(Lathatosag, CardsAreDealtFaceUpOnlyWhereTheRulesSay) {
    const LathatosagEset& e = GetParam();
    JatekMotor m(e.tipusok);
    m.p.GepLapokLathatok = e.gepLapokLathatok;
    m.p.Szabalyok.NyiltLapok = e.nyiltLapok;
    m.jatek.SzerverJatekIndul();
    m.Vegig();
    // In the cases without a local player no dealt card belongs to this seat, and the values for
    // the others apply to all cards.
    const int sajat = m.p.SajatSzek;
    // Deal 1: three cards, deal 2: nine.
    for (std::size_t i = 0; i < 12; ++i) {
        const auto& lap = m.nezet.leosztott[i];
        // Three seats get one card in deal 1, which are entries 0 to 2; entries 3 to 11 are the
        // three cards per seat of deal 2.
        const bool masodik = i >= 3;
        const bool vart = lap.szek == sajat ? (masodik ? e.sajatMasodikban : e.sajatElsoben)
                                            : (masodik ? e.masokMasodikban : e.masokElsoben);
        EXPECT_EQ(lap.kod != "??", vart) << "card " << i << " of seat " << lap.szek;
        EXPECT_TRUE(LapKodErvenyes(lap.kod, true));
    }
}

// After the seat types come the computers' cards shown, open one-card deals, and then own and
// others in deal 1, own and others in deal 2. In the third case showing the computers' cards
// outweighs the open-card rule, so the own single card is visible as well.
INSTANTIATE_TEST_SUITE_P(
    Esetek, Lathatosag,
    ::testing::Values(
        // Own seat: one open card hides the own card and shows the others.
        LathatosagEset{{Helyi, Kezdo, Profi, Ures, Ures}, false, true, false, true, true, false},
        LathatosagEset{{Helyi, Kezdo, Profi, Ures, Ures}, false, false, true, false, true, false},
        LathatosagEset{{Helyi, Kezdo, Profi, Ures, Ures}, true, true, true, true, true, true},
        // No own seat: nothing face up but the open one-card deal, unless the computers' cards are shown.
        LathatosagEset{{Kezdo, Ures, Profi, Profi, Ures}, false, true, false, true, false, false},
        LathatosagEset{{Kezdo, Ures, Profi, Profi, Ures}, false, false, false, false, false, false},
        LathatosagEset{{Kezdo, Ures, Profi, Profi, Ures}, true, true, true, true, true, true}));

TEST(SzerverJatek, SteppingModeWaitsForTovabbButNeverForBids) {
    JatekMotor m({Helyi, Kezdo, Profi, Ures, Ures});
    m.p.LeptetoMod = true;
    m.p.GepLapokLathatok = true;
    m.jatek.SzerverJatekIndul();
    EXPECT_TRUE(m.nezet.leptetLathato);
    // Seats 2 and 3 bid at once; the own dialog is open.
    ASSERT_TRUE(m.nezet.utesAblak);
    // Seat 1 deals and bids last, so both computers have bid before its dialog opens, without any
    // click.
    EXPECT_EQ(m.nezet.tippek.size(), 2u);
    m.jatek.UtesAblakValasz(ElsoTipp(m.nezet.utesAblak->tiltott, 1));

    // Seat 2 leads: nothing happens until "Tovább".
    EXPECT_TRUE(m.nezet.leptetEnged);
    EXPECT_FALSE(m.idoMero.Fut());
    EXPECT_FALSE(m.lepesIdoMero.Fut());
    EXPECT_TRUE(m.nezet.dobasok.empty());
    // The bar of seat 2 (index 1) stands at its full value, as nothing counts down while the game
    // waits for the click.
    EXPECT_EQ(m.nezet.csik[1], m.jatek.ReakcioIdo());
    m.jatek.LeptetGombClick();
    ASSERT_EQ(m.nezet.dobasok.size(), 1u);
    m.jatek.LeptetGombClick();
    ASSERT_EQ(m.nezet.dobasok.size(), 2u);
    EXPECT_FALSE(m.nezet.leptetEnged);
    // The own card; then the full trick stays until the next click.
    ASSERT_TRUE(m.jatek.LapraVar());
    // While the own card is awaited, the button must not play one in the player's place.
    m.jatek.LeptetGombClick();
    EXPECT_EQ(m.nezet.dobasok.size(), 2u);
    m.jatek.LapDblClick(1, 1);
    EXPECT_EQ(m.nezet.dobasok.size(), 3u);
    EXPECT_TRUE(m.nezet.leptetEnged);
    // All three cards are out but the trick has no winner recorded yet; the next click settles it.
    EXPECT_TRUE(m.nezet.utesNyertesek.empty());
    m.jatek.LeptetGombClick();
    EXPECT_EQ(m.nezet.utesNyertesek.size(), 1u);

    m.Vegig();
    EXPECT_EQ(m.nezet.eredmenyMutatva, 1);
    // Clicks alone drive the play in this mode, so this timer is never started in the whole game.
    EXPECT_EQ(m.idoMero.inditasok, 0);
    EXPECT_EQ(m.lepesIdoMero.inditasok, 2 * 5);  // only the computer bids start a bar
    EXPECT_THAT(JatekEllenorzes(m), IsEmpty());
}

TEST(SzerverJatek, LocalOwnPlayerHasNoTimeLimit) {
    JatekMotor m({Kezdo, Helyi, Ures, Ures, Ures});
    m.jatek.SzerverJatekIndul();
    // Seat 1 deals, so the own seat 2 bids first.
    ASSERT_TRUE(m.nezet.utesAblak);
    EXPECT_FALSE(m.nezet.utesAblak->visszaszamol);
    EXPECT_EQ(m.nezet.utesAblak->lapok, 1);
    EXPECT_EQ(m.nezet.utesAblak->tiltott, -1);
    // The answer carries the game on by itself: the computer dealer bids and the turn returns to
    // seat 2 before the call ends.
    m.jatek.UtesAblakValasz(0);
    EXPECT_FALSE(m.nezet.utesAblak);
    // Seat 1 (the beginner dealer) bid; seat 2 leads with its bar at 0 and nothing counting.
    ASSERT_TRUE(m.jatek.LapraVar());
    EXPECT_EQ(m.nezet.csik[1], 0);
    EXPECT_TRUE(m.nezet.csikLathato[1]);
    EXPECT_FALSE(m.lepesIdoMero.Fut());
    EXPECT_FALSE(m.idoMero.Fut());
}

TEST(SzerverJatek, OwnDealerDialogForbidsTheBidThatMakesTheSumRight) {
    // The own seat 1 deals the one-card deal 1, so it bids last.
    JatekMotor m({Helyi, Profi, Profi, Ures, Ures});
    m.jatek.SzerverJatekIndul();
    ASSERT_TRUE(m.nezet.utesAblak);
    const int masok = m.p.Jatekosok[2].Vallalt + m.p.Jatekosok[3].Vallalt;
    // One trick less the other bids: a sum of 0 forbids 1, a sum of 1 forbids 0, and a sum of 2
    // gives -1, which forbids nothing. The refusal is therefore tried only for a value from 0 up.
    EXPECT_EQ(m.nezet.utesAblak->tiltott, 1 - masok);
    // The dialog's forbidden bid and one above K are refused.
    if (1 - masok >= 0) {
        m.jatek.UtesAblakValasz(1 - masok);
        EXPECT_TRUE(m.nezet.utesAblak);
    }
    m.jatek.UtesAblakValasz(2);
    EXPECT_TRUE(m.nezet.utesAblak);
    // The countdown's beginner bid is allowed and closes the dialog.
    m.jatek.UtesAblakIdoLejart();
    EXPECT_FALSE(m.nezet.utesAblak);
    EXPECT_NE(m.p.Jatekosok[1].Vallalt + masok, 1);
}

TEST(SzerverJatek, OwnPlayerWithANetworkSeatPresentCountsDownAndThenABeginnerCardIsPlayed) {
    JatekMotor m({Halo, Helyi, Ures, Ures, Ures});
    m.beallitasok.ReakcioIdo = 10;
    m.jatek.SzerverJatekIndul();
    ASSERT_TRUE(m.nezet.utesAblak);
    // With a network seat in the game the local player is timed too, unlike in the test above.
    EXPECT_TRUE(m.nezet.utesAblak->visszaszamol);
    m.jatek.UtesAblakValasz(0);
    // Seat 2 leads the first trick.
    m.Lep();  // seat 1 (network) bids
    ASSERT_TRUE(m.jatek.LapraVar());
    EXPECT_EQ(m.nezet.csik[1], 10);
    // Nine ticks take the bar from 10 to 1 without a card; the tenth, after the loop, plays one
    // for the player.
    for (int tick = 1; tick < 10; ++tick) {
        ASSERT_TRUE(m.lepesIdoMero.Fut());
        EXPECT_EQ(m.lepesIdoMero.ido, 1000);
        m.lepesIdoMero.Tuzel();
        EXPECT_EQ(m.nezet.csik[1], 10 - tick);
    }
    EXPECT_TRUE(m.nezet.dobasok.empty());
    m.lepesIdoMero.Tuzel();
    ASSERT_EQ(m.nezet.dobasok.size(), 1u);
    EXPECT_EQ(m.nezet.dobasok[0].szek, 2);
    EXPECT_FALSE(m.jatek.LapraVar());
    // Once seat 2 has played, the host asks the network player in seat 1 for a card.
    EXPECT_EQ(m.UtolsoKulcsszo(1), Kulcsszo::LAPOT);
}

TEST(SzerverJatek, DoubleClicksOutsideTheOwnTurnOnEmptySlotsOrOnForbiddenCardsDoNothing) {
    // A long game: the own seat follows often enough to hold cards it may not play.
    JatekMotor m({Profi, Helyi, Profi, Ures, Ures}, 2, 11);
    m.p.GepLapokLathatok = true;
    m.jatek.SzerverJatekIndul();
    m.jatek.LapDblClick(2, 1);  // the bidding runs
    EXPECT_TRUE(m.nezet.dobasok.empty());
    int tiltottProbak = 0;
    while (m.p.JatekFut) {
        if (m.jatek.LapraVar()) {
            const std::size_t elotte = m.nezet.dobasok.size();
            // A real card, but of another seat, so it must be refused even though a card is
            // awaited.
            m.jatek.LapDblClick(1, m.p.Jatekosok[1].Lapok.ElsoLap());
            const THand& kez = m.p.Jatekosok[2].Lapok;
            // Runs from one below the first slot to one above the last, so numbers outside the
            // hand are tried along with the empty slots.
            for (int hely = 0; hely <= THand::Meret + 1; ++hely) {
                const bool ures = kez.Lap(hely).Ures();
                // Leading allows any card. Otherwise the card is measured against the suit of the
                // first card on the table and the trump suit.
                const bool szabalyos =
                    !ures && (m.p.Talon.Darab() == 0 ||
                              SzabalyosLap(kez, hely, m.p.Talon.Lap(1).Szin(), m.p.Adu.Szin(), true));
                if (szabalyos) continue;
                // Counted so that the last check can prove that forbidden cards really came up
                // during the game.
                if (!ures) ++tiltottProbak;
                m.jatek.LapDblClick(2, hely);
            }
            ASSERT_EQ(m.nezet.dobasok.size(), elotte);
            ASSERT_TRUE(m.jatek.LapraVar());
        }
        // Lets the game play on, including the own card that the refused clicks left unplayed.
        ASSERT_TRUE(m.Lep());
    }
    EXPECT_THAT(JatekEllenorzes(m), IsEmpty());
    EXPECT_GT(tiltottProbak, 0);
}

TEST(SzerverJatek, AGameAbortedInTheMiddleOfATrickLeavesNothingBehindForTheNextGame) {
    JatekMotor m({Profi, Kezdo, Helyi, Ures, Ures}, 1, 3);
    m.p.GepLapokLathatok = true;
    m.jatek.SzerverJatekIndul();
    while (m.p.Szamlalok.LeosztasSzam < 3 || m.p.Talon.Darab() == 0) ASSERT_TRUE(m.Lep());
    // The loop above ends in deal 3 or later with a card on the table, so there are hands, bids
    // and a started trick to be cleared.
    m.jatek.JatekMegszakit();
    EXPECT_FALSE(m.p.JatekFut);
    EXPECT_EQ(m.p.Talon.Darab(), 0);
    EXPECT_EQ(m.nezet.naplo.back(), "Alaphelyzet");

    // Empties the recorded view, so that the checks below count the second game alone.
    m.nezet.Torol();
    m.jatek.SzerverJatekIndul();
    m.Vegig();
    EXPECT_THAT(JatekEllenorzes(m), IsEmpty());
    // The new game begins with dealer 1 again instead of carrying on from the dealer of the
    // aborted deal.
    EXPECT_EQ(m.nezet.osztok.front(), 1);
    EXPECT_EQ(m.nezet.eredmenyMutatva, 1);
}

}  // namespace
}  // namespace tippkaro
