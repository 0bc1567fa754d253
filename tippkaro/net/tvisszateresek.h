#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "tippkaro/net/tidozitogyar.h"
#include "tippkaro/net/tkapcsolat.h"
#include "tippkaro/net/tpeldanyallapot.h"
#include "tippkaro/net/tszerverlobbiertesito.h"
#include "tippkaro/net/tuzenet.h"
#include "tippkaro/game/tbeallitasok.h"

namespace tippkaro {

// Coming back into a running game (see the keywords table). A player whose connection was lost
// while a game ran may log in again under the same name, from a client that announces it can;
// it waits outside the seat table until the next deal starts, and then takes its seat back from
// the computer. A waiting player still there when the game ends sits down on its seat if that is
// a free network seat again, else its connection is closed.
class TVisszateresek {
public:
    // bont closes a connection the host is done with (and forgets its message cutter).
    TVisszateresek(TPeldanyAllapot& allapot, const TBeallitasok& beallitasok, TIdozitoGyar& idozitok,
                   TSzerverLobbiErtesito& lobbi, std::function<void(TKapcsolat&)> bont);

    // A computer took seat szek over from the player nev, whose connection was lost.
    void Tavozott(int szek, std::string nev) { tavozottak_[szek - 1] = std::move(nev); }
    // A new connection during a game: true when it was taken (somebody may come back), else the
    // caller turns it away.
    bool UjKapcsolat(TKapcsolat& kapcsolat);
    // One message on a connection taken here; false when the connection is not one of these.
    bool Uzenet(TKapcsolat& kapcsolat, const TUzenet& uzenet);
    // The connection closed or failed; false when it is not one of these.
    bool Elment(TKapcsolat& kapcsolat);
    // The start of a deal: every waiting player takes its seat back.
    void Leultet();
    // The game is over: waiting players sit down on their free network seats, the rest are let go,
    // and nobody can come back any more.
    void JatekVege();
    // Hosting ends: every waiting connection is closed.
    void Bontas();

private:
    struct TVaro {
        std::unique_ptr<TIdozito> BelepesIdozito;
        // The seat it comes back to, once its login was accepted.
        int Szek = 0;
        std::string Nev;
    };

    void Belep(TKapcsolat& kapcsolat, TVaro& varo, const TUzenet& uzenet);
    void Elutasit(TKapcsolat& kapcsolat, std::string_view kulcsszo, std::string_view nev);
    void Elenged(TKapcsolat& kapcsolat);
    // The seat whose departed player is nev and whom nobody waits for yet; 0 when none.
    int TavozottSzeke(std::string_view nev) const;
    // Seats a departed player may still come back to, less the connections logging in for one.
    int SzabadVisszateresek() const;

    TPeldanyAllapot& allapot_;
    const TBeallitasok& beallitasok_;
    TIdozitoGyar& idozitok_;
    TSzerverLobbiErtesito& lobbi_;
    std::function<void(TKapcsolat&)> bont_;
    std::array<std::string, 5> tavozottak_;
    std::map<TKapcsolat*, TVaro> varok_;
};

}  // namespace tippkaro
