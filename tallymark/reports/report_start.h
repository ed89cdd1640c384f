#pragma once
// How a report decides whether it prints and with which pages and copies.

#include <string>

#include "tallymark/reports/reports_layer.h"

namespace tallymark {

// The print dialog preset to pages 1 to 9999 and one copy, for the job titled jobTitle;
// on OK the unit takes its pages and copies. A missing printer is warned about; false
// when nothing prints.
bool runPrintDialog(ReportsLayer& s, common::PrintUnit& unit, const std::string& jobTitle);

// After a sort a report prints only when selected, pages 1 to 999, one copy; alone it
// asks the print dialog for its job.
bool reportStart(ReportsLayer& s, common::PrintUnit& unit, bool selectedInBatch, const std::string& jobTitle);

}  // namespace tallymark
