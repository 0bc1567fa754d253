/*
 * Feeds a client-side game with the messages a host would send, then checks the client's state in
 * p, the table model m, the calls made to the window and the messages sent back. Input goes
 * through U() into jatek, which writes to p and asztal. Clicks and dialog answers produce a
 * message to the host, and the game moves on when the host's reply arrives. A game follows a fixed
 * order: JATEKINDUL, then for a deal LEOSZTAS, the VALLALT bids, LAPDOB cards closed by KORVEGE,
 * and LEOSZTASVEGE. The timers are fired by hand, so no test waits for real time.
 */
#include <gmock/gmock.h>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tippkaro/game/trendszerveletlen.h"
#include "tippkaro/net/kulcsszavak.h"
#include "tippkaro/net/tests/felvevokapcsolat.h"
#include "tippkaro/table/tasztal.h"
#include "tippkaro/table/tests/kezitidozito.h"
#include "tippkaro/table/tkliensjatek.h"
#include "tippkaro/table/tutesablakallapot.h"

namespace tippkaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TSzakasz = TKliensJatek::TSzakasz;

// The dialogs and lists the table hands to its window.
class TAblakNaplo : public TAsztalAblak {
public:
    void Frissit() override {}
    void AllapotValtozott(int, std::string_view) override {}
    void ChatSor(std::string_view) override {}
    void ChatUrit() override {}
    void UtesAblakNyit(int lapok, int tiltott, int reakcioIdo, bool visszaszamol) override {
        // Storing the flag as 1 or 0 lets one vector hold the whole call, so a test can check it
        // with a single ElementsAre: {1, -1, 15, 1} is a one-card deal, no forbidden bid, 15 to
        // count from, countdown running.
        UtesAblak = {lapok, tiltott, reakcioIdo, visszaszamol ? 1 : 0};
    }
    // An empty vector stands for a closed dialog. Engedelyezettek() reads the vector with at(), so
    // calling it while the dialog is closed throws instead of returning stale buttons.
    void UtesAblakZar() override { UtesAblak = {}; }
    void Figyelem() override { ++Figyelmek; }
    void EredmenyAblakNyit(const std::vector<TEredmenySor>& sorok) override { Eredmeny = sorok; }

    // Cards, forbidden bid, reaction time, counting down; empty when closed.
    std::vector<int> UtesAblak;
    std::vector<TEredmenySor> Eredmeny;
    int Figyelmek = 0;
};

// Everything the table shows, as one text.
std::string Kep(const TAsztalModell& m) {
    std::string kep;
    auto lap = [&](const TLapKep& l) { kep += (l.Lathato ? l.Kod : std::string("-")) + " "; };
    for (const TSzekKep& sz : m.Szekek) {
        for (const TLapKep& l : sz.Lapok) lap(l);
        kep += sz.Nev + (sz.Sajat ? "*" : "") + " u" + std::to_string(sz.UtesSzam) +
               (sz.UtesKupac ? "k" : "") + " i" + std::to_string(sz.Ido) + (sz.IdoLathato ? "l" : "") + "\n";
    }
    for (const TLapKep& l : m.Talon) lap(l);
    lap(m.Adu);
    kep += (m.Pakli ? "pakli " : "") + std::to_string(m.Oszto) + "\n";
    for (const auto& sor : m.PontTabla) {
        for (const auto& cella : sor) kep += cella + "|";
    }
    // IdoMaximum, SajatKor and Uzenet are not part of the text; a test that depends on them has to
    // compare them directly.
    for (const auto& a : m.Allapot) kep += a + "|";
    return kep;
}

// A client on seat 2 of a three-seat table (host player on 1, computer on 3); the table is the
// real one with movements ending at once.
class KliensJatekTest : public testing::Test {
protected:
    KliensJatekTest() {
        // With movements ending at once, a message has taken full effect when U() returns, so the
        // tests can check right after it. MessagesDuringAMovementWaitForIt switches this off.
        asztal.Azonnali(true);
        const std::array<std::pair<const char*, int>, 3> szekek{{{"Gazda", SzekTipus::Helyi},
                                                                 {"Anna", SzekTipus::Halozati},
                                                                 {"Zénó (Gép)", SzekTipus::GepiProfi}}};
        // Seats count from 1 and the array from 0. Seats 4 and 5 are left as they were constructed
        // and take no part in the game.
        for (int s = 1; s <= 3; ++s) {
            p.Jatekosok[s].Nev = szekek[s - 1].first;
            p.Jatekosok[s].Tipus = szekek[s - 1].second;
        }
        // The own seat has to be one of the occupied ones before JATEKINDUL arrives, otherwise the
        // game does not start.
        p.SajatSzek = 2;
        p.JatekMod = JatekModok::Kliens;
        // This 15 comes back in several checks: as IdoMaximum, as the third value of the bidding
        // dialog, and as the bar's first value, which is 14 after one tick.
        jatek.ReakcioIdoBeallit(15);
    }

    // The members are built in the order they are declared: p needs the generator, asztal needs
    // its timer and window, and jatek needs nearly all of them. Keep jatek last, so that it is
    // also destroyed first. The fixed seed makes the beginner level's choices repeatable.
    TRendszerVeletlen veletlen{7};
    TPeldanyAllapot p{veletlen};
    teszt::TKezitIdozito mozgasIdo;
    TAblakNaplo ablak;
    TAsztal asztal{mozgasIdo, ablak};
    // A reference to the live model, so m shows the current table after each message without being
    // fetched again.
    const TAsztalModell& m = asztal.Modell();
    teszt::FelvevoKapcsolat haza;
    // Drives the reaction bars; mozgasIdo above drives the card movements. Tests fire the two
    // separately.
    teszt::TKezitIdozito lepes;
    int indult = 0, veget = 0;
    // What the game said of a broken host's message.
    std::vector<std::string> hibak;
    TKliensJatek jatek{
        p,
        asztal,
        haza,
        lepes,
        {[this] { ++indult; }, [this] { ++veget; }, [this](const std::string& s) { hibak.push_back(s); }}};

    void U(std::string_view kulcsszo, std::initializer_list<std::string_view> mezok = {}) {
        // Building and parsing the message again gives the game its fields in the form they have
        // after the wire. A true result means the keyword belongs to the game, not that the
        // message had an effect: ignored messages return true as well. A failed ASSERT leaves U()
        // but not the calling test.
        ASSERT_TRUE(jatek.Fogad(*UzenetBont(UzenetEpit(kulcsszo, mezok))));
    }
    // What went to the host, as "keyword field".
    std::vector<std::string> Kuldott() const {
        std::vector<std::string> sorok;
        for (const auto& b : haza.kuldott) {
            const auto u = UzenetBont(b);
            // Fields count from 1, so a sent bid of 2 reads "VALLALOK 2" and a card from slot 1
            // reads "LAP 1".
            sorok.push_back(u->Kulcsszo + " " + std::string(u->Mezo(1)));
        }
        return sorok;
    }
    std::vector<int> Engedelyezettek() const {
        teszt::TKezitIdozito ido;
        TUtesAblakAllapot allapot{ido, [] {}, [](int) {}};
        // Rebuilds the dialog's button state from the recorded card count, forbidden bid and
        // reaction time. With 3 cards and 1 forbidden the result is 0, 2, 3. The local timer is
        // never fired, so the countdown cannot change the answer.
        allapot.Megjelenit(ablak.UtesAblak.at(0), ablak.UtesAblak.at(1), ablak.UtesAblak.at(2), true);
        std::vector<int> gombok;
        for (int g = 0; g < TUtesAblakAllapot::Gombok; ++g) {
            if (allapot.Engedelyezett(g)) gombok.push_back(g);
        }
        return gombok;
    }
    // The client's whole game state, as one text.
    std::string Allapot() const {
        const auto& sz = p.Szamlalok;
        std::string a = std::to_string(sz.JatekosSzam) + " " + std::to_string(sz.LeosztasSzam) + " " +
                        std::to_string(sz.KorSzam) + " " + std::to_string(sz.OsztoSzek) + " " +
                        std::to_string(sz.KezdoSzek) + " " + std::to_string(sz.SoronLevo) + " " +
                        std::to_string(static_cast<int>(jatek.Szakasz())) + (jatek.LapraVar() ? " L" : "") +
                        (jatek.TippreVar() ? " T" : "") + (p.JatekFut ? " fut" : "") + "\n";
        for (int s = 1; s <= 5; ++s) {
            const TJatekos& j = p.Jatekosok[s];
            // Empty slots are written too, so a card that moved to another slot of the same hand
            // changes the text.
            for (int h = 1; h <= THand::Meret; ++h) a += j.Lapok.Lap(h).Kod() + ".";
            a += " " + std::to_string(j.Vallalt) + " " + std::to_string(j.Teljesitett) + " " +
                 std::to_string(j.OsszPont) + "\n";
        }
        for (int i = 1; i <= p.Talon.Darab(); ++i)
            a += p.Talon.Lap(i).Kod() + std::to_string(p.Talon.Jatekos(i));
        return a + " " + p.Adu.Kod() + " " + std::to_string(p.Memoria.Darab());
    }

    // Deal 1 of the short game: one card each, open cards, dealer 1; the own seat's card is hidden.
    // Seat 1 trumps and takes the trick.
    void ElsoLeosztas() {
        U(Kulcsszo::JATEKINDUL);
        // Two characters per card in seat order: Ac for seat 1, a hidden card for seat 2, Kh for
        // seat 3. The second field is the trump card, here a club.
        U(Kulcsszo::LEOSZTAS, {"Ac??Kh", "2c"});
        // Seat 1 deals, so the bids come in the order 2, 3, 1. Their sum is 0 + 1 + 1 = 2, which
        // differs from the one trick available, as the dealer's restriction demands.
        U(Kulcsszo::VALLALT, {"2", "0"});
        U(Kulcsszo::VALLALT, {"3", "1"});
        U(Kulcsszo::VALLALT, {"1", "1"});
        // Seat 2 leads a diamond, seat 3 has a heart and seat 1 plays the trump ace, so the
        // KORVEGE below has to name seat 1.
        U(Kulcsszo::LAPDOB, {"2", "1", "Qd"});
        U(Kulcsszo::LAPDOB, {"3", "1", "Kh"});
        U(Kulcsszo::LAPDOB, {"1", "1", "Ac"});
        U(Kulcsszo::KORVEGE, {"1"});
        U(Kulcsszo::LEOSZTASVEGE);
    }
    // Deal 2: three cards each, the own seat deals, seats 3 and 1 bid one trick each.
    void MasodikLeosztasTippekig() {
        ElsoLeosztas();
        // The literals join into one field of 18 characters: 3 seats with 3 cards of 2 characters.
        // Slots 1, 2 and 3 of the own seat therefore hold 2h, 9h and Kd, which later checks rely
        // on.
        U(Kulcsszo::LEOSZTAS, {"??????"
                               "2h9hKd"
                               "??????",
                               "Ts"});
        U(Kulcsszo::VALLALT, {"3", "1"});
        // The helper stops here with the own seat, as dealer, the last one still to bid.
        U(Kulcsszo::VALLALT, {"1", "1"});
    }
};

TEST_F(KliensJatekTest, TheStartSetsUpTheTableForDealOne) {
    U(Kulcsszo::JATEKINDUL);
    EXPECT_EQ(indult, 1);
    EXPECT_TRUE(p.JatekFut);
    EXPECT_EQ(jatek.Szakasz(), TSzakasz::LeosztasraVar);
    EXPECT_EQ(p.Szamlalok.JatekosSzam, 3);
    EXPECT_EQ(p.Szamlalok.LeosztasSzam, 1);
    EXPECT_EQ(p.Szamlalok.OsztoSzek, 1);
    EXPECT_TRUE(m.Pakli);
    EXPECT_EQ(m.Szek(2).Nev, "Anna");
    EXPECT_TRUE(m.Szek(2).Sajat);
    EXPECT_FALSE(m.Szek(1).Sajat);
    EXPECT_EQ(m.Szek(4).Nev, "");
    EXPECT_EQ(m.Pont(3, TPontOszlop::Nev), "Zénó (Gép)");
    EXPECT_EQ(m.Pont(3, TPontOszlop::OsszPont), "0");
    EXPECT_EQ(m.Allapot[1], "Leosztás: 1");
    EXPECT_EQ(m.IdoMaximum, 15);

    // A seat renamed during the game (JATEKOS), and one that plays no part.
    p.Jatekosok[3].Nev = "Cili";
    // The new name must be in p before this call, which carries it over to both the seat and the
    // score table.
    jatek.SzekNevValtozott(3);
    jatek.SzekNevValtozott(4);
    // Seat 9 lies outside 1 to 5, so this covers a number that fits no seat at all.
    jatek.SzekNevValtozott(9);
    EXPECT_EQ(m.Szek(3).Nev, "Cili");
    EXPECT_EQ(m.Pont(3, TPontOszlop::Nev), "Cili");
    EXPECT_EQ(m.Szek(4).Nev, "");
}

// In a one-card deal with open cards the own card is a back and the others' are shown; the
// double-click still plays it and the host's LAPDOB brings the real card.
TEST_F(KliensJatekTest, OneCardOpenDealHidesOnlyTheOwnCard) {
    U(Kulcsszo::JATEKINDUL);
    U(Kulcsszo::LEOSZTAS, {"As??Kh", "2c"});
    EXPECT_EQ(m.Szek(1).Lap(1).Kod, "As");
    EXPECT_EQ(m.Szek(2).Lap(1).Kod, "??");
    // The own card is a visible back. An empty slot differs from it by Lathato being false, which
    // is how the check after LAPDOB tells that the card has left.
    EXPECT_TRUE(m.Szek(2).Lap(1).Lathato);
    EXPECT_EQ(m.Szek(3).Lap(1).Kod, "Kh");
    EXPECT_EQ(m.Adu.Kod, "2c");
    EXPECT_EQ(m.Oszto, 1);
    EXPECT_EQ(p.Szamlalok.SoronLevo, 2);

    U(Kulcsszo::HANYATUTSZ);
    // No bid is forbidden (-1) because seat 2 is first to bid and the restriction falls on the
    // dealer, who bids last.
    EXPECT_THAT(ablak.UtesAblak, ElementsAre(1, -1, 15, 1));
    // The answer closes the dialog and sends VALLALOK. The score table takes the bid from the
    // VALLALT that follows.
    jatek.UtesAblakValasz(1);
    EXPECT_THAT(ablak.UtesAblak, IsEmpty());
    U(Kulcsszo::VALLALT, {"2", "1"});
    EXPECT_EQ(m.Pont(2, TPontOszlop::Vallalt), "1");
    EXPECT_EQ(m.Pont(2, TPontOszlop::Teljesitett), "0");
    // Other seats' bars count down while they are awaited.
    EXPECT_TRUE(m.Szek(3).IdoLathato);
    // One tick of the bar timer takes seat 3 from 15 to 14.
    EXPECT_TRUE(lepes.Elsut());
    EXPECT_EQ(m.Szek(3).Ido, 14);
    U(Kulcsszo::VALLALT, {"3", "1"});
    EXPECT_FALSE(m.Szek(3).IdoLathato);
    U(Kulcsszo::VALLALT, {"1", "1"});
    EXPECT_EQ(jatek.Szakasz(), TSzakasz::Lapjatek);

    jatek.LapDblClick(2, 1);
    EXPECT_THAT(Kuldott(), ElementsAre("VALLALOK 1")) << "no card before LAPOT";
    U(Kulcsszo::LAPOT);
    EXPECT_TRUE(jatek.LapraVar());
    EXPECT_TRUE(m.Szek(2).IdoLathato);
    // Of these three clicks one counts. The first is on another seat's card, the second sends LAP
    // 1 and ends the waiting, and the third finds nothing awaited, so a fast double action cannot
    // send two cards.
    jatek.LapDblClick(3, 1);
    jatek.LapDblClick(2, 1);
    jatek.LapDblClick(2, 1);
    EXPECT_THAT(Kuldott(), ElementsAre("VALLALOK 1", "LAP 1"));
    EXPECT_FALSE(m.Szek(2).IdoLathato);
    EXPECT_EQ(m.Szek(2).Lap(1).Kod, "??") << "the card stays until LAPDOB";
    EXPECT_EQ(p.Talon.Darab(), 0);

    U(Kulcsszo::LAPDOB, {"2", "1", "Qd"});
    EXPECT_FALSE(m.Szek(2).Lap(1).Lathato);
    EXPECT_EQ(m.Talon[0].Kod, "Qd");
    EXPECT_EQ(p.Talon.Lap(1).Kod(), "Qd");
    EXPECT_EQ(p.Jatekosok[2].Lapok.Darab(), 0);
}

TEST_F(KliensJatekTest, ADealOfThreeShowsTheOwnCardsAndBacksForTheOthers) {
    MasodikLeosztasTippekig();
    // The deal moved from seat 1 to seat 2 at the end of deal 1, and the seat after the dealer
    // starts.
    EXPECT_EQ(p.Szamlalok.OsztoSzek, 2);
    EXPECT_EQ(p.Szamlalok.KezdoSzek, 3);
    EXPECT_EQ(m.Oszto, 2);
    for (int h = 1; h <= 3; ++h) {
        EXPECT_EQ(m.Szek(1).Lap(h).Kod, "??");
        EXPECT_EQ(m.Szek(3).Lap(h).Kod, "??");
        EXPECT_TRUE(m.Szek(3).Lap(h).Lathato);
    }
    EXPECT_EQ(m.Szek(2).Lap(1).Kod, "2h");
    EXPECT_EQ(m.Szek(2).Lap(3).Kod, "Kd");
    EXPECT_FALSE(m.Szek(2).Lap(4).Lathato);
    EXPECT_EQ(m.Allapot[1], "Leosztás: 2");
    EXPECT_EQ(m.Allapot[2], "Kör: 1");

    // The dealer with K = 3 after bids of 1 and 1 may not bid 1.
    U(Kulcsszo::HANYATUTSZ);
    EXPECT_THAT(Engedelyezettek(), ElementsAre(0, 2, 3));
    // Neither 1 (3 - 1 - 1, the forbidden bid) nor 4 (more than the three cards) is sent. The
    // question stays open after both, so the 2 can still be given.
    jatek.UtesAblakValasz(1);
    jatek.UtesAblakValasz(4);
    EXPECT_THAT(Kuldott(), IsEmpty());
    jatek.UtesAblakValasz(2);
    EXPECT_THAT(Kuldott(), ElementsAre("VALLALOK 2"));
    U(Kulcsszo::VALLALT, {"2", "2"});

    // Seat 3 leads from slot 2, seat 1 follows: each card leaves its slot for the next trick place.
    U(Kulcsszo::LAPDOB, {"3", "2", "5h"});
    // The slot is left empty and the other cards do not close up, because later messages name
    // cards by their original slots.
    EXPECT_FALSE(m.Szek(3).Lap(2).Lathato);
    EXPECT_TRUE(m.Szek(3).Lap(1).Lathato);
    EXPECT_EQ(m.Talon[0].Kod, "5h");
    U(Kulcsszo::LAPDOB, {"1", "3", "Jh"});
    EXPECT_EQ(m.Talon[1].Kod, "Jh");
    U(Kulcsszo::LAPOT);
    // Hearts were led: the table dims the diamond by the host's rule.
    EXPECT_TRUE(m.SajatKor);
    // The hand is 2h, 9h, Kd with a heart led, so slots 1 and 2 are allowed and slot 3 is dimmed.
    for (int h = 1; h <= 3; ++h) EXPECT_EQ(m.Tiltott(h), !p.LapMegengedett(2, h)) << h;
    EXPECT_TRUE(m.Tiltott(3));
    // The diamond is refused, the heart goes.
    asztal.LapKattintas(203);
    EXPECT_EQ(m.Uzenet, "Színre színt kell adni.");
    // The click above is answered by the table with a text; this one goes to the game, which has
    // to refuse the card as well and send nothing.
    jatek.LapDblClick(2, 3);
    EXPECT_THAT(Kuldott(), ElementsAre("VALLALOK 2"));
    jatek.LapDblClick(2, 2);
    EXPECT_THAT(Kuldott(), ElementsAre("VALLALOK 2", "LAP 2"));
    U(Kulcsszo::LAPDOB, {"2", "2", "9h"});
    EXPECT_EQ(m.Talon[2].Kod, "9h");
    EXPECT_FALSE(m.SajatKor);
    EXPECT_EQ(m.Uzenet, "");
    EXPECT_EQ(jatek.Szakasz(), TSzakasz::KorVegere);

    // Jh beats 5h and 9h, and no spade was played, so seat 1 takes the trick and leads the next
    // one.
    U(Kulcsszo::KORVEGE, {"1"});
    EXPECT_EQ(p.Talon.Darab(), 0);
    EXPECT_EQ(m.TalonDarab(), 0);
    // Six cards have been played in the game so far, but the count covers this deal's trick alone.
    EXPECT_EQ(p.Memoria.Darab(), 3);
    EXPECT_EQ(p.Jatekosok[1].Teljesitett, 1);
    EXPECT_EQ(m.Szek(1).UtesSzam, 1);
    EXPECT_TRUE(m.Szek(1).UtesKupac);
    EXPECT_EQ(m.Pont(1, TPontOszlop::Teljesitett), "1");
    EXPECT_EQ(p.Szamlalok.KezdoSzek, 1);
    EXPECT_EQ(p.Szamlalok.SoronLevo, 1);
    EXPECT_EQ(m.Allapot[2], "Kör: 2");
    EXPECT_TRUE(m.Szek(1).IdoLathato);
    // The next trick fills the trick places again from the first.
    U(Kulcsszo::LAPDOB, {"1", "1", "Ac"});
    EXPECT_EQ(m.Talon[0].Kod, "Ac");
}

TEST_F(KliensJatekTest, TheCountdownsBidAndPlayWithTheBeginnerLevel) {
    MasodikLeosztasTippekig();
    U(Kulcsszo::HANYATUTSZ);
    // The expired countdown bids in the player's place. The bid must avoid 1, since 3 cards less
    // the bids of 1 and 1 leaves 1 forbidden.
    jatek.UtesAblakIdoLejart();
    ASSERT_EQ(haza.kuldott.size(), 1u);
    const auto tipp = UzenetBont(haza.kuldott[0])->Szam(1);
    ASSERT_TRUE(tipp);
    EXPECT_NE(*tipp, 1) << "the forbidden bid";
    jatek.UtesAblakIdoLejart();
    EXPECT_EQ(haza.kuldott.size(), 1u) << "one bid per question";
    U(Kulcsszo::VALLALT, {"2", std::to_string(*tipp)});

    U(Kulcsszo::LAPDOB, {"3", "1", "8h"});
    U(Kulcsszo::LAPDOB, {"1", "1", "Qh"});
    U(Kulcsszo::LAPOT);
    EXPECT_EQ(m.Szek(2).Ido, 15);
    // The bar starts at 15 and the timer stops after 15 ticks; the last one plays a card and ends
    // the waiting.
    EXPECT_EQ(lepes.Lefuttat(), 15);
    EXPECT_FALSE(jatek.LapraVar());
    // A heart must follow hearts.
    const auto kuldott = Kuldott();
    // Slots 1 and 2 hold 2h and 9h. Slot 3 is the king of diamonds, which may not be played on a
    // heart.
    EXPECT_THAT(kuldott.back(), testing::AnyOf("LAP 1", "LAP 2"));
}

TEST_F(KliensJatekTest, BeforeTheGameOnlyTheStartIsTaken) {
    // U() expects Fogad to return true here too: these are game messages, merely without effect
    // while no game runs.
    for (std::string_view k : {Kulcsszo::LEOSZTAS, Kulcsszo::HANYATUTSZ, Kulcsszo::LAPOT,
                               Kulcsszo::LEOSZTASVEGE, Kulcsszo::JATEKVEGE}) {
        U(k, {"As??Kh", "2c"});
    }
    U(Kulcsszo::VALLALT, {"2", "0"});
    U(Kulcsszo::LAPDOB, {"2", "1", "As"});
    U(Kulcsszo::KORVEGE, {"1"});
    EXPECT_EQ(Kep(m), Kep(TAsztalModell{}));
    EXPECT_FALSE(p.JatekFut);
    // Before the start such messages are ignored, whereas in a running game a message out of order
    // ends the game with an error.
    EXPECT_THAT(hibak, IsEmpty());
    EXPECT_FALSE(jatek.Fogad(TUzenet{"CHAT", {"x"}})) << "not a game message";
}

TEST_F(KliensJatekTest, RepeatedQuestionsChangeNothing) {
    MasodikLeosztasTippekig();
    U(Kulcsszo::HANYATUTSZ);
    // Taken after the first question, so the comparison shows that asking again neither reopens
    // anything nor restarts the game or its countdown display.
    const std::string elotte = Kep(m) + Allapot();
    U(Kulcsszo::HANYATUTSZ);
    U(Kulcsszo::JATEKINDUL);
    EXPECT_EQ(Kep(m) + Allapot(), elotte);
    EXPECT_THAT(hibak, IsEmpty());
}

// A client of a broken host: a message the game cannot go on from ends the game and the connection
// with a message naming the fault.
TEST_F(KliensJatekTest, AMessageTheGameCannotGoOnFromEndsItNamingTheFault) {
    struct Eset {
        // 0: at the start of deal 1; 1: mid-trick in deal 2 (seat 3 has led 5h, seat 1 is to play).
        int allas;
        std::string_view kulcsszo;
        std::vector<std::string> mezok;
        std::string_view hiba;
    };
    const Eset esetek[] = {
        {0, Kulcsszo::LEOSZTAS, {"As??", "2c"}, "a leosztás 4 karakter, 6 kellene"},
        {0, Kulcsszo::LEOSZTAS, {"As??KhQd", "2c"}, "a leosztás 8 karakter, 6 kellene"},
        {0, Kulcsszo::LEOSZTAS, {"AsZZKh", "2c"}, "a leosztásban ismeretlen lapkód van"},
        {0, Kulcsszo::LEOSZTAS, {"As??Kh", "??"}, "az adu lap kódja hibás"},
        {0, Kulcsszo::LEOSZTAS, {"AsQdKh", "2c"}, "a saját lapok láthatósága nem a szabály szerinti"},
        {0, Kulcsszo::LAPDOB, {"2", "1", "As"}, "kijátszott lap, amikor senki sem rakhatott"},
        {1, Kulcsszo::LAPDOB, {"1", "9", "Jh"}, "az 1. játékos 9. helyén nincs lap"},
        {1, Kulcsszo::LAPDOB, {"1", "0", "Jh"}, "az 1. játékos 0. helyén nincs lap"},
        {1, Kulcsszo::LAPDOB, {"1", "x", "Jh"}, "hiányos kijátszott lap"},
        {1, Kulcsszo::LAPDOB, {"2", "1", "2h"}, "a 2. játékos rakott, pedig az 1. következett"},
        {1, Kulcsszo::LAPDOB, {"3", "1", "Jh"}, "a 3. játékos rakott, pedig az 1. következett"},
        {1, Kulcsszo::LAPDOB, {"1", "1", "??"}, "ismeretlen lapkód: ??"},
        {1, Kulcsszo::LAPDOB, {"1", "1", "Zz"}, "ismeretlen lapkód: Zz"},
        {1, Kulcsszo::KORVEGE, {"3"}, "a kör vége, mielőtt mindenki rakott"},
        {1, Kulcsszo::VALLALT, {"1", "1"}, "vállalás a vállalások után"},
        {1, Kulcsszo::LEOSZTAS, {"??????2h9hKd??????", "Ts"}, "leosztás egy leosztás közben"},
        {1, Kulcsszo::LEOSZTASVEGE, {}, "a leosztás vége, mielőtt minden kört lejátszottak"},
        {1, Kulcsszo::JATEKVEGE, {}, "a játék vége egy leosztás közben"},
        {1, Kulcsszo::HANYATUTSZ, {}, "vállalást kért, amikor nem te következtél"},
        {1, Kulcsszo::LAPOT, {}, "lapot kért, amikor nem te következtél"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(testing::Message() << e.kulcsszo << " " << testing::PrintToString(e.mezok));
        // Each case starts from no game. The list is cleared afterwards, so that it holds just
        // what the case itself reports.
        jatek.JatekMegszakit();
        hibak.clear();
        if (e.allas == 0) {
            U(Kulcsszo::JATEKINDUL);
        } else {
            MasodikLeosztasTippekig();
            // A bid of 0 completes the bidding; 1 + 1 + 0 = 2 is allowed with three cards.
            U(Kulcsszo::VALLALT, {"2", "0"});
            U(Kulcsszo::LAPDOB, {"3", "2", "5h"});
        }
        // If the preparation itself raised an error, the single error expected below would prove
        // nothing about the case.
        ASSERT_THAT(hibak, IsEmpty());
        ASSERT_TRUE(p.JatekFut);
        // Called directly because U() takes an initializer list and the case keeps its fields in a
        // vector.
        jatek.Fogad(TUzenet{std::string(e.kulcsszo), e.mezok});
        ASSERT_EQ(hibak.size(), 1u);
        EXPECT_EQ(hibak[0], "A kiszolgáló hibás üzenetet küldött, a játék nem folytatható (" +
                                std::string(e.kulcsszo) + ": " + std::string(e.hiba) + ").");
        // The game is over and the table empty: the window can start or join another.
        EXPECT_FALSE(p.JatekFut);
        EXPECT_EQ(jatek.Szakasz(), TSzakasz::Nincs);
        EXPECT_EQ(m.TalonDarab(), 0);
        EXPECT_FALSE(m.Szek(2).Lap(1).Lathato);
    }
    EXPECT_THAT(Kuldott(), IsEmpty());
}

TEST_F(KliensJatekTest, WithoutAHandlerTheConnectionJustEnds) {
    // Built without the callbacks, on the same p, table, connection and timer as the fixture's
    // jatek, which gets no messages in this test.
    TKliensJatek kezeletlen{p, asztal, haza, lepes};
    for (const TUzenet& u : {TUzenet{std::string(Kulcsszo::JATEKINDUL), {}},
                             TUzenet{std::string(Kulcsszo::LEOSZTAS), {"As??", "2c"}}})
        kezeletlen.Fogad(u);
    // The four-character deal is the fault. With nobody to report it to, the client still ends the
    // game and closes the connection.
    EXPECT_TRUE(haza.bontva);
    EXPECT_FALSE(p.JatekFut);
}

TEST_F(KliensJatekTest, TheOwnKnownCardMustBeTheOnePlayed) {
    MasodikLeosztasTippekig();
    U(Kulcsszo::VALLALT, {"2", "0"});
    U(Kulcsszo::LAPDOB, {"3", "2", "5h"});
    U(Kulcsszo::LAPDOB, {"1", "3", "Jh"});
    // Slot 2 of the own hand is known to be 9h, so Th contradicts it. Jh from seat 1 passed
    // because that seat's cards are unknown to the client.
    U(Kulcsszo::LAPDOB, {"2", "2", "Th"});
    EXPECT_THAT(hibak, testing::ElementsAre(testing::HasSubstr("a 2. játékos 2. helyén nem Th van")));
    EXPECT_FALSE(p.JatekFut);
}

TEST_F(KliensJatekTest, NoGameStartsWithoutTheOwnSeatOrAnOpponent) {
    // Seat 4 is empty, so the client would have no place at the table.
    p.SajatSzek = 4;
    U(Kulcsszo::JATEKINDUL);
    EXPECT_FALSE(p.JatekFut);
    p.SajatSzek = 2;
    // Now the own seat is valid but it is the only one occupied.
    p.Jatekosok[1].Tipus = p.Jatekosok[3].Tipus = SzekTipus::Ures;
    U(Kulcsszo::JATEKINDUL);
    EXPECT_FALSE(p.JatekFut);
    EXPECT_EQ(indult, 0);
    EXPECT_EQ(Kep(m), Kep(TAsztalModell{}));
}

TEST_F(KliensJatekTest, AbortClearsTheTableAndTheGameEndsInTheResults) {
    ElsoLeosztas();
    // Seats 1 and 2 made their bids of 1 and 0, seat 3 missed by one (default rules 2, 5, -2).
    EXPECT_EQ(p.Jatekosok[1].OsszPont, 7);
    EXPECT_EQ(m.Pont(1, TPontOszlop::OsszPont), "7");
    EXPECT_EQ(p.Jatekosok[2].OsszPont, 5);
    EXPECT_EQ(p.Jatekosok[3].OsszPont, -2);
    EXPECT_EQ(m.Oszto, 0);
    EXPECT_FALSE(m.Adu.Lathato);
    EXPECT_FALSE(m.Szek(1).UtesKupac);
    // The end of a deal already moves the counters to the next one, before its LEOSZTAS arrives.
    EXPECT_EQ(p.Szamlalok.LeosztasSzam, 2);
    EXPECT_EQ(p.Szamlalok.OsztoSzek, 2);

    jatek.JatekMegszakit();
    EXPECT_FALSE(p.JatekFut);
    // An abort reports the end through the same callback as a regular finish.
    EXPECT_EQ(veget, 1);
    EXPECT_EQ(Kep(m), Kep(TAsztalModell{}));

    // A new game after the abort; the host decides when it ends.
    ElsoLeosztas();
    EXPECT_EQ(indult, 2);
    // Set by hand to show that the end of the game clears it.
    p.Jatekosok[2].Kesz = true;
    U(Kulcsszo::JATEKVEGE);
    EXPECT_FALSE(p.JatekFut);
    EXPECT_FALSE(p.Jatekosok[2].Kesz);
    EXPECT_EQ(veget, 2);
    EXPECT_EQ(m.Szek(1).Nev, "");
    EXPECT_EQ(m.Pont(1, TPontOszlop::Nev), "");
    // Rows are place, name and points, best first. The 7 also shows that totals restarted: points
    // kept from the aborted game would make it 14.
    EXPECT_THAT(ablak.Eredmeny, ElementsAre(TEredmenySor{"1.", "Gazda", "7"}, TEredmenySor{"2.", "Anna", "5"},
                                            TEredmenySor{"3.", "Zénó (Gép)", "-2"}));
    const std::string utana = Kep(m) + Allapot();
    U(Kulcsszo::LEOSZTAS, {"Ac??Kh", "2c"});
    U(Kulcsszo::JATEKVEGE);
    EXPECT_EQ(Kep(m) + Allapot(), utana) << "after the game nothing but a new start is taken";
}

// A message that arrives while cards are still moving waits for them.
TEST_F(KliensJatekTest, MessagesDuringAMovementWaitForIt) {
    asztal.Azonnali(false);
    U(Kulcsszo::JATEKINDUL);
    U(Kulcsszo::LEOSZTAS, {"As??Kh", "2c"});
    // U() succeeds although the bid is held back, so the caller cannot tell a waiting message from
    // a processed one by the result.
    U(Kulcsszo::VALLALT, {"2", "0"});
    EXPECT_EQ(p.Jatekosok[2].Vallalt, 0);
    // The bid is 0, so it is the turn still standing at seat 2 that shows it has not been applied.
    EXPECT_EQ(p.Szamlalok.SoronLevo, 2);
    EXPECT_FALSE(lepes.Fut()) << "no bar before the cards are dealt";
    // Running the movement to its end releases the waiting bid, which passes the turn to seat 3
    // and starts that seat's bar.
    mozgasIdo.Lefuttat();
    EXPECT_TRUE(asztal.Nyugalomban());
    EXPECT_EQ(p.Szamlalok.SoronLevo, 3);
    EXPECT_EQ(m.Pont(2, TPontOszlop::Vallalt), "0");
    EXPECT_TRUE(lepes.Fut());
}

}  // namespace
}  // namespace tippkaro
