#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "tippkaro/game/jatekszabalyok.h"
#include "tippkaro/game/tlap.h"

namespace tippkaro {

// Cards as 0 ... 51 (rank + 13 × suit) and sets of them as bit masks, for fast play-outs.
using TLapMaszk = std::uint64_t;

inline constexpr int LapSzin(int lap) {
    return lap / 13;
}
inline constexpr int LapErtek(int lap) {
    return lap % 13;
}
inline constexpr TLapMaszk LapBit(int lap) {
    return TLapMaszk{1} << lap;
}
inline constexpr TLapMaszk SzinMaszk(int szin) {
    return TLapMaszk{0x1FFF} << (13 * szin);
}
inline constexpr TLapMaszk TeljesPakli = (TLapMaszk{1} << 52) - 1;
inline int LapokSzama(TLapMaszk m) {
    return std::popcount(m);
}
// -1 for an empty slot or a hidden card.
int LapSzam(const TLap& lap);

// A deal seen with every hand open, as a sample of the unseen cards makes it: the players by
// table order (index 0 ... Jatekosok - 1, the next index is the next seat).
struct TMesterAllas {
    JatekSzabalyok Szabalyok;
    int Jatekosok = 0;
    int AduSzin = 0;
    std::array<TLapMaszk, 5> Kez{};
    std::array<int, 5> Vallalt{};
    std::array<int, 5> Utes{};
    // Leads the current trick.
    int Kezdo = 0;
    int TalonDarab = 0;
    std::array<int, 5> Talon{};

    int Soron() const { return (Kezdo + TalonDarab) % Jatekosok; }
    // The deal is over when the player to move has no card left.
    bool Vege() const { return Kez[Soron()] == 0; }
    // The cards player ki may play now.
    TLapMaszk Szabalyos(int ki) const;
    // Whether card a beats the card b that wins the trick so far.
    bool Ut(int a, int b) const {
        return LapSzin(a) == LapSzin(b) ? LapErtek(a) > LapErtek(b) : LapSzin(a) == AduSzin;
    }
    // The card that wins the current trick so far; -1 on an empty trick.
    int NyeroLap() const;
    // Plays the card for Soron(); after the last card of a trick the winner takes it and leads.
    void Jatszik(int lap);
    // One more trick would not lower the player's points; short of the bid always true.
    bool UtestAkar(int ki) const;
    int Pont(int ki) const { return Szabalyok.LeosztasPont(Vallalt[ki], Utes[ki]); }
};

// The card the fast play-out policy picks for Soron(): every player plays towards its own bid
// with the open hands in view.
int PolitikaLap(const TMesterAllas& allas);
// Plays the deal to its end with the policy.
void Lejatszik(TMesterAllas& allas);

}  // namespace tippkaro
