#pragma once
// The money amounts of the Periodicals statement's first page, at their fixed points.

#include "common/platform/printer.h"
#include "tallymark/prices/periodical_statement.h"
#include "tallymark/statements/statement_geometry.h"

namespace tallymark {

// Draws the eleven totals right-aligned at their points of the current page in the
// canvas's current font. Amounts to the cent or to three decimals are placed as if
// they had four, so that their points line up with the others.
void printPeriodicalTotals(common::platform::Canvas& c, const StatementGeometry& g, const PeriodicalTotals& t);

}  // namespace tallymark
