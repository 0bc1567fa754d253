#pragma once

#include <string>

#include "tippkaro/game/thand.h"

namespace tippkaro {

namespace SzekTipus {
inline constexpr int Helyi = 0;     // "Helyi játékos", the host's own player
inline constexpr int Halozati = 1;  // "Hálózati játékos"
inline constexpr int GepiKezdo = 2;
inline constexpr int GepiProfi = 3;
inline constexpr int Ures = 4;  // "Üres szék"
}  // namespace SzekTipus

// One seat's player in the game.
struct TJatekos {
    std::string Nev;
    int Tipus = SzekTipus::Ures;
    bool Kesz = false;
    THand Lapok;
    int Vallalt = 0;
    int Teljesitett = 0;
    int OsszPont = 0;

    bool NemUres() const { return Tipus != SzekTipus::Ures; }
};

}  // namespace tippkaro
