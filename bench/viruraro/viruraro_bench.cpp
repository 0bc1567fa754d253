// Map model and view at full capacity: loading, full redraw (overview, zoomed in, with labels),
// edge picking, the wheel and routing, each against the plainest way of doing the same work. Ratios use
// the median of the repetitions. Data: VIRURARO_MAP_MAX, else the full-capacity map next to the
// source tree; without it nothing runs.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/terkepkornyezet.h"
#include "viruraro/tviruraroeger.h"
#include "viruraro/virurarokonfig.h"
#include "viruraro_core/legkozelebbi.h"
#include "viruraro_core/nagyitas.h"
#include "viruraro_core/qt/tkepwidget.h"
#include "viruraro_core/qt/tqtrajzfelulet.h"
#include "viruraro_core/trajzlogika.h"
#include "viruraro_core/tutvonalkereso.h"

using namespace viruraro;
using namespace terkepbench;

namespace {

constexpr int Ismetles = 5;

Kornyezet& Env() {
    static Kornyezet k(ViruraroKonfig(), "viruraro_bench");
    return k;
}

void BM_HalozatBetoltes(benchmark::State& state) {
    auto h = std::make_unique<THalozat>();
    for (auto _ : state) {
        auto hiba = h->HalozatBetoltes(W, H, Mappa());
        if (hiba) state.SkipWithError(hiba->c_str());
        benchmark::DoNotOptimize(h->ElSzam());
    }
}

// The floor: a plain read of both whole files.
void BM_CsupaszOlvasas(benchmark::State& state) {
    std::string tartalom;
    for (auto _ : state) {
        std::size_t osszes = 0;
        for (const char* f : {"pontok.txt", "elek.txt"}) {
            std::ifstream be(Mappa() / f, std::ios::binary);
            tartalom.resize(std::filesystem::file_size(Mappa() / f));
            be.read(tartalom.data(), static_cast<std::streamsize>(tartalom.size()));
            osszes += static_cast<std::size_t>(be.gcount());
        }
        benchmark::DoNotOptimize(osszes);
    }
}

void BM_Ujrarajzol(benchmark::State& state) {
    auto& k = Env();
    for (auto _ : state) k.logika.Ujrarajzol();
}

// The floor: the same points and segments in one drawPoints and one drawLines call.
void BM_CsupaszRajzolas(benchmark::State& state) {
    auto& k = Env();
    const THalozat& h = k.logika.Halozat();
    std::vector<QPoint> pontok;
    std::vector<QLine> vonalak;
    for (int i = 1; i <= h.PontSzam(); ++i) {
        const auto a = PontKepernyon(h, k.logika.Nezet(), i);
        pontok.emplace_back(a.x, a.y);
        for (int j = h.ElsoEl(i); j < h.ElsoEl(i + 1); ++j) {
            const auto b = PontKepernyon(h, k.logika.Nezet(), h.VegPont(j));
            vonalak.emplace_back(a.x, a.y, b.x, b.y);
        }
    }
    QImage kep(W, H, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&kep);
        p.fillRect(kep.rect(), Qt::white);
        p.setPen(QPen(QColor(128, 128, 128), 0));
        p.drawPoints(pontok.data(), static_cast<int>(pontok.size()));
        p.setPen(SzakaszToll(0x00808080, 1));  // the product's segment pen
        p.drawLines(vonalak.data(), static_cast<int>(vonalak.size()));
    }
}

// The overview drawn in two bands on two threads (the window uses one band per core).
void BM_UjrarajzolParhuzamos(benchmark::State& state) {
    auto& k = Env();
    k.felulet.SavokBeallit(2);
    for (auto _ : state) k.logika.Ujrarajzol();
    k.felulet.SavokBeallit(1);
}

// What a full redraw costs the UI thread in the window's way, in the background in one band per
// core: recording the drawing and starting the worker. The wait for the image is not timed.
void BM_UjrarajzolHatterben(benchmark::State& state) {
    auto& k = Env();
    k.felulet.SavokBeallit(2);
    k.felulet.HatterBeallit(true);
    for (auto _ : state) {
        k.logika.Ujrarajzol();
        state.PauseTiming();
        k.felulet.Lezar();
        state.ResumeTiming();
    }
    k.felulet.HatterBeallit(false);
    k.felulet.SavokBeallit(1);
}

// Ten wheel steps in about the middle: a street-level view.
void BM_UjrarajzolNagyitva(benchmark::State& state) {
    auto& k = Env();
    TNezet n = k.logika.Nezet();
    for (int i = 0; i < 10; ++i) n = KerekNagyitas(n, 120, W / 2, H / 2).nezet;
    k.logika.NezetBeallit(n);
    for (auto _ : state) k.logika.Ujrarajzol();
    k.logika.Kezdokep();
}

// Point identifiers and road names on, every one drawn (range 0) or thinned (range 1).
void BM_UjrarajzolFeliratokkal(benchmark::State& state) {
    auto& k = Env();
    for (int sor : {1, 2}) k.logika.Beallitasok().Sor(sor).SetAzonositoLatszik(true);
    k.logika.FeliratRitkitasBeallit(state.range(0) != 0);
    for (auto _ : state) k.logika.Ujrarajzol();
    for (int sor : {1, 2}) k.logika.Beallitasok().Sor(sor).SetAzonositoLatszik(false);
    k.logika.FeliratRitkitasBeallit(false);
}

// What the user sees of one wheel step at once: the step's view and the last image scaled to it
// on a screen-sized image, as the window paints the preview.
void BM_KerekVisszajelzes(benchmark::State& state) {
    auto& k = Env();
    k.logika.Kezdokep();
    const TNezet kepNezet = k.logika.Nezet();
    QImage kepernyo(W, H, QImage::Format_RGB32);
    k.logika.rajzolasKeres = [&](const TNezet& uj) {
        const auto l = NezetLekepezes(kepNezet, uj);
        QPainter p(&kepernyo);
        ElonezetFestes(p, kepernyo.rect(), k.kep, QTransform(l.skala, 0, 0, l.skala, l.dx, l.dy));
    };
    TViruraroEger eger(k.logika);
    eger.IndulasVege();
    for (auto _ : state) {
        eger.Kerek(120, W / 3, H / 3);
        state.PauseTiming();
        k.logika.NezetKerelem(kepNezet);  // back without timing the way back
        state.ResumeTiming();
    }
    k.logika.rajzolasKeres = nullptr;
    k.logika.Kezdokep();
}

void BM_LegkozelebbiSzakasz(benchmark::State& state) {
    auto& k = Env();
    int x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LegkozelebbiSzakasz(k.logika.Halozat(), k.logika.Nezet(), x % W, 500));
        x += 37;
    }
}

// One wheel step forward and back about the middle: each is a zoom and a full redraw.
void BM_KerekLepes(benchmark::State& state) {
    auto& k = Env();
    TViruraroEger eger(k.logika);
    eger.IndulasVege();
    k.logika.Kezdokep();
    bool be = true;
    for (auto _ : state) {
        eger.Kerek(be ? 120 : -120, W / 2, H / 2);
        be = !be;
    }
    k.logika.Kezdokep();
}

// The longest routes: between the points nearest to opposite corners of the map, both ways, so
// that the search settles nearly the whole network before it reaches the target.
void BM_Utvonal(benchmark::State& state) {
    auto& k = Env();
    const THalozat& h = k.logika.Halozat();
    const TNezet& n = k.logika.Nezet();
    const int balLent = LegkozelebbiPont(h, n, 0, H), jobbFent = LegkozelebbiPont(h, n, W, 0);
    const int balFent = LegkozelebbiPont(h, n, 0, 0), jobbLent = LegkozelebbiPont(h, n, W, H);
    const std::pair<int, int> parok[] = {{balLent, jobbFent}, {jobbFent, balLent}, {balFent, jobbLent}, {jobbLent, balFent}};
    TUtvonalKereso kereso(h);
    std::size_t i = 0, talalt = 0;
    for (auto _ : state) {
        const auto [a, b] = parok[i++ % 4];
        const auto ut = kereso.Keres(a, b);
        talalt += ut.has_value();
        benchmark::DoNotOptimize(ut);
    }
    if (talalt == 0) state.SkipWithError("no route between the corners");
}

#define MERES(bm) BENCHMARK(bm)->Unit(benchmark::kMillisecond)->Repetitions(Ismetles)->ReportAggregatesOnly(true)
MERES(BM_HalozatBetoltes);
MERES(BM_CsupaszOlvasas);
MERES(BM_Ujrarajzol);
MERES(BM_CsupaszRajzolas);
MERES(BM_UjrarajzolParhuzamos);
MERES(BM_UjrarajzolHatterben);
MERES(BM_UjrarajzolNagyitva);
MERES(BM_UjrarajzolFeliratokkal)->Arg(0)->Arg(1);
MERES(BM_KerekVisszajelzes);
MERES(BM_LegkozelebbiSzakasz);
MERES(BM_KerekLepes);
MERES(BM_Utvonal);

void Arany(const IdoRiporter& r, const char* nev, const char* a, const char* b, double cel) {
    if (!r.idok.count(a) || !r.idok.count(b)) return;
    const double arany = r.idok.at(a) / r.idok.at(b);
    const double cpuArany = r.cpuIdok.at(a) / r.cpuIdok.at(b);
    std::printf("%-40s %6.2fx wall, %6.2fx CPU  (goal: within %.1fx) %s\n", nev, arany, cpuArany, cel,
                arany <= cel ? "OK" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    return Futtatas(argc, argv, "viruraro_bench", [](const IdoRiporter& riporter) {
        std::printf("\nRatios of medians at 10000 points / 60000 edges, %d x %d:\n", W, H);
        Arany(riporter, "HalozatBetoltes / whole-file read", "BM_HalozatBetoltes", "BM_CsupaszOlvasas", 3.0);
        Arany(riporter, "Ujrarajzol / bare QPainter drawing", "BM_Ujrarajzol", "BM_CsupaszRajzolas", 1.3);
        Arany(riporter, "wheel feedback / bare drawing", "BM_KerekVisszajelzes", "BM_CsupaszRajzolas", 0.1);
        Arany(riporter, "zoomed-in redraw / overview redraw", "BM_UjrarajzolNagyitva", "BM_Ujrarajzol", 0.2);
        Arany(riporter, "thinned labels / no labels", "BM_UjrarajzolFeliratokkal/1", "BM_Ujrarajzol", 2.0);
        Arany(riporter, "all labels / no labels", "BM_UjrarajzolFeliratokkal/0", "BM_Ujrarajzol", 2.0);
        Arany(riporter, "parallel redraw / bare drawing", "BM_UjrarajzolParhuzamos", "BM_CsupaszRajzolas", 0.6);
        if (riporter.idok.count("BM_UjrarajzolHatterben")) {
            const double ms = riporter.idok.at("BM_UjrarajzolHatterben");
            std::printf("%-40s %6.2f ms wall, %6.2f ms CPU (goal: under one frame, 16.7 ms) %s\n",
                        "UI thread in a background redraw", ms, riporter.cpuIdok.at("BM_UjrarajzolHatterben"),
                        ms < 1000.0 / 60 ? "OK" : "MISSED");
        }
        if (riporter.idok.count("BM_KerekLepes")) {
            const double ms = riporter.idok.at("BM_KerekLepes");
            std::printf("%-40s %6.2f ms wall, %6.2f ms CPU (goal: under one frame, 16.7 ms) %s\n",
                        "wheel step (zoom + redraw)", ms, riporter.cpuIdok.at("BM_KerekLepes"),
                        ms < 1000.0 / 60 ? "OK" : "MISSED");
        }
        if (riporter.idok.count("BM_Utvonal")) {
            const double ms = riporter.idok.at("BM_Utvonal");
            std::printf("%-40s %6.2f ms wall, %6.2f ms CPU (goal: under one frame, 16.7 ms) %s\n",
                        "route corner to corner", ms, riporter.cpuIdok.at("BM_Utvonal"), ms < 1000.0 / 60 ? "OK" : "MISSED");
        }
        if (riporter.idok.count("BM_LegkozelebbiSzakasz")) {
            std::printf("%-40s %6.2f ms wall, %6.2f ms CPU\n", "LegkozelebbiSzakasz",
                        riporter.idok.at("BM_LegkozelebbiSzakasz"),
                        riporter.cpuIdok.at("BM_LegkozelebbiSzakasz"));
        }
    });
}
