#pragma once

#include "viruraro_core/trajzlogika.h"

namespace viruraro {

// The map of the window's current view drawn onto another surface (the vector export), in the
// redraw's order and styles: labels (thinned when the window thins them), points, segments, the
// measurement and the route, then the highlighted point or edge. The window's own image is not touched.
void TerkepRajz(TRajzLogika& logika, TRajzFelulet& felulet);

}  // namespace viruraro
