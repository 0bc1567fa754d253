#pragma once

// What the map viewers' benchmarks share: the full-capacity map and the drawing window's state
// without a window.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/uzenetek.h"
#include "viruraro_core/qt/tqtrajzfelulet.h"
#include "viruraro_core/trajzlogika.h"

namespace terkepbench {

constexpr int W = 1920, H = 1080;

// VIRURARO_MAP_MAX, else the full-capacity map next to the source tree.
inline std::filesystem::path Mappa() {
    const char* m = std::getenv("VIRURARO_MAP_MAX");
    return m && *m ? m : KP_MAP_MAX;
}

inline bool VanTerkep() {
    return std::filesystem::exists(Mappa() / "pontok.txt") && std::filesystem::exists(Mappa() / "elek.txt");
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

class NullAllapot final : public viruraro::TAllapotSor {
public:
    void PanelSzoveg(int, const std::string&) override {}
};

// Image, surface and logic on a copy of the map in a folder of its own (nev).
struct Kornyezet {
    Kornyezet(const viruraro::TProgramKonfig& konfig, const std::string& nev)
        : munka(std::filesystem::temp_directory_path() / nev), logika{konfig, felulet, allapot, uzenetek} {
        std::filesystem::create_directories(munka);
        for (const char* f : {"pontok.txt", "elek.txt"}) {
            std::filesystem::copy_file(Mappa() / f, munka / f,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        logika.Inditas(W, H, munka);
    }
    ~Kornyezet() { std::filesystem::remove_all(munka); }

    std::filesystem::path munka;
    QImage kep{W, H, QImage::Format_RGB32};
    viruraro::TQtRajzFelulet felulet{kep};
    NullAllapot allapot;
    CsendesUzenetek uzenetek;
    viruraro::TRajzLogika logika;
};

// Keeps each case's time per iteration (the median when repeated) for the figures printed at the
// end: wall time, and processor time, which is steadier on a shared machine. Milliseconds.
class IdoRiporter final : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> idok;
    std::map<std::string, double> cpuIdok;
    void ReportRuns(const std::vector<Run>& futasok) override {
        ConsoleReporter::ReportRuns(futasok);
        for (const auto& r : futasok) {
            if (r.error_occurred || (!r.aggregate_name.empty() && r.aggregate_name != "median")) continue;
            std::string nev = r.run_name.function_name;
            if (!r.run_name.args.empty()) nev += "/" + r.run_name.args;
            idok[nev] = r.GetAdjustedRealTime();
            cpuIdok[nev] = r.GetAdjustedCPUTime();
        }
    }
};

// A program's benchmarks on an offscreen application, then its summary; without the map a line
// says so and nothing runs.
inline int Futtatas(int argc, char** argv, const char* program,
                    const std::function<void(const IdoRiporter&)>& osszegzes) {
    if (!VanTerkep()) {
        std::printf("%s: no full-capacity map in %s (set VIRURARO_MAP_MAX); skipped\n", program,
                    Mappa().c_str());
        return 0;
    }
    // Large blocks come from the heap and stay there, for the product and its floor alike: left to
    // itself, the allocator decides by what was freed before whether a block gets fresh pages,
    // and the order of the cases then moves a loader by a tenth.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The repetitions of all cases run interleaved in random order, so that a drift in the shared
    // machine's speed falls on a case and its floor alike; a flag given later still wins.
    std::string kevert = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> argumentumok(argv, argv + argc);
    argumentumok.insert(argumentumok.begin() + (argc > 0 ? 1 : 0), kevert.data());
    int darab = static_cast<int>(argumentumok.size());
    benchmark::Initialize(&darab, argumentumok.data());
    IdoRiporter riporter;
    benchmark::RunSpecifiedBenchmarks(&riporter);
    osszegzes(riporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace terkepbench
