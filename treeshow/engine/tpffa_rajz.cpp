// Layout and drawing of TPFFa.
#include <algorithm>
#include <string>

#include "treeshow/engine/tpffa.h"

namespace treeshow {

// Eltolas starts as the root's distance from the left edge and is halved at each level. From 300
// the leftmost nodes land at 150, 75, 37 and so on, and thus stay on the surface.
void TPFFa::GyokerHelyre(TElem* n) const {
    const int w = Kep->szelesseg() / 2;
    n->PozX = static_cast<std::int16_t>(w - TElem::Meret / 2);
    n->Eltolas = n->PozX;
    n->PozY = SzintKoz;
    if (Elrendezes == TElrendezes::Sorrend) {
        n->PozX = static_cast<std::int16_t>(SorrendX(n));
        n->PozY = SorrendTeto;
    }
}

void TPFFa::HelyekBeallit(std::vector<std::uint8_t> kulcsok) {
    // SorrendX does a binary search in this list, so it must be sorted. Duplicates stay, one slot
    // for each.
    std::sort(kulcsok.begin(), kulcsok.end());
    Helyek = std::move(kulcsok);
}

std::vector<std::uint8_t> TPFFa::Kulcsok() const {
    std::vector<std::uint8_t> kulcsok;
    // The lambda gets itself as an argument because it cannot name itself for the recursion.
    const auto bejar = [&](const auto& onmaga, const TElem* n) -> void {
        if (!Valodi(n)) return;
        onmaga(onmaga, n->Bal);
        kulcsok.push_back(n->Kulcs);
        onmaga(onmaga, n->Jobb);
    };
    bejar(bejar, Gyoker);
    return kulcsok;
}

// Equal keys take consecutive slots in their in-order sequence: an inserted duplicate goes to the
// right of those already in the tree, so the slots of the others never move.
int TPFFa::SorrendX(const TElem* n) const {
    // The slot is the first position of the key in Helyek plus the number of equal keys before n
    // in the tree. With Helyek 3, 5, 5, 9 the second 5 gets 1 + 1 = 2.
    int egyenloElotte = 0;
    bool megvan = false;
    const auto bejar = [&](const auto& onmaga, const TElem* m) -> void {
        if (!Valodi(m) || megvan) return;
        onmaga(onmaga, m->Bal);
        if (megvan) return;
        if (m == n) {
            megvan = true;
            return;
        }
        if (m->Kulcs == n->Kulcs) ++egyenloElotte;
        onmaga(onmaga, m->Jobb);
    };
    bejar(bejar, Gyoker);
    // At least one slot, so an empty list still leaves a valid range for the clamp below.
    const int db = std::max(static_cast<int>(Helyek.size()), 1);
    const int also =
        static_cast<int>(std::lower_bound(Helyek.begin(), Helyek.end(), n->Kulcs) - Helyek.begin());
    const int hely = std::clamp(also + egyenloElotte, 0, db - 1);
    const int szeles = Kep->szelesseg() - PanelAtfedes - 2 * Margo;
    // Columns shrink once they no longer fit. If 600 pixels remain after one node's width, 11 keys
    // get min(46, 60) = 46 and 31 keys get min(46, 20) = 20. A single key gets 0, which avoids
    // dividing by zero.
    const int koz = db > 1 ? std::min(MaxOszlopKoz, (szeles - TElem::Meret) / (db - 1)) : 0;
    const int bal = Margo + (szeles - ((db - 1) * koz + TElem::Meret)) / 2;
    return bal + hely * koz;
}

// Places a node before its children, because they take their offset and height from it. The parent
// of n must therefore be placed already.
void TPFFa::Elrendez(TElem* n) {
    if (!Valodi(n)) return;
    TElem* p = n->Szulo;
    if (!Valodi(p)) {
        GyokerHelyre(n);
    } else {
        n->Eltolas = static_cast<std::int16_t>(p->Eltolas / 2);
        n->PozY = static_cast<std::int16_t>(p->PozY + SzintKoz);
        if (n == p->Bal) n->PozX = static_cast<std::int16_t>(p->PozX - n->Eltolas);
        if (n == p->Jobb) n->PozX = static_cast<std::int16_t>(p->PozX + n->Eltolas);
        if (Elrendezes == TElrendezes::Sorrend) {
            n->PozX = static_cast<std::int16_t>(SorrendX(n));
            n->PozY = static_cast<std::int16_t>(p->PozY + SorrendSzintKoz);
        }
    }
    Elrendez(n->Bal);
    Elrendez(n->Jobb);
}

void TPFFa::NormalRajzol(const TElem* n) {
    if (n == nullptr) return;
    n->Rajzol(*Kep, n->Szin == Piros ? PirosFeliratSzin : FeketeFeliratSzin);
}

void TPFFa::KekKiemel(const TElem* n) {
    if (n != nullptr) n->Kiemel(*Kep, szinek::Kek, szinek::Feher);
}

// Changes colour and picture together, so the fix-up steps need no separate redraw.
void TPFFa::Fest(TElem* n, std::uint8_t szin) {
    if (n == nullptr) return;
    n->Szin = szin;
    NormalRajzol(n);
}

void TPFFa::ReszfaRajzol(TElem* n) {
    if (!Valodi(n)) return;
    ReszfaRajzol(n->Bal);
    NormalRajzol(n);
    if (n->Szulo != NilT) n->ElRajzol(*Kep, ElSzin);
    ReszfaRajzol(n->Jobb);
}

// Uses the stored positions and parent links, so it must run before either changes in the layout.
void TPFFa::ReszfaTorol(TElem* n) {
    if (!Valodi(n)) return;
    ReszfaTorol(n->Bal);
    n->KorTorol(*Kep, HatterSzin);
    n->ElTorol(*Kep, HatterSzin);
    ReszfaTorol(n->Jobb);
}

// The root takes the black count of its left spine, a red child repeats its parent's value and a
// black child has one less. Under a root with 2, a red child shows 2 and a black one 1. Passing
// the background colour erases the labels, provided colours and positions are as they were when
// drawn.
void TPFFa::FeketeMagassagRajzol(Vaszon& vaszon, TSzin szin, TElem* n) {
    if (!Valodi(n)) return;
    if (!Valodi(n->Szulo))
        n->FeketeMagassag = static_cast<std::uint8_t>(BalFeketeSzam(n));
    else if (n->Szin == Piros)
        n->FeketeMagassag = n->Szulo->FeketeMagassag;
    else
        n->FeketeMagassag = static_cast<std::uint8_t>(n->Szulo->FeketeMagassag - 1);
    // The height is stored even when no label is drawn, since the children derive theirs from it.
    if (n->PozY != 0) {
        const std::string szoveg = std::to_string(n->FeketeMagassag);
        vaszon.betuSzin(szin);
        vaszon.betuMeret(11);
        vaszon.ecsetAtlatszo();
        vaszon.szoveg(n->PozX - vaszon.szovegMeret(szoveg).szelesseg, n->PozY, szoveg);
    }
    FeketeMagassagRajzol(vaszon, szin, n->Bal);
    FeketeMagassagRajzol(vaszon, szin, n->Jobb);
}

void TPFFa::CsucsCimke(Vaszon& vaszon, int x, int y, TSzin felirat, TSzin kor, const std::string& kulcs,
                       const std::string& cimke) {
    vaszon.ecsetSzin(HatterSzin);
    vaszon.tollSzin(HatterSzin);
    vaszon.betuMeret(11);
    // White captions vanish on a light background; erasing (felirat == kor) keeps its colour.
    vaszon.betuSzin(felirat == kor ? felirat : OlvashatoSzin(HatterSzin));
    vaszon.szoveg(x, y, cimke);
    vaszon.ecsetSzin(kor);
    vaszon.betuMeret(12);
    // Measured after the size becomes 12, in drawing and erasing alike, so the circle lands on the
    // same spot both times.
    const int t = vaszon.szovegMeret(cimke).szelesseg;
    vaszon.ellipszis(x + t, y - 6, x + t + TElem::Meret, y - 6 + TElem::Meret);
    const TMeret meret = vaszon.szovegMeret(kulcs);
    vaszon.betuSzin(felirat);
    vaszon.szoveg(x + t + (TElem::Meret - meret.szelesseg) / 2, y - 6 + (TElem::Meret - meret.magassag) / 2,
                  kulcs);
}

}  // namespace treeshow
