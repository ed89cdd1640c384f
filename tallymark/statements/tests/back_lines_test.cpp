// Tests of back-page price lines: per piece and piece-pound rows, discounts and column positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/platform/printer.h"
#include "tallymark/statements/back_lines.h"
#include "common/tests/leading_number.h"

using common::testing::leadingNumber;

namespace tallymark::testing {
namespace {

using V = std::vector<std::string>;

// Each test draws through a RecordingPrinter at 300 dots per inch with a 12-point font. It then
// compares the printer's log lines with positions worked out in points and converted to dots.
class BackLinesTest : public ::testing::Test {
protected:
    BackLinesTest() {
        printer.selectResolution({300, 300});
        common::platform::FontStyle f;
        f.pointSize = 12;  // 50 dots high, 25 dots a character on the recording canvas
        printer.setFont(f);
    }
    // The log line of a text right-aligned at a column (points) on a line's y (points).
    static std::string at(double column, double y, const std::string& text) {
        // Points to dots: 300 / 72 ≈ 4.1667. For at(300, 233, "1000"): x = round(1250) − 35 − 100
        // = 1115 and y = round(970.83) − 35 = 936, which is the line checked in
        // PerPieceStandardLetterLine.
        const double dpp = 300.0 / 72;
        // The width assumes 25 dots per character at 12 points. An empty text still counts as 1
        // dot, so an empty value still has a predictable log line.
        const int width = text.empty() ? 1 : static_cast<int>(std::lround(25.0 * text.size()));
        return "text " + std::to_string(static_cast<int>(std::nearbyint(column * dpp)) - 35 - width) + "," +
               std::to_string(static_cast<int>(std::nearbyint(y * dpp)) - 35) + " " + text;
    }
    // Only "text " log lines are kept. rfind(prefix, 0) == 0 is a prefix test, so font and page
    // lines drop out.
    V texts() const {
        V out;
        for (const auto& l : printer.log)
            if (l.rfind("text ", 0) == 0) out.push_back(l);
        return out;
    }
    // Each text by where it ends, at the size it was drawn: a value drawn smaller to fit
    // its room still ends at its column.
    static std::string end(double column, double y, const std::string& text) {
        // This is the same conversion as at(), but without the width subtracted, so x is where a
        // right-aligned text ends rather than where it starts.
        const double dpp = 300.0 / 72;
        return std::to_string(static_cast<int>(std::nearbyint(column * dpp)) - 35) + "," +
               std::to_string(static_cast<int>(std::nearbyint(y * dpp)) - 35) + " " + text;
    }
    V ends() const {
        V out;
        // The size starts at the fixture's 12 points and is updated from each "font " line, so a
        // text drawn smaller after a font change gets its own width.
        double size = 12;
        for (const auto& l : printer.log) {
            // The size is the number after the first space that follows "font ".
            if (l.rfind("font ", 0) == 0) size = leadingNumber(l.substr(l.find(' ', 5) + 1));
            if (l.rfind("text ", 0) != 0) continue;
            const auto comma = l.find(','), space = l.find(' ', comma);
            const std::string text = l.substr(space + 1);
            // The right edge is the left x plus half the point size in dots per character. At 12
            // points that is 25 dots, so "1000" at x 1115 ends at 1115 + 100 = 1215.
            const double right = leadingNumber(l.substr(5, comma - 5)) + 0.5 * size * 300 / 72 * text.size();
            // The y part is copied as logged rather than recomputed, so fractional baselines such
            // as 1336.11 survive into the expectation.
            out.push_back(std::to_string(static_cast<int>(std::lround(right))) + "," +
                          l.substr(comma + 1, space - comma - 1) + " " + text);
        }
        return out;
    }
    void run(int row, int line, const char* part, BackLineContext& c) {
        // The five column vectors go in the fixed order count, amount, discount, postage, price.
        // Each is indexed by row.
        backlines({&count, &amount, &discount, &postage, &price}, row, line, part, c);
    }
    BackLineContext context(char cls, bool over, bool imprint) {
        // The last field is always false here. Only the class letter and the two flags vary
        // between tests.
        return BackLineContext{printer.canvas(), g, cls, over, imprint, false};
    }

    common::platform::RecordingPrinter printer;
    // The geometry uses the same 300/72 scale on both axes as dpp in at() and end(), so the two
    // sets of positions agree.
    StatementGeometry g = statementGeometry(300.0 / 72, 300.0 / 72);
    V count, amount, discount, postage, price;
};

TEST_F(BackLinesTest, PerPieceStandardLetterLine) {
    count = {"1000"};
    amount = {"181.000"};
    discount = {""};
    postage = {"181.000"};
    price = {""};
    auto c = context('S', false, false);
    run(0, 6, "B", c);
    EXPECT_EQ(texts(), (V{at(300, 233, "1000"), at(367, 233, "181.000"), at(559, 233, "181.000")}));
    // This pins the helper's own arithmetic to a literal log line. A change to the 25-dot width or
    // the 35 offset shows up here, not only as a mismatch elsewhere.
    EXPECT_EQ(at(300, 233, "1000"), "text 1115,936 1000");
}

TEST_F(BackLinesTest, FullServiceDiscountAndLaterLinesOfPartA) {
    count = {"10"};
    amount = {"2.000"};
    discount = {"0.030"};
    postage = {"1.970"};
    price = {""};
    auto c = context('S', false, false);
    run(0, 12, "A", c);
    // A non-empty discount adds a fourth text at its own column. The count and amount columns also
    // differ from part B's.
    EXPECT_EQ(texts(), (V{at(294, 327, "10"), at(441, 327, "2.000"), at(478, 327, "0.030"), at(556, 327, "1.970")}));
}

TEST_F(BackLinesTest, PermitImprintPiecePoundRowsInThrees) {
    count = {"100", "25.0000", "0"};
    amount = {"20.0000", "", "30.0000"};
    discount = {"", "", ""};
    postage = {"20.0000", "10.0000", "30.0000"};
    auto c = context('S', true, true);
    for (int r = 0; r < 3; ++r) run(r, 12, "A", c);
    // The pound charge and the amount are wider than their room between the columns and
    // are drawn smaller, on the line's baseline, still ending at their columns.
    EXPECT_EQ(ends(), (V{end(236, 327, "100"), end(283, 327, "20.0000"), end(362, 327, "25.0000"),
                         "1636,1336.11 10.0000", "1803,1335.1 30.0000", end(556, 327, "30.0000")}));
    // The smaller 10.0000 must still start at or right of column 364: nearbyint(364 × 4.1667) − 35
    // = 1517 − 35 = 1482 dots.
    for (const std::string& l : texts())
        if (l.find(" 10.0000") != std::string::npos) EXPECT_GE(leadingNumber(l.substr(5)), std::nearbyint(364 * 300.0 / 72) - 35);
}

TEST_F(BackLinesTest, AffixedPiecePoundShowsPerPiecePriceOnlyFromNumbers) {
    // A parcel line, then a surcharge count row whose amount is empty.
    count = {"200", "200"};
    amount = {"50.000", ""};
    discount = {"", ""};
    postage = {"50.000", ""};
    auto c = context('S', true, false);
    // The per-piece price comes from the numbers: 50.000 / 200 = 0.250, drawn at column 196 ahead
    // of the count.
    run(0, 1, "G", c);
    // With an empty amount the per-piece cell is still logged, but as an empty text; at(196, 443,
    // "") expects that 1-dot-wide entry.
    run(1, 18, "G", c);
    EXPECT_EQ(texts(), (V{at(196, 126, "0.250"), at(245, 126, "200"), at(442, 126, "50.000"), at(559, 126, "50.000"),
                          at(196, 443, ""), at(245, 443, "200"), at(442, 443, ""), at(559, 443, "")}));
    // perPiecePrice gives an empty text for an empty amount or a zero count. Otherwise it gives
    // three decimals, so 1 / 3 prints as 0.333.
    EXPECT_EQ(perPiecePrice("", "200"), "");
    EXPECT_EQ(perPiecePrice("5", "0"), "");
    EXPECT_EQ(perPiecePrice("1", "3"), "0.333");
}

TEST_F(BackLinesTest, FirstClassAndExtrasColumns) {
    count = {"500"};
    amount = {"200.00"};
    discount = {""};
    postage = {"200.00"};
    price = {"0.400"};
    // Class 'F' adds the price column at 200 and shifts the count, amount and postage columns left
    // of part B's.
    auto c = context('F', false, false);
    run(0, 5, "A", c);
    EXPECT_EQ(texts(), (V{at(200, 234, "0.400"), at(270, 234, "500"), at(347, 234, "200.00"), at(547, 234, "200.00")}));
    // The log is cleared so the extras line is compared on its own.
    printer.log.clear();
    auto s = context('S', false, false);
    // Three values give four texts: the last value, 21.000, is drawn both at column 454 and at
    // 561.
    backlineExtras({"2.10", "10", "21.000"}, 4, s);
    EXPECT_EQ(texts(), (V{at(331, 398, "2.10"), at(380, 398, "10"), at(454, 398, "21.000"), at(561, 398, "21.000")}));
}

TEST_F(BackLinesTest, BoundPrintedMatterSkipsEmptyZones) {
    count = {"0", "0", "0", "4", "8.0000", "0"};
    amount = {"0", "0", "0", "4.00", "2.00", "6.00"};
    discount = V(6, "");
    postage = {"", "", "0.00", "", "", "6.00"};
    auto c = context('B', false, true);
    for (int r = 0; r < 6; ++r) run(r, 37 + r, "BA", c);
    EXPECT_EQ(ends(), (V{end(216, 149, "1.000"), end(253, 149, "4"), end(300, 149, "4.00"), "1340,644.1 0.250",
                         end(376, 161, "8.0000"), end(415, 161, "2.00"), end(455, 174, "6.00"), end(559, 174, "6.00")}));
}

TEST(BackLineTables, WorkedPositions) {
    EXPECT_EQ(backLineY("B", 'S', 6), 233);
    EXPECT_EQ(backLineY("A", 'F', 5), 234);
    EXPECT_EQ(backLineY("S", 'S', 4), 398);
    // A line outside a part's table gives y 0, which the expectations treat as not on the form.
    EXPECT_EQ(backLineY("G", 'S', 8), 0);  // not on the form
    // backColumns takes the part, the class letter, the form line and a flag, and returns the
    // column of each value.
    const BackColumns p = backColumns("P", 'P', 36, false);
    EXPECT_EQ(p.count, 200);
    EXPECT_EQ(p.postage, 460);
    EXPECT_EQ(backColumns("D", 'S', 20, false).amount, 450);
    EXPECT_EQ(backColumns("E", 'S', 19, false).amount, 367);
}

}  // namespace
}  // namespace tallymark::testing
