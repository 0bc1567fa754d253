// The "Mester" computer player against the "Profi" level: a strength table of whole games played
// by the host's own game flow, and the time of one decision at the largest hand.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tippkaro/ai/mester.h"
#include "tippkaro/game/tiltotttipp.h"
#include "tippkaro/game/tpakli.h"
#include "tippkaro/game/trendszerveletlen.h"
#include "tippkaro/game/vegeredmeny.h"
#include "tippkaro/host/tests/jatekmotor.h"

namespace tippkaro {
namespace {

// Held against the 99th percentile of the decision times, not against the slowest one.
constexpr double IdoCel = 20.0;  // ms
constexpr const char* Hossznevek[] = {"short", "medium", "long"};

struct TJatszma {
    double kulonbseg = 0;  // the Mester seat's points minus the Profi seats' mean
    double mesterPont = 0;
    double profiPont = 0;
    bool mesterElso = false;
    int profiElso = 0;  // Profi seats placed first
};

// One game: the Mester sits at seat mesterSzek, every other seat is a Profi.
TJatszma Jatszma(int jatekosok, int hossz, int mesterSzek, unsigned mag) {
    std::array<int, 5> tipusok{teszt::Ures, teszt::Ures, teszt::Ures, teszt::Ures, teszt::Ures};
    // The Mester's seat is entered as a Profi too; only its flag in MesterSzekek sets it apart.
    // Seats count from 1, the arrays from 0.
    for (int szek = 1; szek <= jatekosok; ++szek) tipusok[szek - 1] = teszt::Profi;
    teszt::JatekMotor motor(tipusok, hossz, mag);
    motor.nezet.felvesz = false;
    motor.beallitasok.MesterSzekek[mesterSzek - 1] = true;
    motor.jatek.SzerverJatekIndul();
    motor.Vegig();
    std::array<int, 5> pontok{};
    for (int szek = 1; szek <= 5; ++szek) pontok[szek - 1] = motor.p.Jatekosok[szek].OsszPont;
    TJatszma j;
    for (const THelyezes& h : Vegeredmeny(motor.p.Jatekosok.Ulesrend(), pontok)) {
        if (h.Szek == mesterSzek) {
            j.mesterPont = h.Pont;
            j.mesterElso = h.Hely == 1;
        } else {
            j.profiPont += h.Pont;
            j.profiElso += h.Hely == 1 ? 1 : 0;
        }
    }
    // One seat is the Mester's, so the rest share the sum: with four players and Profi points 10,
    // 20 and 30 the mean is 20, and a Mester with 35 gets a difference of 15. Needs at least two
    // players.
    j.profiPont /= jatekosok - 1;
    j.kulonbseg = j.mesterPont - j.profiPont;
    return j;
}

// Prints one row for each pairing of 3 to 5 players with the three game lengths. The games of a
// row are spread over the threads and summed up after they finish. Needs at least two games per
// row, for the variance, and at least one thread.
void Erosseg(int jatszmakTablankent, unsigned szalak) {
    std::printf("Mester (one seat) against Profi (the other seats), %d games per row, seats rotated\n",
                jatszmakTablankent);
    std::printf("%-8s %-7s %9s %9s %9s %19s %8s %8s  %s\n", "players", "length", "Mester", "Profi", "diff",
                "95% CI", "1st M", "1st P", "goals");
    for (int jatekosok = 3; jatekosok <= 5; ++jatekosok) {
        for (int hossz = 0; hossz <= 2; ++hossz) {
            // Sized before the threads start, so each game writes its own element and no lock is
            // needed.
            std::vector<TJatszma> jatszmak(jatszmakTablankent);
            std::atomic<int> kovetkezo{0};
            std::vector<std::thread> munkasok;
            for (unsigned t = 0; t < szalak; ++t) {
                munkasok.emplace_back([&] {
                    // The atomic counter hands out each index once; a thread ends at the first
                    // index past the last game.
                    for (int i; (i = kovetkezo++) < jatszmakTablankent;) {
                        // Seed and seat depend on the row and the game index alone, so the thread
                        // count doesn't change them. Three players, medium length, game 5: seed
                        // 3000003 + 7919 + 5 = 3007933 with the third term of the product
                        // included, and the Mester at seat 1 + 5 % 3 = 3.
                        const unsigned mag = 1000003u * jatekosok + 7919u * hossz + static_cast<unsigned>(i);
                        jatszmak[i] = Jatszma(jatekosok, hossz, 1 + i % jatekosok, mag);
                    }
                });
            }
            for (auto& m : munkasok) m.join();
            double osszeg = 0, negyzet = 0, mester = 0, profi = 0, mesterElso = 0, profiElso = 0;
            for (const TJatszma& j : jatszmak) {
                osszeg += j.kulonbseg;
                negyzet += j.kulonbseg * j.kulonbseg;
                mester += j.mesterPont;
                profi += j.profiPont;
                mesterElso += j.mesterElso;
                profiElso += j.profiElso;
            }
            const double n = jatszmakTablankent;
            const double atlag = osszeg / n;
            // Sample deviation from the running sums; the floor at 0 keeps a rounding error from
            // putting a negative number under the root. Differences 1 and 3 give sums 4 and 10,
            // mean 2, variance (10 - 8) / 1 = 2, and a half-width of 1.96.
            const double szoras = std::sqrt(std::max(0.0, (negyzet - n * atlag * atlag) / (n - 1)));
            const double fel = 1.96 * szoras / std::sqrt(n);
            const double mesterArany = mesterElso / n;
            // A rate per Profi seat, comparable with the single Mester seat: 1800 Profi firsts in
            // 2000 games of four players give 1800 / 6000 = 30%, so the Mester needs 45%.
            const double profiArany = profiElso / (n * (jatekosok - 1));
            // The whole interval must lie above zero; a positive mean alone is not enough.
            const bool pontCel = atlag - fel > 0;
            const bool elsoCel = mesterArany >= 1.5 * profiArany;
            std::printf(
                "%-8d %-7s %9.2f %9.2f %+9.2f [%+7.2f, %+7.2f] %7.1f%% %7.1f%%  points %s, first places %s\n",
                jatekosok, Hossznevek[hossz], mester / n, profi / n, atlag, atlag - fel, atlag + fel,
                100 * mesterArany, 100 * profiArany, pontCel ? "held" : "MISSED",
                elsoCel ? "held" : "MISSED");
            std::fflush(stdout);
        }
    }
}

struct TTizLapos {
    std::array<THand, 5> kezek;
    TMesterLatkep alap;  // the public part; dealer seat 5, seat 1 leads
};

// Ten cards to each of five seats from a deck shuffled with the seed.
TTizLapos TizLaposLeosztas(unsigned mag) {
    TRendszerVeletlen veletlen(mag);
    TPakli pakli(veletlen);
    pakli.Rendez();
    pakli.Kever();
    TTizLapos d;
    // Dealt round the table one card at a time; the 51st card then becomes the trump.
    for (int i = 0; i < 50; ++i) d.kezek[i % 5].Hozzaad(pakli.Huz());
    d.alap.Ulesrend = {true, true, true, true, true};
    d.alap.Adu = TLap(pakli.Huz());
    d.alap.Lapok = 10;
    d.alap.OsztoSzek = 5;
    d.alap.KezdoSzek = 1;
    return d;
}

// Sorts its own copy, so the caller's order stays. The index is cut down to a whole number: for
// 600 times, p99 is element 593 and the median element 299. The list must not be empty.
double Percentilis(std::vector<double> idok, double hanyad) {
    std::sort(idok.begin(), idok.end());
    return idok[static_cast<std::size_t>(hanyad * static_cast<double>(idok.size() - 1))];
}

// Bids of every seat and the cards of the first trick, one core.
void DontesIdo() {
    std::vector<double> idok;
    // Times one decision and passes its result on, since later seats decide on the earlier bids
    // and cards.
    const auto mer = [&](auto dontes) {
        const auto eleje = std::chrono::steady_clock::now();
        const int eredmeny = dontes();
        idok.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - eleje).count());
        return eredmeny;
    };
    for (unsigned leosztas = 0; leosztas < 60; ++leosztas) {
        const TTizLapos d = TizLaposLeosztas(leosztas);
        std::array<int, 5> tippek;
        // Seats yet to bid carry this mark, so a bidder sees only the bids made before its own.
        tippek.fill(TMesterLatkep::NemTippelt);
        int osszes = 0;
        for (int szek = 1; szek <= 5; ++szek) {
            TMesterLatkep l = d.alap;
            l.Szek = szek;
            l.Kez = d.kezek[szek - 1];
            l.Vallalt = tippek;
            // Seat 5 deals and bids last, so only its call gets a barred bid, worked out from the
            // four earlier bids; -1 stands for none.
            const int tiltott = szek == 5 ? TiltottTipp(10, osszes) : -1;
            tippek[szek - 1] = mer([&] { return MesterTipp(l, tiltott, 7u * leosztas + szek); });
            osszes += tippek[szek - 1];
        }
        TMesterLatkep l = d.alap;
        l.Vallalt = tippek;
        for (int szek = 1; szek <= 5; ++szek) {
            l.Szek = szek;
            l.Kez = d.kezek[szek - 1];
            const int hely = mer([&] { return MesterLap(l, 11u * leosztas + szek); });
            // The answer is a position in the hand, turned into a card code here. The same view
            // serves the whole trick, so each seat sees the cards laid before it.
            l.Talon.Hozzaad(d.kezek[szek - 1].Lap(hely).Kod(), szek);
        }
    }
    const double median = Percentilis(idok, 0.5), p99 = Percentilis(idok, 0.99);
    const bool cel = p99 <= IdoCel;
    std::printf("Mester decision, five players, ten cards (bids and first trick), %zu decisions, one core:\n",
                idok.size());
    std::printf("  median %.2f ms, p99 %.2f ms, goal p99 <= %.0f ms %s\n", median, p99, IdoCel,
                cel ? "held" : "MISSED");
}

}  // namespace
}  // namespace tippkaro

int main(int argc, char** argv) {
    std::string szuro = ".";
    // --games=N plays N games per row instead of 2000 (a quicker, rougher table).
    int jatszmak = 2000;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--benchmark_filter=")) szuro = std::string(arg.substr(19));
        // At least two games, because the variance divides by n - 1; text that is no number counts
        // as 0 and also becomes 2.
        if (arg.starts_with("--games=")) jatszmak = std::max(2, std::atoi(argv[i] + 8));
    }
    const std::regex minta(szuro);
    // The library may report 0 cores, and with no threads no game would be played.
    const unsigned szalak = std::max(1u, std::thread::hardware_concurrency());
    // Runs before the table and on this thread alone, so the table's workers don't compete with
    // the timed decisions.
    if (std::regex_search("MesterDontesIdo", minta)) tippkaro::DontesIdo();
    if (std::regex_search("MesterErosseg", minta)) tippkaro::Erosseg(jatszmak, szalak);
    return 0;
}
