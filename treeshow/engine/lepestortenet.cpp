/*
 * Keeps the step snapshots in order, with Hely as the current position and Osszes as the running
 * byte total. Adding first drops whatever follows Hely, so a step taken after going back replaces
 * the old continuation. Each entry remembers the size it was charged, because that depends on what
 * it shares with its predecessor, and removal must subtract the same amount.
 */
#include "treeshow/engine/lepestortenet.h"

#include <algorithm>

namespace treeshow {

void TLepesTortenet::Torol() {
    Pillanatok.clear();
    Hely = 0;
    Osszes = 0;
    Eldobott = 0;
}

void TLepesTortenet::UtolsotEldob() {
    Osszes -= Pillanatok.back().bajt;
    Pillanatok.pop_back();
}

void TLepesTortenet::UtanaEldob() {
    while (VanKovetkezo()) UtolsotEldob();
}

void TLepesTortenet::Vegere(TLepesPillanat uj) {
    // Measured before the push, while back() is still the predecessor.
    const std::size_t bajt = uj.Bajt(Ures() ? nullptr : &Pillanatok.back().pillanat);
    Pillanatok.push_back({std::move(uj), bajt});
    Osszes += bajt;
    Hely = Pillanatok.size() - 1;
}

void TLepesTortenet::Hozzaad(TLepesPillanat uj) {
    UtanaEldob();
    Vegere(std::move(uj));
}

void TLepesTortenet::Csere(TLepesPillanat uj) {
    if (Ures()) {
        Hozzaad(std::move(uj));
        return;
    }
    UtanaEldob();
    UtolsotEldob();
    Vegere(std::move(uj));
}

void TLepesTortenet::ElsotEldob() {
    // The current snapshot is never dropped; past this check at least one entry remains for
    // front() below.
    if (Hely == 0) return;
    Osszes -= Pillanatok.front().bajt;
    Pillanatok.pop_front();
    --Hely;
    ++Eldobott;
    // The new oldest snapshot now holds what it shared with the dropped one.
    Tetel& elso = Pillanatok.front();
    const std::size_t bajt = elso.pillanat.Bajt(nullptr);
    Osszes = Osszes - elso.bajt + bajt;
    elso.bajt = bajt;
}

void TLepesTortenet::Ugrik(std::size_t i) {
    if (!Ures()) Hely = std::min(i, Pillanatok.size() - 1);
}

std::size_t TLepesTortenet::MuveletElotti() const {
    if (Ures()) return 0;
    // With Hely at 3 this visits 2, 1, 0.
    for (std::size_t i = Hely; i-- > 0;) {
        if ((*this)[i].MuveletHatar && !(*this)[i].UgyanazADokumentum(Aktualis())) return i;
    }
    return 0;
}

std::size_t TLepesTortenet::MuveletUtani() const {
    if (Ures()) return 0;
    for (std::size_t i = Hely + 1; i < Pillanatok.size(); ++i) {
        if ((*this)[i].MuveletHatar && !(*this)[i].UgyanazADokumentum(Aktualis())) return i;
    }
    // No later boundary with a different document: go to the newest snapshot.
    return Pillanatok.size() - 1;
}

}  // namespace treeshow
