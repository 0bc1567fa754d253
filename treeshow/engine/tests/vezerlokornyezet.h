#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "treeshow/engine/listazasok.h"
#include "treeshow/engine/tests/hamisak.h"
#include "treeshow/engine/tpffavezerlo.h"

namespace treeshow::teszt {

// A driver wired to fakes; lepesek() records "listing:row" after each step, listings as
// B (insert), BJ (insert fix-up), T (delete), TJ (delete fix-up), BF (left), JF (right rotation).
template <class V>
struct VezerloKornyezetVaszonnal {
    V kep;
    HamisWatch watch;
    HamisKod kod;
    HamisIdozito idozito;
    HamisParancsok parancsok;
    HamisAllapot allapot;
    TPFFaVezerlo vezerlo;

    explicit VezerloKornyezetVaszonnal(std::size_t tortenetKeret = TPFFaVezerlo::AlapKeret)
        : vezerlo({kep, watch, kod, idozito, parancsok, allapot}, tortenetKeret) {
        vezerlo.Kezdes();
    }

    std::string ListaNev() const {
        const auto* d = kod.mutatott.data();
        if (d == PFFabaBeszurKod.data()) return "B";
        if (d == PFFabaBeszurJavitKod.data()) return "BJ";
        if (d == PFFabolTorolKod.data()) return "T";
        if (d == PFFabolTorolJavitKod.data()) return "TJ";
        if (d == BalraForgatKod.data()) return "BF";
        if (d == JobbraForgatKod.data()) return "JF";
        return "?";
    }

    // One LeptetClick, returning where the highlight went.
    std::string Lep() {
        vezerlo.LeptetClick();
        return ListaNev() + ":" + std::to_string(kod.kijelolt);
    }

    // Steps until the queue head changes (the operation finished); returns the highlights in the
    // compact form "B 1 2 3 | BJ 1 27 | B 0": a new group starts when the listing changes.
    std::string Muvelet() {
        std::ostringstream ki;
        const std::size_t hossz = vezerlo.BeszTorlLista().size();
        std::string elozo;
        int biztosito = 0;
        while (vezerlo.BeszTorlLista().size() == hossz && ++biztosito < 1000) {
            vezerlo.LeptetClick();
            const std::string nev = ListaNev();
            if (nev != elozo) ki << (elozo.empty() ? "" : " | ") << nev;
            elozo = nev;
            ki << ' ' << kod.kijelolt;
        }
        return ki.str();
    }

    const TPFFa& Fa() const { return *vezerlo.FaMutato(); }
};

using VezerloKornyezet = VezerloKornyezetVaszonnal<SzamoloVaszon>;

}  // namespace treeshow::teszt
