// The rotations as step machines; lines are rows of BalraForgatKod and JobbraForgatKod.
#include "treeshow/engine/tpffa.h"

namespace treeshow {

// Rotations fill three rows; the fourth is cleared because a deletion step may have left a value
// in it.
void TPFFa::ForgatWatch() {
    WatchSor(1, "Gyökér", Gyoker);
    WatchSor(2, "x", ForgX);
    WatchSor(3, "y", ForgY);
    WatchSorUrit(4);
}

// Needs ForgX set to a node with a real right child, and sor at 1; it finishes at 13. With x = 5,
// its right child y = 8 and 8's left child 6, the result is 8 on top, 5 as its left child and 6 as
// 5's right child. The in-order sequence 5, 6, 8 is unchanged.
void TPFFa::BalraForgatLepes(std::uint8_t& sor) {
    TElem* x = ForgX;
    TElem* y = ForgY;
    switch (sor) {
        case 1:
            ForgY = x->Jobb;
            sor = 2;
            break;
        case 2:
            // The edge runs from y to its parent, so it is erased while y->Szulo is still x.
            y->ElTorol(*Kep, HatterSzin);
            x->Jobb = y->Bal;
            sor = 3;
            break;
        case 3:
            // The sentinel's parent must not be overwritten. During a deletion X may be the
            // sentinel, and the fix-up finds its way through X->Szulo; rotating around the sibling
            // would otherwise redirect it to the sibling.
            sor = Valodi(y->Bal) ? 4 : 5;
            break;
        case 4:
            y->Bal->ElTorol(*Kep, HatterSzin);
            y->Bal->Szulo = x;
            y->Bal->ElRajzol(*Kep, ElSzin);
            sor = 5;
            break;
        case 5:
            y->Szulo = x->Szulo;
            if (y->Szulo != NilT) y->ElRajzol(*Kep, ElSzin);
            sor = 6;
            break;
        case 6:
            sor = x->Szulo == NilT ? 7 : 8;
            break;
        case 7:
            Gyoker = y;
            sor = 11;
            break;
        case 8:
            // x->Szulo still names the old parent, since it is replaced only in row 12.
            sor = x == x->Szulo->Bal ? 9 : 10;
            break;
        case 9:
            x->ElTorol(*Kep, HatterSzin);
            x->Szulo->Bal = y;
            sor = 11;
            break;
        case 10:
            x->ElTorol(*Kep, HatterSzin);
            x->Szulo->Jobb = y;
            sor = 11;
            break;
        case 11:
            y->Bal = x;
            sor = 12;
            break;
        case 12:
            x->Szulo = y;
            x->ElRajzol(*Kep, ElSzin);
            // Erasing relies on the old coordinates, so it has to come before Elrendez assigns new
            // ones.
            ReszfaTorol(y);
            Elrendez(y);
            ReszfaRajzol(y);
            sor = 13;
            break;
        default:
            break;
    }
    ForgatWatch();
}

// Mirror of the left rotation: ForgY is the given pivot and needs a real left child, which row 1
// stores in ForgX. With y = 8, x = 5 and 5's right child 6, 5 rises and 6 becomes 8's left child.
void TPFFa::JobbraForgatLepes(std::uint8_t& sor) {
    TElem* y = ForgY;
    TElem* x = ForgX;
    switch (sor) {
        case 1:
            ForgX = y->Bal;
            sor = 2;
            break;
        case 2:
            x->ElTorol(*Kep, HatterSzin);
            y->Bal = x->Jobb;
            sor = 3;
            break;
        case 3:
            sor = Valodi(x->Jobb) ? 4 : 5;
            break;
        case 4:
            x->Jobb->ElTorol(*Kep, HatterSzin);
            x->Jobb->Szulo = y;
            x->Jobb->ElRajzol(*Kep, ElSzin);
            sor = 5;
            break;
        case 5:
            x->Szulo = y->Szulo;
            if (x->Szulo != NilT) x->ElRajzol(*Kep, ElSzin);
            sor = 6;
            break;
        case 6:
            sor = y->Szulo == NilT ? 7 : 8;
            break;
        case 7:
            Gyoker = x;
            sor = 11;
            break;
        case 8:
            // Tests the right side first, so here row 9 writes Jobb and row 10 writes Bal.
            sor = y == y->Szulo->Jobb ? 9 : 10;
            break;
        case 9:
            y->ElTorol(*Kep, HatterSzin);
            y->Szulo->Jobb = x;
            sor = 11;
            break;
        case 10:
            y->ElTorol(*Kep, HatterSzin);
            y->Szulo->Bal = x;
            sor = 11;
            break;
        case 11:
            x->Jobb = y;
            sor = 12;
            break;
        case 12:
            y->Szulo = x;
            y->ElRajzol(*Kep, ElSzin);
            ReszfaTorol(x);
            Elrendez(x);
            ReszfaRajzol(x);
            sor = 13;
            break;
        default:
            break;
    }
    ForgatWatch();
}

}  // namespace treeshow
