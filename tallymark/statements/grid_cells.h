#pragma once
// The cells of a line of a back-page grid, in points. Each value ends 2 points left of
// the rule after it and its cell reaches back to the rule after the value before it; the
// first value's cell is as wide as the widest figure of its kind, and the line's number
// and caption fill the description cell left of it. The rules are drawn from these
// places and the values are fitted to them, so a value stays in its own cell.

#include <span>
#include <string_view>
#include <vector>

namespace tallymark {

struct GridColumn {
    double right = 0;  // where the column's values end
    std::string_view head;
    bool amount = false;  // an amount of money, wider than a count or a price
};
using GridLine = std::vector<GridColumn>;

// A value ends this far left of the rule after it, and keeps as far again, and a little
// more, off the rule before it.
inline constexpr double kRuleAfterValue = 2, kClearOfRule = 2.5;
// The first cell of a line holds seven figures or a price; an amount up to $99,999.9999.
inline constexpr double kFigureCell = 50, kAmountCell = 85;

// Where the description cell ends: the rule before the first column; 0 for a line without columns.
double descriptionEdge(std::span<const GridColumn> line);
// The x of every rule of the line, left to right: the description cell's edge, then one
// after every column.
std::vector<double> gridRules(std::span<const GridColumn> line);
// The room of a value ending at `right` on the line: from the rule before its cell.
double cellRoom(std::span<const GridColumn> line, double right);

}  // namespace tallymark
