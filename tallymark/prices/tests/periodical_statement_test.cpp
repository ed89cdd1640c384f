// Periodicals pounds by zone and the whole Periodicals statement computation, on a
// two-sack mailing worked out by hand from the cells.

#include <gtest/gtest.h>

#include "prices_fixture.h"
#include "tallymark/prices/periodical_pounds.h"
#include "tallymark/prices/periodical_statement.h"

using namespace tallymark;
using namespace tallymark::testing;

namespace {

// 20 copies to zone 4 in a 5-digit sack, 10 to zone 9 in a 3-digit sack; 3.3 oz copies
// (0.2063 lb), mailed at the mailer's post office.
struct TwoSacks : PricesFixture {
    explicit TwoSacks(const char* category, const char* adPercent) { twoPeriodicalSacks(category, adPercent); }
    const StatementLines& L() const { return s.prices.statementLines; }
};

}  // namespace

TEST(PeriodicalPounds, PoundRounding) {
    EXPECT_EQ(chargedPounds(0, kMillion), 0);
    EXPECT_EQ(chargedPounds(618'900, kMillion), 1);    // 3 copies of 3.3 oz
    EXPECT_EQ(chargedPounds(2'063'000, kMillion), 2);  // 10 copies
    EXPECT_EQ(chargedPounds(2'500'000, kMillion), 3);
    EXPECT_EQ(chargedPounds(2'499'999, kMillion), 2);
}

// Halves the exact weight and share reach, where a double product falls just short of
// them: 750 copies of 0.288 oz (0.018 lb) weigh 13.5 lb, and 4.6 % of 750 lb is 34.5 lb;
// both are charged up.
TEST(PeriodicalPounds, HalvesOfThePoundGoUpExactly) {
    TwoSacks f("0", "4.6");
    f.setWeight("0.288");
    f.s.sort.zipGroupPieces[1] = 750;
    f.s.sort.packagePieces[1] = 750;
    f.s.sort.containerPieces[1] = 750;
    f.s.counters.pieceCount = 760;
    PeriodicalPounds p = periodicalPounds(f.s);
    // Zone 4 is the fifth group (DSCF, DADC, zones 1-2, 3, 4).
    EXPECT_EQ(p.groups[4].copies, 750);
    EXPECT_EQ(p.groups[4].pounds, 14);

    f.setWeight("16");
    p = periodicalPounds(f.s);
    EXPECT_EQ(p.groups[4].pounds, 750);
    EXPECT_EQ(p.groups[4].adPounds, 35);
}

TEST(PeriodicalStatement, CommercialWithAdvertising) {
    TwoSacks f("0", "50");
    const PeriodicalTotals t = perbackcalc(f.s);
    const auto& L = f.L();
    ASSERT_EQ(L.lineCount.size(), 116u);
    ASSERT_EQ(L.linePostage.size(), 116u);
    // Zone 4: 20 copies weigh 4.126 lb, charged 4; half advertising, 2 lb x .291 = .582.
    EXPECT_EQ(L.lineCount[8], "20");
    EXPECT_EQ(L.linePostage[8], "4");
    EXPECT_EQ(L.lineCount[9], "2");
    EXPECT_EQ(L.linePostage[9], "$0.5820");
    // Zone 9 takes the 8-9 price: 10 copies, 2 lb, 1 ad lb x .623.
    EXPECT_EQ(L.linePostage[19], "$0.6230");
    EXPECT_EQ(L.lineCount[20], "30");
    EXPECT_EQ(L.linePostage[21], "$1.2050");
    // Split: other zones 6 lb, 3 ad, 3 nonad x .157 = .471; pound total 1.676.
    EXPECT_EQ(L.lineCount[26], "6");
    EXPECT_EQ(L.linePostage[26], "3");
    EXPECT_EQ(L.linePostage[27], "$0.4710");
    EXPECT_EQ(L.linePostage[28], "$1.6760");
    // Piece lines: 3-digit 10 x .416 = 4.16 (row 31), 5-digit 20 x .311 = 6.22 (row 32).
    EXPECT_EQ(L.linePostage[31], "$4.1600");
    EXPECT_EQ(L.linePostage[32], "$6.2200");
    EXPECT_EQ(L.lineCount[33], "0");  // FSS line of machinable flats
    EXPECT_EQ(L.lineCount[34], "");
    EXPECT_EQ(L.linePostage[39], "$10.3800");
    // Nonadvertising adjustment: 50 points x .00108 x 30 copies = 1.62.
    EXPECT_EQ(L.lineCount[40], "50.00");
    EXPECT_EQ(L.linePostage[40], "$1.6200");
    EXPECT_EQ(L.linePostage[43], "$8.7600");
    EXPECT_EQ(L.linePostage[57], "$0.0000");
    // Bundles 55D .313 and 33D .314; sacks 5OPO 2.922 and 3OPO 2.273.
    EXPECT_EQ(L.lineCount[72], "1");
    EXPECT_EQ(L.lineCount[67], "1");
    EXPECT_EQ(L.linePostage[73], "$0.627");
    EXPECT_EQ(L.lineCount[110], "1");
    EXPECT_EQ(L.lineCount[87], "1");
    EXPECT_EQ(L.linePostage[115], "$5.195");
    // 1.676 + 8.76 + .627 + 5.195 = 16.258; commercial without in-county: no discount.
    EXPECT_EQ(currencyText(t.outsideCounty, 4), "$16.2580");
    EXPECT_EQ(t.preferredDiscount, Money());
    EXPECT_EQ(currencyText(t.netPostageDue, 2), "$16.26");
}

TEST(PeriodicalStatement, NonprofitWithoutAdvertisingGetsThePreferredDiscount) {
    TwoSacks f("1", "8");
    const PeriodicalTotals t = perbackcalc(f.s);
    const auto& L = f.L();
    // No advertising pounds; all others recomputed from 30 copies: 6.189 lb, 6 x .157.
    EXPECT_EQ(L.linePostage[21], "$0.0000");
    EXPECT_EQ(L.lineCount[26], "6");
    EXPECT_EQ(L.linePostage[26], "0");
    EXPECT_EQ(L.linePostage[28], "$0.9420");
    EXPECT_EQ(L.lineCount[40], "100.00");
    EXPECT_EQ(L.linePostage[40], "$3.2400");  // 100 x .00108 x 30
    // Base 7.14 + .942 + .627 + 5.195 = 13.904; 5 % = .6952.
    EXPECT_EQ(currencyText(t.preferredDiscount, 4), "$0.6952");
    EXPECT_EQ(currencyText(t.outsideLessDiscount, 4), "$13.2088");
    EXPECT_EQ(currencyText(t.netPostageDue, 2), "$13.21");
}

TEST(PeriodicalStatement, LetterTraysCountPseudobundlesOfTheirFirstPackage) {
    PricesFixture f;
    f.setCode("PAL");
    f.setWeight("1");
    f.zone(100, "3");
    const int M = f.s.trayCapacities.packageMaxPieces;
    ASSERT_LT(2 * M + 1, f.s.trayCapacities.letterTrayFullCount);  // not a full tray
    const int tray = f.addContainer("3DG", "2", 2 * M + 1);
    f.package(10001, M, tray, "3B", 0, "5DG");
    f.package(10002, M, tray, "3B", 0, "5DG");
    f.package(10003, 1, tray, "3B", 0, "5DG");
    f.s.counters.pieceCount = 2 * M + 1;
    perbackcalc(f.s);
    // 33D is the tenth bundle row: three bundles for the tray, none for its other packages.
    EXPECT_EQ(f.s.prices.statementLines.lineCount[67], "3");
    EXPECT_EQ(f.s.prices.statementLines.lineCount[73], "3");
}
