#pragma once
// Reading a list's records into the piece table, with every ZIP code checked against the
// 3-digit chart of the sorting tables.

#include <array>
#include <cstdint>
#include <string>

#include "tallymark/listio/list_layer.h"

namespace tallymark {

// Resets the piece counters and empties the progress display's texts.
void readSetUp(ListLayer& s);

// The settings and chart a ZIP check depends on, taken once per read.
struct ZipRules {
    bool zip4Required = false;  // barcoded letters, cards or flats, ZIP+4 not waived
    bool coSacked = false;
    bool workbook = false;
    std::array<std::int32_t, 1000> chart{};  // tdchrt.dat by 3-digit prefix; 0: no post office

    static ZipRules from(const ListLayer& s);
};

// Checks one ZIP text (trimmed in place) of record number `record` (from 1) and returns
// its key; counts rejects and nonbarcoded pieces and lists rejects in RejectedZips.
std::int32_t badZipFinder(ListLayer& s, const ZipRules& rules, std::string& zip, int record);
std::int32_t badZipFinder(ListLayer& s, std::string& zip, int record);

// Reads records 1..recordCount of the list of kind inputKind into the piece table, with
// fieldCount fields a record. The caller has added recordCount to pieceCount.
void inputRdr(ListLayer& s, const std::string& path, int recordCount, int fieldCount);

// City and state of a record as the piece table keeps them ("" without any such column).
std::string pieceCityStateOf(const ListColumns& c, const std::vector<std::string>& fields, std::string* stateOut);

// Periodicals in-county prices for a mailing that does not qualify: asks, and on No
// drops them for this run.
void inCountyQuestion(ListLayer& s);

}  // namespace tallymark
