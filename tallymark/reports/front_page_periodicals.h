#pragma once
// The postage computation of a Periodicals mailing on the instructions' first pages: the
// outside-county pound table (Part B of the form), then on a second page the outside-
// county piece lines (Part C) and the in-county prices (Part A), and on a third page the
// bundle and container charges (Parts D and E) with the totals for the statement's front.

#include <string>
#include <vector>

#include "tallymark/settings/choices.h"

namespace tallymark {

struct ReportsLayer;

struct PeriodicalFrontTotals {
    double partA = 0;  // to the cent
    double partB = 0, partC = 0, partD = 0, partE = 0;
    double nonadPounds = 0;
    double preferredDiscount = 0;
    double outsideCents = 0;  // outside county less the discount, to the cent
    double total = 0;
    bool complete = false;  // false when the page range ended before the last page
};

// One outside-county piece line: the Level and Price Level columns, its price category
// and PeriodicalPiecePrices cell.
struct PeriodicalPieceRow {
    std::string level, priceLevel, priceCode;
    int row, col;
};
std::vector<PeriodicalPieceRow> periodicalPieceRows(const ReportsLayer& s);

// Line C36's percentage: 100 for a nonprofit or classroom publication of at most 10 %
// advertising, else 100 less the advertising percentage.
double nonadvertisingPercentage(const ReportsLayer& s);

// 5 % of base for a nonprofit or classroom publication, and for a commercial or science-
// of-agriculture one with in-county postage and fewer than 5,000 outside-county copies;
// to 4 decimals.
double preferredPriceDiscount(PriceCategory priceCategory, double partACents, int64_t outsideCopies, double base);

// "D" and the form's line number of bundle row k (1 to 15).
std::string bundleLineLabel(int k);
// The entry column of a container price category: "Origin NDC", "Destination SCF", "DDU".
std::string containerEntryColumn(const std::string& containerCode);

// Draws from penY, below the computation heading, over three pages. Needs zoneRates'
// pound table and the sort tables; prints nothing after the page range ends.
PeriodicalFrontTotals frontPagePeriodicals(ReportsLayer& s);

}  // namespace tallymark
