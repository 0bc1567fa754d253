#pragma once

#include <string>

#include "terkepimport/halozatepito.h"

namespace terkepimport {

// The map files' bytes: Windows-1250, CR LF, fixed columns; identifiers "P00001" onwards in the
// points' order, so they are sorted.
std::string PontokSzoveg(const THalozatTerv& terv);
std::string ElekSzoveg(const THalozatTerv& terv);
// The attribution the OpenStreetMap licence asks for (UTF-8), naming the source file.
std::string ForrasSzoveg(const THalozatTerv& terv, const std::string& forrasNev);

inline constexpr const char* PontokFajl = "pontok.txt";
inline constexpr const char* ElekFajl = "elek.txt";
inline constexpr const char* ForrasFajl = "forras-osm.txt";

}  // namespace terkepimport
