#pragma once
// The mailer's local zone chart, built from the master zone file.
#include "tallymark/presort/presort_layer.h"

namespace tallymark {

// Rebuilds LocalZoneChart from TableFolder's master zone file for the mailer's 3-digit
// prefix, and saves it when the master file has a row for that prefix; warns otherwise.
void installLocalZoneChart(PresortLayer& s);

// The first 8 characters of the master zone file's first line.
std::string zoneFileStamp(const std::string& tableFolder);

}  // namespace tallymark
