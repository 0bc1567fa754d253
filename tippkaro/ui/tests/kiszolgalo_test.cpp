/*
 * Runs the host in the test process and talks to it over real sockets with test clients. The
 * fixture gathers the lines the host reports through its callback, so a test checks both what a
 * client is sent and what is logged. Indit has to succeed before a client connects, because the
 * settings ask for port 0 and the real number comes from Port() afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>

#include "tippkaro/net/qt/tests/tesztkliens.h"
#include "tippkaro/ui/tkiszolgalo.h"

namespace tippkaro {
namespace {

using testing::Contains;
using teszt::TesztKliens;

TEST(KiszolgaloTest, AzIniSzekeiSajatJatekosNelkul) {
    using Tipusok = std::array<int, 5>;
    EXPECT_EQ(TKiszolgalo::SzekTipusok({0, 1, 2, 4, 4}), (Tipusok{4, 1, 2, 4, 4}));
    // Values outside the known kinds become 4, here 9 and -1, just like the 0 in the fourth seat.
    EXPECT_EQ(TKiszolgalo::SzekTipusok({1, 9, -1, 0, 1}), (Tipusok{1, 4, 4, 4, 1}));
    // Neither this list nor the next holds a 1, the kind of seat a client can take, and both give
    // no result.
    EXPECT_EQ(TKiszolgalo::SzekTipusok({0, 2, 3, 4, 4}), std::nullopt);
    EXPECT_EQ(TKiszolgalo::SzekTipusok({4, 4, 4, 4, 4}), std::nullopt);
}

TBeallitasok Beallitasok() {
    TBeallitasok beallitasok;
    beallitasok.Nev = "Gazda";
    beallitasok.SzerverPort = 0;
    // Counted from one, seat 2 is open to a client (1) and seat 3 is played by the computer (2),
    // so a single client fills the table.
    beallitasok.SzekTipusok = {4, 1, 2, 4, 4};
    return beallitasok;
}

class KiszolgaloFolyamatTest : public testing::Test {
protected:
    bool SorraVar(const std::string& sor) {
        return QTest::qWaitFor([&] { return std::find(sorok.begin(), sorok.end(), sor) != sorok.end(); },
                               TesztKliens::Varakozas);
    }

    // Logs in step by step: wait for KIVAGY, send the name, wait for KAPCS_OK. A wrong answer is
    // recorded as a failure, but the client is still returned.
    std::unique_ptr<TesztKliens> Belep(const std::string& nev) {
        auto kliens = std::make_unique<TesztKliens>(kiszolgalo.Port());
        EXPECT_EQ(kliens->Kovetkezo(), "KIVAGY");
        kliens->Kuld(UzenetEpit("BELEP", {SzovegMezo(nev), "", "3"}));
        EXPECT_EQ(kliens->Kovetkezo(), "KAPCS_OK");
        return kliens;
    }

    TBeallitasok beallitasok = Beallitasok();
    // Declared before the host, whose callback writes here, so it is built earlier and destroyed
    // later.
    std::vector<std::string> sorok;
    TKiszolgalo kiszolgalo{beallitasok, [this](const std::string& sor) { sorok.push_back(sor); }};
};

TEST_F(KiszolgaloFolyamatTest, KeszJelzesreMagatolIndulLeallitasraBont) {
    ASSERT_TRUE(kiszolgalo.Indit());
    EXPECT_EQ(sorok.at(0), "Kiszolgálás a(z) " + std::to_string(kiszolgalo.Port()) + " porton");
    auto anna = Belep("Anna");
    EXPECT_TRUE(SorraVar("Anna csatlakozott"));
    EXPECT_FALSE(kiszolgalo.JatekFut());
    anna->Kuld(UzenetEpit("KESZVAGYOK"));
    EXPECT_TRUE(SorraVar("Játék indult: 2. Anna 3. Zénó (Gép)"));
    EXPECT_EQ(anna->Var("JATEKINDUL"), "JATEKINDUL");
    EXPECT_TRUE(kiszolgalo.JatekFut());

    kiszolgalo.Leallit();
    EXPECT_FALSE(kiszolgalo.JatekFut());
    EXPECT_TRUE(anna->BontasraVar());
    // Nobody gets in any more.
    TesztKliens bela(kiszolgalo.Port());
    EXPECT_TRUE(bela.BontasraVar() || bela.Socket().state() == QAbstractSocket::UnconnectedState);
}

TEST_F(KiszolgaloFolyamatTest, KilepesUtanASzekUjraFoglalhato) {
    ASSERT_TRUE(kiszolgalo.Indit());
    auto anna = Belep("Anna");
    anna->Bezar();
    // The one open seat has to be free again before Béla logs in, otherwise he could be turned
    // away.
    EXPECT_TRUE(SorraVar("Anna kilépett"));
    EXPECT_FALSE(kiszolgalo.JatekFut());
    auto bela = Belep("Béla");
    EXPECT_TRUE(SorraVar("Béla csatlakozott"));
}

TEST_F(KiszolgaloFolyamatTest, ElutasitasokSoraANevvelEsAzOkkal) {
    ASSERT_TRUE(kiszolgalo.Indit());
    struct Eset {
        std::string nev, kivonat, valasz, sor;
    };
    for (const Eset& e :
         {Eset{"Gazda", "", "ROSSZNEV", "Belépés elutasítva: Gazda (ilyen nevű játékos már van)"},
          Eset{"Anna", "abc", "ROSSZJELSZO", "Belépés elutasítva: Anna (hibás jelszó)"}}) {
        TesztKliens kliens(kiszolgalo.Port());
        EXPECT_EQ(kliens.Kovetkezo(), "KIVAGY");
        kliens.Kuld(UzenetEpit("BELEP", {SzovegMezo(e.nev), e.kivonat, "3"}));
        EXPECT_EQ(kliens.Kovetkezo(), e.valasz);
        EXPECT_TRUE(SorraVar(e.sor)) << e.valasz;
    }
    auto anna = Belep("Anna");
    // A full table answers before a name has been sent, so this log line carries none.
    TesztKliens harmadik(kiszolgalo.Port());
    EXPECT_EQ(harmadik.Kovetkezo(), "NINCSHELY");
    EXPECT_TRUE(SorraVar("Kapcsolódás elutasítva: nincs szabad hely"));
}

TEST_F(KiszolgaloFolyamatTest, FoglaltPort) {
    ASSERT_TRUE(kiszolgalo.Indit());
    TBeallitasok masodik = beallitasok;
    masodik.SzerverPort = kiszolgalo.Port();
    std::vector<std::string> masikSorok;
    TKiszolgalo masik(masodik, [&](const std::string& sor) { masikSorok.push_back(sor); });
    EXPECT_FALSE(masik.Indit());
    ASSERT_EQ(masikSorok.size(), 1u);
    EXPECT_THAT(masikSorok[0], testing::StartsWith("Hibás port: "));
}

}  // namespace
}  // namespace tippkaro
