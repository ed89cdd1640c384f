// Sizes a choice box and its drop-down list to their entries and finds the entries they cut.
#include "common/choice_fit.h"

#include <algorithm>

namespace common {

namespace {

int longest(const std::vector<int>& widths) {
    return widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
}

}  // namespace

int closedBoxWidth(const std::vector<int>& textWidths, int markWidth, int chrome, int screenWidth) {
    return std::max(markWidth + chrome, std::min(longest(textWidths) + chrome, screenWidth / 4));
}

ChoiceFit fitChoice(const std::vector<int>& textWidths, int chosen, const ChoiceRoom& room) {
    ChoiceFit fit;
    fit.listWidth = std::max(room.box, std::min(longest(textWidths) + room.listChrome, room.dialog));
    fit.entryCut.reserve(textWidths.size());
    for (const int w : textWidths) fit.entryCut.push_back(w + room.listChrome > fit.listWidth);
    fit.boxCut = chosen >= 0 && chosen < static_cast<int>(textWidths.size()) && textWidths[chosen] > room.boxText;
    return fit;
}

}  // namespace common
