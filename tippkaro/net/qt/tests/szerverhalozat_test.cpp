#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTcpServer>
#include <memory>

#include "testsupport/felvevouzenetek.h"
#include "tippkaro/game/tests/sorozatveletlen.h"
#include "tippkaro/net/jelszokivonat.h"
#include "tippkaro/net/qt/tests/szerverhamisitvanyok.h"
#include "tippkaro/net/qt/tests/tesztkliens.h"
#include "tippkaro/net/qt/tqtidozito.h"
#include "tippkaro/net/qt/tqtszerversocket.h"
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

    int rovidIdo = 0;
    std::vector<int> kertIdok;

private:
    class Idozito final : public TIdozito {
    public:
        explicit Idozito(RovidIdozitoGyar& gyar) : gyar_(gyar) {}
        void Indit(int ezredmasodperc, std::function<void()> lejart) override {
            gyar_.kertIdok.push_back(ezredmasodperc);
            belso_.Indit(gyar_.rovidIdo > 0 ? gyar_.rovidIdo : ezredmasodperc, std::move(lejart));
        }
        void Leallit() override { belso_.Leallit(); }

    private:
        RovidIdozitoGyar& gyar_;
        TQtIdozito belso_;
    };
};

std::string Belep(std::string_view nev, std::string_view kivonat = "", std::string_view verzio = "3") {
    return UzenetEpit("BELEP", {SzovegMezo(nev), kivonat, verzio});
}

class SzerverHalozatTest : public testing::Test {
protected:
    SzerverHalozatTest() {
        beallitasok.Nev = "Gazda";
        beallitasok.SzerverPort = 0;
        beallitasok.SzekTipusok = {0, 1, 1, 4, 4};
        lobbi.NezetBeallit(&nezet);
    }

    void Indit() {
        lobbi.InditasClick();
        ASSERT_NE(socket.Port(), 0);
    }

    // Connects and logs in; the login messages are taken.
    std::unique_ptr<TesztKliens> Bejelentkezik(std::string_view nev) {
        auto kliens = std::make_unique<TesztKliens>(socket.Port());
        EXPECT_EQ(kliens->Kovetkezo(), "KIVAGY");
        kliens->Kuld(Belep(nev));
        EXPECT_EQ(kliens->Kovetkezo(), "KAPCS_OK");
        kliens->Kovetkezok(3 + 2 * 5);
        return kliens;
    }

    void JatekotIndit() {
        ASSERT_TRUE(nezet.inditGomb);
        lobbi.InditGombClick();
        ASSERT_TRUE(allapot.JatekFut);
    }

    const TJatekos& Szek(int szek) const { return allapot.Jatekosok[szek]; }

    void SzabadSzek(int szek) const {
        EXPECT_EQ(Szek(szek).Nev, "(Szabad)");
        EXPECT_FALSE(Szek(szek).Foglalt);
        EXPECT_EQ(Szek(szek).Kapcsolat, nullptr);
        EXPECT_EQ(Szek(szek).BelepesIdozito, nullptr);
    }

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
    beallitasok.ReakcioIdo = 45;
    beallitasok.JatekHossz = 2;
    Indit();
    auto anna = Bejelentkezik("Anna");
    TesztKliens bela(socket.Port());
    EXPECT_EQ(bela.Kovetkezo(), "KIVAGY");
    // The reserved seat does not show in the lobby until the login.
    EXPECT_EQ(Szek(3).Nev, "?");
    EXPECT_EQ(nezet.sorok[2].Nev, "(Szabad)");
    EXPECT_FALSE(nezet.sorok[2].Kirughato);
    bela.Kuld(Belep("Béla"));
    EXPECT_THAT(bela.Kovetkezok(14),
                ElementsAre("KAPCS_OK", "SZEK|3", "REAKCIOIDO|45", "SZABALYOK|2|1|1|2|5|-2|0", "KESZ|1|1",
                            "JATEKOS|1|Gazda|0", "KESZ|2|0", "JATEKOS|2|Anna|1", "KESZ|3|0",
                            "JATEKOS|3|" + SzovegMezo("Béla") + "|1", "KESZ|4|0", "JATEKOS|4||4", "KESZ|5|0",
                            "JATEKOS|5||4"));
    EXPECT_THAT(anna->Kovetkezok(2), ElementsAre("JATEKOS|3|" + SzovegMezo("Béla") + "|1",
                                                 "CHAT|" + SzovegMezo(" * Béla csatlakozott")));
    EXPECT_EQ(Szek(3).Nev, "Béla");
    EXPECT_EQ(nezet.sorok[2], (TInditasSor{1, "Béla", false, true, false}));
    EXPECT_THAT(nezet.chat, ElementsAre(" * Anna csatlakozott", " * Béla csatlakozott"));
    EXPECT_EQ(idozitok.kertIdok, (std::vector<int>{5000, 5000}));
}

TEST_F(SzerverHalozatTest, MindenElutasitasUtanASzekAzonnalSzabad) {
    beallitasok.SzekTipusok = {0, 1, 1, 4, 3};
    struct Eset {
        std::string jelszo;
        std::string belep;
        std::string valasz;
    };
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
        beallitasok.SzerverJelszo = eset.jelszo;
        TesztKliens kliens(socket.Port());
        EXPECT_EQ(kliens.Kovetkezo(), "KIVAGY");
        EXPECT_EQ(Szek(2).Nev, "?");
        kliens.Kuld(eset.belep);
        EXPECT_EQ(kliens.Kovetkezo(), eset.valasz);
        EXPECT_TRUE(kliens.BontasraVar());
        SzabadSzek(2);
        EXPECT_EQ(nezet.sorok[1], (TInditasSor{1, "(Szabad)", false, false, false}));
    }
    EXPECT_THAT(nezet.chat, IsEmpty());
    // The right password gets the seat that the refusals left free.
    beallitasok.SzerverJelszo = "titok";
    TesztKliens kliens(socket.Port());
    EXPECT_EQ(kliens.Kovetkezo(), "KIVAGY");
    kliens.Kuld(Belep("Anna", JelszoKivonat("titok")));
    EXPECT_THAT(kliens.Kovetkezok(2), ElementsAre("KAPCS_OK", "SZEK|2"));
}

TEST_F(SzerverHalozatTest, TeleAsztalNincshelyFutoJatekJatekfut) {
    beallitasok.SzekTipusok = {0, 1, 4, 4, 4};
    Indit();
    auto anna = Bejelentkezik("Anna");
    TesztKliens tobblet(socket.Port());
    EXPECT_EQ(tobblet.Kovetkezo(), "NINCSHELY");
    EXPECT_TRUE(tobblet.BontasraVar());
    EXPECT_EQ(Szek(2).Nev, "Anna");

    anna->Kuld(UzenetEpit("KESZVAGYOK"));
    EXPECT_EQ(anna->Kovetkezo(), "KESZ|2|1");
    JatekotIndit();
    TesztKliens keso(socket.Port());
    EXPECT_EQ(keso.Kovetkezo(), "JATEKFUT");
    EXPECT_TRUE(keso.BontasraVar());
    EXPECT_TRUE(Szek(2).Foglalt);
}

TEST_F(SzerverHalozatTest, BelepesNelkulABelepesiIdoUtanBont) {
    idozitok.rovidIdo = 50;
    Indit();
    TesztKliens kliens(socket.Port());
    EXPECT_EQ(kliens.Kovetkezo(), "KIVAGY");
    // Nothing but BELEP counts before the login.
    kliens.Kuld(UzenetEpit("KESZVAGYOK") + UzenetEpit("CHAT", {"?: szia"}));
    EXPECT_TRUE(kliens.BontasraVar());
    SzabadSzek(2);
    EXPECT_FALSE(Szek(2).Kesz);
    EXPECT_EQ(idozitok.kertIdok, std::vector<int>{5000});
    EXPECT_THAT(nezet.chat, IsEmpty());
}

}  // namespace
}  // namespace tippkaro
