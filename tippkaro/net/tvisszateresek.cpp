/*
 * Lets a player who dropped out of a running game log in again and get the old seat back. A
 * connection waits in varok_, first with Szek 0 and, once Belep has accepted it, with its seat
 * number; tavozottak_ holds the departed names by seat. Leultet moves accepted players into the
 * shared seats during the game, JatekVege does so for the lobby, and Bontas drops everybody. An
 * entry leaves varok_ before its connection is seated or closed.
 */
#include "tippkaro/net/tvisszateresek.h"

#include <vector>

#include "tippkaro/game/idozitesek.h"
#include "tippkaro/net/belepes.h"
#include "tippkaro/net/jelszokivonat.h"
#include "tippkaro/net/kulcsszavak.h"
#include "tippkaro/net/nevellenorzes.h"
#include "tippkaro/net/szabalyokuzenet.h"
#include "tippkaro/net/uzenetepites.h"

namespace tippkaro {

TVisszateresek::TVisszateresek(TPeldanyAllapot& allapot, const TBeallitasok& beallitasok,
                               TIdozitoGyar& idozitok, TSzerverLobbiErtesito& lobbi,
                               std::function<void(TKapcsolat&)> bont)
    : allapot_(allapot),
      beallitasok_(beallitasok),
      idozitok_(idozitok),
      lobbi_(lobbi),
      bont_(std::move(bont)) {}

// Each connection in varok_ uses up one departed seat, logged in or not. With two departed names
// and one waiting connection the result is 1, so UjKapcsolat admits one more and refuses the next.
int TVisszateresek::SzabadVisszateresek() const {
    int szabad = 0;
    for (const std::string& nev : tavozottak_) szabad += nev.empty() ? 0 : 1;
    for (const auto& [k, varo] : varok_) --szabad;
    return szabad;
}

// Returns 0 when there is no seat to give. If seats 2 and 4 held the same name and seat 2 were
// already claimed by a waiting player, the next login would get seat 4.
int TVisszateresek::TavozottSzeke(std::string_view nev) const {
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        if (tavozottak_[szek - 1].empty() || tavozottak_[szek - 1] != nev) continue;
        bool varjak = false;
        for (const auto& [k, varo] : varok_) varjak = varjak || varo.Szek == szek;
        if (!varjak) return szek;
    }
    return 0;
}

bool TVisszateresek::UjKapcsolat(TKapcsolat& kapcsolat) {
    // No more logins at once than seats to come back to: a flood of connections holds nothing.
    if (SzabadVisszateresek() <= 0) return false;
    TVaro& varo = varok_[&kapcsolat];
    varo.BelepesIdozito = idozitok_.Uj();
    varo.BelepesIdozito->Indit(Idozitesek::Belepes, [this, k = &kapcsolat] {
        // Looked up again when the timer fires, because the entry may be gone by then; one that
        // already has its seat is left alone.
        const auto it = varok_.find(k);
        if (it != varok_.end() && it->second.Szek == 0) Elenged(*k);
    });
    kapcsolat.Kuld(UzenetEpit(Kulcsszo::KIVAGY));
    return true;
}

bool TVisszateresek::Uzenet(TKapcsolat& kapcsolat, const TUzenet& uzenet) {
    const auto it = varok_.find(&kapcsolat);
    if (it == varok_.end()) return false;
    // Until it has its seat back, a waiting player has nothing to say but its login.
    if (uzenet.Kulcsszo == Kulcsszo::BELEP && it->second.Szek == 0) Belep(kapcsolat, it->second, uzenet);
    return true;
}

void TVisszateresek::Belep(TKapcsolat& kapcsolat, TVaro& varo, const TUzenet& uzenet) {
    varo.BelepesIdozito.reset();
    const std::string nev = uzenet.Szoveg(1);
    // The order decides the answer: version, then name and return flag, then password. A name
    // without a departed seat hears JATEKFUT whatever its password. Elutasit erases the entry that
    // varo refers to, hence the immediate returns.
    if (uzenet.Mezo(3) != ProtokollVerzio) return Elutasit(kapcsolat, Kulcsszo::ROSSZVERZIO, nev);
    const int szek = NevMegengedett(uzenet.Mezo(1)) ? TavozottSzeke(nev) : 0;
    if (uzenet.Mezo(4) != VisszaterhetJelzo || szek == 0) return Elutasit(kapcsolat, Kulcsszo::JATEKFUT, nev);
    const TBelepesValasz jelszo = JelszoDontes(uzenet.Mezo(2), beallitasok_.SzerverJelszo);
    if (jelszo != TBelepesValasz::Elfogad) return Elutasit(kapcsolat, BelepesValaszKulcsszo(jelszo), nev);
    varo.Szek = szek;
    varo.Nev = nev;
    kapcsolat.Kuld(UzenetEpit(Kulcsszo::KAPCS_OK));
    kapcsolat.Kuld(SzekUzenet(szek));
    kapcsolat.Kuld(ReakcioIdoUzenet(beallitasok_.ReakcioIdo));
    kapcsolat.Kuld(SzabalyokUzenet(allapot_.Szabalyok));
    allapot_.SzekekKuld(kapcsolat);
    kapcsolat.Kuld(ChatUzenet(" * A következő leosztástól újra te játszol."));
}

void TVisszateresek::Elutasit(TKapcsolat& kapcsolat, std::string_view kulcsszo, std::string_view nev) {
    kapcsolat.Kuld(UzenetEpit(kulcsszo));
    Elenged(kapcsolat);
    lobbi_.BelepesElutasitva(nev, kulcsszo);
}

void TVisszateresek::Elenged(TKapcsolat& kapcsolat) {
    // Erased before the connection is closed, so that a close event finds no entry here.
    varok_.erase(&kapcsolat);
    bont_(kapcsolat);
}

// The name stays in tavozottak_, so a player whose connection fails while waiting can log in once
// more.
bool TVisszateresek::Elment(TKapcsolat& kapcsolat) {
    return varok_.erase(&kapcsolat) > 0;
}

void TVisszateresek::Leultet() {
    // Collected first, because the loop below erases from varok_ as it goes.
    std::vector<TKapcsolat*> kesz;
    for (const auto& [kapcsolat, varo] : varok_) {
        if (varo.Szek != 0) kesz.push_back(kapcsolat);
    }
    for (TKapcsolat* kapcsolat : kesz) {
        const TVaro varo = std::move(varok_[kapcsolat]);
        varok_.erase(kapcsolat);
        TJatekos& jatekos = allapot_.Jatekosok[varo.Szek];
        TSzekKapcsolat& szekKapcsolat = allapot_.SzekKapcsolat(varo.Szek);
        tavozottak_[varo.Szek - 1].clear();
        jatekos.Tipus = SzekTipus::Halozati;
        jatekos.Nev = varo.Nev;
        szekKapcsolat.Foglalt = true;
        szekKapcsolat.Kapcsolat = kapcsolat;
        // The game is running, so a returning player counts as ready; JatekVege sets false
        // instead, as the lobby needs a new ready signal.
        jatekos.Kesz = true;
        const std::string sor = " * " + varo.Nev + " visszatért";
        allapot_.MasoknakKuld(varo.Szek, JatekosUzenet(varo.Szek, jatekos.Nev, jatekos.Tipus));
        allapot_.SzerverUzenetKuld(ChatUzenet(sor));
        allapot_.SzekekKuld(*kapcsolat);
        const auto& sz = allapot_.Szamlalok;
        std::array<std::optional<int>, 5> pontok;
        for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
            const TJatekos& j = allapot_.Jatekosok[szek];
            if (j.NemUres()) pontok[szek - 1] = j.OsszPont;
        }
        kapcsolat->Kuld(JatekAllapotUzenet(sz.LeosztasSzam, sz.OsztoSzek, pontok));
        lobbi_.SzekValtozott(varo.Szek);
        lobbi_.ChatSor(sor);
    }
}

void TVisszateresek::JatekVege() {
    tavozottak_.fill({});
    std::vector<TKapcsolat*> varok;
    for (const auto& [kapcsolat, varo] : varok_) varok.push_back(kapcsolat);
    for (TKapcsolat* kapcsolat : varok) {
        const TVaro varo = std::move(varok_[kapcsolat]);
        varok_.erase(kapcsolat);
        TJatekos* jatekos = varo.Szek != 0 ? &allapot_.Jatekosok[varo.Szek] : nullptr;
        // A player is seated in the lobby if the login was accepted and the seat is a network seat
        // that nobody holds; otherwise the connection is closed.
        if (jatekos == nullptr || jatekos->Tipus != SzekTipus::Halozati ||
            allapot_.SzekKapcsolat(varo.Szek).Foglalt) {
            bont_(*kapcsolat);
            continue;
        }
        jatekos->Nev = varo.Nev;
        allapot_.SzekKapcsolat(varo.Szek).Foglalt = true;
        allapot_.SzekKapcsolat(varo.Szek).Kapcsolat = kapcsolat;
        jatekos->Kesz = false;
        const std::string sor = " * " + varo.Nev + " csatlakozott";
        allapot_.MasoknakKuld(varo.Szek, JatekosUzenet(varo.Szek, jatekos->Nev, jatekos->Tipus));
        allapot_.MasoknakKuld(varo.Szek, ChatUzenet(sor));
        allapot_.SzekekKuld(*kapcsolat);
        lobbi_.SzekValtozott(varo.Szek);
        lobbi_.ChatSor(sor);
    }
}

void TVisszateresek::Bontas() {
    // With the names gone SzabadVisszateresek cannot exceed 0, so UjKapcsolat admits nobody new.
    tavozottak_.fill({});
    while (!varok_.empty()) Elenged(*varok_.begin()->first);
}

}  // namespace tippkaro
