// A whole document on the QImage surface with "Azonnali kirajzolás": 30 insertions, then the same
// 30 keys deleted. It should stay well under one frame (16 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "bench/treeshow/qtfutas.h"
#include "bench/treeshow/ureskapcsolatok.h"
#include "treeshow/engine/qt/tqtvaszon.h"

namespace {

using namespace treeshow;

void HarmincBeHarmincKi(benchmark::State& state) {
    TQtVaszon kep;
    bench::UresKornyezet kornyezet(kep);
    TPFFaVezerlo& vezerlo = kornyezet.vezerlo;
    if (state.range(0) != 0) vezerlo.FeketeMagassagClick();

    // Seeded anew on each call, so both arguments get the same keys and the same deletion order.
    std::mt19937 gen(7);
    // Shuffling 0 to 99 and keeping the first 30 gives distinct keys, which 30 separate random
    // draws would not guarantee.
    std::vector<int> szamok(100);
    for (int i = 0; i < 100; ++i) szamok[static_cast<std::size_t>(i)] = i;
    std::shuffle(szamok.begin(), szamok.end(), gen);
    std::vector<std::string> kulcsok;
    for (int i = 0; i < 30; ++i) kulcsok.push_back(std::to_string(szamok[static_cast<std::size_t>(i)]));
    std::vector<std::string> torlendo = kulcsok;
    std::shuffle(torlendo.begin(), torlendo.end(), gen);

    for (auto _ : state) {
        vezerlo.UjDokumentum(kulcsok);
        // The timer of UresKornyezet never ticks, so this click is what draws the insertions
        // before the deletions begin.
        vezerlo.GyorsRajzClick();
        vezerlo.Torles(torlendo);
        vezerlo.GyorsRajzClick();
        benchmark::DoNotOptimize(kep.kep().constBits());
    }
}
// One iteration covers both batches, 30 + 30 = 60 operations, so its milliseconds compare directly
// with the 16 ms frame.
BENCHMARK(HarmincBeHarmincKi)->Arg(0)->Arg(1)->ArgName("feketeMagassag")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return treeshow::bench::Futtatas(argc, argv);
}
