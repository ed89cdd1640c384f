// The compiled-in price tables: cell counts, exact texts, the empty cells, the rules
// the cells obey, and what happens when a cell is missing.

#include <gtest/gtest.h>

#include <cmath>

#include "common/text.h"
#include "tallymark/presort/tests/presort_fixture.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/price_tables.h"

using namespace tallymark;

namespace {

// Loads every price table into a fresh PriceTables, which is returned by value.
PriceTables loaded() {
    PriceTables t;
    loadAllPriceTables(t);
    return t;
}

// Whole thousandths of a dollar of a 3-decimal cell.
int64_t mills(const std::string& text) {
    const auto v = common::parseDecimal(text);
    // A text that does not parse fails the test and then counts as 0.
    EXPECT_TRUE(v) << text;
    // llround keeps a value such as .307 x 1000 from truncating to 306 when the double lands just
    // below 307.
    return std::llround(v.value_or(0) * 1000);
}

}  // namespace

TEST(PriceTables, CellsPerLoader) {
    const PriceTables t = loaded();
    const auto& sl = t.StandardLetterPrices;
    const auto& sn = t.StandardNonletterPrices;
    const auto& fc = t.FirstClassPrices;
    const auto& b = t.BoundPrintedMatterPrices;
    // The 14 nonprofit marketing parcel cells (7 per block) are not known and stay empty.
    const int counts[] = {
        sl.machinable.filledCells() + sl.automation.filledCells() + sl.nonmachinable.filledCells(),
        sn.nonbarcodedFlats.filledCells() + sn.barcodedFlats.filledCells() + sn.marketingParcels.filledCells() +
            sn.irregularParcels.filledCells(),
        t.StandardPiecePoundPrices.filledCells(),
        t.StandardFssPiecePoundPrices.filledCells(),
        fc.lettersMachinable.filledCells() + fc.lettersAutomation.filledCells() + fc.flatsNonautomation.filledCells() +
            fc.flatsAutomation.filledCells() + fc.parcels.filledCells(),
        t.ParcelSelectLightweightPrices.filledCells(),
        t.PeriodicalPoundPrices.filledCells(),
        t.PeriodicalPiecePrices.filledCells(),
        t.PeriodicalBundlePrices.filledCells(),
        t.PeriodicalContainerPrices.filledCells(),
        t.ExtraServicePrices.filledCells(),
        b.flatsPound.filledCells() + b.flatsPiece.filledCells() + b.parcelsPound.filledCells() + b.parcelsPiece.filledCells(),
    };
    // 77 - 7 and 71 - 7 take away the empty nonprofit marketing parcel cells, seven in each of the
    // second and third loaders.
    const int expected[] = {56, 77 - 7, 71 - 7, 24, 110, 113, 17, 37, 15, 21, 20, 52};
    // The message numbers the loaders from 1, in the order of counts.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(counts[i], expected[i]) << "loader " << i + 1;
}

TEST(PriceTables, ExactTextsAndEmptyCells) {
    const PriceTables t = loaded();
    // Each case names a block, a 1-based row and column, and the exact cell text, where "" means
    // the cell must be empty.
    struct Case { const PriceBlock& b; int r, c; const char* text; };
    const Case cases[] = {
        {t.StandardLetterPrices.machinable, 1, 1, ".307"},
        {t.StandardLetterPrices.machinable, 11, 1, ".192"},
        {t.StandardLetterPrices.automation, 11, 4, ".140"},
        {t.StandardLetterPrices.automation, 4, 1, ".001"},
        {t.StandardLetterPrices.automation, 14, 1, ".001"},
        {t.StandardLetterPrices.automation, 4, 2, ""},
        {t.StandardLetterPrices.machinable, 3, 1, ""},
        {t.StandardLetterPrices.nonmachinable, 13, 1, ""},
        {t.StandardLetterPrices.nonmachinable, 1, 5, ""},
        {t.StandardNonletterPrices.barcodedFlats, 13, 1, ""},
        {t.StandardNonletterPrices.barcodedFlats, 11, 4, ".237"},
        {t.StandardNonletterPrices.marketingParcels, 1, 1, "1.596"},
        {t.StandardNonletterPrices.marketingParcels, 1, 3, ""},
        {t.StandardNonletterPrices.marketingParcels, 11, 2, ""},
        {t.StandardNonletterPrices.irregularParcels, 1, 1, ""},
        {t.StandardNonletterPrices.irregularParcels, 13, 4, ".718"},
        {t.StandardPiecePoundPrices, 8, 1, ".061"},
        {t.StandardPiecePoundPrices, 17, 3, ""},
        {t.StandardPiecePoundPrices, 15, 5, ""},
        {t.StandardPiecePoundPrices, 6, 1, ""},
        {t.FirstClassPrices.flatsNonautomation, 13, 1, "3.318"},
        {t.FirstClassPrices.flatsAutomation, 13, 4, "2.958"},
        {t.FirstClassPrices.flatsAutomation, 14, 2, ""},
        {t.FirstClassPrices.parcels, 8, 1, "2.60"},
        {t.FirstClassPrices.parcels, 17, 1, ".20"},
        {t.ParcelSelectLightweightPrices, 16, 7, "2.15"},
        {t.ParcelSelectLightweightPrices, 17, 2, ""},
        {t.PeriodicalPiecePrices, 8, 1, ".00108"},
        {t.PeriodicalBundlePrices, 5, 5, ".000"},
        {t.PeriodicalContainerPrices, 1, 2, ""},
        {t.ExtraServicePrices, 6, 1, "11.70"},
        {t.BoundPrintedMatterPrices.flatsPound, 3, 3, "0"},
        {t.BoundPrintedMatterPrices.flatsPound, 1, 1, ""},
        {t.BoundPrintedMatterPrices.parcelsPiece, 3, 1, ".897"},
    };
    // Texts are compared, not values, so ".140" and ".14" would differ.
    for (const auto& c : cases) EXPECT_EQ(c.b.at(c.r, c.c), c.text) << c.b.name() << " [" << c.r << "," << c.c << "]";
}

TEST(PriceTables, EqualRowsAndTheFlatsOunceRule) {
    const PriceTables t = loaded();
    const auto& fc = t.FirstClassPrices;
    // The parcel cells for the first eight ounces all hold "2.60".
    for (int j = 1; j <= 8; ++j) EXPECT_EQ(fc.parcels.at(j), "2.60");
    EXPECT_EQ(fc.lettersMachinable.at(1), fc.lettersMachinable.at(2));
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(fc.lettersAutomation.at(1, c), fc.lettersAutomation.at(2, c));
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(t.StandardPiecePoundPrices.at(1, c), t.StandardPiecePoundPrices.at(3, c));
    // In mills, the first-ounce nonautomation flats price followed by the four automation columns.
    const int64_t first[] = {798, 750, 670, 630, 438};
    for (int j = 1; j <= 13; ++j) {
        // Each ounce adds 210 mills: at 13 oz, 798 + 210 x 12 = 3318 gives "3.318", and in
        // automation column 4, 438 + 2520 = 2958 gives "2.958".
        EXPECT_EQ(mills(fc.flatsNonautomation.at(j)), first[0] + 210 * (j - 1)) << j;
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(mills(fc.flatsAutomation.at(j, c)), first[c] + 210 * (j - 1)) << j;
    }
}

// Every Standard flats and parcel minimum per piece equals its piece/pound price at the
// 3.3-ounce break: piece + pound x 3.3/16, rounded half up to the cell's 3 decimals. A
// mistyped cell on either side fails here.
TEST(PriceTables, MinimumPerPieceMatchesPiecePoundAtTheBreak) {
    const PriceTables t = loaded();
    const auto& pp = t.StandardPiecePoundPrices;
    const auto& fss = t.StandardFssPiecePoundPrices;
    auto expectRule = [](const std::string& minimum, const std::string& piece, const std::string& pound,
                         const std::string& where) {
        // In 1/160000 dollars: piece x 160 + pound x 33, then half up to thousandths.
        const int64_t x = mills(piece) * 160 + mills(pound) * 33;
        // Adding 80 before dividing by 160 rounds half up: for example, a piece price of .100 and
        // a pound price of .500 give x = 32500, and (32500 + 80) / 160 = 203, or .203.
        EXPECT_EQ(mills(minimum), (x + 80) / 160) << where;
    };
    int checked = 0;
    // sRow is the piece/pound row for the commercial rows of the block, and maxCol is the last
    // column checked.
    struct Block { const PriceBlock& b; int sRow; int maxCol; };
    const Block blocks[] = {{t.StandardNonletterPrices.nonbarcodedFlats, 1, 5},
                            {t.StandardNonletterPrices.barcodedFlats, 2, 5},
                            {t.StandardNonletterPrices.marketingParcels, 5, 4},
                            {t.StandardNonletterPrices.irregularParcels, 6, 4}};
    for (const auto& blk : blocks)
        for (int k : {0, 10})
            for (int e = 1; e <= 3; ++e)
                for (int c = 1; c <= blk.maxCol; ++c) {
                    const std::string& minimum = blk.b.at(k + e, c);
                    if (minimum.empty()) continue;
                    const std::string where = blk.b.name() + " [" + std::to_string(k + e) + "," + std::to_string(c) + "]";
                    // Column 5 is checked against the FSS table, with the piece price in column e
                    // and the pound price in column 3 + e.
                    if (c == 5) {
                        const int row = k + blk.sRow;
                        expectRule(minimum, fss.at(row, e), fss.at(row, 3 + e), where);
                    } else {
                        // Irregular parcels have their own row 16 at nonprofit prices.
                        const int row = blk.sRow == 6 ? 16 : k + blk.sRow;
                        // The other columns use piece column c and pound column 4 + e of the
                        // piece/pound table.
                        expectRule(minimum, pp.at(row, c), pp.at(row, 4 + e), where);
                    }
                    ++checked;
                }
    // Checking the count ensures that no block was skipped as empty: 28 + 28 + 7 + 7 = 70 cells.
    EXPECT_EQ(checked, 28 + 28 + 7 + 7);
}

// Nonprofit letters and flats are the commercial cell less one constant per shape.
TEST(PriceTables, DerivedNonprofitCellsKeepTheCommercialDiscounts) {
    const PriceTables t = loaded();
    struct Shape { const PriceBlock& b; int cols; int64_t less; };
    // less is given in mills, so 115 takes .115 off each commercial cell.
    const Shape shapes[] = {{t.StandardLetterPrices.machinable, 2, 115},
                            {t.StandardLetterPrices.automation, 4, 115},
                            {t.StandardLetterPrices.nonmachinable, 4, 115},
                            {t.StandardNonletterPrices.nonbarcodedFlats, 5, 139},
                            {t.StandardNonletterPrices.barcodedFlats, 5, 139}};
    for (const auto& sh : shapes)
        for (int e = 1; e <= 3; ++e)
            for (int c = 1; c <= sh.cols; ++c) {
                const std::string& commercial = sh.b.at(e, c);
                // A commercial cell and its nonprofit counterpart ten rows down are either both
                // empty or both filled.
                EXPECT_EQ(commercial.empty(), sh.b.at(10 + e, c).empty());
                if (!commercial.empty()) EXPECT_EQ(mills(sh.b.at(10 + e, c)), mills(commercial) - sh.less) << sh.b.name();
            }
    for (int c = 1; c <= 4; ++c) {
        // Piece/pound rows 11 and 12 lie 118 mills below rows 1 and 2 in columns 1 to 4.
        EXPECT_EQ(mills(t.StandardPiecePoundPrices.at(11, c)), mills(t.StandardPiecePoundPrices.at(1, c)) - 118);
        EXPECT_EQ(mills(t.StandardPiecePoundPrices.at(12, c)), mills(t.StandardPiecePoundPrices.at(2, c)) - 118);
    }
}

TEST(PriceCells, MissingOrOutOfBoundsCellIsNoPrice) {
    const PriceTables t = loaded();
    EXPECT_DOUBLE_EQ(priceValue(t.PeriodicalPiecePrices, 8, 1), 0.00108);
    // A cell of ".000" reads as 0 without throwing; only an empty or outside cell throws.
    EXPECT_DOUBLE_EQ(priceValue(t.PeriodicalBundlePrices, 5, 5), 0.0);
    // Column 8 of row 3 reads as 0 without throwing.
    EXPECT_DOUBLE_EQ(priceValue(t.BoundPrintedMatterPrices.flatsPound, 3, 8), 0.0);
    try {
        priceValue(t.StandardNonletterPrices.marketingParcels, 11, 2);
        FAIL() << "an empty cell was read";
    } catch (const NoPrice& e) {
        // The message names the table, the block and the cell as [row,column].
        EXPECT_STREQ(e.what(), "This mailing needs a price that is not in Tallymark's price tables "
                               "(StandardNonletterPrices.marketingParcels [11,2]). The postage cannot be computed.");
    }
    // A First-Class parcel of 17 ounces or a weight of 0 falls outside the block.
    EXPECT_THROW(priceValue(t.FirstClassPrices.parcels, 19), NoPrice);
    EXPECT_THROW(priceValue(t.FirstClassPrices.parcels, 0), NoPrice);
    // priceText refuses a cell outside the block just as priceValue does.
    EXPECT_THROW(priceText(t.ParcelSelectLightweightPrices, 1, 8), NoPrice);
}

TEST(PriceCells, WeightStepsAndColumns) {
    tallymark::testing::PresortFixture f;
    auto step = [&](const char* code, const char* mode, const char* ounces) {
        f.setCode(code);
        f.s.settings.MailTypeSettings.set(4, mode);
        f.s.settings.MailTypeSettings.set(5, ounces);
        return firstClassStep(f.s);
    };
    // With mode "0" the FAL step is 1 whatever the weight.
    EXPECT_EQ(step("FAL", "0", "3.0"), 1);
    EXPECT_EQ(step("FAL", "1", "1.0"), 1);
    // With mode "1" the step is the ounces rounded up: 1.01 becomes 2, 3.5 becomes 4, and 7.1
    // becomes 8.
    EXPECT_EQ(step("FAL", "1", "1.01"), 2);
    EXPECT_EQ(step("FAL", "1", "3.0"), 3);
    EXPECT_EQ(step("FAL", "1", "3.5"), 4);
    EXPECT_EQ(step("FAF", "0", "7"), 1);
    EXPECT_EQ(step("FAF", "1", "7"), 7);
    EXPECT_EQ(step("FAF", "1", "7.1"), 8);
    EXPECT_EQ(step("FMP", "0", "15.999"), 16);
    // An empty weight gives step 0, which falls outside the parcel block.
    EXPECT_EQ(step("FMP", "1", ""), 0);
    f.s.settings.MailTypeSettings.set(3, "1");
    EXPECT_EQ(firstClassStep(f.s), 5);
    EXPECT_EQ(lightweightColumn("5D", "DSCF"), 7);
    // 0 here means that MNDC at DNDC has no column.
    EXPECT_EQ(lightweightColumn("MNDC", "DNDC"), 0);
    // Zone 9 takes column 8, the column that zone 9 shares with zone 8 in the zone-line tests.
    EXPECT_EQ(bpmZoneColumn(9), 8);
    EXPECT_EQ(periodicalPieceRow("SB"), 9);
}

TEST(PriceCells, NonprofitMarketingParcelsAreRefusedByName) {
    tallymark::testing::PresortFixture f;
    f.setCode("SMKP");
    f.s.settings.MailTypeSettings.set(2, "0");
    // An empty message means the category is priced; only the nonprofit SMKP case gets a refusal
    // naming the category.
    EXPECT_EQ(unpricedCategoryMessage(f.s), "");
    f.s.settings.MailTypeSettings.set(2, "1");
    EXPECT_NE(unpricedCategoryMessage(f.s).find("Standard Mail nonprofit marketing parcels"), std::string::npos);
    f.setCode("SIP");
    EXPECT_EQ(unpricedCategoryMessage(f.s), "");
}
