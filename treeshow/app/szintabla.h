/*
 * Pairs the Hungarian colour names with their values. The settings logic stores positions in this
 * table and names two of them as constants, so a new entry belongs at the end unless those are
 * changed too.
 */
#pragma once

#include <array>
#include <string_view>

#include "treeshow/engine/szin.h"

namespace treeshow {

struct TSzinNev {
    // A view that owns no text; the table points it at string literals, which live as long as the
    // program.
    std::string_view nev;
    TSzin szin;
};

// The colours the settings dialog offers, in list order.
inline constexpr std::array<TSzinNev, 15> kSzinTabla = {{
    {"Fekete", {0, 0, 0}},
    {"Fehér", {255, 255, 255}},
    {"Piros", {255, 0, 0}},
    {"Kék", {0, 0, 255}},
    {"Tenger kék", {0, 0, 128}},
    {"Világos kék", {0, 255, 255}},
    {"Szürke", {128, 128, 128}},
    {"Világos szürke", {192, 192, 192}},
    {"Zöld", {0, 128, 0}},
    {"Világos zöld", {0, 255, 0}},
    {"Kékeszöld", {0, 128, 128}},
    {"Oliva", {128, 128, 0}},
    {"Sárga", {255, 255, 0}},
    {"Lila", {128, 0, 128}},
    {"Barna", {128, 0, 0}},
}};

}  // namespace treeshow
