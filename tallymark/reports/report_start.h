#pragma once
// How a report decides whether it prints and with which pages and copies.

#include "tallymark/reports/reports_layer.h"

namespace tallymark {

// The print dialog preset to pages 1 to 9999 and one copy; on OK the unit takes its
// pages and copies. A missing printer is warned about; false when nothing prints.
bool runPrintDialog(ReportsLayer& s, common::PrintUnit& unit);

// After a sort a report prints only when selected, pages 1 to 999, one copy; alone it
// asks the print dialog.
bool reportStart(ReportsLayer& s, common::PrintUnit& unit, bool selectedInBatch);

}  // namespace tallymark
