#pragma once
// The totals below the price lines of the instructions' first page for every class but
// Periodicals, worked out in Money before any of them is drawn: the part total, the
// subtotal to carry to the front of the statement, incentives and fees, and the savings
// against First-Class retail postage.

#include <cstdint>
#include <optional>

#include "tallymark/prices/number_text.h"

namespace tallymark {

// What the totals are worked out from.
struct FrontPageAmounts {
    Money lines;                 // the price lines and surcharge as added up
    Money coSackedPartD;         // co-sacked flats: the lines of the barcoded Part D
    bool coSackedPartE = false;  // co-sacked flats that end in Part E
    int decimals = 3;            // of prices and part totals: 4 with a permit imprint
    Money extras;                // extra services of a parcel mailing
    Money incentive, fee;        // zero when none
    Money retailPerPiece;        // zero when no retail price applies
    Money retailExtras;          // what a retail sender would pay for the same services
    int64_t pieces = 0;
};

struct FrontPageTotalLines {
    Money partTotal;                // on the part total line
    std::optional<Money> subtotal;  // "Subtotal Postage": with extras, or co-sacked Part E's
    Money postage;                  // to the cent, after incentives and fees
    std::optional<Money> savings;   // none when no retail price applies
};

FrontPageTotalLines frontPageTotals(const FrontPageAmounts& a);

}  // namespace tallymark
