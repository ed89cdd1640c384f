#pragma once
// The whole after-sort batch: the postage statement, then the reports.

#include <vector>

#include "tallymark/reports/batch_reports.h"

namespace tallymark {

// Rows in prefs-line order; the batch prints whichever rows exist.
const std::vector<BatchReport>& batchReports();

}  // namespace tallymark
