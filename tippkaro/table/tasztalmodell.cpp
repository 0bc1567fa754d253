#include "tippkaro/table/tasztalmodell.h"

namespace tippkaro {

int TAsztalModell::TalonDarab() const {
    int darab = 0;
    for (const TLapKep& lap : Talon) darab += lap.Lathato ? 1 : 0;
    return darab;
}

int TAsztalModell::KezKepAPontban(int x, int y) const {
    // Drawing order is the upper row, then the lower row, each left to right; the last drawn is on top.
    static constexpr std::array<int, 10> FelulrolLefele{5, 4, 3, 2, 1, 10, 9, 8, 7, 6};
    for (int szek = 1; szek <= 5; ++szek) {
        for (int hely : FelulrolLefele) {
            if (!Szek(szek).Lap(hely).Lathato) continue;
            const TPont p = elrendezes::KezHely(szek, hely);
            if (TTeglalap{p.X, p.Y, elrendezes::LapSzelesseg, elrendezes::LapMagassag}.Tartalmaz(x, y)) {
                return 100 * szek + hely;
            }
        }
    }
    return 0;
}

}  // namespace tippkaro
