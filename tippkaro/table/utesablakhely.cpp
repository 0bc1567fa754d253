/*
 * Finds the dialog's place by trying positions on a 4-pixel grid and adding up, for each, the
 * covered area times the weight of what lies there. Sulyok builds the weighted rectangles for the
 * given own seat and Atfedes measures the overlap. The lowest sum wins, then the smallest distance
 * from the middle.
 */
#include "tippkaro/table/utesablakhely.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace tippkaro {
namespace {

struct TSuly {
    TTeglalap Hely;
    long long Suly;
};

long long Atfedes(const TTeglalap& a, const TTeglalap& b) {
    const int szel = std::min(a.X + a.Szelesseg, b.X + b.Szelesseg) - std::max(a.X, b.X);
    const int mag = std::min(a.Y + a.Magassag, b.Y + b.Magassag) - std::max(a.Y, b.Y);
    // Both extents must be positive: two negative ones, from rectangles apart in both directions,
    // would multiply to a positive area.
    return (szel > 0 && mag > 0) ? static_cast<long long>(szel) * mag : 0;
}

TTeglalap KezTerulet(int szek) {
    using namespace elrendezes;
    const TPont bal = KezHely(szek, 6);
    const TPont jobb = KezHely(szek, 5);
    return {bal.X, bal.Y, jobb.X + LapSzelesseg - bal.X, jobb.Y + LapMagassag - bal.Y};
}

TTeglalap TablaTerulet(int szek) {
    using namespace elrendezes;
    const TPont t = NevTabla(szek);
    return {t.X, t.Y, NevTablaSzelesseg, NevTablaMagassag + IdoCsikMagassag};
}

std::vector<TSuly> Sulyok(int sajatSzek) {
    using namespace elrendezes;
    // One covered pixel of Tilos costs as much as 10,000 of Fontos. These are costs, not bans, so
    // a place is still found when each one covers something.
    constexpr long long Tilos = 1'000'000;
    constexpr long long Fontos = 100;
    std::vector<TSuly> sulyok{{PontPanel, Tilos},
                              {ChatLista, Tilos},
                              {ChatUzen, Tilos},
                              {{Adu.X, Adu.Y, LapSzelesseg, LapMagassag}, Fontos},
                              {{Pakli.X, Pakli.Y, LapSzelesseg, LapMagassag}, Fontos}};
    for (int szek = 1; szek <= 5; ++szek) {
        const bool sajat = szek == sajatSzek;
        sulyok.push_back({KezTerulet(szek), sajat ? Tilos : 1});
        sulyok.push_back({TablaTerulet(szek), sajat ? Tilos : Fontos});
        const TPont o = OsztoJel(szek);
        sulyok.push_back({{o.X, o.Y, OsztoJelMeret, OsztoJelMeret}, Fontos});
    }
    return sulyok;
}

}  // namespace

TPont UtesAblakHelye(int szelesseg, int magassag, int sajatSzek) {
    using namespace elrendezes;
    constexpr int Racs = 4;
    const std::vector<TSuly> sulyok = Sulyok(sajatSzek);
    // A dialog larger than the table gives 0, so the loops still try one position.
    const int maxX = std::max(0, AsztalSzelesseg - szelesseg);
    const int maxY = std::max(0, AsztalMagassag - magassag);
    TPont legjobb{maxX / 2, maxY / 2};
    long long legjobbKoltseg = std::numeric_limits<long long>::max();
    int legjobbTav = 0;
    for (int y = 0; y <= maxY; y += Racs) {
        for (int x = 0; x <= maxX; x += Racs) {
            const TTeglalap ablak{x, y, szelesseg, magassag};
            long long koltseg = 0;
            for (const TSuly& s : sulyok) koltseg += Atfedes(ablak, s.Hely) * s.Suly;
            // Twice the distance between the centres, which keeps the halves of odd sizes in
            // integers.
            const int tav =
                std::abs(2 * x + szelesseg - AsztalSzelesseg) + std::abs(2 * y + magassag - AsztalMagassag);
            if (koltseg < legjobbKoltseg || (koltseg == legjobbKoltseg && tav < legjobbTav)) {
                legjobb = {x, y};
                legjobbKoltseg = koltseg;
                legjobbTav = tav;
            }
        }
    }
    return legjobb;
}

}  // namespace tippkaro
