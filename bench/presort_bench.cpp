// Presort of 100,000 pieces over 30,000 ZIP codes for each of the 28 mail-type codes (the
// four preparations: letters in trays, bundles in trays, bundles in sacks, parcels in
// sacks), without the progress wait, against sorting 100,000 integers. The tables give
// every level work: charts for every prefix (some negative, some SCF lines marked "!"),
// 3-digit, 5-digit and FSS schemes, facilities, origin mixed ADC ranges; the preferences
// turn on the optional levels and parcels are entered at an NDC.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>

#include "bench/national_sort.h"
#include "tallymark/presort/presort_driver.h"

using namespace tallymark;

namespace {

using tallymark::bench::kPieces;
using tallymark::bench::Setup;
using Code = tallymark::testing::CodeSettings;
using tallymark::testing::kCodeSettings;

void BM_Presort(benchmark::State& state, const Code& code) {
    Setup setup(code);
    for (auto _ : state) {
        if (!SortSequence(setup.s)) state.SkipWithError("sort refused");
        benchmark::DoNotOptimize(setup.s.presort.nextContainer);
    }
    // The levels that made containers, as a number per level in pipeline order.
    std::map<std::string, int> byLevel;
    for (int k = 1; k < setup.s.presort.nextContainer; ++k) ++byLevel[setup.s.sort.containerLevel[k]];
    std::string levels;
    for (const auto& [level, n] : byLevel) levels += level + ":" + std::to_string(n) + " ";
    state.SetLabel(levels);
    state.counters["zipGroups"] = setup.s.presort.zipGroupCount;
    state.counters["packages"] = setup.s.presort.nextPackage - 1;
    state.counters["containers"] = setup.s.presort.nextContainer - 1;
}

void BM_SortIntegers(benchmark::State& state) {
    std::mt19937 rng(7);
    std::vector<int> data(kPieces);
    for (auto& v : data) v = static_cast<int>(rng() % 100000);
    for (auto _ : state) {
        std::vector<int> copy = data;
        std::sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
    }
}

const bool kRegistered = [] {
    for (const Code& c : kCodeSettings)
        benchmark::RegisterBenchmark((std::string("BM_Presort/") + c.code).c_str(), BM_Presort, c)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace

BENCHMARK(BM_SortIntegers)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
