#pragma once
// Extra services of a parcel mailing (the statement's rows and the instructions' rows)
// and the pieces that pay the nonbarcoded parcel surcharge. The instructions' block is
// drawn by extraslines (reports/extras_block.h).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tallymark/prices/number_text.h"

namespace tallymark {

struct PricesLayer;

struct ExtrasRow {
    std::string fee, pieces, amount, name;  // name: the instructions' rows only
};
// Rows 1..11 (index 0 unused; row 3 never filled).
using ExtrasRows = std::array<ExtrasRow, 12>;

// The statement's rows; amounts with priceDecimals. Returns the total.
Money statementExtrascalc(const PricesLayer& s, int priceDecimals, ExtrasRows& statementExtrasRows);
// The instructions' rows; amounts with 4 decimals under a permit imprint, else 3. The
// retail flag leaves tracking and the IMpb fee out of the total and counts signature
// confirmation at the retail 3.00.
Money frontPageExtrascalc(const PricesLayer& s, bool retail, ExtrasRows& extrasTable);
// Decimals of the instructions' amounts: 4 under a permit imprint, else 3.
int frontPageExtrasDecimals(const PricesLayer& s);
// The rows the instructions list, in order: the combined restricted-delivery row 7
// once, at the first place it belongs.
std::vector<int> extrasPrintOrder(const ExtrasRows& extrasTable);

int32_t surchargepc(const PricesLayer& s);

}  // namespace tallymark
