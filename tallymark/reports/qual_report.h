#pragma once
// The Price Qualification Report: one row per package of the last sort with its pieces by
// price category, the totals row, the Price Summary and the 3-digit origin footnote.

#include "tallymark/reports/reports_layer.h"

namespace tallymark {

// Prints the report (kind is the batch's, unused): in the after-sort batch one copy of
// pages 1 to 999, alone through the print dialog. Never for First-Class parcels.
void qualification(ReportsLayer& s, int kind = 1);
inline constexpr const char* kQualJobTitle = "Tallymark Qualification Report";

}  // namespace tallymark
