/*
 * Walks the five seats as a ring, skipping empty ones.
 */
#include "tippkaro/game/ulesrend.h"

namespace tippkaro {

int KovetkezoSzek(const TUlesrend& ulesrend, int szek) {
    for (int lepes = 1; lepes <= 5; ++lepes) {
        // From seat 5, step 1 gives 5 % 5 + 1 = 1; step 5 returns to szek, so a lone player
        // follows himself.
        const int jelolt = (szek - 1 + lepes) % 5 + 1;
        if (ulesrend[jelolt - 1]) return jelolt;
    }
    return 0;
}

int ElsoSzek(const TUlesrend& ulesrend) {
    // Starting after seat 5 wraps to seat 1.
    return KovetkezoSzek(ulesrend, 5);
}

int JatekosokSzama(const TUlesrend& ulesrend) {
    int szam = 0;
    for (bool jatszik : ulesrend) szam += jatszik ? 1 : 0;
    return szam;
}

}  // namespace tippkaro
