/*
 * Runs the hosting of a game on the host's side, from the start command through the lobby to the
 * start or abort of the game. InditasClick opens the port and fills the seats, LobbiMegnyit shows
 * the lobby, and InditGombClick hands over to the game flow in jatek_. Seats, connections and mode
 * live in the shared allapot_, while nyitva_ records whether the lobby is open. Connection events
 * are handled in kapcsolatok_, which reports back through SzekValtozott and ChatSor. When a seat
 * changes, its state, its row, the clients and the start button have to be brought into line.
 */
#include "tippkaro/net/tszerverlobbi.h"

#include <string>

#include "tippkaro/game/szeknevek.h"
#include "tippkaro/net/chatbevitel.h"
#include "tippkaro/net/kulcsszavak.h"
#include "tippkaro/net/nevtablak.h"
#include "tippkaro/net/szabalyokuzenet.h"
#include "tippkaro/net/uzenetepites.h"

namespace tippkaro {
namespace {

constexpr std::string_view AlapNev = "Játékos";
constexpr std::string_view MegszakitasCim = "Játék megszakítása";

}  // namespace

// kapcsolatok_ receives *this while the object is still under construction, and nezet_ and
// nyitva_, declared after it, have no values yet. Its constructor may store the reference but must
// not call back. nezet_ stays null until NezetBeallit, hence the tests before its use.
TSzerverLobbi::TSzerverLobbi(TPeldanyAllapot& allapot, TBeallitasok& beallitasok,
                             platform::UzenetAblakok& uzenetek, TSzerverKornyezet& kornyezet,
                             TAsztalNezet& asztal, TJatekFolyam& jatek, TFigyelo& figyelo,
                             TIdozitoGyar& idozitok)
    : allapot_(allapot),
      beallitasok_(beallitasok),
      uzenetek_(uzenetek),
      kornyezet_(kornyezet),
      asztal_(asztal),
      jatek_(jatek),
      figyelo_(figyelo),
      kapcsolatok_(allapot, beallitasok, idozitok, jatek, asztal, *this) {}

// An answer other than Igen counts as no. The question runs its own event loop, so connections can
// come and go while it is open: read seat state again after this returns.
bool TSzerverLobbi::Kerdez(const std::string& cim, const std::string& szoveg) {
    return uzenetek_.kerdez(cim, szoveg, platform::KerdesGombok::IgenNem) == platform::Valasz::Igen;
}

void TSzerverLobbi::InditasClick() {
    if (allapot_.JatekMod != JatekModok::Nincs) return;
    if (beallitasok_.Nev == AlapNev &&
        Kerdez("Név megváltoztatása", "Neved alapból Játékos. Kívánod most megváltoztatni?")) {
        kornyezet_.BeallitasokNevhez();
        return;
    }
    // Listening comes before the seats are touched, so a failed start leaves seats and mode as
    // they were and the command can be given again.
    const TFigyeles figyeles = figyelo_.Figyel(beallitasok_.SzerverPort, kapcsolatok_);
    if (figyeles.Eredmeny == TFigyelesEredmeny::PortFoglalt) {
        uzenetek_.mutat(platform::UzenetTipus::Informacio, "Hibás port",
                        "A(z) " + std::to_string(beallitasok_.SzerverPort) +
                            " portot már használja egy másik alkalmazás ezen a számítógépen.");
        return;
    }
    if (figyeles.Eredmeny == TFigyelesEredmeny::Hiba) {
        uzenetek_.mutat(platform::UzenetTipus::Hiba, "Játék indítása", figyeles.HibaSzoveg);
        return;
    }
    asztal_.Allapot(0, "Játék kiszolgálása");
    bool vanHelyi = false;
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        int tipus = beallitasok_.SzekTipusok[szek - 1];
        // Stored types can contradict each other: one outside the range Helyi to Ures, or a second
        // local seat, becomes empty. With seats 1 and 3 both stored as Helyi, seat 1 keeps it and
        // seat 3 opens as Ures. The setting itself is not rewritten.
        if (tipus < SzekTipus::Helyi || tipus > SzekTipus::Ures || (tipus == SzekTipus::Helyi && vanHelyi)) {
            tipus = SzekTipus::Ures;
        }
        vanHelyi = vanHelyi || tipus == SzekTipus::Helyi;
        TSzekKapcsolat& szekKapcsolat = allapot_.SzekKapcsolat(szek);
        szekKapcsolat.Foglalt = false;
        szekKapcsolat.Kapcsolat = nullptr;
        allapot_.Jatekosok.TipusBeallit(szek, tipus, beallitasok_.Nev);
    }
    allapot_.JatekMod = JatekModok::Szerver;
    LobbiMegnyit();
}

void TSzerverLobbi::LobbiMegnyit() {
    nyitva_ = true;
    // After a game every network player has to say again that it is ready.
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        TJatekos& jatekos = allapot_.Jatekosok[szek];
        if (jatekos.Tipus == SzekTipus::Halozati) jatekos.Kesz = false;
    }
    // Players who logged in again during the game get their seats here, provided the seat is a
    // network seat again. AtvettSzekekVissza therefore has to run before the lobby opens, or those
    // whose seat a computer still holds are cut off.
    kapcsolatok_.JatekVege();
    kornyezet_.FoAblakEngedelyez(false);
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) SorFrissit(szek);
    if (nezet_ != nullptr) {
        nezet_->ChatTorol();
        nezet_->Megjelenit();
    }
    InditGombVizsgal();
}

void TSzerverLobbi::SorFrissit(int szek) {
    if (nezet_ == nullptr) return;
    const TJatekos& jatekos = allapot_.Jatekosok[szek];
    const TSzekKapcsolat& szekKapcsolat = allapot_.SzekKapcsolat(szek);
    TInditasSor sor;
    sor.Tipus = jatekos.Tipus;
    // A connection still logging in does not show yet.
    const bool belepo = szekKapcsolat.BelepesIdozito != nullptr;
    sor.Nev = belepo ? std::string(SzabadSzekNev) : jatekos.Nev;
    sor.Kesz = jatekos.Kesz;
    sor.Kirughato = jatekos.Tipus == SzekTipus::Halozati && szekKapcsolat.Belepett();
    sor.Sajat = jatekos.Tipus == SzekTipus::Helyi;
    sor.Mester = jatekos.Tipus == SzekTipus::GepiProfi && beallitasok_.MesterSzekek[szek - 1];
    nezet_->SorMutat(szek, sor);
}

// A network seat that is not ready blocks the start, and so does a free one, because its ready
// flag is false. A local player and one computer count as 2 and may start; with a free network
// seat added the result is false until a ready player sits there or the seat gets another type.
bool TSzerverLobbi::InditGombEngedelyezett() const {
    int jatekosok = 0;
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        const TJatekos& jatekos = allapot_.Jatekosok[szek];
        if (jatekos.NemUres()) ++jatekosok;
        if (jatekos.Tipus == SzekTipus::Halozati && !jatekos.Kesz) return false;
    }
    return jatekosok >= 2;
}

bool TSzerverLobbi::VanKeszHalozatiJatekos() const {
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        const TJatekos& jatekos = allapot_.Jatekosok[szek];
        const TSzekKapcsolat& szekKapcsolat = allapot_.SzekKapcsolat(szek);
        if (jatekos.Tipus == SzekTipus::Halozati && szekKapcsolat.Belepett() && jatekos.Kesz) return true;
    }
    return false;
}

void TSzerverLobbi::AtvettSzekekVissza() {
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        const TJatekos& jatekos = allapot_.Jatekosok[szek];
        if (beallitasok_.SzekTipusok[szek - 1] != SzekTipus::Halozati || jatekos.Tipus == SzekTipus::Halozati)
            continue;
        // jatekos is a reference, so the name sent on the next line is the one left by this call.
        allapot_.Jatekosok.TipusBeallit(szek, SzekTipus::Halozati, beallitasok_.Nev);
        allapot_.SzerverUzenetKuld(JatekosUzenet(szek, jatekos.Nev, SzekTipus::Halozati));
        allapot_.SzerverUzenetKuld(KeszUzenet(szek, false));
        SorFrissit(szek);
    }
    InditGombVizsgal();
}

void TSzerverLobbi::InditGombVizsgal() {
    if (nezet_ != nullptr) nezet_->InditGombEngedelyez(InditGombEngedelyezett());
}

void TSzerverLobbi::SzekValtozott(int szek) {
    SorFrissit(szek);
    InditGombVizsgal();
}

void TSzerverLobbi::ChatSor(std::string_view sor) {
    // LobbiMegnyit and LobbiBezart switch nyitva_, so the same kind of line reaches the lobby
    // before the game and the table during it.
    if (nyitva_) {
        LobbiChatFogad(sor);
    } else {
        asztal_.ChatFogad(sor);
    }
}

void TSzerverLobbi::LobbiChatFogad(std::string_view sor) {
    if (nezet_ != nullptr) nezet_->ChatHozzaad(sor);
}

void TSzerverLobbi::ChatKuld(std::string_view szoveg) {
    if (allapot_.JatekMod != JatekModok::Szerver) return;
    const std::string sor = beallitasok_.Nev + ": " + std::string(szoveg);
    allapot_.SzerverUzenetKuld(ChatUzenet(sor));
    ChatSor(sor);
}

bool TSzerverLobbi::ChatUzenEnter(std::string_view szoveg) {
    return ChatEnter(szoveg, uzenetek_, [this](std::string_view s) { ChatKuld(s); });
}

void TSzerverLobbi::SzekTipusTarol(int szek, int tipus, bool mester) {
    beallitasok_.SzekTipusok[szek - 1] = tipus;
    beallitasok_.MesterSzekek[szek - 1] = mester;
    kornyezet_.SzekTipusTarol(szek, tipus, mester);
}

// SzekBont leaves name and ready flag to its caller, so both are reset here. The type stays
// Halozati, which keeps the seat open to another player. Nothing is sent or redrawn: SzekModChange
// and JatekosKirugClick do that themselves.
void TSzerverLobbi::Kirug(int szek) {
    kapcsolatok_.SzekBont(szek);
    TJatekos& jatekos = allapot_.Jatekosok[szek];
    jatekos.Nev = SzabadSzekNev;
    jatekos.Kesz = false;
}

void TSzerverLobbi::SzekModChange(int szek, int tipus, bool mester) {
    TJatekos& jatekos = allapot_.Jatekosok[szek];
    TSzekKapcsolat& szekKapcsolat = allapot_.SzekKapcsolat(szek);
    if (tipus < SzekTipus::Helyi || tipus > SzekTipus::Ures) return;
    mester = mester && tipus == SzekTipus::GepiProfi;
    if (tipus == jatekos.Tipus) {
        // Profi and Mester are the same seat to every peer: only the host's setting changes.
        if (tipus == SzekTipus::GepiProfi && mester != beallitasok_.MesterSzekek[szek - 1]) {
            SzekTipusTarol(szek, tipus, mester);
            SorFrissit(szek);
        }
        return;
    }
    if (jatekos.Tipus == SzekTipus::Halozati && szekKapcsolat.Foglalt) {
        if (!Kerdez("Szék módosítása", "Csatlakozott hálózati játékos ül ezen a széken. Kirúgod?")) {
            SorFrissit(szek);
            return;
        }
        // The question's own event loop may have let the player go meanwhile.
        if (jatekos.Tipus == SzekTipus::Halozati && szekKapcsolat.Foglalt) {
            // Built before Kirug, which overwrites the name with the free-seat text.
            const std::string sor = " * " + jatekos.Nev + " ki lett rúgva";
            Kirug(szek);
            allapot_.SzerverUzenetKuld(ChatUzenet(sor));
            LobbiChatFogad(sor);
        }
    }
    // The host has one local seat at most. If it sits on seat 1 and picks Helyi for seat 3, seat 1
    // is first set to Ures, announced and stored, and then seat 3 becomes local, so the clients
    // are not told of two local seats.
    if (tipus == SzekTipus::Helyi) {
        for (int masik = 1; masik <= TJatekosok::Meret; ++masik) {
            if (masik == szek || allapot_.Jatekosok[masik].Tipus != SzekTipus::Helyi) continue;
            allapot_.Jatekosok.TipusBeallit(masik, SzekTipus::Ures, beallitasok_.Nev);
            SorFrissit(masik);
            allapot_.SzerverUzenetKuld(JatekosUzenet(masik, "", SzekTipus::Ures));
            allapot_.SzerverUzenetKuld(KeszUzenet(masik, false));
            SzekTipusTarol(masik, SzekTipus::Ures);
            break;
        }
    }
    allapot_.Jatekosok.TipusBeallit(szek, tipus, beallitasok_.Nev);
    SzekTipusTarol(szek, tipus, mester);
    SorFrissit(szek);
    allapot_.SzerverUzenetKuld(JatekosUzenet(szek, jatekos.Nev, tipus));
    allapot_.SzerverUzenetKuld(KeszUzenet(szek, jatekos.Kesz));
    InditGombVizsgal();
}

void TSzerverLobbi::JatekosKirugClick(int szek) {
    if (!Kerdez("Játékos kirúgása", "Biztosan kirúgod a hálózati játékost?")) return;
    const TJatekos& jatekos = allapot_.Jatekosok[szek];
    const TSzekKapcsolat& szekKapcsolat = allapot_.SzekKapcsolat(szek);
    // Checked after the question, not before: the player may have left while it was open, and then
    // there is nobody to remove or announce.
    if (jatekos.Tipus != SzekTipus::Halozati || !szekKapcsolat.Foglalt) return;
    const std::string sor = " * " + jatekos.Nev + " ki lett rúgva";
    Kirug(szek);
    SorFrissit(szek);
    InditGombVizsgal();
    LobbiChatFogad(sor);
    allapot_.SzerverUzenetKuld(ChatUzenet(sor));
    allapot_.SzerverUzenetKuld(JatekosUzenet(szek, SzabadSzekNev, SzekTipus::Halozati));
    allapot_.SzerverUzenetKuld(KeszUzenet(szek, false));
}

void TSzerverLobbi::SzabalyokGombClick() {
    kornyezet_.SzabalyokAblak();
    const std::string sor = " * A játékszabályok megváltoztak";
    allapot_.SzerverUzenetKuld(SzabalyokUzenet(beallitasok_.Szabalyok()));
    allapot_.SzerverUzenetKuld(ChatUzenet(sor));
    LobbiChatFogad(sor);
}

void TSzerverLobbi::InditGombClick() {
    if (!nyitva_ || allapot_.JatekFut || !InditGombEngedelyezett()) return;
    // TVisszateresek sends this copy to a returning player, who so gets the rules the game was
    // started with even if the settings have changed since.
    allapot_.Szabalyok = beallitasok_.Szabalyok();
    allapot_.SajatSzek = allapot_.Jatekosok.ElsoSzekTipussal(SzekTipus::Helyi);
    allapot_.HelyiJatek = !allapot_.Jatekosok.VanHalozatiSzek();
    // Both switches are turned off first, since an earlier local game may have left them on; with
    // a network seat no question follows and they stay off.
    allapot_.GepLapokLathatok = false;
    allapot_.LeptetoMod = false;
    if (allapot_.HelyiJatek) {
        allapot_.GepLapokLathatok =
            Kerdez("Nyílt lapok", "Helyi játékot indítottál. Lehessen látni a gépi játékosok lapjait?");
        allapot_.LeptetoMod = Kerdez(
            "Léptető mód", "Helyi játékot indítottál. Bekapcsolod a gépek lapdobásának kézi léptetését?");
    }
    asztal_.LeptetGomb(allapot_.LeptetoMod, false);
    NevTablakMutat(allapot_, asztal_);
    asztal_.IdoCsikMaximum(beallitasok_.ReakcioIdo);
    // Tells FormClose that the lobby gives way to the game, so connections and listener have to
    // survive. Without the flag the call below would offer to kick the network players and would
    // end the hosting.
    allapot_.JatekraZarul = true;
    if (nezet_ != nullptr) nezet_->Elrejt();
    FormClose();
    kornyezet_.JatekIndult();
    allapot_.JatekFut = true;
    jatek_.SzerverJatekIndul();
}

bool TSzerverLobbi::FormClose() {
    if (allapot_.JatekraZarul) {
        allapot_.JatekraZarul = false;
        LobbiBezart();
        return true;
    }
    if (kapcsolatok_.VanKapcsolodottSzek()) {
        if (!Kerdez(std::string(MegszakitasCim),
                    "Van(nak) hálózaton kapcsolódó játékos(ok). Kirúgod őket?")) {
            return false;
        }
        for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
            const TJatekos& jatekos = allapot_.Jatekosok[szek];
            const TSzekKapcsolat& szekKapcsolat = allapot_.SzekKapcsolat(szek);
            if (jatekos.Tipus == SzekTipus::Halozati && szekKapcsolat.Foglalt) Kirug(szek);
        }
    }
    figyelo_.Leallit();
    asztal_.Allapot(0, "Nincs futó játék");
    allapot_.JatekMod = JatekModok::Nincs;
    if (nezet_ != nullptr) nezet_->Elrejt();
    LobbiBezart();
    return true;
}

void TSzerverLobbi::LobbiBezart() {
    nyitva_ = false;
    kornyezet_.FoAblakEngedelyez(true);
}

bool TSzerverLobbi::JatekMegszakitas() {
    if (allapot_.JatekMod != JatekModok::Szerver || !allapot_.JatekFut) return false;
    const bool vanHalozati = kapcsolatok_.VanKapcsolodottSzek();
    if (!Kerdez(std::string(MegszakitasCim), vanHalozati
                                                 ? "Van(nak) hálózati játékos(ok). Biztosan kirúgod őket?"
                                                 : "Biztosan megszakítod a játékot?")) {
        return false;
    }
    // The game stops before connections are cut. Players waiting to return go next, because they
    // hold no seat yet and the loop below would miss them.
    jatek_.JatekMegszakit();
    kapcsolatok_.VisszaterokBontasa();
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        const TJatekos& jatekos = allapot_.Jatekosok[szek];
        const TSzekKapcsolat& szekKapcsolat = allapot_.SzekKapcsolat(szek);
        // Unlike Kirug, this leaves name and ready flag alone: hosting ends here, and InditasClick
        // sets up the seats anew.
        if (jatekos.Tipus == SzekTipus::Halozati && szekKapcsolat.Foglalt) kapcsolatok_.SzekBont(szek);
    }
    figyelo_.Leallit();
    allapot_.JatekMod = JatekModok::Nincs;
    allapot_.JatekFut = false;
    return true;
}

}  // namespace tippkaro
