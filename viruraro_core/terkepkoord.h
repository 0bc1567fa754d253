#pragma once

#include <optional>

#include "viruraro_core/thalozat.h"
#include "viruraro_core/tnezet.h"

namespace viruraro {

// A rectangle in map units (the coordinates of the map files).
struct TTerkepTeglalap {
    double bal = 0, jobb = 0, lent = 0, fent = 0;
    bool operator==(const TTerkepTeglalap&) const = default;
};

// A position in map units, not rounded to the base picture, so that a measurement keeps its
// precision at any zoom.
struct TTerkepPont {
    double x = 0, y = 0;
};

// The map position under an image pixel in the view.
TTerkepPont KepbolTerkep(const THalozat& halozat, const TNezet& nezet, int x, int y);

// The view's edges in map units, so that a stored view outlives the window size.
TTerkepTeglalap NezetTerkepen(const THalozat& halozat, const TNezet& nezet);
// The view of the current drawing area (nezet gives W and H) that shows the map rectangle: edges
// rounded to base pixels, the factor as every zoom sets it (1.0 for the initial view). Empty when
// the rectangle is narrower or lower than one base pixel or far outside any base picture.
std::optional<TNezet> TerkeprolNezet(const THalozat& halozat, const TNezet& nezet, const TTerkepTeglalap& t);

// The scale bar: the longest round length (1, 2 or 5 times a power of ten map units) whose bar is
// at most legfeljebb pixels long at pontPerEgyseg image pixels per map unit.
struct TMeretarany {
    double hossz = 0;  // map units
    int kepPont = 0;   // pixels
};
std::optional<TMeretarany> MeretaranyValasztas(double pontPerEgyseg, int legfeljebb);
// Image pixels per map unit in the view.
double PontPerEgyseg(const THalozat& halozat, const TNezet& nezet);
// The length as the bar's label shows it: digits grouped by thousands, "0,5" below one.
std::string MeretaranyFelirat(double hossz);

}  // namespace viruraro
