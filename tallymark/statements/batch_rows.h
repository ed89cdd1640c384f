#pragma once
// The whole after-sort batch: the postage statement, then the reports.

#include <vector>

#include "tallymark/reports/batch_reports.h"
#include "tallymark/statements/statements_layer.h"

namespace tallymark {

// Rows in prefs-line order; the batch prints whichever rows exist. The statement's row
// prints from `s`, the reports' rows from the layer the batch hands them.
std::vector<BatchReport> batchReports(StatementsLayer& s);

}  // namespace tallymark
