/*
 * Works out the view after an arrow key as a signed shift along one axis, applied to both bounds
 * of that axis so that the size stays the same.
 */
#include "viruraro_core/navigacio.h"

#include <algorithm>

namespace viruraro {

std::optional<TNezet> NyilEltolas(const TNezet& n, TIrany irany) {
    // At least 1, since a tenth of a view 4 units wide would round to 0 and the key would do
    // nothing.
    const int vizszintes = std::max(1, static_cast<int>(Kerekit((n.Jobb - n.Bal) / 10.0)));
    const int fuggoleges = std::max(1, static_cast<int>(Kerekit((n.Fent - n.Lent) / 10.0)));
    int dx = 0, dy = 0;
    switch (irany) {
        case TIrany::Balra:
            // With a step of 50 and Bal at 30 the view moves by 30; the next press finds no room
            // and returns empty.
            dx = -std::min(vizszintes, n.Bal);
            break;
        case TIrany::Jobbra:
            dx = std::min(vizszintes, n.W - n.Jobb);
            break;
        case TIrany::Le:
            dy = -std::min(fuggoleges, n.Lent);
            break;
        case TIrany::Fel:
            dy = std::min(fuggoleges, n.H - n.Fent);
            break;
    }
    // A view already beyond that edge (a rectangle zoom is not shifted in) stays where it is.
    if ((dx == 0 && dy == 0) || (irany == TIrany::Balra && dx > 0) || (irany == TIrany::Jobbra && dx < 0) ||
        (irany == TIrany::Le && dy > 0) || (irany == TIrany::Fel && dy < 0)) {
        return std::nullopt;
    }
    TNezet uj = n;
    uj.Bal += dx;
    uj.Jobb += dx;
    uj.Lent += dy;
    uj.Fent += dy;
    return uj;
}

}  // namespace viruraro
