#pragma once

#include <cstdint>

#include "treeshow/engine/szin.h"
#include "treeshow/engine/vaszon.h"

namespace treeshow {

inline constexpr std::uint8_t Fekete = 0;
inline constexpr std::uint8_t Piros = 1;

// One tree node. Links are non-owning (the tree owns every node); a null link was never assigned,
// which is not the same as a link to the sentinel. A node whose PozY is 0 is not placed and is
// never drawn.
class TElem {
public:
    explicit TElem(std::uint8_t kulcs) : Kulcs(kulcs) {}

    std::uint8_t Kulcs;
    std::uint8_t Szin = Fekete;
    std::int16_t PozX = 0;     // left edge of the node's 30 x 30 square
    std::int16_t PozY = 0;     // top edge; 0 = not placed
    std::int16_t Eltolas = 0;  // PozX distance from the parent
    TElem* Szulo = nullptr;
    TElem* Bal = nullptr;
    TElem* Jobb = nullptr;
    std::uint8_t FeketeMagassag = 0;
    // Place of the node's storage in its tree; fixed while the storage is reused.
    int Sorszam = -1;

    static constexpr int Meret = 30;

    // The node in its own colour with its key in the colour felirat.
    void Rajzol(Vaszon& vaszon, TSzin felirat) const;
    // The node filled in a highlight colour, no black outline.
    void Kiemel(Vaszon& vaszon, TSzin kitoltes, TSzin felirat) const;
    void KorTorol(Vaszon& vaszon, TSzin hatter) const;
    // The edge from the current parent's bottom centre to this node's top centre.
    void ElRajzol(Vaszon& vaszon, TSzin szin) const;
    void ElTorol(Vaszon& vaszon, TSzin hatter) const;
};

}  // namespace treeshow
