// Tests that a wide value is kept, shrunk or cut at whole characters and drawn aligned in its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fit_text.h"

using common::FitAlign;
using common::platform::FontStyle;
using common::platform::RecordingPrinter;

namespace {

// At 300 dpi the recording canvas gives a size-12 character 25 dots: "ABCDEFGHIJ" is 250.
RecordingPrinter atSize12() {
    RecordingPrinter p;
    p.selectResolution({300, 300});
    FontStyle f;
    f.pointSize = 12;
    p.setFont(f);
    p.log.clear();
    return p;
}

}  // namespace

TEST(FitText, KeepsShrinksThenCuts) {
    struct Case {
        double maxWidth;
        std::string text;
        double size;
    } cases[] = {
        {300, "ABCDEFGHIJ", 12},    // fits as it is
        {250, "ABCDEFGHIJ", 12},    // exactly fits
        {200, "ABCDEFGHIJ", 9.5},   // 9.6 would fit; sizes go in quarters
        {100, "ABC...", 8},         // below the floor: cut at the floor
        {30, "", 8},                // not even "..." fits
    };
    for (const Case& c : cases) {
        RecordingPrinter p = atSize12();
        const common::FittedText f = common::fitText(p, "ABCDEFGHIJ", c.maxWidth);
        EXPECT_EQ(f.text, c.text) << c.maxWidth;
        EXPECT_DOUBLE_EQ(f.size, c.size) << c.maxWidth;
        EXPECT_LE(f.width, c.maxWidth) << c.maxWidth;
        EXPECT_EQ(p.font().pointSize, 12) << "font restored at " << c.maxWidth;
    }
}

TEST(FitText, CutsWholeUtf8CharactersAndTrailingSpaces) {
    RecordingPrinter p = atSize12();
    // At the floor a byte is 16.7 dots: 8 bytes fit in 140.
    const common::FittedText f = common::fitText(p, "AB \xC3\xA9\xC3\xA9XYZ", 140);
    EXPECT_EQ(f.text, "AB \xC3\xA9...");
    const common::FittedText g = common::fitText(p, "AB CDEFGH", 100);
    EXPECT_EQ(g.text, "AB...");
}

TEST(FitText, DrawsAlignedInsideItsPlace) {
    RecordingPrinter p = atSize12();
    common::drawFitted(p, 500, 10, "ABCDEFGHIJ", 200, FitAlign::Right);
    ASSERT_GE(p.log.size(), 3u);
    const size_t text = p.log.size() - 2;
    EXPECT_EQ(p.log[text - 1], "font Arial 9.5");
    // 9.5 x 300 / 72 / 2 x 10 characters = 197.9 dots wide, ending at 500.
    EXPECT_EQ(p.log[text].substr(0, 9), "text 302.");
    EXPECT_EQ(p.log[text].substr(p.log[text].size() - 14), ",10 ABCDEFGHIJ");
    EXPECT_EQ(p.log.back(), "font Arial 12");

    RecordingPrinter q = atSize12();
    common::drawFitted(q, 500, 10, "ABCD", 200, FitAlign::Center);
    ASSERT_EQ(q.log, std::vector<std::string>{"text 450,10 ABCD"});
}

TEST(FitLines, ShrinksThenSetsTwoLinesNeverCutting) {
    struct Case {
        std::string text;
        double maxWidth, maxHeight;
        std::vector<std::string> lines;
        double size;
    } cases[] = {
        {"ABCD EFGH", 300, 100, {"ABCD EFGH"}, 12},          // fits as it is
        {"ABCD EFGH", 160, 100, {"ABCD EFGH"}, 8.5},         // smaller, on one line
        {"ABCD EFGH", 100, 100, {"ABCD", "EFGH"}, 10.5},     // past the floor: two lines as the box allows
        {"ABCD EFGH", 100, 60, {"ABCD", "EFGH"}, 6.25},      // a low box: below the floor, but whole
        {"ABCDEFGHIJ", 130, 200, {"ABCDE", "FGHIJ"}, 12},    // no space: broken between characters
        {"ABC DEFGH IJ", 150, 200, {"ABC", "DEFGH IJ"}, 9},  // the break whose wider line is narrowest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.maxWidth) + " x " + std::to_string(c.maxHeight));
        RecordingPrinter p = atSize12();
        const common::FittedLines f = common::fitLines(p, c.text, c.maxWidth, c.maxHeight);
        EXPECT_EQ(f.lines, c.lines);
        EXPECT_DOUBLE_EQ(f.size, c.size);
        EXPECT_LE(f.height(), c.maxHeight);
        EXPECT_EQ(p.font().pointSize, 12);
    }
    RecordingPrinter p = atSize12();
    // Set solid: 11.5 gives lines 57.5 dots high, one em (50 dots) apart.
    const common::FittedLines two = common::fitLines(p, "ABCD EFGH", 96, 120);
    p.log.clear();
    common::drawLines(p, 10, 20, two);
    EXPECT_EQ(p.log, (std::vector<std::string>{"font Arial 11.5", "text 10,20 ABCD", "text 10,70 EFGH", "font Arial 12"}));
}
