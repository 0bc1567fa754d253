#pragma once

#include <cstddef>
#include <deque>

#include "treeshow/engine/lepespillanat.h"

namespace treeshow {

// The snapshots of a run, oldest first, and the one now shown. Stepping back moves the current
// mark; a new snapshot drops the ones after the mark first.
class TLepesTortenet {
public:
    // Oldest snapshots go beyond this many (a long session of many runs).
    static constexpr std::size_t MaxPillanat = 20000;

    bool Ures() const { return Pillanatok.empty(); }
    std::size_t Meret() const { return Pillanatok.size(); }
    std::size_t Index() const { return Hely; }
    bool VanElozo() const { return !Ures() && Hely > 0; }
    bool VanKovetkezo() const { return !Ures() && Hely + 1 < Pillanatok.size(); }
    const TLepesPillanat& Aktualis() const { return Pillanatok[Hely]; }
    const TLepesPillanat& operator[](std::size_t i) const { return Pillanatok[i]; }

    void Torol();
    // Drops the snapshots after the current one, appends `uj` and makes it current.
    void Hozzaad(TLepesPillanat uj);
    // The current snapshot becomes `uj` (the screen changed without a step).
    void Csere(TLepesPillanat uj);
    void UtanaEldob();
    // Makes snapshot i current (clamped to the existing ones).
    void Ugrik(std::size_t i);

    // The snapshot an operation undo goes to: the last operation boundary before the current one
    // whose document differs from the current (else the first snapshot).
    std::size_t MuveletElotti() const;
    // The snapshot an operation redo goes to: the next such boundary after the current one (else the
    // last snapshot).
    std::size_t MuveletUtani() const;

private:
    std::deque<TLepesPillanat> Pillanatok;
    std::size_t Hely = 0;
};

}  // namespace treeshow
