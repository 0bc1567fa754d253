// The main() of a treeshow benchmark: the registered benchmarks in an offscreen Qt application.
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <functional>

namespace treeshow::bench {

// Runs the benchmarks chosen on the command line, then `utana` (the goals of the run).
inline int Futtatas(int argc, char** argv, const std::function<void()>& utana = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (utana) utana();
    return 0;
}

}  // namespace treeshow::bench
