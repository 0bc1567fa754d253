#pragma once

#include <array>

#include "tippkaro/game/jatekszabalyok.h"
#include "tippkaro/game/jatekszamlalok.h"
#include "tippkaro/game/szabalyoslap.h"
#include "tippkaro/game/tjatekosok.h"
#include "tippkaro/game/tlap.h"
#include "tippkaro/game/tmilapmemoria.h"
#include "tippkaro/game/tpakli.h"
#include "tippkaro/game/ttalon.h"
#include "tippkaro/game/tveletlenforras.h"

namespace tippkaro {

// The game one program instance plays: seats, cards, rules and counters.
class TJatekAllapot {
public:
    // The deck is put in standard order and shuffled once, as at program start.
    explicit TJatekAllapot(TVeletlenForras& veletlen);

    TVeletlenForras& Veletlen;
    TJatekosok Jatekosok;
    TPakli Pakli;
    TTalon Talon;
    TMILapMemoria Memoria;
    TLap Adu;
    JatekSzabalyok Szabalyok;
    TJatekSzamlalok Szamlalok;

    // Cards in the current deal (K), 0 outside a game's schedule.
    int LeosztottLapok() const;
    // The rules of the current deal: the seat's forbidden bid (-1 unless it deals), its bid, its card.
    int TiltottTipp(int szek) const;
    bool TippMegengedett(int szek, int tipp) const;
    bool LapMegengedett(int szek, int hely) const;
    // Why each slot 1-10 of the seat's hand may not be played on the trick as it lies.
    std::array<TLapTiltas, THand::Meret> LapTiltasok(int szek) const;
    // After an aborted game: every hand, the trick, the memory and the trump card emptied.
    void KartyakUrites();
};

}  // namespace tippkaro
