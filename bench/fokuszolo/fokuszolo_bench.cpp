// The rubber band of the rectangle zoom at full capacity: one pointer move (the old outline
// erased, the new one drawn, the image handed on) against one full redraw, which it must stay far
// below. Data: VIRURARO_MAP_MAX, else the full-capacity map next to the source tree; without it nothing runs.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "fokuszolo/fokuszolokonfig.h"
#include "fokuszolo/tfokuszolokezelo.h"
#include "bench/terkepkornyezet.h"
#include "viruraro_core/qt/tqtrajzfelulet.h"
#include "viruraro_core/trajzlogika.h"

using namespace fokuszolo;
using namespace terkepbench;

namespace {

// The map with Fokuszolo's commands on it.
struct FokuszKornyezet {
    const viruraro::TProgramKonfig konfig = FokuszoloKonfig();
    Kornyezet terkep{konfig, "fokuszolo_bench"};
    viruraro::TRajzLogika& logika = terkep.logika;
    TFokuszoloKezelo kezelo{logika};

    FokuszKornyezet() { kezelo.IndulasVege(); }
};

FokuszKornyezet& Env() {
    static FokuszKornyezet k;
    return k;
}

void BM_Ujrarajzol(benchmark::State& state) {
    auto& k = Env();
    for (auto _ : state) k.logika.Ujrarajzol();
}

// A drag across the map: every iteration is one pointer move of a large rectangle.
void BM_GumiszalagMozgas(benchmark::State& state) {
    auto& k = Env();
    k.logika.MenuKattintas(MenuNagyitas);
    k.logika.KepMouseDown(true, 100, 100);
    k.kezelo.KepMouseDown(true, 100, 100);
    int x = 1000;
    for (auto _ : state) {
        k.kezelo.KepMouseMove(true, x, 900);
        x = x == 1000 ? 1500 : 1000;
    }
    if (!k.kezelo.TeglalapHuzas()) state.SkipWithError("the drag did not run");
    k.logika.Ujrarajzol();
    k.logika.UzemmodBeallit("", "");
}

BENCHMARK(BM_Ujrarajzol)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GumiszalagMozgas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return Futtatas(argc, argv, "fokuszolo_bench", [](const IdoRiporter& riporter) {
        if (!riporter.idok.count("BM_Ujrarajzol") || !riporter.idok.count("BM_GumiszalagMozgas")) return;
        const double mozgas = riporter.idok.at("BM_GumiszalagMozgas");
        const double arany = riporter.idok.at("BM_Ujrarajzol") / mozgas;
        std::printf("\nAt 10000 points / 60000 edges, %d x %d: one rubber-band move %.3f ms, a full redraw %.1fx "
                    "as long (goal: at least 10x) %s\n",
                    W, H, mozgas, arany, arany >= 10 ? "OK" : "MISSED");
    });
}
