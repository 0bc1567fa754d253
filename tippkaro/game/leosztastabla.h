#pragma once

#include <array>

namespace tippkaro {

inline constexpr int LeosztasTablaHossz = 19;

// Cards per player in deal 1, 2, ... for each game length; 0 after the last deal.
inline constexpr std::array<std::array<int, LeosztasTablaHossz>, 3> LeosztasTabla{{
    {1, 3, 5, 3, 1},
    {1, 2, 3, 4, 5, 4, 3, 2, 1},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
}};

// Number of deals of a game length; 0 for a length outside 0 ... 2.
int LeosztasokSzama(int jatekHossz);

// K, the cards per player in deal number leosztas (from 1); 0 outside the schedule.
int LeosztottLapok(int jatekHossz, int leosztas);

}  // namespace tippkaro
