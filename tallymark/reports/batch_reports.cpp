// Lists the reports of the after-sort batch in print order and prints one by its kind.
#include "tallymark/reports/batch_reports.h"

#include "tallymark/reports/prep_instructions.h"
#include "tallymark/reports/qual_report.h"
#include "tallymark/reports/tray_tags.h"
#include "tallymark/reports/zoneless_notice.h"

namespace tallymark {

const std::vector<BatchReport>& reportRows() {
    static const std::vector<BatchReport> rows = {
        {BatchReportKind::Instructions, printPrepInstructions, [](const ReportsLayer&) { return prepJobTitle(1); }},
        {BatchReportKind::Qualification, &qualification,
         [](const ReportsLayer&) { return std::string(kQualJobTitle); }},
        {BatchReportKind::Tags, [](ReportsLayer& s, int) { SackLabels(s); }, tagJobTitle},
    };
    return rows;
}

void PrintReport(ReportsLayer& s, int kind, const std::vector<BatchReport>& rows) {
    for (const BatchReport& r : rows) {
        if (r.kind != BatchReportKind::Instructions) continue;
        // The instructions show the postage; the Verification Report does not.
        if (kind == 1) zonelessPrintWarning(s);
        r.print(s, kind);
    }
}

}  // namespace tallymark
