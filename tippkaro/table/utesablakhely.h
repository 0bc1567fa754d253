#pragma once

#include "tippkaro/table/asztalelrendezes.h"

namespace tippkaro {

// Where the bid dialog of the given size (in table pixels, frame included) goes on the table: never
// over the score table, the chat or the own hand and plate, and as far as it can be helped not over
// the trump card, the deck, the other plates and dealer marks, then the other hands. Among equals
// the place nearest the table's middle wins.
TPont UtesAblakHelye(int szelesseg, int magassag, int sajatSzek);

}  // namespace tippkaro
