#include "tippkaro/table/tasztalmodell.h"

namespace tippkaro {

int TAsztalModell::TalonDarab() const {
    int darab = 0;
    for (const TLapKep& lap : Talon) darab += lap.Lathato ? 1 : 0;
    return darab;
}

TPont TAsztalModell::TalonKepHely(int k) const {
    const int szek = (k >= 1 && k <= 5) ? TalonSzekek[k - 1] : 0;
    return JatekosElott && ErvenyesSzek(szek) ? elrendezes::JatekosElottiTalonHely(szek) : elrendezes::TalonHely(k);
}

int TAsztalModell::SajatSzek() const {
    for (int szek = 1; szek <= 5; ++szek) {
        if (Szek(szek).Sajat) return szek;
    }
    return 0;
}

bool TAsztalModell::Tiltott(int hely) const {
    if (!LapraVar || !ErvenyesHely(hely)) return false;
    const TLapTiltas tiltas = Tiltasok[hely - 1];
    return tiltas == TLapTiltas::SzintKell || tiltas == TLapTiltas::AdutKell;
}

std::string TAsztalModell::TablaFelirat(int szek) const {
    const std::string& vallalt = Pont(szek, TPontOszlop::Vallalt);
    if (vallalt.empty()) return {};
    if (!Lapjatek) return vallalt;
    const std::string& utesek = Pont(szek, TPontOszlop::Teljesitett);
    return (utesek.empty() ? "0" : utesek) + " / " + vallalt;
}

int TAsztalModell::KezKepAPontban(int x, int y) const {
    // Drawing order is the upper row, then the lower row, each left to right; the last drawn is on top.
    static constexpr std::array<int, 10> FelulrolLefele{5, 4, 3, 2, 1, 10, 9, 8, 7, 6};
    for (int szek = 1; szek <= 5; ++szek) {
        for (int hely : FelulrolLefele) {
            if (!Szek(szek).Lap(hely).Lathato) continue;
            const TPont p = elrendezes::KezHely(szek, hely);
            if (TTeglalap{p.X, p.Y, elrendezes::LapSzelesseg, elrendezes::LapMagassag}.Tartalmaz(x, y)) {
                return 100 * szek + hely;
            }
        }
    }
    return 0;
}

}  // namespace tippkaro
