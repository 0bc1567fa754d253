#pragma once

#include <climits>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "terkepimport/folyamat.h"
#include "terkepimport/importhiba.h"
#include "terkepimport/teglalap.h"

namespace terkepimport {

enum class TIrany : std::uint8_t { Ketiranyu, Elore, Hatra };

// A kept road, or the part of it near the rectangle: its nodes in order, its name already in
// Windows-1250 and cut to the map format's length.
struct TOsmUt {
    std::vector<std::int64_t> csomopontok;
    std::string nev;
    TIrany irany = TIrany::Ketiranyu;
};

struct THely {
    double lon = 0, lat = 0;
};

// A node's position as the file holds it, in 1e-7 degrees; a node the file lacks has none.
struct TTaroltHely {
    static constexpr std::int32_t Nincs = INT32_MAX;
    std::int32_t x = Nincs, y = Nincs;
};

// The roads of the chosen classes and the positions of their nodes.
struct TOsmUtak {
    std::vector<TOsmUt> utak;
    // Node identifiers, sorted, with their positions beside them: 16 bytes a node.
    std::vector<std::int64_t> azonok;
    std::vector<TTaroltHely> helyek;

    // The position of the i-th identifier's node.
    std::optional<THely> HelyIndex(std::size_t i) const {
        if (helyek[i].x == TTaroltHely::Nincs) return std::nullopt;
        return THely{helyek[i].x / 1e7, helyek[i].y / 1e7};
    }
};

// Reads .osm, .osm.pbf, .osm.bz2 (and .osm.gz) as a stream, in passes over the file: with a
// rectangle first the nodes inside it, then the roads that touch them, then the positions of
// their nodes; without one the roads, then their nodes. What is held is bounded by the roads
// kept, not by the file. Throws TImportHiba with a Hungarian message for a file that cannot be
// read, and TMegszakitva when the user cancels.
TOsmUtak OsmBeolvasas(const std::filesystem::path& fajl, const std::set<std::string>& osztalyok,
                      const std::optional<TTeglalap>& teglalap, TFolyamat& folyamat);

// The map format's form of a road name: Windows-1250, control characters as spaces, at most
// 13 characters, no spaces at either end.
std::string UtNevFormaban(std::string_view utf8);

}  // namespace terkepimport
