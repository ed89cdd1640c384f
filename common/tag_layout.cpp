// Turns tag layout spans into printer dots and words the tag font size range message.
#include "common/tag_layout.h"

#include "common/print_text.h"

namespace common {

int TagSpan::dots(double dotsPerPoint) const {
    int sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += pointsToDots(terms[i], dotsPerPoint);
    return sum;
}

std::string tagFontSizeRangeMessage() {
    auto n = [](std::size_t i) { return std::to_string(static_cast<int>(kLargestTagFontSizes[i])); };
    return "Each font size must be from 1 to the largest whose lines fit the tag: " + n(0) + ", " + n(1) + " and " +
           n(2) + " on a 2\" tag, " + n(3) + " and " + n(4) + " on a 1\" sack tag.";
}

}  // namespace common
