#pragma once
// Guessing which columns of a list hold the ZIP code, city, state and the rest: first by
// the names in the list's header, then by the values of three sample records.

#include <string>
#include <vector>

#include "tallymark/listio/list_records.h"
#include "tallymark/listio/list_state.h"

namespace tallymark {

// Sets the eleven columns of list.columns for a list of at least one record whose kind,
// record count and field count are known.
void identifyColumns(ListState& list, ListRecords& records);

// The header-name pass alone: names as read from the list (upper-cased and trimmed here).
void columnsFromHeaderNames(const std::vector<std::string>& names, ListColumns& columns);

// The seven candidates one sample record gives; -1 for none.
struct SampleCandidates {
    int zip = -1, zip5 = -1, zip4 = -1, state = -1, city = -1, cityState = -1, endorsement = -1;
    bool operator==(const SampleCandidates&) const = default;
};

// Examines one sample record's fields against the columns already known.
SampleCandidates examineSample(std::vector<std::string> fields, const ListColumns& known);

}  // namespace tallymark
