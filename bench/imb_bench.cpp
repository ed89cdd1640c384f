// Intelligent Mail barcode encoder throughput: one 65-bar string per call, as the
// barcoding run makes one per record.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "ostrand/imb/encoder.h"

namespace {

struct Input {
    std::string tracking, routing;
};

// Builds 4096 inputs from the fixed seed 7, so every run times the same digits. Each input has a
// 20-digit tracking string whose second digit is kept in 0–4 by the `% 5`, and an 11-digit routing
// string.
std::vector<Input> inputs() {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> digit(0, 9);
    std::vector<Input> out(4096);
    for (Input& in : out) {
        for (int i = 0; i < 20; ++i) in.tracking += char('0' + (i == 1 ? digit(rng) % 5 : digit(rng)));
        for (int i = 0; i < 11; ++i) in.routing += char('0' + digit(rng));
    }
    return out;
}

void BM_EncodeImbBars(benchmark::State& state) {
    const auto data = inputs();
    // One bar buffer is reused across all iterations, so this benchmark times only the filling of
    // the array.
    std::array<char, ostrand::kImbBarCount> bars{};
    std::size_t n = 0;
    for (auto _ : state) {
        // `n++ & 4095` walks the 4096 inputs in a cycle without a division, which works because
        // 4096 is a power of two. For example, n = 4097 gives index 1.
        const Input& in = data[n++ & 4095];
        benchmark::DoNotOptimize(ostrand::encodeImbBars(in.tracking, in.routing, bars));
        benchmark::DoNotOptimize(bars);
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_EncodeImbBars);

void BM_EncodeImbString(benchmark::State& state) {
    const auto data = inputs();
    std::size_t n = 0;
    for (auto _ : state) {
        const Input& in = data[n++ & 4095];
        // encodeImb builds its result on every call, whereas BM_EncodeImbBars fills one reused
        // array.
        auto bars = ostrand::encodeImb(in.tracking, in.routing);
        benchmark::DoNotOptimize(bars);
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_EncodeImbString);

}  // namespace

BENCHMARK_MAIN();
