#pragma once
// The mailer's local zone chart, built from the master zone file, and the zones it may hold.
#include "tallymark/presort/presort_layer.h"

namespace tallymark {

// Rebuilds LocalZoneChart from TableFolder's master zone file for the mailer's 3-digit
// prefix, and saves it when the master file has a row for that prefix; warns otherwise.
// A row for the prefix without a zone digit for every destination throws DamagedTable
// before a zone is changed.
void installLocalZoneChart(PresortLayer& s);

// The first 8 characters of the master zone file's first line.
std::string zoneFileStamp(const std::string& tableFolder);

// The first zone line (1-999) of a zone chart that holds no zone (a digit, 1 to 9, or 0
// for a prefix without one); 0 when every line holds one.
std::size_t firstLineWithoutZone(const common::LineList& chart);
// Throws common::SettingsDamaged naming zonechrt.dat and that line.
void checkLocalZoneChart(const common::LineList& chart);

}  // namespace tallymark
