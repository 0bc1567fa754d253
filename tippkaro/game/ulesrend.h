#pragma once

#include <array>

namespace tippkaro {

// Which of the seats 1-5 take part (index 0 is seat 1).
using TUlesrend = std::array<bool, 5>;

// The next higher non-empty seat after szek, after seat 5 seat 1; 0 when every seat is empty.
int KovetkezoSzek(const TUlesrend& ulesrend, int szek);
// The lowest non-empty seat (the first dealer), 0 when none.
int ElsoSzek(const TUlesrend& ulesrend);
int JatekosokSzama(const TUlesrend& ulesrend);

}  // namespace tippkaro
