#pragma once
// The postage computation of a Periodicals mailing on the instructions' first pages: the
// outside-county pound table (Part B of the form), then on a second page the outside-
// county piece lines (Part C) and the in-county prices (Part A), and on a third page the
// bundle and container charges (Parts D and E) with the totals for the statement's front.

#include <string>
#include <vector>

#include "tallymark/prices/number_text.h"

namespace tallymark {

struct ReportsLayer;

// The totals for the statement's front, worked out before the pages are drawn.
struct PeriodicalFrontTotals {
    Money partA;  // to the cent
    Money partB, partC, partD, partE;
    Money nonadPounds;
    Money outside;  // B + C + D + E
    Money preferredDiscount;
    Money outsideCents;  // outside county less the discount, to the cent
    Money total;
    bool complete = false;  // false when the page range ended before the last page
};

// One outside-county piece line: the Level and Price Level columns, its price category
// and PeriodicalPiecePrices cell.
struct PeriodicalPieceRow {
    std::string level, priceLevel, priceCode;
    int row, col;
};
std::vector<PeriodicalPieceRow> periodicalPieceRows(const ReportsLayer& s);

// "D" and the form's line number of bundle row k (1 to 15).
std::string bundleLineLabel(int k);
// The entry column of a container price category: "Origin NDC", "Destination SCF", "DDU".
std::string containerEntryColumn(const std::string& containerCode);

// Draws from penY, below the computation heading, over three pages. Needs zoneRates'
// pound table and the sort tables; prints nothing after the page range ends.
PeriodicalFrontTotals frontPagePeriodicals(ReportsLayer& s);

}  // namespace tallymark
