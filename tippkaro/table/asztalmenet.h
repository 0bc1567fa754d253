#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "tippkaro/game/vegeredmeny.h"
#include "tippkaro/net/tasztalnezet.h"
#include "tippkaro/net/tpeldanyallapot.h"

namespace tippkaro {

// The steps of a deal as both game flows show them on the card table, with the state each step
// changes; a flow adds only what differs (who decides, who sends).

// The dealer mark, the deck, the hands slot by slot from the leader on, then the trump card. A
// card the own instance may not see (lathato false for its seat) goes face down.
void LeosztasMutat(const TPeldanyAllapot& p, TAsztalNezet& nezet,
                   const std::function<bool(int szek)>& lathato);
// The seat's recorded bid in its score cells; the turn passes on.
void TippMutat(TPeldanyAllapot& p, TAsztalNezet& nezet, int szek);
// The card in slot hely of the seat, code kod, goes to the trick.
void LapotTesz(TPeldanyAllapot& p, TAsztalNezet& nezet, int szek, int hely, std::string_view kod);
// The full trick counts for its winner and goes to the memory of played cards.
TJatekos& UtesBeszamit(TPeldanyAllapot& p, int nyertes);
// The trick goes to the winner's pile, whose counter shows his tricks; the winner leads next.
void UtesElvisz(TPeldanyAllapot& p, TAsztalNezet& nezet, int nyertes);
// The deal is over: the memory is emptied, and every seat in play gets its points added to its
// total and shown; pontok, when given, hears each seat's points for the deal first. The deal's
// line goes to the score sheet.
void LeosztasPontoz(TPeldanyAllapot& p, TAsztalNezet& nezet,
                    const std::function<void(const TJatekos& jatekos, int pont)>& pontok = {});
// The ranking for the results window.
std::vector<THelyezes> JatekEredmeny(const TPeldanyAllapot& p);

}  // namespace tippkaro
