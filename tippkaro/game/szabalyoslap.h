#pragma once

#include <string_view>

#include "tippkaro/game/thand.h"
#include "tippkaro/game/tlap.h"
#include "tippkaro/game/ttalon.h"

namespace tippkaro {

// Why a card may not be played now; Nincs: it may.
enum class TLapTiltas { Nincs, UresHely, SzintKell, AdutKell };

bool VanSzin(const THand& kez, int szin);

// The legal-card rule for the card in slot hely on a trick led with a card of suit hivottSzin:
// follow suit, else trump when trumping is compulsory, else anything.
TLapTiltas LapTiltasa(const THand& kez, int hely, int hivottSzin, int aduSzin, bool adutRakniKotelezo);
// The same on the trick as it lies; any card leads.
TLapTiltas LapTiltasa(const THand& kez, int hely, const TTalon& talon, int aduSzin, bool adutRakniKotelezo);

inline bool SzabalyosLap(const THand& kez, int hely, int hivottSzin, int aduSzin, bool adutRakniKotelezo) {
    return LapTiltasa(kez, hely, hivottSzin, aduSzin, adutRakniKotelezo) == TLapTiltas::Nincs;
}
inline bool LapMegengedett(const THand& kez, int hely, const TTalon& talon, int aduSzin,
                           bool adutRakniKotelezo) {
    return LapTiltasa(kez, hely, talon, aduSzin, adutRakniKotelezo) == TLapTiltas::Nincs;
}

// The reason in words for the player; empty for Nincs and for an empty slot.
std::string_view LapTiltasOka(TLapTiltas tiltas);

}  // namespace tippkaro
