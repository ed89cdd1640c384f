#pragma once
// The main of a benchmark that prints or draws through Qt: an offscreen application
// around the benchmark run.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

namespace bench {

inline int qtBenchMain(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
