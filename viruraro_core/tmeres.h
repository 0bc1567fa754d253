#pragma once

#include <string>
#include <vector>

#include "viruraro_core/terkepkoord.h"
#include "viruraro_core/thalozat.h"
#include "viruraro_core/tnezet.h"
#include "viruraro_core/trajzfelulet.h"

namespace viruraro {

// The image pixel of a map position in the view.
TKepPont TerkeprolKepre(const THalozat& h, const TNezet& n, TTerkepPont p);

// Map units are taken as metres: the sample map and other projected maps (UTM) are written so.
inline constexpr double MeterPerEgyseg = 1.0;

// "1523,4 egység ≈ 1,52 km": the length in map units and, by the assumption above, in metres.
std::string MertHosszSzoveg(double egyseg);

// The polyline of "Távolságmérés": its corners in map units and its length.
class TMeres {
public:
    void Hozzaad(TTerkepPont p);
    void Urit();
    const std::vector<TTerkepPont>& Pontok() const { return pontok_; }
    double Hossz() const { return hossz_; }

private:
    std::vector<TTerkepPont> pontok_;
    double hossz_ = 0;
};

}  // namespace viruraro
