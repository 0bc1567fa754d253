/*
 * Checks the computer players' bids and card choices, and the probability functions, on small
 * hand-made situations whose results can be worked out on paper. Helyzet holds the talon, memory
 * and rules, and its Latkep turns them into the view that the decision functions take; the tests
 * then override single fields to reach one branch or threshold. Random choices are fed from a
 * scripted generator that also records what it was asked. The last test instead fills a real
 * TJatekAllapot and checks the view that MILatkep builds from it.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "tippkaro/ai/unitmi.h"
#include "tippkaro/ai/valoszinuseg.h"
#include "tippkaro/game/tests/sorozatveletlen.h"

namespace tippkaro {
namespace {

// A hand-made situation for one deciding seat.
class Helyzet {
public:
    // Set these three before calling Latkep: it works out Kezdo from the talon at the moment of
    // the call.
    TTalon talon;
    TMILapMemoria memoria;
    JatekSzabalyok szabalyok;

    // The stock is what a real deal would leave: 5 cards for 2 players give 52 - 10 - 1 = 41. The
    // hand may hold fewer cards than lapok says, since nothing here compares them.
    TMILatkep Latkep(std::initializer_list<const char*> kez, const char* adu, int lapok, int jatekosok) {
        TMILatkep latkep{.Kez = {},
                         .Vallalt = 0,
                         .Teljesitett = 0,
                         .Adu = TLap(adu),
                         .Talon = talon,
                         .Memoria = memoria,
                         .Szabalyok = szabalyok,
                         .Lapok = lapok,
                         .JatekosSzam = jatekosok,
                         .KorSzam = 1,
                         .Kezdo = talon.Darab() == 0,
                         .PakliMaradek = 52 - lapok * jatekosok - 1,
                         .MasokLapjai = {},
                         .MasokLapjaiSzama = 0,
                         .KezdoLapja = {}};
        // Cards fill the slots from 1 in the order given, and the slot numbers expected by the
        // tests rest on that.
        for (const char* kod : kez) latkep.Kez.Hozzaad(kod);
        return latkep;
    }

    // Seats are numbered from 1 again at each call, so a whole trick belongs in one call.
    void Talonra(std::initializer_list<const char*> lapok) {
        int szek = 1;
        for (const char* kod : lapok) talon.Hozzaad(kod, szek++);
    }
};

TEST(ValoszinusegTest, BinomHiperGeomLegalabbEgy) {
    EXPECT_EQ(Binom(5, 2), 10);
    EXPECT_EQ(Binom(52, 4), 270725);
    // The product 320 x 319 x 318 x 317 = 10290276480 does not fit in 32 bits, although the result
    // after dividing by 24 does.
    EXPECT_EQ(Binom(320, 4), 428761520);
    EXPECT_EQ(Binom(7, 0), 1);
    // A lower number of 0 or less gives 1, and one above the upper number gives 0.
    EXPECT_EQ(Binom(7, -1), 1);
    EXPECT_EQ(Binom(2, 3), 0);
    EXPECT_EQ(Binom(0, 1), 0);
    EXPECT_DOUBLE_EQ(HiperGeom(4, 48, 1, 1), 4.0 / 52);
    EXPECT_DOUBLE_EQ(HiperGeom(4, 48, 2, 0), Binom(48, 2) / Binom(52, 2));
    // The arguments are the dangerous cards, the harmless ones and the number drawn; the result is
    // one minus the chance of drawing no dangerous card.
    EXPECT_DOUBLE_EQ(LegalabbEgy(4, 48, 2), 1 - Binom(48, 2) / Binom(52, 2));
    EXPECT_DOUBLE_EQ(LegalabbEgy(5, 0, 3), 1);
    // With no dangerous card, even a negative count of them, or with nothing drawn, the result
    // must be exactly 0, hence the plain comparison.
    EXPECT_EQ(LegalabbEgy(0, 10, 3), 0);
    EXPECT_EQ(LegalabbEgy(-2, 10, 3), 0);
    EXPECT_EQ(LegalabbEgy(5, 10, 0), 0);
    // More dangerous cards than drawn: the terms with i > a are left out.
    EXPECT_DOUBLE_EQ(LegalabbEgy(1, 9, 4), 0.4);
}

TEST(KezdoTippTest, AranyosTippEsTiltas) {
    Helyzet h;
    // The expected bids fit cards divided by players whatever the hand: 5 / 4 = 1.25 gives 1 and 1
    // / 3 gives 0, even for an ace. A forbidden bid moves one down, but from 0 it has to move up.
    const auto ot = h.Latkep({"2c", "3c", "4c", "5c", "6c"}, "2s", 5, 4);
    EXPECT_EQ(KezdoTipp(ot, -1), 1);
    EXPECT_EQ(KezdoTipp(ot, 1), 0);
    const auto egy = h.Latkep({"Ac"}, "2s", 1, 3);
    EXPECT_EQ(KezdoTipp(egy, -1), 0);
    EXPECT_EQ(KezdoTipp(egy, 0), 1);
}

TEST(ProfiTippTest, TobbLapAduAszMindigSzamitSimaAszCsakNagyN) {
    Helyzet h;
    auto latkep = h.Latkep({"As", "Ah"}, "5s", 2, 2);
    // N is the stock plus the other player's two cards, 47 + 2. A card counts from one half up:
    // (49 - 25) / 49 = 0.49 fails, while (50 - 25) / 50 = 0.5 passes.
    latkep.PakliMaradek = 47;  // N = 49: the plain ace (d = 25) does not count
    EXPECT_EQ(ProfiTipp(latkep, -1), 1);
    latkep.PakliMaradek = 48;  // N = 50
    EXPECT_EQ(ProfiTipp(latkep, -1), 2);
    latkep.PakliMaradek = 0;  // N = 2: still the trump ace
    EXPECT_EQ(ProfiTipp(latkep, -1), 1);
    // Forbidden bid: one less.
    latkep.PakliMaradek = 48;
    EXPECT_EQ(ProfiTipp(latkep, 2), 1);
    // A trump below the turned-up one has one danger less: 4s under 5s has d = 9, 6s d = 8.
    auto alacsony = h.Latkep({"4s", "2c"}, "5s", 2, 2);
    alacsony.PakliMaradek = 16;  // N = 18: (18 - 9) / 18 = 0.5 counts
    EXPECT_EQ(ProfiTipp(alacsony, -1), 1);
    alacsony.PakliMaradek = 14;  // N = 16
    EXPECT_EQ(ProfiTipp(alacsony, -1), 0);
    // Eight trumps lie above 6s and the turned-up 5s is not among them, so (16 - 8) / 16 = 0.5
    // counts, where 4s with (16 - 9) / 16 = 0.44 did not.
    auto magasabb = h.Latkep({"6s", "2c"}, "5s", 2, 2);
    magasabb.PakliMaradek = 14;
    EXPECT_EQ(ProfiTipp(magasabb, -1), 1);
}

TEST(ProfiTippTest, EgyRejtettLap) {
    Helyzet h;
    // With open cards a seat in a one-card deal sees the others' cards but not its own; switching
    // that off makes it weigh its own card.
    h.szabalyok.NyiltLapok = false;
    // Leader, plain 2c: d = 24, (U - 24) / U >= 0.5 from U = 48 on.
    auto latkep = h.Latkep({"2c"}, "5s", 1, 2);
    latkep.Kezdo = true;
    // U is the stock plus the opponent's card. The 24 dangers are the 12 higher clubs and the 12
    // trumps other than 5s, so 23 / 47 fails and 24 / 48 is just enough.
    latkep.PakliMaradek = 46;
    EXPECT_EQ(ProfiTipp(latkep, -1), 0);
    latkep.PakliMaradek = 47;
    EXPECT_EQ(ProfiTipp(latkep, -1), 1);
    EXPECT_EQ(ProfiTipp(latkep, 1), 0);
    // Not leading, in a real deal (U = 50) even the trump ace stays below one half.
    auto kovetkezo = h.Latkep({"As"}, "5s", 1, 2);
    // Latkep sets Kezdo for an empty talon, so a seat that bids without having the lead must be
    // marked by hand.
    kovetkezo.Kezdo = false;
    EXPECT_EQ(ProfiTipp(kovetkezo, -1), 0);
    EXPECT_EQ(ProfiTipp(kovetkezo, 0), 1);
    // Only a trump lead is weighed for a trump: 11 of W = 50 even when U = 1.
    kovetkezo.PakliMaradek = 0;
    EXPECT_EQ(ProfiTipp(kovetkezo, -1), 0);
}

TEST(ProfiTippTest, NyiltEgyLapAMasokLapjaiAlapjan) {
    Helyzet h;
    auto latkep = h.Latkep({"??"}, "5s", 1, 3);
    // The 49 cards are the pack less the trump card and these two. The sum is 0.245 + 0.265 +
    // 0.055 = 0.565, over one half; hearts add nothing because Ah is out.
    latkep.MasokLapjai = {TLap("Ah"), TLap("3c")};
    latkep.MasokLapjaiSzama = 2;
    latkep.Kezdo = true;
    // No trump out: spades 12/49, diamonds 13/49 free, clubs 12/49 x 11/49; W = 1.
    EXPECT_EQ(ProfiTipp(latkep, -1), 1);
    latkep.MasokLapjai[1] = TLap("As");  // a trump ace out: nothing is safe
    EXPECT_EQ(ProfiTipp(latkep, -1), 0);
    EXPECT_EQ(ProfiTipp(latkep, 0), 1);

    latkep.MasokLapjai = {TLap("Kh"), TLap("2d")};
    latkep.Kezdo = false;
    latkep.KezdoLapja = TLap("Kh");
    EXPECT_EQ(ProfiTipp(latkep, -1), 0);
    // 25 / 50 is exactly one half, which is enough for a bid of 1.
    latkep.PakliMaradek = 0;  // U = 1: trumps 13 of W = 50 plus hearts 12 x 1 -> 25 / 50
    EXPECT_EQ(ProfiTipp(latkep, -1), 1);
}

TEST(KezdoKartyaTest, VeletlenSzabalyosLapokKozul) {
    Helyzet h;
    // The scripted numbers are positions, counted from 0, in the list of legal slots, and kerdesek
    // keeps the size of the list at each draw.
    teszt::SorozatVeletlen veletlen({1, 1, 1});
    auto hivo = h.Latkep({"Ah", "2s", "5h", "Kd"}, "7s", 4, 2);
    // Taking a card out leaves a hole and does not shift the others, so position 1 in the list 1,
    // 3, 4 is slot 3.
    hivo.Kez.Kivesz(2);
    EXPECT_EQ(KezdoHiv(hivo, veletlen), 3);  // slots 1, 3, 4
    h.Talonra({"9h"});
    const auto rako = h.Latkep({"Ah", "2s", "5h", "Kd"}, "7s", 4, 2);
    EXPECT_EQ(KezdoRak(rako, veletlen), 3);  // hearts only: slots 1, 3
    const auto adus = h.Latkep({"Ac", "2s", "5d", "Ks"}, "7s", 4, 2);
    // Checked before the third draw: three cards could be led, then two hearts could follow.
    EXPECT_EQ(veletlen.kerdesek, (std::vector<int>{3, 2}));
    EXPECT_EQ(KezdoRak(adus, veletlen), 4);  // trumps only: slots 2, 4
    h.szabalyok.AdutRakniKotelezo = false;
    teszt::SorozatVeletlen mind({3});
    EXPECT_EQ(KezdoRak(h.Latkep({"Ac", "2s", "5d", "Ks"}, "7s", 4, 2), mind), 4);
    // Without compulsory trumps a hand void in the led suit may play all four cards.
    EXPECT_EQ(mind.kerdesek, std::vector<int>{4});
}

TEST(KartyaValasztasTest, EgyetlenLapAzElsoTeliHely) {
    Helyzet h;
    // The script is empty because a forced card must not use up a random number.
    teszt::SorozatVeletlen veletlen;
    auto latkep = h.Latkep({"2c", "3d", "Ah"}, "7s", 3, 2);
    latkep.Kez.Kivesz(1);
    latkep.Kez.Kivesz(2);
    EXPECT_EQ(ProfiHiv(latkep), 3);
    EXPECT_EQ(KezdoHiv(latkep, veletlen), 3);
    h.Talonra({"Kd"});
    EXPECT_EQ(ProfiRak(latkep), 3);
    EXPECT_EQ(KezdoRak(latkep, veletlen), 3);
    EXPECT_TRUE(veletlen.kerdesek.empty());
}

TEST(KartyaValasztasTest, UresKorbeRakasHivaskentDont) {
    Helyzet h;
    teszt::SorozatVeletlen veletlen({1});
    const auto latkep = h.Latkep({"2c", "Ad"}, "5s", 2, 2);
    EXPECT_EQ(ProfiRak(latkep), ProfiHiv(latkep));
    EXPECT_EQ(KezdoRak(latkep, veletlen), 2);
}

TEST(VeszelyTest, LatottLapokLevonasa) {
    Helyzet h;
    h.memoria.Hozzaad("Ks");
    h.memoria.Hozzaad("2s");
    h.memoria.Hozzaad("Ah");
    auto hivo = h.Latkep({"9s", "Qs", "Th", "3d"}, "Js", 4, 3);
    // 9s: 3 above it, minus the turned-up Js; Qs in hand, Ks in memory.
    EXPECT_EQ(Veszely(hivo, 1, false), 12 - 7 - 1 - 1 - 1);
    // Th: 24 - 8, minus the trumps 9s, Qs (hand), Ks, 2s (memory), minus Ah.
    EXPECT_EQ(Veszely(hivo, 3, false), 24 - 8 - 4 - 1);
    h.Talonra({"Kd", "4s"});
    const auto rako = h.Latkep({"9s", "Qs", "Th", "3d"}, "Js", 4, 3);
    // Following a diamond lead: Th is compared with diamonds; Kd counts, trumps 9s Qs Ks 2s 4s.
    EXPECT_EQ(Veszely(rako, 3, true), 24 - 8 - 5 - 1);
    EXPECT_EQ(Veszely(rako, 4, true), 24 - 1 - 5 - 1);
}

TEST(ProfiRakTest, SzinTartasEsAduKenyszer) {
    Helyzet h;
    h.Talonra({"Kh"});
    auto latkep = h.Latkep({"As", "2h", "Ks", "5c"}, "3s", 4, 4);
    // A bid of 0 does not want the trick and a bid of 3 does; the rules must narrow the choice
    // before that matters.
    for (int vallalt : {0, 3}) {
        latkep.Vallalt = vallalt;
        EXPECT_EQ(ProfiRak(latkep), 2) << "holding hearts never trumps";
    }
    auto ures = h.Latkep({"5c", "Ks", "2d", "4s"}, "3s", 4, 4);
    for (int vallalt : {0, 3}) {
        ures.Vallalt = vallalt;
        const int hely = ProfiRak(ures);
        EXPECT_TRUE(hely == 2 || hely == 4) << "void in hearts always trumps";
    }
    h.szabalyok.AdutRakniKotelezo = false;
    auto szabad = h.Latkep({"5c", "Ks", "2d", "4s"}, "3s", 4, 4);
    EXPECT_NE(ProfiRak(szabad), 2) << "need 0 without compulsory trumps: a loser";
}

TEST(ProfiRakTest, UtolsoJatekosElsoNyerotVagyElsoVesztot) {
    Helyzet h;
    h.Talonra({"5h", "9h"});
    auto latkep = h.Latkep({"3h", "Jh", "Qh", "2h", "As"}, "7s", 5, 3);  // m = 0: every p is 1
    // Nobody plays after this seat, so all winners are equally good and the first one is taken. As
    // is never a choice while hearts are held.
    latkep.Vallalt = 1;
    EXPECT_EQ(ProfiRak(latkep), 2);
    latkep.Vallalt = 0;
    EXPECT_EQ(ProfiRak(latkep), 1);
    latkep.Kez.Kivesz(1);
    latkep.Kez.Kivesz(4);
    EXPECT_EQ(ProfiRak(latkep), 2) << "no loser left: the weakest winner, first on a tie";
}

TEST(ProfiRakTest, MasodikKisebbAduUtanIsAzElsoAduAMerce) {
    Helyzet h;
    h.Talonra({"5h", "Qs", "3s"});
    // Measured against the last trump, 3s, alone, 4s would look like a winner; it has to be
    // measured against Qs. With no hearts in hand, the club is not legal.
    auto latkep = h.Latkep({"4s", "Ks", "2c"}, "9s", 3, 4);
    latkep.Vallalt = 2;
    EXPECT_EQ(ProfiRak(latkep), 2);
    latkep.Vallalt = 0;
    EXPECT_EQ(ProfiRak(latkep), 1) << "4s beats 3s but not Qs: a loser";
}

TEST(ProfiRakTest, AduHivasraANagyobbAduNyero) {
    Helyzet h;
    h.Talonra({"9s"});
    auto latkep = h.Latkep({"3s", "Ks", "2c"}, "5s", 3, 3);
    latkep.Vallalt = 1;
    EXPECT_EQ(ProfiRak(latkep), 2);
    latkep.Vallalt = 0;
    EXPECT_EQ(ProfiRak(latkep), 1) << "ducks under the led trump instead of taking it with Ks";
}

TEST(ProfiRakTest, NullaHianyMellettSohaNemViszi) {
    Helyzet h;
    h.Talonra({"8d"});
    auto latkep = h.Latkep({"Ad", "2d", "Kd", "7d"}, "9s", 4, 3);
    // The bid is already made, so the ace and king are passed over and the choice is between 2d
    // and 7d, both below the led 8d.
    latkep.Vallalt = 1;
    latkep.Teljesitett = 1;
    const int hely = ProfiRak(latkep);
    EXPECT_TRUE(hely == 2 || hely == 4);
    EXPECT_EQ(hely, 4) << "the loser with the highest chance, 7d";
}

TEST(MegEgyUtesJoTest, Kuszobok) {
    struct Eset {
        bool mindenkinek;
        int bunteto;
        bool jo;
    };
    // The edge lies between -2 and -3 when tricks score for everybody, and between 0 and -1 when
    // they do not.
    const Eset esetek[] = {{true, 0, true},    {true, -1, true}, {true, -2, true},  {true, -3, false},
                           {true, -10, false}, {false, 0, true}, {false, -1, false}};
    Helyzet h;
    for (const auto& eset : esetek) {
        SCOPED_TRACE(testing::Message() << eset.mindenkinek << " " << eset.bunteto);
        h.szabalyok.UtesPontMindenkinek = eset.mindenkinek;
        h.szabalyok.BuntetoPont = eset.bunteto;
        // Helyzet is shared by the cases, so the last case's cards must go before the same two are
        // put down again.
        h.talon.Urit();
        h.Talonra({"5h", "9h"});  // last player: takes with Jh when it wants the trick
        auto latkep = h.Latkep({"3h", "Jh", "Ac"}, "7s", 5, 3);
        // One trick over the bid, so only MegEgyUtesJo decides between Jh in slot 2 and 3h in slot
        // 1.
        latkep.Vallalt = 1;
        latkep.Teljesitett = 2;
        EXPECT_EQ(MegEgyUtesJo(latkep), eset.jo);
        EXPECT_EQ(ProfiRak(latkep), eset.jo ? 2 : 1);
    }
}

TEST(ProfiHivTest, ErosLapCsakHaKellEsAKesobbiHelyNyerDontetlennel) {
    Helyzet h;
    auto latkep = h.Latkep({"2c", "3d", "4h", "6c", "Ad"}, "5s", 5, 2);
    // N = (41 + 1) x 5 = 210: p(Ad) = 1 - 12/210 > 0.75. With a sum instead of the product
    // (N = 46) it would stay below and the weakest card would be led.
    latkep.Vallalt = 1;
    // The 12 dangers are the trumps other than 5s: 1 - 12 / 210 = 0.94 passes 0.75, while 1 - 12 /
    // 46 = 0.74 would not.
    EXPECT_EQ(ProfiHiv(latkep), 5);
    latkep.Vallalt = 0;
    EXPECT_EQ(ProfiHiv(latkep), 1);
    latkep.Vallalt = 2;
    latkep.Teljesitett = 2;
    EXPECT_EQ(ProfiHiv(latkep), 1);

    auto dontetlen = h.Latkep({"As", "Ks"}, "2s", 2, 3);  // both sure winners: p = 1
    // Leading settles a tie for the later slot, whether the trick is wanted or not; following
    // settles it for the first.
    EXPECT_EQ(ProfiHiv(dontetlen), 2);
    dontetlen.Vallalt = 2;
    EXPECT_EQ(ProfiHiv(dontetlen), 2);
}

TEST(MILatkepTest, NyiltEgyLaposLeosztasbanASajatLapRejtett) {
    teszt::SorozatVeletlen veletlen;
    TJatekAllapot peldany(veletlen);
    // Seats 3 and 5 stay empty, so the view has to skip them when it counts players and gathers
    // the others' cards.
    for (int szek : {1, 2, 4}) peldany.Jatekosok.TipusBeallit(szek, SzekTipus::GepiProfi, "");
    peldany.Jatekosok[1].Lapok.Hozzaad("Qd");
    peldany.Jatekosok[2].Lapok.Hozzaad("As");
    peldany.Jatekosok[4].Lapok.Hozzaad("7c");
    peldany.Szamlalok.LeosztasSzam = 1;
    peldany.Szamlalok.KezdoSzek = 4;
    peldany.Szamlalok.KorSzam = 1;
    peldany.Adu.Beallit("3s");
    peldany.Jatekosok[2].Vallalt = 1;
    const auto latkep = MILatkep(peldany, 2);
    EXPECT_EQ(latkep.Kez.Lap(1).Kod(), "??");
    EXPECT_EQ(latkep.MasokLapjaiSzama, 2);
    // The others are listed by seat number, not in playing order: seat 4 leads, yet its 7c comes
    // second.
    EXPECT_EQ(latkep.MasokLapjai[0].Kod(), "Qd");
    EXPECT_EQ(latkep.MasokLapjai[1].Kod(), "7c");
    EXPECT_EQ(latkep.KezdoLapja.Kod(), "7c");
    EXPECT_FALSE(latkep.Kezdo);
    EXPECT_EQ(latkep.Vallalt, 1);
    EXPECT_EQ(latkep.JatekosSzam, 3);
    EXPECT_EQ(latkep.Lapok, 1);
    EXPECT_EQ(latkep.AduSzin(), 3);

    // Hidden cards turn the view round: the seat sees its own As and nothing of the others.
    peldany.Szabalyok.NyiltLapok = false;
    const auto rejtett = MILatkep(peldany, 2);
    EXPECT_EQ(rejtett.Kez.Lap(1).Kod(), "As");
    EXPECT_EQ(rejtett.MasokLapjaiSzama, 0);
}

}  // namespace
}  // namespace tippkaro
