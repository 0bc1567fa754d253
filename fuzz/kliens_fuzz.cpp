// The client's dispatch of the host's messages, in the lobby and through a game: the host's byte
// stream arrives in pieces of any size between the own player's steps (ready, chat, bids, cards,
// the bid dialog's countdown and the turn timer), with a fake socket and timers. Input: a byte
// for the own actions, a byte for the piece sizes, then the host's stream from its first byte
// (KIVAGY on).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/ellenorzes.h"
#include "tippkaro/game/trendszerveletlen.h"
#include "tippkaro/host/tests/elsovalasz.h"
#include "tippkaro/host/tests/felvevonezet.h"
#include "tippkaro/host/tests/kezzelidozito.h"
#include "tippkaro/net/tests/klienshamisitvanyok.h"
#include "tippkaro/net/tklienslobbi.h"
#include "tippkaro/table/tkliensjatek.h"

using namespace tippkaro;

namespace {

class Uzenetek final : public platform::UzenetAblakok {
public:
    void mutat(platform::UzenetTipus, const std::string&, const std::string&) override { ++mutatva; }
    platform::Valasz kerdez(const std::string&, const std::string&, platform::KerdesGombok) override {
        return platform::Valasz::Igen;
    }
    int mutatva = 0;
};

class Socket final : public TKliensSocket {
public:
    void Kapcsolodik(const std::string&, int, TKliensSocketEsemenyek& e) override { esemenyek = &e; }
    void Kuld(std::string_view uzenet) override {
        FUZZ_ELLENORIZ(esemenyek != nullptr);
        kuldott.emplace_back(uzenet);
    }
    void Bont() override { esemenyek = nullptr; }
    bool Nyitott() const override { return esemenyek != nullptr; }

    TKliensSocketEsemenyek* esemenyek = nullptr;
    std::vector<std::string> kuldott;
};

struct Kliens {
    explicit Kliens(std::uint8_t mag)
        : veletlen(mag),
          p(veletlen),
          lobbi(p, beallitasok, uzenetek, kornyezet, nezet, socket),
          jatek(p, nezet, lobbi, lepesIdoMero, {[this] { lobbi.JatekIndult(); }, [] {}}),
          atjaro(jatek) {
        beallitasok.Nev = "Anna";
        lobbi.CsatlakozasNezetBeallit(&csatlakozasNezet);
        lobbi.LobbiNezetBeallit(&lobbiNezet);
        lobbi.JatekBeallit(&atjaro);
    }

    // One step of the own player, chosen by `valasztas`; false when it has nothing to do.
    bool Lep(std::uint32_t valasztas) {
        if (nezet.utesAblak) {
            if (valasztas % 5 == 0) {
                jatek.UtesAblakIdoLejart();
            } else {
                jatek.UtesAblakValasz(ElsoTipp(nezet.utesAblak->tiltott, nezet.utesAblak->lapok));
            }
        } else if (jatek.LapraVar()) {
            jatek.LapDblClick(p.SajatSzek, ElsoSzabalyosLap(p, p.SajatSzek));
        } else if (lobbi.LobbiNyitva() && valasztas % 3 == 0) {
            lobbi.KeszGombClick();
        } else if (valasztas % 7 == 1) {
            lobbi.ChatKuld("szia");
        } else if (lepesIdoMero.Fut()) {
            lepesIdoMero.Tuzel();
        } else {
            return false;
        }
        return true;
    }

    void Ellenoriz() const {
        for (const auto& uzenet : socket.kuldott) FUZZ_ELLENORIZ(UzenetBont(uzenet).has_value());
        FUZZ_ELLENORIZ(p.JatekMod == JatekModok::Nincs || p.JatekMod == JatekModok::Kliens);
        FUZZ_ELLENORIZ(p.SajatSzek >= 0 && p.SajatSzek <= TJatekosok::Meret);
        // A game runs only with a connection.
        FUZZ_ELLENORIZ(!p.JatekFut || socket.Nyitott());
    }

    TRendszerVeletlen veletlen;
    TPeldanyAllapot p;
    TBeallitasok beallitasok;
    Uzenetek uzenetek;
    teszt::FelvevoKliensKornyezet kornyezet;
    teszt::FelvevoCsatlakozasNezet csatlakozasNezet;
    teszt::FelvevoCsatlakozvaNezet lobbiNezet;
    teszt::FelvevoNezet nezet;
    teszt::KezzelIdozito lepesIdoMero;
    Socket socket;
    TKliensLobbi lobbi;
    TKliensJatek jatek;
    TKliensJatekAtjaro<TKliensJatek> atjaro;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    fuzz::TBemenet bemenet(adat, meret);
    fuzz::TLepteto lepesek(bemenet.Bajt());
    fuzz::TLepteto darabolo(bemenet.Bajt());
    std::string_view folyam = bemenet.Maradek();

    Kliens k(static_cast<std::uint8_t>(meret));
    k.lobbi.CsatlakozasClick();
    k.lobbi.CsatlakozasGombClick("gazda:5300", "");
    FUZZ_ELLENORIZ(k.socket.Nyitott());
    int lepesSzam = 0;
    while (!folyam.empty() && k.socket.esemenyek != nullptr) {
        const std::size_t darab = std::min<std::size_t>(folyam.size(), 1 + darabolo.Kovetkezo(64));
        k.socket.esemenyek->KliensAdat(folyam.substr(0, darab));
        folyam.remove_prefix(darab);
        for (int i = lepesek.Kovetkezo(3); i > 0 && lepesSzam < 5000 && k.Lep(lepesek.Kovetkezo(35)); --i) {
            ++lepesSzam;
        }
        k.Ellenoriz();
    }
    // The host closes the connection: the client is back to no role.
    if (k.socket.esemenyek != nullptr) k.socket.esemenyek->KliensLezarult();
    k.Ellenoriz();
    FUZZ_ELLENORIZ(!k.p.JatekFut && k.p.JatekMod == JatekModok::Nincs);
    return 0;
}
