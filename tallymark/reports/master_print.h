#pragma once
// The after-sort print batch: the selection of reports, its one print dialog, and every
// selected report once per copy.

#include "tallymark/reports/batch_reports.h"
#include "tallymark/reports/reports_layer.h"

namespace tallymark {

class TPrintSelectDlog;

// Shows the selection until it is cancelled (0) or confirmed with a sound page range (1).
int printSetUp(ReportsLayer& s, TPrintSelectDlog& dlg);

// Prints the batch of `rows` (the whole batch: batchReports()).
void MasterPrint(ReportsLayer& s, const std::vector<BatchReport>& rows);

}  // namespace tallymark
