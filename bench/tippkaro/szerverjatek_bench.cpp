#include <benchmark/benchmark.h>

#include "tippkaro/game/leosztastabla.h"
#include "tippkaro/host/tests/jatekmotor.h"

namespace tippkaro {
namespace {

// Turns (bids and cards) the host handles per second: whole games of five computer seats with an
// instant table and timers fired at once. The argument is the game length (0, 1, 2).
void SzerverLepesek(benchmark::State& state) {
    const int hossz = static_cast<int>(state.range(0));
    teszt::JatekMotor motor({teszt::Profi, teszt::Kezdo, teszt::Profi, teszt::Kezdo, teszt::Profi}, hossz);
    motor.nezet.felvesz = false;
    int lepesekJatekonkent = 0;
    for (int leosztas = 1; leosztas <= LeosztasokSzama(hossz); ++leosztas) {
        lepesekJatekonkent += 5 * (1 + LeosztottLapok(hossz, leosztas));
    }
    for (auto _ : state) {
        motor.jatek.SzerverJatekIndul();
        motor.Vegig();
        if (motor.p.JatekFut) state.SkipWithError("the game did not end");
        benchmark::DoNotOptimize(motor.p.Jatekosok[1].OsszPont);
    }
    state.SetItemsProcessed(state.iterations() * lepesekJatekonkent);
    state.SetLabel("turns");
}
BENCHMARK(SzerverLepesek)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
}  // namespace tippkaro
