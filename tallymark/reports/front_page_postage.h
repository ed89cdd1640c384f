#pragma once
// The postage computation of the instructions' first page for every class but
// Periodicals: the column heads, the price lines the mailer copies onto the statement,
// the closing rule, the part total, extra services, incentives, fees and the savings line.

#include "tallymark/prices/number_text.h"
#include "tallymark/reports/reports_layer.h"

namespace tallymark {

struct FrontPageTotals {
    Money postageTotal;          // after incentives and fees, rounded to cents
    Money linesTotal;            // the price lines and surcharge alone
    Money coSackedPartDPostage;  // co-sacked flats: the barcoded part
    Money extrasTotal;
    Money savings;               // 0 when no savings line printed
};

// Draws from penY, below the computation heading; statementPart may become "E" or
// "OFF". Where no price applies to the mailing at its weight, a note says the postage is
// not computed, and no total or savings line is drawn. A price the tables lack or a number that is not one is reported in a box and
// ends the computation; the rest of the instructions still print.
FrontPageTotals frontPagePostage(ReportsLayer& s);

}  // namespace tallymark
