#pragma once
// The price lines of a Standard Mail, First-Class Mail or Parcel Select Lightweight
// mailing (level, entry and the cells that price it), and the postage of a whole sort
// as the statement adds it up: these lines, or the Bound Printed Matter zone lines, or
// the Periodicals computation.

#include <string>
#include <vector>

namespace tallymark {

struct PricesLayer;

struct PriceLine {
    std::string priceCode, entryCode;
    std::string piecePrice;  // the cell as stored
    std::string poundPrice;  // empty: priced per piece
};

// The sorted mailing is priced by piece and pound (the regime column of its type).
bool piecePound(const PricesLayer& s);

// Throws NoPrice for a line whose cell the tables lack.
std::vector<PriceLine> priceLinesOf(const PricesLayer& s);

// Postage of the sort in the tables, without extra services. Appends the lines to
// StatementLines as the statement does. Throws NoPrice.
double mailingPostage(PricesLayer& s);

}  // namespace tallymark
