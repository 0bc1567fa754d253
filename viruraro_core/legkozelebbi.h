#pragma once

#include <utility>

#include "viruraro_core/thalozat.h"
#include "viruraro_core/tnezet.h"
#include "viruraro_core/trajzfelulet.h"

namespace viruraro {

inline TKepPont PontKepernyon(const THalozat& h, const TNezet& n, int i) {
    return {n.KepX(h.AlapX(i)), n.KepY(h.AlapY(i))};
}

// The point nearest to (x, y) on the image, 0 in an empty network; the first of equals wins.
int LegkozelebbiPont(const THalozat& h, const TNezet& n, int x, int y);
// (start, end) of the nearest edge: perpendicular distance when the foot lies on the segment,
// else the nearer end. (0, 0) without edges; the first of equals wins.
std::pair<int, int> LegkozelebbiSzakasz(const THalozat& h, const TNezet& n, int x, int y);

}  // namespace viruraro
