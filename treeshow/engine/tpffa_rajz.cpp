// Layout and drawing of TPFFa.
#include <string>

#include "treeshow/engine/tpffa.h"

namespace treeshow {

void TPFFa::GyokerHelyre(TElem* n) const {
    const int w = Kep->szelesseg() / 2;
    n->PozX = static_cast<std::int16_t>(w - TElem::Meret / 2);
    n->Eltolas = n->PozX;
    n->PozY = SzintKoz;
}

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

void TPFFa::ReszfaTorol(TElem* n) {
    if (!Valodi(n)) return;
    ReszfaTorol(n->Bal);
    n->KorTorol(*Kep, HatterSzin);
    n->ElTorol(*Kep, HatterSzin);
    ReszfaTorol(n->Jobb);
}

void TPFFa::FeketeMagassagRajzol(Vaszon& vaszon, TSzin szin, TElem* n) {
    if (!Valodi(n)) return;
    if (!Valodi(n->Szulo))
        n->FeketeMagassag = static_cast<std::uint8_t>(BalFeketeSzam(n));
    else if (n->Szin == Piros)
        n->FeketeMagassag = n->Szulo->FeketeMagassag;
    else
        n->FeketeMagassag = static_cast<std::uint8_t>(n->Szulo->FeketeMagassag - 1);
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
    const int t = vaszon.szovegMeret(cimke).szelesseg;
    vaszon.ellipszis(x + t, y - 6, x + t + TElem::Meret, y - 6 + TElem::Meret);
    const TMeret meret = vaszon.szovegMeret(kulcs);
    vaszon.szoveg(x + t + (TElem::Meret - meret.szelesseg) / 2, y - 6 + (TElem::Meret - meret.magassag) / 2,
                  kulcs);
}

}  // namespace treeshow
