// Map model and view at full capacity: loading, full redraw, edge picking and one wheel step,
// each against the plainest way of doing the same work. Data: VIRURARO_MAP_MAX or the default
// folder; without it nothing runs.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "platform/uzenetek.h"
#include "viruraro/tviruraroeger.h"
#include "viruraro/virurarokonfig.h"
#include "viruraro_core/legkozelebbi.h"
#include "viruraro_core/qt/tqtrajzfelulet.h"
#include "viruraro_core/trajzlogika.h"

using namespace viruraro;

namespace {

constexpr int W = 1920, H = 1080;

std::filesystem::path Mappa() {
    const char* m = std::getenv("VIRURARO_MAP_MAX");
    return m && *m ? m : "/work/shared/data/map-max";
}

class CsendesUzenetek final : public platform::UzenetAblakok {
public:
    void mutat(platform::UzenetTipus, const std::string&, const std::string& szoveg) override {
        std::fprintf(stderr, "%s\n", szoveg.c_str());
    }
    platform::Valasz kerdez(const std::string&, const std::string&, platform::KerdesGombok) override {
        return platform::Valasz::Igen;
    }
};

class NullAllapot final : public TAllapotSor {
public:
    void PanelSzoveg(int, const std::string&) override {}
};

// The window's state without a window: image, surface, logic on the full network.
struct Kornyezet {
    std::filesystem::path munka = std::filesystem::temp_directory_path() / "viruraro_bench";
    QImage kep{W, H, QImage::Format_RGB32};
    TQtRajzFelulet felulet{kep};
    NullAllapot allapot;
    CsendesUzenetek uzenetek;
    TRajzLogika logika{ViruraroKonfig(), felulet, allapot, uzenetek};

    Kornyezet() {
        std::filesystem::create_directories(munka);
        for (const char* f : {"pontok.txt", "elek.txt"}) {
            std::filesystem::copy_file(Mappa() / f, munka / f,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        logika.Inditas(W, H, munka);
    }
    ~Kornyezet() { std::filesystem::remove_all(munka); }
};

Kornyezet& Env() {
    static Kornyezet k;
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

// The floor: reading both files line by line and touching every line.
void BM_CsupaszOlvasas(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t osszes = 0;
        for (const char* f : {"pontok.txt", "elek.txt"}) {
            std::ifstream be(Mappa() / f, std::ios::binary);
            std::string sor;
            while (std::getline(be, sor)) osszes += sor.size();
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
        p.setPen(QPen(QColor(128, 128, 128), 0));
        p.drawLines(vonalak.data(), static_cast<int>(vonalak.size()));
    }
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

BENCHMARK(BM_HalozatBetoltes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsupaszOlvasas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ujrarajzol)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsupaszRajzolas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LegkozelebbiSzakasz)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KerekLepes)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration so the ratios can be printed at the end.
class AranyRiporter final : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> idok;     // wall time, milliseconds
    std::map<std::string, double> cpuIdok;  // processor time: steadier on a shared machine
    void ReportRuns(const std::vector<Run>& futasok) override {
        ConsoleReporter::ReportRuns(futasok);
        for (const auto& r : futasok) {
            if (r.error_occurred) continue;
            idok[r.benchmark_name()] = r.GetAdjustedRealTime();
            cpuIdok[r.benchmark_name()] = r.GetAdjustedCPUTime();
        }
    }
};

void Arany(const AranyRiporter& r, const char* nev, const char* a, const char* b, double cel) {
    if (!r.idok.count(a) || !r.idok.count(b)) return;
    const double arany = r.idok.at(a) / r.idok.at(b);
    const double cpuArany = r.cpuIdok.at(a) / r.cpuIdok.at(b);
    std::printf("%-40s %6.2fx wall, %6.2fx CPU  (goal: within %.1fx) %s\n", nev, arany, cpuArany, cel,
                arany <= cel ? "OK" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::filesystem::exists(Mappa() / "pontok.txt") || !std::filesystem::exists(Mappa() / "elek.txt")) {
        std::printf("viruraro_bench: no full-capacity map in %s (set VIRURARO_MAP_MAX); skipped\n",
                    Mappa().c_str());
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    AranyRiporter riporter;
    benchmark::RunSpecifiedBenchmarks(&riporter);
    std::printf("\nRatios at 10000 points / 60000 edges, %d x %d:\n", W, H);
    Arany(riporter, "HalozatBetoltes / line-by-line read", "BM_HalozatBetoltes", "BM_CsupaszOlvasas", 3.0);
    Arany(riporter, "Ujrarajzol / bare QPainter drawing", "BM_Ujrarajzol", "BM_CsupaszRajzolas", 1.3);
    if (riporter.idok.count("BM_KerekLepes")) {
        const double ms = riporter.idok.at("BM_KerekLepes");
        std::printf("%-40s %6.2f ms wall, %6.2f ms CPU (goal: under one frame, 16.7 ms) %s\n",
                    "wheel step (zoom + redraw)", ms, riporter.cpuIdok.at("BM_KerekLepes"),
                    ms < 1000.0 / 60 ? "OK" : "MISSED");
    }
    if (riporter.idok.count("BM_LegkozelebbiSzakasz")) {
        std::printf("%-40s %6.2f ms wall, %6.2f ms CPU\n", "LegkozelebbiSzakasz",
                    riporter.idok.at("BM_LegkozelebbiSzakasz"),
                    riporter.cpuIdok.at("BM_LegkozelebbiSzakasz"));
    }
    benchmark::Shutdown();
    return 0;
}
