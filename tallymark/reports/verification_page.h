#pragma once
// The Verification Report's first page below its heading: the rejected-ZIP notice and
// the count of rejected pieces.

#include "tallymark/reports/reports_layer.h"

namespace tallymark {

// The rejected records that are pieces: rejectCount less a workbook's rejected header row.
int rejectedPieces(const ReportsLayer& s);

// Lays out the notice and the count, and leaves the pen where the rejects list begins.
void verificationPage(ReportsLayer& s);

}  // namespace tallymark
