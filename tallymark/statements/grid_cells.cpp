// Works out the rules and the room of each value of a back-page grid line from where its values end.
#include "tallymark/statements/grid_cells.h"

#include <algorithm>

namespace tallymark {

namespace {

// The line's columns left to right.
std::vector<GridColumn> sorted(std::span<const GridColumn> line) {
    std::vector<GridColumn> out(line.begin(), line.end());
    std::sort(out.begin(), out.end(), [](const GridColumn& a, const GridColumn& b) { return a.right < b.right; });
    return out;
}

}  // namespace

double descriptionEdge(std::span<const GridColumn> line) {
    if (line.empty()) return 0;
    const GridColumn first = sorted(line).front();
    return first.right + kRuleAfterValue - (first.amount ? kAmountCell : kFigureCell);
}

std::vector<double> gridRules(std::span<const GridColumn> line) {
    std::vector<double> rules;
    if (line.empty()) return rules;
    rules.push_back(descriptionEdge(line));
    for (const GridColumn& c : sorted(line)) rules.push_back(c.right + kRuleAfterValue);
    return rules;
}

double cellRoom(std::span<const GridColumn> line, double right) {
    double before = descriptionEdge(line);
    for (const double rule : gridRules(line))
        if (rule < right) before = std::max(before, rule);
    return right - before - kClearOfRule;
}

}  // namespace tallymark
