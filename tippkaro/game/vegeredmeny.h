#pragma once

#include <array>
#include <string>
#include <vector>

#include "tippkaro/game/ulesrend.h"

namespace tippkaro {

struct THelyezes {
    int Szek = 0;
    int Pont = 0;
    int Hely = 0;
    std::string Cimke;  // "1.", "2.", ...; empty when the row shares the place of the row above
};

// Highest total first, a tie going to the lower seat; places are dense.
std::vector<THelyezes> Vegeredmeny(const TUlesrend& ulesrend, const std::array<int, 5>& osszPont);

}  // namespace tippkaro
