/*
 * Paints the optional layer over a finished tree picture: small squares for NIL children and rings
 * around nodes that break a rule. Rajzol does the painting and Kiterjedes computes the area it
 * covers, both using the same walk and the same box helpers, so a change in one must be matched in
 * the other. Nodes with PozY 0 count as not placed and get no mark.
 */
#include "treeshow/engine/farateg.h"

#include <vector>

#include "treeshow/engine/szabalyellenorzo.h"

namespace treeshow {

namespace {
// Below the circle, clear of the next level (20 pixels lower in the tighter layout).
constexpr int NilKoz = 8;
constexpr int NilOldal = 6;
constexpr int GyuruKoz = 4;

TTeglalap Gyuru(const TElem& n, int koz) {
    return {n.PozX - koz, n.PozY - koz, n.PozX + TElem::Meret + koz, n.PozY + TElem::Meret + koz};
}
}  // namespace

TTeglalap TFaRateg::NilHely(const TElem& n, bool bal) {
    // With the centre at x = 100, the left square spans 86 to 94 and the right one 106 to 114.
    const int kozep = n.PozX + TElem::Meret / 2;
    const int y = n.PozY + TElem::Meret + NilKoz;
    const int x = bal ? kozep - NilOldal - NilMeret : kozep + NilOldal;
    return {x, y, x + NilMeret, y + NilMeret};
}

// Calls f(node, left?) for every NIL child of a placed node of the tree; a link still null in the
// middle of a step is no leaf yet.
template <typename F>
void TFaRateg::NilBejar(F&& f) const {
    std::vector<const TElem*> latott;
    const auto bejar = [&](const auto& onmaga, const TElem* n) -> void {
        // Links may be half changed between two steps, so the visited list and the size limit keep
        // the walk finite even if they form a loop.
        if (n == nullptr || n == Fa.NilT || latott.size() > 512) return;
        for (const TElem* m : latott)
            if (m == n) return;
        latott.push_back(n);
        if (n->PozY != 0) {
            if (n->Bal == Fa.NilT) f(*n, true);
            if (n->Jobb == Fa.NilT) f(*n, false);
        }
        // An unplaced node is skipped itself, but its children are still visited.
        onmaga(onmaga, n->Bal);
        onmaga(onmaga, n->Jobb);
    };
    // A lambda cannot name itself, so it is passed as its own first argument.
    bejar(bejar, Fa.Gyoker);
}

void TFaRateg::Rajzol(Vaszon& vaszon) const {
    if (Rateg.nilLevelek && Fa.NilT != nullptr) {
        const TSzin nilSzin = Fa.NilT->Szin == Piros ? szinek::Piros : szinek::Fekete;
        NilBejar([&](const TElem& n, bool bal) {
            const TTeglalap h = NilHely(n, bal);
            vaszon.tollSzin(Fa.ElSzin);
            vaszon.vonal(n.PozX + TElem::Meret / 2 + (bal ? -4 : 4), n.PozY + TElem::Meret - 1,
                         (h.x1 + h.x2) / 2, h.y1);
            vaszon.ecsetSzin(nilSzin);
            vaszon.kitolt(h.x1, h.y1, h.x2, h.y2);
        });
    }
    if (Rateg.szabalyok) {
        const TSzabalyEllenorzo ellenorzo(Fa);
        vaszon.tollSzin(GyuruSzin);
        vaszon.ecsetAtlatszo();
        for (const TElem* n : ellenorzo.Hibasak()) {
            if (n->PozY == 0) continue;
            // Two outlines, 4 and 5 pixels outside the circle's box, make a thicker ring.
            for (int koz : {GyuruKoz, GyuruKoz + 1}) {
                const TTeglalap g = Gyuru(*n, koz);
                vaszon.ellipszis(g.x1, g.y1, g.x2, g.y2);
            }
        }
    }
}

TTeglalap TFaRateg::Kiterjedes() const {
    TTeglalap t;
    if (Rateg.nilLevelek) NilBejar([&](const TElem& n, bool bal) { t = t.Egyesit(NilHely(n, bal)); });
    if (Rateg.szabalyok) {
        const TSzabalyEllenorzo ellenorzo(Fa);
        // The margin is 6, one pixel more than the outer ring.
        for (const TElem* n : ellenorzo.Hibasak())
            if (n->PozY != 0) t = t.Egyesit(Gyuru(*n, GyuruKoz + 2));
    }
    return t;
}

}  // namespace treeshow
