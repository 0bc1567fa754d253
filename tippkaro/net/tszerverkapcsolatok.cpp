/*
 * Runs the host's end of the player connections: it seats newcomers, reads their messages and
 * handles their leaving. A connection is tied to a seat by its pointer in SzekKapcsolat and to its
 * unread bytes by its entry in vagok_; Adat ignores one without an entry. While a game runs, new
 * connections are offered to visszateresek_, which also gets the messages of connections that hold
 * no seat. A seat lost in the lobby becomes free again, while one lost during a game passes to a
 * computer player.
 */
#include "tippkaro/net/tszerverkapcsolatok.h"

#include "tippkaro/game/idozitesek.h"
#include "tippkaro/game/szeknevek.h"
#include "tippkaro/net/belepes.h"
#include "tippkaro/net/kulcsszavak.h"
#include "tippkaro/net/szabalyokuzenet.h"
#include "tippkaro/net/uzenetepites.h"

namespace tippkaro {
TSzerverKapcsolatok::TSzerverKapcsolatok(TPeldanyAllapot& allapot, const TBeallitasok& beallitasok,
                                         TIdozitoGyar& idozitok, TJatekFolyam& jatek, TAsztalNezet& asztal,
                                         TSzerverLobbiErtesito& lobbi)
    : allapot_(allapot),
      beallitasok_(beallitasok),
      idozitok_(idozitok),
      jatek_(jatek),
      asztal_(asztal),
      lobbi_(lobbi),
      visszateresek_(allapot, beallitasok, idozitok, lobbi, [this](TKapcsolat& k) { Bontas(k); }) {
    // The callback holds this object's address, so the object has to stay in place for as long as
    // the game flow may call it.
    jatek_.LeosztasElott([this] { visszateresek_.Leultet(); });
}

int TSzerverKapcsolatok::SzekKapcsolattal(const TKapcsolat& kapcsolat) const {
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        if (allapot_.SzekKapcsolat(szek).Kapcsolat == &kapcsolat) return szek;
    }
    // Seats count from 1, so 0 is free to mean a connection without a seat, such as one held by
    // visszateresek_.
    return 0;
}

bool TSzerverKapcsolatok::VanKapcsolodottSzek() const {
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        const TJatekos& jatekos = allapot_.Jatekosok[szek];
        const TSzekKapcsolat& szekKapcsolat = allapot_.SzekKapcsolat(szek);
        // A connection still logging in counts too, since Foglalt is set on acceptance.
        if (jatekos.Tipus == SzekTipus::Halozati && szekKapcsolat.Foglalt) return true;
    }
    return false;
}

void TSzerverKapcsolatok::UjKapcsolat(TKapcsolat& kapcsolat) {
    if (allapot_.JatekFut) {
        if (visszateresek_.UjKapcsolat(kapcsolat)) {
            // It gets a splitter but no seat, which is how Adat knows to pass its messages to
            // visszateresek_.
            vagok_.try_emplace(&kapcsolat);
            return;
        }
        kapcsolat.Kuld(UzenetEpit(Kulcsszo::JATEKFUT));
        // No entry in vagok_ exists yet, so Bontas is not needed. The refusal goes out first, as
        // the connection may not be used after Bont().
        kapcsolat.Bont();
        lobbi_.BelepesElutasitva({}, Kulcsszo::JATEKFUT);
        return;
    }
    int szabad = 0;
    for (int szek = TJatekosok::Meret; szek >= 1; --szek) {
        const TJatekos& jatekos = allapot_.Jatekosok[szek];
        const TSzekKapcsolat& szekKapcsolat = allapot_.SzekKapcsolat(szek);
        // Counting down leaves the lowest free seat: with 2 and 4 free, szabad is first 4 and ends
        // as 2.
        if (jatekos.Tipus == SzekTipus::Halozati && !szekKapcsolat.Foglalt) szabad = szek;
    }
    if (szabad == 0) {
        kapcsolat.Kuld(UzenetEpit(Kulcsszo::NINCSHELY));
        kapcsolat.Bont();
        lobbi_.BelepesElutasitva({}, Kulcsszo::NINCSHELY);
        return;
    }
    TJatekos& jatekos = allapot_.Jatekosok[szabad];
    TSzekKapcsolat& szekKapcsolat = allapot_.SzekKapcsolat(szabad);
    // The seat is taken before the login, so a second connection arriving meanwhile gets another
    // one.
    szekKapcsolat.Foglalt = true;
    szekKapcsolat.Kapcsolat = &kapcsolat;
    jatekos.Nev = BelepoSzekNev;
    jatekos.Kesz = false;
    vagok_.try_emplace(&kapcsolat);
    // As long as this timer exists, Belepett() is false. Its callback carries the connection as
    // well as the seat, because the seat may have a new holder when it fires.
    szekKapcsolat.BelepesIdozito = idozitok_.Uj();
    szekKapcsolat.BelepesIdozito->Indit(Idozitesek::Belepes,
                                        [this, szabad, k = &kapcsolat] { BelepesLejart(szabad, k); });
    // Asks the client for its BELEP; sent once seat, splitter and timer are ready for the answer.
    kapcsolat.Kuld(UzenetEpit(Kulcsszo::KIVAGY));
}

void TSzerverKapcsolatok::Adat(TKapcsolat& kapcsolat, std::string_view bajtok) {
    auto it = vagok_.find(&kapcsolat);
    if (it == vagok_.end()) return;
    // The result is used after the loop, so complete messages ahead of an oversized one are still
    // handled.
    const bool rendben = it->second.Hozzaad(bajtok);
    for (;;) {
        // A message may close this very connection: look it up again each time.
        it = vagok_.find(&kapcsolat);
        if (it == vagok_.end()) return;
        const auto uzenet = it->second.Kovetkezo();
        if (!uzenet) break;
        // Looked up for each message, because the one before may have changed which seat the
        // connection holds.
        const int szek = SzekKapcsolattal(kapcsolat);
        if (szek != 0) {
            Kezel(szek, *uzenet);
        } else if (const auto bontott = UzenetBont(*uzenet)) {
            visszateresek_.Uzenet(kapcsolat, *bontott);
        }
    }
    if (!rendben) Tulcsordult(kapcsolat);
}

void TSzerverKapcsolatok::Kezel(int szek, std::string_view bajtok) {
    const auto uzenet = UzenetBont(bajtok);
    // SzerverKezeli filters by keyword and login state, so the branches below do not check the
    // login again.
    if (!uzenet || !SzerverKezeli(uzenet->Kulcsszo, allapot_.SzekKapcsolat(szek).Belepett())) return;
    const std::string& kulcsszo = uzenet->Kulcsszo;
    if (kulcsszo == Kulcsszo::BELEP) {
        Belep(szek, *allapot_.SzekKapcsolat(szek).Kapcsolat, *uzenet);
    } else if (kulcsszo == Kulcsszo::KESZVAGYOK || kulcsszo == Kulcsszo::NEMVAGYOKKESZ) {
        KeszJelzes(szek, kulcsszo == Kulcsszo::KESZVAGYOK);
    } else if (kulcsszo == Kulcsszo::CHAT) {
        ChatTovabbit(szek, *uzenet);
    } else if (allapot_.JatekFut) {
        // VALLALOK or LAP: after the card movements already queued, and only if the seat is still
        // this player's by then.
        asztal_.Utana([this, szek, valasz = *uzenet] {
            // This runs later, when the received message is gone; the closure therefore owns a
            // copy, and the seat is read afresh.
            const TJatekos& jatekos = allapot_.Jatekosok[szek];
            const TSzekKapcsolat& szekKapcsolat = allapot_.SzekKapcsolat(szek);
            if (allapot_.JatekFut && jatekos.Tipus == SzekTipus::Halozati && szekKapcsolat.Foglalt) {
                jatek_.HalozatiValasz(szek, valasz);
            }
        });
    }
}

void TSzerverKapcsolatok::Belep(int szek, TKapcsolat& kapcsolat, const TUzenet& uzenet) {
    TJatekos& jatekos = allapot_.Jatekosok[szek];
    TSzekKapcsolat& szekKapcsolat = allapot_.SzekKapcsolat(szek);
    // Stops the time limit whatever the decision is. From here on Belepett() is true for the seat.
    szekKapcsolat.BelepesIdozito.reset();
    const TBelepesValasz valasz =
        BelepesDontes(uzenet, allapot_.Jatekosok, beallitasok_.Nev, beallitasok_.SzerverJelszo);
    if (valasz != TBelepesValasz::Elfogad) {
        kapcsolat.Kuld(UzenetEpit(BelepesValaszKulcsszo(valasz)));
        // After this the connection may no longer be used, so the steps that follow work with the
        // seat number and the message.
        Bontas(kapcsolat);
        BelepoFelszabadit(szek);
        lobbi_.BelepesElutasitva(uzenet.Szoveg(1), BelepesValaszKulcsszo(valasz));
        return;
    }
    jatekos.Nev = uzenet.Szoveg(1);
    chatKorlat_.Uj(szek);
    // Has to be first: the client ignores the other messages until KAPCS_OK has come. SZEK follows
    // early so that the client knows its own row when the seat list arrives.
    kapcsolat.Kuld(UzenetEpit(Kulcsszo::KAPCS_OK));
    kapcsolat.Kuld(SzekUzenet(szek));
    kapcsolat.Kuld(ReakcioIdoUzenet(beallitasok_.ReakcioIdo));
    kapcsolat.Kuld(SzabalyokUzenet(beallitasok_.Szabalyok()));
    const std::string sor = " * " + jatekos.Nev + " csatlakozott";
    allapot_.MasoknakKuld(szek, JatekosUzenet(szek, jatekos.Nev, jatekos.Tipus));
    allapot_.MasoknakKuld(szek, ChatUzenet(sor));
    // Covers the newcomer's own seat as well, which the MasoknakKuld calls above left out.
    allapot_.SzekekKuld(kapcsolat);
    lobbi_.SzekValtozott(szek);
    lobbi_.ChatSor(sor);
}

void TSzerverKapcsolatok::KeszJelzes(int szek, bool kesz) {
    allapot_.Jatekosok[szek].Kesz = kesz;
    lobbi_.SzekValtozott(szek);
    // The sender is included; its own row changes when this message gets back to it.
    allapot_.SzerverUzenetKuld(KeszUzenet(szek, kesz));
}

void TSzerverKapcsolatok::ChatTovabbit(int szek, const TUzenet& uzenet) {
    switch (chatKorlat_.Sor(szek, TChatKorlat::Ora::now())) {
        case TChatKorlat::TDontes::Enged:
            break;
        case TChatKorlat::TDontes::ElsoEldobott:
            // Just the sender is told, and once: the lines dropped after this one fall under
            // Eldobott without an answer.
            allapot_.SzekreKuld(szek,
                                ChatUzenet(" * Túl sok üzenet: várj egy kicsit, addig a soraid elvesznek."));
            return;
        case TChatKorlat::TDontes::Eldobott:
            return;
    }
    // A line goes out under its sender's name: a client cannot speak as another player or as
    // the system.
    const std::string sor = KorlatozottChatSor(uzenet.Mezo(1), allapot_.Jatekosok[szek].Nev);
    lobbi_.ChatSor(sor);
    allapot_.SzerverUzenetKuld(ChatUzenet(sor));
}

void TSzerverKapcsolatok::BelepesLejart(int szek, const TKapcsolat* kapcsolat) {
    TSzekKapcsolat& szekKapcsolat = allapot_.SzekKapcsolat(szek);
    // A late timer must not hit the wrong connection: the seat may have passed to another one, or
    // the login may have succeeded and removed the timer.
    if (szekKapcsolat.Kapcsolat != kapcsolat || szekKapcsolat.BelepesIdozito == nullptr) return;
    Bontas(*szekKapcsolat.Kapcsolat);
    BelepoFelszabadit(szek);
}

void TSzerverKapcsolatok::Lezarult(TKapcsolat& kapcsolat) {
    // The peer has already closed, so the splitter is removed without calling Bont().
    vagok_.erase(&kapcsolat);
    if (visszateresek_.Elment(kapcsolat)) return;
    const int szek = SzekKapcsolattal(kapcsolat);
    if (szek == 0) return;
    if (!allapot_.SzekKapcsolat(szek).Belepett()) {
        // The others were not told of a player who had not logged in, so the seat is freed without
        // messages.
        BelepoFelszabadit(szek);
        return;
    }
    Elveszett(szek, false);
}

void TSzerverKapcsolatok::Hiba(TKapcsolat& kapcsolat) {
    if (visszateresek_.Elment(kapcsolat)) {
        // A failure does not end the connection by itself; it stays with the socket layer until
        // Bont() is called.
        Bontas(kapcsolat);
        return;
    }
    const int szek = SzekKapcsolattal(kapcsolat);
    // A connection still logging in is left to its login timer.
    if (szek == 0 || !allapot_.SzekKapcsolat(szek).Belepett()) return;
    Bontas(kapcsolat);
    Elveszett(szek, true);
}

void TSzerverKapcsolatok::Tulcsordult(TKapcsolat& kapcsolat) {
    // Found before the teardown, since the pointer is of no use after Bontas. Unlike in Hiba, a
    // seat still logging in is freed at once and not left to its timer.
    const int szek = SzekKapcsolattal(kapcsolat);
    visszateresek_.Elment(kapcsolat);
    Bontas(kapcsolat);
    if (szek == 0) return;
    if (!allapot_.SzekKapcsolat(szek).Belepett()) {
        BelepoFelszabadit(szek);
        return;
    }
    Elveszett(szek, true);
}

void TSzerverKapcsolatok::Elveszett(int szek, bool hiba) {
    TJatekos& jatekos = allapot_.Jatekosok[szek];
    TSzekKapcsolat& szekKapcsolat = allapot_.SzekKapcsolat(szek);
    // Copied because the name is overwritten below, and the delayed takeover needs it too.
    const std::string regiNev = jatekos.Nev;
    // Cleared at once even during a game, so that no broadcast reaches the ended connection while
    // the takeover waits in the table's queue.
    szekKapcsolat.Foglalt = false;
    szekKapcsolat.Kapcsolat = nullptr;
    if (allapot_.JatekFut) {
        asztal_.Utana([this, szek, regiNev, hiba] { GepAtveszi(szek, regiNev, hiba); });
        return;
    }
    // The type stays Halozati, so the seat is open to the next connection.
    jatekos.Nev = SzabadSzekNev;
    jatekos.Kesz = false;
    const std::string sor =
        hiba ? " * Megszakadt a kapcsolat a játékossal: " + regiNev : " * " + regiNev + " kilépett";
    lobbi_.SzekValtozott(szek);
    lobbi_.ChatSor(sor);
    allapot_.SzerverUzenetKuld(ChatUzenet(sor));
    allapot_.SzerverUzenetKuld(JatekosUzenet(szek, jatekos.Nev, jatekos.Tipus));
    allapot_.SzerverUzenetKuld(KeszUzenet(szek, false));
}

void TSzerverKapcsolatok::GepAtveszi(int szek, const std::string& regiNev, bool hiba) {
    TJatekos& jatekos = allapot_.Jatekosok[szek];
    TSzekKapcsolat& szekKapcsolat = allapot_.SzekKapcsolat(szek);
    // By the time the queue gets here the game may have ended or the seat may have changed hands;
    // then there is nothing to take over.
    if (!allapot_.JatekFut || jatekos.Tipus != SzekTipus::Halozati || szekKapcsolat.Foglalt) return;
    jatekos.Tipus = SzekTipus::GepiProfi;
    jatekos.Nev = GepiSzekNev(szek);
    jatekos.Kesz = true;
    asztal_.NevTabla(szek, jatekos.Nev, szek == allapot_.SajatSzek);
    asztal_.PontCella(szek, TPontOszlop::Nev, jatekos.Nev);
    std::vector<std::string> sorok;
    if (hiba) {
        sorok = {" * Megszakadt a kapcsolat a játékossal: " + regiNev, " * Számítógép veszi át a helyét."};
    } else {
        sorok = {" * " + regiNev + " kilépett, számítógép veszi át a helyét."};
    }
    for (const std::string& sor : sorok) {
        asztal_.ChatFogad(sor);
        allapot_.SzerverUzenetKuld(ChatUzenet(sor));
    }
    // Passes on the old name, as jatekos.Nev already holds the computer player's.
    visszateresek_.Tavozott(szek, regiNev);
    allapot_.SzerverUzenetKuld(JatekosUzenet(szek, jatekos.Nev, jatekos.Tipus));
    allapot_.SzerverUzenetKuld(KeszUzenet(szek, true));
    // Comes last, when the seat already belongs to the computer player and the clients have been
    // told.
    jatek_.AtvettSzekValaszol(szek);
}

void TSzerverKapcsolatok::BelepoFelszabadit(int szek) {
    TJatekos& jatekos = allapot_.Jatekosok[szek];
    TSzekKapcsolat& szekKapcsolat = allapot_.SzekKapcsolat(szek);
    szekKapcsolat.BelepesIdozito.reset();
    // Kesz needs no reset, since UjKapcsolat set it to false when the connection took the seat.
    szekKapcsolat.Foglalt = false;
    szekKapcsolat.Kapcsolat = nullptr;
    jatekos.Nev = SzabadSzekNev;
}

void TSzerverKapcsolatok::SzekBont(int szek) {
    TJatekos& jatekos = allapot_.Jatekosok[szek];
    TSzekKapcsolat& szekKapcsolat = allapot_.SzekKapcsolat(szek);
    szekKapcsolat.BelepesIdozito.reset();
    // A seat without a connection is allowed. The pointer is cleared right after, because the
    // connection may be gone once Bont() was called.
    if (szekKapcsolat.Kapcsolat != nullptr) Bontas(*szekKapcsolat.Kapcsolat);
    szekKapcsolat.Kapcsolat = nullptr;
    szekKapcsolat.Foglalt = false;
}

void TSzerverKapcsolatok::Bontas(TKapcsolat& kapcsolat) {
    // Adat's loop stops as soon as this entry is missing, so messages still waiting from a closed
    // connection are not handled.
    vagok_.erase(&kapcsolat);
    kapcsolat.Bont();
}

}  // namespace tippkaro
