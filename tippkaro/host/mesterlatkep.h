#pragma once

#include "tippkaro/ai/tmesterlatkep.h"
#include "tippkaro/net/tpeldanyallapot.h"

namespace tippkaro {

// What seat szek may see of the host's game: its own hand and the public record. licit: the
// seat is asked for its bid, so only the seats before it in the bidding have bid.
TMesterLatkep MesterLatkep(const TPeldanyAllapot& peldany, int szek, bool licit);

}  // namespace tippkaro
