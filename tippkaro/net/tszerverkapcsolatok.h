#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tippkaro/net/tasztalnezet.h"
#include "tippkaro/net/tchatkorlat.h"
#include "tippkaro/net/tidozitogyar.h"
#include "tippkaro/net/tjatekfolyam.h"
#include "tippkaro/net/tkapcsolatesemenyek.h"
#include "tippkaro/net/tpeldanyallapot.h"
#include "tippkaro/net/tszerverlobbiertesito.h"
#include "tippkaro/net/tuzenetvago.h"
#include "tippkaro/net/tvisszateresek.h"
#include "tippkaro/game/tbeallitasok.h"

namespace tippkaro {

// The host's side of every network connection: seat reservation and login, ready flags, chat
// relay, the game answers of network seats, and a player leaving, failing or flooding, in the
// lobby and during a game.
//
// A connection that the host closes itself is forgotten at once (no seat, no cutter), so its
// close event finds nothing to do: one "own close" flag for all connections could swallow the
// close of another player that happens to come first.
class TSzerverKapcsolatok final : public TKapcsolatEsemenyek {
public:
    TSzerverKapcsolatok(TPeldanyAllapot& allapot, const TBeallitasok& beallitasok, TIdozitoGyar& idozitok,
                        TJatekFolyam& jatek, TAsztalNezet& asztal, TSzerverLobbiErtesito& lobbi);

    void UjKapcsolat(TKapcsolat& kapcsolat) override;
    void Adat(TKapcsolat& kapcsolat, std::string_view bajtok) override;
    void Lezarult(TKapcsolat& kapcsolat) override;
    void Hiba(TKapcsolat& kapcsolat) override;

    // A network seat held by a connection, logged in or not.
    bool VanKapcsolodottSzek() const;
    // The host closes the seat's connection itself: no connection, not held, login timer gone.
    // Name and ready flag are the caller's.
    void SzekBont(int szek);
    // The game is over (the lobby opens again) or hosting ends: see TVisszateresek.
    void JatekVege() { visszateresek_.JatekVege(); }
    void VisszaterokBontasa() { visszateresek_.Bontas(); }

private:
    int SzekKapcsolattal(const TKapcsolat& kapcsolat) const;
    void Kezel(int szek, std::string_view bajtok);
    void Belep(int szek, TKapcsolat& kapcsolat, const TUzenet& uzenet);
    void KeszJelzes(int szek, bool kesz);
    void ChatTovabbit(int szek, const TUzenet& uzenet);
    void BelepesLejart(int szek, const TKapcsolat* kapcsolat);
    void Tulcsordult(TKapcsolat& kapcsolat);
    void Elveszett(int szek, bool hiba);
    void GepAtveszi(int szek, const std::string& regiNev, bool hiba);
    // Frees the seat of a connection that never logged in: name "(Szabad)", nothing sent.
    void BelepoFelszabadit(int szek);
    void Bontas(TKapcsolat& kapcsolat);

    TPeldanyAllapot& allapot_;
    const TBeallitasok& beallitasok_;
    TIdozitoGyar& idozitok_;
    TJatekFolyam& jatek_;
    TAsztalNezet& asztal_;
    TSzerverLobbiErtesito& lobbi_;
    std::map<const TKapcsolat*, TUzenetVago> vagok_;
    TChatKorlat chatKorlat_;
    TVisszateresek visszateresek_;
};

}  // namespace tippkaro
