/*
 * Plays games on the host through JatekMotor, whose view, timers and network connections are
 * fakes, and checks what the network seats are sent and how the host reacts to them. Tests step
 * the game with Lep, Vegig or SzekreVar and then read the messages recorded for a seat, where
 * kapcsolatok is indexed by seat minus one. Besides a normal game they cover wrong answers, a seat
 * that runs out of time, a seat handed to the computer, and an abort. Vegig also collects protocol
 * errors in hibak, so a test has to look there after playing on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tippkaro/ai/unitmi.h"
#include "tippkaro/game/szeknevek.h"
#include "tippkaro/host/tests/jatekellenorzes.h"
#include "tippkaro/host/tests/jatekmotor.h"

namespace tippkaro {
namespace {

using namespace teszt;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TVarakozas = TSzerverJatek::TVarakozas;

std::vector<std::string> Kulcsszavak(const std::vector<TUzenet>& uzenetek) {
    std::vector<std::string> kulcsszavak;
    for (const auto& uzenet : uzenetek) kulcsszavak.push_back(uzenet.Kulcsszo);
    return kulcsszavak;
}

long Darab(const std::vector<TUzenet>& uzenetek, std::string_view kulcsszo) {
    return std::count_if(uzenetek.begin(), uzenetek.end(),
                         [&](const TUzenet& u) { return u.Kulcsszo == kulcsszo; });
}

// The messages a seat received from index tol on.
std::vector<TUzenet> Ujak(const JatekMotor& m, int szek, std::size_t tol) {
    // Uzenetek builds a new vector on each call, so it is kept in a local to take both iterators
    // from the same one. The index tol must not exceed the number of messages.
    const auto uzenetek = m.Uzenetek(szek);
    return {uzenetek.begin() + static_cast<long>(tol), uzenetek.end()};
}

// Leaves the awaited answer ungiven, and takes no step if the wait is already on. A failed
// ASSERT_TRUE returns from this helper alone, not from the test that called it; without it a
// stalled game would loop here forever.
void SzekreVar(JatekMotor& m, int szek, TVarakozas mire) {
    while (!(m.jatek.VarakozasTipus() == mire && m.p.Szamlalok.SoronLevo == szek)) ASSERT_TRUE(m.Lep());
}

// The slot or bid the pro computer gives for the awaited seat as things stand.
int ProfiValasz(const JatekMotor& m, int szek, bool lapra) {
    // Reads the live state, so it has to be called before the answer is given: the bid or card
    // changes what the computer would see. For a card the result is a slot in the hand, and the
    // leading seat is decided by a different function from those that follow.
    const TMILatkep latkep = MILatkep(m.p, szek);
    if (!lapra) return ProfiTipp(latkep, m.Tiltott(szek));
    return szek == m.p.Szamlalok.KezdoSzek ? ProfiHiv(latkep) : ProfiRak(latkep);
}

TEST(HalozatiSzek, TheLastTrickEndsInScoreLinesLeosztasvegeJatekvegeAndKesz) {
    JatekMotor m({Helyi, Halo, Profi, Ures, Ures});
    m.jatek.SzerverJatekIndul();
    m.Vegig();
    ASSERT_THAT(m.hibak, IsEmpty());
    const auto u = m.Uzenetek(2);
    // Guards the step back of nine messages from the end below.
    ASSERT_GE(u.size(), 9u);
    EXPECT_EQ(u[0].Kulcsszo, Kulcsszo::JATEKINDUL);
    EXPECT_EQ(u[1].Kulcsszo, Kulcsszo::LEOSZTAS);
    const std::vector<TUzenet> vege(u.end() - 9, u.end());
    EXPECT_THAT(Kulcsszavak(vege), ElementsAre("KORVEGE", "CHAT", "CHAT", "CHAT", "CHAT", "CHAT",
                                               "LEOSZTASVEGE", "JATEKVEGE", "KESZ"));
    // The chat lines are the host's own, sent in Windows-1250; a score line closes with ")" only.
    const auto& chat = m.nezet.chat;
    // Matches the last five host chat lines: i = 1 gives index size - 5 and i = 5 gives size - 1.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(vege[i].Szoveg(1), chat[chat.size() - 6 + i]);
    EXPECT_EQ(vege[2].Szoveg(1), " * A leosztásnak vége. Pontok:");
    EXPECT_THAT(vege[5].Szoveg(1),
                ::testing::MatchesRegex(" \\* Zénó \\(Gép\\): V: [0-9]+ T: [0-9]+ Pont: -?[0-9]+\\)"));
    // The closing KESZ names seat 2 with 0, which agrees with the host's own Kesz flag being
    // cleared after the game.
    EXPECT_THAT(vege[8].Mezok, ElementsAre("2", "0"));
    EXPECT_FALSE(m.p.Jatekosok[2].Kesz);

    // Deals of 1, 3, 5, 3, 1 cards to three seats.
    EXPECT_EQ(Darab(u, Kulcsszo::LEOSZTAS), 5);
    // Five deals with three seats make 15 bids. The deals hold 1 + 3 + 5 + 3 + 1 = 13 cards per
    // seat, so there are 13 tricks of three cards each.
    EXPECT_EQ(Darab(u, Kulcsszo::VALLALT), 15);
    EXPECT_EQ(Darab(u, Kulcsszo::LAPDOB), 13 * 3);
    EXPECT_EQ(Darab(u, Kulcsszo::KORVEGE), 13);
    EXPECT_EQ(Darab(u, Kulcsszo::LEOSZTASVEGE), 5);
    EXPECT_EQ(Darab(u, Kulcsszo::JATEKVEGE), 1);
}

TEST(HalozatiSzek, OnlyTheAwaitedSeatIsAskedForItsBidAndItsCard) {
    JatekMotor m({Halo, Halo, Profi, Ures, Ures}, 1);
    m.jatek.SzerverJatekIndul();
    m.Vegig();
    // The driver checked that the awaited seat's last message was the question.
    ASSERT_THAT(m.hibak, IsEmpty());
    for (int szek : {1, 2}) {
        const auto u = m.Uzenetek(szek);
        // Game length 1 deals 1 to 5 cards and back to 1, nine deals with 25 cards per seat. The
        // driver looks at a seat when it is awaited; these exact counts also rule out extra
        // questions sent at other times.
        EXPECT_EQ(Darab(u, Kulcsszo::HANYATUTSZ), 9) << szek;
        EXPECT_EQ(Darab(u, Kulcsszo::LAPOT), 1 + 2 + 3 + 4 + 5 + 4 + 3 + 2 + 1) << szek;
    }
}

TEST(HalozatiSzek, LeosztasShowsItsOwnHandOrInAnOpenOneCardDealOnlyTheOthers) {
    JatekMotor m({Helyi, Halo, Profi, Ures, Ures});
    m.jatek.SzerverJatekIndul();
    // Reads the hand as it is now, so it must be compared before any card of the deal is played.
    auto kez = [&](int szek) { return m.p.Jatekosok[szek].Lapok.Szoveg(); };
    // Searches from the back for the newest deal and returns a copy, because u ends with the
    // lambda. At least one LEOSZTAS must have arrived.
    auto utolsoLeosztas = [&] {
        const auto u = m.Uzenetek(2);
        return *std::find_if(u.rbegin(), u.rend(),
                             [](const TUzenet& x) { return x.Kulcsszo == Kulcsszo::LEOSZTAS; });
    };
    TUzenet leosztas = utolsoLeosztas();
    EXPECT_EQ(leosztas.Mezo(1), kez(1) + "??" + kez(3));
    EXPECT_EQ(leosztas.Mezo(2), m.p.Adu.Kod());

    while (Darab(m.Uzenetek(2), Kulcsszo::LEOSZTAS) < 2) ASSERT_TRUE(m.Lep());
    leosztas = utolsoLeosztas();
    // The second deal has three cards, so each hand takes six characters and now the other two
    // seats are the hidden ones.
    EXPECT_EQ(leosztas.Mezo(1), "??????" + kez(2) + "??????");
    EXPECT_EQ(kez(2).size(), 6u);
    EXPECT_EQ(leosztas.Mezo(2), m.p.Adu.Kod());
}

// The parameter picks the answer that stays out: false for the bid, true for the card. In the card
// case the seat still bids, otherwise the game would never reach its card.
class Idotullepes : public ::testing::TestWithParam<bool> {};

TEST_P(Idotullepes, ProComputerTakesTheSeatOverWithTheChatLineAndOnlyJatekos) {
    const bool lapra = GetParam();
    JatekMotor m({Profi, Halo, Halo, Ures, Ures});
    m.beallitasok.ReakcioIdo = 20;
    (lapra ? m.lapraNemValaszol : m.nemValaszol).insert(3);
    m.jatek.SzerverJatekIndul();
    SzekreVar(m, 3, lapra ? TVarakozas::Lap : TVarakozas::Tipp);
    ASSERT_TRUE(m.idoMero.Fut());
    // The timer counts in milliseconds; these are the 50 seconds named in the chat line.
    EXPECT_EQ(m.idoMero.ido, 50 * 1000);

    // The expected answer and card code are taken before the timer fires, since Tuzel carries out
    // the takeover and the computer's answer in one call.
    const int vart = ProfiValasz(m, 3, lapra);
    const std::string vartLap = lapra ? m.p.Jatekosok[3].Lapok.Lap(vart).Kod() : "";
    const std::size_t masikElotte = m.kapcsolatok[1].kuldott.size();
    const std::size_t sajatElotte = m.kapcsolatok[2].kuldott.size();
    m.idoMero.Tuzel();

    const std::string sor = " * Cili 50 másodperce nem válaszol, számítógép veszi át a helyét.";
    EXPECT_THAT(m.nezet.chat, Contains(sor));
    const auto ujak = Ujak(m, 2, masikElotte);
    // At least three, not exactly three, because the host may go on to further messages in the
    // same call.
    ASSERT_GE(ujak.size(), 3u);
    EXPECT_EQ(ujak[0].Kulcsszo, Kulcsszo::CHAT);
    EXPECT_EQ(ujak[0].Szoveg(1), sor);
    // No KESZ follows the new name, unlike a lost connection.
    EXPECT_EQ(ujak[1].Kulcsszo, Kulcsszo::JATEKOS);
    EXPECT_EQ(ujak[1].Mezo(1), "3");
    EXPECT_EQ(ujak[1].Szoveg(2), "Zénó (Gép)");
    EXPECT_EQ(ujak[1].Mezo(3), "3");
    if (lapra) {
        EXPECT_EQ(ujak[2].Kulcsszo, Kulcsszo::LAPDOB);
        EXPECT_THAT(ujak[2].Mezok, ElementsAre("3", std::to_string(vart), vartLap));
    } else {
        EXPECT_EQ(ujak[2].Kulcsszo, Kulcsszo::VALLALT);
        EXPECT_THAT(ujak[2].Mezok, ElementsAre("3", std::to_string(vart)));
    }
    // The timed-out seat still got the line, then its connection was closed by the host.
    const auto sajat = Ujak(m, 3, sajatElotte);
    // Exactly one message: the old connection hears neither the new name nor the answer given in
    // its place.
    ASSERT_EQ(sajat.size(), 1u);
    EXPECT_EQ(sajat[0].Szoveg(1), sor);
    EXPECT_TRUE(m.kapcsolatok[2].bontva);
    EXPECT_TRUE(m.p.SajatBontas);
    const TJatekos& szek3 = m.p.Jatekosok[3];
    EXPECT_EQ(szek3.Tipus, SzekTipus::GepiProfi);
    EXPECT_EQ(szek3.Nev, "Zénó (Gép)");
    // The seat must be both unoccupied and without a connection pointer, so that nothing more is
    // sent to the closed line.
    EXPECT_FALSE(m.p.SzekKapcsolat(3).Foglalt);
    EXPECT_EQ(m.p.SzekKapcsolat(3).Kapcsolat, nullptr);
    EXPECT_THAT(m.nezet.naplo, Contains("NevTabla 3 Zénó (Gép)"));

    // The game goes on with the computer in the seat.
    m.Vegig();
    EXPECT_EQ(m.nezet.eredmenyMutatva, 1);
    // Still just the chat line after the rest of the game, so later deals did not reach the old
    // connection either.
    EXPECT_EQ(m.kapcsolatok[2].kuldott.size(), sajatElotte + 1);
    EXPECT_THAT(m.hibak, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(TippEsLap, Idotullepes, ::testing::Bool());

TEST(HalozatiSzek, BidsAndCardsOutOfTurnOrAgainstTheRulesAreIgnoredAndTheTimerKeepsRunning) {
    JatekMotor m({Halo, Halo, Profi, Ures, Ures}, 2, 5);
    // Set before the start, as in the other test here that ends with JatekEllenorzes.
    m.p.GepLapokLathatok = true;
    m.jatek.SzerverJatekIndul();
    int tiltottTippek = 0, tiltottLapok = 0, uresHelyek = 0;
    // At each wait for a network seat a batch of wrong answers goes in first, then Lep gives the
    // right one, so the game itself runs to its normal end.
    while (m.p.JatekFut) {
        const TVarakozas varakozas = m.jatek.VarakozasTipus();
        if (varakozas != TVarakozas::Semmi) {
            const int szek = m.p.Szamlalok.SoronLevo, masik = szek == 1 ? 2 : 1;
            const int k = m.Lapok();
            std::vector<std::pair<int, TUzenet>> rosszak;
            auto tipp = [](std::string mezo) {
                return JatekMotor::Valasz(Kulcsszo::VALLALOK, std::move(mezo));
            };
            auto lap = [](std::string mezo) { return JatekMotor::Valasz(Kulcsszo::LAP, std::move(mezo)); };
            if (varakozas == TVarakozas::Tipp) {
                // Below the range, above it, not a number, empty, and a number with a trailing
                // space. With three cards the second one is "4".
                for (std::string mezo : {std::string("-1"), std::to_string(k + 1), std::string("x"),
                                         std::string(), std::string("1 ")}) {
                    rosszak.emplace_back(szek, tipp(mezo));
                }
                const int tiltott = m.Tiltott(szek);
                // Tiltott is -1 for a seat that is not the dealer. A forbidden value above k would
                // be refused as too high anyway, so it would not test the dealer's rule.
                if (tiltott >= 0 && tiltott <= k) {
                    rosszak.emplace_back(szek, tipp(std::to_string(tiltott)));
                    ++tiltottTippek;
                }
                // A bid of 0 is within the range, so what is wrong here is the sender; the next
                // message has the right sender but the wrong kind of answer.
                rosszak.emplace_back(masik, tipp("0"));
                rosszak.emplace_back(szek, lap("1"));
            } else {
                for (std::string mezo : {"0", "11", "x", ""}) rosszak.emplace_back(szek, lap(mezo));
                const THand& kez = m.p.Jatekosok[szek].Lapok;
                for (int hely = 1; hely <= THand::Meret; ++hely) {
                    if (kez.Lap(hely).Ures()) {
                        // Empty slots are all sent, but those above k held no card in this deal.
                        // The counter takes those up to k, whose card has already been played.
                        if (hely <= k) ++uresHelyek;
                    } else if (m.p.Talon.Darab() == 0 ||
                               SzabalyosLap(kez, hely, m.p.Talon.Lap(1).Szin(), m.p.Adu.Szin(),
                                            m.p.Szabalyok.AdutRakniKotelezo)) {
                        // A legal card must stay out of the batch: the host would accept it and
                        // the checks below would fail. When leading, with nothing on the trick,
                        // every held card is legal.
                        continue;
                    } else {
                        ++tiltottLapok;
                    }
                    rosszak.emplace_back(szek, lap(std::to_string(hely)));
                }
                rosszak.emplace_back(masik, lap(std::to_string(m.p.Jatekosok[masik].Lapok.ElsoLap())));
                rosszak.emplace_back(szek, tipp("0"));
            }
            // Taken once for the whole batch: an accepted answer would show up as a new message,
            // another wait or another seat.
            const auto elotte1 = m.kapcsolatok[0].kuldott.size(), elotte2 = m.kapcsolatok[1].kuldott.size();
            const int inditasok = m.idoMero.inditasok;
            for (const auto& [kuldo, uzenet] : rosszak) m.jatek.HalozatiValasz(kuldo, uzenet);
            ASSERT_EQ(m.kapcsolatok[0].kuldott.size(), elotte1);
            ASSERT_EQ(m.kapcsolatok[1].kuldott.size(), elotte2);
            ASSERT_EQ(m.jatek.VarakozasTipus(), varakozas);
            ASSERT_EQ(m.p.Szamlalok.SoronLevo, szek);
            ASSERT_TRUE(m.idoMero.Fut());
            // An unchanged start count shows that a wrong answer does not win the seat new time; a
            // running timer alone would not tell.
            ASSERT_EQ(m.idoMero.inditasok, inditasok);
        }
        ASSERT_TRUE(m.Lep());
    }
    // Without these the test could pass on a game in which a forbidden bid, an illegal card or a
    // played slot never came up.
    EXPECT_GT(tiltottTippek, 0);
    EXPECT_GT(tiltottLapok, 0);
    EXPECT_GT(uresHelyek, 0);
    EXPECT_THAT(m.hibak, IsEmpty());
    EXPECT_THAT(JatekEllenorzes(m), IsEmpty());
}

// What the lobby does when the seat's connection is lost during the game.
void LobbiAtadja(JatekMotor& m, int szek) {
    // Changes the seat's data without telling the game, so callers follow it with
    // AtvettSzekValaszol. Unlike after a time-out, the seat is marked ready here.
    TJatekos& jatekos = m.p.Jatekosok[szek];
    jatekos.Tipus = SzekTipus::GepiProfi;
    jatekos.Nev = GepiSzekNev(szek);
    m.p.SzekKapcsolat(szek).Foglalt = false;
    jatekos.Kesz = true;
    m.p.SzekKapcsolat(szek).Kapcsolat = nullptr;
}

// False hands the seat over while its bid is awaited, true while its card is.
class AtvettSzek : public ::testing::TestWithParam<bool> {};

TEST_P(AtvettSzek, TheAwaitedAnswerComesFromTheProPlayerAndTheGameGoesOn) {
    const bool lapra = GetParam();
    JatekMotor m({Halo, Halo, Profi, Ures, Ures});
    m.p.GepLapokLathatok = true;
    (lapra ? m.lapraNemValaszol : m.nemValaszol).insert(2);
    m.jatek.SzerverJatekIndul();
    SzekreVar(m, 2, lapra ? TVarakozas::Lap : TVarakozas::Tipp);
    const int vart = ProfiValasz(m, 2, lapra);
    // The code is read while the card is still in the hand; once it is played the slot no longer
    // holds it.
    const std::string vartLap = lapra ? m.p.Jatekosok[2].Lapok.Lap(vart).Kod() : "";
    const std::size_t elotte = m.kapcsolatok[0].kuldott.size();

    LobbiAtadja(m, 2);
    m.jatek.AtvettSzekValaszol(2);

    const auto ujak = Ujak(m, 1, elotte);
    // The answer is the first new message and comes within the call, with no timer fired and no
    // chat line before it.
    ASSERT_FALSE(ujak.empty());
    if (lapra) {
        EXPECT_EQ(ujak[0].Kulcsszo, Kulcsszo::LAPDOB);
        EXPECT_THAT(ujak[0].Mezok, ElementsAre("2", std::to_string(vart), vartLap));
    } else {
        EXPECT_EQ(ujak[0].Kulcsszo, Kulcsszo::VALLALT);
        EXPECT_THAT(ujak[0].Mezok, ElementsAre("2", std::to_string(vart)));
    }
    EXPECT_THAT(m.nezet.naplo, Contains("NevTabla 2 Ági (Gép)"));
    m.Vegig();
    EXPECT_EQ(m.nezet.eredmenyMutatva, 1);
    EXPECT_THAT(m.hibak, IsEmpty());
    EXPECT_THAT(JatekEllenorzes(m), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(TippEsLap, AtvettSzek, ::testing::Bool());

TEST(HalozatiSzek, ASeatTakenOverOutOfItsTurnWaitsForItsTurn) {
    JatekMotor m({Halo, Halo, Profi, Ures, Ures});
    m.jatek.SzerverJatekIndul();
    SzekreVar(m, 2, TVarakozas::Tipp);
    // Index 1 is seat 2, the one being asked. Handing over seat 1 must not repeat its question or
    // end its wait.
    const std::size_t elotte = m.kapcsolatok[1].kuldott.size();
    LobbiAtadja(m, 1);
    m.jatek.AtvettSzekValaszol(1);
    EXPECT_EQ(m.kapcsolatok[1].kuldott.size(), elotte);
    EXPECT_EQ(m.jatek.VarakozasTipus(), TVarakozas::Tipp);
    EXPECT_TRUE(m.idoMero.Fut());
    m.Vegig();
    EXPECT_EQ(m.nezet.eredmenyMutatva, 1);
    EXPECT_THAT(m.hibak, IsEmpty());
}

TEST(HalozatiSzek, TimersStartAfterTheMovementsAndEventsDuringOneWaitOrAreDroppedByAnAbort) {
    JatekMotor m({Profi, Halo, Ures, Ures, Ures});
    // From here the fake view holds movements open until Elenged, which lets the test look at the
    // state in between.
    m.nezet.mozgasTart = true;
    m.jatek.SzerverJatekIndul();
    // Seat 2 is asked at once, but its answer time counts from the end of the deal's movements.
    EXPECT_EQ(m.UtolsoKulcsszo(2), Kulcsszo::HANYATUTSZ);
    EXPECT_FALSE(m.idoMero.Fut());
    m.nezet.Elenged();
    ASSERT_TRUE(m.idoMero.Fut());
    EXPECT_EQ(m.idoMero.ido, 50 * 1000);

    // An answer that arrives during a movement is handled after it.
    m.nezet.tart = true;
    m.jatek.HalozatiValasz(2, JatekMotor::Valasz(Kulcsszo::VALLALOK, "0"));
    // The bid has been received but not applied, so the host still waits for it until the movement
    // is released.
    EXPECT_EQ(m.jatek.VarakozasTipus(), TVarakozas::Tipp);
    m.nezet.Elenged();
    ASSERT_EQ(m.jatek.VarakozasTipus(), TVarakozas::Lap);  // seat 1 bid, seat 2 leads

    // The computer's pause starts once the led card has arrived on the trick.
    m.jatek.HalozatiValasz(2, JatekMotor::Valasz(Kulcsszo::LAP, "1"));
    ASSERT_EQ(m.nezet.dobasok.size(), 1u);
    EXPECT_FALSE(m.idoMero.Fut());
    m.nezet.Elenged();
    ASSERT_TRUE(m.idoMero.Fut());
    EXPECT_EQ(m.idoMero.ido, 500);

    // The pause runs out during a movement, and the game is aborted before it ends.
    m.nezet.tart = true;
    // The timer event and the click both fall into the held movement. Aborting before Elenged must
    // drop them, or they would act on a game that is over.
    m.idoMero.Tuzel();
    m.jatek.LeptetGombClick();
    m.jatek.JatekMegszakit();
    m.nezet.Elenged();
    // The led card is still the only one thrown; a surviving pause would have made the computer
    // play a second.
    EXPECT_EQ(m.nezet.dobasok.size(), 1u);
    EXPECT_FALSE(m.p.JatekFut);
    EXPECT_FALSE(m.idoMero.Fut());
    EXPECT_FALSE(m.lepesIdoMero.Fut());
    EXPECT_EQ(m.nezet.eredmenyMutatva, 0);
    EXPECT_EQ(m.p.Talon.Darab(), 0);
    EXPECT_EQ(m.p.Jatekosok[1].Lapok.Darab(), 0);
}

TEST(SzerverJatek, AbortClosesTheBidDialogAndALateBidDoesNothing) {
    JatekMotor m({Helyi, Profi, Ures, Ures, Ures});
    m.jatek.SzerverJatekIndul();
    ASSERT_TRUE(m.nezet.utesAblak);
    m.jatek.JatekMegszakit();
    EXPECT_FALSE(m.nezet.utesAblak);
    EXPECT_FALSE(m.p.JatekFut);
    EXPECT_EQ(m.nezet.jatekVege, 1);
    EXPECT_FALSE(m.nezet.leptetLathato);
    // Counted after the abort, so that both the late bid and the late expiry are measured against
    // the closed game.
    const auto tippek = m.nezet.tippek.size();
    m.jatek.UtesAblakValasz(0);
    m.jatek.UtesAblakIdoLejart();
    EXPECT_EQ(m.nezet.tippek.size(), tippek);
}

}  // namespace
}  // namespace tippkaro
