// A lesson left running: one document, 100 000 insertions and deletions of up to 30 keys in
// batches, each batch drawn at once ("Azonnali kirajzolás") on the window's chain of surfaces. The
// cost of an operation must not grow with the operations before it, and the memory of the whole
// process must stay bounded.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "bench/treeshow/qtfutas.h"
#include "bench/treeshow/ureskapcsolatok.h"
#include "treeshow/engine/qt/tqtvaszon.h"
#include "treeshow/engine/rajznaplo.h"
#include "treeshow/engine/tests/leckekotegek.h"

namespace {

using namespace treeshow;

constexpr int Muveletek = 100000;
constexpr int Ablak = 1000;
constexpr double IdoCel = 1.2;
constexpr double MemoriaCelMB = 100.0;

struct Koteg {
    int muveletek;
    double cpu;   // seconds of this thread
    double fali;  // wall seconds
};

struct Eredmeny {
    bool lefutott = false;
    std::vector<Koteg> kotegek;
    std::size_t lepesek = 0;
    std::size_t hatarok = 0;
    std::size_t tortenetBajt = 0;
};

// Seconds on `ora`: CLOCK_THREAD_CPUTIME_ID for this thread's CPU time, CLOCK_MONOTONIC for wall time.
double Ido(clockid_t ora) {
    timespec t{};
    clock_gettime(ora, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Random batches: insert keys missing from the tree up to 30, or delete keys it holds.
void Lecke(benchmark::State& state, Eredmeny& eredmeny) {
    for (auto _ : state) {
        TQtVaszon kep;
        TRajzNaplo naplo(kep);
        bench::UresKornyezet kornyezet(naplo);
        TPFFaVezerlo& vezerlo = kornyezet.vezerlo;
        vezerlo.UjDokumentum({});

        teszt::LeckeKotegek lecke(25);
        int kesz = 0;
        while (kesz < Muveletek) {
            const auto [beszur, kulcsok] = lecke.Kovetkezo(std::min(30, Muveletek - kesz));
            const int db = static_cast<int>(kulcsok.size());
            const double cpu = Ido(CLOCK_THREAD_CPUTIME_ID);
            const double fali = Ido(CLOCK_MONOTONIC);
            beszur ? vezerlo.Beszuras(kulcsok) : vezerlo.Torles(kulcsok);
            vezerlo.GyorsRajzClick();
            benchmark::DoNotOptimize(kep.kep().constBits());
            eredmeny.kotegek.push_back({db, Ido(CLOCK_THREAD_CPUTIME_ID) - cpu, Ido(CLOCK_MONOTONIC) - fali});
            kesz += db;
        }
        const TLepesTortenet& tortenet = vezerlo.Tortenet();
        eredmeny.lepesek = tortenet.Meret();
        for (std::size_t i = 0; i < tortenet.Meret(); ++i) eredmeny.hatarok += tortenet[i].MuveletHatar;
        eredmeny.tortenetBajt = vezerlo.TortenetBajt();
    }
    eredmeny.lefutott = true;
}

// Seconds per operation over the batches that together make the first (or last) `db` operations.
Koteg Atlag(const std::vector<Koteg>& kotegek, bool elejen, int db) {
    Koteg osszeg{0, 0.0, 0.0};
    const auto hozzaad = [&](const Koteg& k) {
        osszeg.muveletek += k.muveletek;
        osszeg.cpu += k.cpu;
        osszeg.fali += k.fali;
    };
    if (elejen) {
        for (auto it = kotegek.begin(); it != kotegek.end() && osszeg.muveletek < db; ++it) hozzaad(*it);
    } else {
        for (auto it = kotegek.rbegin(); it != kotegek.rend() && osszeg.muveletek < db; ++it) hozzaad(*it);
    }
    const double n = std::max(osszeg.muveletek, 1);
    return {osszeg.muveletek, osszeg.cpu / n, osszeg.fali / n};
}

void Jelentes(const Eredmeny& eredmeny) {
    const Koteg elso = Atlag(eredmeny.kotegek, true, Ablak);
    const Koteg utolso = Atlag(eredmeny.kotegek, false, Ablak);
    const double arany = utolso.cpu / elso.cpu;
    std::printf("\n%d operations; stepping back reaches %zu steps (%zu operation ends) in %.1f MB\n",
                Muveletek, eredmeny.lepesek, eredmeny.hatarok,
                static_cast<double>(eredmeny.tortenetBajt) / (1 << 20));
    std::printf("first %d operations: %.3f ms CPU, %.3f ms wall per operation\n", Ablak, elso.cpu * 1e3,
                elso.fali * 1e3);
    std::printf("last %d operations:  %.3f ms CPU, %.3f ms wall per operation\n", Ablak, utolso.cpu * 1e3,
                utolso.fali * 1e3);
    std::printf("%-44s %6.2fx CPU, %6.2fx wall (goal: at most %.1fx) %s\n",
                "last 1000 / first 1000 operations", arany, utolso.fali / elso.fali, IdoCel,
                arany <= IdoCel ? "held" : "MISSED");
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    const double csucsMB = static_cast<double>(r.ru_maxrss) / 1024.0;
    std::printf("%-44s %6.1f MB (goal: at most %.0f MB) %s\n", "peak resident memory of the process", csucsMB,
                MemoriaCelMB, csucsMB <= MemoriaCelMB ? "held" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    Eredmeny eredmeny;
    benchmark::RegisterBenchmark("Lecke", [&eredmeny](benchmark::State& state) { Lecke(state, eredmeny); })
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    return treeshow::bench::Futtatas(argc, argv, [&eredmeny] {
        if (eredmeny.lefutott) Jelentes(eredmeny);
    });
}
