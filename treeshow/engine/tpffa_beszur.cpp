// Insertion and its fix-up as step machines; lines are rows of PFFabaBeszurKod and
// PFFabaBeszurJavitKod.
#include <string>

#include "treeshow/engine/tpffa.h"

namespace treeshow {

namespace {
// Drawing and erasing must use this same text, because its width decides where the circle goes.
const std::string UjCsucsCimke = "Új csúcs:";
constexpr int CimkeX = 10;
constexpr int UjCsucsY = 40;
}  // namespace

// Rows 3 to 7 loop down the tree with Y trailing one node behind X, rows 8 to 13 link Z under Y,
// and rows 14 to 16 complete it. UjKulcs must be set before row 0. Row 18 has no case, so sor
// rests there and further calls only refresh the watch rows; Z is then ready for BeszurJavitLepes.
void TPFFa::BeszurLepes(std::uint8_t& sor) {
    switch (sor) {
        case 0:
            CsucsCimke(*Kep, CimkeX, UjCsucsY, szinek::Feher, szinek::Kek, std::to_string(UjKulcs),
                       UjCsucsCimke);
            sor = 1;
            break;
        case 1:
            Z = UjElem(UjKulcs);
            Y = NilT;
            sor = 2;
            break;
        case 2:
            X = Gyoker;
            sor = 3;
            break;
        case 3:
            if (!Valodi(X)) {
                sor = 8;
            } else {
                KekKiemel(X);
                sor = 4;
            }
            break;
        case 4:
            Y = X;
            sor = 5;
            break;
        case 5:
            // Equal keys go right: a second 5 meeting a 5 takes row 7.
            sor = Z->Kulcs < X->Kulcs ? 6 : 7;
            break;
        case 6:
        case 7:
            NormalRajzol(X);
            X = sor == 6 ? X->Bal : X->Jobb;
            KekKiemel(X);
            sor = 3;
            break;
        case 8:
            Z->Szulo = Y;
            sor = 9;
            break;
        case 9:
            sor = Y == NilT ? 10 : 11;
            break;
        case 10:
            // Z is not the root yet, so in the Sorrend layout the column search walks an empty
            // tree and counts no equal keys, which is right for a first node.
            GyokerHelyre(Z);
            Gyoker = Z;
            sor = 14;
            break;
        case 11:
            Z->Eltolas = static_cast<std::int16_t>(Z->Szulo->Eltolas / 2);
            Z->PozY = static_cast<std::int16_t>(Z->Szulo->PozY + Szintkoz());
            sor = Z->Kulcs < Y->Kulcs ? 12 : 13;
            break;
        case 12:
        case 13:
            if (sor == 12) {
                Z->PozX = static_cast<std::int16_t>(Z->Szulo->PozX - Z->Eltolas);
                Y->Bal = Z;
            } else {
                Z->PozX = static_cast<std::int16_t>(Z->Szulo->PozX + Z->Eltolas);
                Y->Jobb = Z;
            }
            // Z is linked by now, so SorrendX can find it from the root. Its child links are still
            // null, and the walk stops at them.
            if (Elrendezes == TElrendezes::Sorrend) Z->PozX = static_cast<std::int16_t>(SorrendX(Z));
            NormalRajzol(Z->Szulo);
            Z->ElRajzol(*Kep, ElSzin);
            KekKiemel(Z);
            sor = 14;
            break;
        case 14:
            Z->Bal = NilT;
            sor = 15;
            break;
        case 15:
            Z->Jobb = NilT;
            sor = 16;
            break;
        case 16:
            // A red node adds no black to its path, so black heights stay equal and the one rule
            // that can break here is red under red, or a red root.
            Z->Szin = Piros;
            NormalRajzol(Z);
            sor = 17;
            break;
        case 17:
            sor = 18;
            break;
        default:
            break;
    }
    WatchSor(1, "Gyökér", Gyoker);
    WatchSor(2, "z", Z);
    WatchSor(3, "x", X);
    WatchSor(4, "y", Y);
}

// Starts at row 1 with Z red. Rows 3 to 14 serve a parent that is a left child, rows 15 to 26 the
// mirror case. Rows 28 to 31 have no case: this method sets ForgX or ForgY and stops there, so the
// rotation has to be stepped separately and sor moved on from outside.
void TPFFa::BeszurJavitLepes(std::uint8_t& sor) {
    switch (sor) {
        case 1:
            sor = PirosE(Z->Szulo) ? 2 : 27;
            break;
        case 2:
            // A red parent cannot be the root, which is black, so the grandparent is a real node.
            sor = Z->Szulo == Z->Szulo->Szulo->Bal ? 3 : 15;
            break;
        case 3:
        case 15:
            Y = sor == 3 ? Z->Szulo->Szulo->Jobb : Z->Szulo->Szulo->Bal;
            sor = static_cast<std::uint8_t>(sor + 1);
            break;
        case 4:
        case 16:
            // With a red uncle row 4 goes to 5 and row 16 to 17; otherwise they jump to 9 and 21.
            sor = PirosE(Y) ? sor + 1 : sor + 5;
            break;
        case 5:
        case 17:
            Fest(Z->Szulo, Fekete);
            ++sor;
            break;
        case 6:
        case 18:
            Fest(Y, Fekete);
            ++sor;
            break;
        case 7:
        case 19:
            Fest(Z->Szulo->Szulo, Piros);
            ++sor;
            break;
        case 8:
        case 20:
            // The grandparent has just turned red and may now clash with its own parent, so the
            // check restarts two levels higher.
            Z = Z->Szulo->Szulo;
            sor = 1;
            break;
        case 9:
            sor = Z == Z->Szulo->Jobb ? 10 : 12;
            break;
        case 21:
            sor = Z == Z->Szulo->Bal ? 22 : 24;
            break;
        case 10:
        case 22:
            // Z sits on the inner side. Making its parent the pivot means that after the rotation
            // Z is again the lower of the two red nodes, now on the outer side.
            Z = Z->Szulo;
            ++sor;
            break;
        case 11:
            ForgX = Z;
            sor = 28;
            break;
        case 23:
            ForgY = Z;
            sor = 30;
            break;
        case 12:
        case 24:
            Fest(Z->Szulo, Fekete);
            ++sor;
            break;
        case 13:
        case 25:
            Fest(Z->Szulo->Szulo, Piros);
            ++sor;
            break;
        case 14:
            ForgY = Z->Szulo->Szulo;
            sor = 29;
            break;
        case 26:
            ForgX = Z->Szulo->Szulo;
            sor = 31;
            break;
        case 27:
            // Recolouring may have reddened the root, and a first node starts red. Blackening the
            // root adds one black to every path, so they stay equal. sor remains 27.
            Fest(Gyoker, Fekete);
            CsucsCimke(*Kep, CimkeX, UjCsucsY, HatterSzin, HatterSzin, "", UjCsucsCimke);
            break;
        default:
            break;
    }
    WatchSor(1, "Gyökér", Gyoker);
    WatchSor(2, "z", Z);
    WatchSor(3, "y", Y);
    WatchSorUrit(4);
}

}  // namespace treeshow
