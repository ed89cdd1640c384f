// Tests of how each program reads its tag font sizes from fonts.dat.
#include <gtest/gtest.h>

#include "common/tag_font_sizes.h"

using common::TagFontSizes;
using Reading = common::TagFontSizes::Reading;

// Each program keeps the reading its tags have always had; both print an unreadable
// or non-positive size at 12 points (16 as drawn).
TEST(TagFontSizes, EachReadingOfASizeText) {
    struct Case {
        const char* text;
        double decimal, leadingWhole;
    } cases[] = {
        {"12", 16, 16},   {"72", 96, 96},   {"10.5", 14, 13}, {" 9 ", 12, 12},
        {"9x", 16, 12},   {"", 16, 16},     {"0", 16, 16},    {"-3", 16, 16},
        {"abc", 16, 16},  {"99999999999", 133333333332, 16},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TagFontSizes::drawn(c.text, Reading::Decimal), c.decimal) << c.text;
        EXPECT_EQ(TagFontSizes::drawn(c.text, Reading::LeadingWholeNumber), c.leadingWhole) << c.text;
    }
}

TEST(TagFontSizes, LinesTwoToSixInTheirOrder) {
    const common::LineList fonts({"", "Helvetica", "9", "12", "15", "18", "24", "0", "1", "t"});
    const TagFontSizes t = TagFontSizes::read(fonts, Reading::Decimal);
    EXPECT_EQ(t.trayLeft, 12);
    EXPECT_EQ(t.trayRight, 16);
    EXPECT_EQ(t.trayBottom, 20);
    EXPECT_EQ(t.sackLeft, 24);
    EXPECT_EQ(t.sackRight, 32);
    const TagFontSizes shortFile = TagFontSizes::read(common::LineList({"", "Helvetica", "9"}), Reading::LeadingWholeNumber);
    EXPECT_EQ(shortFile.trayLeft, 12);
    EXPECT_EQ(shortFile.sackRight, 16);
}
