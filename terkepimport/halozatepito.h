#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "terkepimport/folyamat.h"
#include "terkepimport/importhiba.h"
#include "terkepimport/osmolvaso.h"
#include "terkepimport/teglalap.h"
#include "viruraro_core/thalozat.h"

namespace terkepimport {

// How much the map format holds: the viewers' tables.
struct TKapacitas {
    int pontok = viruraro::THalozat::MaxPont;
    int elek = viruraro::THalozat::MaxEl;
};

struct TTervPont {
    std::int32_t x = 0, y = 0;  // whole metres, easting and northing
};

struct TTervEl {
    int kezdo = 0, veg = 0;  // indices into the points, from 0
    std::string nev;
};

// The network as the map files will hold it: points in identifier order (numbered in the order
// they first occur along the roads), edges grouped by start point.
struct THalozatTerv {
    std::vector<TTervPont> pontok;
    std::vector<TTervEl> elek;
    int zona = 0;
    bool deli = false;
    // Hungarian: what was simplified to fit; empty when every shape point was kept.
    std::string tajekoztatas;
};

// Cuts the roads at the rectangle's border, makes every node of them a point (one edge per
// direction of a two-way road, one for a one-way road), projects to the UTM zone of the area's
// centre and, when the network is over capacity, drops just enough shape points (never a
// junction, an end or a border point) to fit. Throws TImportHiba when no road is left or when
// even the junctions do not fit, naming a smaller rectangle that would.
THalozatTerv HalozatEpites(const TOsmUtak& utak, const std::optional<TTeglalap>& teglalap,
                           TKapacitas kapacitas, TFolyamat& folyamat);

}  // namespace terkepimport
