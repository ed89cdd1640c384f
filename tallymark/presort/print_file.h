#pragma once
// The print file tmprint (the last sort's tables, for reprints), the tray serial numbers
// each sort reserves, and the reload of the labeling lists when the table edition changes.

#include <string>

#include "tallymark/presort/presort_layer.h"

namespace tallymark {

inline constexpr const char* kPrintFile = "tmprint";

// Writes DataFolder + "tmprint" (aside, then renamed over it), sets firstTrayNumber and
// reserves this sort's block of tray serials in TagFontSettings line 8 (fonts.dat saved).
// Throws FileError when a file cannot be written.
void saveTables(PresortLayer& s);

// Loads the print file into the emptied work tables: "labels" the counters and the
// containers, "complete" everything. False, after a warning box, when there is no print
// file or it is damaged or from an older version; then nothing is loaded.
bool readTables(PresortLayer& s, const std::string& mode);

// Reloads the 36 sorting tables from TableFolder and rebuilds the local zone chart when
// the master zone file's edition or the mailer's prefix no longer matches it. Throws
// FileError when a table cannot be read (the tables in memory stay as they were).
void reloadlabellists(PresortLayer& s);

}  // namespace tallymark
