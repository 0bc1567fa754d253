/*
 * Keeps the snapshots in a deque with Hely marking the current one, so stepping only moves the
 * mark. Adding or replacing first cuts off everything after it, which ends the redo path.
 */
#include "treeshow/engine/lepestortenet.h"

#include <algorithm>

namespace treeshow {

void TLepesTortenet::Torol() {
    Pillanatok.clear();
    Hely = 0;
}

void TLepesTortenet::UtanaEldob() {
    if (VanKovetkezo())
        Pillanatok.erase(Pillanatok.begin() + static_cast<std::ptrdiff_t>(Hely + 1), Pillanatok.end());
}

void TLepesTortenet::Hozzaad(TLepesPillanat uj) {
    UtanaEldob();
    Pillanatok.push_back(std::move(uj));
    // At 20001 entries the oldest goes, and Hely becomes 19999.
    if (Pillanatok.size() > MaxPillanat) Pillanatok.pop_front();
    Hely = Pillanatok.size() - 1;
}

void TLepesTortenet::Csere(TLepesPillanat uj) {
    if (Ures()) {
        Hozzaad(std::move(uj));
        return;
    }
    UtanaEldob();
    Pillanatok[Hely] = std::move(uj);
}

void TLepesTortenet::Ugrik(std::size_t i) {
    if (!Ures()) Hely = std::min(i, Pillanatok.size() - 1);
}

std::size_t TLepesTortenet::MuveletElotti() const {
    if (Ures()) return 0;
    for (std::size_t i = Hely; i-- > 0;) {
        // Boundaries with an unchanged document are passed over, so one undo always reaches a
        // visible change or the first snapshot.
        if (Pillanatok[i].MuveletHatar && !Pillanatok[i].UgyanazADokumentum(Aktualis())) return i;
    }
    return 0;
}

std::size_t TLepesTortenet::MuveletUtani() const {
    if (Ures()) return 0;
    for (std::size_t i = Hely + 1; i < Pillanatok.size(); ++i) {
        if (Pillanatok[i].MuveletHatar && !Pillanatok[i].UgyanazADokumentum(Aktualis())) return i;
    }
    return Pillanatok.size() - 1;
}

}  // namespace treeshow
