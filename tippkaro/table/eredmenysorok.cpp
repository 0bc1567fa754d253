/*
 * Turns names and points into text rows; an empty name marks a free seat, and Vegeredmeny supplies
 * the order and the place labels.
 */
#include "tippkaro/table/eredmenysorok.h"

#include "tippkaro/game/vegeredmeny.h"

namespace tippkaro {

std::vector<TEredmenySor> EredmenySorok(const std::array<std::string, 5>& nevek,
                                        const std::array<int, 5>& pontok) {
    TUlesrend ulesrend{};
    for (int i = 0; i < 5; ++i) ulesrend[i] = !nevek[i].empty();
    std::vector<TEredmenySor> sorok;
    for (const THelyezes& h : Vegeredmeny(ulesrend, pontok)) {
        // Szek counts from 1.
        sorok.push_back({h.Cimke, nevek[h.Szek - 1], std::to_string(h.Pont)});
    }
    return sorok;
}

}  // namespace tippkaro
