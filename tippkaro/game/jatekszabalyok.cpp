/*
 * Scores one deal from the bid and the tricks made.
 */
#include "tippkaro/game/jatekszabalyok.h"

#include <cstdlib>

namespace tippkaro {

int JatekSzabalyok::LeosztasPont(int vallalt, int teljesitett) const {
    if (teljesitett == vallalt) return PluszPont + teljesitett * UtesPont;
    const int utesert = UtesPontMindenkinek ? teljesitett * UtesPont : 0;
    // BuntetoPont is zero or negative, so it is added: bid 4, made 1 gives 3 * -2 = -6.
    return utesert + std::abs(vallalt - teljesitett) * BuntetoPont;
}

}  // namespace tippkaro
