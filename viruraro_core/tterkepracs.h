#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "viruraro_core/kepgeometria.h"
#include "viruraro_core/thalozat.h"
#include "viruraro_core/tnezet.h"

namespace viruraro {

// The network's points and edges on a uniform grid over the base picture, points numbered cell by
// cell, so that a redraw reads only what may be visible and mostly from neighbouring memory. Built
// once for a network and then only read: band threads ask it at the same time.
class TTerkepRacs {
public:
    void Epit(const THalozat& h);

    // Room for a query's answers and its placed points, kept by the caller from one query to the
    // next; an answer stays valid until the next query with the same room.
    struct TMunka {
        std::vector<TKepSzakasz> szakaszok;
        std::vector<TKepPont> pontok;
        std::vector<TKepPont> helyek;
    };

    // Every edge whose drawing, widened by margo pixels on each side, may leave a pixel in `resz`
    // of the image of view n (its bounding box meets the widened part), with its ends on the
    // image: each edge once, in no particular order (the segments of a redraw share one pen).
    std::span<const TKepSzakasz> Szakaszok(const TNezet& n, TKepTeglalap resz, int margo,
                                           TMunka& munka) const;
    // Every point within margo pixels of `resz`, on the image.
    std::span<const TKepPont> Pontok(const TNezet& n, TKepTeglalap resz, int margo, TMunka& munka) const;
    // Adds the drawing work of the visible edges, roughly in pixels, to the image rows they lie in
    // (`sorok` has one entry per row), so that bands of equal work can be cut before drawing. An
    // edge counts `alap` and its longer side in pixels times the pen's width.
    void SorMunka(const TNezet& n, int margo, std::int64_t alap, int vastagsag,
                  std::vector<std::int64_t>& sorok) const;

private:
    static constexpr int Oldal = 64;  // cells per side
    static constexpr int Cellak = Oldal * Oldal;
    static constexpr int MaxCella = 256;  // an edge over more cells is checked on every redraw
    static_assert(THalozat::MaxPont < 65536);

    struct TCellak {
        int x0 = 0, x1 = -1, y0 = 0, y1 = -1;
        int Darab() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
    };
    // An edge by its ends in the cell-by-cell numbering.
    struct TVegek {
        std::uint16_t kezdo = 0, veg = 0;
    };
    // An edge listed in a cell other than its first, with its first.
    struct TTag {
        std::uint16_t kezdo = 0, veg = 0, elsoX = 0, elsoY = 0;
    };
    struct TAlap {
        double x = 0, y = 0;
    };

    // The columns and rows of cells that lie wholly inside part t of the image.
    struct TBelso {
        bool oszlop[Oldal], sor[Oldal];
    };

    TCellak Tartomany(double bal, double jobb, double lent, double fent) const;
    TCellak Lathato(const TNezet& n, TKepTeglalap resz, int margo) const;
    TBelso BelsoCellak(const TNezet& n, const TCellak& c, TKepTeglalap t) const;
    // How many members the cells of c list (an edge once for each of its cells).
    static std::size_t Tagok(const std::vector<int>& kezdet, const TCellak& c);
    // The edges of cells c that meet the part `latszik` tests, with their ends placed by `kepen`,
    // written from ki on; returns the end of what was written.
    template <typename Szuro, typename Kepen>
    TKepSzakasz* Cellankent(const TCellak& c, const TBelso& belso, Szuro latszik, TKepSzakasz* ki,
                            Kepen kepen) const;

    double cellaX_ = 1, cellaY_ = 1;
    std::vector<TAlap> alap_;  // by the cell-by-cell number
    std::vector<TVegek> hosszuElek_;
    // The points of cell c are numbered pontKezdet_[c] .. pontKezdet_[c + 1] - 1.
    std::vector<int> pontKezdet_;
    // The edges whose first cell is c are sajatTagok_[sajatKezdet_[c] .. sajatKezdet_[c + 1]), the
    // others listed in it idegenTagok_[idegenKezdet_[c] .. idegenKezdet_[c + 1]).
    std::vector<int> sajatKezdet_, idegenKezdet_;
    std::vector<TVegek> sajatTagok_;
    std::vector<TTag> idegenTagok_;
    // Of the edges whose first cell each is: the sum of their longer sides in base pixels.
    std::vector<double> elHossz_;
};

}  // namespace viruraro
