#pragma once

#include "tippkaro/game/thand.h"
#include "tippkaro/game/tlap.h"

namespace tippkaro {

bool VanSzin(const THand& kez, int szin);

// Whether the card in slot hely may be played on a trick led with a card of suit hivottSzin:
// follow suit, else trump when trumping is compulsory, else anything.
bool SzabalyosLap(const THand& kez, int hely, int hivottSzin, int aduSzin, bool adutRakniKotelezo);

}  // namespace tippkaro
