#pragma once

#include "tippkaro/game/szabalyoslap.h"
#include "tippkaro/net/tpeldanyallapot.h"

namespace tippkaro {

// The plain answers of a scripted player: the first card it may play, and 1 unless that bid is
// forbidden.
inline int ElsoSzabalyosLap(const TPeldanyAllapot& p, int szek) {
    const THand& kez = p.Jatekosok[szek].Lapok;
    for (int hely = 1; hely <= THand::Meret; ++hely) {
        if (kez.Lap(hely).Ures()) continue;
        if (p.Talon.Darab() == 0 ||
            SzabalyosLap(kez, hely, p.Talon.Lap(1).Szin(), p.Adu.Szin(), p.Szabalyok.AdutRakniKotelezo)) {
            return hely;
        }
    }
    return 0;
}

inline int ElsoTipp(int tiltott, int lapok) {
    return tiltott == 0 && lapok > 0 ? 1 : 0;
}

}  // namespace tippkaro
