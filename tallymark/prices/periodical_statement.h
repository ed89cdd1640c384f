#pragma once
// The whole postage of a Periodicals mailing: pound, piece, in-county, bundle and
// container charges, the preferred price discount and the totals. The rows go into
// StatementLines; the eleven totals the form's first page shows are returned and drawn
// by printPeriodicalTotals (statements/periodical_totals_print.h).

#include <cstdint>

#include "tallymark/prices/number_text.h"
#include "tallymark/settings/choices.h"

namespace tallymark {

struct PricesLayer;

struct PeriodicalTotals {
    Money poundCharges;         // (460, 339)
    Money pieceChargesNet;      // (460, 361)
    Money inCountyCents;        // (550, 319), to the cent
    Money bundleCharges;        // (460, 381)
    Money containerCharges;     // (460, 402)
    Money outsideCounty;        // (460, 424)
    Money preferredDiscount;    // (460, 445)
    Money outsideLessDiscount;  // (460, 466)
    Money rideAlong;            // (460, 487), always 0
    Money outsideCents;         // (550, 509)
    Money netPostageDue;        // (550, 533)
};

// 5 % of base for a nonprofit or classroom publication, and for a commercial or science-
// of-agriculture one with in-county postage and fewer than 5,000 outside-county copies;
// to 4 decimals.
Money preferredPriceDiscount(PriceCategory priceCategory, Money partACents, int64_t outsideCopies, Money base);

// Appends the 116 rows to StatementLines (which the caller gives empty).
PeriodicalTotals perbackcalc(PricesLayer& s);

}  // namespace tallymark
