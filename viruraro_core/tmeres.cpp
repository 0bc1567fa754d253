/*
 * Converts map points to screen positions and sums the length of a measured path point by point.
 */
#include "viruraro_core/tmeres.h"

#include <cmath>
#include <cstdio>

namespace viruraro {

namespace {

std::string Tizedes(double ertek, int jegyek) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*f", jegyek, ertek);
    std::string s = puffer;
    // Turns the decimal point into the Hungarian comma.
    for (char& c : s) {
        if (c == '.') c = ',';
    }
    return s;
}

}  // namespace

TKepPont TerkeprolKepre(const THalozat& h, const TNezet& n, TTerkepPont p) {
    return {n.KepX((p.x - h.MinX()) * h.Skala()), n.KepY((p.y - h.MinY()) * h.Skala())};
}

std::string MertHosszSzoveg(double egyseg) {
    const double meter = egyseg * MeterPerEgyseg;
    // 1234.5 metres reads "1,23 km".
    const std::string metrikus =
        meter < 1000 ? Tizedes(std::round(meter), 0) + " m" : Tizedes(meter / 1000, 2) + " km";
    return Tizedes(egyseg, 1) + " egység ≈ " + metrikus;
}

void TMeres::Hozzaad(TTerkepPont p) {
    // Adds only the newest segment: (0,0), (3,4), (3,10) gives 5, then 11. A first point has no
    // predecessor and adds nothing.
    if (!pontok_.empty()) hossz_ += std::hypot(p.x - pontok_.back().x, p.y - pontok_.back().y);
    pontok_.push_back(p);
}

void TMeres::Urit() {
    pontok_.clear();
    hossz_ = 0;
}

}  // namespace viruraro
