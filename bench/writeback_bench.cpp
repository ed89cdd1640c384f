// Writing the sort results back into the realistic 100,000-record list (comma, .xlsx,
// dBase), the presort walk included, from sort tables that put each ZIP code into a tray
// of its own.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "bench/list_bench.h"
#include "common/platform/files.h"
#include "tallymark/listio/file_reader.h"
#include "tallymark/listio/list_writers.h"
#include "tallymark/listio/piece_reader.h"
#include "common/platform/quiet_ui.h"
#include "tallymark/state.h"

namespace {

// Records in the shared list; counts the items processed per round.
constexpr int kRecords = bench::kListRecords;

using common::platform::QuietUi;

const std::string& folder() {
    // Made once per process and shared by all three lists.
    static const std::string f = bench::scratchFolder("tm_writeback_bench");
    return f;
}

const std::string& commaList() {
    static const std::string path = bench::writeCommaList(folder());
    return path;
}

const std::string& xlsxList() {
    static const std::string path = bench::writeXlsxList(folder());
    return path;
}

// The same records as a dBase table, with blank sort, tray, group and endorsement fields.
const std::string& dbaseList() {
    // Written once per process; later calls return the same path.
    static const std::string path = [] {
        const std::string f = folder() + "members.dbf";
        common::platform::writeFileAtomic(
            f, bench::dbfOf(bench::listRecords(), {{"SORT", 6}, {"TRAY", 5}, {"GROUP", 5}, {"OEL", 25}}));
        return f;
    }();
    return path;
}

// One tray, package and ZIP group for each ZIP code of the pieces read.
void sortTablesByZip(tallymark::State& s) {
    // A std::map keeps the ZIP codes in ascending order. Piece 0 is skipped, and a key below
    // -99999 is left out; a negative key counts under its absolute value, so keys 2134 and -2134
    // both add to ZIP 2134.
    std::map<int32_t, int32_t> pieces;
    for (std::size_t n = 1; n < s.pieces.pieceZipKey.size(); ++n)
        if (s.pieces.pieceZipKey[n] >= -99999) ++pieces[std::abs(s.pieces.pieceZipKey[n])];
    // Clears any earlier tables, so the container, package and group rows number only this list's
    // ZIP codes.
    s.sort.reset();
    for (const auto& [zip, count] : pieces) {
        tallymark::ContainerRow c;
        c.level = "5DG";
        c.label = "TRAY " + std::to_string(zip);
        c.pieces = count;
        // Each ZIP code gets one container; its package points to that container (j), and its ZIP
        // group to the package (k).
        const int32_t j = s.sort.appendContainer(c);
        tallymark::PackageRow p;
        p.level = "5DG";
        p.label = "5D " + std::to_string(zip);
        p.pieces = count;
        p.container = j;
        const int32_t k = s.sort.appendPackage(p);
        s.sort.appendZipGroup(zip, count, 0, k);
    }
    s.presort.mailType = tallymark::MailType::SNML;
    // The next container and package numbers follow the last rows appended, for example 901 after
    // 900 trays.
    s.presort.nextContainer = s.sort.containerRows() + 1;
    s.presort.nextPackage = s.sort.packageRows() + 1;
    s.presort.zipGroupCount = s.sort.zipGroupRows();
}

// Times the write-back only: each round reads a fresh copy of the list first.
template <typename Write>
void writeBack(benchmark::State& state, const std::string& source, const std::string& ext, Write write) {
    QuietUi ui;
    const std::string path = folder() + "written." + ext;
    for (auto _ : state) {
        // Copying, reading and building the tables are kept out of the timing.
        state.PauseTiming();
        // A fresh copy each round, so every write-back starts from the unsorted list and never
        // from the last round's output.
        common::platform::copyFile(source, path);
        auto s = std::make_unique<tallymark::State>();
        bench::prepareListState(*s, ui);
        s->arguments = {path, "NOWARN"};
        s->pieces.reset(true);
        tallymark::readSetUp(*s);
        // The read counts as done only when fileReader returns the copied path.
        const bool read = tallymark::fileReader(*s, "sort") == path;
        sortTablesByZip(*s);
        state.ResumeTiming();
        const tallymark::WriteOutcome outcome = write(*s);
        state.PauseTiming();
        // Checked with timing paused. The write has already run even when the read failed; either
        // failure marks the benchmark with an error.
        if (!read || outcome != tallymark::WriteOutcome::Written) state.SkipWithError("the list was not written");
        // The state is destroyed while timing is paused, so teardown is not timed.
        s.reset();
        state.ResumeTiming();
    }
    // Items are records, so the report gives records per second.
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_CommaWriteBack(benchmark::State& state) {
    writeBack(state, commaList(), "txt", [](tallymark::State& s) { return tallymark::writeSortedText(s); });
}
void BM_XlsxWriteBack(benchmark::State& state) {
    writeBack(state, xlsxList(), "xlsx", [](tallymark::State& s) {
        std::string name;
        // The name the writer fills in is not used here.
        return tallymark::writeSortedWorkbook(s, name);
    });
}
void BM_DbaseWriteBack(benchmark::State& state) {
    writeBack(state, dbaseList(), "dbf", [](tallymark::State& s) {
        std::string name;
        return tallymark::writeDbaseSortInfo(s, name);
    });
}

BENCHMARK(BM_CommaWriteBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XlsxWriteBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DbaseWriteBack)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
