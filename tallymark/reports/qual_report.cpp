// Prints the Price Qualification Report of the last sort.
#include "tallymark/reports/qual_report.h"

#include "common/platform/ui.h"
#include "tallymark/reports/mailing_type.h"
#include "tallymark/reports/print_frame.h"
#include "tallymark/reports/qual_printer.h"
#include "tallymark/reports/report_start.h"

namespace tallymark {

void qualification(ReportsLayer& s, int /*kind*/) {
    if (!s.presort.mailType || firstClassParcels(s.presort.mailType)) return;
    if (!reportStart(s, s.reports.Qual, true, kQualJobTitle)) return;
    QualPrinter q(s);
    printJob(
        s, s.reports.Qual, DpiVariant::Qual,
        [&] {
            s.ui().showPrinting(s.reports.pageNumber, &s.reports.printCancelled);
            return std::string(kQualJobTitle);
        },
        [&] { q.layout(); });
    // The zone chart's gap is told before the batch goes on, not only on paper.
    if (!q.zoneWarning.empty()) common::platform::showWarning(s.ui(), q.zoneWarning);
}

}  // namespace tallymark
