#pragma once
// The tag font sizes both programs keep in their fonts.dat (lines 2-6), and the rule both
// Tag Fonts dialogs apply when OK is pressed.

#include <string>
#include <utility>

#include "common/line_list.h"

namespace common {

inline constexpr const char* kFontSizeMissing = "Each font size must have a numeric value.";

// The five sizes as drawn (the stored point size x 96 / 72, to the nearest whole).
struct TagFontSizes {
    // Tallymark's dialog stores whole numbers but has always read a decimal ("10.5");
    // Ostrand's stores any text and reads its leading whole number ("10.5" is 10).
    enum class Reading { Decimal, LeadingWholeNumber };

    double trayLeft = 0, trayRight = 0, trayBottom = 0;  // tray tags and two-inch sack tags
    double sackLeft = 0, sackRight = 0;                  // one-inch sack tags

    static TagFontSizes read(const LineList& fonts, Reading how);
    // One size text as drawn; a text that reads as no size, or as 0 or less, prints at 12
    // rather than invisibly.
    static double drawn(const std::string& text, Reading how);
};

// The head both programs' fonts.dat share: the family (line 1) and the five sizes (lines
// 2-6: tray left, right, bottom; one-inch sack left, right) as typed. What follows differs.
class TagFontLines : public LineList {
public:
    using LineList::LineList;
    TagFontLines() = default;
    TagFontLines(LineList l) : LineList(std::move(l)) {}

    std::string family() const { return get(1); }
    void setFamily(const std::string& v) { set(1, v); }
    static constexpr std::size_t kSizes = 5;
    std::string sizeText(std::size_t i) const { return get(2 + i); }
    void setSizeText(std::size_t i, const std::string& v) { set(2 + i, v); }
};

}  // namespace common
