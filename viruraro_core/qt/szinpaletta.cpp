/*
 * Returns a span over a constant table in static storage, so it stays valid for the whole run and
 * callers have nothing to free.
 */
#include "viruraro_core/qt/szinpaletta.h"

namespace viruraro {

std::span<const TNevesSzin> AlapSzinek() {
    static constexpr TNevesSzin szinek[] = {
        {"Fekete", 0x000000},   {"Bordó", 0x000080},     {"Zöld", 0x008000},        {"Olajzöld", 0x008080},
        {"Sötétkék", 0x800000}, {"Lila", 0x800080},      {"Kékeszöld", 0x808000},   {"Szürke", 0x808080},
        {"Ezüst", 0xC0C0C0},    {"Piros", 0x0000FF},     {"Világoszöld", 0x00FF00}, {"Sárga", 0x00FFFF},
        {"Kék", 0xFF0000},      {"Rózsaszín", 0xFF00FF}, {"Világoskék", 0xFFFF00},  {"Fehér", 0xFFFFFF},
    };
    return szinek;
}

}  // namespace viruraro
