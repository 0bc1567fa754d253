/*
 * Turns each drawing call into a record that is painted on the target surface and appended to a
 * list, and repaints earlier pictures from that list. Positions are absolute: the call at position
 * p sits at index p - Kezdet, so dropping old calls from the front leaves later positions valid.
 * New and replayed calls go through the same execution step, which keeps the tool state in Most
 * equal to the target's.
 */
#include "treeshow/engine/rogzitovaszon.h"

#include <algorithm>

#include "treeshow/engine/kozos.h"

namespace treeshow {

void TRogzitoVaszon::Rogzit(Hivas hivas) {
    const std::size_t utolso = Kitoltesek.empty() ? Kezdet : Kitoltesek.back().hely;
    if (hivas.fajta == Fajta::Kitolt && EgeszFelulet(hivas.a, hivas.b, hivas.c, hivas.d)) {
        // Pushed before the call runs, so Most still holds the tools the fill itself needs on
        // replay.
        Kitoltesek.push_back({Hossz(), Most, nullptr});
    } else if (Hossz() - utolso >= KepKoz && MutatottHely == Hossz()) {
        // A copy is right only while the surface shows the newest position. With no earlier
        // starting point and Kezdet 0, the call at position 3000 triggers the first one, taken
        // before that call is painted. A null result adds nothing, so the next call tries again.
        if (auto kep = Cel.kepMentes()) {
            KepBajtok += kep->bajt();
            Kitoltesek.push_back({Hossz(), Most, std::move(kep)});
        }
    }
    Vegrehajt(hivas);
    // Counted before the move below empties the text.
    SzovegBajtok += SzovegBajt(hivas.szoveg);
    Hivasok.push_back(std::move(hivas));
    MutatottHely = Hossz();
}

bool TRogzitoVaszon::EgeszFelulet(int x1, int y1, int x2, int y2) const {
    return x1 <= 0 && y1 <= 0 && x2 >= Cel.szelesseg() && y2 >= Cel.magassag();
}

void TRogzitoVaszon::Vegrehajt(const Hivas& h) {
    switch (h.fajta) {
        case Fajta::Toll:
            Most.toll = h.szin;
            Cel.tollSzin(h.szin);
            break;
        case Fajta::Ecset:
            Most.ecset = h.szin;
            Most.atlatszo = false;
            Cel.ecsetSzin(h.szin);
            break;
        case Fajta::Atlatszo:
            Most.atlatszo = true;
            Cel.ecsetAtlatszo();
            break;
        case Fajta::Betu:
            Most.betu = h.szin;
            Cel.betuSzin(h.szin);
            break;
        case Fajta::Meret:
            Most.meret = h.a;
            Cel.betuMeret(h.a);
            break;
        case Fajta::Ellipszis:
            Cel.ellipszis(h.a, h.b, h.c, h.d);
            break;
        case Fajta::Vonal:
            Cel.vonal(h.a, h.b, h.c, h.d);
            break;
        case Fajta::Szoveg:
            Cel.szoveg(h.a, h.b, h.szoveg);
            break;
        case Fajta::Kitolt:
            Cel.kitolt(h.a, h.b, h.c, h.d);
            break;
    }
}

void TRogzitoVaszon::EszkozokBeallit(const Eszkozok& e) {
    if (e.toll) Cel.tollSzin(*e.toll);
    if (e.ecset) Cel.ecsetSzin(*e.ecset);
    // Must follow the solid brush: choosing a colour ends transparency, as in Vegrehajt.
    if (e.atlatszo) Cel.ecsetAtlatszo();
    if (e.betu) Cel.betuSzin(*e.betu);
    if (e.meret) Cel.betuMeret(*e.meret);
    Most = e;
}

std::vector<TRogzitoVaszon::Kitoltes>::const_iterator TRogzitoVaszon::Kiindulas(std::size_t hossz) const {
    const auto utolso = std::find_if(Kitoltesek.rbegin(), Kitoltesek.rend(), [&](const Kitoltes& k) {
        // The picture of position n holds calls 0 to n - 1. A fill at 10 therefore serves position
        // 11 but not 10, while a copy at 10 already is the picture of 10.
        return k.hely < hossz || (k.kep && k.hely == hossz);
    });
    return utolso == Kitoltesek.rend() ? Kitoltesek.end() : std::prev(utolso.base());
}

void TRogzitoVaszon::Visszajatszik(std::size_t hossz) {
    hossz = std::clamp(hossz, Kezdet, Hossz());
    const auto utolso = Kiindulas(hossz);
    std::size_t tol = Kezdet;
    if (utolso != Kitoltesek.end()) {
        tol = utolso->hely;
        if (utolso->kep) Cel.kepVisszatolt(*utolso->kep);
        // The calls before tol are skipped, so the tools they chose have to be set here.
        EszkozokBeallit(utolso->eszkozok);
    }
    // Vegrehajt rather than Rogzit, so a replay adds no records.
    for (std::size_t i = tol; i < hossz; ++i) Vegrehajt(Hivasok[i - Kezdet]);
    MutatottHely = hossz;
}

void TRogzitoVaszon::Tovabbjatszik(std::size_t tol, std::size_t ig) {
    tol = std::max(tol, Kezdet);
    ig = std::min(ig, Hossz());
    for (std::size_t i = tol; i < ig; ++i) Vegrehajt(Hivasok[i - Kezdet]);
    MutatottHely = ig;
}

void TRogzitoVaszon::Csonkol(std::size_t hossz) {
    if (hossz >= Hossz()) return;
    hossz = std::max(hossz, Kezdet);
    Kivesz(hossz - Kezdet, Hivasok.size());
    // Starting points are in rising order of position, so everything from the first match on goes.
    KitoltesEldob(std::find_if(Kitoltesek.cbegin(), Kitoltesek.cend(),
                               [&](const Kitoltes& k) { return k.hely >= hossz; }),
                  Kitoltesek.cend());
    MutatottHely = std::min(MutatottHely, hossz);
}

void TRogzitoVaszon::Kivesz(std::size_t tol, std::size_t ig) {
    // Here tol and ig are indexes into Hivasok, not positions.
    for (std::size_t i = tol; i < ig; ++i) SzovegBajtok -= SzovegBajt(Hivasok[i].szoveg);
    Hivasok.erase(Hivasok.begin() + static_cast<std::ptrdiff_t>(tol),
                  Hivasok.begin() + static_cast<std::ptrdiff_t>(ig));
}

void TRogzitoVaszon::EldobElotte(std::vector<Kitoltes>::const_iterator k) {
    const std::size_t hely = k->hely;
    // Needs the old Kezdet, so it comes before the update. With Kezdet 0, 5000 calls and hely
    // 3000, 2000 calls stay and Hossz() is still 5000.
    Kivesz(0, hely - Kezdet);
    Kezdet = hely;
    KitoltesEldob(Kitoltesek.cbegin(), k);
}

void TRogzitoVaszon::KitoltesEldob(std::vector<Kitoltes>::const_iterator tol,
                                   std::vector<Kitoltes>::const_iterator ig) {
    for (auto k = tol; k != ig; ++k)
        if (k->kep) KepBajtok -= k->kep->bajt();
    Kitoltesek.erase(tol, ig);
}

void TRogzitoVaszon::Tomorit() {
    if (!Kitoltesek.empty()) EldobElotte(std::prev(Kitoltesek.cend()));
}

void TRogzitoVaszon::Elenged(std::size_t hossz) {
    const auto k = Kiindulas(std::min(hossz, Hossz()));
    // The starting point for hossz itself stays, since later positions may be painted from it.
    if (k != Kitoltesek.end() && k->hely > Kezdet) EldobElotte(k);
}

std::size_t TRogzitoVaszon::Bajt() const {
    return Hivasok.size() * sizeof(Hivas) + SzovegBajtok + Kitoltesek.capacity() * sizeof(Kitoltes) +
           KepBajtok;
}

void TRogzitoVaszon::tollSzin(TSzin szin) {
    Rogzit({Fajta::Toll, 0, 0, 0, 0, szin, {}});
}

void TRogzitoVaszon::ecsetSzin(TSzin szin) {
    Rogzit({Fajta::Ecset, 0, 0, 0, 0, szin, {}});
}

void TRogzitoVaszon::ecsetAtlatszo() {
    Rogzit({Fajta::Atlatszo, 0, 0, 0, 0, {}, {}});
}

void TRogzitoVaszon::betuSzin(TSzin szin) {
    Rogzit({Fajta::Betu, 0, 0, 0, 0, szin, {}});
}

void TRogzitoVaszon::betuMeret(int pont) {
    Rogzit({Fajta::Meret, pont, 0, 0, 0, {}, {}});
}

void TRogzitoVaszon::ellipszis(int x1, int y1, int x2, int y2) {
    Rogzit({Fajta::Ellipszis, x1, y1, x2, y2, {}, {}});
}

void TRogzitoVaszon::vonal(int x1, int y1, int x2, int y2) {
    Rogzit({Fajta::Vonal, x1, y1, x2, y2, {}, {}});
}

// The record keeps its own copy of the text, as a replay can come long after the caller's string
// is gone.
void TRogzitoVaszon::szoveg(int x, int y, const std::string& szoveg) {
    Rogzit({Fajta::Szoveg, x, y, 0, 0, {}, szoveg});
}

void TRogzitoVaszon::kitolt(int x1, int y1, int x2, int y2) {
    Rogzit({Fajta::Kitolt, x1, y1, x2, y2, {}, {}});
}

}  // namespace treeshow
