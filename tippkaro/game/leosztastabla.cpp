/*
 * Range-checked reads of the deal schedule.
 */
#include "tippkaro/game/leosztastabla.h"

namespace tippkaro {

int LeosztasokSzama(int jatekHossz) {
    // The probe ends at the first 0: row padding for lengths 0 and 1, the range check at deal 20
    // for length 2.
    int szam = 0;
    while (LeosztottLapok(jatekHossz, szam + 1) > 0) ++szam;
    return szam;
}

int LeosztottLapok(int jatekHossz, int leosztas) {
    if (jatekHossz < 0 || jatekHossz >= static_cast<int>(LeosztasTabla.size())) return 0;
    if (leosztas < 1 || leosztas > LeosztasTablaHossz) return 0;
    return LeosztasTabla[jatekHossz][leosztas - 1];
}

}  // namespace tippkaro
