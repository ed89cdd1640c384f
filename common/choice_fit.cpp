// Sizes a choice box and its drop-down list to their entries and finds the entries they cut.
#include "common/choice_fit.h"

#include <algorithm>

namespace common {

namespace {

// Zero for a list with no entries.
int longest(const std::vector<int>& widths) {
    return widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
}

// False for -1, meaning none chosen, and for any index outside the list.
bool isEntry(const std::vector<int>& widths, int entry) {
    return entry >= 0 && entry < static_cast<int>(widths.size());
}

}  // namespace

int closedBoxWidth(const std::vector<int>& textWidths, int chosen, const ClosedBox& box) {
    // Example: text 300 and chrome 20 on a 250-pixel screen give 250; with no entry chosen this
    // term is 0.
    const int shown = isEntry(textWidths, chosen) ? std::min(textWidths[chosen] + box.chrome, box.screenWidth) : 0;
    return std::max({box.before, box.markWidth + box.chrome, shown});
}

ChoiceFit fitChoice(const std::vector<int>& textWidths, int chosen, const ChoiceRoom& room) {
    ChoiceFit fit;
    // Example: longest 400, chrome 30, dialog 300 and box 120 give min(430, 300) = 300. The box
    // width wins even over a narrower dialog.
    fit.listWidth = std::max(room.box, std::min(longest(textWidths) + room.listChrome, room.dialog));
    fit.entryCut.reserve(textWidths.size());
    // With the example above, a 400-pixel entry is cut (430 > 300) and a 250-pixel one is not
    // (280).
    for (const int w : textWidths) fit.entryCut.push_back(w + room.listChrome > fit.listWidth);
    fit.boxCut = isEntry(textWidths, chosen) && textWidths[chosen] > room.boxText;
    return fit;
}

}  // namespace common
