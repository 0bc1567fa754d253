// The host's answers to a logged-in network seat, in the lobby and through a whole game: the
// seat's byte stream arrives in pieces of any size between the host's own steps (its player's
// bids and cards, the step button, the answer and login timers), with fake timers and
// connections. Input: a byte for the seats and the deal, a byte for the piece sizes, then the
// stream of seat 2.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/ellenorzes.h"
#include "tippkaro/game/trendszerveletlen.h"
#include "tippkaro/host/tests/elsovalasz.h"
#include "tippkaro/host/tests/felvevonezet.h"
#include "tippkaro/host/tests/kezzelidozito.h"
#include "tippkaro/host/tszerverjatek.h"
#include "tippkaro/net/jelszokivonat.h"
#include "tippkaro/net/kulcsszavak.h"
#include "tippkaro/net/tests/felvevokapcsolat.h"
#include "tippkaro/net/tszerverkapcsolatok.h"

using namespace tippkaro;

namespace {

class IdozitoGyar final : public TIdozitoGyar {
public:
    std::unique_ptr<TIdozito> Uj() override { return std::make_unique<teszt::KezzelIdozito>(); }
};

class LobbiErtesito final : public TSzerverLobbiErtesito {
public:
    void SzekValtozott(int) override {}
    void ChatSor(std::string_view) override {}
    void BelepesElutasitva(std::string_view, std::string_view) override {}
};

struct Gazda {
    explicit Gazda(std::uint8_t valasztas)
        : veletlen(valasztas),
          p(veletlen),
          jatek(p, beallitasok, nezet, idoMero, lepesIdoMero, [] {}),
          kapcsolatok(p, beallitasok, idozitok, jatek, nezet, lobbi) {
        beallitasok.Nev = "Gazda";
        p.JatekMod = JatekModok::Szerver;
        p.Jatekosok.TipusBeallit(1, valasztas & 1 ? SzekTipus::Helyi : SzekTipus::GepiKezdo, "Gazda");
        p.Jatekosok.TipusBeallit(2, SzekTipus::Halozati, "Gazda");
        p.Jatekosok.TipusBeallit(3, valasztas & 2 ? SzekTipus::Halozati : SzekTipus::GepiProfi, "Gazda");
        p.Jatekosok.TipusBeallit(4, valasztas & 4 ? SzekTipus::GepiKezdo : SzekTipus::Ures, "Gazda");
        p.Jatekosok.TipusBeallit(5, SzekTipus::Ures, "Gazda");
        // The rules as the host lobby takes them from the settings at the start.
        beallitasok.JatekHossz = (valasztas >> 3) % 3;
        beallitasok.NyiltLapok = valasztas & 32;
        beallitasok.AdutRakniKotelezo = valasztas & 64;
        beallitasok.ReakcioIdo = 10;
        p.Szabalyok = beallitasok.Szabalyok();
    }

    void Belep(teszt::FelvevoKapcsolat& k, std::string_view nev) {
        kapcsolatok.UjKapcsolat(k);
        kapcsolatok.Adat(k,
                         UzenetEpit(Kulcsszo::BELEP, {SzovegMezo(nev), JelszoKivonat(""), ProtokollVerzio}));
    }

    // One step of the host's own side; false when it has nothing to do.
    bool Lep() {
        if (nezet.utesAblak) {
            jatek.UtesAblakValasz(ElsoTipp(nezet.utesAblak->tiltott, nezet.utesAblak->lapok));
        } else if (jatek.LapraVar()) {
            jatek.LapDblClick(p.SajatSzek, ElsoSzabalyosLap(p, p.SajatSzek));
        } else if (nezet.leptetEnged) {
            jatek.LeptetGombClick();
        } else if (lepesIdoMero.Fut()) {
            lepesIdoMero.Tuzel();
        } else if (idoMero.Fut()) {
            idoMero.Tuzel();
        } else {
            return false;
        }
        return true;
    }

    void Ellenoriz() const {
        for (const auto* k : {&masodik, &harmadik}) {
            for (const auto& uzenet : k->kuldott) FUZZ_ELLENORIZ(UzenetBont(uzenet).has_value());
        }
        for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
            const TJatekos& jatekos = p.Jatekosok[szek];
            const TSzekKapcsolat& szekKapcsolat = p.SzekKapcsolat(szek);
            // Only a network seat holds a connection, and a held one has it.
            FUZZ_ELLENORIZ(szekKapcsolat.Kapcsolat == nullptr || jatekos.Tipus == SzekTipus::Halozati);
            FUZZ_ELLENORIZ(!szekKapcsolat.Foglalt || szekKapcsolat.Kapcsolat != nullptr);
            FUZZ_ELLENORIZ(jatekos.Teljesitett >= 0 && jatekos.Teljesitett <= THand::Meret);
        }
    }

    TRendszerVeletlen veletlen;
    TPeldanyAllapot p;
    TBeallitasok beallitasok;
    teszt::FelvevoNezet nezet;
    teszt::KezzelIdozito idoMero;
    teszt::KezzelIdozito lepesIdoMero;
    IdozitoGyar idozitok;
    LobbiErtesito lobbi;
    TSzerverJatek jatek;
    TSzerverKapcsolatok kapcsolatok;
    teszt::FelvevoKapcsolat masodik;
    teszt::FelvevoKapcsolat harmadik;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    fuzz::TBemenet bemenet(adat, meret);
    const std::uint8_t valasztas = bemenet.Bajt();
    fuzz::TLepteto darabolo(bemenet.Bajt());
    std::string_view folyam = bemenet.Maradek();

    Gazda g(valasztas);
    g.Belep(g.masodik, "Anna");
    if (g.p.Jatekosok[3].Tipus == SzekTipus::Halozati) g.Belep(g.harmadik, "Béla");
    // Half the inputs talk to the lobby only; the others start the game first, as the host's
    // lobby does once every seat is ready.
    const bool jatek = valasztas & 128;
    if (jatek) {
        for (int szek = 1; szek <= TJatekosok::Meret; ++szek) g.p.Jatekosok[szek].Kesz = true;
        g.p.SajatSzek = g.p.Jatekosok.ElsoSzekTipussal(SzekTipus::Helyi);
        g.p.HelyiJatek = false;
        g.jatek.SzerverJatekIndul();
        FUZZ_ELLENORIZ(g.p.JatekFut);
    }
    int lepesek = 0;
    while (!folyam.empty()) {
        const std::size_t darab = std::min<std::size_t>(folyam.size(), 1 + darabolo.Kovetkezo(64));
        g.kapcsolatok.Adat(g.masodik, folyam.substr(0, darab));
        folyam.remove_prefix(darab);
        for (int i = darabolo.Kovetkezo(4); i > 0 && lepesek < 5000 && g.Lep(); --i) ++lepesek;
        g.Ellenoriz();
    }
    // The game ends whatever the seat sent: the host's steps and the timers carry it on.
    while (lepesek < 20000 && g.Lep()) ++lepesek;
    g.Ellenoriz();
    if (jatek) FUZZ_ELLENORIZ(lepesek < 20000 && !g.p.JatekFut);
    return 0;
}
