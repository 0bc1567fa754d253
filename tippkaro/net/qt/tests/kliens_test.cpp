/*
 * Drives the client lobby over loopback TCP, first against a real host lobby (KliensHalozatTest),
 * then against a host that sends what the test dictates (KliensSzkriptTest). Both use Kliens,
 * which wires one TKliensLobbi to a Qt socket and to recording views whose fields the tests read
 * directly. Client and host share the test's event loop, so a message is handled only while
 * QTest::qWaitFor or processEvents runs. A check placed before a wait therefore sees the state
 * before the other side has answered, and several tests depend on that order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <memory>

#include "testsupport/felvevouzenetek.h"
#include "tippkaro/game/tests/sorozatveletlen.h"
#include "tippkaro/net/jelszokivonat.h"
#include "tippkaro/net/qt/tests/tesztkliens.h"
#include "tippkaro/net/qt/tqtidozitogyar.h"
#include "tippkaro/net/qt/tqtklienssocket.h"
#include "tippkaro/net/qt/tqtszerversocket.h"
#include "tippkaro/net/tests/klienshamisitvanyok.h"
#include "tippkaro/net/tests/szerverhamisitvanyok.h"
#include "tippkaro/net/tklienslobbi.h"
#include "tippkaro/net/tszerverlobbi.h"

namespace tippkaro {
namespace {

using platform::Valasz;
using testing::ElementsAre;
using testing::IsEmpty;
// Upper limit in milliseconds for one wait. qWaitFor returns as soon as its condition holds, so
// the full 10 seconds pass only when a test is about to fail.
constexpr int Varakozas = 10000;

}  // namespace

// GoogleTest finds this by argument-dependent lookup when it prints a mismatch. That lookup does
// not search the unnamed namespace, which is why the namespace is closed before the function and
// opened again after it.
void PrintTo(const TCsatlakozvaSor& sor, std::ostream* os) {
    *os << "{" << sor.TipusSzoveg << ", " << sor.Nev << ", kesz " << sor.Kesz << ", sajat " << sor.Sajat
        << "}";
}

namespace {

// One joining program instance with recording windows.
struct Kliens {
    // The views are handed over as pointers to members of this same object, so a Kliens has to
    // stay at its address for as long as lobbi lives.
    explicit Kliens(std::string nev) {
        beallitasok.Nev = std::move(nev);
        lobbi.CsatlakozasNezetBeallit(&csatlakozas);
        lobbi.LobbiNezetBeallit(&csatlakozva);
        lobbi.JatekBeallit(&jatek);
    }

    // Opens the connect dialog and presses "Csatlakozás".
    void Csatlakozik(const std::string& cim, const std::string& jelszo = "") {
        // After a refusal the window is still open and is used again, as a player would. Opening
        // it anew would also reset the seats and rules.
        if (!lobbi.CsatlakozasNyitva()) lobbi.CsatlakozasClick();
        lobbi.CsatlakozasGombClick(cim, jelszo);
    }
    // KAPCS_OK alone opens the lobby. SZEK and JATEKOS arrive as separate messages, so a test that
    // reads the rows has to wait for them as well.
    bool LobbibaVar() {
        return QTest::qWaitFor([this] { return lobbi.LobbiNyitva(); }, Varakozas);
    }
    // Waits for the text and for the controls to be enabled again. Together they mark the end of
    // an attempt, after which the next CsatlakozasGombClick can follow at once.
    bool AllapotraVar(const std::string& szoveg) {
        return QTest::qWaitFor([&] { return csatlakozas.allapot == szoveg && csatlakozas.engedelyezett; },
                               Varakozas);
    }
    // Satisfied by any box recorded so far, including one from before the call, as the list is not
    // emptied here.
    bool UzenetreVar() {
        return QTest::qWaitFor([this] { return !uzenetek.uzenetek.empty(); }, Varakozas);
    }

    // The order of the members matters: allapot is built from veletlen, and lobbi comes last, so
    // that it is built after everything it is given and destroyed before it. The recorder of
    // message boxes needs its leading "::" because a plain teszt would mean tippkaro::teszt here.
    teszt::SorozatVeletlen veletlen;
    TPeldanyAllapot allapot{veletlen};
    TBeallitasok beallitasok;
    ::teszt::FelvevoUzenetek uzenetek;
    teszt::FelvevoKliensKornyezet kornyezet;
    teszt::FelvevoAsztal asztal;
    teszt::FelvevoCsatlakozasNezet csatlakozas;
    teszt::FelvevoCsatlakozvaNezet csatlakozva;
    teszt::HamisKliensJatek jatek;
    TQtKliensSocket socket;
    TKliensLobbi lobbi{allapot, beallitasok, uzenetek, kornyezet, asztal, socket};
};

std::string Cim(int port) {
    return "127.0.0.1:" + std::to_string(port);
}

// A real host lobby on a loopback port.
class KliensHalozatTest : public testing::Test {
protected:
    // Port 0 lets the system pick a free port, so parallel runs do not collide; the tests read the
    // real one from socket.Port(). The settings have to be in place before InditasClick starts the
    // host.
    KliensHalozatTest() {
        beallitasok.Nev = "Gazda";
        beallitasok.SzerverPort = 0;
        // Seats 1 to 5: the host player, two network seats, an empty seat and a professional
        // computer player. So the first client gets seat 2, the second seat 3, and a third finds
        // no room.
        beallitasok.SzekTipusok = {0, 1, 1, 4, 3};
        lobbi.NezetBeallit(&nezet);
        lobbi.InditasClick();
    }

    // Returns a pointer because lobbi refers to its sibling members, which must not move. The
    // login is checked with EXPECT, as ASSERT cannot be used in a function that returns a value;
    // after a failed login the test goes on.
    std::unique_ptr<Kliens> Belepett(const std::string& nev) {
        auto kliens = std::make_unique<Kliens>(nev);
        kliens->Csatlakozik(Cim(socket.Port()));
        EXPECT_TRUE(kliens->LobbibaVar());
        return kliens;
    }

    teszt::SorozatVeletlen veletlen;
    TPeldanyAllapot allapot{veletlen};
    TBeallitasok beallitasok;
    ::teszt::FelvevoUzenetek uzenetek;
    teszt::FelvevoKornyezet kornyezet;
    teszt::FelvevoAsztal asztal;
    teszt::HamisJatekFolyam jatekFolyam;
    teszt::FelvevoInditasNezet nezet;
    TQtSzerverSocket socket;
    TQtIdozitoGyar idozitok;
    TSzerverLobbi lobbi{allapot, beallitasok, uzenetek, kornyezet, asztal, jatekFolyam, socket, idozitok};
};

TEST_F(KliensHalozatTest, BelepesUtanALobbiAGazdaSzekeitMutatja) {
    Kliens anna("Anna");
    anna.beallitasok.Szerverek = {"masik"};
    anna.lobbi.CsatlakozasClick();
    EXPECT_FALSE(anna.kornyezet.foAblakEngedelyezett);
    EXPECT_TRUE(anna.csatlakozas.lathato);
    EXPECT_THAT(anna.csatlakozas.cimek, ElementsAre("masik"));
    anna.lobbi.CsatlakozasGombClick(Cim(socket.Port()), "");
    EXPECT_EQ(anna.csatlakozas.allapot, "Kapcsolódás...");
    EXPECT_FALSE(anna.csatlakozas.engedelyezett);
    // The address is remembered at the click, before the host has answered: the list {"masik"}
    // becomes the new address followed by "masik", and it is stored once.
    EXPECT_EQ(anna.beallitasok.Szerverek[0], Cim(socket.Port()));
    EXPECT_EQ(anna.beallitasok.Szerverek[1], "masik");
    EXPECT_EQ(anna.kornyezet.szerverekTarol, 1);
    ASSERT_TRUE(anna.LobbibaVar());
    // Row index 4 is seat 5, the last one. Its name is awaited before all five rows are compared,
    // since the open lobby does not yet mean that they are filled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return anna.csatlakozva.sorok[4].Nev == "Géza (Gép)"; }, Varakozas));

    EXPECT_FALSE(anna.csatlakozas.lathato);
    EXPECT_TRUE(anna.csatlakozva.lathato);
    EXPECT_EQ(anna.allapot.JatekMod, JatekModok::Kliens);
    EXPECT_EQ(anna.allapot.SajatSzek, 2);
    EXPECT_EQ(anna.jatek.reakcioIdo, 20);
    // The host player and the computer player count as ready from the start, while a network
    // player does not. An unclaimed network seat shows "(Szabad)", an empty seat no name.
    EXPECT_THAT(anna.csatlakozva.sorok,
                ElementsAre(TCsatlakozvaSor{"Szerver játékos", "Gazda", true, false},
                            TCsatlakozvaSor{"Hálózati játékos", "Anna", false, true},
                            TCsatlakozvaSor{"Hálózati játékos", "(Szabad)", false, false},
                            TCsatlakozvaSor{"Üres szék", "", false, false},
                            TCsatlakozvaSor{"Gépi játékos (profi)", "Géza (Gép)", true, false}));
    EXPECT_THAT(anna.csatlakozva.chat, ElementsAre(" * Csatlakozva a kiszolgálóhoz: 127.0.0.1"));
    EXPECT_EQ(anna.asztal.allapot[0], "Csatlakozva: 127.0.0.1");
    EXPECT_EQ(anna.csatlakozva.felirat, "Készen állok");

    // A second player shows up in the first one's lobby.
    auto bela = Belepett("Béla");
    // Béla took seat 3, which is row 2 in both clients' lists.
    EXPECT_TRUE(QTest::qWaitFor([&] { return anna.csatlakozva.sorok[2].Nev == "Béla"; }, Varakozas));
    EXPECT_TRUE(bela->csatlakozva.sorok[2].Sajat);
}

TEST_F(KliensHalozatTest, KeszGombFeliratAzonnalAPipaCsakAGazdaValaszara) {
    auto anna = Belepett("Anna");
    anna->lobbi.KeszGombClick();
    EXPECT_EQ(anna->csatlakozva.felirat, "Nem állok készen");
    EXPECT_TRUE(anna->lobbi.SajatKesz());
    // No event has been processed since the click, so the host cannot have answered yet. Behind
    // the wait this check would no longer show that the tick follows the host's KESZ and not the
    // button.
    EXPECT_FALSE(anna->csatlakozva.sorok[1].Kesz);
    ASSERT_TRUE(QTest::qWaitFor([&] { return anna->csatlakozva.sorok[1].Kesz; }, Varakozas));
    // Both sides live in one process, so the host's own seat list can be read directly.
    EXPECT_TRUE(allapot.Jatekosok[2].Kesz);

    anna->lobbi.KeszGombClick();
    EXPECT_EQ(anna->csatlakozva.felirat, "Készen állok");
    // The same order in the other direction: the caption is already back, the tick is still there
    // until the host answers.
    EXPECT_TRUE(anna->csatlakozva.sorok[1].Kesz);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !anna->csatlakozva.sorok[1].Kesz; }, Varakozas));
    EXPECT_FALSE(allapot.Jatekosok[2].Kesz);
}

TEST_F(KliensHalozatTest, SajatChatSorCsakAGazdanKeresztulJelenikMeg) {
    auto anna = Belepett("Anna");
    auto bela = Belepett("Béla");
    // The login left its " * Csatlakozva a kiszolgálóhoz" line here. Without clearing it, the
    // check for an empty chat below would fail.
    anna->csatlakozva.chat.clear();
    EXPECT_TRUE(anna->lobbi.ChatUzenEnter("szia"));
    EXPECT_THAT(anna->csatlakozva.chat, IsEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !anna->csatlakozva.chat.empty(); }, Varakozas));
    EXPECT_THAT(anna->csatlakozva.chat, ElementsAre("Anna: szia"));
    // Béla's chat was not cleared, so only its last line is compared.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !bela->csatlakozva.chat.empty() && bela->csatlakozva.chat.back() == "Anna: szia"; },
        Varakozas));
    EXPECT_EQ(nezet.chat.back(), "Anna: szia");
    // An empty line sends nothing.
    EXPECT_FALSE(anna->lobbi.ChatUzenEnter(""));
}

TEST_F(KliensHalozatTest, RosszJelszoUtanUgyanabbanAzAblakbanUjraProbalhato) {
    // Set after the host has started and still effective, because the host lobby looks at the
    // password when a login arrives.
    beallitasok.SzerverJelszo = "titok";
    Kliens anna("Anna");
    // An empty password is answered with JELSZOKELL, a wrong one with ROSSZJELSZO, so the two
    // attempts end with different texts.
    anna.Csatlakozik(Cim(socket.Port()), "");
    ASSERT_TRUE(anna.AllapotraVar("A játék jelszóval védett"));
    anna.lobbi.CsatlakozasGombClick(Cim(socket.Port()), "rossz");
    ASSERT_TRUE(anna.AllapotraVar("Hibás jelszó"));
    EXPECT_TRUE(anna.csatlakozas.lathato);
    EXPECT_EQ(anna.allapot.JatekMod, JatekModok::Nincs);
    // A refused login is told in the status line of the connect window alone, without a message
    // box.
    EXPECT_THAT(anna.uzenetek.uzenetek, IsEmpty());
    anna.lobbi.CsatlakozasGombClick(Cim(socket.Port()), "titok");
    ASSERT_TRUE(anna.LobbibaVar());
    EXPECT_EQ(allapot.Jatekosok[2].Nev, "Anna");
    // The same address was used three times: it stands once, at the top.
    EXPECT_EQ(anna.beallitasok.Szerverek[0], Cim(socket.Port()));
    EXPECT_EQ(anna.beallitasok.Szerverek[1], "");
}

TEST_F(KliensHalozatTest, NevUtkozesEsTeliAsztal) {
    // The host player's own name counts as taken too. The refused client holds no seat: Anna and
    // Béla both still fit in afterwards.
    Kliens gazda("Gazda");
    gazda.Csatlakozik(Cim(socket.Port()));
    EXPECT_TRUE(gazda.AllapotraVar("Ilyen nevű játékos már van"));
    auto anna = Belepett("Anna");
    auto bela = Belepett("Béla");
    // Seats 2 and 3 are taken by now, so the host turns this connection away.
    Kliens cili("Cili");
    cili.Csatlakozik(Cim(socket.Port()));
    EXPECT_TRUE(cili.AllapotraVar("Nincs szabad hely a játékban"));
}

TEST_F(KliensHalozatTest, GazdaBontasaALobbiban) {
    auto anna = Belepett("Anna");
    // The answer has to be queued before the click, because removing a player asks for
    // confirmation. This is the host's recorder; Anna has her own.
    uzenetek.valaszok.push_back(Valasz::Igen);
    lobbi.JatekosKirugClick(2);
    ASSERT_TRUE(anna->UzenetreVar());
    // The client is not told that it was removed: it shows the same text as when the host closes
    // the connection during a game.
    EXPECT_EQ(anna->uzenetek.szovegek(), (std::vector<std::string>{"A kapcsolatot a szerver bontotta."}));
    EXPECT_EQ(anna->uzenetek.uzenetek[0].cim, "Megszakítva");
    EXPECT_FALSE(anna->lobbi.LobbiNyitva());
    EXPECT_FALSE(anna->csatlakozva.lathato);
    EXPECT_EQ(anna->kornyezet.szabalyokBezar, 1);
    EXPECT_EQ(anna->allapot.JatekMod, JatekModok::Nincs);
    EXPECT_EQ(anna->asztal.allapot[0], "Nincs futó játék");
    EXPECT_TRUE(anna->kornyezet.foAblakEngedelyezett);
}

TEST_F(KliensHalozatTest, KilepesALobbibolAGazdanisFelszabaditjaASzeket) {
    auto anna = Belepett("Anna");
    // Leaving resets the client's own state at once, so the three checks below need no wait.
    anna->lobbi.LobbiFormClose();
    EXPECT_EQ(anna->allapot.JatekMod, JatekModok::Nincs);
    EXPECT_EQ(anna->asztal.allapot[0], "Nincs futó játék");
    EXPECT_TRUE(anna->kornyezet.foAblakEngedelyezett);
    // The host learns of the departure only when its end of the connection closes. Waiting for
    // that also frees the name, so "Anna" is not refused as a duplicate in the second login below.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !allapot.SzekKapcsolat(2).Foglalt; }, Varakozas));
    // Nothing more is reported of the own close.
    // Whatever is already on its way is delivered before looking.
    QCoreApplication::processEvents();
    EXPECT_THAT(anna->uzenetek.uzenetek, IsEmpty());
    // A new attempt can follow at once.
    anna->Csatlakozik(Cim(socket.Port()));
    EXPECT_TRUE(anna->LobbibaVar());
}

}  // namespace
}  // namespace tippkaro

namespace tippkaro {
namespace {

// A host that says exactly what the test tells it.
class SzkriptSzerver {
public:
    // Listens from construction on a port chosen by the system. The handlers run only while events
    // are processed and collect whatever the client sends in bejott_.
    SzkriptSzerver() {
        szerver_.listen(QHostAddress(QHostAddress::LocalHost), 0);
        QObject::connect(&szerver_, &QTcpServer::newConnection, [this] {
            socket_ = szerver_.nextPendingConnection();
            QObject::connect(socket_, &QTcpSocket::readyRead,
                             [this] { bejott_ += socket_->readAll().toStdString(); });
        });
    }
    int Port() const { return szerver_.serverPort(); }
    // Has to succeed before Kuld, KuldNyers or Bont is called, as socket_ is null until a client
    // has connected.
    bool KapcsolatraVar() {
        return QTest::qWaitFor([this] { return socket_ != nullptr; }, Varakozas);
    }
    void Kuld(std::string_view kulcsszo, std::initializer_list<std::string_view> mezok = {}) {
        KuldNyers(UzenetEpit(kulcsszo, mezok));
    }
    // Sends bytes as they are, so a test can also send what UzenetEpit would not build. The flush
    // tries to pass them on at once, without waiting for the event loop.
    void KuldNyers(std::string_view bajtok) {
        socket_->write(bajtok.data(), static_cast<qint64>(bajtok.size()));
        socket_->flush();
    }
    // Qt sends what is still waiting to be written before it closes, so a refusal sent just before
    // is not lost.
    void Bont() { socket_->disconnectFromHost(); }
    // Waits until the client has sent something containing szoveg.
    bool Bejott(std::string_view szoveg) {
        // Searches everything received since the connection was made, so a message that arrives in
        // pieces is found too. A second wait for the same text would succeed at once.
        return QTest::qWaitFor([&] { return bejott_.find(szoveg) != std::string::npos; }, Varakozas);
    }

private:
    QTcpServer szerver_;
    // Not owned here: Qt makes the socket a child of szerver_, which deletes it.
    QTcpSocket* socket_ = nullptr;
    std::string bejott_;
};

// Its helpers build on each other: EredmenyNyitva calls JatekFut, which calls Belep. A failing
// ASSERT in one of them leaves only that helper, so the first failure reported is the one to look
// at.
class KliensSzkriptTest : public testing::Test {
protected:
    // Logs in through the scripted host and fills the lobby with the seats of a small game.
    void Belep() {
        // Follows the order of a real login: the client sends BELEP only after KIVAGY, and lobby
        // messages count only after KAPCS_OK.
        kliens.Csatlakozik(Cim(gazda.Port()), "jelszo");
        ASSERT_TRUE(gazda.KapcsolatraVar());
        gazda.Kuld("KIVAGY");
        ASSERT_TRUE(gazda.Bejott("BELEP"));
        gazda.Kuld("KAPCS_OK");
        gazda.Kuld("SZEK", {"2"});
        gazda.Kuld("JATEKOS", {"1", "Gazda", "0"});
        gazda.Kuld("JATEKOS", {"2", "Anna", "1"});
        ASSERT_TRUE(kliens.LobbibaVar());
        // Seat 2 is sent last, so once its name is shown the messages before it have been handled
        // too.
        ASSERT_TRUE(QTest::qWaitFor([&] { return kliens.csatlakozva.sorok[1].Nev == "Anna"; }, Varakozas));
    }
    // The game runs: its start closed the lobby.
    void JatekFut() {
        Belep();
        // The start is played by hand, without a JATEKINDUL message: the call closes the lobby,
        // and the test sets the running flag itself.
        kliens.lobbi.JatekIndult();
        kliens.allapot.JatekFut = true;
        ASSERT_FALSE(kliens.lobbi.LobbiNyitva());
        ASSERT_EQ(kliens.allapot.JatekMod, JatekModok::Kliens);
    }
    // The state between two games: no game is running, the result window is open, and the client
    // is still connected.
    void EredmenyNyitva() {
        JatekFut();
        kliens.allapot.JatekFut = false;
        kliens.kornyezet.eredmenyNyitva = true;
    }
    // One endless message, 10 bytes over the limit and without an end mark. The client must give
    // up because of the length and not go on waiting for the rest.
    void Nagy() { gazda.KuldNyers(std::string(TUzenetVago::AlapKorlat + 10, 'A')); }

    // The end state shared by every lost connection, whatever its cause: one box, no open lobby,
    // no mode, and the main window usable again. The wait comes first because the loss is noticed
    // only through events.
    void Lezarva(const std::string& cim, const std::string& szoveg) {
        ASSERT_TRUE(kliens.UzenetreVar());
        ASSERT_EQ(kliens.uzenetek.uzenetek.size(), 1u);
        EXPECT_EQ(kliens.uzenetek.uzenetek[0].cim, cim);
        EXPECT_EQ(kliens.uzenetek.uzenetek[0].szoveg, szoveg);
        EXPECT_FALSE(kliens.lobbi.LobbiNyitva());
        EXPECT_EQ(kliens.allapot.JatekMod, JatekModok::Nincs);
        EXPECT_EQ(kliens.asztal.allapot[0], "Nincs futó játék");
        EXPECT_TRUE(kliens.kornyezet.foAblakEngedelyezett);
    }

    // Declared before kliens and so destroyed after it: the host's end of the connection does not
    // vanish under a living client.
    SzkriptSzerver gazda;
    Kliens kliens{"Anna"};
};

TEST_F(KliensSzkriptTest, MindenElutasitasSzovegeAzAllapotsorban) {
    const std::vector<std::pair<std::string, std::string>> esetek = {
        {"NINCSHELY", "Nincs szabad hely a játékban"},
        {"JATEKFUT", "A játék már elindult"},
        {"ROSSZVERZIO", "Inkompatiblis verziók"},
        {"JELSZOKELL", "A játék jelszóval védett"},
        {"ROSSZJELSZO", "Hibás jelszó"},
        {"ROSSZNEV", "Ilyen nevű játékos már van"},
    };
    for (const auto& [kulcsszo, szoveg] : esetek) {
        // A new host for each case. With the old one, socket_ and the collected BELEP would still
        // be there, and both waits would succeed before the new connection. The client stays the
        // same, which also shows that each refusal leaves it able to try again.
        SzkriptSzerver szerver;
        kliens.Csatlakozik(Cim(szerver.Port()), "jelszo");
        ASSERT_TRUE(szerver.KapcsolatraVar());
        szerver.Kuld("KIVAGY");
        ASSERT_TRUE(szerver.Bejott("BELEP"));
        // The refusal is followed by a close, as from the real host. The status line must keep the
        // reason and not report a lost connection. NINCSHELY and JATEKFUT are accepted here after
        // BELEP as well, not only as the first answer.
        szerver.Kuld(kulcsszo);
        szerver.Bont();
        EXPECT_TRUE(kliens.AllapotraVar(szoveg)) << kulcsszo << ": " << kliens.csatlakozas.allapot;
        EXPECT_TRUE(kliens.csatlakozas.lathato);
    }
    EXPECT_THAT(kliens.uzenetek.uzenetek, IsEmpty());
    EXPECT_EQ(kliens.allapot.JatekMod, JatekModok::Nincs);
}

TEST_F(KliensSzkriptTest, BelepAJelszoKivonataval) {
    // The accented letters in name and password make the encoding count: "ű" has a place in
    // Windows-1250 but not in Latin-1, and UTF-8 would give two bytes and another digest.
    kliens.beallitasok.Nev = "Árvíztűrő";
    kliens.Csatlakozik(Cim(gazda.Port()), "jelszó");
    ASSERT_TRUE(gazda.KapcsolatraVar());
    gazda.Kuld("KIVAGY");
    // Field 4: this client can come back into a running game.
    EXPECT_TRUE(
        gazda.Bejott(UzenetEpit("BELEP", {SzovegMezo("Árvíztűrő"), JelszoKivonat("jelszó"), "3", "1"})));
    // The status between BELEP and the host's answer, which this test does not send.
    EXPECT_EQ(kliens.csatlakozas.allapot, "Bejelentkezés");
}

TEST_F(KliensSzkriptTest, HibasCimNemKapcsolodik) {
    kliens.lobbi.CsatlakozasClick();
    // A missing address gets a message box, a wrong port only a text in the status line.
    kliens.lobbi.CsatlakozasGombClick("", "");
    EXPECT_EQ(kliens.uzenetek.szovegek(), (std::vector<std::string>{"A szerver címe nincs megadva!"}));
    EXPECT_EQ(kliens.uzenetek.uzenetek[0].cim, "Csatlakozás");
    kliens.lobbi.CsatlakozasGombClick("127.0.0.1:abc", "");
    EXPECT_EQ(kliens.csatlakozas.allapot, "Hibás port: \"abc\". A port 1 és 65535 közötti egész szám.");
    kliens.lobbi.CsatlakozasGombClick("127.0.0.1:70000", "");
    EXPECT_THAT(kliens.csatlakozas.allapot, testing::HasSubstr("70000"));
    EXPECT_TRUE(kliens.csatlakozas.engedelyezett);
    // The address is checked before anything is done with it, so a rejected one is neither dialled
    // nor remembered.
    EXPECT_FALSE(kliens.socket.Nyitott());
    EXPECT_EQ(kliens.beallitasok.Szerverek[0], "");
    EXPECT_EQ(kliens.kornyezet.szerverekTarol, 0);
}

TEST_F(KliensSzkriptTest, ElutasitottKapcsolodas) {
    int port;
    {
        // Listens only to learn a port number. At the end of the block the port is closed again,
        // so connecting to it is refused.
        QTcpServer zart;
        zart.listen(QHostAddress(QHostAddress::LocalHost), 0);
        port = zart.serverPort();
    }
    kliens.Csatlakozik(Cim(port));
    EXPECT_TRUE(kliens.AllapotraVar("Nem sikerült kapcsolódni."));
    EXPECT_THAT(kliens.uzenetek.uzenetek, IsEmpty());
}

TEST_F(KliensSzkriptTest, HallgatoGazdaIdotullepesselNemSikerul) {
    // A socket with a short time limit, used by a second lobby built on Béla's state and
    // recorders. Béla's own lobbi stays idle.
    TQtKliensSocket socket(100);
    Kliens bela("Béla");
    TKliensLobbi lobbi{bela.allapot, bela.beallitasok, bela.uzenetek, bela.kornyezet, bela.asztal, socket};
    lobbi.CsatlakozasNezetBeallit(&bela.csatlakozas);
    lobbi.CsatlakozasClick();
    lobbi.CsatlakozasGombClick(Cim(gazda.Port()), "");
    ASSERT_TRUE(gazda.KapcsolatraVar());
    // The TCP connection did succeed, so the time limit also covers the wait for the host's
    // KIVAGY.
    EXPECT_TRUE(bela.AllapotraVar("Nem sikerült kapcsolódni."));
    EXPECT_FALSE(socket.Nyitott());
    EXPECT_THAT(bela.uzenetek.uzenetek, IsEmpty());
    // A late greeting reaches nobody.
    gazda.Kuld("KIVAGY");
    // Whatever is already on its way is delivered before looking.
    QCoreApplication::processEvents();
    EXPECT_EQ(bela.csatlakozas.allapot, "Nem sikerült kapcsolódni.");
}

TEST_F(KliensSzkriptTest, MegseUtanAKapcsolatFolytatodik) {
    kliens.Csatlakozik(Cim(gazda.Port()));
    // Closing the window does not cancel the attempt. The main window is free in the meantime,
    // until KAPCS_OK opens the lobby and disables it again.
    kliens.lobbi.CsatlakozasFormClose();
    EXPECT_FALSE(kliens.csatlakozas.lathato);
    EXPECT_TRUE(kliens.kornyezet.foAblakEngedelyezett);
    ASSERT_TRUE(gazda.KapcsolatraVar());
    gazda.Kuld("KIVAGY");
    ASSERT_TRUE(gazda.Bejott("BELEP"));
    gazda.Kuld("KAPCS_OK");
    EXPECT_TRUE(kliens.LobbibaVar());
    EXPECT_FALSE(kliens.kornyezet.foAblakEngedelyezett);
}

TEST_F(KliensSzkriptTest, NemIlloUzenetekElmaradnak) {
    kliens.Csatlakozik(Cim(gazda.Port()));
    ASSERT_TRUE(gazda.KapcsolatraVar());
    // Nothing of the lobby or the game before the login.
    gazda.Kuld("SZEK", {"3"});
    gazda.Kuld("JATEKINDUL");
    gazda.Kuld("CHAT", {"korai"});
    gazda.Kuld("KIVAGY");
    ASSERT_TRUE(gazda.Bejott("BELEP"));
    gazda.Kuld("KAPCS_OK");
    gazda.Kuld("SZEK", {"2"});
    ASSERT_TRUE(kliens.LobbibaVar());
    // Seats run from 1 to 5 and seat types from 0 to 4, so seat 9, type 7, seat 6 and seat 0 each
    // make their message invalid. An invalid message is dropped without ending the connection.
    gazda.Kuld("SZEK", {"9"});
    gazda.Kuld("JATEKOS", {"3", "Béla", "7"});
    gazda.Kuld("JATEKOS", {"6", "Béla", "1"});
    gazda.Kuld("KESZ", {"0", "1"});
    gazda.Kuld("SZABALYOK", {"5", "1", "1", "2", "5", "-2", "0"});
    gazda.Kuld("ISMERETLEN", {"1"});
    // A second KAPCS_OK is ignored, otherwise the greeting would stand twice in the chat.
    gazda.Kuld("KAPCS_OK");
    gazda.KuldNyers("rossz\x03");
    // The valid messages come last. Messages are handled in order, so once 45 has arrived, all the
    // invalid ones before it have been dealt with.
    gazda.Kuld("REAKCIOIDO", {"45"});
    gazda.Kuld("SZABALYOK", {"2", "0", "1", "3", "6", "-3", "1"});
    gazda.Kuld("LEOSZTAS");
    ASSERT_TRUE(QTest::qWaitFor([&] { return kliens.jatek.reakcioIdo == 45; }, Varakozas));
    EXPECT_EQ(kliens.allapot.SajatSzek, 2);
    EXPECT_EQ(kliens.allapot.Jatekosok[3].Nev, "?");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !kliens.jatek.jatekUzenetek.empty(); }, Varakozas));
    // LEOSZTAS was sent last, so the rules sent just before it are in place for the checks that
    // follow.
    EXPECT_THAT(kliens.jatek.jatekUzenetek, ElementsAre("LEOSZTAS"));
    EXPECT_EQ(kliens.allapot.Szabalyok.JatekHossz, 2);
    EXPECT_FALSE(kliens.allapot.Szabalyok.NyiltLapok);
    EXPECT_EQ(kliens.allapot.Szabalyok.UtesPont, 3);
    EXPECT_TRUE(kliens.allapot.Szabalyok.UtesPontMindenkinek);
    // One refresh for two SZABALYOK messages: the first was dropped as a whole, and the values are
    // those of the second.
    EXPECT_EQ(kliens.kornyezet.szabalyokFrissit, 1);
    EXPECT_THAT(kliens.csatlakozva.chat, ElementsAre(" * Csatlakozva a kiszolgálóhoz: 127.0.0.1"));
}

TEST_F(KliensSzkriptTest, CsatlakozasAlaphelyzetbeAllitja) {
    kliens.allapot.Szabalyok.JatekHossz = 2;
    kliens.allapot.Szabalyok.NyiltLapok = false;
    kliens.allapot.Szabalyok.UtesPont = 7;
    kliens.allapot.Szabalyok.UtesPontMindenkinek = true;
    kliens.allapot.Jatekosok[3].Nev = "Régi";
    kliens.allapot.Jatekosok[3].Kesz = true;
    kliens.allapot.Jatekosok[3].Tipus = 3;
    // Opening the window is enough for the reset, no connection is needed. What an earlier game
    // left in the seats and rules must not show up in the next lobby.
    kliens.lobbi.CsatlakozasClick();
    EXPECT_EQ(kliens.allapot.Jatekosok[3].Nev, "?");
    EXPECT_EQ(kliens.allapot.Jatekosok[3].Tipus, 1);
    EXPECT_FALSE(kliens.allapot.Jatekosok[3].Kesz);
    EXPECT_EQ(kliens.allapot.Szabalyok.JatekHossz, 0);
    EXPECT_TRUE(kliens.allapot.Szabalyok.NyiltLapok);
    EXPECT_EQ(kliens.allapot.Szabalyok.UtesPont, 2);
    // True before and after, whereas JatekHossz went from 2 to 0 and UtesPont from 7 to 2.
    EXPECT_TRUE(kliens.allapot.Szabalyok.UtesPontMindenkinek);
}

TEST_F(KliensSzkriptTest, AlapNevEseten) {
    kliens.beallitasok.Nev = "Játékos";
    // With the default name the click first asks a question. Yes leads to the name setting and the
    // connect window stays shut; No opens it with the name unchanged.
    kliens.uzenetek.valaszok.push_back(Valasz::Igen);
    kliens.lobbi.CsatlakozasClick();
    EXPECT_EQ(kliens.kornyezet.beallitasokNevhez, 1);
    EXPECT_FALSE(kliens.lobbi.CsatlakozasNyitva());
    kliens.uzenetek.valaszok.push_back(Valasz::Nem);
    kliens.lobbi.CsatlakozasClick();
    EXPECT_TRUE(kliens.lobbi.CsatlakozasNyitva());
}

TEST_F(KliensSzkriptTest, AGazdaBontasaJatekKozben) {
    JatekFut();
    gazda.Bont();
    Lezarva("Megszakítva", "A kapcsolatot a szerver bontotta.");
    // The running game has to be told once that it was broken off.
    EXPECT_EQ(kliens.jatek.megszakitva, 1);
}

TEST_F(KliensSzkriptTest, AGazdaBontasaAzEredmenyAblaknal) {
    EredmenyNyitva();
    gazda.Bont();
    Lezarva("Megszakítva", "A kapcsolatot a szerver bontotta.");
    // With the result window open the game is already over, so there is nothing to break off,
    // though the box is the same.
    EXPECT_EQ(kliens.jatek.megszakitva, 0);
}

TEST_F(KliensSzkriptTest, TulHosszuUzenetALobbiban) {
    Belep();
    Nagy();
    // Another title and text than when the host closes: here the client gives up the connection
    // itself, while the host's end is still open.
    Lezarva("Megszakadt", "Megszakadt a kapcsolat a szerverrel.");
    EXPECT_EQ(kliens.kornyezet.szabalyokBezar, 1);
    EXPECT_FALSE(kliens.socket.Nyitott());
}

TEST_F(KliensSzkriptTest, TulHosszuUzenetJatekKozben) {
    JatekFut();
    Nagy();
    Lezarva("Megszakadt", "Megszakadt a kapcsolat a szerverrel.");
    EXPECT_EQ(kliens.jatek.megszakitva, 1);
}

TEST_F(KliensSzkriptTest, TulHosszuUzenetAzEredmenyAblaknal) {
    EredmenyNyitva();
    Nagy();
    Lezarva("Megszakadt", "Megszakadt a kapcsolat a szerverrel.");
    EXPECT_EQ(kliens.jatek.megszakitva, 0);
}

TEST_F(KliensSzkriptTest, EredmenyUtanVisszaALobbiba) {
    EredmenyNyitva();
    // Messages that arrive while the result window is open are still taken into the seat list.
    gazda.Kuld("KESZ", {"2", "1"});
    gazda.Kuld("JATEKOS", {"2", "Anna", "1"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return kliens.allapot.Jatekosok[2].Kesz; }, Varakozas));
    kliens.kornyezet.eredmenyNyitva = false;
    // Going back to the lobby clears every ready flag, even the one just received for seat 2, and
    // empties the chat. The button therefore offers "Készen állok" again.
    kliens.lobbi.KliensUjJatekraVar();
    EXPECT_TRUE(kliens.lobbi.LobbiNyitva());
    EXPECT_EQ(kliens.csatlakozva.felirat, "Készen állok");
    EXPECT_THAT(kliens.csatlakozva.chat, IsEmpty());
    EXPECT_EQ(kliens.csatlakozva.sorok[0], (TCsatlakozvaSor{"Szerver játékos", "Gazda", false, false}));
    EXPECT_EQ(kliens.csatlakozva.sorok[1], (TCsatlakozvaSor{"Hálózati játékos", "Anna", false, true}));
    EXPECT_EQ(kliens.allapot.JatekMod, JatekModok::Kliens);
}

TEST_F(KliensSzkriptTest, JatekMegszakitasaKerdesUtan) {
    JatekFut();
    // No leaves everything as it was and returns false; only Yes breaks off the game, closes the
    // connection and returns true.
    kliens.uzenetek.valaszok.push_back(Valasz::Nem);
    EXPECT_FALSE(kliens.lobbi.JatekMegszakitas());
    EXPECT_EQ(kliens.jatek.megszakitva, 0);
    kliens.uzenetek.valaszok.push_back(Valasz::Igen);
    EXPECT_TRUE(kliens.lobbi.JatekMegszakitas());
    EXPECT_THAT(kliens.uzenetek.kerdesek, ElementsAre("Biztosan kilépsz a hálózati játékból?",
                                                      "Biztosan kilépsz a hálózati játékból?"));
    EXPECT_EQ(kliens.jatek.megszakitva, 1);
    EXPECT_EQ(kliens.allapot.JatekMod, JatekModok::Nincs);
    EXPECT_FALSE(kliens.socket.Nyitott());
    // Whatever is already on its way is delivered before looking.
    QCoreApplication::processEvents();
    // The player's own leaving must not be reported as a lost connection. Questions are recorded
    // in kerdesek, so they do not count here.
    EXPECT_THAT(kliens.uzenetek.uzenetek, IsEmpty());
}

}  // namespace
}  // namespace tippkaro
