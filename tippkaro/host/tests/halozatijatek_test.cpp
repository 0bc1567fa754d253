/*
 * Plays games between a host and two clients in one process over real local sockets and checks
 * that they agree on deals, scores and ranking. The fixture opens the host's lobby, Belep joins a
 * client, and Lep gives one scripted answer or fires the host's pause timer. Messages arrive while
 * QTest::qWaitFor runs the Qt event loop, so a full game alternates between Lep and waiting.
 * GazdaNezet and FigyeltJatek copy the seats at each deal's end for a comparison deal by deal.
 * Further tests cut a client off and let it return, and abort a running game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <deque>
#include <memory>

#include "testsupport/felvevouzenetek.h"
#include "tippkaro/game/leosztastabla.h"
#include "tippkaro/game/trendszerveletlen.h"
#include "tippkaro/host/tests/elsovalasz.h"
#include "tippkaro/host/tests/felvevonezet.h"
#include "tippkaro/host/tests/kezzelidozito.h"
#include "tippkaro/host/tszerverjatek.h"
#include "tippkaro/net/kulcsszavak.h"
#include "tippkaro/net/qt/tqtidozitogyar.h"
#include "tippkaro/net/qt/tqtklienssocket.h"
#include "tippkaro/net/qt/tqtszerversocket.h"
#include "tippkaro/net/tests/klienshamisitvanyok.h"
#include "tippkaro/net/tests/szerverhamisitvanyok.h"
#include "tippkaro/net/tklienslobbi.h"
#include "tippkaro/net/tszerverlobbi.h"
#include "tippkaro/table/tkliensjatek.h"

namespace tippkaro {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
// Milliseconds, as QTest::qWaitFor counts them; a wait ends as soon as its condition holds, so the
// full time passes only on failure.
constexpr int Varakozas = 10000;

// What one instance knows of the seats at the end of a deal.
struct Pillanat {
    std::array<std::string, 5> nev;
    std::array<int, 5> tipus{}, vallalt{}, teljesitett{}, osszPont{};

    static Pillanat Rol(const TPeldanyAllapot& p) {
        Pillanat k;
        for (int s = 1; s <= 5; ++s) {
            const TJatekos& j = p.Jatekosok[s];
            k.nev[s - 1] = j.Nev;
            k.tipus[s - 1] = j.Tipus;
            k.vallalt[s - 1] = j.Vallalt;
            k.teljesitett[s - 1] = j.Teljesitett;
            k.osszPont[s - 1] = j.OsszPont;
        }
        return k;
    }
    bool operator==(const Pillanat&) const = default;
};

// The host's table: the seats are taken down as each deal's end goes out.
class GazdaNezet final : public teszt::FelvevoNezet {
public:
    explicit GazdaNezet(const TPeldanyAllapot& p) : p_(p) {}
    void AsztalUrit(int osztoSzek) override {
        // One snapshot per call; the tests expect exactly one for each deal, so a further
        // AsztalUrit within a game would break the comparison.
        pillanatok.push_back(Pillanat::Rol(p_));
        FelvevoNezet::AsztalUrit(osztoSzek);
    }
    std::vector<Pillanat> pillanatok;

private:
    const TPeldanyAllapot& p_;
};

// The client's game flow, with the seats taken down after each deal's end.
class FigyeltJatek final : public TKliensJatekKapu {
public:
    FigyeltJatek(TKliensJatek& jatek, const TPeldanyAllapot& p) : jatek_(jatek), p_(p) {}
    bool Fogad(const TUzenet& uzenet) override {
        // The game handles the message first, so the snapshot after LEOSZTASVEGE includes what
        // that message changed. Its answer is passed on unchanged to the caller.
        const bool jatekUzenet = jatek_.Fogad(uzenet);
        if (uzenet.Kulcsszo == Kulcsszo::LEOSZTASVEGE) pillanatok.push_back(Pillanat::Rol(p_));
        return jatekUzenet;
    }
    void ReakcioIdoBeallit(int masodperc) override { jatek_.ReakcioIdoBeallit(masodperc); }
    void SzekNevValtozott(int szek) override { jatek_.SzekNevValtozott(szek); }
    void JatekMegszakit() override { jatek_.JatekMegszakit(); }

    std::vector<Pillanat> pillanatok;

private:
    TKliensJatek& jatek_;
    const TPeldanyAllapot& p_;
};

// A joined instance: its lobby logic over a real socket drives the real client game.
struct Kliens {
    // The lobby is given figyelt rather than jatek, so game messages pass through the snapshot. A
    // Kliens has to stay at its address: the lobby is handed pointers to its members and the
    // callbacks capture this.
    explicit Kliens(std::string nev, unsigned mag) : veletlen(mag) {
        beallitasok.Nev = std::move(nev);
        lobbi.CsatlakozasNezetBeallit(&csatlakozas);
        lobbi.LobbiNezetBeallit(&csatlakozva);
        lobbi.JatekBeallit(&figyelt);
    }

    TRendszerVeletlen veletlen;
    // Members are built in this order and hand references to one another: p needs veletlen, lobbi
    // needs p and socket, jatek needs lobbi, figyelt needs jatek.
    TPeldanyAllapot p{veletlen};
    TBeallitasok beallitasok;
    ::teszt::FelvevoUzenetek uzenetek;
    teszt::FelvevoKliensKornyezet kornyezet;
    teszt::FelvevoNezet nezet;
    teszt::FelvevoCsatlakozasNezet csatlakozas;
    teszt::FelvevoCsatlakozvaNezet csatlakozva;
    TQtKliensSocket socket;
    TKliensLobbi lobbi{p, beallitasok, uzenetek, kornyezet, nezet, socket};
    teszt::KezzelIdozito lepes;
    int indult = 0, veget = 0;
    TKliensJatek jatek{p,
                       nezet,
                       lobbi,
                       lepes,
                       {[this] {
                            ++indult;
                            lobbi.JatekIndult();
                        },
                        [this] { ++veget; }}};
    FigyeltJatek figyelt{jatek, p};
};

// The client's results window shows the host's ranking.
void UgyanazAzEredmeny(const TKliensJatek& kliens, const TSzerverJatek& gazda) {
    const auto vart = gazda.Eredmeny();
    const auto kapott = kliens.Eredmeny();
    // The loop indexes both lists, so a difference in length has to end the helper here. Rows are
    // compared in order, by seat and points.
    ASSERT_EQ(kapott.size(), vart.size());
    for (std::size_t r = 0; r < vart.size(); ++r) {
        EXPECT_EQ(kapott[r].Szek, vart[r].Szek);
        EXPECT_EQ(kapott[r].Pont, vart[r].Pont);
    }
}

class HalozatiJatekTest : public testing::Test {
protected:
    HalozatiJatekTest() {
        beallitasok.Nev = "Gazda";
        // Port 0 lets the system choose a free port; Belep reads the real one from socket.Port().
        beallitasok.SzerverPort = 0;
        beallitasok.ReakcioIdo = 10;
        beallitasok.JatekHossz = 0;
        // Seat 1 is the host's own player, 2 and 3 wait for clients, 4 is a beginner computer
        // player and 5 is empty.
        beallitasok.SzekTipusok = {0, 1, 1, 2, 4};
        lobbi.NezetBeallit(&lobbiNezet);
        lobbi.InditasClick();
    }

    // Waits until the client's lobby is open, so clients joining one after the other take seats in
    // call order: anna 2, bela 3. The tests rely on these numbers.
    void Belep(Kliens& k) {
        k.lobbi.CsatlakozasClick();
        k.lobbi.CsatlakozasGombClick("127.0.0.1:" + std::to_string(socket.Port()), "");
        ASSERT_TRUE(QTest::qWaitFor([&] { return k.lobbi.LobbiNyitva(); }, Varakozas));
        k.lobbi.KeszGombClick();
    }

    // One answer or timer of whoever is awaited; false when nothing is to be done yet.
    bool Lep() {
        if (nezet.utesAblak) {
            const auto ablak = *nezet.utesAblak;
            // Closed before the answer, so that a window the answer itself brings up is not wiped
            // out.
            nezet.utesAblak.reset();
            // The scripted bid is 0, or 1 when 0 is forbidden: tiltott 0 with 3 cards gives 1,
            // tiltott 2 gives 0.
            jatek.UtesAblakValasz(ElsoTipp(ablak.tiltott, ablak.lapok));
            return true;
        }
        if (jatek.LapraVar()) {
            jatek.LapDblClick(p.SajatSzek, ElsoSzabalyosLap(p, p.SajatSzek));
            return true;
        }
        for (Kliens* k : kliensek) {
            if (k->nezet.utesAblak && k->jatek.TippreVar()) {
                const auto ablak = *k->nezet.utesAblak;
                k->nezet.utesAblak.reset();
                k->jatek.UtesAblakValasz(ElsoTipp(ablak.tiltott, ablak.lapok));
                return true;
            }
            if (k->jatek.LapraVar()) {
                k->jatek.LapDblClick(k->p.SajatSzek, ElsoSzabalyosLap(k->p, k->p.SajatSzek));
                return true;
            }
        }
        // Computer pauses and trick displays; a network seat's time-out never.
        if (jatek.VarakozasTipus() == TSzerverJatek::TVarakozas::Semmi && idoMero.Fut()) {
            idoMero.Tuzel();
            return true;
        }
        // What is awaited is still on its way; the caller lets the event loop run and tries again.
        return false;
    }

    bool Vege() const {
        return nezet.eredmenyMutatva == 1 && anna.nezet.eredmenyMutatva == 1 &&
               bela.nezet.eredmenyMutatva == 1;
    }

    TRendszerVeletlen veletlen{7};
    TPeldanyAllapot p{veletlen};
    TBeallitasok beallitasok;
    ::teszt::FelvevoUzenetek uzenetek;
    teszt::FelvevoKornyezet kornyezet;
    GazdaNezet nezet{p};
    // Fired by hand, so the game's pauses take no real time; the lobby's timers below come from
    // Qt.
    teszt::KezzelIdozito idoMero, lepesIdoMero;
    int ujJatek = 0;
    TSzerverJatek jatek{p, beallitasok, nezet, idoMero, lepesIdoMero, [this] { ++ujJatek; }};
    teszt::FelvevoInditasNezet lobbiNezet;
    TQtSzerverSocket socket;
    TQtIdozitoGyar idozitok;
    TSzerverLobbi lobbi{p, beallitasok, uzenetek, kornyezet, nezet, jatek, socket, idozitok};
    Kliens anna{"Anna", 11};
    Kliens bela{"Béla", 12};
    // The clients whose players answer.
    std::vector<Kliens*> kliensek{&anna, &bela};
};

TEST_F(HalozatiJatekTest, KetKliensVegigjatszikEgyJatekotAGazdaval) {
    Belep(anna);
    Belep(bela);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lobbi.InditGombEngedelyezett(); }, Varakozas));
    lobbi.InditGombClick();
    ASSERT_TRUE(p.JatekFut);
    ASSERT_TRUE(QTest::qWaitFor([&] { return anna.indult == 1 && bela.indult == 1; }, Varakozas));
    EXPECT_FALSE(anna.lobbi.LobbiNyitva());
    EXPECT_EQ(anna.p.JatekMod, JatekModok::Kliens);

    // A chat line during the game reaches the sender only through the host.
    anna.lobbi.ChatKuld("hajrá");
    EXPECT_THAT(anna.nezet.chat, Not(Contains("Anna: hajrá")));

    for (int lepes = 0; lepes < 100000 && !Vege(); ++lepes) {
        // Lep is tried directly first. When nothing is to be done, the wait repeats it while
        // messages come in, and Vege is asked first so that no step is made after the end. If
        // nothing happens within Varakozas the test fails as stalled.
        if (!Lep()) ASSERT_TRUE(QTest::qWaitFor([&] { return Vege() || Lep(); }, Varakozas)) << "stalled";
    }
    ASSERT_TRUE(Vege());
    EXPECT_THAT(anna.nezet.chat, Contains("Anna: hajrá"));
    EXPECT_THAT(bela.nezet.chat, Contains("Anna: hajrá"));
    EXPECT_THAT(nezet.chat, Contains("Anna: hajrá"));

    const std::size_t leosztasok = static_cast<std::size_t>(LeosztasokSzama(beallitasok.JatekHossz));
    ASSERT_EQ(nezet.pillanatok.size(), leosztasok);
    for (Kliens* k : {&anna, &bela}) {
        SCOPED_TRACE(k->beallitasok.Nev);
        ASSERT_EQ(k->figyelt.pillanatok.size(), leosztasok);
        for (std::size_t d = 0; d < leosztasok; ++d)
            EXPECT_EQ(k->figyelt.pillanatok[d], nezet.pillanatok[d]) << d;
        EXPECT_EQ(k->veget, 1);
        EXPECT_FALSE(k->p.JatekFut);
        UgyanazAzEredmeny(k->jatek, jatek);
    }

    // The results window closes: back in the lobby with the seats of the game's end, nobody ready.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bela.p.Jatekosok[3].Kesz; }, Varakozas));
    bela.lobbi.KliensUjJatekraVar();
    EXPECT_TRUE(bela.lobbi.LobbiNyitva());
    EXPECT_EQ(bela.csatlakozva.felirat, "Készen állok");
    // Row indexes count from 0, so sorok[1] is seat 2. The last flag is set in bela's own row and
    // not in anna's.
    EXPECT_EQ(bela.csatlakozva.sorok[1], (TCsatlakozvaSor{"Hálózati játékos", "Anna", false, false}));
    EXPECT_EQ(bela.csatlakozva.sorok[2], (TCsatlakozvaSor{"Hálózati játékos", "Béla", false, true}));
    EXPECT_EQ(bela.csatlakozva.sorok[3].Nev, p.Jatekosok[4].Nev);
    EXPECT_THAT(anna.uzenetek.uzenetek, IsEmpty());
    EXPECT_THAT(bela.uzenetek.uzenetek, IsEmpty());
}

std::vector<std::string> Kez(const TPeldanyAllapot& p, int szek) {
    std::vector<std::string> kez;
    for (int hely = 1; hely <= p.LeosztottLapok(); ++hely)
        kez.push_back(p.Jatekosok[szek].Lapok.Lap(hely).Kod());
    return kez;
}

TEST_F(HalozatiJatekTest, KiesettJatekosAKovetkezoLeosztastolVisszaterEsVegigjatszik) {
    Belep(anna);
    Belep(bela);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lobbi.InditGombEngedelyezett(); }, Varakozas));
    lobbi.InditGombClick();
    // No answers are given up to here, so the connection is lost while the first deal is still in
    // its bidding.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return bela.jatek.Szakasz() == TKliensJatek::TSzakasz::Tippeles; }, Varakozas));

    // Béla's connection is lost in the first deal; the computer plays his seat.
    kliensek = {&anna};
    // bela is off the answering list before the cut, or Lep could go on answering for an instance
    // that is no longer connected.
    bela.socket.Bont();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.Jatekosok[3].Tipus == SzekTipus::GepiProfi; }, Varakozas));
    // A new instance with the same name gets the old seat back. No Lep runs before it has joined,
    // so the first deal is still open and the computer finishes it; the client plays from the
    // second.
    auto vissza = std::make_unique<Kliens>("Béla", 13);
    Belep(*vissza);
    EXPECT_EQ(vissza->p.SajatSzek, 3);
    kliensek.push_back(vissza.get());
    std::vector<std::string> gazdaKeze, visszaKeze;
    for (int lepes = 0; lepes < 100000 && nezet.eredmenyMutatva == 0; ++lepes) {
        // Both hands are taken once, in the returned client's first bidding, while no card has
        // been played from them yet.
        if (visszaKeze.empty() && vissza->jatek.Szakasz() == TKliensJatek::TSzakasz::Tippeles) {
            visszaKeze = Kez(vissza->p, 3);
            gazdaKeze = Kez(p, 3);
        }
        if (!Lep())
            ASSERT_TRUE(QTest::qWaitFor([&] { return nezet.eredmenyMutatva > 0 || Lep(); }, Varakozas));
    }
    ASSERT_EQ(nezet.eredmenyMutatva, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vissza->nezet.eredmenyMutatva == 1; }, Varakozas));
    EXPECT_EQ(vissza->indult, 1);
    EXPECT_FALSE(visszaKeze.empty());
    EXPECT_EQ(visszaKeze, gazdaKeze);
    EXPECT_THAT(nezet.chat, Contains(" * Béla visszatért"));

    // From the deal it came back at, its table is the host's: names, bids, tricks and scores.
    const std::size_t leosztasok = static_cast<std::size_t>(LeosztasokSzama(beallitasok.JatekHossz));
    ASSERT_EQ(nezet.pillanatok.size(), leosztasok);
    // The client has no snapshot of the first deal, so its snapshot 0 belongs to the host's
    // snapshot 1.
    ASSERT_EQ(vissza->figyelt.pillanatok.size(), leosztasok - 1);
    for (std::size_t d = 1; d < leosztasok; ++d)
        EXPECT_EQ(vissza->figyelt.pillanatok[d - 1], nezet.pillanatok[d]) << d;
    // Index 1 is the second deal and [2] is seat 3, by then a network player again.
    EXPECT_EQ(nezet.pillanatok[1].nev[2], "Béla");
    EXPECT_EQ(nezet.pillanatok[1].tipus[2], SzekTipus::Halozati);
    UgyanazAzEredmeny(vissza->jatek, jatek);
    EXPECT_THAT(vissza->uzenetek.uzenetek, IsEmpty());
}

TEST_F(HalozatiJatekTest, AGazdaMegszakitjaAJatekot) {
    Belep(anna);
    Belep(bela);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lobbi.InditGombEngedelyezett(); }, Varakozas));
    lobbi.InditGombClick();
    // Both clients have to be in the game before the host aborts, or the later check that JatekFut
    // is false would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return anna.p.JatekFut && bela.p.JatekFut; }, Varakozas));
    // The yes is queued in advance for the question asked within JatekMegszakitas.
    uzenetek.valaszok.push_back(platform::Valasz::Igen);
    ASSERT_TRUE(lobbi.JatekMegszakitas());
    for (Kliens* k : {&anna, &bela}) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !k->uzenetek.uzenetek.empty(); }, Varakozas));
        EXPECT_EQ(k->uzenetek.uzenetek[0].cim, "Megszakítva");
        EXPECT_FALSE(k->p.JatekFut);
        EXPECT_EQ(k->p.JatekMod, JatekModok::Nincs);
        EXPECT_EQ(k->jatek.Szakasz(), TKliensJatek::TSzakasz::Nincs);
        EXPECT_THAT(k->nezet.naplo, Contains("Alaphelyzet"));
    }
}

}  // namespace
}  // namespace tippkaro
