/*
 * Drives the host's connection handling through its events, which are a new connection, data,
 * failure and close, and checks seats, outgoing messages and lobby notices. No sockets or clocks
 * are involved: connections record what is sent, and login timers expire only when a test calls
 * their callback. The fixture has two network seats, 2 and 3, which connections take in that
 * order. What happens to a lost connection depends on whether it had logged in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "tippkaro/game/tests/sorozatveletlen.h"
#include "tippkaro/net/jelszokivonat.h"
#include "tippkaro/net/tests/felvevokapcsolat.h"
#include "tippkaro/net/tests/szerverhamisitvanyok.h"
#include "tippkaro/net/tszerverkapcsolatok.h"

namespace tippkaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Timers that the test runs out by hand; a timer's state outlives it, so the test sees it dropped.
class KeziIdozitoGyar final : public TIdozitoGyar {
public:
    struct Allapot {
        std::function<void()> lejart;
        bool el = true;
    };

    std::unique_ptr<TIdozito> Uj() override {
        idozitok.push_back(std::make_shared<Allapot>());
        // The timer and the test share one Allapot. The callback is stored there and not in the
        // timer, so it can destroy its own timer while it runs.
        return std::make_unique<Idozito>(idozitok.back());
    }

    std::vector<std::shared_ptr<Allapot>> idozitok;

private:
    class Idozito final : public TIdozito {
    public:
        explicit Idozito(std::shared_ptr<Allapot> allapot) : allapot_(std::move(allapot)) {}
        ~Idozito() override { allapot_->el = false; }
        // The length is dropped, because time passes only when the test calls lejart. The overload
        // that takes milliseconds ends up here too.
        void Indit(int, std::function<void()> lejart) override { allapot_->lejart = std::move(lejart); }
        void Leallit() override { allapot_->lejart = nullptr; }

    private:
        std::shared_ptr<Allapot> allapot_;
    };
};

class LobbiFelvevo final : public TSzerverLobbiErtesito {
public:
    void SzekValtozott(int szek) override { valtozott.push_back(szek); }
    void ChatSor(std::string_view sor) override { chat.emplace_back(sor); }
    void BelepesElutasitva(std::string_view nev, std::string_view kulcsszo) override {
        elutasitva.push_back(std::string(nev) + "|" + std::string(kulcsszo));
    }
    std::vector<int> valtozott;
    std::vector<std::string> chat;
    std::vector<std::string> elutasitva;
};

// Makes a wire message readable: cuts the closing byte and shows field separators as '|'. Works on
// a copy, which must not be empty. Text fields keep their wire encoding, so accented text has to
// be compared through SzovegMezo.
std::string Olvashato(std::string uzenet) {
    uzenet.pop_back();
    for (char& c : uzenet) {
        if (c == MezoElvalaszto) c = '|';
    }
    return uzenet;
}

class SzerverKapcsolatokTest : public testing::Test {
protected:
    SzerverKapcsolatokTest() {
        beallitasok.Nev = "Gazda";
        allapot.Jatekosok.TipusBeallit(1, SzekTipus::Helyi, "Gazda");
        allapot.Jatekosok.TipusBeallit(2, SzekTipus::Halozati, "Gazda");
        allapot.Jatekosok.TipusBeallit(3, SzekTipus::Halozati, "Gazda");
    }

    // Connects and logs in with an empty password field, so SzerverJelszo must be empty. The
    // replies are cleared, so that a test sees just what comes after the login.
    void Belep(teszt::FelvevoKapcsolat& k, std::string_view nev) {
        kapcsolatok.UjKapcsolat(k);
        kapcsolatok.Adat(k, UzenetEpit("BELEP", {SzovegMezo(nev), "", "3"}));
        k.kuldott.clear();
    }

    teszt::SorozatVeletlen veletlen;
    TPeldanyAllapot allapot{veletlen};
    TBeallitasok beallitasok;
    KeziIdozitoGyar idozitok;
    teszt::HamisJatekFolyam jatek;
    teszt::FelvevoAsztal asztal;
    LobbiFelvevo lobbi;
    // Built from the members above it, so it has to be declared after them.
    TSzerverKapcsolatok kapcsolatok{allapot, beallitasok, idozitok, jatek, asztal, lobbi};
    teszt::FelvevoKapcsolat anna, bela;
};

TEST_F(SzerverKapcsolatokTest, HibaBelepesKozbenCsakABelepesiIdoUtanSzabaditja) {
    kapcsolatok.UjKapcsolat(anna);
    // A failure before login changes nothing yet: the seat stays held under its placeholder name
    // "?" until the login timer expires.
    kapcsolatok.Hiba(anna);
    EXPECT_EQ(allapot.Jatekosok[2].Nev, "?");
    EXPECT_TRUE(allapot.SzekKapcsolat(2).Foglalt);
    EXPECT_FALSE(anna.bontva);
    ASSERT_EQ(idozitok.idozitok.size(), 1u);
    idozitok.idozitok[0]->lejart();
    EXPECT_TRUE(anna.bontva);
    EXPECT_EQ(allapot.Jatekosok[2].Nev, "(Szabad)");
    EXPECT_EQ(allapot.SzekKapcsolat(2).Kapcsolat, nullptr);
    EXPECT_FALSE(idozitok.idozitok[0]->el);
    EXPECT_THAT(lobbi.chat, IsEmpty());
}

TEST_F(SzerverKapcsolatokTest, BezarasBelepesKozbenAzonnalSzabaditCsendben) {
    Belep(bela, "Béla");
    kapcsolatok.UjKapcsolat(anna);
    kapcsolatok.Lezarult(anna);
    EXPECT_EQ(allapot.Jatekosok[3].Nev, "(Szabad)");
    EXPECT_FALSE(allapot.SzekKapcsolat(3).Foglalt);
    EXPECT_FALSE(idozitok.idozitok.back()->el);
    // Anna never logged in, so the others were never told of her and must not hear that she left.
    EXPECT_THAT(bela.kuldott, IsEmpty());
    EXPECT_THAT(lobbi.chat, ElementsAre(" * Béla csatlakozott"));
}

TEST_F(SzerverKapcsolatokTest, HibaALobbibanMegszakadtSorral) {
    Belep(anna, "Anna");
    Belep(bela, "Bela");
    // Bela's login also sent messages to Anna, after Belep had cleared her list.
    anna.kuldott.clear();
    // Makes Anna ready first, so that the check of Kesz below proves a reset and not just the
    // default.
    kapcsolatok.Adat(anna, UzenetEpit("KESZVAGYOK"));
    bela.kuldott.clear();
    kapcsolatok.Hiba(anna);
    EXPECT_TRUE(anna.bontva);
    EXPECT_EQ(allapot.Jatekosok[2].Nev, "(Szabad)");
    EXPECT_FALSE(allapot.Jatekosok[2].Kesz);
    EXPECT_EQ(lobbi.chat.back(), " * Megszakadt a kapcsolat a játékossal: Anna");
    std::vector<std::string> kapott;
    for (const auto& u : bela.kuldott) kapott.push_back(Olvashato(u));
    EXPECT_THAT(kapott, ElementsAre("CHAT|" + SzovegMezo(" * Megszakadt a kapcsolat a játékossal: Anna"),
                                    "JATEKOS|2|(Szabad)|1", "KESZ|2|0"));
    // The close that follows the failure finds nothing.
    kapcsolatok.Lezarult(anna);
    // Two lines for the joins and one for the lost connection; the late close adds none.
    EXPECT_EQ(lobbi.chat.size(), 3u);
}

TEST_F(SzerverKapcsolatokTest, MindenElutasitasNevvelEsOkkalJelzik) {
    beallitasok.SzerverJelszo = "titok";
    const std::string jo = JelszoKivonat("titok");
    struct Eset {
        std::string nev, kivonat, verzio, kulcsszo;
    };
    // Each case has just one thing wrong. A refusal must also give the seat back: with two network
    // seats, the third pass would otherwise end in NINCSHELY.
    for (const Eset& e : {Eset{"Anna", "", "3", "JELSZOKELL"}, Eset{"Anna", "rossz", "3", "ROSSZJELSZO"},
                          Eset{"Anna", jo, "2", "ROSSZVERZIO"}, Eset{"Gazda", jo, "3", "ROSSZNEV"}}) {
        teszt::FelvevoKapcsolat k;
        kapcsolatok.UjKapcsolat(k);
        kapcsolatok.Adat(k, UzenetEpit("BELEP", {SzovegMezo(e.nev), e.kivonat, e.verzio}));
        EXPECT_TRUE(k.bontva) << e.kulcsszo;
        ASSERT_FALSE(lobbi.elutasitva.empty());
        EXPECT_EQ(lobbi.elutasitva.back(), e.nev + "|" + e.kulcsszo);
    }
    beallitasok.SzerverJelszo.clear();
    Belep(anna, "Anna");
    Belep(bela, "Béla");
    teszt::FelvevoKapcsolat harmadik;
    kapcsolatok.UjKapcsolat(harmadik);
    EXPECT_EQ(lobbi.elutasitva.back(), "|NINCSHELY");
    // Both network seats are still taken here, so the answer shows that a running game takes
    // precedence over a full table.
    allapot.JatekFut = true;
    teszt::FelvevoKapcsolat kesei;
    kapcsolatok.UjKapcsolat(kesei);
    EXPECT_EQ(lobbi.elutasitva.back(), "|JATEKFUT");
    // Four refused logins and two refused connections; the two successful logins add nothing.
    EXPECT_EQ(lobbi.elutasitva.size(), 6u);
}

}  // namespace
}  // namespace tippkaro
