#pragma once

#include "tippkaro/net/tasztalnezet.h"
#include "tippkaro/net/tpeldanyallapot.h"

namespace tippkaro {

// At a game's start, for every seat in play: its name plate and its row of the score table with
// the name and a total of 0. The score sheet of the game before is emptied.
void NevTablakMutat(const TPeldanyAllapot& p, TAsztalNezet& nezet);

}  // namespace tippkaro
