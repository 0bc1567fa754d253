#pragma once

#include <memory>
#include <string>

#include "tippkaro/game/thand.h"
#include "tippkaro/net/tidozito.h"
#include "tippkaro/net/tkapcsolat.h"

namespace tippkaro {

namespace SzekTipus {
inline constexpr int Helyi = 0;     // "Helyi játékos", the host's own player
inline constexpr int Halozati = 1;  // "Hálózati játékos"
inline constexpr int GepiKezdo = 2;
inline constexpr int GepiProfi = 3;
inline constexpr int Ures = 4;  // "Üres szék"
}  // namespace SzekTipus

// One seat.
struct TJatekos {
    std::string Nev;
    int Tipus = SzekTipus::Ures;
    bool Kesz = false;
    // A connection holds the seat, from its acceptance on (before its login too).
    bool Foglalt = false;
    // Host only; owned by the socket layer.
    TKapcsolat* Kapcsolat = nullptr;
    THand Lapok;
    int Vallalt = 0;
    int Teljesitett = 0;
    int OsszPont = 0;
    // Host only: the login timer of a connection that has not logged in yet.
    std::unique_ptr<TIdozito> BelepesIdozito;

    bool NemUres() const { return Tipus != SzekTipus::Ures; }
    // Host only: a connection holds the seat and has logged in.
    bool Belepett() const { return Foglalt && BelepesIdozito == nullptr; }
};

}  // namespace tippkaro
