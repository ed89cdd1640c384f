// The First-Class statement: weight rows, the code's lines and form lines, the weights
// the prices cover, and the statement printed from the sorted sample list.

#include <gtest/gtest.h>

#include "tallymark/prices/number_text.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/statements/form3600_statement.h"
#include "tallymark/statements/tests/sample_statement.h"

namespace tallymark::testing {
namespace {

// The list is padded to 13 entries of "0". Entry 1 is set to "1", and entries 3, 4 and 5 take the
// size, weight mode and ounces that each case varies.
common::LineList mailType(const char* size, const char* weightMode, const char* ounces) {
    common::LineList mt;
    mt.padTo(13, "0");
    mt.set(1, "1");
    mt.set(3, size);
    mt.set(4, weightMode);
    mt.set(5, ounces);
    return mt;
}

TEST(FirstClassLines, RowsAndFormLinesByCodeSizeAndWeight) {
    struct Case {
        const char* code;
        const char* size;
        const char* weightMode;
        const char* ounces;
        std::vector<std::array<int, 3>> rowColLine;
    };
    const Case cases[] = {
        {"FML", "0", "0", "3.2", {{1, 1, 3}}},  // weight not entered: row 1
        {"FML", "0", "1", "3.2", {{4, 1, 3}}},  // the 3.5-ounce row
        {"FML", "0", "1", "2", {{2, 1, 3}}},
        {"FML", "0", "1", "1", {{1, 1, 3}}},
        {"FML", "1", "1", "0.5", {{5, 1, 1}}},  // cards
        {"FAL", "0", "1", "2.5", {{3, 4, 5}, {3, 3, 6}, {3, 2, 7}, {3, 1, 8}}},
        {"FAL", "1", "0", "", {{5, 4, 1}, {5, 3, 2}, {5, 2, 3}, {5, 1, 4}}},
        {"FNAF", "2", "1", "4.0", {{4, 1, 14}}},
        {"FNAF", "2", "1", "4.01", {{5, 1, 14}}},
        {"FNAF", "2", "0", "9", {{1, 1, 14}}},
        {"FAF", "2", "1", "13", {{13, 4, 9}, {13, 3, 10}, {13, 2, 11}, {13, 1, 12}}},
        {"FIP", "4", "1", "10.5", {{11, 1, 1}, {18, 1, 2}}},
        {"FIP", "4", "0", "10.5", {{11, 1, 1}, {18, 1, 2}}},  // parcels always by weight
        {"FMP", "3", "1", "16", {{16, 1, 1}}},
    };
    // SCOPED_TRACE tags each failure with its code and weight. Without it, a failure in the loop
    // would not say which case failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.ounces);
        // mailTypeOf is dereferenced, so every code in the table must be one it knows.
        const auto lines = firstClassLines(*mailTypeOf(c.code), mailType(c.size, c.weightMode, c.ounces));
        std::vector<std::array<int, 3>> got;
        for (const FirstClassLine& l : lines) got.push_back({l.row, l.col, l.formLine});
        EXPECT_EQ(got, c.rowColLine);
    }
    // The four FAL lines carry levels from "5B" first to "MB" last. The second FIP line, the
    // form's second line, carries "MD".
    const auto fal = firstClassLines(MailType::FAL, mailType("0", "0", ""));
    EXPECT_EQ(fal[0].level, "5B");
    EXPECT_EQ(fal[3].level, "MB");
    EXPECT_EQ(firstClassLines(MailType::FIP, mailType("4", "1", "3"))[1].level, "MD");
}

TEST(FirstClassLines, WeightsWithoutAPriceRowAreRefused) {
    struct Case {
        const char* code;
        const char* weightMode;
        const char* ounces;
        bool refused;
    };
    const Case cases[] = {
        {"FNAF", "1", "13", false}, {"FNAF", "1", "13.01", true}, {"FNAF", "0", "40", false},
        {"FAF", "1", "0", true},    {"FIP", "1", "16", false},    {"FIP", "1", "16.5", true},
        {"FMP", "0", "", true},     {"LMP", "1", "15.9", false},  {"LIP", "1", "17", true},
        {"FAL", "1", "9", false},   {"SAL", "1", "40", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.ounces);
        // statementWeightProblem gives a message only when the weight has no price row, so
        // has_value() is the refusal.
        const auto m = statementWeightProblem(*mailTypeOf(c.code), mailType("2", c.weightMode, c.ounces));
        EXPECT_EQ(m.has_value(), c.refused);
        if (m) EXPECT_NE(m->find("up to " + std::string(c.code[0] == 'F' && c.code[1] != 'I' && c.code[1] != 'M' ? "13" : "16") + " ounces"), std::string::npos) << *m;
    }
}

TEST(FirstClassStatement, IrregularParcelsPrintTwoLinesAndKeepTheLowestPrice) {
    SampleStatement f("FIP", "10.5");
    f.printFromMenu();
    // gtest evaluates the streamed message only when the check fails, so back() is never reached
    // on an empty message list.
    EXPECT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
    EXPECT_TRUE(f.printed("Postage Statement \xE2\x80\x94 First-Class Mail"));
    EXPECT_TRUE(f.printed("Part C: Parcels"));
    const auto& p = f.s.priceTables.FirstClassPrices.parcels;
    // Both lines count the same pieces; the surcharge is no price per piece of its own.
    EXPECT_DOUBLE_EQ(f.s.prices.lowestPrice, priceValue(p, 11));
    const int accepted = f.s.counters.pieceCount - f.s.counters.rejectCount;
    EXPECT_GT(accepted, 0);
    // Each accepted piece pays both rows, so the part total is the accepted count times the sum of
    // the two prices.
    const double total = accepted * (priceValue(p, 11) + priceValue(p, 18));
    // The part total excludes the extra services; the front's total postage includes them.
    const std::string partTotal = currencyText(total + 0.000001, 9, 3);
    EXPECT_TRUE(f.printed(partTotal)) << partTotal;
    // The front page: the parcel mark, the pieces and the stamp of this sort's hand-off.
    EXPECT_TRUE(f.printed(std::to_string(accepted)));
}

TEST(FirstClassStatement, RefusedWeightPrintsNothing) {
    SampleStatement f("FNAF", "4");
    // Entry 5 is the ounces, so 14 ounces is past FNAF's 13-ounce limit and the print is refused.
    f.s.settings.MailTypeSettings.set(5, "14");
    f.printFromMenu();
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_NE(f.ui.messages.back().text.find("up to 13 ounces"), std::string::npos);
    // No "begin" in the log means no printing started, not even a front page.
    EXPECT_EQ(f.count("begin"), 0);
}

}  // namespace
}  // namespace tallymark::testing
