#pragma once
// The price lines of the Standard Mail statement: which level and entry each line
// counts, the form row it prints on, and the cells that price it in either regime.

#include <string>
#include <utility>
#include <vector>

#include "tallymark/prices/number_text.h"
#include "tallymark/tables/mail_types.h"

namespace tallymark {

struct StatementsLayer;
struct StatementCopy;

struct StandardLine {
    std::string level, entry;
    int formRow = 0;
    std::string perPiece;      // the per-piece regime's price
    std::string piece, pound;  // the piece/pound regime's prices
};

// The lines of a Standard type in statement order for the regime; the co-sacked flats
// give their barcoded set (barcoded) or their nonbarcoded one. Throws NoPrice.
std::vector<StandardLine> standardLines(const StatementsLayer& s, MailType type, bool piecePound,
                                        bool barcoded = true);

// Appends a line's rows to StatementLines (one row, or the piece, pound and combined
// rows under permit imprint) and adds its postage to the copy's running total.
void priceStandardLine(StatementCopy& c, const StandardLine& l);

// Pieces and amount of the full-service discount: the pieces of the rows first..last-1
// that had the discount taken off.
std::pair<int, Money> fullServiceDiscount(const StatementsLayer& s, int first, int last);

// Line captions of a back page's part, by form row, for its facsimile.
std::vector<std::pair<int, std::string>> standardPartCaptions(const std::string& part);

}  // namespace tallymark
