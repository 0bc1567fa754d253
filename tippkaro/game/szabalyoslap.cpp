#include "tippkaro/game/szabalyoslap.h"

namespace tippkaro {

bool VanSzin(const THand& kez, int szin) {
    for (int i = 1; i <= THand::Meret; ++i) {
        if (kez.Lap(i).Szin() == szin) return true;
    }
    return false;
}

bool SzabalyosLap(const THand& kez, int hely, int hivottSzin, int aduSzin, bool adutRakniKotelezo) {
    const TLap& lap = kez.Lap(hely);
    if (lap.Ures()) return false;
    if (VanSzin(kez, hivottSzin)) return lap.Szin() == hivottSzin;
    if (adutRakniKotelezo && VanSzin(kez, aduSzin)) return lap.Szin() == aduSzin;
    return true;
}

bool LapMegengedett(const THand& kez, int hely, const TTalon& talon, int aduSzin, bool adutRakniKotelezo) {
    if (kez.Lap(hely).Ures()) return false;
    if (talon.Darab() == 0) return true;
    return SzabalyosLap(kez, hely, talon.Lap(1).Szin(), aduSzin, adutRakniKotelezo);
}

}  // namespace tippkaro
