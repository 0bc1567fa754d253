#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "tippkaro/ai/mester.h"
#include "tippkaro/ai/mesterminta.h"

namespace tippkaro {
namespace {

// A hand-made deal seen by seat szek: seats 1 ... jatekosok, the last one deals, so seat 1 bids
// first and leads the first trick.
TMesterLatkep Helyzet(int jatekosok, int lapok, const char* adu, int szek,
                      std::initializer_list<const char*> kez) {
    TMesterLatkep l;
    l.Szek = szek;
    for (int s = 1; s <= jatekosok; ++s) l.Ulesrend[s - 1] = true;
    for (const char* kod : kez) l.Kez.Hozzaad(kod);
    l.Adu = TLap(adu);
    l.Lapok = lapok;
    l.OsztoSzek = jatekosok;
    l.KezdoSzek = 1;
    return l;
}

void Tippek(TMesterLatkep& l, std::initializer_list<int> tippek) {
    int szek = 1;
    for (int tipp : tippek) l.Vallalt[szek++ - 1] = tipp;
}

void Talonra(TMesterLatkep& l, int elsoSzek, std::initializer_list<const char*> lapok) {
    int szek = elsoSzek;
    for (const char* kod : lapok) l.Talon.Hozzaad(kod, szek++);
}

std::string Kod(const TMesterLatkep& l, int hely) {
    return l.Kez.Lap(hely).Kod();
}

TEST(MesterTest, TakesTheTrickItStillNeedsWithItsTopTrump) {
    // Spades are trumps and the bid needs both tricks: only the ace beats the led five now.
    TMesterLatkep l = Helyzet(3, 2, "7s", 2, {"4s", "As"});
    Tippek(l, {0, 2, 1});
    Talonra(l, 1, {"5s"});
    for (std::uint64_t mag = 1; mag <= 5; ++mag) EXPECT_EQ(Kod(l, MesterLap(l, mag)), "As") << "seed " << mag;
}

TEST(MesterTest, NeverOvertakesOnceTheBidIsMade) {
    struct Eset {
        const char* nev;
        bool utesPontMindenkinek;
        int buntetoPont;
    };
    // With per-trick points for everybody and no penalty one trick more still costs the bonus.
    for (const Eset& e : {Eset{"default scoring", false, -2}, Eset{"trick points for all", true, 0}}) {
        // Seat 1 won the first trick and leads the king of diamonds; seat 2 has made its bid of 0.
        TMesterLatkep l = Helyzet(3, 3, "7s", 2, {"3d", "Ad"});
        l.Szabalyok.UtesPontMindenkinek = e.utesPontMindenkinek;
        l.Szabalyok.BuntetoPont = e.buntetoPont;
        Tippek(l, {2, 0, 0});
        for (const char* kod : {"Ac", "2c", "5c"}) l.Memoria.Hozzaad(kod);
        l.Teljesitett[0] = 1;
        l.KezdoSzek = 1;
        Talonra(l, 1, {"Kd"});
        for (std::uint64_t mag = 1; mag <= 5; ++mag) {
            EXPECT_EQ(Kod(l, MesterLap(l, mag)), "3d") << e.nev << ", seed " << mag;
        }
    }
}

TEST(MesterTest, BidsTheSureTricksOfATopHandAndNeverTheForbiddenBid) {
    // Every trump from the ace down: three sure tricks.
    const TMesterLatkep l = Helyzet(3, 3, "2h", 1, {"Ah", "Kh", "Qh"});
    EXPECT_EQ(MesterTipp(l, -1, 1), 3);
    // The dealer's forbidden bid is never given, whatever the hand is worth.
    TMesterLatkep oszto = Helyzet(3, 3, "2h", 3, {"Ah", "Kh", "Qh"});
    Tippek(oszto, {0, 0});
    for (std::uint64_t mag = 1; mag <= 5; ++mag) {
        const int tipp = MesterTipp(oszto, 3, mag);
        EXPECT_NE(tipp, 3);
        EXPECT_GE(tipp, 0);
        EXPECT_LE(tipp, 3);
    }
}

TEST(MesterTest, FollowsSuitAndTrumpsWhenTheRulesSay) {
    struct Eset {
        bool adutRakniKotelezo;
        std::initializer_list<const char*> kez;
        std::initializer_list<const char*> szabalyos;
    };
    // Hearts are led and spades are trumps.
    for (const Eset& e :
         {Eset{true, {"2h", "As", "Ac"}, {"2h"}}, Eset{true, {"3s", "As", "Ac"}, {"3s", "As"}},
          Eset{false, {"3s", "Ad", "Ac"}, {"3s", "Ad", "Ac"}}}) {
        TMesterLatkep l = Helyzet(4, 3, "7s", 2, e.kez);
        l.Szabalyok.AdutRakniKotelezo = e.adutRakniKotelezo;
        Tippek(l, {1, 1, 0, 0});
        Talonra(l, 1, {"Kh"});
        for (std::uint64_t mag = 1; mag <= 8; ++mag) {
            const std::string lap = Kod(l, MesterLap(l, mag));
            EXPECT_NE(std::find(e.szabalyos.begin(), e.szabalyos.end(), lap), e.szabalyos.end()) << lap;
        }
    }
}

TEST(MesterTest, TheSameViewAndSeedGiveTheSameDecision) {
    TMesterLatkep l = Helyzet(5, 6, "Td", 3, {"2c", "9h", "Qs", "Jd", "4d", "Ac"});
    Tippek(l, {2, 1});
    for (std::uint64_t mag = 1; mag <= 4; ++mag) EXPECT_EQ(MesterTipp(l, -1, mag), MesterTipp(l, -1, mag));
    Tippek(l, {2, 1, 1, 0, 1});
    l.KezdoSzek = 3;
    for (std::uint64_t mag = 1; mag <= 4; ++mag) EXPECT_EQ(MesterLap(l, mag), MesterLap(l, mag));
}

TEST(MesterMintaTest, DealsOnlyUnseenCardsAndKeepsTheVoidsShown) {
    // Four players, hearts trumps. Trick 1: seat 1 leads 5c, seat 2 discards a diamond, so it has
    // neither clubs nor (trumping being compulsory) hearts; seat 3 follows, seat 4 trumps and leads
    // trick 2, in which seats 1 and 2 follow.
    TMesterLatkep l = Helyzet(4, 3, "2h", 3, {"7d", "Qs"});
    Tippek(l, {1, 0, 1, 0});
    for (const char* kod : {"5c", "9d", "Kc", "3h"}) l.Memoria.Hozzaad(kod);
    l.Teljesitett[3] = 1;
    l.KezdoSzek = 4;
    l.Talon.Hozzaad("Js", 4);
    l.Talon.Hozzaad("8s", 1);
    l.Talon.Hozzaad("Ts", 2);
    const auto bit = [](const char* kod) { return LapBit(LapSzam(TLap(kod))); };
    TLapMaszk latott = 0;
    for (const char* kod : {"2h", "7d", "Qs", "5c", "9d", "Kc", "3h", "Js", "8s", "Ts"}) latott |= bit(kod);
    const TMesterMinta minta(l);
    TMesterVeletlen veletlen(9);
    for (int i = 0; i < 300; ++i) {
        const TMesterAllas allas = minta.Huz(veletlen);
        ASSERT_EQ(allas.Kez[minta.Index(3)], bit("7d") | bit("Qs"));
        for (int s : {1, 2, 4}) EXPECT_EQ(LapokSzama(allas.Kez[minta.Index(s)]), 1) << "seat " << s;
        TLapMaszk mind = 0;
        for (int s : {1, 2, 4}) mind |= allas.Kez[minta.Index(s)];
        EXPECT_EQ(mind & latott, 0u);
        EXPECT_EQ(allas.Kez[minta.Index(2)] & (SzinMaszk(0) | SzinMaszk(2)), 0u);
        // Seat 4 trumped a club lead: no clubs left.
        EXPECT_EQ(allas.Kez[minta.Index(4)] & SzinMaszk(0), 0u);
    }
}

}  // namespace
}  // namespace tippkaro
