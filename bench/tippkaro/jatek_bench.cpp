/*
 * Times whole simulated games, one per iteration. The seats, the game length and the generator
 * seeded with 1 are set up once per run; every iteration then builds a new simulation on that same
 * game state.
 */
#include <benchmark/benchmark.h>

#include "tippkaro/ai/tests/jatekszimulacio.h"
#include "tippkaro/game/trendszerveletlen.h"

namespace tippkaro {
namespace {

// Complete games of five pro computer players; the argument is the game length (0, 1, 2).
void ProfiJatekok(benchmark::State& state) {
    TRendszerVeletlen veletlen(1);
    TJatekAllapot peldany(veletlen);
    for (int szek = 1; szek <= 5; ++szek) peldany.Jatekosok.TipusBeallit(szek, SzekTipus::GepiProfi, "");
    peldany.Szabalyok.JatekHossz = static_cast<int>(state.range(0));
    for (auto _ : state) {
        teszt::JatekSzimulacio szimulacio(peldany);
        szimulacio.Jatek();
        if (!szimulacio.hibak.empty()) state.SkipWithError(szimulacio.hibak.front().c_str());
        benchmark::DoNotOptimize(peldany.Jatekosok[1].OsszPont);
    }
    // One iteration is one game, so the item rate reads as games per second.
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("games");
}
BENCHMARK(ProfiJatekok)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
}  // namespace tippkaro
