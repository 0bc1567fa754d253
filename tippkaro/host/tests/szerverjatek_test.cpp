#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tippkaro/game/leosztastabla.h"
#include "tippkaro/host/tests/jatekmotor.h"
#include "tippkaro/net/leosztasmezo.h"

namespace tippkaro {
namespace {

using teszt::FelvevoNezet;
using teszt::JatekMotor;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr int Helyi = SzekTipus::Helyi;
constexpr int Halo = SzekTipus::Halozati;
constexpr int Kezdo = SzekTipus::GepiKezdo;
constexpr int Profi = SzekTipus::GepiProfi;
constexpr int Ures = SzekTipus::Ures;

std::string S(int szam) {
    return std::to_string(szam);
}

// Replays a finished game from what the table showed and checks it against the rules: dealers,
// deal order, bidding order and the forbidden bid, order of play, trick winners, the chat lines
// and the totals. Needs every card dealt face up.
std::vector<std::string> JatekEllenorzes(const JatekMotor& m) {
    std::vector<std::string> hibak;
    const FelvevoNezet& n = m.nezet;
    const auto& jatekosok = m.p.Jatekosok;
    const int hossz = m.p.Szabalyok.JatekHossz;
    const int leosztasok = LeosztasokSzama(hossz);
    const int jatekosSzam = jatekosok.JatekosSzam();
    auto hiba = [&](int leosztas, const std::string& mi) {
        hibak.push_back("deal " + S(leosztas) + ": " + mi);
    };
    if (static_cast<int>(n.osztok.size()) != leosztasok || static_cast<int>(n.aduk.size()) != leosztasok) {
        return {"deals shown: " + S(static_cast<int>(n.osztok.size()))};
    }
    std::size_t lapIdx = 0, tippIdx = 0, dobasIdx = 0, nyertesIdx = 0, chatIdx = 0;
    std::array<int, 5> osszPont{};
    int oszto = ElsoSzek(jatekosok.Ulesrend());
    for (int d = 1; d <= leosztasok; ++d) {
        const int k = LeosztottLapok(hossz, d);
        if (n.osztok[d - 1] != oszto) hiba(d, "dealer " + S(n.osztok[d - 1]) + " instead of " + S(oszto));
        const int kezdo = m.Kovetkezo(oszto);

        std::array<THand, 5> kezek;
        std::set<std::string> kartyak{n.aduk[d - 1]};
        for (int hely = 1; hely <= k; ++hely) {
            int szek = kezdo;
            do {
                if (lapIdx >= n.leosztott.size()) return hibak.push_back("deal cut short"), hibak;
                const auto& lap = n.leosztott[lapIdx++];
                if (lap.szek != szek || lap.hely != hely) hiba(d, "deal order");
                kezek[szek - 1].Hozzaad(lap.kod);
                kartyak.insert(lap.kod);
                szek = m.Kovetkezo(szek);
            } while (szek != kezdo);
        }
        if (static_cast<int>(kartyak.size()) != k * jatekosSzam + 1) hiba(d, "a card dealt twice");
        const TLap adu(n.aduk[d - 1]);

        std::array<int, 5> vallalt{};
        int tippOssz = 0, szek = kezdo;
        do {
            if (tippIdx >= n.tippek.size()) return hibak.push_back("bids cut short"), hibak;
            const auto [tSzek, tipp] = n.tippek[tippIdx++];
            if (tSzek != szek) hiba(d, "seat " + S(tSzek) + " bid in the turn of " + S(szek));
            if (tipp < 0 || tipp > k) hiba(d, "bid out of range");
            vallalt[tSzek - 1] = tipp;
            tippOssz += tipp;
            szek = m.Kovetkezo(szek);
        } while (szek != kezdo);
        if (tippOssz == k) hiba(d, "the dealer bid the forbidden bid");

        std::array<int, 5> teljesitett{};
        int vezeto = kezdo;
        for (int kor = 1; kor <= k; ++kor) {
            TTalon talon;
            szek = vezeto;
            do {
                if (dobasIdx >= n.dobasok.size()) return hibak.push_back("play cut short"), hibak;
                const auto& dobas = n.dobasok[dobasIdx++];
                if (dobas.szek != szek) hiba(d, "seat " + S(dobas.szek) + " played in the turn of " + S(szek));
                THand& kez = kezek[dobas.szek - 1];
                if (kez.Lap(dobas.hely).Kod() != dobas.kod) hiba(d, "played a card it does not hold");
                if (talon.Darab() > 0 && !SzabalyosLap(kez, dobas.hely, talon.Lap(1).Szin(), adu.Szin(),
                                                        m.p.Szabalyok.AdutRakniKotelezo)) {
                    hiba(d, "seat " + S(dobas.szek) + " played a forbidden card");
                }
                kez.Kivesz(dobas.hely);
                talon.Hozzaad(dobas.kod, dobas.szek);
                szek = m.Kovetkezo(szek);
            } while (szek != vezeto);
            const int nyertes = talon.Nyertes(adu);
            if (nyertesIdx >= n.utesNyertesek.size() || n.utesNyertesek[nyertesIdx++] != nyertes) {
                hiba(d, "trick swept to the wrong seat");
            }
            ++teljesitett[nyertes - 1];
            const std::string sor = " * " + jatekosok[nyertes].Nev + " nyeri a kört! (V: " +
                                    S(vallalt[nyertes - 1]) + " T: " + S(teljesitett[nyertes - 1]) + ")";
            if (chatIdx >= n.chat.size() || n.chat[chatIdx++] != sor) hiba(d, "trick line, expected" + sor);
            vezeto = nyertes;
        }
        if (chatIdx >= n.chat.size() || n.chat[chatIdx++] != " * A leosztásnak vége. Pontok:") {
            hiba(d, "no score heading");
        }
        for (int s = 1; s <= 5; ++s) {
            if (!jatekosok[s].NemUres()) continue;
            const int pont = m.p.Szabalyok.LeosztasPont(vallalt[s - 1], teljesitett[s - 1]);
            osszPont[s - 1] += pont;
            const std::string sor = " * " + jatekosok[s].Nev + ": V: " + S(vallalt[s - 1]) + " T: " +
                                    S(teljesitett[s - 1]) + " Pont: " + S(pont) + ")";
            if (chatIdx >= n.chat.size() || n.chat[chatIdx++] != sor) hiba(d, "score line, expected" + sor);
        }
        oszto = m.Kovetkezo(oszto);
    }
    for (int s = 1; s <= 5; ++s) {
        if (jatekosok[s].OsszPont != osszPont[s - 1]) hibak.push_back("total of seat " + S(s));
    }
    if (lapIdx != n.leosztott.size() || dobasIdx != n.dobasok.size() || chatIdx != n.chat.size()) {
        hibak.push_back("more shown than a game holds");
    }
    return hibak;
}

struct JatekEset {
    std::array<int, 5> tipusok;
    int hossz;
    unsigned mag;
};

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
    ASSERT_GE(m.nezet.naplo.size(), 2u);
    EXPECT_EQ(m.nezet.naplo.end()[-2], "JatekVege");
    EXPECT_EQ(m.nezet.naplo.back(), "EredmenyMutat");
    EXPECT_FALSE(m.idoMero.Fut());
    EXPECT_FALSE(m.lepesIdoMero.Fut());

    // The ranking: highest total first, every non-empty seat once.
    const auto eredmeny = m.jatek.Eredmeny();
    ASSERT_EQ(static_cast<int>(eredmeny.size()), m.p.Jatekosok.JatekosSzam());
    for (std::size_t i = 0; i < eredmeny.size(); ++i) {
        EXPECT_EQ(eredmeny[i].Pont, m.p.Jatekosok[eredmeny[i].Szek].OsszPont);
        if (i > 0) {
            EXPECT_GE(eredmeny[i - 1].Pont, eredmeny[i].Pont);
        }
    }

    m.jatek.SzerverUjJatekraVar();
    EXPECT_EQ(m.ujJatek, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ulesrendek, EgeszJatek,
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
    for (std::size_t i = 0; i < m.nezet.tippek.size(); i += 3) elsoTippelo.push_back(m.nezet.tippek[i].first);
    EXPECT_THAT(elsoTippelo, ElementsAre(2, 3, 1, 2, 3));
    EXPECT_EQ(m.nezet.dobasok.front().szek, 2);
}

TEST(SzerverJatek, SeatsOneThreeFivePlayInTurnAndFiveIsFollowedByOne) {
    JatekMotor m({Profi, Ures, Kezdo, Ures, Profi});
    m.jatek.SzerverJatekIndul();
    m.Vegig();
    EXPECT_THAT(m.nezet.osztok, ElementsAre(1, 3, 5, 1, 3));
    std::vector<int> tippelok;
    for (const auto& tipp : m.nezet.tippek) tippelok.push_back(tipp.first);
    tippelok.resize(6);
    EXPECT_THAT(tippelok, ElementsAre(3, 5, 1, 5, 1, 3));
    EXPECT_EQ(m.nezet.leosztott[0].szek, 3);
    EXPECT_EQ(m.nezet.leosztott[1].szek, 5);
    EXPECT_EQ(m.nezet.leosztott[2].szek, 1);
}

TEST(SzerverJatek, ComputerDealerNeverBidsTheForbiddenBid) {
    // Many short games: every dealer is a computer, and beginners and pros both deal.
    int osztasok = 0;
    for (unsigned mag = 1; mag <= 30; ++mag) {
        JatekMotor m({Kezdo, Profi, Kezdo, Profi, Ures}, 0, mag);
        m.p.GepLapokLathatok = true;
        m.jatek.SzerverJatekIndul();
        m.Vegig();
        ASSERT_THAT(JatekEllenorzes(m), IsEmpty()) << "seed " << mag;
        osztasok += static_cast<int>(m.nezet.osztok.size());
    }
    EXPECT_EQ(osztasok, 30 * 5);
}

TEST(SzerverJatek, StatusPanelsFollowDealAndTrick) {
    JatekMotor m({Profi, Profi, Ures, Ures, Ures});
    m.jatek.SzerverJatekIndul();
    m.Vegig();
    std::vector<std::string> allapot;
    for (const auto& sor : m.nezet.naplo) {
        if (sor.starts_with("Allapot")) allapot.push_back(sor);
    }
    // Deal 2 has three tricks.
    EXPECT_THAT(std::vector(allapot.begin(), allapot.begin() + 8),
                ElementsAre("Allapot 1 Leosztás: 1", "Allapot 2 Kör: 1", "Allapot 2 Kör: 1",
                            "Allapot 1 Leosztás: 2", "Allapot 2 Kör: 1", "Allapot 2 Kör: 2", "Allapot 2 Kör: 3",
                            "Allapot 1 Leosztás: 3"));
}

// Which hand cards the host's table shows in the first deal (one card) and the second (three).
struct LathatosagEset {
    std::array<int, 5> tipusok;
    bool gepLapokLathatok;
    bool nyiltLapok;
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
    const int sajat = m.p.SajatSzek;
    // Deal 1: three cards, deal 2: nine.
    for (std::size_t i = 0; i < 12; ++i) {
        const auto& lap = m.nezet.leosztott[i];
        const bool masodik = i >= 3;
        const bool vart = lap.szek == sajat ? (masodik ? e.sajatMasodikban : e.sajatElsoben)
                                            : (masodik ? e.masokMasodikban : e.masokElsoben);
        EXPECT_EQ(lap.kod != "??", vart) << "card " << i << " of seat " << lap.szek;
        EXPECT_TRUE(LapKodErvenyes(lap.kod, true));
    }
}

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
    EXPECT_EQ(m.nezet.tippek.size(), 2u);
    m.jatek.UtesAblakValasz(m.ElsoTipp(m.nezet.utesAblak->tiltott, 1));

    // Seat 2 leads: nothing happens until "Tovább".
    EXPECT_TRUE(m.nezet.leptetEnged);
    EXPECT_FALSE(m.idoMero.Fut());
    EXPECT_FALSE(m.lepesIdoMero.Fut());
    EXPECT_TRUE(m.nezet.dobasok.empty());
    EXPECT_EQ(m.nezet.csik[1], m.jatek.ReakcioIdo());
    m.jatek.LeptetGombClick();
    ASSERT_EQ(m.nezet.dobasok.size(), 1u);
    m.jatek.LeptetGombClick();
    ASSERT_EQ(m.nezet.dobasok.size(), 2u);
    EXPECT_FALSE(m.nezet.leptetEnged);
    // The own card; then the full trick stays until the next click.
    ASSERT_TRUE(m.jatek.LapraVar());
    m.jatek.LeptetGombClick();
    EXPECT_EQ(m.nezet.dobasok.size(), 2u);
    m.jatek.LapDblClick(1, 1);
    EXPECT_EQ(m.nezet.dobasok.size(), 3u);
    EXPECT_TRUE(m.nezet.leptetEnged);
    EXPECT_TRUE(m.nezet.utesNyertesek.empty());
    m.jatek.LeptetGombClick();
    EXPECT_EQ(m.nezet.utesNyertesek.size(), 1u);

    m.Vegig();
    EXPECT_EQ(m.nezet.eredmenyMutatva, 1);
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
    EXPECT_TRUE(m.nezet.utesAblak->visszaszamol);
    m.jatek.UtesAblakValasz(0);
    // Seat 2 leads the first trick.
    m.Lep();  // seat 1 (network) bids
    ASSERT_TRUE(m.jatek.LapraVar());
    EXPECT_EQ(m.nezet.csik[1], 10);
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
            m.jatek.LapDblClick(1, m.p.Jatekosok[1].Lapok.ElsoLap());
            const THand& kez = m.p.Jatekosok[2].Lapok;
            for (int hely = 0; hely <= THand::Meret + 1; ++hely) {
                const bool ures = kez.Lap(hely).Ures();
                const bool szabalyos =
                    !ures && (m.p.Talon.Darab() == 0 || SzabalyosLap(kez, hely, m.p.Talon.Lap(1).Szin(),
                                                                      m.p.Adu.Szin(), true));
                if (szabalyos) continue;
                if (!ures) ++tiltottProbak;
                m.jatek.LapDblClick(2, hely);
            }
            ASSERT_EQ(m.nezet.dobasok.size(), elotte);
            ASSERT_TRUE(m.jatek.LapraVar());
        }
        ASSERT_TRUE(m.Lep());
    }
    EXPECT_THAT(JatekEllenorzes(m), IsEmpty());
    EXPECT_GT(tiltottProbak, 0);
}

}  // namespace
}  // namespace tippkaro
