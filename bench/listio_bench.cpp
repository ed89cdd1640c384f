// Reading a realistic 100,000-record list into the piece table, beside the time it takes
// only to read the file's bytes: a comma-delimited text list and a one-sheet .xlsx workbook.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/realistic_list.h"
#include "common/platform/files.h"
#include "tallymark/listio/file_reader.h"
#include "tallymark/listio/piece_reader.h"
#include "common/platform/quiet_ui.h"
#include "tallymark/state.h"

namespace {

constexpr int kRecords = 100000;

using common::platform::QuietUi;

const std::string& folder() {
    static const std::string f = [] {
        auto dir = std::filesystem::temp_directory_path() / "tm_listio_bench";
        std::filesystem::create_directories(dir);
        return dir.string() + "/";
    }();
    return f;
}

// The realistic list made from the bundled tables, 100,000 records.
const std::vector<bench::Record>& records() {
    static const auto r = bench::realisticRecords(kRecords, std::string(TM_BIN_DIR) + "/resources/firsttables/");
    return r;
}

const std::string& commaList() {
    static const std::string path = [] {
        const std::string f = folder() + "members.txt";
        common::platform::writeFileAtomic(f, bench::csvOf(records()));
        return f;
    }();
    return path;
}

// 99,999 records under the header row: a workbook's header row counts as a record.
const std::string& xlsxList() {
    static const std::string path = [] {
        const std::string f = folder() + "members.xlsx";
        common::platform::writeFileAtomic(
            f, bench::xlsxOf(std::vector<bench::Record>(records().begin(), records().end() - 1)));
        return f;
    }();
    return path;
}

void prepare(tallymark::State& s, QuietUi& ui) {
    s.services.ui = &ui;
    s.settings.MailTypeSettings = common::LineList({"", "0", "0", "0", "0", "", "1", "12", "0", "70", "0", "1", "0"});
    s.settings.PrefsSettings = common::LineList({"", "0", "0", "0", "1", "0", "t", "t", "t", "t", "", "t", "t", "t"});
    s.settings.PeriodicalSettings = common::LineList(std::vector<std::string>(13, "f"));
    s.settings.MailerSettings = common::LineList({"", "BOSTON", "MA", "02134", "0", "", "", ""});
    common::LineList& chart = s.sortingTables.byName("tdchrt.dat");
    chart.clear();
    for (int p = 0; p < 1000; ++p) chart.append("1");
}

void readList(benchmark::State& state, const std::string& path) {
    QuietUi ui;
    for (auto _ : state) {
        // Only the read is timed: not the fresh state, nor freeing the table afterwards.
        state.PauseTiming();
        auto s = std::make_unique<tallymark::State>();
        prepare(*s, ui);
        s->arguments = {path, "NOWARN"};
        s->pieces.reset(true);
        tallymark::readSetUp(*s);
        state.ResumeTiming();
        const std::string got = tallymark::fileReader(*s, "sort");
        benchmark::DoNotOptimize(s->pieces.pieceZipKey.data());
        state.PauseTiming();
        if (got != path || s->counters.pieceCount != kRecords) state.SkipWithError("the list was not read");
        s.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
}

void readBytes(benchmark::State& state, const std::string& path) {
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
