// The Mail Preparation Instructions and the tray and sack tags of a 100,000-piece national
// sort (bundles in sacks), each printed to a PDF file as the File menu reprints them.
#include "bench/gui_bench_main.h"

#include <QFileInfo>
#include <cstdlib>

#include "bench/national_sort.h"
#include "common/platform/printer.h"
#include "common/platform/quiet_ui.h"
#include "tallymark/presort/presort_driver.h"
#include "tallymark/reports/prep_instructions.h"
#include "tallymark/reports/tray_tags.h"

namespace {

using tallymark::bench::Setup;

const tallymark::testing::CodeSettings& codeOf(const std::string& code) {
    for (const auto& c : tallymark::testing::kCodeSettings)
        if (c.code == code) return c;
    std::abort();
}

// The sorted mailing, made once: the sort is the presort benchmark's business.
Setup& sorted() {
    static Setup* setup = [] {
        auto* s = new Setup(codeOf("SNAF"));
        if (!tallymark::SortSequence(s->s)) std::abort();
        s->s.settings.MailerSettings.set(7, "123456");
        s->s.presort.firstTrayNumber = 1;
        return s;
    }();
    return *setup;
}

void run(benchmark::State& state, void (*print)(tallymark::State&), const char* file) {
    Setup& setup = sorted();
    common::platform::QuietUi ui;
    tallymark::State& s = setup.s;
    s.services.ui = &ui;
    s.freshSortFlag = 0;
    s.arguments = {"list", "NOWARN"};
    for (auto _ : state) {
        const auto printer = common::platform::pdfFolderPrinter(setup.dir.path().toStdString());
        s.services.printer = printer.get();
        print(s);
    }
    const QFileInfo pdf(setup.dir.path() + "/" + file);
    state.counters["containers"] = s.presort.nextContainer - 1;
    state.counters["packages"] = s.presort.nextPackage - 1;
    state.counters["zipGroups"] = s.presort.zipGroupCount;
    state.counters["pages"] = s.reports.pageNumber;
    state.counters["pdfKB"] = static_cast<double>(pdf.size()) / 1024;
}

void BM_InstructionsToPdf(benchmark::State& state) {
    run(state, [](tallymark::State& s) { tallymark::printPrepInstructions(s, 1); },
        "Tallymark Mail Prep Instructions.pdf");
}
BENCHMARK(BM_InstructionsToPdf)->Unit(benchmark::kMillisecond);

void BM_TagsToPdf(benchmark::State& state) {
    run(state, [](tallymark::State& s) { tallymark::SackLabels(s); }, "Tallymark Sack Tags.pdf");
}
BENCHMARK(BM_TagsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

TM_GUI_BENCHMARK_MAIN()
