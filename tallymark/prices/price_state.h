#pragma once
// What the price routines keep between calls: the zone and in-county counts, the
// statement's computed lines, the lowest price, and the index of the sort tables.

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tallymark/prices/sort_index.h"

namespace tallymark {

struct ZoneTotals {
    int32_t zoneInCountyPieces = 0;
    int32_t zoneScfPieces = 0;
    int32_t zoneAdcPieces = 0;
    std::array<int32_t, 10> zonePieces{};             // [1..9]; "1-2" in 2
    std::array<int32_t, 10> zoneNonbarcodedPieces{};  // [1..9]; "1-2" in 2
};

struct InCountyTotals {
    int32_t inCounty3DigitPieces = 0;
    int32_t inCounty5DigitPieces = 0;
    int32_t inCountyBasicPieces = 0;
    int32_t inCounty5DigitNonbarcodedPieces = 0;
    int32_t inCounty3DigitNonbarcodedPieces = 0;
    int32_t inCountyBasicNonbarcodedPieces = 0;
};

// Five parallel lists, one entry per computed line, read by index.
struct StatementLines {
    std::vector<std::string> lineCount, linePostage, linePrice, lineDiscount, lineAmount;
    void clear() { *this = {}; }
};

struct PriceState {
    ZoneTotals zoneTotals;
    InCountyTotals inCountyTotals;
    StatementLines statementLines;
    double lowestPrice = 50.0;
    bool permitImprint = false;
    int32_t bpmDiscountPieces = 0;
    // Destination ZIP codes (absolute) that a zone sweep met without a zone.
    std::set<int32_t> zonelessZips;
    SortIndex index;
};

}  // namespace tallymark
