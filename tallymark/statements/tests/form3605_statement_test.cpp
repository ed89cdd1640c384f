// The PS Form 3605 statement: the zone rows' form lines, the weight-basis marks, the
// Lightweight lines, and the statement printed from the sorted sample list.

#include <gtest/gtest.h>

#include "tallymark/prices/number_text.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/statements/form3605_statement.h"
#include "tallymark/statements/tests/sample_statement.h"

namespace tallymark::testing {
namespace {

TEST(BoundPrintedMatterLines, ZoneRowsToFormLines) {
    const std::pair<int, int> flats[] = {{0, 37},  {2, 37},  {3, 38},   {23, 44},  {24, 45},  {59, 56},
                                         {60, 0},  {71, 0},  {72, 57},  {83, 60},  {84, 0},   {95, 0},
                                         {96, 61}, {98, 61}, {99, 0},   {120, 62}, {122, 62}, {123, 0}, {144, 0}};
    // The expected lines are consistent with three rows per line: rows 3 and 23 give 38 and 44.
    // Row 0 means none, for rows 60 to 71, 84 to 95, 99 to 119 and from 123 on.
    for (auto [row, line] : flats) EXPECT_EQ(bpmFlatsFormLine(row), line) << "flats row " << row;
    const std::pair<int, int> parcels[] = {{0, 91}, {23, 98}, {24, 99}, {35, 102}, {36, 0},
                                           {47, 0}, {48, 103}, {50, 103}, {51, 0}, {72, 0}};
    for (auto [row, line] : parcels) EXPECT_EQ(bpmParcelsFormLine(row), line) << "parcels row " << row;
}

TEST(BoundPrintedMatterLines, WeightBasisMarks) {
    struct Case {
        const char* code;
        double ounces;
        const char* mark;
    };
    const Case cases[] = {{"BNAF", 12, "pkg_based_pc"},   {"BNAF", 16, "pkg_based_pc"}, {"BNAF", 18, "pkg_based_wt"},
                          {"BIP", 16, "pkg_based_pc"},    {"BIP", 20, "pkg_based_both"}, {"BIP", 32, "pkg_based_both"},
                          {"BIP", 32.5, "pkg_based_wt"},  {"BMP", 32, "pkg_based_pc"},  {"BMP", 33, "pkg_based_wt"},
                          {"BAF", 40, ""},                {"LMP", 4, ""}};
    // The mark switches at each code's weight limit: 16 ounces for BNAF, 32 for BMP, while BIP
    // from 20 to 32 ounces gets "pkg_based_both". BAF and LMP get no mark.
    for (const Case& c : cases) EXPECT_EQ(bpmBasisMark(*mailTypeOf(c.code), c.ounces), c.mark) << c.code << " " << c.ounces;
}

TEST(LightweightLines, LevelsEntriesColumnsAndFormLines) {
    std::vector<std::tuple<std::string, std::string, int, int>> lmp, lip;
    for (const auto& l : lightweightLines(MailType::LMP)) lmp.emplace_back(l.level, l.entry, l.col, l.formLine);
    for (const auto& l : lightweightLines(MailType::LIP)) lip.emplace_back(l.level, l.entry, l.col, l.formLine);
    using T = std::tuple<std::string, std::string, int, int>;
    EXPECT_EQ(lmp, (std::vector<T>{{"NDC", "None", 2, 1}, {"MNDC", "None", 1, 2}, {"5D", "DNDC", 6, 3},
                                   {"NDC", "DNDC", 3, 4}, {"5D", "DSCF", 7, 5}}));
    ASSERT_EQ(lip.size(), 7u);
    EXPECT_EQ(lip.front(), (T{"NDC", "None", 2, 7}));
    EXPECT_EQ(lip[3], (T{"SCF", "DNDC", 4, 10}));
    EXPECT_EQ(lip.back(), (T{"SCF", "DSCF", 5, 13}));
}

TEST(Form3605Statement, LightweightPricesByTheOunceRow) {
    SampleStatement f("LMP", "8.2");
    f.printFromMenu();
    EXPECT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
    EXPECT_TRUE(f.printed("Part E: Parcel Select Lightweight"));
    // Row 9 for 8.2 ounces, where the prices step up from row 8.
    const auto& lw = f.s.priceTables.ParcelSelectLightweightPrices;
    int differing = 0;
    // These are the price columns of the LMP lines.
    for (int col : {2, 1, 6, 3, 7}) {
        // A column whose price is the same in rows 8 and 9 proves nothing about the row chosen, so
        // it is skipped.
        if (lw.at(9, col) == lw.at(8, col)) continue;
        ++differing;
        std::string price = lw.at(9, col);
        // A price such as 0.123 is also looked for without its leading zero. Either printed form
        // passes.
        if (price.rfind("0.", 0) == 0) price.erase(0, 1);
        EXPECT_TRUE(f.printed(price) || f.printed(lw.at(9, col))) << col << " " << price;
    }
    // At least one column must differ, or the test would check no price at all.
    EXPECT_GT(differing, 0);
    EXPECT_TRUE(f.printed(" x"));
}

TEST(Form3605Statement, BoundPrintedMatterFlatsPagesFollowThePageRange) {
    struct Case {
        int from, to;
        bool front, zones, totals;
    };
    const Case cases[] = {{1, 999, true, true, true}, {2, 2, false, true, false}, {3, 3, false, false, true},
                          {1, 1, true, false, false}};
    SampleStatement f("BAF", "12", "0", "imprint");
    // Entry 12 set to "1" turns on the full-service discount that the totals page prints.
    f.s.settings.MailTypeSettings.set(12, "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + "-" + std::to_string(c.to));
        // The same sorted list is printed again for each range.
        f.printFromMenu(c.from, c.to);
        EXPECT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
        EXPECT_EQ(f.printed("Postage Statement \xE2\x80\x94 Bound Printed Matter"), c.front);
        EXPECT_EQ(f.printed("Part A: Bound Printed Matter Flats"), c.zones);
        EXPECT_EQ(f.printed("Part A: Bound Printed Matter Parcels"), c.totals);
        // No blank sheet: a page is begun only after a drawn page.
        EXPECT_EQ(f.count("page"), int(c.front) + int(c.zones) + int(c.totals) - 1);
        if (c.totals) {
            // The full-service line: the discounted pieces and their discount, 3 decimals.
            const int n = f.s.prices.bpmDiscountPieces;
            EXPECT_GT(n, 0);
            EXPECT_TRUE(f.printed(std::to_string(n)));
            // The discount per piece is the row-7 flats piece price. The line prints pieces times
            // discount to three decimals.
            const double d = priceValue(f.s.priceTables.BoundPrintedMatterPrices.flatsPiece, 7);
            EXPECT_TRUE(f.printed(currencyText(n * d + 0.000001, 9, 3)));
        }
    }
}

TEST(Form3605Statement, ParcelStampOnlyWhereTheSortSetIt) {
    SampleStatement bpm("BMP", "20");
    // The statement texts are emptied before printing, so nothing left in them can supply the
    // stamp.
    bpm.s.statements.StatementFields.fill("");
    bpm.printFromMenu();
    EXPECT_TRUE(bpm.ui.messages.empty()) << bpm.ui.messages.back().text;
    // A stamp left from an earlier parcel statement is not this mailing's.
    common::platform::writeFileAtomic(bpm.s.folders.DataFolder + "tmhrg", "OLD-STAMP\tx\n");
    bpm.printFromMenu();
    EXPECT_FALSE(bpm.printed("OLD-STAMP"));
    SampleStatement lw("LIP", "3");
    lw.s.folders.DataFolder = bpm.s.folders.DataFolder;
    lw.printFromMenu();
    // The LIP statement, reading the same data folder, does print the stamp that the BMP statement
    // left out.
    EXPECT_TRUE(lw.printed("OLD-STAMP"));
}

// Postage affixed at the lowest price on a Bound Printed Matter statement: its zone and
// pound lines hold every piece but set no price per piece, so none is printed, and the
// warning says so and what to choose instead.
TEST(Form3605Statement, BoundPrintedMatterAtTheLowestPriceSaysWhyNoPricePerPiece) {
    SampleStatement f("BMP", "20");
    // Statement info 8 set to "lowest" prices the affixed postage at the lowest price.
    f.s.settings.StatementInfo.set(8, "lowest");
    f.printFromMenu();
    // One "begin" means the statement still prints despite the warning.
    EXPECT_EQ(f.count("begin"), 1);
    EXPECT_TRUE(f.printed(std::to_string(f.s.counters.pieceCount - f.s.counters.rejectCount)));
    // No per-piece price such as 50.000 appears on the statement.
    EXPECT_FALSE(f.printed("50.000"));
    ASSERT_EQ(f.ui.messages.size(), 1u);
    const std::string& m = f.ui.messages[0].text;
    // The message must not be the generic no-price-line warning. It must name the zone-and-pound
    // pricing and the Imprint choice.
    EXPECT_EQ(m.find("No price line"), std::string::npos) << m;
    EXPECT_NE(m.find("priced by zone and pound"), std::string::npos) << m;
    EXPECT_NE(m.find("where Imprint is marked"), std::string::npos) << m;
}

}  // namespace
}  // namespace tallymark::testing
