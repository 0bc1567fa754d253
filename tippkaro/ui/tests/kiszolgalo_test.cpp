/*
 * Runs a game host inside the test process and talks to it over real sockets through TesztKliens.
 * The fixture's callback gathers the host's log lines in one list, and the tests compare both that
 * list and the messages the clients receive. Indit() has to succeed before a client connects,
 * because clients take their port from Port(). A second fixture adds a host with shortened timers,
 * so that a whole game with leaving players fits into one test. The waits go through qWaitFor,
 * which keeps the event loop turning for host and clients alike.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>

#include "tippkaro/game/idozitesek.h"
#include "tippkaro/net/qt/tests/tesztkliens.h"
#include "tippkaro/net/qt/tqtidozito.h"
#include "tippkaro/ui/tkiszolgalo.h"

namespace tippkaro {
namespace {

using testing::Contains;
using teszt::TesztKliens;

// Type 0, the host's own player, has no place on a host without windows and becomes 4, as do
// values out of range: {1, 9, -1, 0, 1} gives {1, 4, 4, 4, 1}. The result is nullopt when no seat
// of type 1 is left, since nobody could then join over the network.
TEST(KiszolgaloTest, AzIniSzekeiSajatJatekosNelkul) {
    using Tipusok = std::array<int, 5>;
    EXPECT_EQ(TKiszolgalo::SzekTipusok({0, 1, 2, 4, 4}), (Tipusok{4, 1, 2, 4, 4}));
    EXPECT_EQ(TKiszolgalo::SzekTipusok({1, 9, -1, 0, 1}), (Tipusok{1, 4, 4, 4, 1}));
    EXPECT_EQ(TKiszolgalo::SzekTipusok({0, 2, 3, 4, 4}), std::nullopt);
    EXPECT_EQ(TKiszolgalo::SzekTipusok({4, 4, 4, 4, 4}), std::nullopt);
}

TBeallitasok Beallitasok() {
    TBeallitasok beallitasok;
    beallitasok.Nev = "Gazda";
    // Port 0 lets the system choose a free port, so tests running side by side don't collide. The
    // real number comes from Port() after Indit().
    beallitasok.SzerverPort = 0;
    // Seat 2 is the one network seat and seat 3 a machine player. One login therefore fills the
    // table, and one KESZVAGYOK is enough to start a game.
    beallitasok.SzekTipusok = {4, 1, 2, 4, 4};
    return beallitasok;
}

class KiszolgaloFolyamatTest : public testing::Test {
protected:
    // Looks through the whole list, so a line that came before the call counts too. The match is
    // exact, and the result is false once Varakozas has passed.
    bool SorraVar(const std::string& sor) {
        return QTest::qWaitFor([&] { return std::find(sorok.begin(), sorok.end(), sor) != sorok.end(); },
                               TesztKliens::Varakozas);
    }

    // Takes exactly KIVAGY and KAPCS_OK off the client's queue. Whatever the host sends after them
    // is still there for the caller to read.
    static std::unique_ptr<TesztKliens> Belep(const TKiszolgalo& hova, const std::string& nev) {
        auto kliens = std::make_unique<TesztKliens>(hova.Port());
        EXPECT_EQ(kliens->Kovetkezo(), "KIVAGY");
        kliens->Kuld(UzenetEpit("BELEP", {SzovegMezo(nev), "", "3"}));
        EXPECT_EQ(kliens->Kovetkezo(), "KAPCS_OK");
        return kliens;
    }
    std::unique_ptr<TesztKliens> Belep(const std::string& nev) { return Belep(kiszolgalo, nev); }

    TBeallitasok beallitasok = Beallitasok();
    std::vector<std::string> sorok;
    // Declared after sorok because the callback writes into that list: members are destroyed in
    // reverse order, so the list outlives the host.
    TKiszolgalo kiszolgalo{beallitasok, [this](const std::string& sor) { sorok.push_back(sor); }};
};

TEST_F(KiszolgaloFolyamatTest, KeszJelzesreMagatolIndulLeallitasraBont) {
    ASSERT_TRUE(kiszolgalo.Indit());
    // Read without waiting: the line has to be written by the time Indit() returns, and it must
    // carry the chosen port, not the 0 from the settings.
    EXPECT_EQ(sorok.at(0), "Kiszolgálás a(z) " + std::to_string(kiszolgalo.Port()) + " porton");
    auto anna = Belep("Anna");
    EXPECT_TRUE(SorraVar("Anna csatlakozott"));
    EXPECT_FALSE(kiszolgalo.JatekFut());
    anna->Kuld(UzenetEpit("KESZVAGYOK"));
    EXPECT_TRUE(SorraVar("Játék indult: 2. Anna 3. Zénó (Gép)"));
    EXPECT_EQ(anna->Var("JATEKINDUL"), "JATEKINDUL");
    EXPECT_TRUE(kiszolgalo.JatekFut());

    kiszolgalo.Leallit();
    // Checked at once, so Leallit() has to end the game before it returns. Only the client's view
    // of the broken connection needs a wait.
    EXPECT_FALSE(kiszolgalo.JatekFut());
    EXPECT_TRUE(anna->BontasraVar());
    // Nobody gets in any more.
    TesztKliens bela(kiszolgalo.Port());
    // Either outcome is right: the connection is dropped after it was made, or it never came about
    // and the socket is already unconnected.
    EXPECT_TRUE(bela.BontasraVar() || bela.Socket().state() == QAbstractSocket::UnconnectedState);
}

TEST_F(KiszolgaloFolyamatTest, KilepesUtanASzekUjraFoglalhato) {
    ASSERT_TRUE(kiszolgalo.Indit());
    auto anna = Belep("Anna");
    anna->Bezar();
    // Waiting for this line makes sure the host has handled the departure. Without it Béla could
    // arrive while the only network seat still counts as taken.
    EXPECT_TRUE(SorraVar("Anna kilépett"));
    EXPECT_FALSE(kiszolgalo.JatekFut());
    auto bela = Belep("Béla");
    EXPECT_TRUE(SorraVar("Béla csatlakozott"));
}

// Refused logins must not use up the single network seat, and they must not flood the log either.
TEST_F(KiszolgaloFolyamatTest, ElsoElutasitasSoraANevvelEsAzOkkalAToebbiOsszegezve) {
    ASSERT_TRUE(kiszolgalo.Indit());
    struct Eset {
        std::string nev, kivonat, valasz;
    };
    // The three cases are the host's own name from the settings, a wrong password field with a
    // good name, and a name that imitates a machine player's.
    for (const Eset& e : {Eset{"Gazda", "", "ROSSZNEV"}, Eset{"Anna", "abc", "ROSSZJELSZO"},
                          Eset{" * Zénó (Gép)", "", "ROSSZNEV"}}) {
        TesztKliens kliens(kiszolgalo.Port());
        EXPECT_EQ(kliens.Kovetkezo(), "KIVAGY");
        kliens.Kuld(UzenetEpit("BELEP", {SzovegMezo(e.nev), e.kivonat, "3"}));
        EXPECT_EQ(kliens.Kovetkezo(), e.valasz);
        EXPECT_TRUE(kliens.BontasraVar());
    }
    auto anna = Belep("Anna");
    TesztKliens harmadik(kiszolgalo.Port());
    // With the seat taken the host answers the bare connection with NINCSHELY in place of KIVAGY,
    // before any BELEP is sent.
    EXPECT_EQ(harmadik.Kovetkezo(), "NINCSHELY");
    EXPECT_TRUE(SorraVar("Anna csatlakozott"));
    // Within the minute only the first refusal has a line of its own.
    EXPECT_THAT(sorok, Contains("Belépés elutasítva: Gazda (a név foglalt vagy nem megengedett)"));
    EXPECT_EQ(
        std::count_if(sorok.begin(), sorok.end(),
                      [](const std::string& sor) { return sor.find("elutasítva") != std::string::npos; }),
        1);
}

// Real timers, the game's own ones at 1 ms; a network seat's answer is awaited 1.5 s, the login
// as long as ever.
class GyorsIdozitoGyar final : public TIdozitoGyar {
public:
    std::unique_ptr<TIdozito> Uj() override { return std::make_unique<Idozito>(); }

private:
    class Idozito final : public TIdozito {
    public:
        // Tells the timers apart by length alone: one equal to the login wait keeps its time, a
        // longer one becomes 1500 ms, a shorter one 1 ms. A game timer set to exactly the login
        // time would thus run at full length.
        void Indit(int ezredmasodperc, std::function<void()> lejart) override {
            const int belepes = static_cast<int>(Idozitesek::Belepes.count());
            const int ido = ezredmasodperc == belepes ? ezredmasodperc : ezredmasodperc > belepes ? 1500 : 1;
            belso_.Indit(ido, std::move(lejart));
        }
        void Leallit() override { belso_.Leallit(); }

    private:
        TQtIdozito belso_;
    };
};

// A network player that answers what it is asked with the first bid and card the host takes,
// and may leave when a given message comes.
struct Jatekos {
    std::unique_ptr<TesztKliens> kliens;
    std::string kilepAmikor;
    bool valaszol = true;
    bool kilepett = false;

    // Handles what has come in; true once JATEKVEGE was among it.
    bool Lep() {
        // The end is noted before the leaving test, so Dani, who leaves on JATEKVEGE itself, still
        // reports it. Leaving comes before answering, so Béla goes without having made a bid.
        bool vege = false;
        while (!kilepett) {
            const auto uzenet = kliens->MarMegjott();
            if (!uzenet) break;
            vege = vege || *uzenet == "JATEKVEGE";
            if (!kilepAmikor.empty() && *uzenet == kilepAmikor) {
                kliens->Bezar();
                kilepett = true;
            } else if (valaszol && *uzenet == "HANYATUTSZ") {
                // Sends two bids at once, so that if the host refuses 0 there is still 1 for it to
                // take.
                kliens->Kuld(UzenetEpit("VALLALOK", {"0"}) + UzenetEpit("VALLALOK", {"1"}));
            } else if (valaszol && *uzenet == "LAPOT") {
                std::string lapok;
                // Offers the places 1 to 10 in turn, so the player needs no knowledge of its hand
                // or of which card may be played.
                for (int hely = 1; hely <= 10; ++hely) lapok += UzenetEpit("LAP", {SzamMezo(hely)});
                kliens->Kuld(lapok);
            }
        }
        return vege;
    }
};

class KiszolgaloTavozasokTest : public KiszolgaloFolyamatTest {
protected:
    // Static because it is called from a member's initializer. Four network seats and one machine
    // player, so the game needs four logins before it can start.
    static TBeallitasok NegyHalozati() {
        TBeallitasok b = Beallitasok();
        b.SzekTipusok = {1, 1, 1, 1, 2};
        b.ReakcioIdo = 10;
        return b;
    }
    // Logs into the same list as the inherited host, which is constructed too but stays unstarted
    // in this fixture's test.
    TKiszolgalo gyors{NegyHalozati(), [this](const std::string& sor) { sorok.push_back(sor); },
                      std::make_unique<GyorsIdozitoGyar>()};

    std::unique_ptr<TesztKliens> GyorsBelep(const std::string& nev) { return Belep(gyors, nev); }
};

TEST_F(KiszolgaloTavozasokTest, MindenSzakaszbanTavozoUtanASzekekVisszaallnak) {
    ASSERT_TRUE(gyors.Indit());
    // Leaving in the lobby frees the seat at once.
    auto korai = GyorsBelep("Korai");
    korai->Bezar();
    ASSERT_TRUE(SorraVar("Korai kilépett"));

    std::vector<Jatekos> jatekosok;
    jatekosok.push_back({GyorsBelep("Anna"), "", false});     // never answers: the host lets it go
    jatekosok.push_back({GyorsBelep("Béla"), "HANYATUTSZ"});  // leaves while bidding
    jatekosok.push_back({GyorsBelep("Cili"), "LAPOT"});       // leaves while playing a card
    jatekosok.push_back({GyorsBelep("Dani"), "JATEKVEGE"});   // leaves at the game's end
    for (Jatekos& j : jatekosok) {
        j.kliens->Szinkron();
        j.kliens->Kuld(UzenetEpit("KESZVAGYOK"));
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return gyors.JatekFut(); }, TesztKliens::Varakozas));
    bool vege = false;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Lep() stands first on purpose: with the operands swapped, || would skip it once vege
            // is true, and the remaining players would no longer answer or leave.
            for (Jatekos& j : jatekosok) vege = j.Lep() || vege;
            return vege && gyors.Jatekok() == 1;
        },
        60000));
    // Anna is skipped, as she has no message to leave on and her kilepett stays false.
    EXPECT_TRUE(
        std::all_of(jatekosok.begin() + 1, jatekosok.end(), [](const Jatekos& j) { return j.kilepett; }));
    // The 40 seconds in Anna's line are not the time that passed here; the timer factory had cut
    // the wait to 1.5 s.
    for (const char* sor :
         {"Anna 40 másodperce nem válaszol, számítógép veszi át a helyét.",
          "Béla kilépett, számítógép veszi át a helyét.", "Cili kilépett, számítógép veszi át a helyét."}) {
        EXPECT_TRUE(SorraVar(sor)) << sor;
    }
    // After the game's end no machine takes over, so the line is the short one, as in the lobby.
    ASSERT_TRUE(SorraVar("Dani kilépett"));

    // Every network seat is free again, nobody is ready, and the next player gets the first seat.
    auto uj = GyorsBelep("Edit");
    // Three messages, then a KESZ and JATEKOS pair for each of the five seats, 13 in all. The
    // slice from 3 to the last two leaves the eight of the network seats; the final JATEKOS
    // belongs to the machine player and ends in its type, 2.
    const std::vector<std::string> latott = uj->Kovetkezok(3 + 2 * 5);
    EXPECT_EQ(latott.at(0), "SZEK|1");
    EXPECT_THAT(std::vector(latott.begin() + 3, latott.end() - 2),
                testing::ElementsAre("KESZ|1|0", "JATEKOS|1|Edit|1", "KESZ|2|0", "JATEKOS|2|(Szabad)|1",
                                     "KESZ|3|0", "JATEKOS|3|(Szabad)|1", "KESZ|4|0", "JATEKOS|4|(Szabad)|1"));
    EXPECT_THAT(latott.back(), testing::EndsWith("|2"));
    EXPECT_FALSE(gyors.JatekFut());
}

TEST_F(KiszolgaloFolyamatTest, FoglaltPort) {
    ASSERT_TRUE(kiszolgalo.Indit());
    TBeallitasok masodik = beallitasok;
    // Takes the port the first host really listens on, since a copied 0 would simply get another
    // free one.
    masodik.SzerverPort = kiszolgalo.Port();
    std::vector<std::string> masikSorok;
    TKiszolgalo masik(masodik, [&](const std::string& sor) { masikSorok.push_back(sor); });
    EXPECT_FALSE(masik.Indit());
    // Exactly one line: the failed start must not announce a port as well.
    ASSERT_EQ(masikSorok.size(), 1u);
    EXPECT_THAT(masikSorok[0], testing::StartsWith("Hibás port: "));
}

}  // namespace
}  // namespace tippkaro
