#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <memory>

#include "testsupport/felvevouzenetek.h"
#include "tippkaro/game/tests/sorozatveletlen.h"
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
constexpr int Varakozas = 10000;

}  // namespace

void PrintTo(const TCsatlakozvaSor& sor, std::ostream* os) {
    *os << "{" << sor.TipusSzoveg << ", " << sor.Nev << ", kesz " << sor.Kesz << ", sajat " << sor.Sajat << "}";
}

namespace {

// One joining program instance with recording windows.
struct Kliens {
    explicit Kliens(std::string nev) {
        beallitasok.Nev = std::move(nev);
        lobbi.NezetekBeallit(&csatlakozas, &csatlakozva);
        lobbi.JatekBeallit(&jatek);
    }

    // Opens the connect dialog and presses "Csatlakozás".
    void Csatlakozik(const std::string& cim, const std::string& jelszo = "") {
        if (!lobbi.CsatlakozasNyitva()) lobbi.CsatlakozasClick();
        lobbi.CsatlakozasGombClick(cim, jelszo);
    }
    bool LobbibaVar() {
        return QTest::qWaitFor([this] { return lobbi.LobbiNyitva(); }, Varakozas);
    }
    bool AllapotraVar(const std::string& szoveg) {
        return QTest::qWaitFor([&] { return csatlakozas.allapot == szoveg && csatlakozas.engedelyezett; },
                               Varakozas);
    }
    bool UzenetreVar() {
        return QTest::qWaitFor([this] { return !uzenetek.uzenetek.empty(); }, Varakozas);
    }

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
    KliensHalozatTest() {
        beallitasok.Nev = "Gazda";
        beallitasok.SzerverPort = 0;
        beallitasok.SzekTipusok = {0, 1, 1, 4, 3};
        lobbi.NezetBeallit(&nezet);
        lobbi.InditasClick();
    }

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
    EXPECT_EQ(anna.beallitasok.Szerverek[0], Cim(socket.Port()));
    EXPECT_EQ(anna.beallitasok.Szerverek[1], "masik");
    EXPECT_EQ(anna.kornyezet.szerverekTarol, 1);
    ASSERT_TRUE(anna.LobbibaVar());
    ASSERT_TRUE(QTest::qWaitFor([&] { return anna.csatlakozva.sorok[4].Nev == "Géza (Gép)"; }, Varakozas));

    EXPECT_FALSE(anna.csatlakozas.lathato);
    EXPECT_TRUE(anna.csatlakozva.lathato);
    EXPECT_EQ(anna.allapot.JatekMod, JatekModok::Kliens);
    EXPECT_EQ(anna.allapot.SajatSzek, 2);
    EXPECT_EQ(anna.jatek.reakcioIdo, 20);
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return anna.csatlakozva.sorok[2].Nev == "Béla"; }, Varakozas));
    EXPECT_TRUE(bela->csatlakozva.sorok[2].Sajat);
}

TEST_F(KliensHalozatTest, KeszGombFeliratAzonnalAPipaCsakAGazdaValaszara) {
    auto anna = Belepett("Anna");
    anna->lobbi.KeszGombClick();
    EXPECT_EQ(anna->csatlakozva.felirat, "Nem állok készen");
    EXPECT_TRUE(anna->lobbi.SajatKesz());
    EXPECT_FALSE(anna->csatlakozva.sorok[1].Kesz);
    ASSERT_TRUE(QTest::qWaitFor([&] { return anna->csatlakozva.sorok[1].Kesz; }, Varakozas));
    EXPECT_TRUE(allapot.Jatekosok[2].Kesz);

    anna->lobbi.KeszGombClick();
    EXPECT_EQ(anna->csatlakozva.felirat, "Készen állok");
    EXPECT_TRUE(anna->csatlakozva.sorok[1].Kesz);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !anna->csatlakozva.sorok[1].Kesz; }, Varakozas));
    EXPECT_FALSE(allapot.Jatekosok[2].Kesz);
}

TEST_F(KliensHalozatTest, SajatChatSorCsakAGazdanKeresztulJelenikMeg) {
    auto anna = Belepett("Anna");
    auto bela = Belepett("Béla");
    anna->csatlakozva.chat.clear();
    EXPECT_TRUE(anna->lobbi.ChatUzenEnter("szia"));
    EXPECT_THAT(anna->csatlakozva.chat, IsEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !anna->csatlakozva.chat.empty(); }, Varakozas));
    EXPECT_THAT(anna->csatlakozva.chat, ElementsAre("Anna: szia"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !bela->csatlakozva.chat.empty() && bela->csatlakozva.chat.back() == "Anna: szia"; },
        Varakozas));
    EXPECT_EQ(nezet.chat.back(), "Anna: szia");
    // An empty line sends nothing.
    EXPECT_FALSE(anna->lobbi.ChatUzenEnter(""));
}

TEST_F(KliensHalozatTest, RosszJelszoUtanUgyanabbanAzAblakbanUjraProbalhato) {
    beallitasok.SzerverJelszo = "titok";
    Kliens anna("Anna");
    anna.Csatlakozik(Cim(socket.Port()), "");
    ASSERT_TRUE(anna.AllapotraVar("A játék jelszóval védett"));
    anna.lobbi.CsatlakozasGombClick(Cim(socket.Port()), "rossz");
    ASSERT_TRUE(anna.AllapotraVar("Hibás jelszó"));
    EXPECT_TRUE(anna.csatlakozas.lathato);
    EXPECT_EQ(anna.allapot.JatekMod, JatekModok::Nincs);
    EXPECT_THAT(anna.uzenetek.uzenetek, IsEmpty());
    anna.lobbi.CsatlakozasGombClick(Cim(socket.Port()), "titok");
    ASSERT_TRUE(anna.LobbibaVar());
    EXPECT_EQ(allapot.Jatekosok[2].Nev, "Anna");
    // The same address was used three times: it stands once, at the top.
    EXPECT_EQ(anna.beallitasok.Szerverek[0], Cim(socket.Port()));
    EXPECT_EQ(anna.beallitasok.Szerverek[1], "");
}

TEST_F(KliensHalozatTest, NevUtkozesEsTeliAsztal) {
    Kliens gazda("Gazda");
    gazda.Csatlakozik(Cim(socket.Port()));
    EXPECT_TRUE(gazda.AllapotraVar("Ilyen nevű játékos már van"));
    auto anna = Belepett("Anna");
    auto bela = Belepett("Béla");
    Kliens cili("Cili");
    cili.Csatlakozik(Cim(socket.Port()));
    EXPECT_TRUE(cili.AllapotraVar("Nincs szabad hely a játékban"));
}

TEST_F(KliensHalozatTest, GazdaBontasaALobbiban) {
    auto anna = Belepett("Anna");
    uzenetek.valaszok.push_back(Valasz::Igen);
    lobbi.JatekosKirugClick(2);
    ASSERT_TRUE(anna->UzenetreVar());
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
    anna->lobbi.LobbiFormClose();
    EXPECT_EQ(anna->allapot.JatekMod, JatekModok::Nincs);
    EXPECT_EQ(anna->asztal.allapot[0], "Nincs futó játék");
    EXPECT_TRUE(anna->kornyezet.foAblakEngedelyezett);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !allapot.Jatekosok[2].Foglalt; }, Varakozas));
    // Nothing more is reported of the own close.
    QTest::qWait(50);
    EXPECT_THAT(anna->uzenetek.uzenetek, IsEmpty());
    // A new attempt can follow at once.
    anna->Csatlakozik(Cim(socket.Port()));
    EXPECT_TRUE(anna->LobbibaVar());
}

}  // namespace
}  // namespace tippkaro
