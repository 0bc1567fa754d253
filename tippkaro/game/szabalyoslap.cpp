/*
 * Decides whether a card may be played and why not. The overload taking the trick handles the lead
 * and passes the suit of the first card on to the suit rule.
 */
#include "tippkaro/game/szabalyoslap.h"

namespace tippkaro {

bool VanSzin(const THand& kez, int szin) {
    // Goes through all slots, not just the first Darab, because played cards leave holes.
    for (int i = 1; i <= THand::Meret; ++i) {
        if (kez.Lap(i).Szin() == szin) return true;
    }
    return false;
}

TLapTiltas LapTiltasa(const THand& kez, int hely, int hivottSzin, int aduSzin, bool adutRakniKotelezo) {
    const TLap& lap = kez.Lap(hely);
    if (lap.Ures()) return TLapTiltas::UresHely;
    // The led suit is tested before trump, so a trump is refused while the hand can still follow
    // suit.
    if (VanSzin(kez, hivottSzin)) return lap.Szin() == hivottSzin ? TLapTiltas::Nincs : TLapTiltas::SzintKell;
    if (adutRakniKotelezo && VanSzin(kez, aduSzin))
        return lap.Szin() == aduSzin ? TLapTiltas::Nincs : TLapTiltas::AdutKell;
    return TLapTiltas::Nincs;
}

TLapTiltas LapTiltasa(const THand& kez, int hely, const TTalon& talon, int aduSzin, bool adutRakniKotelezo) {
    // Tested before the empty trick, since a hole cannot be led either.
    if (kez.Lap(hely).Ures()) return TLapTiltas::UresHely;
    if (talon.Darab() == 0) return TLapTiltas::Nincs;
    return LapTiltasa(kez, hely, talon.Lap(1).Szin(), aduSzin, adutRakniKotelezo);
}

std::string_view LapTiltasOka(TLapTiltas tiltas) {
    switch (tiltas) {
        case TLapTiltas::SzintKell:
            return "Színre színt kell adni.";
        case TLapTiltas::AdutKell:
            return "Ha nincs a hívott színből, adut kell adni.";
        case TLapTiltas::Nincs:
        case TLapTiltas::UresHely:
            break;
    }
    return {};
}

}  // namespace tippkaro
