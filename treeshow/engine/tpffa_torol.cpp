// Deletion and its fix-up as step machines; lines are rows of PFFabolTorolKod and
// PFFabolTorolJavitKod.
#include <string>

#include "treeshow/engine/tpffa.h"

namespace treeshow {

namespace {
// Row 17 erases both captions by drawing these same texts at the same places in the background
// colour.
const std::string TorlendoCimke = "Törlendő csúcs:";
const std::string KovetkezoCimke = "Fában következő:";
constexpr int CimkeX = 10;
constexpr int TorlendoY = 40;
constexpr int KovetkezoY = 70;
}  // namespace

// Z must be a real node before row 0. Y becomes the node to splice out and X the child that takes
// its place, possibly the sentinel. After a black Y, sor rests at 18, which has no case, so that
// TorolJavitLepes can run; row 17 clears the captions and resets Z and sor.
void TPFFa::TorolLepes(std::uint8_t& sor) {
    switch (sor) {
        case 0:
            CsucsCimke(*Kep, CimkeX, TorlendoY, szinek::Feher, szinek::Kek, std::to_string(Z->Kulcs),
                       TorlendoCimke);
            sor = 1;
            break;
        case 1:
            KekKiemel(Z);
            sor = Z->Bal == NilT || Z->Jobb == NilT ? 2 : 3;
            break;
        case 2:
            Y = Z;
            sor = 4;
            break;
        case 3:
            // Z has two children here, so the successor is the minimum of its right subtree and
            // has no left child. For Z = 5 with children 3 and 8, and 6 left of 8, Y is 6.
            Y = FaKovetkezo(Z);
            CsucsCimke(*Kep, CimkeX, KovetkezoY, szinek::Feher, szinek::Lila, std::to_string(Y->Kulcs),
                       KovetkezoCimke);
            Y->Kiemel(*Kep, szinek::Lila, szinek::Feher);
            sor = 4;
            break;
        case 4:
            sor = Y->Bal == NilT ? 6 : 5;
            break;
        case 5:
            X = Y->Bal;
            sor = 7;
            break;
        case 6:
            X = Y->Jobb;
            sor = 7;
            break;
        case 7:
            X->ElTorol(*Kep, HatterSzin);
            // Set even when X is the sentinel: the fix-up reaches the sibling through X->Szulo.
            X->Szulo = Y->Szulo;
            if (X->Szulo != NilT) X->ElRajzol(*Kep, ElSzin);
            sor = 8;
            break;
        case 8:
            sor = Y->Szulo == NilT ? 9 : 10;
            break;
        case 9:
            Gyoker = X;
            Y->KorTorol(*Kep, HatterSzin);
            sor = 13;
            break;
        case 10:
            sor = Y == Y->Szulo->Bal ? 11 : 12;
            break;
        case 11:
        case 12:
            // Y's own links are left alone, so its edge can still be found and row 15 can still
            // read its colour.
            Y->ElTorol(*Kep, HatterSzin);
            Y->KorTorol(*Kep, HatterSzin);
            (sor == 11 ? Y->Szulo->Bal : Y->Szulo->Jobb) = X;
            sor = 13;
            break;
        case 13:
            // When Z itself was spliced out, X's subtree has moved up one level and is laid out
            // again here. Otherwise Y lay below Z, and row 14 redoes the whole subtree of Z.
            if (Y == Z) {
                ReszfaTorol(X);
                Elrendez(X);
                ReszfaRajzol(X);
                sor = 15;
            } else {
                sor = 14;
            }
            break;
        case 14:
            // Only the key moves; Z keeps its colour and links. In the Sorrend layout the new key
            // also changes Z's column, so Z is laid out again.
            Z->Kulcs = Y->Kulcs;
            NormalRajzol(Z);
            ReszfaTorol(Z);
            Elrendez(Z);
            ReszfaRajzol(Z);
            sor = 15;
            break;
        case 15:
            // Losing a red node leaves black heights equal. Losing a black one leaves the paths
            // through X one short.
            sor = Y->Szin == Fekete ? 16 : 17;
            break;
        case 16:
            sor = 18;
            break;
        case 17:
            CsucsCimke(*Kep, CimkeX, TorlendoY, HatterSzin, HatterSzin, "", TorlendoCimke);
            CsucsCimke(*Kep, CimkeX, KovetkezoY, HatterSzin, HatterSzin, "", KovetkezoCimke);
            Z = NilT;
            sor = 0;
            break;
        default:
            break;
    }
    WatchSor(1, "Gyökér", Gyoker);
    WatchSor(2, "x", X);
    WatchSor(3, "y", Y);
    WatchSor(4, "z", Z);
}

// Starts at row 1 with X heading the side that lacks one black. Rows 7, 20 and 34 set ForgX for a
// left rotation, rows 15, 26 and 39 set ForgY for a right one. That rotation must be stepped to
// its end before the next row runs, because rows such as 8 and 16 read the sibling it brings in.
void TPFFa::TorolJavitLepes(std::uint8_t& sor) {
    switch (sor) {
        case 1:
            sor = X == Gyoker || PirosE(X) ? 41 : 2;
            break;
        case 2:
            // Also works when X is the sentinel: the other side still has a black node, so the
            // sibling is real and the two links differ.
            sor = X == X->Szulo->Bal ? 3 : 22;
            break;
        // Left-hand case: w is the right sibling.
        case 3:
        case 8:
        case 16:
            W = X->Szulo->Jobb;
            ++sor;
            break;
        case 4:
            sor = PirosE(W) ? 5 : 9;
            break;
        case 5:
            Fest(W, Fekete);
            sor = 6;
            break;
        case 6:
            // Red sibling: after this recolouring and the rotation X has a black sibling, and no
            // path has changed its black count.
            Fest(X->Szulo, Piros);
            sor = 7;
            break;
        case 7:
        case 20:
            ForgX = X->Szulo;
            ++sor;
            break;
        case 9:
            // With no red nephew, reddening W shortens its side as well, and row 11 passes the
            // shortage up to the parent.
            sor = PirosE(W->Bal) || PirosE(W->Jobb) ? 12 : 10;
            break;
        case 10:
            Fest(W, Piros);
            sor = 11;
            break;
        case 11:
            X = X->Szulo;
            sor = 1;
            break;
        case 12:
            // Row 17 needs the outer nephew red. If only the inner one is, rows 13 to 15 and a
            // rotation first bring a red node to the outer side.
            sor = PirosE(W->Jobb) ? 17 : 13;
            break;
        case 13:
            Fest(W->Bal, Fekete);
            sor = 14;
            break;
        case 14:
            Fest(W, Piros);
            sor = 15;
            break;
        case 15:
            ForgY = W;
            sor = 16;
            break;
        case 17:
        case 36:
            // W will take the parent's place and so takes its colour. The parent and the outer
            // nephew turn black, which gives X's side the missing black and keeps the count on W's
            // side.
            W->Szin = X->Szulo->Szin;
            NormalRajzol(W);
            ++sor;
            break;
        case 18:
        case 37:
            Fest(X->Szulo, Fekete);
            ++sor;
            break;
        case 19:
            Fest(W->Jobb, Fekete);
            sor = 20;
            break;
        case 21:
        case 40:
            // The tree is balanced now; making X the root lets row 1 go straight to 41.
            X = Gyoker;
            sor = 1;
            break;
        // Right-hand case: w is the left sibling.
        case 22:
        case 27:
        case 35:
            W = X->Szulo->Bal;
            ++sor;
            break;
        case 23:
            sor = PirosE(W) ? 24 : 28;
            break;
        case 24:
            Fest(W, Fekete);
            sor = 25;
            break;
        case 25:
            Fest(X->Szulo, Piros);
            sor = 26;
            break;
        case 26:
        case 39:
            ForgY = X->Szulo;
            ++sor;
            break;
        case 28:
            sor = PirosE(W->Jobb) || PirosE(W->Bal) ? 31 : 29;
            break;
        case 29:
            Fest(W, Piros);
            sor = 30;
            break;
        case 30:
            X = X->Szulo;
            sor = 1;
            break;
        case 31:
            // In the mirror case the outer nephew is the left child.
            sor = PirosE(W->Bal) ? 36 : 32;
            break;
        case 32:
            Fest(W->Jobb, Fekete);
            sor = 33;
            break;
        case 33:
            Fest(W, Piros);
            sor = 34;
            break;
        case 34:
            ForgX = W;
            sor = 35;
            break;
        case 38:
            Fest(W->Bal, Fekete);
            sor = 39;
            break;
        case 41:
            // A red X absorbs the missing black by turning black; at the root the shortage affects
            // all paths equally. sor stays 41, and the sentinel is coloured but not drawn.
            X->Szin = Fekete;
            if (X != NilT) NormalRajzol(X);
            break;
        default:
            break;
    }
    WatchSor(1, "Gyökér", Gyoker);
    WatchSor(2, "w", W);
    WatchSor(3, "x", X);
    WatchSorUrit(4);
}

}  // namespace treeshow
