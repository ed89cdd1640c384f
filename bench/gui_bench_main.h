#pragma once
// The main function of a benchmark that prints: Qt's GUI application on the offscreen
// platform (unless another is named) around the benchmark run.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

#define TM_GUI_BENCHMARK_MAIN()                           \
    int main(int argc, char** argv) {                     \
        setenv("QT_QPA_PLATFORM", "offscreen", 0);        \
        QGuiApplication app(argc, argv);                  \
        benchmark::Initialize(&argc, argv);               \
        benchmark::RunSpecifiedBenchmarks();              \
        benchmark::Shutdown();                            \
        return 0;                                         \
    }
