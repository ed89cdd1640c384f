// Reading a realistic 100,000-record list into the piece table, beside the time it takes
// only to read the file's bytes: a comma-delimited text list and a one-sheet .xlsx workbook.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/list_bench.h"
#include "common/platform/files.h"
#include "common/platform/quiet_ui.h"
#include "tallymark/listio/file_reader.h"
#include "tallymark/listio/piece_reader.h"
#include "tallymark/state.h"

namespace {

constexpr int kRecords = bench::kListRecords;

using common::platform::QuietUi;

// The function-local static writes the comma list once per program, on first use, into a scratch
// folder named after this process.
const std::string& commaList() {
    static const std::string path = bench::writeCommaList(bench::scratchFolder("tm_listio_bench"));
    return path;
}

// This uses the same scratch folder name as commaList. scratchFolder tolerates an existing folder,
// and the two lists differ only by file name.
const std::string& xlsxList() {
    static const std::string path = bench::writeXlsxList(bench::scratchFolder("tm_listio_bench"));
    return path;
}

void readList(benchmark::State& state, const std::string& path) {
    QuietUi ui;
    for (auto _ : state) {
        // Only the read is timed: not the fresh state, nor freeing the table afterwards.
        state.PauseTiming();
        // Each iteration starts from a fresh heap State. Its teardown happens in `s.reset()` while
        // timing is paused.
        auto s = std::make_unique<tallymark::State>();
        bench::prepareListState(*s, ui);
        s->arguments = {path, "NOWARN"};
        // The piece table is emptied and readSetUp is run before ResumeTiming, so the measured
        // span holds only fileReader.
        s->pieces.reset(true);
        tallymark::readSetUp(*s);
        state.ResumeTiming();
        const std::string got = tallymark::fileReader(*s, "sort");
        benchmark::DoNotOptimize(s->pieces.pieceZipKey.data());
        state.PauseTiming();
        // Both lists must yield exactly kRecords pieces. The .xlsx holds 99,999 records plus a
        // header row that is read as a record, which makes 100,000.
        if (got != path || s->counters.pieceCount != kRecords) state.SkipWithError("the list was not read");
        s.reset();
        state.ResumeTiming();
    }
    // Items count records and bytes count the file's size, so the two benchmarks of a list can be
    // compared against their byte-only twins.
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
}

void readBytes(benchmark::State& state, const std::string& path) {
    // This is the baseline: only the file's bytes are read into memory, and DoNotOptimize keeps
    // the read from being dropped.
    for (auto _ : state) benchmark::DoNotOptimize(common::platform::readFile(path));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
}

void BM_CommaListBytes(benchmark::State& state) { readBytes(state, commaList()); }
void BM_CommaListToPieceTable(benchmark::State& state) { readList(state, commaList()); }
void BM_XlsxBytes(benchmark::State& state) { readBytes(state, xlsxList()); }
void BM_XlsxToPieceTable(benchmark::State& state) { readList(state, xlsxList()); }

BENCHMARK(BM_CommaListBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommaListToPieceTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XlsxBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XlsxToPieceTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
