/*
 * Turns mouse, menu and keyboard input into view changes on TRajzLogika and keeps the history and
 * menu states in step with them. A drag lives in huzas_, kezdo_ and sarok_ from press to release,
 * and its outline is drawn and erased by the same inverting call. New views pass through UjNezet,
 * while shifts overwrite the current entry. IndulasVege must run first, as it starts the history
 * and stores the full window size.
 */
#include "fokuszolo/tfokuszolokezelo.h"

#include "fokuszolo/fokuszolokonfig.h"
#include "viruraro_core/nagyitas.h"

namespace fokuszolo {

using viruraro::TParancs;

TFokuszoloKezelo::TFokuszoloKezelo(viruraro::TRajzLogika& logika) : logika_(logika) {
    // A full redraw paints over the rubber band, so the drag just ends.
    logika_.ujrarajzolaskor = [this] { huzas_ = false; };
    logika_.uzemmodValtozaskor = [this](const std::string& kulcs) {
        if (huzas_) {
            HuzasVege();
            logika_.Felulet().Kesz();
        }
        if (kulcs.empty()) MenuAllapot();
    };
    // A search hit's view joins the history like a zoom.
    logika_.talalatNezetkor = [this] {
        elozmeny_.Uj(logika_.Nezet());
        MenuAllapot();
    };
}

TFokuszoloKezelo::~TFokuszoloKezelo() {
    // The callbacks capture this object, and logika_ is only referenced here, so it must not keep
    // them after this object is gone.
    logika_.ujrarajzolaskor = nullptr;
    logika_.uzemmodValtozaskor = nullptr;
    logika_.talalatNezetkor = nullptr;
}

void TFokuszoloKezelo::Keret() {
    logika_.Felulet().InverzKeret(kezdo_.x, kezdo_.y, sarok_.x, sarok_.y);
}

void TFokuszoloKezelo::HuzasVege() {
    // Inverting when no outline is shown would draw one, hence the check.
    if (huzas_ && KeretLatszik()) Keret();
    huzas_ = false;
}

void TFokuszoloKezelo::KepMouseDown(bool balGomb, int x, int y) {
    // Any press ends a drag in progress; an outline left on the image would never be erased.
    if (huzas_) {
        HuzasVege();
        logika_.Felulet().Kesz();
    }
    if (!balGomb || logika_.Uzemmod() != NagyitasMod) return;
    huzas_ = true;
    // Corner equal to start means that no outline is drawn yet.
    kezdo_ = sarok_ = {x, y};
}

void TFokuszoloKezelo::KepMouseMove(bool, int x, int y) {
    if (!huzas_ || logika_.Uzemmod() != NagyitasMod) return;
    const int W = logika_.Nezet().W;
    const int H = logika_.Nezet().H;
    // Only to the right and downwards; the height follows the width in the area's proportions.
    if (!(kezdo_.x < x && kezdo_.y < y && x < W)) return;
    // The product is formed in long long so that it cannot overflow int. In a 1000 x 600 area, a
    // drag from (100, 50) to column 400 gives 300 * 600 / 1000 + 50 = 230.
    const auto lent =
        viruraro::Kerekit(static_cast<double>(static_cast<long long>(x - kezdo_.x) * H) / W + kezdo_.y);
    if (lent >= H) return;
    // Erase with the old corner before sarok_ changes; afterwards the old outline could not be
    // inverted back.
    if (KeretLatszik()) Keret();
    sarok_ = {x, static_cast<int>(lent)};
    Keret();
    logika_.Felulet().Kesz();
}

void TFokuszoloKezelo::KepMouseUp(int, int) {
    if (!huzas_ || logika_.Uzemmod() != NagyitasMod) return;
    // Erase before any redraw or message. Clearing huzas_ also keeps the mode change below from
    // inverting the outline a second time.
    HuzasVege();
    logika_.Felulet().Kesz();
    TeglalapViruraro(kezdo_.x, sarok_.x, kezdo_.y, sarok_.y);
    // Every zoom needs the menu command again.
    logika_.UzemmodBeallit("", "");
}

void TFokuszoloKezelo::TeglalapViruraro(int x1, int x2, int y1, int y2) {
    const viruraro::TNezet& regi = logika_.Nezet();
    // At least 6 base pixels are needed. A drag with no accepted move has x1 equal to x2 and is
    // refused here too.
    if (regi.AlapKoordX(x2) <= regi.AlapKoordX(x1) + 5) {
        logika_.Uzenet("Túl nagy nagyítás!");
        return;
    }
    viruraro::TNezet uj = regi;
    // Image rows grow downwards and base y upwards, so the lower row y2 gives the bottom edge.
    uj.Terulet(regi.AlapKoordX(x1), regi.AlapKoordX(x2), regi.AlapKoordY(y2), regi.AlapKoordY(y1));
    UjNezet(uj);
}

void TFokuszoloKezelo::UjNezet(const viruraro::TNezet& nezet) {
    elozmeny_.Uj(nezet);
    logika_.NezetBeallit(nezet);
    MenuAllapot();
}

void TFokuszoloKezelo::Eltolas(viruraro::TIrany irany) {
    if (!EltolasEngedelyezett()) return;
    const auto uj = viruraro::NyilEltolas(logika_.Nezet(), irany);
    if (!uj) return;
    logika_.NezetBeallit(*uj);
    // Overwriting the entry means that stepping back skips the single shifts.
    elozmeny_.AktualisAtir(*uj);
}

void TFokuszoloKezelo::Nagyitas(int irany) {
    if (!NezetValtasEngedelyezett()) return;
    const viruraro::TNezet& n = logika_.Nezet();
    const auto lepes = viruraro::KerekNagyitas(n, irany, viruraro::KozepX(n), viruraro::KozepY(n));
    switch (lepes.fajta) {
        case viruraro::TKerekEredmeny::Uj:
        // Zooming out to the initial view adds an entry, whereas the menu command restarts the
        // history.
        case viruraro::TKerekEredmeny::Kezdokep:
            UjNezet(lepes.nezet);
            break;
        case viruraro::TKerekEredmeny::TulNagy:
            logika_.Uzenet("Túl nagy nagyítás!");
            break;
        case viruraro::TKerekEredmeny::Valtozatlan:
            break;
    }
}

void TFokuszoloKezelo::ElozmenyLepes(bool elore) {
    // At either end of the history nothing is redrawn.
    if (!(elore ? elozmeny_.Elore() : elozmeny_.Vissza())) return;
    logika_.NezetBeallit(elozmeny_.Aktualis());
    MenuAllapot();
}

void TFokuszoloKezelo::Parancs(TParancs parancs) {
    switch (parancs) {
        case TParancs::Kezdokep:  // the shared logic has drawn the initial view already
            elozmeny_.Kezdes(logika_.Nezet());
            MenuAllapot();
            break;
        case TParancs::Vissza:
            ElozmenyLepes(false);
            break;
        case TParancs::Elore:
            ElozmenyLepes(true);
            break;
        case TParancs::Mozgatas:
            if (mozgatasDialogus) mozgatasDialogus();
            break;
        default:
            break;
    }
}

void TFokuszoloKezelo::IndulasVege() {
    elozmeny_.Kezdes(logika_.Nezet());
    if (teljesMeret) std::tie(teljesSzelesseg_, teljesMagassag_) = teljesMeret();
    teljesMeret_ = true;
    MenuAllapot();
}

void TFokuszoloKezelo::AblakAtmeretezve(int szelesseg, int magassag) {
    teljesMeret_ = szelesseg == teljesSzelesseg_ && magassag == teljesMagassag_;
    MenuAllapot();
}

void TFokuszoloKezelo::MenuAllapot() {
    if (!menuEngedelyez) return;
    // Positions count from 1, so above 1 there is an earlier view. At 2 of 3 all five items are
    // on, at 1 of 1 only MenuNagyitas.
    const bool visszaLehet = teljesMeret_ && elozmeny_.Poz() > 1;
    menuEngedelyez(MenuNagyitas, teljesMeret_);
    menuEngedelyez(MenuKezdokep, visszaLehet);
    menuEngedelyez(MenuVissza, visszaLehet);
    menuEngedelyez(MenuElore, teljesMeret_ && elozmeny_.Poz() < elozmeny_.Szam());
    menuEngedelyez(MenuMozgatas, visszaLehet);
}

}  // namespace fokuszolo
