/*
 * Draws and erases a node and the edge to its parent by setting pen, brush and font, then issuing
 * the shapes. Erasing repaints the same shape in the background colour, so it must run while PozX,
 * PozY and Szulo still hold the values used for drawing.
 */
#include "treeshow/engine/telem.h"

#include <string>

namespace treeshow {

namespace {

void KozepreIr(Vaszon& vaszon, int x, int y, const std::string& szoveg) {
    const TMeret meret = vaszon.szovegMeret(szoveg);
    // Half of the leftover space goes before the text: a 14 x 16 text starts 8 right of and 7
    // below the corner.
    vaszon.szoveg(x + (TElem::Meret - meret.szelesseg) / 2, y + (TElem::Meret - meret.magassag) / 2, szoveg);
}

}  // namespace

void TElem::Rajzol(Vaszon& vaszon, TSzin felirat) const {
    if (PozY == 0) return;
    const TSzin kitoltes = Szin == Piros ? szinek::Piros : szinek::Fekete;
    vaszon.ecsetSzin(kitoltes);
    vaszon.tollSzin(szinek::Fekete);
    vaszon.betuSzin(felirat);
    vaszon.betuMeret(12);
    vaszon.ellipszis(PozX, PozY, PozX + Meret, PozY + Meret);
    KozepreIr(vaszon, PozX, PozY, std::to_string(Kulcs));
}

void TElem::Kiemel(Vaszon& vaszon, TSzin kitoltes, TSzin felirat) const {
    if (PozY == 0) return;
    vaszon.tollSzin(kitoltes);
    vaszon.ecsetSzin(kitoltes);
    vaszon.betuSzin(felirat);
    vaszon.betuMeret(12);
    vaszon.ellipszis(PozX, PozY, PozX + Meret, PozY + Meret);
    KozepreIr(vaszon, PozX, PozY, std::to_string(Kulcs));
}

void TElem::KorTorol(Vaszon& vaszon, TSzin hatter) const {
    if (PozY == 0) return;
    vaszon.tollSzin(hatter);
    vaszon.ecsetSzin(hatter);
    vaszon.ellipszis(PozX, PozY, PozX + Meret, PozY + Meret);
}

void TElem::ElRajzol(Vaszon& vaszon, TSzin szin) const {
    if (PozY == 0 || Szulo == nullptr) return;
    vaszon.tollSzin(szin);
    // A parent at (345, 70) and a child at (173, 140) give a line from (360, 100) to (188, 140).
    vaszon.vonal(Szulo->PozX + Meret / 2, Szulo->PozY + Meret, PozX + Meret / 2, PozY);
}

void TElem::ElTorol(Vaszon& vaszon, TSzin hatter) const {
    ElRajzol(vaszon, hatter);
}

}  // namespace treeshow
