#pragma once

#include <array>

#include "tippkaro/game/jatekszabalyok.h"
#include "tippkaro/game/thand.h"
#include "tippkaro/game/tlap.h"
#include "tippkaro/game/tmilapmemoria.h"
#include "tippkaro/game/ttalon.h"
#include "tippkaro/game/ulesrend.h"

namespace tippkaro {

// Everything public about a deal plus the deciding seat's own hand: the "Mester" player decides
// from this alone, so it has no way to read another seat's hidden cards. Arrays are by seat
// (index 0 is seat 1).
struct TMesterLatkep {
    static constexpr int NemTippelt = -1;

    int Szek = 0;
    TUlesrend Ulesrend{};
    // The own hand; in a one-card deal with open cards the own card reads "??".
    THand Kez;
    TLap Adu;
    JatekSzabalyok Szabalyok;
    int Lapok = 0;  // K, the cards of the deal
    int OsztoSzek = 0;
    // Leads the current trick; while bidding, the first bidder.
    int KezdoSzek = 0;
    // NemTippelt for a seat that has not bid yet in this deal.
    std::array<int, 5> Vallalt{NemTippelt, NemTippelt, NemTippelt, NemTippelt, NemTippelt};
    std::array<int, 5> Teljesitett{};
    // The finished tricks of the deal in play order; the first one was led by the seat after
    // the dealer, each further one by the winner of the one before.
    TMILapMemoria Memoria;
    TTalon Talon;
    // Only in a one-card deal with open cards: the other seats' cards.
    std::array<TLap, 5> MasokLapjai;
};

}  // namespace tippkaro
