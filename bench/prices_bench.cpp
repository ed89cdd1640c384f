// Postage of a 100,000-piece sort over 30,000 ZIP codes for one mail-type code of each
// class, from sort tables made in code (one package per ZIP, one container per 3-digit
// prefix, every level and entry used, a tenth of the Periodicals copies in-county).
// Compare with presort_bench: pricing a sort should cost less than making it.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/sort_fill.h"
#include "common/platform/ui.h"
#include "tallymark/prices/mailing_postage.h"

using namespace tallymark;
using bench::fill;
using bench::kMailings;

namespace {

void BM_PriceSort(benchmark::State& state) {
    const bench::Mailing& m = kMailings[state.range(0)];
    State s;
    fill(s, m);
    double postage = 0;
    for (auto _ : state) {
        s.prices = {};
        postage = mailingPostage(s);
        benchmark::DoNotOptimize(postage);
    }
    state.SetLabel(std::string(m.code) + " $" + std::to_string(postage));
}
BENCHMARK(BM_PriceSort)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
