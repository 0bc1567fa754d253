#pragma once

#include "tippkaro/ai/tmilatkep.h"
#include "tippkaro/game/tveletlenforras.h"

namespace tippkaro {

// The computer player. Pure decisions over what the seat may see; tiltott is the dealer's
// forbidden bid, -1 for the other seats. The card functions return a hand slot.
int KezdoTipp(const TMILatkep& latkep, int tiltott);
int ProfiTipp(const TMILatkep& latkep, int tiltott);
// The seat leads the trick.
int KezdoHiv(const TMILatkep& latkep, TVeletlenForras& veletlen);
int ProfiHiv(const TMILatkep& latkep);
// The trick has at least one card; on an empty trick they lead instead.
int KezdoRak(const TMILatkep& latkep, TVeletlenForras& veletlen);
int ProfiRak(const TMILatkep& latkep);

// How many unseen cards beat the card in slot hely. Following (rakas) also counts the trick and
// compares plain cards with the led suit; leading compares them with their own suit.
int Veszely(const TMILatkep& latkep, int hely, bool rakas);
// One more trick would not lower the seat's points for this deal.
bool MegEgyUtesJo(const TMILatkep& latkep);

}  // namespace tippkaro
