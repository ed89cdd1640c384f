#pragma once
// The whole postage of a Periodicals mailing: pound, piece, in-county, bundle and
// container charges, the preferred price discount and the totals. The rows go into
// StatementLines; the eleven totals the form's first page shows are returned and drawn
// by printPeriodicalTotals (statements/periodical_totals_print.h).

#include "tallymark/prices/number_text.h"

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

// Appends the 116 rows to StatementLines (which the caller gives empty).
PeriodicalTotals perbackcalc(PricesLayer& s);

}  // namespace tallymark
