#pragma once

#include <cstddef>
#include <deque>

#include "treeshow/engine/lepespillanat.h"

namespace treeshow {

// The snapshots of a run, oldest first, and the one now shown. Stepping back moves the current
// mark; a new snapshot drops the ones after the mark first. The owner keeps the memory within its
// budget by dropping the oldest snapshots (ElsotEldob).
class TLepesTortenet {
public:
    bool Ures() const { return Pillanatok.empty(); }
    std::size_t Meret() const { return Pillanatok.size(); }
    std::size_t Index() const { return Hely; }
    bool VanElozo() const { return !Ures() && Hely > 0; }
    bool VanKovetkezo() const { return !Ures() && Hely + 1 < Pillanatok.size(); }
    const TLepesPillanat& Aktualis() const { return Pillanatok[Hely].pillanat; }
    const TLepesPillanat& operator[](std::size_t i) const { return Pillanatok[i].pillanat; }
    // How many of the oldest snapshots went since the history started: snapshot i is step
    // Elhagyott() + i of the run.
    std::size_t Elhagyott() const { return Eldobott; }
    // Memory the snapshots hold, each shared list and text counted once.
    std::size_t Bajt() const { return Osszes; }

    void Torol();
    // Drops the snapshots after the current one, appends `uj` and makes it current.
    void Hozzaad(TLepesPillanat uj);
    // The current snapshot becomes `uj` (the screen changed without a step).
    void Csere(TLepesPillanat uj);
    void UtanaEldob();
    // Drops the oldest snapshot unless it is the current one.
    void ElsotEldob();
    // Makes snapshot i current (clamped to the existing ones).
    void Ugrik(std::size_t i);

    // The snapshot an operation undo goes to: the last operation boundary before the current one
    // whose document differs from the current (else the first snapshot).
    std::size_t MuveletElotti() const;
    // The snapshot an operation redo goes to: the next such boundary after the current one (else the
    // last snapshot).
    std::size_t MuveletUtani() const;

private:
    // A snapshot and the memory counted for it: its own, and what it does not share with the one
    // before it.
    struct Tetel {
        TLepesPillanat pillanat;
        std::size_t bajt = 0;
    };
    void Vegere(TLepesPillanat uj);
    void UtolsotEldob();

    std::deque<Tetel> Pillanatok;
    std::size_t Hely = 0;
    std::size_t Osszes = 0;
    std::size_t Eldobott = 0;
};

}  // namespace treeshow
