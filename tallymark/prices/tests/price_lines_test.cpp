// The price-line engine and the Bound Printed Matter zone lines.

#include <gtest/gtest.h>

#include "prices_fixture.h"
#include "tallymark/prices/bpm_zone_lines.h"
#include "tallymark/prices/mailing_postage.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/price_lines.h"

using namespace tallymark;
using namespace tallymark::testing;

namespace {

// Adds only a shortcut to the statement lines that the price functions write into, so a test can
// read the row just produced with back() or a fixed row by index.
struct Lines : PricesFixture {
    const StatementLines& L() const { return s.prices.statementLines; }
};

}  // namespace

TEST(Ratecalc, CountsByLevelAndEntryAndFillsTheLists) {
    Lines f;
    f.setCode("FAL");
    f.s.settings.MailTypeSettings.set(12, "1");  // full service
    const int none = f.addContainer("5DG", "2", 0);
    const int dndc = f.addContainer("5DG", "2", 0);
    // Only this second container is moved to DNDC, so the AB pieces split by entry: 500 under None
    // and 50 under DNDC.
    f.setEntryOf(dndc, "DNDC");
    f.package(10001, 300, none, "AB");
    f.package(10002, 200, none, "AB");
    f.package(10003, 50, dndc, "AB");
    f.package(10004, 40, none, "MD");

    // Only the 300 + 200 AB pieces in the container with no entry count here; the 50 AB pieces in
    // the DNDC container belong to another entry and stay out of this line.
    const double ab = ratecalc(f.s, 0, "AB", "None", ".399").toDouble();
    // 500 x .399 = 199.500, less the full-service discount 500 x .003 = 1.500.
    EXPECT_DOUBLE_EQ(ab, 198.0);
    EXPECT_EQ(f.L().lineCount.back(), "500");
    EXPECT_EQ(f.L().lineAmount.back(), "199.500");
    EXPECT_EQ(f.L().lineDiscount.back(), "1.500");
    EXPECT_EQ(f.L().linePostage.back(), "198.000");
    EXPECT_EQ(f.L().linePrice.back(), ".399");
    EXPECT_DOUBLE_EQ(f.s.prices.lowestPrice, 0.399);

    // MD at .452 is above .399, so it adds a line without lowering lowestPrice.
    EXPECT_DOUBLE_EQ(ratecalc(f.s, 0, "MD", "None", ".452").toDouble(), 40 * 0.452);
    EXPECT_EQ(f.L().lineDiscount.back(), "");  // the discount needs a barcoded price level

    // No pieces: a zero line, and the lowest price stays where it was.
    EXPECT_DOUBLE_EQ(ratecalc(f.s, 0, "5B", "None", ".100").toDouble(), 0.0);
    EXPECT_EQ(f.L().lineCount.back(), "0");
    EXPECT_EQ(f.L().linePostage.back(), "0.000");
    EXPECT_DOUBLE_EQ(f.s.prices.lowestPrice, 0.399);
    // Three calls so far (AB, MD and the empty 5B) each added a price text, so even a line with no
    // pieces records its price.
    EXPECT_EQ(f.L().linePrice.size(), 3u);

    // An empty price text is refused with NoPrice rather than read as zero.
    EXPECT_THROW(ratecalc(f.s, 0, "AB", "None", ""), NoPrice);
}

TEST(Ratecalc, PermitImprintPieceAndPoundLines) {
    Lines f;
    f.setCode("SNAF");
    f.setWeight("3.3");
    f.s.prices.permitImprint = true;
    const int c = f.addContainer("5DG", "S", 0);
    f.package(10001, 1000, c, "5D");
    // Argument 0 asks for the piece line: 1000 x .1625 = 162.5, and with no discount the amount
    // and postage columns hold the same text.
    EXPECT_DOUBLE_EQ(ratecalc(f.s, 0, "5D", "None", ".1625").toDouble(), 162.5);
    EXPECT_EQ(f.L().lineAmount.back(), "162.5000");
    EXPECT_EQ(f.L().linePostage.back(), "162.5000");
    // 3.3 / 16 is 0.2063 pounds a piece (not 0.2062): 206.3 pounds x .763 = 157.4069.
    EXPECT_DOUBLE_EQ(ratecalc(f.s, 1, "5D", "None", ".763").toDouble(), 157.4069);
    // The pound line puts pounds in the count column and leaves the amount column empty.
    EXPECT_EQ(f.L().lineCount.back(), "206.3000");
    EXPECT_EQ(f.L().lineAmount.back(), "");
    EXPECT_EQ(f.L().linePostage.back(), "157.4069");
    EXPECT_TRUE(f.L().linePrice.empty());  // Standard Mail keeps no prices
}

TEST(Ratecalc, PeriodicalsCountEveryEntryLessInCountyCopies) {
    Lines f;
    f.setCode("PNAF");
    f.inCountyPrices(true);
    const int a = f.addContainer("5DG", "S", 0);
    const int b = f.addContainer("5DG", "S", 0);
    f.setEntryOf(b, "DSCF");
    // The fifth argument is the in-county share of the package: 4 of these 10 copies, and all 6 of
    // the next package.
    f.package(10001, 10, a, "5D", 4);
    f.package(10002, 6, b, "5D", 6);
    f.package(10003, 7, b, "5D");
    // The empty entry code takes copies from both containers: 10 + 6 + 7 = 23, less the 4 + 6
    // in-county copies, leaves 13 at .311 = 4.043.
    EXPECT_DOUBLE_EQ(ratecalc(f.s, 0, "5D", "", ".311").toDouble(), 13 * 0.311);
    EXPECT_EQ(f.L().lineCount.back(), "13");
    // Periodical postage is written as currency with a dollar sign and four decimals, unlike the
    // plain texts of the Standard and First-Class lines.
    EXPECT_EQ(f.L().linePostage.back(), "$4.0430");
    EXPECT_TRUE(f.L().lineAmount.empty());
    // The in-county copies are tallied apart instead: 4 + 6 = 10.
    EXPECT_EQ(f.s.prices.inCountyTotals.inCounty5DigitPieces, 10);
}

TEST(Pcrate, RoundsUpToTheNextTenthOfACent) {
    Lines f;
    f.setWeight("3.3");
    // 3.3 oz is .2063 lb; .2063 x .708 = .1460604, plus .175 is .3210604, which goes up to .322.
    EXPECT_EQ(pcrate(f.s, ".175", ".708"), "0.322");
    f.setWeight("16");
    // 16 oz is exactly one pound, so .25 + .5 is .75 with nothing to round; without the third
    // argument the text stays "0.75", while true gives three decimals.
    EXPECT_EQ(pcrate(f.s, ".25", ".5"), "0.75");
    EXPECT_EQ(pcrate(f.s, ".25", ".5", true), "0.750");
    f.setWeight("4.0");
    EXPECT_EQ(pcrate(f.s, ".268", ".763"), "0.459");  // 0.2500 x .763 + .268 = .45875
}

// The levels and entries a mailing is priced at, "+lb" marking a line with a pound price.
TEST(PriceLinesOf, LevelsAndEntriesByTypeAndRegime) {
    // Each case fixes the mail code, the machinability setting, the weight and the payment method,
    // and lists the expected lines in order as level/entry.
    struct Case {
        const char* code;
        const char* machinability;  // MailTypeSettings line 10
        const char* ounces;         // nullptr: no weight entered
        bool permit;
        const char* lines;
    };
    // An empty expected string means priceLinesOf returns no lines at all, as for SML at 3.5 oz or
    // SMP at 3.3 oz, while SMP at 8 oz gets pound-priced lines.
    const Case cases[] = {
        {"SNAF", "0", nullptr, false,
         "SD/None 5D/None 3D/None AD/None MD/None SD/DNDC 5D/DNDC 3D/DNDC AD/DNDC MD/DNDC SD/DSCF 5D/DSCF 3D/DSCF "
         "AD/DSCF"},
        {"SNAF", "1", nullptr, false,
         "5D/None 3D/None AD/None MD/None 5D/DNDC 3D/DNDC AD/DNDC MD/DNDC 5D/DSCF 3D/DSCF AD/DSCF"},
        {"SAL", "0", "3.5", false,
         "5B/None+lb 3B/None+lb AB/None+lb MB/None+lb 5B/DNDC+lb 3B/DNDC+lb AB/DNDC+lb MB/DNDC+lb 5B/DSCF+lb "
         "3B/DSCF+lb AB/DSCF+lb"},
        {"SML", "0", "2", false, "AB/None MB/None AB/DNDC MB/DNDC AB/DSCF"},
        {"SML", "0", "3.5", false, ""},
        {"SCOF", "1", "4", true, ""},
        {"SMKP", "0", nullptr, false, "NDC/None MNDC/None 5D/DNDC SCF/DNDC NDC/DNDC 5D/DSCF SCF/DSCF"},
        {"SMP", "0", "3.3", false, ""},
        {"SMP", "0", "8", false, "NDC/None+lb MNDC/None+lb 5D/DNDC+lb NDC/DNDC+lb 5D/DSCF+lb"},
        {"FML", "0", "1", false, "PRESORT/None"},
        {"FAF", "0", "2", false, "5B/None 3B/None AB/None MB/None"},
        {"FIP", "1", "6", false, "MD/None MD/None"},
        {"LMP", "0", "6", false, "NDC/None MNDC/None 5D/DNDC NDC/DNDC 5D/DSCF"},
        {"LIP", "1", "6", false, "NDC/None MNDC/None 5D/DNDC SCF/DNDC NDC/DNDC 5D/DSCF SCF/DSCF"},
        {"BAF", "0", "20", false, ""},
        {"PAF", "0", "3", false, ""},
    };
    for (const Case& c : cases) {
        // Labels any failure with the case's code, machinability and weight, since one loop checks
        // every case.
        SCOPED_TRACE(std::string(c.code) + " " + c.machinability + " " + (c.ounces ? c.ounces : "-"));
        Lines f;
        f.setCode(c.code);
        f.s.settings.MailTypeSettings.set(10, c.machinability);
        if (c.ounces) f.setWeight(c.ounces);
        f.s.settings.StatementInfo.set(6, c.permit ? "imprint" : "meter");
        std::string got;
        // Joins all lines into one space-separated string, so a missing, extra or reordered line
        // shows up as a single readable mismatch.
        for (const PriceLine& l : priceLinesOf(f.s))
            got += (got.empty() ? "" : " ") + l.priceCode + "/" + l.entryCode + (l.poundPrice.empty() ? "" : "+lb");
        EXPECT_EQ(got, c.lines);
    }
}

// The cells behind the lines: the piece/pound row of marketing parcels follows the price
// category, that of irregular parcels does not; First-Class irregular parcels add the
// surcharge cell.
TEST(PriceLinesOf, CellsOfParcelLines) {
    Lines f;
    const PriceTables& t = f.s.priceTables;
    f.setCode("SMKP");
    f.setWeight("8");
    // SMKP at 8 oz takes its pound price from row 5, column 5 of the piece/pound table.
    EXPECT_EQ(priceLinesOf(f.s).front().poundPrice, t.StandardPiecePoundPrices.at(5, 5));
    // At nonprofit prices row 15, which the tables leave empty.
    f.s.settings.MailTypeSettings.set(2, "1");
    // The empty cell makes priceLinesOf throw rather than build a line with no price.
    EXPECT_THROW(priceLinesOf(f.s), NoPrice);
    f.setCode("SIP");
    f.s.settings.MailTypeSettings.set(2, "1");
    f.setWeight("8");
    // SIP at nonprofit prices reads row 16 instead.
    EXPECT_EQ(priceLinesOf(f.s).front().poundPrice, t.StandardPiecePoundPrices.at(16, 5));
    f.setCode("FIP");
    f.setWeight("6");
    // FIP at 6 oz gives two lines: the piece price for the 6-oz step from parcels cell 6, and the
    // surcharge from cell 18.
    const std::vector<PriceLine> lines = priceLinesOf(f.s);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].piecePrice, t.FirstClassPrices.parcels.at(6));
    EXPECT_EQ(lines[1].piecePrice, t.FirstClassPrices.parcels.at(18));
}

TEST(Discount, CellsByClassAndCategory) {
    Lines f;
    f.setCode("SAF");
    // With the third argument false no discount text is made at all, whatever the piece count.
    EXPECT_EQ(discount(f.s, 1000, true, false), "1.000");
    EXPECT_EQ(discount(f.s, 1000, false, false), "");
    f.s.settings.MailTypeSettings.set(2, "1");
    EXPECT_EQ(discount(f.s, 1000, true, true), "1.0000");
    f.setCode("FAF");
    // 10 FAF pieces give .030, that is .003 a piece, written to three decimals.
    EXPECT_EQ(discount(f.s, 10, true, false), "0.030");
    f.setCode("FAL");
    f.s.settings.MailTypeSettings.set(12, "1");
    // Only the barcoded AB level qualifies; MD does not, nor does the 5B line once the code is
    // SNAF.
    EXPECT_TRUE(fullServiceLine(f.s, "AB"));
    EXPECT_FALSE(fullServiceLine(f.s, "MD"));
    f.setCode("SNAF");
    EXPECT_FALSE(fullServiceLine(f.s, "5B"));
}

TEST(BpmZoneCalc, RowsPerZoneAndCentTotals) {
    Lines f;
    f.setCode("BAF");
    f.setWeight("24");
    f.s.settings.MailTypeSettings.set(12, "1");
    f.zone(100, "4");
    f.zone(200, "9");
    f.zone(300, "6");
    const int none = f.addContainer("5DG", "S", 0);
    const int dscf = f.addContainer("5DG", "S", 0);
    f.setEntryOf(dscf, "DSCF");
    // The last argument of package decides the discount: this package's 100 pieces and the 20 DSCF
    // pieces are discounted, but the 10 pieces of package 20001 are not, which gives the 120
    // discount pieces checked below.
    f.package(10001, 100, none, "PRESORT", 0, "5DG", "0");
    f.package(20001, 10, none, "SB", 0, "5DG", "1");
    f.package(30001, 20, dscf, "PRESORT");

    const double total = bpmZoneCalc(f.s).toDouble();
    const auto& L = f.L();
    // Six blocks of eight zone groups with three rows each fill rows 0-143 (a block is 24 rows, so
    // block 4, group 4 starts at 4 x 24 + 4 x 3 = 108); row 144 holds only the grand total, so the
    // count column is one row longer than the amount column.
    ASSERT_EQ(L.lineCount.size(), 145u);
    ASSERT_EQ(L.lineAmount.size(), 144u);
    // None / PRESORT, zone 4 (group 2 of block 0, rows 6-8): 100 pieces at 1.241 = 124.100;
    // 24 oz = 1.5 lb, 150 lb at .194 = 29.1000; 153.2000 less 100 x .001 = 153.10.
    EXPECT_EQ(L.lineCount[6], "100");
    EXPECT_EQ(L.lineAmount[6], "124.100");
    EXPECT_EQ(L.lineCount[7], "150.0000");
    EXPECT_EQ(L.lineAmount[7], "29.1000");
    EXPECT_EQ(L.lineAmount[8], "153.2000");
    EXPECT_EQ(L.lineDiscount[8], "0.100");
    EXPECT_EQ(L.linePostage[8], "$153.10");
    // None / FSS, zone 9 priced in the 8-9 column (block 1, group 7, rows 45-47): 10 x
    // 1.239 = 12.390; 15 lb x .480 = 7.2000; nonbarcoded, so no discount: $19.59.
    EXPECT_EQ(L.lineAmount[45], "12.390");
    EXPECT_EQ(L.lineAmount[46], "7.2000");
    EXPECT_EQ(L.lineDiscount[47], "0.000");
    EXPECT_EQ(L.linePostage[47], "$19.59");
    // DSCF / PRESORT, zone 6 (block 4, group 4, rows 108-110): 20 x .658 = 13.160 and a
    // "0" pound price; 20 barcoded pieces take .020 off: $13.14.
    EXPECT_EQ(L.lineAmount[109], "0.0000");
    EXPECT_EQ(L.linePostage[110], "$13.14");
    // An empty zone still has its three rows.
    EXPECT_EQ(L.lineAmount[0], "0.000");
    EXPECT_EQ(L.linePostage[2], "$0.00");
    // The grand total is the sum of the three filled zones: 153.10 + 19.59 + 13.14 = 185.83.
    EXPECT_EQ(L.linePostage[144], "$185.83");
    EXPECT_DOUBLE_EQ(total, 185.83);
    EXPECT_EQ(f.s.prices.bpmDiscountPieces, 120);

    // Empties the lines so that lineCount[7] below belongs to the rerun.
    f.s.prices.statementLines.clear();
    // 2 oz is .125 lb a piece, yet 100 pieces are charged 100 pounds.
    f.setWeight("2");
    bpmZoneCalc(f.s);
    EXPECT_EQ(f.L().lineCount[7], "100.0000");  // at least a pound a piece
}

TEST(BpmZoneCalc, ParcelsHaveNoFssBlockAndNoDiscount) {
    Lines f;
    f.setCode("BMP");
    f.setWeight("32");
    f.s.settings.MailTypeSettings.set(12, "1");
    f.zone(100, "1");
    const int c = f.addContainer("5DG", "S", 0);
    f.package(10001, 10, c, "PRESORT");
    // 10 x 1.503 + 20 lb x .182 = 15.03 + 3.64.
    EXPECT_DOUBLE_EQ(bpmZoneCalc(f.s).toDouble(), 18.67);
    // Three blocks of 24 rows plus the total row make 73, against 145 for flats.
    EXPECT_EQ(f.L().lineCount.size(), 73u);
    EXPECT_EQ(f.L().linePostage[72], "$18.67");
    EXPECT_EQ(f.L().lineDiscount[2], "");
}
