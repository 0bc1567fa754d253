#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "treeshow/engine/elrendezes.h"
#include "treeshow/engine/szin.h"

namespace treeshow {

// A copy of a tree's live state with its links as indexes into Elemek (-1 = null link), so that
// it outlives the nodes it was taken from. The nodes are numbered in the order they are reached
// from the sentinel, the root and the working variables, so two trees of the same shape, colours,
// places and variables give equal snapshots however their storage was used before.
struct TFaPillanat {
    struct Elem {
        std::uint8_t Kulcs = 0;
        std::uint8_t Szin = 0;
        std::int16_t PozX = 0;
        std::int16_t PozY = 0;
        std::int16_t Eltolas = 0;
        std::uint8_t FeketeMagassag = 0;
        int Szulo = -1;
        int Bal = -1;
        int Jobb = -1;

        friend bool operator==(const Elem&, const Elem&) = default;
    };

    std::vector<Elem> Elemek;
    int Gyoker = -1;
    int NilT = -1;
    int ForgX = -1;
    int ForgY = -1;
    int W = -1;
    int X = -1;
    int Y = -1;
    int Z = -1;
    std::uint8_t UjKulcs = 0;
    TSzinek Szinek;
    TElrendezes Elrendezes = TElrendezes::Felezo;
    std::vector<std::uint8_t> Helyek;

    // Memory held, the object itself included.
    std::size_t Bajt() const {
        return sizeof(TFaPillanat) + Elemek.capacity() * sizeof(Elem) + Helyek.capacity();
    }

    friend bool operator==(const TFaPillanat&, const TFaPillanat&) = default;
};

}  // namespace treeshow
