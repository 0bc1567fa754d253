/*
 * Sorts, shuffles and deals the deck by moving one position over a fixed array. A new deck has
 * nothing to draw until Rendez fills it.
 */
#include "tippkaro/game/tpakli.h"

#include <utility>

namespace tippkaro {

void TPakli::Rendez() {
    for (int i = 1; i <= Meret; ++i) {
        const char ertek = ErtekJelek[(i - 1) / 4];
        // Slot 6 gives rank index 5 / 4 = 1 and suit index 9 % 4 = 1, the 3d.
        const char szin = SzinJelek[(i + 3) % 4];
        lapok_[i - 1].Beallit(std::string{ertek, szin});
    }
    kovetkezo_ = 1;
}

void TPakli::Kever() {
    // T is 1-based like the deck: T[1] = slot 1, T[2] = slot 27, T[3] = slot 2, ...
    std::array<TLap, Meret + 1> t;
    for (int i = 1; i <= Meret; ++i) {
        t[i] = (i % 2 == 1) ? lapok_[(i + 1) / 2 - 1] : lapok_[26 + i / 2 - 1];
    }
    for (int csere = 0; csere < 26; ++csere) {
        const int p = veletlen_.Veletlen(Meret) + 1;
        const int q = veletlen_.Veletlen(Meret) + 1;
        std::swap(t[p], t[q]);
    }
    const int c = veletlen_.Veletlen(Meret) + 1;
    // With c = 3, T[1 ... 50] fill slots 3 ... 52, and the next loop puts T[51] and T[52] into
    // slots 1 and 2.
    for (int i = 1; i <= 53 - c; ++i) lapok_[c + i - 2] = t[i];
    for (int i = 1; i <= c - 1; ++i) lapok_[i - 1] = t[53 - c + i];
    kovetkezo_ = 1;
}

std::string TPakli::Huz() {
    if (kovetkezo_ > Meret) return {};
    return lapok_[kovetkezo_++ - 1].Kod();
}

}  // namespace tippkaro
