#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "viruraro_core/thalozat.h"

namespace viruraro {

struct TUtvonal {
    std::vector<int> pontok;  // from the start to the target, both included
    double hossz = 0;         // map units
};

// Shortest paths along the directed edges of a network (Dijkstra with a binary heap over the
// forward star). An edge is as long as the straight line between its ends, in map units.
// Keeps its work tables between searches, so a search allocates nothing once warmed up.
class TUtvonalKereso {
public:
    explicit TUtvonalKereso(const THalozat& halozat) : h_(halozat) {}

    // Empty when the target cannot be reached (one-way roads, separate parts, index 0).
    std::optional<TUtvonal> Keres(int honnan, int hova);

    static double ElHossz(const THalozat& h, int kezdo, int veg);

private:
    const THalozat& h_;
    std::vector<double> tav_;
    std::vector<std::uint16_t> elozo_;
    std::vector<std::pair<double, int>> kupac_;
};

}  // namespace viruraro
