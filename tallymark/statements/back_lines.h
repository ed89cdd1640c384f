#pragma once
// One computed price line printed into one line of a lettered part of a back page: the
// part's columns and the line's height come from fixed tables, the layout (per piece,
// or piece and pound) from the mailing.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/printer.h"
#include "tallymark/statements/grid_cells.h"
#include "tallymark/statements/statement_geometry.h"

namespace tallymark {

// The five parallel texts of the price lines, as the price-line engine keeps them.
struct LineTexts {
    std::vector<std::string>* lineCount;
    std::vector<std::string>* lineAmount;
    std::vector<std::string>* lineDiscount;
    std::vector<std::string>* linePostage;
    std::vector<std::string>* linePrice;
};

struct BackLineContext {
    common::platform::Canvas& canvas;
    const StatementGeometry& g;
    char classLetter = 'S';
    bool weightOver3_3 = false;  // piece weight entered and above 3.3 ounces
    bool permitImprint = false;
    bool allSubscribers = false;  // all copies go to subscribers or requesters
};

// Columns of a part in points; 0 where the part has none.
struct BackColumns {
    double price = 0, count = 0, amount = 0, discount = 0, postage = 0;
    double pieces = 0, pieceCharge = 0, pounds = 0, poundCharge = 0;
    double piecePrice = 0, poundPrice = 0;  // Bound Printed Matter only
};

// The y of a line of a part in points; 0 for a line the tables do not list.
double backLineY(std::string_view part, char classLetter, int line);
BackColumns backColumns(std::string_view part, char classLetter, int line, bool piecePound);
// The columns a line prints its values at, with their heads: those of backColumns that the
// layout fills (the pound columns only with `poundColumns`), or the line's own on the
// Periodicals pages.
GridLine gridColumns(std::string_view part, char classLetter, int line, bool piecePound, bool poundColumns);
bool piecePoundLayout(std::string_view part, const BackLineContext& c);
// Whether a line can hold a piece/pound line: on Standard Mail's parts A, D and E the
// first block of lines is priced by the piece only.
bool piecePoundLine(std::string_view part, char classLetter, int line);

void backlines(LineTexts lines, int row, int line, std::string_view part, const BackLineContext& c);
// A row of the extra services (price, pieces, amount) on its Part S line.
void backlineExtras(const std::array<std::string, 3>& row, int line, const BackLineContext& c);

// Amount / count with 3 decimals when both are numbers and the count is not zero.
std::string perPiecePrice(const std::string& amount, const std::string& count);

}  // namespace tallymark
