#pragma once
// The money block of a statement's front page: subtotal, incentive and fee, the postage
// affixed to the pieces by the mailer's choice, and the net postage due.

#include <span>
#include <string>
#include <vector>

#include "common/line_list.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/settings/settings.h"
#include "common/platform/printer.h"
#include "tallymark/statements/edit_field.h"
#include "tallymark/statements/statement_geometry.h"
#include "tallymark/statements/statement_state.h"

namespace tallymark {

struct FrontTotalsInputs {
    const StatementFieldTexts& fields;
    const StatementFile& info;
    double lowestPrice = 50.0;
    bool lowestPriceFound = false;  // some price line priced pieces
    int pieces = 0;                 // pieceCount - rejectCount
};

struct FrontTotalsItem {
    std::string edit;
    std::string text;
    bool money = false;  // decimal-aligned at the edit's right edge
    bool operator==(const FrontTotalsItem&) const = default;
};

struct FrontTotals {
    std::vector<FrontTotalsItem> items;  // in printing order
    Money roundedSubtotal, incentiveAmount, feeAmount, netBase;
    // "lowest" was chosen but no price line set a price per piece: it is left empty.
    bool noLowestPrice = false;
};

FrontTotals frontTotals(Money subtotal, const FrontTotalsInputs& in);

// Prints the items on the front page at the edits of the form's table.
void printFrontTotals(common::platform::Canvas& canvas, const StatementGeometry& g, std::span<const EditField> edits,
                      const FrontTotals& totals);

}  // namespace tallymark
