#pragma once

#include <array>

#include "tippkaro/game/jatekszabalyok.h"
#include "tippkaro/game/thand.h"
#include "tippkaro/game/tjatekallapot.h"
#include "tippkaro/game/tlap.h"
#include "tippkaro/game/tmilapmemoria.h"
#include "tippkaro/game/ttalon.h"

namespace tippkaro {

// What one seat may see when the computer decides for it, and nothing more: the host holds
// every hand, so the decisions never read the seat table itself.
struct TMILatkep {
    // The own hand; in a one-card deal with open cards the own card reads "??".
    THand Kez;
    int Vallalt = 0;
    int Teljesitett = 0;
    TLap Adu;
    const TTalon& Talon;
    const TMILapMemoria& Memoria;
    const JatekSzabalyok& Szabalyok;
    int Lapok = 0;         // K, the cards of the deal
    int JatekosSzam = 0;   // P
    int KorSzam = 0;       // the current trick, 1 ... K
    bool Kezdo = false;    // the seat leads the trick (in the bidding: bids first)
    int PakliMaradek = 0;  // Q, cards neither dealt nor turned up
    // Only in a one-card deal with open cards: the other players' cards and the leader's card.
    std::array<TLap, 4> MasokLapjai;
    int MasokLapjaiSzama = 0;
    TLap KezdoLapja;

    int AduSzin() const { return Adu.Szin(); }
    bool Adu_e(const TLap& lap) const { return lap.Szin() == AduSzin(); }
    // Unseen trumps above a trump of rank ertek: the turned-up trump is out of play.
    int AduVeszely(int ertek) const { return 12 - ertek - (ertek < Adu.Ertek() ? 1 : 0); }
    bool NyiltEgylapos() const { return Lapok == 1 && Szabalyok.NyiltLapok; }
};

// The view of seat szek from the game's state.
TMILatkep MILatkep(const TJatekAllapot& peldany, int szek);

}  // namespace tippkaro
