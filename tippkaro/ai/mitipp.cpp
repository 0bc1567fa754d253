/*
 * Bids by counting cards instead of sampling. KezdoTipp takes an even share of the tricks;
 * ProfiTipp counts promising cards in a longer deal and, with a single card, turns an estimated
 * chance of winning into 0 or 1. Both pass the result through TiltasElkerulese last, so the
 * forbidden bid is handled in one place.
 */
#include "tippkaro/ai/unitmi.h"

#include "tippkaro/game/tiltotttipp.h"

namespace tippkaro {
namespace {

// Case M: several cards; a card counts when at most half of the unseen cards beat it.
int TobbLaposTipp(const TMILatkep& l) {
    // The unseen cards are the rest of the pack and the other players' hands.
    const double n = l.PakliMaradek + l.Lapok * (l.JatekosSzam - 1);
    int tipp = 0;
    for (int hely = 1; hely <= l.Lapok; ++hely) {
        const TLap& lap = l.Kez.Lap(hely);
        if (lap.Ures()) continue;
        const int d = l.Adu_e(lap) ? l.AduVeszely(lap.Ertek()) : 37 - lap.Ertek();
        // With 41 unseen cards, a d of 20 counts as a trick and 21 does not.
        if ((n - d) / n >= 0.5) ++tipp;
    }
    return tipp;
}

// Case A: one card, the seat sees only its own.
double EgylaposEsely(const TMILatkep& l) {
    const double u = l.PakliMaradek + l.JatekosSzam - 1;
    const TLap& lap = l.Kez.Lap(1);
    const int aduSzin = l.AduSzin();
    const bool adu = l.Adu_e(lap);
    if (l.Kezdo) {
        const int d = adu ? l.AduVeszely(lap.Ertek()) : 24 - lap.Ertek();
        return (u - d) / u;
    }
    double e = 0;
    double w = 0;
    for (int szin = 0; szin < 4; ++szin) {
        const int foglalt = (aduSzin == szin ? 1 : 0) + (lap.Szin() == szin ? 1 : 0);
        // Not leading, the seat weighs each suit that might be led by its cards still unseen,
        // leaving out the trump card and its own.
        const double suly = (13 - foglalt) / u;
        w += suly;
        if (szin == aduSzin) {
            if (adu) e += suly * (u - l.AduVeszely(lap.Ertek())) / u;
        } else if (lap.Szin() == szin) {
            e += suly * (u - (24 - lap.Ertek())) / u;
        }
    }
    // Dividing by w keeps this a weighted average even if the weights do not add up to 1.
    return e / w;
}

// Case B: one card, the seat sees everybody's card but its own.
double NyiltEgylaposEsely(const TMILatkep& l) {
    // The seat's own card is unknown here, so it counts with the pack.
    const double u = l.PakliMaradek + 1;
    const int aduSzin = l.AduSzin();
    int t = 0;
    std::array<int, 4> birtokosok{};
    std::array<int, 4> legmagasabb{-1, -1, -1, -1};
    for (int i = 0; i < l.MasokLapjaiSzama; ++i) {
        const TLap& lap = l.MasokLapjai[i];
        const int szin = lap.Szin();
        if (szin == aduSzin) ++t;
        // Another suit number would index outside the two arrays.
        if (szin < 0 || szin > 3) continue;
        ++birtokosok[szin];
        if (lap.Ertek() > legmagasabb[szin]) legmagasabb[szin] = lap.Ertek();
    }
    const auto aduErtekE = [&](double suly, int h) {
        // With no trump in sight, any trump of its own wins, so the full weight counts.
        if (h < 0) return suly;
        return suly * l.AduVeszely(h) / u;
    };
    double e = 0;
    double w = 0;
    for (int szin = 0; szin < 4; ++szin) {
        const int h = legmagasabb[szin];
        if (l.Kezdo) {
            double suly;
            if (szin == aduSzin) {
                suly = (12 - t) / u;
                e += aduErtekE(suly, h);
            } else {
                suly = (13 - birtokosok[szin]) / u;
                // A plain lead can win only if nobody shows a trump; with h = 9, three ranks beat
                // the best card seen.
                if (t == 0) e += h < 0 ? suly : suly * (12 - h) / u;
            }
            w += suly;
        } else {
            const double suly = (13 - birtokosok[szin]) / u;
            w += suly;
            if (szin == aduSzin) {
                e += aduErtekE(suly, h);
            } else if (szin == l.KezdoLapja.Szin() && t == 0) {
                e += suly * (12 - h) / u;
            }
        }
    }
    return e / w;
}

}  // namespace

int KezdoTipp(const TMILatkep& latkep, int tiltott) {
    // Integer division rounds down: ten cards among four players give 2.
    return TiltasElkerulese(latkep.Lapok / latkep.JatekosSzam, tiltott);
}

int ProfiTipp(const TMILatkep& latkep, int tiltott) {
    int tipp;
    if (latkep.Lapok > 1) {
        tipp = TobbLaposTipp(latkep);
    } else {
        const double esely = latkep.Szabalyok.NyiltLapok ? NyiltEgylaposEsely(latkep) : EgylaposEsely(latkep);
        tipp = esely >= 0.5 ? 1 : 0;
    }
    return TiltasElkerulese(tipp, tiltott);
}

}  // namespace tippkaro
