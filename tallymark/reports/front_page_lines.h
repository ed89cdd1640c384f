#pragma once
// What the instructions' first page computes its postage from, apart from drawing it: the
// price lines of a Standard, First-Class or Lightweight mailing in the statement's order
// with their texts and group starts, the choice of computation, the First-Class retail
// price the savings line compares with, and the money texts of the page.

#include <string>
#include <vector>

#include "common/platform/user_error.h"
#include "tallymark/prices/number_text.h"

namespace tallymark {

struct ReportsLayer;

struct FrontPageLine {
    std::string levelText, priceCode, entryCode;
    std::string piecePrice, poundPrice;  // cells as stored; poundPrice empty: priced per piece
    bool continued = true;               // false: the line starts its entry group
    double stepBefore = 0;               // points the pen moves down before the line
    char part = 0;                       // co-sacked flats: 'D' barcoded, 'E' nonbarcoded
};

// Standard Mail priced by piece and pound.
bool piecePoundStandard(const ReportsLayer& s);
// The piece/pound computation, by the regime of the mailing's type.
bool piecePoundComputation(const ReportsLayer& s);
// Permit imprint chosen as the postage payment.
bool permitImprint(const ReportsLayer& s);

// The lines of the mailing's code, each priced by its cell. Bound Printed Matter, and
// co-sacked flats computed by the pound with a permit imprint, have none. Throws NoPrice.
std::vector<FrontPageLine> frontPageLines(const ReportsLayer& s);

// Where no price applies to the mailing's code at its weight (its statement is the front
// page alone), what the page and a box say instead of its postage; empty where one does.
std::string notComputedNote(const ReportsLayer& s);
std::string notComputedMessage(const ReportsLayer& s);

// The First-Class retail price of one piece of the mailing, 0 when none applies.
double retailprice(const ReportsLayer& s);

// A setting or price the first pages compute with that is not a number.
class NotANumber : public common::platform::UserError {
public:
    using UserError::UserError;
};
// The text as a number; NotANumber names `what` and says the postage of `pages` ("page"
// or "pages") of the instructions is not computed.
double frontPageNumber(const std::string& text, const std::string& what, const char* pages);

// Currency text with d decimals; amounts too large for nine significant digits keep
// every whole digit.
std::string moneyText(double v, int d);
std::string moneyText(Money m, int d);
// The same for an exact amount in trillionths of a dollar.
std::string trillionthsText(Money::Trillionths t, int d);

}  // namespace tallymark
