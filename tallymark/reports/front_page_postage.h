#pragma once
// The postage computation of the instructions' first page for every class but
// Periodicals: the column heads, the price lines the mailer copies onto the statement,
// the closing rule, the part total, extra services, incentives, fees and the savings line.

#include "tallymark/reports/reports_layer.h"

namespace tallymark {

struct FrontPageTotals {
    double postageTotal = 0;          // after incentives and fees, rounded to cents
    double linesTotal = 0;            // the price lines and surcharge alone
    double coSackedPartDPostage = 0;  // co-sacked flats: the barcoded part
    double extrasTotal = 0;
    double savings = 0;               // 0 when no savings line printed
};

// Draws from penY, below the computation heading; statementPart may become "E" or
// "OFF". A price the tables lack or a number that is not one is reported in a box and
// ends the computation; the rest of the instructions still print.
FrontPageTotals frontPagePostage(ReportsLayer& s);

}  // namespace tallymark
