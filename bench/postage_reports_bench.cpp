// The instructions' first-page postage and the Price Qualification Report with its
// Bundle, Container and Zone Reports, printed to PDF for a 100,000-piece sort over
// 30,000 ZIP codes (bench/sort_fill.h), one mail-type code of each class.

#include <benchmark/benchmark.h>

#include "bench/gui_bench_main.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "bench/sort_fill.h"
#include "common/platform/printer.h"
#include "common/platform/quiet_ui.h"
#include "tallymark/reports/front_page_periodicals.h"
#include "tallymark/reports/front_page_postage.h"
#include "tallymark/reports/qual_report.h"

using namespace tallymark;

namespace {

struct Setup {
    QTemporaryDir dir;
    std::unique_ptr<common::platform::Printer> printer = common::platform::pdfFolderPrinter(dir.path().toStdString());
    common::platform::QuietUi ui;
    State s;
    explicit Setup(const bench::Mailing& m) {
        bench::fill(s, m);
        s.services.printer = printer.get();
        s.services.ui = &ui;
        s.freshSortFlag = 1;  // the batch's pages and copies: no print dialog
    }
};

void BM_FrontPagePostage(benchmark::State& state) {
    const bench::Mailing& m = bench::kMailings[state.range(0)];
    Setup x(m);
    auto& u = x.s.reports.Printout;
    u.dotsPerPointX = u.dotsPerPointY = 300.0f / 72;
    u.printThisPage = true;
    double total = 0;
    for (auto _ : state) {
        x.s.reports.statementPart = "A.";
        x.s.reports.penY = u.dotsY(300);
        x.printer->setTitle("front page");
        if (!x.printer->beginDocument()) {
            state.SkipWithError("the PDF printer took no document");
            break;
        }
        // Periodicals: the pound table and the three pages of their computation.
        x.s.reports.pageNumber = 1;
        total = m.code[0] == 'P' ? frontPagePeriodicals(x.s).total.toDouble() : frontPagePostage(x.s).linesTotal.toDouble();
        x.printer->endDocument();
    }
    state.SetLabel(std::string(m.code) + " $" + std::to_string(total));
}
BENCHMARK(BM_FrontPagePostage)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_QualificationReport(benchmark::State& state) {
    const bench::Mailing& m = bench::kMailings[state.range(0)];
    Setup x(m);
    for (auto _ : state) {
        x.s.reports.pageNumber = 0;
        qualification(x.s);
    }
    state.SetLabel(std::string(m.code) + ", " + std::to_string(x.s.reports.pageNumber) + " pages");
}
BENCHMARK(BM_QualificationReport)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

TM_GUI_BENCHMARK_MAIN()
