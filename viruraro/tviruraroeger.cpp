/*
 * Turns mouse, wheel and arrow input into new views: functions of the shared core compute a
 * TNezet, and logika_ receives it. A drag runs press, move, release; the press stores a reference
 * point, and each applied move shifts the view by the distance from it and then advances it. Wheel
 * rotation is collected in gyujto_ and handed on as single steps to Lepes, which keyboard zoom
 * calls directly.
 */
#include "viruraro/tviruraroeger.h"

#include <cstdlib>

#include "viruraro_core/nagyitas.h"

namespace viruraro {

void TViruraroEger::KepMouseDown(bool balGomb, int x, int y) {
    if (!balGomb || logika_.Nezet().KezdoNezet()) return;
    elokeszitve_ = true;
    huzas_ = false;
    kezdoX_ = refX_ = x;
    kezdoY_ = refY_ = y;
}

void TViruraroEger::KepMouseMove(bool balLenyomva, int x, int y) {
    if (!elokeszitve_ || !balLenyomva) return;
    if (!huzas_) {
        // Waits while both axes stay under 5 pixels: (4, 4) is still a click, (5, 0) starts the
        // drag.
        if (std::abs(x - kezdoX_) < HuzasKuszob && std::abs(y - kezdoY_) < HuzasKuszob) return;
        huzas_ = true;
    }
    const TNezet& n = logika_.Nezet();
    // A move inside the dead band has direction 5 and is refused too; the reference then stays, so
    // small moves add up.
    if (HuzasTiltott(n, HuzasIrany(x, y, refX_, refY_))) return;
    logika_.NezetBeallit(HuzasNezet(n, x, y, refX_, refY_));
    refX_ = x;
    refY_ = y;
}

void TViruraroEger::KepMouseUp(int, int) {
    elokeszitve_ = huzas_ = false;
}

void TViruraroEger::Kerek(int delta, int x, int y) {
    const int lepesek = gyujto_.Lepesek(delta);
    for (int i = 0; i < std::abs(lepesek); ++i) {
        // A refusal or a return to the initial view drops the remaining steps of this event.
        if (!Lepes(lepesek > 0 ? 1 : -1, x, y)) return;
    }
}

bool TViruraroEger::Lepes(int irany, int x, int y) {
    const auto lepes = KerekNagyitas(logika_.Nezet(), irany, x, y);
    switch (lepes.fajta) {
        case TKerekEredmeny::Uj:
            logika_.NezetKerelem(lepes.nezet);
            return true;
        case TKerekEredmeny::Kezdokep:
            logika_.Kezdokep();
            break;
        case TKerekEredmeny::TulNagy:
            gyujto_.Urit();
            logika_.FuggoRajzolas();
            // The box runs a modal loop in which more wheel events arrive.
            if (UzenetEngedve) {
                UzenetEngedve = false;
                logika_.Uzenet("Túl nagy nagyítás!");
                UzenetEngedve = true;
            }
            break;
        case TKerekEredmeny::Valtozatlan:
            break;
    }
    return false;
}

void TViruraroEger::Eltolas(TIrany irany) {
    logika_.FuggoRajzolas();
    if (auto uj = NyilEltolas(logika_.Nezet(), irany)) logika_.NezetBeallit(*uj);
}

void TViruraroEger::UjNezet(const TNezet& nezet) {
    TNezet uj = nezet;
    // A view this large cannot be shifted inside the base area.
    if (uj.Jobb - uj.Bal >= uj.W || uj.Fent - uj.Lent >= uj.H) {
        uj.Kezdokep();
    } else {
        uj.NezetKorlatoz(uj.Bal, uj.Jobb, uj.Fent, uj.Lent);
        uj.SzorzoBeallit();
    }
    logika_.NezetBeallit(uj);
}

void TViruraroEger::Nagyitas(int irany) {
    Lepes(irany, KozepX(logika_.Nezet()), KozepY(logika_.Nezet()));
}

}  // namespace viruraro
