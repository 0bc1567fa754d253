#pragma once

#include "treeshow/engine/rajznaplo.h"
#include "treeshow/engine/szin.h"
#include "treeshow/engine/tpffa.h"
#include "treeshow/engine/vaszon.h"

namespace treeshow {

// What the view draws over the tree's own picture; both off by default.
struct TRateg {
    bool nilLevelek = false;  // a small square for every NIL child, in the sentinel's colour
    bool szabalyok = false;   // a ring around every node that breaks a red-black property

    friend bool operator==(const TRateg&, const TRateg&) = default;
};

// Draws the view's layer over the tree as it stands between two steps. The tree's own drawing is
// left alone: the layer goes on a copy of the surface, or after a replay of it.
class TFaRateg {
public:
    static constexpr TSzin GyuruSzin{255, 215, 0};
    static constexpr int NilMeret = 8;

    TFaRateg(const TPFFa& fa, TRateg rateg) : Fa(fa), Rateg(rateg) {}

    void Rajzol(Vaszon& vaszon) const;
    // Where the layer reaches.
    TTeglalap Kiterjedes() const;

    // The square of n's left (bal) or right NIL child.
    static TTeglalap NilHely(const TElem& n, bool bal);

private:
    template <typename F>
    void NilBejar(F&& f) const;

    const TPFFa& Fa;
    TRateg Rateg;
};

}  // namespace treeshow
