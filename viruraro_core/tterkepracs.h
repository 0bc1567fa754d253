#pragma once

#include <cstdint>
#include <vector>

#include "viruraro_core/thalozat.h"
#include "viruraro_core/tnezet.h"

namespace viruraro {

// A uniform grid over the base picture that lists the points and edges near each cell, so a
// zoomed-in redraw only looks at what may be visible. Built once after the network is loaded.
class TTerkepRacs {
public:
    void Epit(const THalozat& h);

    // Indices of every edge (point) whose drawing, widened by margo pixels on each side, may meet
    // the image of the view, each once, grouped by cell rather than ascending (the segments of a
    // redraw share one pen, so their order leaves the image the same); a superset, to be checked
    // on the image coordinates.
    void Elek(const TNezet& n, int margo, std::vector<int>& ki) const;
    void Pontok(const TNezet& n, int margo, std::vector<int>& ki) const;
    // The start and end points of edge j, side by side: a redraw reads both for every edge.
    struct TVegek {
        std::uint16_t kezdo = 0, veg = 0;
    };
    TVegek Vegek(int j) const { return vegek_[static_cast<std::size_t>(j)]; }

private:
    struct TCellak {
        int x0 = 0, x1 = -1, y0 = 0, y1 = -1;
        int Darab() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
    };
    TCellak Tartomany(double bal, double jobb, double lent, double fent) const;
    TCellak Lathato(const TNezet& n, int margo) const;
    // How many members the cells of c list, an edge once for each of its cells.
    static std::size_t Tagok(const std::vector<int>& kezdet, const TCellak& c);

    static constexpr int Oldal = 64;      // cells per side
    static constexpr int MaxCella = 256;  // an edge over more cells is checked on every redraw
    // An edge's member in a cell: its index, then its first cell's column and row in 6 bits each.
    static constexpr int TagEltolas = 12;
    static_assert(Oldal <= 64 && THalozat::MaxEl < (1 << (31 - TagEltolas)));

    double cellaX_ = 1, cellaY_ = 1;
    int pontSzam_ = 0, elSzam_ = 0;
    std::vector<TVegek> vegek_;
    // Compressed lists: the members of cell c are tagok[kezdet[c] .. kezdet[c + 1]).
    std::vector<int> elKezdet_, elTagok_, hosszuElek_;
    std::vector<int> pontKezdet_, pontTagok_;
};

}  // namespace viruraro
