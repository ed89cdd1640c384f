#pragma once
// The barcoding run: every record of the opened list gets its Intelligent Mail barcode
// (or is counted as skipped), written back into the list or into a separate file, and a
// report box gives the counts.

#include <string>
#include <vector>

#include "common/platform/file_holds.h"
#include "ostrand/state.h"

namespace ostrand {

// The counts of one run.
struct RunCounts {
    int barcodes = 0;
    int zipSkips = 0, deliveryPointSkips = 0, serialSkips = 0;
    long long lowest = 999999999, highest = 0;  // serials given to barcodes
};

// Runs over s.list as the list opening left it (kind, counts, columns), the list held by
// `listHold` since before it was read: the list is replaced only while it is the file read.
// Shows the report, or the message of what stopped the run. True when barcodes were written.
bool inputRdr(State& s, common::platform::ListHold& listHold);

// The 9-digit ZIP of a record, or "": from the ZIP5 and +4 fields, or from the full-ZIP
// field (9 digits, or 10 characters with "-" in the sixth place).
std::string recordZip(const std::vector<std::string>& fields, const ImbColumns& c);
// The delivery point read from its field: 2 digits, or "" when it is unusable. Three
// digits are taken only when the third is the check digit of the ZIP and the first two.
std::string deliveryPointFromField(const std::string& field, const std::string& zip);

// What the run says when the list cannot take the barcodes, or the separate or Pave
// file cannot be made: with the cause as a sentence for the user when one is known.
std::string couldNotSaveBarcodes(const std::string& path, const std::string& cause);
std::string couldNotCreate(const std::string& cause);

// The report box's text.
std::string runReport(const RunCounts& counts, const std::string& targetText, bool separateFile,
                      const std::string& listName, const std::string& mailerId);

}  // namespace ostrand
