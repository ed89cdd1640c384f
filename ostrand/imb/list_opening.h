#pragma once
// Opening the mailing list of a barcoding run: choosing it, telling its kind, measuring
// it, guessing its columns, having them confirmed, and handing it to the run.

#include <string>
#include <vector>

#include "common/list_opening.h"
#include "ostrand/state.h"

namespace ostrand {

inline constexpr const char* kOpenListFilter =
    "All Files|*.*|Access|*.mdb;*.accdb|Ascii|*.txt;*.csv|dBase|*.dbf|Excel|*.xls;*.xlsx";

// The whole first half of a run: ends in the barcoding run when the list was opened and
// its columns confirmed. True when that run wrote barcodes.
bool fileReader(State& s);

using common::kindByExtension;

// Steps of the opening, for tests and the benchmark.
// Tells the kind and measures the list at `path` into s.list (recordCount 0 when it
// cannot be used, after any message).
void measureList(State& s, const std::string& path);
// Guesses the eight columns of a measured list with at least one record.
void identifyColumns(State& s);
// The transfer lines from the list state.
void fillListTransfer(State& s);

// The header-word pass alone: names as read (upper-cased and trimmed here).
void columnsFromHeaderNames(const std::vector<std::string>& names, ImbColumns& c);

// The candidates one sample record gives; -1 for none.
struct SampleCandidates {
    int zip5 = -1, zip4 = -1, zip = -1, deliveryPoint = -1, address = -1, endorsement = -1, barcode = -1,
        serial = -1;
    bool operator==(const SampleCandidates&) const = default;
};
// Examines one sample record against the columns already found by header words.
SampleCandidates examineSample(std::vector<std::string> fields, const ImbColumns& known, bool nineDigitMailerId,
                               bool barKind);

}  // namespace ostrand
