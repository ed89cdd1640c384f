// Tests that a wide value is kept, shrunk or set on two lines, never cut nor broken inside a
// word, and drawn aligned in its place.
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

TEST(FitText, KeepsOrShrinksButNeverCuts) {
    struct Case {
        std::string text;
        double maxWidth;
        std::string fitted;
        double size;
    } cases[] = {
        {"ABCDEFGHIJ", 300, "ABCDEFGHIJ", 12},      // fits as it is
        {"ABCDEFGHIJ", 250, "ABCDEFGHIJ", 12},      // exactly fits
        {"ABCDEFGHIJ", 200, "ABCDEFGHIJ", 9.5},     // 9.6 would fit; sizes go in quarters
        {"ABCDEFGHIJ", 100, "ABCDEFGHIJ", 4.75},    // an identifier: whole, below the floor
        {"ABCDEFGHIJ", 30, "ABCDEFGHIJ", 1.25},     // however small it takes
        {"AB CDEFGH", 100, "AB CDEFGH", 5.25},      // words too: none left off
        {"AB \xC3\xA9\xC3\xA9XYZ", 140, "AB \xC3\xA9\xC3\xA9XYZ", 6.5},  // nor a part of one
        {"ABCDEFGHIJ", 0, "", 12},                  // no room at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.maxWidth));
        RecordingPrinter p = atSize12();
        const common::FittedText f = common::fitText(p, c.text, c.maxWidth);
        EXPECT_EQ(f.text, c.fitted);
        EXPECT_DOUBLE_EQ(f.size, c.size);
        EXPECT_LE(f.width, c.maxWidth);
        EXPECT_EQ(p.font().pointSize, 12) << "font restored";
    }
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
        {"ABCD EFGH", 100, 100, {"ABCD", "EFGH"}, 11.5},     // past the floor: two lines as the box allows
        {"ABCD EFGH", 100, 60, {"ABCD", "EFGH"}, 7},         // a low box: below the floor, but whole
        // The ink is what the box holds, descenders included, and the band above the
        // capitals is none of it, unless an accent may rise into it.
        {"\xC3\x89" "CD EFGH", 100, 100, {"\xC3\x89" "CD", "EFGH"}, 10.5},
        {"ABC DEFGH IJ", 150, 200, {"ABC", "DEFGH IJ"}, 9},  // the break whose wider line is narrowest
        // A name breaks between its words only, never at a hyphen.
        {"Montgomery-Richardson Alexandra", 450, 200, {"Montgomery-Richardson", "Alexandra"}, 10.25},
        // A number or identifier is never broken: one line, below the floor if it must.
        {"123456789012345", 130, 200, {"123456789012345"}, 4.0},
        {"PERMIT-1234567890", 200, 200, {"PERMIT-1234567890"}, 5.5},
        {"SEQ.000.123456", 130, 200, {"SEQ.000.123456"}, 4.25},
        // An e-mail address: after its "@" or before a ".", where the wider line is narrowest.
        {"mailroom@buckeye.example.com", 400, 200, {"mailroom@buckeye", ".example.com"}, 12},
        {"accounts-receivable@example.com", 500, 200, {"accounts-receivable@", "example.com"}, 12},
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
    // Set solid: 11.5 gives lines 57.5 dots high, one em (50 dots) apart, their ink from
    // 9.2 dots below the first line's top to the second line's bottom.
    const common::FittedLines two = common::fitLines(p, "ABCD EFGH", 96, 120);
    EXPECT_DOUBLE_EQ(two.height(), 50 + 57.5 - 9.2);
    p.log.clear();
    common::drawLines(p, 10, 20, two);
    EXPECT_EQ(p.log, (std::vector<std::string>{"font Arial 11.5", "text 10,10.8 ABCD", "text 10,60.8 EFGH", "font Arial 12"}));
}
