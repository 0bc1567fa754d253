/*
 * Takes the player from the connect dialog through login and lobby to the end of the connection.
 * Bytes from the socket are cut into messages by vago_; until KAPCS_OK arrives they go to the
 * login step, afterwards to the game flow first and to the lobby second. bejelentkezve_,
 * csatlakozasNyitva_, lobbiNyitva_ and allapot_.JatekMod together decide what a message, a click
 * or a lost connection means, so a change to one has to fit the others. The registered views and
 * the game flow may be null; the states move on without them.
 */
#include "tippkaro/net/tklienslobbi.h"

#include <vector>

#include "tippkaro/game/szeknevek.h"
#include "tippkaro/net/chatbevitel.h"
#include "tippkaro/net/jelszokivonat.h"
#include "tippkaro/net/kulcsszavak.h"
#include "tippkaro/net/szabalyokuzenet.h"
#include "tippkaro/net/szervercim.h"
#include "tippkaro/net/uzenetepites.h"

namespace tippkaro {
namespace {

constexpr std::string_view AlapNev = "Játékos";
constexpr std::string_view KeszenAllok = "Készen állok";
constexpr std::string_view NemAllokKeszen = "Nem állok készen";
constexpr std::string_view NincsJatek = "Nincs futó játék";
const std::string CsatlakozasCim = "Csatlakozás";
const std::string MegszakitvaCim = "Megszakítva";
const std::string MegszakitvaSzoveg = "A kapcsolatot a szerver bontotta.";
const std::string MegszakadtCim = "Megszakadt";
const std::string MegszakadtSzoveg = "Megszakadt a kapcsolat a szerverrel.";
const std::string HibasKiszolgaloCim = "Hibás üzenet";
constexpr std::string_view NemSikerult = "Nem sikerült kapcsolódni.";

std::string_view TipusSzoveg(int tipus) {
    switch (tipus) {
        case SzekTipus::Helyi:
            return "Szerver játékos";
        case SzekTipus::Halozati:
            return "Hálózati játékos";
        case SzekTipus::GepiKezdo:
            return "Gépi játékos (kezdő)";
        case SzekTipus::GepiProfi:
            return "Gépi játékos (profi)";
        case SzekTipus::Ures:
            return "Üres szék";
        default:
            return "";
    }
}

// The status texts of the host's refusals.
std::string_view ElutasitasSzoveg(std::string_view kulcsszo) {
    if (kulcsszo == Kulcsszo::NINCSHELY) return "Nincs szabad hely a játékban";
    if (kulcsszo == Kulcsszo::JATEKFUT) return "A játék már elindult";
    if (kulcsszo == Kulcsszo::ROSSZVERZIO) return "Inkompatiblis verziók";
    if (kulcsszo == Kulcsszo::JELSZOKELL) return "A játék jelszóval védett";
    if (kulcsszo == Kulcsszo::ROSSZJELSZO) return "Hibás jelszó";
    if (kulcsszo == Kulcsszo::ROSSZNEV) return "Ilyen nevű játékos már van";
    // Empty means that the keyword is no refusal; Bejelentkezes relies on this to go on with the
    // other login messages.
    return {};
}

}  // namespace

TKliensLobbi::TKliensLobbi(TPeldanyAllapot& allapot, TBeallitasok& beallitasok,
                           platform::UzenetAblakok& uzenetek, TKliensKornyezet& kornyezet,
                           TAsztalNezet& asztal, TKliensSocket& socket)
    : allapot_(allapot),
      beallitasok_(beallitasok),
      uzenetek_(uzenetek),
      kornyezet_(kornyezet),
      asztal_(asztal),
      socket_(socket) {}

void TKliensLobbi::CsatlakozasClick() {
    // The loop below overwrites every seat, so a joined or hosted game must not be under way.
    if (allapot_.JatekMod != JatekModok::Nincs || csatlakozasNyitva_) return;
    // "Igen" drops this attempt in favour of the settings dialog, and the player has to start
    // joining again; any other answer goes on with the default name.
    if (beallitasok_.Nev == AlapNev &&
        uzenetek_.kerdez("Név megváltoztatása", "Neved alapból Játékos. Kívánod most megváltoztatni?",
                         platform::KerdesGombok::IgenNem) == platform::Valasz::Igen) {
        kornyezet_.BeallitasokNevhez();
        return;
    }
    // An attempt left running after "Mégse" gives way to the new one.
    if (socket_.Nyitott()) socket_.Bont();
    // Every seat becomes an unnamed network seat that is not ready. The host's JATEKOS and KESZ
    // messages fill in the real players after login.
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        TJatekos& jatekos = allapot_.Jatekosok[szek];
        TSzekKapcsolat& szekKapcsolat = allapot_.SzekKapcsolat(szek);
        jatekos.Nev = std::string(BelepoSzekNev);
        jatekos.Tipus = SzekTipus::Halozati;
        jatekos.Kesz = false;
        szekKapcsolat.Foglalt = false;
        szekKapcsolat.Kapcsolat = nullptr;
    }
    // The defaults until SZABALYOK arrives; the points for everybody keep their value.
    const bool utesPontMindenkinek = allapot_.Szabalyok.UtesPontMindenkinek;
    allapot_.Szabalyok = JatekSzabalyok{};
    allapot_.Szabalyok.UtesPontMindenkinek = utesPontMindenkinek;

    // Set even without a view, because CsatlakozasGombClick and CsatlakozasFormClose do nothing
    // while it is false.
    csatlakozasNyitva_ = true;
    kornyezet_.FoAblakEngedelyez(false);
    if (!csatlakozasNezet_) return;
    std::vector<std::string> cimek;
    for (const std::string& cim : beallitasok_.Szerverek) {
        // The list counts as ended at its first empty entry: "a", "b", "", "c" offers just "a" and
        // "b".
        if (cim.empty()) break;
        cimek.push_back(cim);
    }
    csatlakozasNezet_->VezerlokEngedelyez(true);
    csatlakozasNezet_->AllapotMutat("");
    csatlakozasNezet_->CimekBetolt(cimek);
    csatlakozasNezet_->Megjelenit();
}

void TKliensLobbi::CsatlakozasGombClick(const std::string& cim, const std::string& jelszo) {
    if (!csatlakozasNyitva_) return;
    if (cim.empty()) {
        uzenetek_.mutat(platform::UzenetTipus::Informacio, CsatlakozasCim, "A szerver címe nincs megadva!");
        return;
    }
    std::string hiba;
    const auto szerver = SzerverCimBont(cim, hiba);
    if (!szerver) {
        // An address that cannot be split is neither remembered nor tried, and the controls stay
        // enabled for a correction.
        if (csatlakozasNezet_) csatlakozasNezet_->AllapotMutat(hiba);
        return;
    }
    // Stored before connecting, so an address that turns out to be unreachable is kept too.
    LegutobbiCimFelvesz(beallitasok_.Szerverek, cim);
    kornyezet_.SzerverekTarol();
    if (csatlakozasNezet_) {
        csatlakozasNezet_->AllapotMutat("Kapcsolódás...");
        csatlakozasNezet_->VezerlokEngedelyez(false);
    }
    // All per-connection state is set before Kapcsolodik hands this object to the socket. The new
    // splitter forgets half a message left by the previous connection, and a SajatBontas still
    // true would make Megszunt swallow the end of this one.
    gep_ = szerver->Gep;
    jelszo_ = jelszo;
    bejelentkezve_ = false;
    vago_ = TUzenetVago();
    allapot_.SajatBontas = false;
    socket_.Kapcsolodik(szerver->Gep, szerver->Port, *this);
}

void TKliensLobbi::CsatlakozasFormClose() {
    if (!csatlakozasNyitva_) return;
    // The socket is left alone, so a KAPCS_OK that arrives later still opens the lobby.
    csatlakozasNyitva_ = false;
    if (csatlakozasNezet_) csatlakozasNezet_->Elrejt();
    kornyezet_.FoAblakEngedelyez(true);
}

void TKliensLobbi::Kuld(std::string_view uzenet) {
    // A message for a connection that has already ended is dropped without notice.
    if (socket_.Nyitott()) socket_.Kuld(uzenet);
}

void TKliensLobbi::Bont() {
    KapcsolatBont();
}

void TKliensLobbi::HibasKiszolgalo(const std::string& szoveg) {
    // The box comes last: while the player reads it, the connection is already cut and the
    // instance is back in mode Nincs.
    KapcsolatBont();
    Alaphelyzetbe();
    uzenetek_.mutat(platform::UzenetTipus::Hiba, HibasKiszolgaloCim, szoveg);
}

void TKliensLobbi::KapcsolatBont() {
    bejelentkezve_ = false;
    // The socket reports nothing after Bont(), so Megszunt does not run for an end made here;
    // callers reset the mode and windows themselves.
    if (socket_.Nyitott()) socket_.Bont();
}

void TKliensLobbi::KliensAdat(std::string_view bajtok) {
    // A false result is acted on after the loop, so complete messages that came before the
    // oversized one still count.
    const bool rendben = vago_.Hozzaad(bajtok);
    while (auto nyers = vago_.Kovetkezo()) {
        // A message can end the connection; what came after it is not for this side any more.
        if (!socket_.Nyitott()) return;
        // Bytes that do not form a message are skipped, and the connection goes on.
        if (auto uzenet = UzenetBont(*nyers)) Feldolgoz(*uzenet);
    }
    if (!rendben && socket_.Nyitott()) {
        // A message beyond the limit: the host is broken or hostile.
        socket_.Bont();
        // No event follows Bont(), so the loss is reported by hand; otherwise the lobby or the
        // game would stay open on a dead connection.
        KliensHiba();
    }
}

void TKliensLobbi::Feldolgoz(const TUzenet& uzenet) {
    if (!bejelentkezve_) {
        // Returns even when this message completed the login, so KAPCS_OK itself does not reach
        // the game or the lobby.
        Bejelentkezes(uzenet);
        return;
    }
    if (allapot_.JatekMod != JatekModok::Kliens) return;
    // The game flow sees the message first; false from Fogad passes it on to the lobby.
    if (jatek_ && jatek_->Fogad(uzenet)) return;
    LobbiUzenet(uzenet);
}

void TKliensLobbi::Bejelentkezes(const TUzenet& uzenet) {
    if (const auto szoveg = ElutasitasSzoveg(uzenet.Kulcsszo); !szoveg.empty()) {
        // The host closes the connection after a refusal.
        if (csatlakozasNyitva_ && csatlakozasNezet_) csatlakozasNezet_->AllapotMutat(szoveg);
        // The controls stay disabled until the host's close arrives as KliensLezarult, where
        // Megszunt enables them again.
        return;
    }
    if (uzenet.Kulcsszo == Kulcsszo::KIVAGY) {
        if (csatlakozasNyitva_ && csatlakozasNezet_) csatlakozasNezet_->AllapotMutat("Bejelentkezés");
        // KIVAGY is the host's request to log in. The answer uses the name from the settings as it
        // is now and the password typed for this attempt.
        socket_.Kuld(BelepUzenet(beallitasok_.Nev, JelszoKivonat(jelszo_)));
        return;
    }
    // Anything else before login is ignored. The mode check keeps an attempt left running in the
    // background from turning an instance that has since taken another role into a client.
    if (uzenet.Kulcsszo != Kulcsszo::KAPCS_OK || allapot_.JatekMod != JatekModok::Nincs) return;
    bejelentkezve_ = true;
    allapot_.JatekMod = JatekModok::Kliens;
    // 0 stands for no seat yet; the SZEK message brings the real one.
    allapot_.SajatSzek = 0;
    if (csatlakozasNyitva_) {
        // The dialog is hidden here without CsatlakozasFormClose, which would enable the main
        // window just before the lobby disables it.
        csatlakozasNyitva_ = false;
        if (csatlakozasNezet_) csatlakozasNezet_->Elrejt();
    }
    LobbiMegjelenit();
    // Must follow LobbiMegjelenit, which empties the lobby's chat and sets lobbiNyitva_; before
    // it, the line would go to the table's chat.
    ChatFogad(" * Csatlakozva a kiszolgálóhoz: " + gep_);
    asztal_.Allapot(0, "Csatlakozva: " + gep_);
}

void TKliensLobbi::LobbiUzenet(const TUzenet& uzenet) {
    // Fields are counted from 1 after the keyword: JATEKOS carries seat, name and type as 1, 2 and
    // 3. A message whose seat or number does not parse changes nothing.
    const std::string_view k = uzenet.Kulcsszo;
    if (k == Kulcsszo::SZEK) {
        const auto szek = uzenet.Szek(1);
        if (!szek) return;
        const int regi = allapot_.SajatSzek;
        allapot_.SajatSzek = *szek;
        // SorFrissit marks the own row by comparing with SajatSzek, so both rows are redrawn: a
        // move from seat 2 to 4 clears the mark on 2 and sets it on 4.
        if (regi != 0 && regi != *szek) SorFrissit(regi);
        SorFrissit(*szek);
    } else if (k == Kulcsszo::REAKCIOIDO) {
        const auto ido = uzenet.Szam(1);
        if (ido && jatek_) jatek_->ReakcioIdoBeallit(*ido);
    } else if (k == Kulcsszo::SZABALYOK) {
        const auto szabalyok = SzabalyokBontasa(uzenet);
        if (!szabalyok) return;
        // Replaces the whole set, including the points-for-everybody value that CsatlakozasClick
        // carried over.
        allapot_.Szabalyok = *szabalyok;
        kornyezet_.SzabalyokFrissit();
    } else if (k == Kulcsszo::JATEKOS) {
        const auto szek = uzenet.Szek(1);
        const auto tipus = uzenet.Szam(3);
        // Checked before the first write, so a bad message cannot leave a seat with a new name and
        // an old type.
        if (!szek || !tipus || *tipus < SzekTipus::Helyi || *tipus > SzekTipus::Ures) return;
        TJatekos& jatekos = allapot_.Jatekosok[*szek];
        jatekos.Nev = uzenet.Szoveg(2);
        jatekos.Tipus = *tipus;
        SorFrissit(*szek);
        // During a game the lobby is closed and SorFrissit does nothing; the game flow shows the
        // change instead, for example when a computer player takes over a seat.
        if (allapot_.JatekFut && jatek_) jatek_->SzekNevValtozott(*szek);
    } else if (k == Kulcsszo::KESZ) {
        const auto szek = uzenet.Szek(1);
        if (!szek) return;
        allapot_.Jatekosok[*szek].Kesz = uzenet.Jelzo(2);
        SorFrissit(*szek);
    } else if (k == Kulcsszo::CHAT) {
        ChatFogad(uzenet.Szoveg(1));
    }
}

void TKliensLobbi::ChatFogad(std::string_view sor) {
    if (lobbiNyitva_) {
        if (lobbiNezet_) lobbiNezet_->ChatHozzaad(sor);
    } else {
        asztal_.ChatFogad(sor);
    }
}

void TKliensLobbi::SorFrissit(int szek) {
    // Nothing is lost by returning: the seat data stays in allapot_, and VezerloBetolt draws every
    // row from it when the lobby reopens after a game.
    if (!lobbiNyitva_ || !lobbiNezet_) return;
    const TJatekos& jatekos = allapot_.Jatekosok[szek];
    lobbiNezet_->SorMutat(szek, {std::string(TipusSzoveg(jatekos.Tipus)), jatekos.Nev, jatekos.Kesz,
                                 szek == allapot_.SajatSzek});
}

void TKliensLobbi::LobbiMegjelenit() {
    lobbiNyitva_ = true;
    // Left true, it would make the next LobbiFormClose keep the connection although the player
    // meant to leave.
    allapot_.JatekraZarul = false;
    kornyezet_.FoAblakEngedelyez(false);
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        // People have to report ready anew for each game; seats of other types keep their flag.
        if (allapot_.Jatekosok[szek].Tipus == SzekTipus::Halozati) allapot_.Jatekosok[szek].Kesz = false;
    }
    sajatKesz_ = false;
    if (!lobbiNezet_) return;
    // Rows start blank. After login the host's messages fill them; after a game KliensUjJatekraVar
    // calls VezerloBetolt for that.
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) lobbiNezet_->SorMutat(szek, {});
    lobbiNezet_->ChatTorol();
    lobbiNezet_->KeszFelirat(KeszenAllok);
    lobbiNezet_->Megjelenit();
}

void TKliensLobbi::VezerloBetolt() {
    sajatKesz_ = false;
    if (lobbiNezet_) lobbiNezet_->KeszFelirat(KeszenAllok);
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) SorFrissit(szek);
}

void TKliensLobbi::KliensUjJatekraVar() {
    // If the host was lost while the results were open, Megszunt has already set the mode to
    // Nincs, and no lobby appears.
    if (allapot_.JatekMod != JatekModok::Kliens || lobbiNyitva_) return;
    LobbiMegjelenit();
    VezerloBetolt();
}

void TKliensLobbi::JatekIndult() {
    if (!lobbiNyitva_) return;
    // Tells LobbiFormClose to spare the connection; it clears the flag again.
    allapot_.JatekraZarul = true;
    LobbiFormClose();
}

void TKliensLobbi::KeszGombClick() {
    if (!lobbiNyitva_) return;
    sajatKesz_ = !sajatKesz_;
    // The button names the next action, not the present state: once ready, it reads "Nem állok
    // készen". The row in the list changes when the host's KESZ comes back.
    if (lobbiNezet_) lobbiNezet_->KeszFelirat(sajatKesz_ ? NemAllokKeszen : KeszenAllok);
    Kuld(UzenetEpit(sajatKesz_ ? Kulcsszo::KESZVAGYOK : Kulcsszo::NEMVAGYOKKESZ));
}

void TKliensLobbi::SzabalyokGombClick() {
    if (lobbiNyitva_) kornyezet_.SzabalyokMegtekint();
}

bool TKliensLobbi::ChatUzenEnter(std::string_view szoveg) {
    return ChatEnter(szoveg, uzenetek_, [this](std::string_view s) { ChatKuld(s); });
}

void TKliensLobbi::ChatKuld(std::string_view szoveg) {
    if (allapot_.JatekMod != JatekModok::Kliens) return;
    Kuld(ChatUzenet(beallitasok_.Nev + ": " + std::string(szoveg)));
}

void TKliensLobbi::LobbiFormClose() {
    if (!lobbiNyitva_) return;
    // Cleared before the view is hidden, so a close event raised by hiding it returns at the check
    // above.
    lobbiNyitva_ = false;
    if (lobbiNezet_) lobbiNezet_->Elrejt();
    if (allapot_.JatekraZarul) {
        allapot_.JatekraZarul = false;
    } else {
        // The player left the lobby, or the connection was lost: without JatekraZarul, closing the
        // lobby also ends the client role.
        KapcsolatBont();
        Alaphelyzetbe();
    }
    kornyezet_.FoAblakEngedelyez(true);
}

void TKliensLobbi::Alaphelyzetbe() {
    // Seats and rules keep their last values; the next CsatlakozasClick resets them.
    allapot_.JatekMod = JatekModok::Nincs;
    asztal_.Allapot(0, NincsJatek);
}

bool TKliensLobbi::JatekMegszakitas() {
    if (allapot_.JatekMod != JatekModok::Kliens || !allapot_.JatekFut) return false;
    if (uzenetek_.kerdez("Játék megszakítása", "Biztosan kilépsz a hálózati játékból?",
                         platform::KerdesGombok::IgenNem) != platform::Valasz::Igen) {
        return false;
    }
    KapcsolatBont();
    // The game flow is stopped while JatekMod is still Kliens; the mode falls back afterwards.
    if (jatek_) jatek_->JatekMegszakit();
    allapot_.JatekMod = JatekModok::Nincs;
    return true;
}

void TKliensLobbi::KliensLezarult() {
    Megszunt(MegszakitvaCim, MegszakitvaSzoveg, false);
}

void TKliensLobbi::KliensHiba() {
    Megszunt(MegszakadtCim, MegszakadtSzoveg, true);
}

void TKliensLobbi::Megszunt(const std::string& cim, const std::string& szoveg, bool hiba) {
    // Remembered because the branches below depend on it, while the code they call must already
    // see the login as ended.
    const bool bejelentkezett = bejelentkezve_;
    bejelentkezve_ = false;
    if (allapot_.SajatBontas) {
        allapot_.SajatBontas = false;
        return;
    }
    if (!bejelentkezett) {
        // Connecting or logging in: the dialog, if still open, lets the player try again.
        if (csatlakozasNyitva_ && csatlakozasNezet_) {
            // A plain close leaves the status text alone, so a refusal such as "Hibás jelszó"
            // stays readable; a failure replaces it.
            if (hiba) csatlakozasNezet_->AllapotMutat(NemSikerult);
            csatlakozasNezet_->VezerlokEngedelyez(true);
        }
        return;
    }
    if (lobbiNyitva_) {
        // SzabalyokMegtekint is modal, so a rules dialog opened from the lobby is closed before
        // the lobby under it.
        kornyezet_.SzabalyokBezar();
        LobbiFormClose();
    } else if (allapot_.JatekFut) {
        if (jatek_) jatek_->JatekMegszakit();
        Alaphelyzetbe();
    } else {
        // The results window, or between it and the lobby.
        Alaphelyzetbe();
    }
    // Shown last, when the windows and the mode are already settled.
    uzenetek_.mutat(platform::UzenetTipus::Informacio, cim, szoveg);
}

}  // namespace tippkaro
