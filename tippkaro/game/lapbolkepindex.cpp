/*
 * Maps a card code to a picture number, reading rank and suit independently so an unknown
 * character affects only its own part.
 */
#include "tippkaro/game/lapbolkepindex.h"

#include "tippkaro/game/tlap.h"

namespace tippkaro {

int LapbolKepIndex(std::string_view kod) {
    int index = 0;
    if (!kod.empty()) {
        const auto ertek = ErtekJelek.find(kod[0]);
        if (ertek != std::string_view::npos) index = static_cast<int>(ertek);
    }
    if (kod.size() >= 2) {
        const auto szin = SzinJelek.find(kod[1]);
        // "Ad" gives 12 + 13 * 1 = 25.
        if (szin != std::string_view::npos) index += 13 * static_cast<int>(szin);
    }
    return index;
}

}  // namespace tippkaro
