#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "viruraro_core/thalozat.h"
#include "viruraro_core/tnezet.h"

namespace viruraro {

// One hit of "Keresés...": a point, or an edge given by its start and end points.
struct TKeresTalalat {
    enum Fajta { Pont, El } fajta = Pont;
    int kezdo = 0;  // the point, or the edge's start point
    int veg = 0;    // the edge's end point
    std::string felirat;  // the line in the result list, UTF-8
};

// Windows-1250 text in lower case without accents, for matching names as a user types them.
std::string KeresoAlak(std::string_view cp1250);

// Points whose identifier equals the text or starts with it (exact hits first), then edges whose
// road name holds the text ignoring case and accents. At most MaxTalalat hits; UTF-8 text.
std::vector<TKeresTalalat> Kereses(const THalozat& h, std::string_view szoveg);
inline constexpr std::size_t MaxTalalat = 500;

// The view centred on the hit: the current zoom, or a closer one from the whole network, wide
// enough for the whole edge.
TNezet TalalatNezet(const THalozat& h, const TNezet& n, const TKeresTalalat& t);

}  // namespace viruraro
