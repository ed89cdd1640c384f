// The instructions' Periodicals pound table on a recording printer at 300 dpi in 12 pt
// type (25 dots a character): rows and columns worked out from the points by hand.

#include <gtest/gtest.h>

#include "common/text.h"
#include "tallymark/prices/tests/prices_fixture.h"
#include "tallymark/reports/tests/reports_fixture.h"
#include "tallymark/reports/zone_rates_table.h"

namespace tallymark {
namespace {

using testing::ReportsFixture;

// Parses decimal text and rounds it to four places, the precision the table prints; text that
// fails to parse becomes zero.
Money money(const char* text) { return Money::rounded(common::parseDecimal(text).value_or(0), 4); }

// Each test builds its own Table, so the recording printer's log holds only what one drawZoneRates
// call drew.
struct Table : ReportsFixture {
    common::PrintUnit u;
    Table() {
        // Sets the unit to 300 dpi with 12 pt type, so a point is 300/72 dots and each character
        // is 25 dots wide.
        drawAt300In12pt(u);
    }
    // The texts drawn with their top at y.
    std::vector<std::string> at(int y) const {
        std::vector<std::string> out;
        // The trailing blank keeps y=166 from matching a line drawn at 1660, and the comma ties
        // the number to the y of "text x,y".
        const std::string mark = "," + std::to_string(y) + " ";
        // Only "text " entries are kept, so rules logged as "line " never appear in a row.
        for (const auto& l : printer.log)
            if (l.rfind("text ", 0) == 0 && l.find(mark) != std::string::npos) out.push_back(l);
        return out;
    }
};

// DSCF 120 copies, zones 1 & 2 40 copies, zone 9 10 copies.
PeriodicalPounds figures(bool split) {
    PeriodicalPounds p;
    // Fields run copies, pounds, ad pounds, price, charge: 13 ad pounds × .176 = 2.288, printed as
    // $2.2880.
    p.groups[0] = {120, 25, 13, ".176", money("2.288")};
    p.groups[1] = {0, 0, 0, ".217", Money()};
    p.groups[2] = {40, 8, 4, ".236", money("0.944")};
    // Zones 3 to 8 carry only a price, so their rows print zeros and a $0.0000 charge like the
    // DADC row.
    for (size_t k = 3; k < 9; ++k) p.groups[k].price = ".3";
    p.groups[9] = {10, 2, 1, ".623", money("0.623")};
    // The totals are sums of the groups: copies 120+40+10=170, pounds 25+8+2=35, ad pounds
    // 13+4+1=18, charge 2.288+0.944+0.623=3.855.
    p.copies = 170;
    p.pounds = 35;
    p.adPounds = 18;
    p.adTotal = money("3.855");
    p.split = split;
    // Nonadvertising groups add nonad pounds before the price: 12 × .145 = 1.74.
    p.nonad[0] = {120, 25, 13, 12, ".145", money("1.74")};
    p.nonad[1] = {0, 0, 0, 0, ".158", Money()};
    // The all-others group gathers zones 1 & 2 and 9 (40+10 copies, 8+2 pounds). Split, 5 nonad
    // pounds × .157 = .785. Unsplit, the ad pounds are 0 and all 10 pounds are charged, giving
    // 1.57.
    p.nonad[2] = split ? NonadGroup{50, 10, 5, 5, ".157", money("0.785")} : NonadGroup{50, 10, 0, 10, ".157", money("1.57")};
    // 1.74+.785=2.525 split and 1.74+1.57=3.31 unsplit; added to the 3.855 ad total they give the
    // $6.3800 and $7.1650 pound totals.
    p.nonadTotal = split ? money("2.525") : money("3.31");
    return p;
}

TEST(ZoneRatesTable, RowsFollowTheStepsDownThePage) {
    Table t;
    // The return is the y of the last line, the pound postage total, measured from a starting y of
    // 0.
    EXPECT_EQ(drawZoneRates(t.printer, t.u, 0, figures(true)), 1542);
    // Labels at 72 pt (300 dots): +[20] +[20] +[18] +[6] then [14] a row; +[8] rule +[8].
    EXPECT_EQ(t.logged("text 300,"),
              (std::vector<std::string>{
                  "text 300,166 Zone",  "text 300,266 DSCF", "text 300,324 DADC", "text 300,382 1 & 2",
                  "text 300,440 3",     "text 300,498 4",    "text 300,556 5",    "text 300,614 6",
                  "text 300,672 7",     "text 300,730 8",    "text 300,788 9",    "text 300,912 Subtotal",
                  "text 300,995 Nonadvertising Pound Prices:", "text 300,1078 Zone", "text 300,1178 DSCF",
                  "text 300,1236 DADC", "text 300,1294 All Others", "text 300,1418 Subtotal",
                  "text 300,1542 Pound Price Postage Total"}));
    // The title sits 20 pt down (83 dots) and 54 pt from the left (225 dots), left of the 72 pt
    // label column.
    EXPECT_EQ(t.logged("text 225,"), std::vector<std::string>{"text 225,83 Outside-County Pound Prices (Part B):"});
    // Rules span 54 to 540 pt (225 to 2250 dots). Under headings a rule sits 6 pt (25 dots) above
    // the first row, so 266 − 25 = 241. Before a subtotal or the total it sits 8 pt (33 dots)
    // above, so 912 − 33 = 879.
    EXPECT_EQ(t.logged("line "), (std::vector<std::string>{"line 225,241 2250,241", "line 225,879 2250,879",
                                                           "line 225,1153 2250,1153", "line 225,1385 2250,1385",
                                                           "line 225,1509 2250,1509"}));
}

// Numbers are right-aligned on their column end: "120" is 3 × 25 = 75 dots wide, so it starts at
// 750 − 75 = 675. A charge aligns its point: "$2." is 75 dots, so it starts at 2137 − 75 = 2062.
TEST(ZoneRatesTable, ColumnsOfEachKindOfRow) {
    struct Case {
        const char* name;
        bool split;
        int y;
        std::vector<std::string> texts;
    };
    // Integers end at 180, 274 and 362 pt (750, 1142, 1508); the price starts at 405
    // (1687); the charge's point ends at 513 (2137).
    const Case cases[] = {
        {"heads", true, 166,
         {"text 300,166 Zone", "text 533,166 Tot. Copies", "text 946,166 Tot. Pounds", "text 1292,166 Ad Pounds",
          "text 1692,166 Price", "text 2042,166 Postage"}},
        {"advertising row: copies, pounds, ad pounds", true, 266,
         {"text 300,266 DSCF", "text 675,266 120", "text 1092,266 25", "text 1458,266 13", "text 1687,266 .176",
          "text 2062,266 $2.2880"}},
        {"empty group still shows its zeros", true, 324,
         {"text 300,324 DADC", "text 725,324 0", "text 1117,324 0", "text 1483,324 0", "text 1687,324 .217",
          "text 2062,324 $0.0000"}},
        {"advertising subtotal has no price", true, 912,
         {"text 300,912 Subtotal", "text 675,912 170", "text 1092,912 35", "text 1458,912 18",
          "text 2062,912 $3.8550"}},
        {"split heads", true, 1078,
         {"text 300,1078 Zone", "text 533,1078 Tot. Pounds", "text 946,1078 Ad Pounds",
          "text 1250,1078 Nonad Pounds", "text 1692,1078 Price", "text 2042,1078 Postage"}},
        {"split row: pounds, ad pounds, nonad pounds", true, 1294,
         {"text 300,1294 All Others", "text 700,1294 10", "text 1117,1294 5", "text 1483,1294 5",
          "text 1687,1294 .157", "text 2062,1294 $0.7850"}},
        {"nonadvertising subtotal", true, 1418, {"text 300,1418 Subtotal", "text 2062,1418 $2.5250"}},
        {"pound postage total", true, 1542, {"text 300,1542 Pound Price Postage Total", "text 2062,1542 $6.3800"}},
        {"alternate title", false, 995,
         {"text 300,995 Nonadvertising Pound Prices - Alternate (Pounds may differ from above due to rounding):"}},
        {"alternate heads", false, 1078,
         {"text 300,1078 Zone", "text 533,1078 Tot. Copies", "text 946,1078 Tot. Pounds", "text 1692,1078 Price",
          "text 2042,1078 Postage"}},
        {"alternate row: copies and pounds, nothing at 362", false, 1178,
         {"text 300,1178 DSCF", "text 675,1178 120", "text 1092,1178 25", "text 1687,1178 .145",
          "text 2062,1178 $1.7400"}},
        {"alternate all others: copies of every zone", false, 1294,
         {"text 300,1294 All Others", "text 700,1294 50", "text 1092,1294 10", "text 1687,1294 .157",
          "text 2062,1294 $1.5700"}},
        {"alternate total", false, 1542, {"text 300,1542 Pound Price Postage Total", "text 2062,1542 $7.1650"}},
    };
    // Each case draws the whole table on a fresh fixture and checks only the texts at its own y,
    // so split and unsplit figures never share a log.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table t;
        drawZoneRates(t.printer, t.u, 0, figures(c.split));
        EXPECT_EQ(t.at(c.y), c.texts);
    }
}

TEST(ZoneRatesTable, LargeChargesPrintWhole) {
    Table t;
    PeriodicalPounds p = figures(true);
    // 1'234'567'891'000 micros is $1,234,567.891, printed with thousands commas and four decimals.
    p.adTotal = Money::fromMicros(1'234'567'891'000);
    // With no nonadvertising charge, the pound postage total equals the advertising subtotal, so
    // both rows show the same amount.
    p.nonadTotal = Money();
    drawZoneRates(t.printer, t.u, 0, p);
    // "$1,234,567." is 11 characters: its point ends at 2137.
    EXPECT_EQ(t.at(912).back(), "text 1862,912 $1,234,567.8910");
    EXPECT_EQ(t.at(1542).back(), "text 1862,1542 $1,234,567.8910");
}

TEST(ZoneRatesTable, PageBeforeTheRangeIsLaidOutUnseen) {
    Table t;
    // This is a page before the printed range: layout still advances from y=100 to 100 + 1542 =
    // 1642, but nothing reaches the printer.
    t.u.printThisPage = false;
    EXPECT_EQ(drawZoneRates(t.printer, t.u, 100, figures(false)), 1642);
    EXPECT_TRUE(t.printer.log.empty());
}

// 20 copies of 3.3 oz to zone 4 and 10 to zone 9, commercial, half advertising.
TEST(ZoneRatesTable, FrontPageCallPricesDrawsAtThePenAndHandsOverTheTotals) {
    testing::PricesFixture f;
    common::platform::RecordingPrinter printer;
    // A 300 × 300 resolution matches the 300/72 dots per point set below, which is what makes a 12
    // pt character 25 dots wide.
    printer.selectResolution({300, 300});
    f.s.services.printer = &printer;
    f.twoPeriodicalSacks("0", "50");
    auto& r = f.s.reports;
    r.Printout.dotsPerPointX = r.Printout.dotsPerPointY = 300.0f / 72.0f;
    r.Printout.printThisPage = true;
    // zoneRates draws at the report pen, so every y in this test is offset by 400.
    r.penY = 400;
    common::platform::FontStyle font;
    font.pointSize = 12;
    printer.setFont(font);

    // Zone 4: 20 copies, 4 lb, 2 ad lb x .291 = .582; zone 9: 2 lb, 1 x .623. Split:
    // all others 6 lb, 3 ad, 3 nonad x .157 = .471.
    const PeriodicalPounds p = zoneRates(f.s);
    EXPECT_EQ(p.nonadTotal, Money::exact(0.471));
    // The ad total is .582 + .623 = 1.205; with .471 nonadvertising, the final line prints 1.676.
    EXPECT_EQ(p.adTotal, Money::exact(1.205));
    EXPECT_EQ(r.penY, 400 + 1542);
    std::vector<std::string> row;  // zone 4: 400 + 266 + 4 rows of 58
    for (const auto& l : printer.log)
        if (l.rfind("text ", 0) == 0 && l.find(",898 ") != std::string::npos) row.push_back(l);
    // Copies "20" end at 750, so they start at 700; the single digits "4" and "2" start 25 dots
    // before 1142 and 1508.
    EXPECT_EQ(row, (std::vector<std::string>{"text 300,898 4", "text 700,898 20", "text 1117,898 4",
                                             "text 1483,898 2", "text 1687,898 .291", "text 2062,898 $0.5820"}));
    // The total row is the last thing drawn, at 400 + 1542 = 1942.
    EXPECT_EQ(printer.log.back(), "text 2062,1942 $1.6760");
    // The zone piece counts are also handed to the prices layer, here zone 4's 20 copies.
    EXPECT_EQ(f.s.prices.zoneTotals.zonePieces[4], 20);
}

}  // namespace
}  // namespace tallymark
