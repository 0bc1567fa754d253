/*
 * Works out from the table's state where cards are drawn, which card lies under a point and what a
 * seat's label says. A card has two numbers: its place in the hand, which stays fixed, and the
 * place where it is drawn, which depends on sorting. KepHelyek maps the first to the second and
 * HelyAKepen goes back. Results are computed anew at each call.
 */
#include "tippkaro/table/tasztalmodell.h"

#include <algorithm>
#include <vector>

#include "tippkaro/game/tlap.h"

namespace tippkaro {

int TAsztalModell::TalonDarab() const {
    int darab = 0;
    for (const TLapKep& lap : Talon) darab += lap.Lathato ? 1 : 0;
    return darab;
}

TPont TAsztalModell::TalonKepHely(int k) const {
    // A k outside 1 to 5 gives seat 0, which falls through to the common row.
    const int szek = (k >= 1 && k <= 5) ? TalonSzekek[k - 1] : 0;
    return JatekosElott && ErvenyesSzek(szek) ? elrendezes::JatekosElottiTalonHely(szek)
                                              : elrendezes::TalonHely(k);
}

namespace {

// Clubs, diamonds, spades, hearts: black and red by turns; unknown cards last.
int RendezesiKulcs(const std::string& kod) {
    static constexpr std::array<int, 6> SzinSorrend{0, 1, 3, 2, 4, 5};
    const TLap lap(kod);
    // The suit weighs 16, so it decides before the value. With value 5, suit 3 gives 2 * 16 + 5 =
    // 37 and suit 2 gives 53, so suit 3 comes first.
    return SzinSorrend[static_cast<std::size_t>(lap.Szin())] * 16 + lap.Ertek();
}

}  // namespace

std::array<int, 10> TAsztalModell::KepHelyek(int szek) const {
    std::array<int, 10> helyek{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    if (!ErvenyesSzek(szek) || !RendezettKez || !Szek(szek).Sajat) return helyek;
    const TSzekKep& sz = Szek(szek);
    std::vector<int> foglalt;
    for (int h = 1; h <= 10; ++h) {
        if (sz.Lap(h).Lathato) foglalt.push_back(h);
    }
    std::vector<int> lapok = foglalt;
    std::stable_sort(lapok.begin(), lapok.end(), [&](int a, int b) {
        return RendezesiKulcs(sz.Lap(a).Kod) < RendezesiKulcs(sz.Lap(b).Kod);
    });
    // The cards in order take the occupied places in reading order: the lower row, then the upper.
    for (std::size_t i = 0; i < lapok.size(); ++i)
        helyek[static_cast<std::size_t>(lapok[i] - 1)] = foglalt[i];
    return helyek;
}

int TAsztalModell::KepHely(int szek, int hely) const {
    return ErvenyesHely(hely) ? KepHelyek(szek)[static_cast<std::size_t>(hely - 1)] : hely;
}

int TAsztalModell::HelyAKepen(int szek, int kepHely) const {
    const auto helyek = KepHelyek(szek);
    const auto talalt = std::find(helyek.begin(), helyek.end(), kepHely);
    return talalt == helyek.end() ? 0 : static_cast<int>(talalt - helyek.begin()) + 1;
}

int TAsztalModell::SajatSzek() const {
    for (int szek = 1; szek <= 5; ++szek) {
        if (Szek(szek).Sajat) return szek;
    }
    // No valid seat equals 0, so comparisons with a seat number fail while there is no own player.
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
    // A bid of 3 with no trick count yet reads "0 / 3".
    return (utesek.empty() ? "0" : utesek) + " / " + vallalt;
}

int TAsztalModell::KezKepAPontban(int x, int y) const {
    // Drawing order is the upper row, then the lower row, each left to right; the last drawn is on top.
    static constexpr std::array<int, 10> FelulrolLefele{5, 4, 3, 2, 1, 10, 9, 8, 7, 6};
    for (int szek = 1; szek <= 5; ++szek) {
        for (int kepHely : FelulrolLefele) {
            const int hely = HelyAKepen(szek, kepHely);
            // A hidden card is passed over, so the point can still hit a visible one beneath it.
            if (hely == 0 || !Szek(szek).Lap(hely).Lathato) continue;
            const TPont p = elrendezes::KezHely(szek, kepHely);
            if (TTeglalap{p.X, p.Y, elrendezes::LapSzelesseg, elrendezes::LapMagassag}.Tartalmaz(x, y)) {
                // Carries the place in the hand, not the drawn one, so the tag means the same card
                // whether or not the hand is sorted.
                return 100 * szek + hely;
            }
        }
    }
    return 0;
}

}  // namespace tippkaro
