#pragma once

#include <array>

#include "viruraro_core/tnezet.h"

namespace fokuszolo {

// The view history: up to five views, the one shown now and how many are valid. Entries are
// numbered from 1.
class TElozmeny {
public:
    static constexpr int Meret = 5;

    // The history starts again with this one view.
    void Kezdes(const viruraro::TNezet& nezet);
    // A new view after the current one; entries after it are dropped, and when the history is
    // full the oldest one goes.
    void Uj(const viruraro::TNezet& nezet);
    // One step back or forward; false when there is nowhere to go.
    bool Vissza();
    bool Elore();
    // The current entry takes the view's edges; its zoom factor stays.
    void AktualisAtir(const viruraro::TNezet& nezet);

    const viruraro::TNezet& Aktualis() const { return bejegyzesek_[poz_]; }
    const viruraro::TNezet& Bejegyzes(int i) const { return bejegyzesek_.at(i); }
    int Poz() const { return poz_; }    // ElozmenyPoz
    int Szam() const { return szam_; }  // ElozmenySzam

private:
    std::array<viruraro::TNezet, Meret + 1> bejegyzesek_{};
    int poz_ = 1;
    int szam_ = 1;
};

}  // namespace fokuszolo
