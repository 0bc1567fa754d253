#pragma once

#include "tippkaro/game/thand.h"
#include "tippkaro/game/tlap.h"
#include "tippkaro/game/ttalon.h"

namespace tippkaro {

bool VanSzin(const THand& kez, int szin);

// Whether the card in slot hely may be played on a trick led with a card of suit hivottSzin:
// follow suit, else trump when trumping is compulsory, else anything.
bool SzabalyosLap(const THand& kez, int hely, int hivottSzin, int aduSzin, bool adutRakniKotelezo);
// Whether the card in slot hely may be played on the trick as it lies; any card leads.
bool LapMegengedett(const THand& kez, int hely, const TTalon& talon, int aduSzin, bool adutRakniKotelezo);

}  // namespace tippkaro
