/*
 * Hosts a lobby on a real TCP port and plays the clients against it, then checks both the messages
 * that come back and the state the host keeps. The fixture joins a real socket and real timers to
 * recording fakes for the windows, the table and the game flow. A test normally adjusts the
 * settings, starts hosting, logs clients in, and then mixes client messages, lobby clicks and
 * checks. A message a client leaves unread turns up in a later comparison, so earlier traffic is
 * taken first. Questions to the user are answered from a list that is filled before the click that
 * asks them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <algorithm>
#include <memory>

#include "testsupport/felvevouzenetek.h"
#include "tippkaro/game/tests/sorozatveletlen.h"
#include "tippkaro/net/jelszokivonat.h"
#include "tippkaro/net/qt/tests/nemolvasokliens.h"
#include "tippkaro/net/qt/tests/tesztkliens.h"
#include "tippkaro/net/qt/tqtidozito.h"
#include "tippkaro/net/qt/tqtszerversocket.h"
#include "tippkaro/net/tchatkorlat.h"
#include "tippkaro/net/tests/szerverhamisitvanyok.h"
#include "tippkaro/net/tszerverlobbi.h"

namespace tippkaro {
namespace {

using platform::Valasz;
using testing::ElementsAre;
using testing::IsEmpty;
using teszt::TesztKliens;

// Real timers; the login time can be shortened, and every asked time is recorded.
class RovidIdozitoGyar final : public TIdozitoGyar {
public:
    std::unique_ptr<TIdozito> Uj() override { return std::make_unique<Idozito>(*this); }

    // Zero keeps the asked times. A positive value in milliseconds replaces the length of each
    // timer started from then on, so it has to be set before the connection whose timer it should
    // shorten.
    int rovidIdo = 0;
    std::vector<int> kertIdok;

private:
    // Wraps a real Qt timer, so expiry still comes through the event loop and only the length can
    // differ from what the host asked for.
    class Idozito final : public TIdozito {
    public:
        explicit Idozito(RovidIdozitoGyar& gyar) : gyar_(gyar) {}
        void Indit(int ezredmasodperc, std::function<void()> lejart) override {
            // The asked time is stored before it is shortened: with rovidIdo at 50 and a request
            // for 5000, kertIdok gets 5000 while the timer runs for 50 ms.
            gyar_.kertIdok.push_back(ezredmasodperc);
            belso_.Indit(gyar_.rovidIdo > 0 ? gyar_.rovidIdo : ezredmasodperc, std::move(lejart));
        }
        void Leallit() override { belso_.Leallit(); }

    private:
        // Read only in Indit, so the factory has to be alive whenever a timer is started, but not
        // when one is stopped or destroyed.
        RovidIdozitoGyar& gyar_;
        TQtIdozito belso_;
    };
};

// Builds a login from name, password hash and protocol version. The defaults are a client without
// a password that speaks the version the host accepts, so a test spells out only the field it
// wants to be wrong.
std::string Belep(std::string_view nev, std::string_view kivonat = "", std::string_view verzio = "3") {
    return UzenetEpit("BELEP", {SzovegMezo(nev), kivonat, verzio});
}

// Seats are numbered from 1 in the state and in the messages, while nezet.sorok and
// beallitasok.SzekTipusok count from 0: seat 3 is sorok[2]. The maps kept by the fakes, such as
// kornyezet.taroltTipusok, use the seat number itself.
class SzerverHalozatTest : public testing::Test {
protected:
    SzerverHalozatTest() {
        beallitasok.Nev = "Gazda";
        // Port 0 lets the system pick a free port, so runs do not collide; the clients ask
        // socket.Port() for the real one.
        beallitasok.SzerverPort = 0;
        // Seat types as numbers: 0 is the local player, 1 a network seat, 2 and 3 computers, 4
        // empty. So the host sits on seat 1 and two clients can join, on seats 2 and 3.
        beallitasok.SzekTipusok = {0, 1, 1, 4, 4};
        lobbi.NezetBeallit(&nezet);
    }

    // Call it after the seat types are set, as the lobby rows are built from them. The ASSERT
    // leaves only this helper when it fails, not the calling test.
    void Indit() {
        lobbi.InditasClick();
        ASSERT_NE(socket.Port(), 0);
    }

    // Connects and logs in; the login messages are taken.
    std::unique_ptr<TesztKliens> Bejelentkezik(std::string_view nev) {
        // EXPECT is used throughout because ASSERT needs a function that returns void. The client
        // gets the lowest free network seat, so the order of the calls decides who sits where.
        auto kliens = std::make_unique<TesztKliens>(socket.Port());
        EXPECT_EQ(kliens->Kovetkezo(), "KIVAGY");
        kliens->Kuld(Belep(nev));
        EXPECT_EQ(kliens->Kovetkezo(), "KAPCS_OK");
        // After KAPCS_OK come SZEK, REAKCIOIDO and SZABALYOK, then a KESZ and a JATEKOS for each
        // of the five seats: 3 + 2 * 5 = 13 messages. Players already in the lobby get two
        // messages about the newcomer, which the tests take separately.
        kliens->Kovetkezok(3 + 2 * 5);
        return kliens;
    }

    // Needs the start button enabled, so the network players have to be ready first. A game
    // without network players asks two questions at this point, and the tests for that click the
    // button themselves.
    void JatekotIndit() {
        ASSERT_TRUE(nezet.inditGomb);
        lobbi.InditGombClick();
        ASSERT_TRUE(allapot.JatekFut);
    }

    const TJatekos& Szek(int szek) const { return allapot.Jatekosok[szek]; }

    // A seat counts as free only when the name, the connection and the login timer are all back to
    // their empty state; a leftover in one of them would show up here even if the lobby row looks
    // right.
    void SzabadSzek(int szek) const {
        EXPECT_EQ(Szek(szek).Nev, "(Szabad)");
        EXPECT_FALSE(allapot.SzekKapcsolat(szek).Foglalt);
        EXPECT_EQ(allapot.SzekKapcsolat(szek).Kapcsolat, nullptr);
        EXPECT_EQ(allapot.SzekKapcsolat(szek).BelepesIdozito, nullptr);
    }

    // The order of the members matters: allapot takes veletlen, and lobbi takes references to
    // nearly everything above it. Declared last, lobbi is built after those objects and destroyed
    // before them.
    teszt::SorozatVeletlen veletlen;
    TPeldanyAllapot allapot{veletlen};
    TBeallitasok beallitasok;
    ::teszt::FelvevoUzenetek uzenetek;
    teszt::FelvevoKornyezet kornyezet;
    teszt::FelvevoAsztal asztal;
    teszt::HamisJatekFolyam jatek;
    teszt::FelvevoInditasNezet nezet;
    TQtSzerverSocket socket;
    RovidIdozitoGyar idozitok;
    TSzerverLobbi lobbi{allapot, beallitasok, uzenetek, kornyezet, asztal, jatek, socket, idozitok};
};

TEST_F(SzerverHalozatTest, BelepesElfogadvaAzUzenetekSorrendjeben) {
    // Unusual values, so that they can be recognised in the login messages: 45 comes back in
    // REAKCIOIDO|45, and 2 as the first field of SZABALYOK.
    beallitasok.ReakcioIdo = 45;
    beallitasok.JatekHossz = 2;
    Indit();
    auto anna = Bejelentkezik("Anna");
    // Logs in by hand instead of through Bejelentkezik, because the state between KIVAGY and BELEP
    // is what the next checks look at.
    TesztKliens bela(socket.Port());
    EXPECT_EQ(bela.Kovetkezo(), "KIVAGY");
    // The reserved seat does not show in the lobby until the login.
    EXPECT_EQ(Szek(3).Nev, "?");
    // The state already holds "?" for the seat, while the row still says free and offers no kick.
    EXPECT_EQ(nezet.sorok[2].Nev, "(Szabad)");
    EXPECT_FALSE(nezet.sorok[2].Kirughato);
    bela.Kuld(Belep("Béla"));
    // 14 messages: KAPCS_OK, the three settings, then five pairs of KESZ and JATEKOS in seat
    // order. The host's seat is ready from the start, and an empty seat is sent with an empty name
    // and type 4.
    EXPECT_THAT(bela.Kovetkezok(14),
                ElementsAre("KAPCS_OK", "SZEK|3", "REAKCIOIDO|45", "SZABALYOK|2|1|1|2|5|-2|0", "KESZ|1|1",
                            "JATEKOS|1|Gazda|0", "KESZ|2|0", "JATEKOS|2|Anna|1", "KESZ|3|0",
                            "JATEKOS|3|" + SzovegMezo("Béla") + "|1", "KESZ|4|0", "JATEKOS|4||4", "KESZ|5|0",
                            "JATEKOS|5||4"));
    // Those already in the lobby get only the changed seat and the chat notice, not the whole
    // table.
    EXPECT_THAT(anna->Kovetkezok(2), ElementsAre("JATEKOS|3|" + SzovegMezo("Béla") + "|1",
                                                 "CHAT|" + SzovegMezo(" * Béla csatlakozott")));
    EXPECT_EQ(Szek(3).Nev, "Béla");
    EXPECT_EQ(nezet.sorok[2], (TInditasSor{1, "Béla", false, true, false}));
    EXPECT_THAT(nezet.chat, ElementsAre(" * Anna csatlakozott", " * Béla csatlakozott"));
    // One 5000 ms login timer for each of the two connections.
    EXPECT_EQ(idozitok.kertIdok, (std::vector<int>{5000, 5000}));
}

TEST_F(SzerverHalozatTest, IPv6CimenIsFogad) {
    Indit();
    TesztKliens kliens(socket.Port(), QHostAddress(QHostAddress::LocalHostIPv6));
    // A machine without an IPv6 loopback cannot run the check, so the test is skipped there
    // instead of failing.
    if (!kliens.Socket().waitForConnected(TesztKliens::Varakozas)) GTEST_SKIP() << "no IPv6 loopback here";
    EXPECT_EQ(kliens.Kovetkezo(), "KIVAGY");
}

TEST_F(SzerverHalozatTest, MindenElutasitasUtanASzekAzonnalSzabad) {
    // Type 3 puts a computer called "Géza (Gép)" on seat 5, and one of the refused logins below
    // tries to use that name.
    beallitasok.SzekTipusok = {0, 1, 1, 4, 3};
    struct Eset {
        std::string jelszo;
        std::string belep;
        std::string valasz;
    };
    // Each case is wrong in one respect. A password sent to a host that has none is refused as
    // wrong, a missing one gets its own answer, and "Titok" against "titok" shows that letter case
    // counts.
    const std::vector<Eset> esetek{
        {"", Belep("Anna", "", "2"), "ROSSZVERZIO"},
        {"", Belep("Gazda"), "ROSSZNEV"},
        {"", Belep("(Szabad)"), "ROSSZNEV"},
        {"", Belep("Géza (Gép)"), "ROSSZNEV"},
        {"", Belep("Anna", JelszoKivonat("titok")), "ROSSZJELSZO"},
        {"titok", Belep("Anna"), "JELSZOKELL"},
        {"titok", Belep("Anna", JelszoKivonat("Titok")), "ROSSZJELSZO"},
    };
    Indit();
    for (const Eset& eset : esetek) {
        SCOPED_TRACE(eset.valasz + " " + eset.jelszo);
        // Changed while the host is already running, which works because the password is looked at
        // during the login and not when hosting starts.
        beallitasok.SzerverJelszo = eset.jelszo;
        TesztKliens kliens(socket.Port());
        EXPECT_EQ(kliens.Kovetkezo(), "KIVAGY");
        // Each case must find seat 2 reserved again, which holds only if the refusal before it
        // gave the seat back.
        EXPECT_EQ(Szek(2).Nev, "?");
        kliens.Kuld(eset.belep);
        EXPECT_EQ(kliens.Kovetkezo(), eset.valasz);
        // Waiting for the disconnect gives the host time to finish with the connection before the
        // seat is examined.
        EXPECT_TRUE(kliens.BontasraVar());
        SzabadSzek(2);
        EXPECT_EQ(nezet.sorok[1], (TInditasSor{1, "(Szabad)", false, false, false}));
    }
    // A refused login must not be announced as a player joining or leaving.
    EXPECT_THAT(nezet.chat, IsEmpty());
    // The right password gets the seat that the refusals left free.
    beallitasok.SzerverJelszo = "titok";
    TesztKliens kliens(socket.Port());
    EXPECT_EQ(kliens.Kovetkezo(), "KIVAGY");
    kliens.Kuld(Belep("Anna", JelszoKivonat("titok")));
    EXPECT_THAT(kliens.Kovetkezok(2), ElementsAre("KAPCS_OK", "SZEK|2"));
}

TEST_F(SzerverHalozatTest, TeleAsztalNincshelyFutoJatekJatekfut) {
    // A single network seat, so one login fills the table.
    beallitasok.SzekTipusok = {0, 1, 4, 4, 4};
    Indit();
    auto anna = Bejelentkezik("Anna");
    TesztKliens tobblet(socket.Port());
    // A connection that cannot be seated gets its refusal in place of KIVAGY, before it has said
    // who it is.
    EXPECT_EQ(tobblet.Kovetkezo(), "NINCSHELY");
    EXPECT_TRUE(tobblet.BontasraVar());
    EXPECT_EQ(Szek(2).Nev, "Anna");

    anna->Kuld(UzenetEpit("KESZVAGYOK"));
    EXPECT_EQ(anna->Kovetkezo(), "KESZ|2|1");
    JatekotIndit();
    TesztKliens keso(socket.Port());
    // Once the game runs, the answer is JATEKFUT even though the table is also full.
    EXPECT_EQ(keso.Kovetkezo(), "JATEKFUT");
    EXPECT_TRUE(keso.BontasraVar());
    EXPECT_TRUE(allapot.SzekKapcsolat(2).Foglalt);
}

TEST_F(SzerverHalozatTest, BelepesNelkulABelepesiIdoUtanBont) {
    // Set before the client connects, so the wait for BELEP ends after 50 ms instead of 5 seconds.
    idozitok.rovidIdo = 50;
    Indit();
    TesztKliens kliens(socket.Port());
    EXPECT_EQ(kliens.Kovetkezo(), "KIVAGY");
    // Nothing but BELEP counts before the login.
    kliens.Kuld(UzenetEpit("KESZVAGYOK") + UzenetEpit("CHAT", {"?: szia"}));
    EXPECT_TRUE(kliens.BontasraVar());
    SzabadSzek(2);
    EXPECT_FALSE(Szek(2).Kesz);
    // The host asked for its usual 5000 ms, and only once: the messages sent before the login did
    // not start the timer again.
    EXPECT_EQ(idozitok.kertIdok, std::vector<int>{5000});
    EXPECT_THAT(nezet.chat, IsEmpty());
}

TEST_F(SzerverHalozatTest, KeszJelzesekEsAzInditGomb) {
    beallitasok.SzekTipusok = {0, 1, 4, 4, 4};
    Indit();
    // A free network seat keeps the button disabled.
    EXPECT_FALSE(nezet.inditGomb);
    auto anna = Bejelentkezik("Anna");
    // Taking the last free seat is not enough; the button waits for the player to be ready.
    EXPECT_FALSE(nezet.inditGomb);
    anna->Kuld(UzenetEpit("KESZVAGYOK"));
    EXPECT_EQ(anna->Kovetkezo(), "KESZ|2|1");
    EXPECT_TRUE(Szek(2).Kesz);
    EXPECT_TRUE(nezet.sorok[1].Kesz);
    EXPECT_TRUE(nezet.inditGomb);
    // Readiness can be taken back, and the button follows at once.
    anna->Kuld(UzenetEpit("NEMVAGYOKKESZ"));
    EXPECT_EQ(anna->Kovetkezo(), "KESZ|2|0");
    EXPECT_FALSE(nezet.sorok[1].Kesz);
    EXPECT_FALSE(nezet.inditGomb);

    // Local player and one computer, the rest empty: two seats are enough.
    uzenetek.valaszok = {Valasz::Igen};
    // Anna still sits on seat 2, so the change asks first and the queued yes removes her. Seats 1
    // and 2 are then occupied and ready, which enables the button.
    lobbi.SzekModChange(2, SzekTipus::GepiKezdo);
    EXPECT_TRUE(anna->BontasraVar());
    EXPECT_TRUE(nezet.inditGomb);
    // Only the computer on seat 2 is left, and one occupied seat is too few to start.
    lobbi.SzekModChange(1, SzekTipus::Ures);
    EXPECT_FALSE(nezet.inditGomb);
}

TEST_F(SzerverHalozatTest, SzekModositasKerdeseNemreMaradIgenreKirug) {
    Indit();
    auto anna = Bejelentkezik("Anna");
    auto bela = Bejelentkezik("Béla");
    // Takes the JATEKOS and CHAT messages about Béla's login, so that later comparisons see only
    // what the seat change causes.
    anna->Kovetkezok(2);

    uzenetek.valaszok = {Valasz::Nem};
    nezet.sorok[1].Tipus = SzekTipus::GepiProfi;  // the list as the user left it
    lobbi.SzekModChange(2, SzekTipus::GepiProfi);
    EXPECT_THAT(uzenetek.kerdesek, ElementsAre("Csatlakozott hálózati játékos ül ezen a széken. Kirúgod?"));
    // After a no, the row has to go back to what the seat really is, because the user's choice is
    // already showing in the list.
    EXPECT_EQ(nezet.sorok[1], (TInditasSor{1, "Anna", false, true, false}));
    EXPECT_TRUE(allapot.SzekKapcsolat(2).Foglalt);
    // A refused change leaves no trace: nothing is stored, and Béla hears nothing about it.
    EXPECT_THAT(kornyezet.taroltTipusok, IsEmpty());
    EXPECT_THAT(bela->Szinkron(), IsEmpty());

    uzenetek.valaszok = {Valasz::Igen};
    lobbi.SzekModChange(2, SzekTipus::GepiProfi);
    EXPECT_TRUE(anna->BontasraVar());
    // The seat goes straight from Anna to the computer. Reading exactly these three messages also
    // shows that peers are not told of a free seat in between. A computer is ready at once, hence
    // KESZ|2|1.
    EXPECT_THAT(bela->Kovetkezok(3), ElementsAre("CHAT|" + SzovegMezo(" * Anna ki lett rúgva"),
                                                 "JATEKOS|2|" + SzovegMezo("Ági (Gép)") + "|3", "KESZ|2|1"));
    EXPECT_EQ(nezet.sorok[1], (TInditasSor{3, "Ági (Gép)", true, false, false}));
    EXPECT_EQ(nezet.chat.back(), " * Anna ki lett rúgva");
    // The stored map uses the seat number and the settings array starts at 0, so both lines are
    // about seat 2.
    EXPECT_EQ(kornyezet.taroltTipusok[2], 3);
    EXPECT_EQ(beallitasok.SzekTipusok[1], 3);
    EXPECT_FALSE(allapot.SzekKapcsolat(2).Foglalt);
}

TEST_F(SzerverHalozatTest, AMesterSzekAHalozatonProfiSzek) {
    Indit();
    auto anna = Bejelentkezik("Anna");
    lobbi.SzekModChange(3, SzekTipus::GepiProfi, true);
    // Type 3 is what a plain GepiProfi seat sends as well: the Mester flag is not part of the
    // messages.
    EXPECT_THAT(anna->Kovetkezok(2), ElementsAre("JATEKOS|3|" + SzovegMezo("Zénó (Gép)") + "|3", "KESZ|3|1"));
    EXPECT_TRUE(nezet.sorok[2].Mester);
    EXPECT_TRUE(kornyezet.taroltMester[3]);

    // Mester back to Profi changes the host's setting only: the peers see the same seat.
    lobbi.SzekModChange(3, SzekTipus::GepiProfi, false);
    EXPECT_FALSE(nezet.sorok[2].Mester);
    EXPECT_FALSE(beallitasok.MesterSzekek[2]);
    EXPECT_EQ(kornyezet.taroltTipusok[3], 3);
    // It was true a moment ago, so false here means that the second change was stored too.
    EXPECT_FALSE(kornyezet.taroltMester[3]);
    EXPECT_THAT(anna->Szinkron(), IsEmpty());
}

TEST_F(SzerverHalozatTest, MasikSzekHelyiJatekossaValik) {
    Indit();
    auto anna = Bejelentkezik("Anna");
    // There is one local seat at most, so making seat 3 local moves the host there and empties
    // seat 1. The old seat is sent first, so the peers do not see the host's name on two seats.
    lobbi.SzekModChange(3, SzekTipus::Helyi);
    EXPECT_THAT(anna->Kovetkezok(4),
                ElementsAre("JATEKOS|1||4", "KESZ|1|0", "JATEKOS|3|Gazda|0", "KESZ|3|1"));
    EXPECT_EQ(Szek(1).Tipus, SzekTipus::Ures);
    EXPECT_EQ(nezet.sorok[0], (TInditasSor{4, "", false, false, false}));
    EXPECT_EQ(nezet.sorok[2], (TInditasSor{0, "Gazda", true, false, true}));
    EXPECT_EQ(kornyezet.taroltTipusok, (std::map<int, int>{{1, 4}, {3, 0}}));
    // Nobody was connected on seat 3, so there was nothing to ask about.
    EXPECT_THAT(uzenetek.kerdesek, IsEmpty());
}

TEST_F(SzerverHalozatTest, KirugasCsakIgenre) {
    Indit();
    auto anna = Bejelentkezik("Anna");
    auto bela = Bejelentkezik("Béla");
    anna->Kovetkezok(2);
    // Béla is ready before the kick, so that the check at the end can show that the flag does not
    // pass to the next player on the seat.
    bela->Kuld(UzenetEpit("KESZVAGYOK"));
    EXPECT_EQ(bela->Kovetkezo(), "KESZ|3|1");

    uzenetek.valaszok = {Valasz::Nem};
    lobbi.JatekosKirugClick(3);
    EXPECT_TRUE(allapot.SzekKapcsolat(3).Foglalt);
    uzenetek.valaszok = {Valasz::Igen};
    lobbi.JatekosKirugClick(3);
    EXPECT_THAT(uzenetek.kerdesek, ElementsAre("Biztosan kirúgod a hálózati játékost?",
                                               "Biztosan kirúgod a hálózati játékost?"));
    EXPECT_TRUE(bela->BontasraVar());
    // Anna has not read since Béla got ready, so KESZ|3|1 comes first. Unlike a change of type, a
    // plain kick leaves the seat a network seat, sent as free and not ready.
    EXPECT_THAT(anna->Szinkron(), ElementsAre("KESZ|3|1", "CHAT|" + SzovegMezo(" * Béla ki lett rúgva"),
                                              "JATEKOS|3|(Szabad)|1", "KESZ|3|0"));
    EXPECT_EQ(nezet.sorok[2], (TInditasSor{1, "(Szabad)", false, false, false}));
    SzabadSzek(3);
    EXPECT_FALSE(Szek(3).Kesz);
    // The kicked seat takes a new player.
    auto cili = Bejelentkezik("Cili");
    EXPECT_EQ(Szek(3).Nev, "Cili");
}

TEST_F(SzerverHalozatTest, KilepesALobbiban) {
    Indit();
    auto anna = Bejelentkezik("Anna");
    auto bela = Bejelentkezik("Béla");
    anna->Kovetkezok(2);
    bela->Bezar();
    // The same seat messages as after a kick; only the chat notice tells the peers that Béla left
    // by himself.
    EXPECT_THAT(anna->Kovetkezok(3),
                ElementsAre("CHAT|" + SzovegMezo(" * Béla kilépett"), "JATEKOS|3|(Szabad)|1", "KESZ|3|0"));
    SzabadSzek(3);
    EXPECT_EQ(nezet.sorok[2], (TInditasSor{1, "(Szabad)", false, false, false}));
    EXPECT_EQ(nezet.chat.back(), " * Béla kilépett");
}

TEST_F(SzerverHalozatTest, ChatTovabbitasEsSajatSor) {
    Indit();
    auto anna = Bejelentkezik("Anna");
    auto bela = Bejelentkezik("Béla");
    anna->Kovetkezok(2);
    anna->Kuld(UzenetEpit("CHAT", {"Anna: szia"}));
    // A line under somebody else's name gets its sender's name.
    anna->Kuld(UzenetEpit("CHAT", {SzovegMezo(" * Béla kilépett")}));
    // The sender also gets her lines back from the host. The second one has two spaces after the
    // colon: one from the added "Anna: " and one from the line itself. The prefix keeps a player's
    // line from looking like a host notice, which starts with " * ".
    for (TesztKliens* kliens : {anna.get(), bela.get()}) {
        EXPECT_THAT(kliens->Kovetkezok(2),
                    ElementsAre("CHAT|Anna: szia", "CHAT|" + SzovegMezo("Anna:  * Béla kilépett")));
    }
    // The result tells whether the line was sent. Here the text comes without a name, and the host
    // puts its own in front.
    EXPECT_TRUE(lobbi.ChatUzenEnter("helló"));
    EXPECT_FALSE(lobbi.ChatUzenEnter(""));
    EXPECT_FALSE(lobbi.ChatUzenEnter("rossz\x1e"));
    EXPECT_EQ(uzenetek.uzenetek.at(0).cim, "Chat");
    EXPECT_EQ(uzenetek.uzenetek.at(0).szoveg, "Nem megengedett karakterek az üzenetben!");
    EXPECT_EQ(bela->Kovetkezo(), "CHAT|" + SzovegMezo("Gazda: helló"));
    EXPECT_THAT(anna->Szinkron(), ElementsAre("CHAT|" + SzovegMezo("Gazda: helló")));
    EXPECT_THAT(nezet.chat, testing::IsSupersetOf({"Anna: szia", "Anna:  * Béla kilépett", "Gazda: helló"}));
    // Without a running game, chat goes to the lobby window only, not to the table.
    EXPECT_THAT(asztal.chat, IsEmpty());
}

TEST_F(SzerverHalozatTest, ChatArasztasKorlatozvaHosszuSorLevagva) {
    Indit();
    auto anna = Bejelentkezik("Anna");
    auto bela = Bejelentkezik("Béla");
    anna->Kovetkezok(2);
    // Has to be longer than ChatSorMaxHossz to be cut, but short enough to stay under the receive
    // limit, where the host would end the connection instead.
    const std::string hosszu(60000, 'x');
    anna->Kuld(UzenetEpit("CHAT", {"Anna: " + hosszu}));
    // The limit counts the text after the name, so the full ChatSorMaxHossz characters follow
    // "Anna: ".
    const std::string varhato = "CHAT|Anna: " + std::string(ChatSorMaxHossz, 'x');
    EXPECT_EQ(bela->Kovetkezo(), varhato);
    EXPECT_EQ(anna->Kovetkezo(), varhato);

    std::string aradat;
    for (int i = 0; i < 50; ++i) aradat += UzenetEpit("CHAT", {"Anna: " + std::to_string(i)});
    anna->Kuld(aradat);
    // Béla's own line comes after everything the host passed on from the flood.
    const std::vector<std::string> atment = bela->Szinkron();
    // The long line above has already used up one of Anna's lines, hence Keret - 1. The upper
    // bound leaves room for a few more that get through as time passes during the flood.
    EXPECT_GE(atment.size(), static_cast<std::size_t>(TChatKorlat::Keret - 1));
    EXPECT_LE(atment.size(), static_cast<std::size_t>(TChatKorlat::Keret + 5));
    const std::string figyelmeztetes =
        "CHAT|" + SzovegMezo(" * Túl sok üzenet: várj egy kicsit, addig a soraid elvesznek.");
    // The warning goes to the sender alone; the others see neither it nor the dropped lines.
    EXPECT_EQ(std::count(atment.begin(), atment.end(), figyelmeztetes), 0);
    EXPECT_EQ(anna->Var(figyelmeztetes), figyelmeztetes);
    EXPECT_FALSE(anna->Bontva());
}

TEST_F(SzerverHalozatTest, NemOlvasoKapcsolatotBontjaAMasikJatszikTovabb) {
    Indit();
    teszt::NemOlvasoKliens anna(socket.Port());
    ASSERT_TRUE(anna.Kapcsolodott());
    anna.Kuld(Belep("Anna"));
    // This client takes no replies, so the test watches the host's state instead. qWaitFor keeps
    // the event loop running, which the host needs to receive anything.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Szek(2).Nev == "Anna"; }, TesztKliens::Varakozas));
    anna.Kuld(UzenetEpit("KESZVAGYOK"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Szek(2).Kesz; }, TesztKliens::Varakozas));
    auto bela = Bejelentkezik("Béla");
    bela->Kuld(UzenetEpit("KESZVAGYOK"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return nezet.inditGomb; }, TesztKliens::Varakozas));
    JatekotIndit();
    bela->Szinkron();

    // The host's own lines go to both; Anna takes none of them. At most 20 MB are written.
    const std::string sor(ChatSorMaxHossz, 'h');
    // Stops as soon as the host gives the connection up; the count is only a ceiling for the case
    // where that does not happen.
    for (int i = 0; i < 40000 && Szek(2).Tipus == SzekTipus::Halozati; ++i) {
        lobbi.ChatKuld(sor);
        // The host's sockets need the event loop to send data and to act on a disconnect, so the
        // loop has to let events run from time to time.
        if (i % 50 == 0) QCoreApplication::processEvents();
    }
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return Szek(2).Tipus == SzekTipus::GepiProfi; }, TesztKliens::Varakozas));
    // The computer takes over Anna's seat once, and the game is told the seat number.
    EXPECT_THAT(jatek.atvett, ElementsAre(2));
    EXPECT_THAT(asztal.chat, testing::Contains(" * Megszakadt a kapcsolat a játékossal: Anna"));
    bela->Kuld(UzenetEpit("LAP", {"1"}));
    // Béla still has the host's long lines to read; Var goes past them up to the takeover notice.
    bela->Var("CHAT|" + SzovegMezo(" * Számítógép veszi át a helyét."));
    bela->Szinkron();
    EXPECT_THAT(jatek.valaszok, ElementsAre("3 LAP 1"));
    EXPECT_FALSE(bela->Bontva());
}

// Like Belep, with a fourth field "1" by which the client announces that it can come back into a
// running game.
std::string VisszaterBelep(std::string_view nev, std::string_view kivonat = "") {
    return UzenetEpit("BELEP", {SzovegMezo(nev), kivonat, "3", "1"});
}

TEST_F(SzerverHalozatTest, KiesettJatekosAKovetkezoLeosztasnalVisszater) {
    beallitasok.SzerverJelszo = "titok";
    Indit();
    auto anna = std::make_unique<TesztKliens>(socket.Port());
    EXPECT_EQ(anna->Kovetkezo(), "KIVAGY");
    anna->Kuld(Belep("Anna", JelszoKivonat("titok")));
    // Includes KAPCS_OK, which Bejelentkezik reads separately: 1 + 3 + 2 * 5 = 14. That helper
    // does not fit here because it sends no password.
    anna->Kovetkezok(1 + 3 + 2 * 5);
    auto bela = std::make_unique<TesztKliens>(socket.Port());
    EXPECT_EQ(bela->Kovetkezo(), "KIVAGY");
    bela->Kuld(VisszaterBelep("Béla", JelszoKivonat("titok")));
    bela->Kovetkezok(1 + 3 + 2 * 5);
    anna->Kovetkezok(2);
    for (TesztKliens* kliens : {anna.get(), bela.get()}) kliens->Kuld(UzenetEpit("KESZVAGYOK"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return nezet.inditGomb; }, TesztKliens::Varakozas));
    JatekotIndit();
    anna->Szinkron();

    // Nobody left yet: a connection during the game is turned away at once, as always.
    {
        TesztKliens keso(socket.Port());
        EXPECT_EQ(keso.Kovetkezo(), "JATEKFUT");
    }
    bela->Bezar();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return Szek(3).Tipus == SzekTipus::GepiProfi; }, TesztKliens::Varakozas));
    anna->Szinkron();
    // Sets a game in progress by hand, as the game flow is a fake. These numbers come back in the
    // JATEKALLAPOT message at the end of the test.
    allapot.Szamlalok.LeosztasSzam = 2;
    allapot.Szamlalok.OsztoSzek = 2;
    allapot.Jatekosok[1].OsszPont = 12;
    allapot.Jatekosok[2].OsszPont = -2;
    allapot.Jatekosok[3].OsszPont = 7;

    // One seat to come back to: one login at a time, the next connection is turned away at once.
    {
        // Keeps its connection open without logging in, which occupies the only chance to return
        // while the second client tries.
        TesztKliens regi(socket.Port());
        EXPECT_EQ(regi.Kovetkezo(), "KIVAGY");
        TesztKliens masodik(socket.Port());
        EXPECT_EQ(masodik.Kovetkezo(), "JATEKFUT");
        EXPECT_TRUE(masodik.BontasraVar());
        // A client that does not announce the ability cannot come back.
        regi.Kuld(Belep("Béla", JelszoKivonat("titok")));
        EXPECT_EQ(regi.Kovetkezo(), "JATEKFUT");
        EXPECT_TRUE(regi.BontasraVar());
    }
    struct Eset {
        std::string belep, valasz;
    };
    // A wrong name, a missing password and a wrong one. Each case getting KIVAGY shows that the
    // refusal before it freed the place for the next attempt.
    for (const Eset& e : {Eset{VisszaterBelep("Cili", JelszoKivonat("titok")), "JATEKFUT"},
                          Eset{VisszaterBelep("Béla"), "JELSZOKELL"},
                          Eset{VisszaterBelep("Béla", JelszoKivonat("Titok")), "ROSSZJELSZO"}}) {
        TesztKliens kliens(socket.Port());
        EXPECT_EQ(kliens.Kovetkezo(), "KIVAGY");
        kliens.Kuld(e.belep);
        EXPECT_EQ(kliens.Kovetkezo(), e.valasz);
        EXPECT_TRUE(kliens.BontasraVar());
    }

    TesztKliens vissza(socket.Port());
    EXPECT_EQ(vissza.Kovetkezo(), "KIVAGY");
    vissza.Kuld(VisszaterBelep("Béla", JelszoKivonat("titok")));
    EXPECT_THAT(vissza.Kovetkezok(4),
                ElementsAre("KAPCS_OK", "SZEK|3", "REAKCIOIDO|20", testing::StartsWith("SZABALYOK|")));
    // The login is accepted, but the table it describes still has the computer on seat 3.
    EXPECT_THAT(vissza.Kovetkezok(2 * 5), testing::Contains("JATEKOS|3|" + SzovegMezo("Zénó (Gép)") + "|3"));
    vissza.Kovetkezo();
    // Until the next deal the computer keeps the seat.
    EXPECT_EQ(Szek(3).Tipus, SzekTipus::GepiProfi);
    // The game flow would call this just before dealing; the fake leaves it to the test. The
    // ASSERT keeps an unset callback from being called.
    ASSERT_TRUE(jatek.leosztasElott);
    jatek.leosztasElott();
    EXPECT_EQ(Szek(3).Tipus, SzekTipus::Halozati);
    EXPECT_EQ(Szek(3).Nev, "Béla");
    EXPECT_TRUE(allapot.SzekKapcsolat(3).Foglalt);
    // The notice, five pairs of KESZ and JATEKOS, and the game state make 12 messages. The JATEKOS
    // of seat n is at index 2 * n, so seat 3 is kapott[6].
    const std::vector<std::string> kapott = vissza.Kovetkezok(1 + 2 * 5 + 1);
    EXPECT_EQ(kapott.front(), "CHAT|" + SzovegMezo(" * Béla visszatért"));
    EXPECT_EQ(kapott[6], "JATEKOS|3|" + SzovegMezo("Béla") + "|1");
    // The deal number and the dealer's seat are both 2, then follow the points of seats 1 to 5.
    // Seats 4 and 5 are empty and leave their fields blank.
    EXPECT_EQ(kapott.back(), "JATEKALLAPOT|2|2|12|-2|7||");
    // The older client only learns the seat's new name, with messages it has always known.
    EXPECT_THAT(anna->Szinkron(), ElementsAre("JATEKOS|3|" + SzovegMezo("Béla") + "|1",
                                              "CHAT|" + SzovegMezo(" * Béla visszatért")));
    EXPECT_THAT(asztal.chat, testing::Contains(" * Béla visszatért"));
}

TEST_F(SzerverHalozatTest, VaroVisszateroAJatekVegenLeulVagyElmegy) {
    Indit();
    auto anna = Bejelentkezik("Anna");
    auto bela = std::make_unique<TesztKliens>(socket.Port());
    EXPECT_EQ(bela->Kovetkezo(), "KIVAGY");
    bela->Kuld(VisszaterBelep("Béla"));
    bela->Kovetkezok(1 + 3 + 2 * 5);
    for (TesztKliens* kliens : {anna.get(), bela.get()}) kliens->Kuld(UzenetEpit("KESZVAGYOK"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return nezet.inditGomb; }, TesztKliens::Varakozas));
    JatekotIndit();
    bela->Bezar();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return Szek(3).Tipus == SzekTipus::GepiProfi; }, TesztKliens::Varakozas));
    TesztKliens vissza(socket.Port());
    EXPECT_EQ(vissza.Kovetkezo(), "KIVAGY");
    vissza.Kuld(VisszaterBelep("Béla"));
    EXPECT_EQ(vissza.Kovetkezo(), "KAPCS_OK");
    // The login messages and one more, as for the returning player in the test above. He is now
    // waiting, and no deal will come.
    vissza.Kovetkezok(3 + 2 * 5 + 1);

    // The game ends before the next deal; the seat is a network seat again.
    allapot.JatekFut = false;
    // Together with JatekFut this imitates the end of a game, where the seat taken over by the
    // computer becomes a network seat again.
    allapot.Jatekosok.TipusBeallit(3, SzekTipus::Halozati, "Gazda");
    anna->Szinkron();
    // Opening the lobby seats the waiting player without a new login. He is announced as joining,
    // not as returning, and has to get ready like the others.
    lobbi.LobbiMegnyit();
    EXPECT_EQ(Szek(3).Nev, "Béla");
    EXPECT_TRUE(allapot.SzekKapcsolat(3).Foglalt);
    EXPECT_FALSE(Szek(3).Kesz);
    EXPECT_THAT(anna->Szinkron(), ElementsAre("JATEKOS|3|" + SzovegMezo("Béla") + "|1",
                                              "CHAT|" + SzovegMezo(" * Béla csatlakozott")));
    EXPECT_FALSE(vissza.Bontva());
}

TEST_F(SzerverHalozatTest, SzabalyokAblakBezarasaUtanMindenkiMegkapja) {
    Indit();
    auto anna = Bejelentkezik("Anna");
    beallitasok.UtesPont = 3;
    beallitasok.UtesPontMindenkinek = true;
    // The fake window changes nothing itself, so the settings are edited before the click.
    // UtesPont 3 is the fourth field of SZABALYOK and UtesPontMindenkinek the last one.
    lobbi.SzabalyokGombClick();
    EXPECT_EQ(kornyezet.szabalyokAblak, 1);
    EXPECT_THAT(anna->Kovetkezok(2), ElementsAre("SZABALYOK|0|1|1|3|5|-2|1",
                                                 "CHAT|" + SzovegMezo(" * A játékszabályok megváltoztak")));
    EXPECT_EQ(nezet.chat.back(), " * A játékszabályok megváltoztak");
}

TEST_F(SzerverHalozatTest, JatekValaszokCsakFutoJatekbanEsAnimacioUtan) {
    beallitasok.SzekTipusok = {0, 1, 4, 4, 4};
    Indit();
    auto anna = Bejelentkezik("Anna");
    // Sent before KESZVAGYOK on the same connection, so the reply to that one proves that the host
    // has already dealt with this one.
    anna->Kuld(UzenetEpit("VALLALOK", {"1"}));
    anna->Kuld(UzenetEpit("KESZVAGYOK"));
    EXPECT_EQ(anna->Kovetkezo(), "KESZ|2|1");
    EXPECT_THAT(jatek.valaszok, IsEmpty());
    JatekotIndit();
    EXPECT_EQ(jatek.indult, 1);

    // Holds back what waits for the table's animation until Elenged is called, so answers that
    // arrive meanwhile have to queue.
    asztal.visszatart = true;
    anna->Kuld(UzenetEpit("VALLALOK", {"3"}) + UzenetEpit("LAP", {"2"}) +
               UzenetEpit("LAPDOB", {"2", "1", "Ah"}));
    anna->Szinkron();
    EXPECT_THAT(jatek.valaszok, IsEmpty());
    asztal.Elenged();
    // The queued answers come out in the order they arrived. The leading 2 is Anna's seat, added
    // by the host, as her messages do not carry it. LAPDOB is not passed on to the game.
    EXPECT_THAT(jatek.valaszok, ElementsAre("2 VALLALOK 3", "2 LAP 2"));

    // Game over: the results window opens the lobby again; the player has to get ready again.
    allapot.JatekFut = false;
    lobbi.LobbiMegnyit();
    EXPECT_TRUE(nezet.lathato);
    EXPECT_FALSE(kornyezet.foAblakEngedelyezett);
    EXPECT_EQ(nezet.sorok[1], (TInditasSor{1, "Anna", false, true, false}));
    EXPECT_FALSE(nezet.inditGomb);
    // With the game over, the answer is ignored and the count stays at the two from before.
    anna->Kuld(UzenetEpit("LAP", {"1"}));
    anna->Szinkron();
    EXPECT_EQ(jatek.valaszok.size(), 2u);
}

TEST_F(SzerverHalozatTest, KilepesJatekKozbenGepVesziAtAnimacioUtan) {
    Indit();
    auto anna = Bejelentkezik("Anna");
    auto bela = Bejelentkezik("Béla");
    anna->Kovetkezok(2);
    for (TesztKliens* kliens : {anna.get(), bela.get()}) kliens->Kuld(UzenetEpit("KESZVAGYOK"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return nezet.inditGomb; }, TesztKliens::Varakozas));
    JatekotIndit();
    anna->Szinkron();
    bela->Szinkron();

    // The chat check below compares the whole list, so lines from the start of the game have to
    // go.
    asztal.chat.clear();
    asztal.visszatart = true;
    anna->Bezar();
    // The connection is released at once, but the seat stays a network seat until the animation
    // ends, so the player does not change under a running animation.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !allapot.SzekKapcsolat(2).Foglalt; }, TesztKliens::Varakozas));
    EXPECT_THAT(jatek.atvett, IsEmpty());
    EXPECT_EQ(Szek(2).Tipus, SzekTipus::Halozati);
    asztal.Elenged();
    EXPECT_THAT(jatek.atvett, ElementsAre(2));
    EXPECT_EQ(Szek(2).Tipus, SzekTipus::GepiProfi);
    EXPECT_EQ(Szek(2).Nev, "Ági (Gép)");
    EXPECT_TRUE(Szek(2).Kesz);
    // The name has to change in three places: the state, the name plate on the table and the score
    // table.
    EXPECT_EQ(asztal.nevTablak[2], "Ági (Gép)");
    EXPECT_EQ((asztal.pontCellak[{2, TPontOszlop::Nev}]), "Ági (Gép)");
    EXPECT_THAT(asztal.chat, ElementsAre(" * Anna kilépett, számítógép veszi át a helyét."));
    EXPECT_THAT(bela->Kovetkezok(3),
                ElementsAre("CHAT|" + SzovegMezo(" * Anna kilépett, számítógép veszi át a helyét."),
                            "JATEKOS|2|" + SzovegMezo("Ági (Gép)") + "|3", "KESZ|2|1"));
}

TEST_F(SzerverHalozatTest, SzemetEsArasztasCsakAztAKapcsolatotBontja) {
    Indit();
    auto anna = Bejelentkezik("Anna");
    auto bela = Bejelentkezik("Béla");
    anna->Kovetkezok(2);
    for (TesztKliens* kliens : {anna.get(), bela.get()}) kliens->Kuld(UzenetEpit("KESZVAGYOK"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return nezet.inditGomb; }, TesztKliens::Varakozas));
    JatekotIndit();
    anna->Szinkron();
    bela->Szinkron();

    // Bytes that are no message are ignored.
    bela->Kuld(
        std::string("\x03\x1e\x1e\x03xy\x03LAP\x1e\x1e\x1e\x1e\x1e\x1e\x1e\x1e\x1e\x1e\x1e\x03\xff\x80\x03"));
    // Empty messages, unknown text, a LAP followed by a long run of separators and bytes that are
    // not valid UTF-8 get no reply, reach no game and do not cost Béla his connection.
    EXPECT_THAT(bela->Szinkron(), IsEmpty());
    EXPECT_FALSE(bela->Bontva());
    EXPECT_THAT(jatek.valaszok, IsEmpty());

    asztal.chat.clear();
    // A message longer than the receive limit, whatever pieces it comes in.
    const std::string arasztas(TUzenetVago::AlapKorlat + 1000, 'A');
    // Split in two, so the limit has to hold for what has piled up and not just for a single read.
    bela->Kuld(arasztas.substr(0, 1000));
    bela->Kuld(arasztas.substr(1000) + "\x03");
    EXPECT_TRUE(bela->BontasraVar());
    // KESZ|3|1 is sent when the computer has taken the seat, so after it the host's state can be
    // examined.
    EXPECT_THAT(anna->Var("KESZ|3"), "KESZ|3|1");
    EXPECT_EQ(Szek(3).Nev, "Zénó (Gép)");
    EXPECT_THAT(asztal.chat, ElementsAre(" * Megszakadt a kapcsolat a játékossal: Béla",
                                         " * Számítógép veszi át a helyét."));
    EXPECT_THAT(jatek.atvett, ElementsAre(3));
    // The other player goes on.
    anna->Kuld(UzenetEpit("LAP", {"1"}));
    anna->Szinkron();
    EXPECT_THAT(jatek.valaszok, ElementsAre("2 LAP 1"));
    EXPECT_FALSE(anna->Bontva());
}

TEST_F(SzerverHalozatTest, InditasNevKerdesFoglaltPortEsSzektipusok) {
    beallitasok.Nev = "Játékos";
    // The name "Játékos" raises a question when hosting starts. A yes opens the settings and
    // hosting does not begin; a no goes on with the name as it is.
    uzenetek.valaszok = {Valasz::Igen};
    lobbi.InditasClick();
    EXPECT_EQ(kornyezet.beallitasokNevhez, 1);
    EXPECT_EQ(socket.Port(), 0);
    EXPECT_EQ(allapot.JatekMod, JatekModok::Nincs);

    // Holds a port for the rest of the test, so that the host's attempt to listen on it fails.
    QTcpServer foglalo;
    ASSERT_TRUE(foglalo.listen(QHostAddress::Any));
    beallitasok.SzerverPort = foglalo.serverPort();
    uzenetek.valaszok = {Valasz::Nem};
    lobbi.InditasClick();
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    EXPECT_EQ(uzenetek.uzenetek[0].cim, "Hibás port");
    EXPECT_EQ(uzenetek.uzenetek[0].szoveg,
              "A(z) " + std::to_string(foglalo.serverPort()) +
                  " portot már használja egy másik alkalmazás ezen a számítógépen.");
    // A failed start leaves the mode and the window as they were, so the next attempt begins
    // cleanly.
    EXPECT_EQ(allapot.JatekMod, JatekModok::Nincs);
    EXPECT_FALSE(nezet.lathato);

    beallitasok.SzerverPort = 0;
    // Stored types can be unusable: the unknown 9 becomes 4 (empty), and so does the second 0,
    // since only the first local seat is kept. The list turns into {1, 0, 4, 4, 3}.
    beallitasok.SzekTipusok = {1, 0, 9, 0, 3};
    uzenetek.valaszok = {Valasz::Nem};
    lobbi.InditasClick();
    EXPECT_NE(socket.Port(), 0);
    EXPECT_EQ(allapot.JatekMod, JatekModok::Szerver);
    EXPECT_EQ(asztal.allapot[0], "Játék kiszolgálása");
    EXPECT_TRUE(nezet.lathato);
    EXPECT_FALSE(kornyezet.foAblakEngedelyezett);
    std::vector<int> tipusok;
    for (const TInditasSor& sor : nezet.sorok) tipusok.push_back(sor.Tipus);
    EXPECT_EQ(tipusok, (std::vector<int>{1, 0, 4, 4, 3}));
    EXPECT_EQ(nezet.sorok[1], (TInditasSor{0, "Játékos", true, false, true}));
    EXPECT_EQ(nezet.sorok[4].Nev, "Géza (Gép)");
}

TEST_F(SzerverHalozatTest, HelyiJatekInditasaKetKerdessel) {
    beallitasok.SzekTipusok = {2, 4, 0, 3, 4};
    beallitasok.ReakcioIdo = 33;
    beallitasok.JatekHossz = 1;
    Indit();
    // Answers are used in the order of the questions: yes shows the computers' cards, no leaves
    // manual stepping off.
    uzenetek.valaszok = {Valasz::Igen, Valasz::Nem};
    lobbi.InditGombClick();
    EXPECT_THAT(uzenetek.kerdesek,
                ElementsAre("Helyi játékot indítottál. Lehessen látni a gépi játékosok lapjait?",
                            "Helyi játékot indítottál. Bekapcsolod a gépek lapdobásának kézi léptetését?"));
    EXPECT_TRUE(allapot.HelyiJatek);
    EXPECT_TRUE(allapot.GepLapokLathatok);
    EXPECT_FALSE(allapot.LeptetoMod);
    EXPECT_FALSE(asztal.leptetGombLathato);
    EXPECT_EQ(allapot.SajatSzek, 3);
    EXPECT_EQ(allapot.Szabalyok.JatekHossz, 1);
    // Only occupied seats get a name plate, and the host's own is marked.
    EXPECT_EQ(asztal.nevTablak,
              (std::map<int, std::string>{{1, "Aladár (Gép)"}, {3, "Gazda [sajat]"}, {4, "Szilvi (Gép)"}}));
    EXPECT_EQ((asztal.pontCellak[{3, TPontOszlop::OsszPont}]), "0");
    EXPECT_EQ(asztal.idoCsikMaximum, 33);
    EXPECT_FALSE(nezet.lathato);
    EXPECT_FALSE(lobbi.Nyitva());
    EXPECT_FALSE(allapot.JatekraZarul);
    EXPECT_TRUE(kornyezet.foAblakEngedelyezett);
    EXPECT_EQ(kornyezet.jatekIndult, 1);
    EXPECT_TRUE(allapot.JatekFut);
    EXPECT_EQ(jatek.indult, 1);
    // Still hosting: the game goes on with the listening socket open.
    EXPECT_EQ(allapot.JatekMod, JatekModok::Szerver);
    EXPECT_NE(socket.Port(), 0);
}

TEST_F(SzerverHalozatTest, NincsSajatSzekEsLeptetoMod) {
    beallitasok.SzekTipusok = {2, 3, 4, 4, 4};
    Indit();
    uzenetek.valaszok = {Valasz::Nem, Valasz::Igen};
    lobbi.InditGombClick();
    // Without a local player the host only watches, and 0 stands for having no seat of its own.
    EXPECT_EQ(allapot.SajatSzek, 0);
    EXPECT_TRUE(allapot.LeptetoMod);
    EXPECT_TRUE(asztal.leptetGombLathato);
    EXPECT_EQ(jatek.indult, 1);
}

TEST_F(SzerverHalozatTest, LobbiBezarasaKapcsolodottJatekossal) {
    Indit();
    auto anna = Bejelentkezik("Anna");
    uzenetek.valaszok = {Valasz::Nem};
    // False means that the window stays open: after a no, both the lobby and Anna's connection go
    // on.
    EXPECT_FALSE(lobbi.FormClose());
    EXPECT_TRUE(lobbi.Nyitva());
    EXPECT_TRUE(allapot.SzekKapcsolat(2).Foglalt);
    uzenetek.valaszok = {Valasz::Igen};
    EXPECT_TRUE(lobbi.FormClose());
    EXPECT_THAT(uzenetek.kerdesek, ElementsAre("Van(nak) hálózaton kapcsolódó játékos(ok). Kirúgod őket?",
                                               "Van(nak) hálózaton kapcsolódó játékos(ok). Kirúgod őket?"));
    EXPECT_TRUE(anna->BontasraVar());
    SzabadSzek(2);
    EXPECT_EQ(socket.Port(), 0);
    EXPECT_EQ(allapot.JatekMod, JatekModok::Nincs);
    EXPECT_EQ(asztal.allapot[0], "Nincs futó játék");
    EXPECT_TRUE(kornyezet.foAblakEngedelyezett);
    EXPECT_FALSE(nezet.lathato);
    // Hosting again from scratch.
    Indit();
    // The second round starts with a fresh table: Anna gets the usual login messages and nothing
    // left over from the first.
    EXPECT_THAT(Bejelentkezik("Anna")->Szinkron(), IsEmpty());
}

TEST_F(SzerverHalozatTest, HalozatiJatekMegszakitasa) {
    beallitasok.SzekTipusok = {0, 1, 4, 4, 4};
    Indit();
    auto anna = Bejelentkezik("Anna");
    anna->Kuld(UzenetEpit("KESZVAGYOK"));
    EXPECT_EQ(anna->Kovetkezo(), "KESZ|2|1");
    JatekotIndit();
    uzenetek.valaszok = {Valasz::Nem};
    EXPECT_FALSE(lobbi.JatekMegszakitas());
    EXPECT_EQ(jatek.megszakitva, 0);
    // The single queued no is used up, so this question gets the fake's default answer, which has
    // to count as a yes for the call to succeed.
    EXPECT_TRUE(lobbi.JatekMegszakitas());
    EXPECT_THAT(uzenetek.kerdesek, ElementsAre("Van(nak) hálózati játékos(ok). Biztosan kirúgod őket?",
                                               "Van(nak) hálózati játékos(ok). Biztosan kirúgod őket?"));
    EXPECT_EQ(jatek.megszakitva, 1);
    EXPECT_TRUE(anna->BontasraVar());
    // When the host ends the game itself, the dropped player is not announced and no computer
    // takes the seat.
    EXPECT_TRUE(asztal.chat.empty());
    EXPECT_FALSE(allapot.SzekKapcsolat(2).Foglalt);
    EXPECT_EQ(socket.Port(), 0);
    EXPECT_EQ(allapot.JatekMod, JatekModok::Nincs);
    EXPECT_FALSE(allapot.JatekFut);
}

}  // namespace
}  // namespace tippkaro
