// Decides whether a report prints, running the print dialog for its pages and copies.
#include "tallymark/reports/report_start.h"

#include "tallymark/reports/print_frame.h"

namespace tallymark {

bool runPrintDialog(ReportsLayer& s, common::PrintUnit& unit, const std::string& jobTitle) {
    common::platform::PrintRequest request;
    request.jobTitle = jobTitle;
    // With no printer nothing that was asked for prints, as when the printer takes no document.
    if (!common::confirmPrintJob(s.ui(), s.services.printer, request, [&] {
            s.reports.printFailed = true;
            setBusyCursor(s, false);
        }))
        return false;
    unit.fromPage = request.fromPage;
    unit.toPage = request.toPage;
    unit.copies = request.copies;
    return true;
}

bool reportStart(ReportsLayer& s, common::PrintUnit& unit, bool selectedInBatch, const std::string& jobTitle) {
    if (s.freshSortFlag != 1) return runPrintDialog(s, unit, jobTitle);
    if (!selectedInBatch) return false;
    unit.fromPage = 1;
    unit.toPage = 999;
    unit.copies = 1;
    return true;
}

}  // namespace tallymark
