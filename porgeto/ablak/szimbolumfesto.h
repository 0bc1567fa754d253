#pragma once

#include <QPixmap>

namespace porgeto {

// The twelve reel symbols, painted in code so that both sizes stay sharp: cherry, lemon, orange,
// plum, grapes, watermelon, bell, seven, bar, star, diamond, clover.
class SzimbolumFesto {
public:
    static constexpr int KisMeret = 16;
    static constexpr int NagyMeret = 48;

    static QPixmap kep(int szam, int meret);
};

}  // namespace porgeto
