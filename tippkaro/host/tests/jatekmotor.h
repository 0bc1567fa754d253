#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tippkaro/game/trendszerveletlen.h"
#include "tippkaro/host/tests/elsovalasz.h"
#include "tippkaro/host/tests/felvevonezet.h"
#include "tippkaro/host/tests/kezzelidozito.h"
#include "tippkaro/host/tszerverjatek.h"
#include "tippkaro/net/kulcsszavak.h"
#include "tippkaro/net/tests/felvevokapcsolat.h"

namespace tippkaro::teszt {

// Short seat type names for tables of cases.
inline constexpr int Helyi = SzekTipus::Helyi;
inline constexpr int Halo = SzekTipus::Halozati;
inline constexpr int Kezdo = SzekTipus::GepiKezdo;
inline constexpr int Profi = SzekTipus::GepiProfi;
inline constexpr int Ures = SzekTipus::Ures;

inline constexpr std::array<std::string_view, 5> HalozatiNevek{"Anna", "Béla", "Cili", "Dani", "Edit"};

// A host with its instant fakes. Seat types are given for seats 1-5; network seats get a
// recording connection and the names above. Lep answers for whoever is awaited the way a
// player would (the own player and network players give their first allowed bid and card), else
// clicks "Tovább" or fires the answer timer.
class JatekMotor {
public:
    explicit JatekMotor(const std::array<int, 5>& tipusok, int jatekHossz = 0, unsigned mag = 1)
        : veletlen(mag),
          p(veletlen),
          jatek(p, beallitasok, nezet, idoMero, lepesIdoMero, [this] { ++ujJatek; }) {
        for (int szek = 1; szek <= 5; ++szek) {
            p.Jatekosok.TipusBeallit(szek, tipusok[szek - 1], "Gazda");
            if (tipusok[szek - 1] != SzekTipus::Halozati) continue;
            TJatekos& jatekos = p.Jatekosok[szek];
            TSzekKapcsolat& szekKapcsolat = p.SzekKapcsolat(szek);
            jatekos.Nev = HalozatiNevek[szek - 1];
            szekKapcsolat.Foglalt = true;
            jatekos.Kesz = true;
            szekKapcsolat.Kapcsolat = &kapcsolatok[szek - 1];
        }
        p.JatekMod = JatekModok::Szerver;
        p.SajatSzek = p.Jatekosok.ElsoSzekTipussal(SzekTipus::Helyi);
        p.HelyiJatek = !p.Jatekosok.VanHalozatiSzek();
        p.Szabalyok.JatekHossz = jatekHossz;
    }

    TRendszerVeletlen veletlen;
    TPeldanyAllapot p;
    TBeallitasok beallitasok;
    FelvevoNezet nezet;
    KezzelIdozito idoMero;
    KezzelIdozito lepesIdoMero;
    std::array<FelvevoKapcsolat, 5> kapcsolatok;
    int ujJatek = 0;
    TSzerverJatek jatek;
    // Network seats that never answer.
    std::set<int> nemValaszol;
    // Network seats that bid but never play a card.
    std::set<int> lapraNemValaszol;
    std::vector<std::string> hibak;

    int Kovetkezo(int szek) const { return p.Jatekosok.KovetkezoSzek(szek); }
    int Lapok() const { return p.LeosztottLapok(); }

    int Tiltott(int szek) const {
        const auto& sz = p.Szamlalok;
        return szek == sz.OsztoSzek ? p.Jatekosok.TiltottTipp(sz.OsztoSzek, Lapok()) : -1;
    }

    // The messages a network seat received, cut.
    std::vector<TUzenet> Uzenetek(int szek) const {
        std::vector<TUzenet> uzenetek;
        for (const auto& bajtok : kapcsolatok[szek - 1].kuldott) uzenetek.push_back(*UzenetBont(bajtok));
        return uzenetek;
    }
    std::string UtolsoKulcsszo(int szek) const {
        const auto& kuldott = kapcsolatok[szek - 1].kuldott;
        return kuldott.empty() ? std::string() : UzenetBont(kuldott.back())->Kulcsszo;
    }

    static TUzenet Valasz(std::string_view kulcsszo, std::string mezo) {
        return TUzenet{std::string(kulcsszo), {std::move(mezo)}};
    }

    bool HalozatiValasz() {
        const int szek = p.Szamlalok.SoronLevo;
        const auto varakozas = jatek.VarakozasTipus();
        if (varakozas == TSzerverJatek::TVarakozas::Semmi || nemValaszol.contains(szek)) return false;
        if (varakozas == TSzerverJatek::TVarakozas::Tipp) {
            if (UtolsoKulcsszo(szek) != Kulcsszo::HANYATUTSZ) hibak.push_back("no HANYATUTSZ to the bidder");
            jatek.HalozatiValasz(
                szek, Valasz(Kulcsszo::VALLALOK, std::to_string(ElsoTipp(Tiltott(szek), Lapok()))));
            return true;
        }
        if (lapraNemValaszol.contains(szek)) return false;
        if (UtolsoKulcsszo(szek) != Kulcsszo::LAPOT) hibak.push_back("no LAPOT to the player");
        jatek.HalozatiValasz(szek, Valasz(Kulcsszo::LAP, std::to_string(ElsoSzabalyosLap(p, szek))));
        return true;
    }

    // One answer, click or timer; false when nothing is left to do.
    bool Lep() {
        if (nezet.utesAblak) {
            jatek.UtesAblakValasz(ElsoTipp(nezet.utesAblak->tiltott, nezet.utesAblak->lapok));
        } else if (jatek.LapraVar()) {
            jatek.LapDblClick(p.SajatSzek, ElsoSzabalyosLap(p, p.SajatSzek));
        } else if (HalozatiValasz()) {
        } else if (nezet.leptetEnged) {
            jatek.LeptetGombClick();
        } else if (idoMero.Fut()) {
            idoMero.Tuzel();
        } else {
            return false;
        }
        return true;
    }

    void Vegig() {
        for (int lepes = 0; lepes < 100000 && Lep(); ++lepes) {
        }
    }
};

}  // namespace tippkaro::teszt
