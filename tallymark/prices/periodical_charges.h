#pragma once
// The Periodicals outside-county price lines that both the statement and the
// instructions' first page print in the form's order: the piece lines of each code, and
// the bundles and containers that pay a charge, counted by price category.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tallymark/tables/price_rules.h"

namespace tallymark {

struct PricesLayer;

// The lines of a code in the form's order (ten rows for co-sacked flats, five for the others).
std::vector<PeriodicalPieceLine> periodicalPieceLines(std::optional<MailType> code, bool machinable);

// A bundle or container price category and its price cell; row 0: carried free.
struct PeriodicalChargeRow {
    const char* code;
    int row, col;
};
extern const std::array<PeriodicalChargeRow, 15> kPeriodicalBundleRows;
extern const std::array<PeriodicalChargeRow, 41> kPeriodicalContainerRows;

// Charged bundles per row of kPeriodicalBundleRows: one a charged package, but a letter
// tray counts its pseudo-bundles once, through its first package.
std::vector<int32_t> periodicalBundleCounts(PricesLayer& s);
// Charged containers per row of kPeriodicalContainerRows.
std::vector<int32_t> periodicalContainerCounts(PricesLayer& s);

}  // namespace tallymark
