// The instructions' extra-services block on a recording printer at 300 dpi in 12 pt
// type (25 dots a character): positions worked out from the points by hand.

#include <gtest/gtest.h>

#include <cctype>

#include "tallymark/reports/extras_block.h"
#include "tallymark/reports/tests/reports_fixture.h"

namespace tallymark {
namespace {

using testing::ReportsFixture;

// Each case builds a fresh Block, so the printer log holds only what that case drew, and the print
// unit is set to 300 dpi in 12 pt type.
struct Block : ReportsFixture {
    common::PrintUnit u;
    Block() {
        drawAt300In12pt(u);
    }
    // Keeps only the logged texts and lines, dropping any other entries the recording printer
    // makes, so the expected lists compare placement alone.
    std::vector<std::string> drawn() const {
        std::vector<std::string> out;
        for (const auto& l : printer.log)
            if (l.rfind("text ", 0) == 0 || l.rfind("line ", 0) == 0) out.push_back(l);
        return out;
    }
};

// Takes the name first for reading, then returns the values as fee, pieces, amount, name, the
// order the braced initialiser fills ExtrasRow.
ExtrasRow row(const char* name, const char* fee, const char* pieces, const char* amount) {
    return {fee, pieces, amount, name};
}

TEST(ExtrasBlock, OneRowAtItsColumns) {
    struct Case {
        ExtrasRow row;
        int decimals;
        std::vector<std::string> log;
    };
    // Name at 54 pt (225), fee at 226 (942), pieces ending at 305 (1271), the amount's
    // point ending at 360 (1500) and at 513 (2137).
    const Case cases[] = {
        {row("Certified", "3.45", "100", "345.000"), 3,
         {"text 225,1000 Certified", "text 942,1000 3.45", "text 1196,1000 100", "text 1375,1000 $345.000",
          "text 2012,1000 $345.000"}},
        // Thousands are separated; the point stays in its column.
        {row("Return Receipt", "2.80", "1500", "4200.000"), 3,
         {"text 225,1000 Return Receipt", "text 942,1000 2.80", "text 1171,1000 1500", "text 1325,1000 $4,200.000",
          "text 1962,1000 $4,200.000"}},
        {row("Insurance", "2.25", "8", "18.0000"), 4,
         {"text 225,1000 Insurance", "text 942,1000 2.25", "text 1246,1000 8", "text 1400,1000 $18.0000",
          "text 2037,1000 $18.0000"}},
    };
    // Right-aligned texts start at their end less 25 dots a character: "100" ends at 1271 and so
    // starts at 1196, and "$345.000" has five characters up to and including its point, so 1500 -
    // 125 = 1375.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.name);
        Block b;
        // 14 pt is 14 x 300 / 72 = 58.3 dots, so the pen comes back 58 dots lower, at 1058.
        EXPECT_EQ(extrasprint(b.printer, b.u, c.row, 1000, c.decimals), 1058);  // + [14 pt]
        EXPECT_EQ(b.drawn(), c.log);
    }
}

// Amounts in the millions: each drawn whole, its point in its column, smaller where the
// count before it would otherwise be overprinted; no two texts of the row meet.
TEST(ExtrasBlock, AmountsInTheMillionsKeepClearOfTheCount) {
    const struct Case {
        ExtrasRow row;
        int decimals;
        bool smaller;  // the Subtotal amount shrinks
    } cases[] = {
        {row("Insurance", "64.05", "19603", "1255572.150"), 3, true},
        {row("Registered", "12.50", "100000", "1250000.000"), 3, true},
        {row("Insurance", "2.25", "8", "18.0000"), 4, false},
        {row("Insurance", "127.50", "1234567", "157407292.5000"), 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.pieces);
        Block b;
        extrasprint(b.printer, b.u, c.row, 1000, c.decimals);
        // The last text drawn is the total amount, and the subtotal amount must read the same, so
        // the row's five texts are checked against it.
        const std::string amount = b.texts().back();
        EXPECT_EQ(b.texts(), (std::vector<std::string>{c.row.name, c.row.fee, c.row.pieces, amount, amount}));
        const auto inked = b.inked();
        ASSERT_EQ(inked.size(), 5u);
        // Neighbouring texts, in drawing order, must not touch: each one's right edge lies left of
        // the next one's left edge.
        for (std::size_t i = 1; i < inked.size(); ++i)
            EXPECT_LT(inked[i - 1].right, inked[i].left) << inked[i - 1].text << " runs into " << inked[i].text;
        // The amounts' points end at 360 pt (1500 dots) and 513 pt (2137 dots).
        const double upTo = static_cast<double>(amount.find('.') + 1);
        for (auto [at, column] : {std::pair{3, 1500.0}, std::pair{4, 2137.0}}) {
            const auto& a = inked[static_cast<std::size_t>(at)];
            EXPECT_NEAR(a.left + (a.right - a.left) * upTo / static_cast<double>(amount.size()), column, 1);
        }
        // Only the subtotal may shrink; the total keeps 12 pt in every case.
        EXPECT_EQ(inked[3].size < 12, c.smaller);
        EXPECT_EQ(inked[4].size, 12);
    }
}

TEST(ExtrasBlock, WholeBlockWithTheCombinedRowInPlaceOfSignature) {
    Block b;
    ExtrasRows t;
    // First-Class parcels: signature confirmation folded into restricted delivery, and a
    // return receipt.
    t[4] = row("Signature Confirmation", "2.45", "10", "24.500");
    // With slots 4 and 7 both filled, the expected log prints the slot 7 row ahead of slot 9 and
    // nothing from slot 4.
    t[7] = row("Signature Conf. Restricted", "7.40", "10", "74.000");
    t[9] = row("Return Receipt", "2.80", "10", "28.000");
    // From 500, the heads and rule take 283 dots to the first row at 783. Two rows of 58 reach
    // 899; then 17, 33, 67 and 67 give 1083. The Money passed in is printed as the Part S total;
    // here it is 74 + 28.
    EXPECT_EQ(extraslines(b.printer, b.u, t, 500, Money::exact(102.0), 3), 1083);
    EXPECT_EQ(b.drawn(), (std::vector<std::string>{
                             "text 225,625 Additional Postage - Enter in Part S.",  // + [30 pt]
                             "text 942,683 Fee", "text 1108,683 # of Pieces", "text 1425,683 Subtotal",
                             "text 1725,683 Discount", "text 2062,683 Total",  // + [14 pt]
                             "line 225,750 2250,750",                           // + [16 pt]
                             "text 225,783 Signature Conf. Restricted", "text 942,783 7.40", "text 1221,783 10",
                             "text 1400,783 $74.000", "text 2037,783 $74.000",  // + [8 pt]
                             "text 225,841 Return Receipt", "text 942,841 2.80", "text 1221,841 10",
                             "text 1400,841 $28.000", "text 2037,841 $28.000",
                             "line 225,916 2250,916",  // 899 + [4 pt]
                             "text 300,949 Part S Total", "text 2012,949 $102.000",
                             "line 225,1016 2250,1016"}));  // + [16 pt], and [16 pt] below it
}

TEST(ExtrasBlock, RowsListedInTheirOrderWithTheCombinedRowOnce) {
    struct Case {
        const char* name;
        std::vector<int> filled;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"tracking and return receipt for merchandise", {1, 8}, {"r1", "r8"}},
        {"insurance, certified, restricted: combined row after insurance only", {2, 5, 7}, {"r2", "r7"}},
        {"certified and registered with restricted: combined row in place of certified", {5, 6, 7}, {"r7", "r6"}},
        {"signature and registered with restricted", {4, 6, 7}, {"r4", "r6", "r7"}},
        {"lightweight, everything", {2, 4, 8, 9, 10, 11}, {"r2", "r4", "r8", "r9", "r10", "r11"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Block b;
        ExtrasRows t;
        // Each filled slot gets a row named "r" and its index, so the printed names show which
        // slots were listed and in what order.
        for (int r : c.filled)
            t[static_cast<size_t>(r)] = row(("r" + std::to_string(r)).c_str(), "1.00", "1", "1.000");
        const int y = extraslines(b.printer, b.u, t, 0, Money::exact(1.0), 3);
        std::vector<std::string> names;
        // The heading is also drawn at x 225, so only texts of the form "r" plus a digit are kept
        // as row names.
        for (const auto& l : b.logged("text 225,")) {
            const std::string last = l.substr(l.rfind(' ') + 1);
            if (last.size() > 1 && last[0] == 'r' && std::isdigit(static_cast<unsigned char>(last[1])))
                names.push_back(last);
        }
        EXPECT_EQ(names, c.names);
        // 125 + 58 + 67 + 33 down to the first row, 58 a row, then 17 + 33 + 67 + 67.
        EXPECT_EQ(y, 283 + 58 * static_cast<int>(c.names.size()) + 184);
    }
}

TEST(ExtrasBlock, NothingChosenLeavesThePenWherePageOutOfRangeDrawsNothing) {
    Block b;
    ExtrasRows none;
    // A slot with a name but no amount is not printed, so the pen stays at 700 and nothing is
    // logged.
    none[4].name = "Signature Confirmation";  // named but without an amount
    EXPECT_EQ(extraslines(b.printer, b.u, none, 700, Money::exact(0.0), 3), 700);
    EXPECT_TRUE(b.printer.log.empty());

    ExtrasRows one;
    one[1] = row("USPS Tracking", "0.00", "5", "0.000");
    // When the page is out of the printed range, nothing is drawn, but the pen still moves as if
    // the one row had been: 700 + 283 + 58 + 184 = 1225.
    b.u.printThisPage = false;
    EXPECT_EQ(extraslines(b.printer, b.u, one, 700, Money::exact(0.0), 3), 700 + 283 + 58 + 184);
    EXPECT_TRUE(b.printer.log.empty());
}

}  // namespace
}  // namespace tallymark
