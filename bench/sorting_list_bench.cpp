// The longest postal sorting list of the bundled tables printed to a PDF file, as the
// Instructions/Help menu prints it.
#include "bench/gui_bench_main.h"

#include <QTemporaryDir>

#include "common/platform/quiet_ui.h"
#include "common/platform/printer.h"
#include "tallymark/reports/sorting_lists.h"
#include "tallymark/state.h"

namespace {

// Its print dialogs stand as preset.
using common::platform::QuietUi;

// Loads the tables and zone chart once, outside the timed loop.
void BM_LongestSortingListToPdf(benchmark::State& state) {
    QuietUi ui;
    common::platform::SystemClock clock;
    tallymark::State s;
    s.services.ui = &ui;
    s.services.clock = &clock;
    s.sortingTables.load(std::string(TM_SOURCE_DIR) + "/resources/firsttables/");
    s.settings.LocalZoneChart.load(std::string(TM_SOURCE_DIR) + "/resources/firsttables/zonechrt.dat");
    int longest = 1;
    std::size_t most = 0;
    // Strict > keeps the earliest of equally long lists among the 19 kinds.
    for (int kind = 1; kind <= 19; ++kind) {
        const std::size_t n = s.sortingTables.byName(tallymark::kSortingLists[kind - 1].labelList).count();
        if (n > most) {
            most = n;
            longest = kind;
        }
    }
    QTemporaryDir out;
    // Each iteration makes a new PDF printer aimed at the same temporary folder.
    for (auto _ : state) {
        const auto printer = common::platform::pdfFolderPrinter(out.path().toStdString());
        s.services.printer = printer.get();
        tallymark::PrintLists(s, longest);
    }
    // The label shows the menu item and the entry count less one.
    state.SetLabel(tallymark::kSortingLists[longest - 1].menuItem + std::string(", ") + std::to_string(most - 1) +
                   " labels");
}
BENCHMARK(BM_LongestSortingListToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

TM_GUI_BENCHMARK_MAIN()
