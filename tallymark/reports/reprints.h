#pragma once
// The File menu's reprints of what the last sort saved: each reads the print file back,
// prints one report, and clears the work tables whatever happened.

#include "tallymark/reports/reports_layer.h"

namespace tallymark {

void PrintInstructions1Click(ReportsLayer& s);
void PntTags1Click(ReportsLayer& s);
void PrintQualificationReport1Click(ReportsLayer& s);

}  // namespace tallymark
