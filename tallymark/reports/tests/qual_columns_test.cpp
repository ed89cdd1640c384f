// Tests of the qualification report's price category columns, totals row and summary lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "tallymark/reports/qual_columns.h"

namespace tallymark {
namespace {

// Converts a category to its int so the expected totals columns in the tables, including the -1
// used for no column, compare directly with what the code returns.
int cat(QualCat k) { return static_cast<int>(k); }
// Every code in these tables must name a known mail type, because value() is taken without a
// check.
MailType mt(const std::string& code) { return mailTypeOf(code).value(); }
// Weights are passed as whole numbers: ounces scaled by kMillion and rounded to the nearest one,
// so 5.9 and 6 ounces stay distinct values.
long long oz(double ounces) { return std::llround(ounces * kMillion); }

TEST(QualColumns, PriceCategoryMapping) {
    struct Case {
        const char *name, *code, *R, *I;
        double xR;
        int totalR;
        double xI;
        int totalI;
    };
    // -1 means the code has no column. It pairs with an x of 0, as in the all in-county case and
    // the unknown XX category.
    const int none = -1;
    const Case cases[] = {
        {"co-sacked 5B", "SCOF", "5B", "", 297, cat(QualCat::B5), 0, none},
        {"co-sacked SD joins SB", "SCOF", "SD", "", 270, cat(QualCat::SB), 0, none},
        {"PCOF in-county BB and 3D", "PCOF", "3D", "BB", 432, cat(QualCat::D3), 243, cat(QualCat::BB)},
        {"PCOF in-county BS", "PCOF", "MD", "BS", 486, cat(QualCat::MD), 513, cat(QualCat::BS)},
        {"SML AB at 414 counts as AD", "SML", "AB", "", 414, cat(QualCat::AD), 0, none},
        {"SML MB counts as MD", "SML", "MB", "", 486, cat(QualCat::MD), 0, none},
        {"SAL AB at 450", "SAL", "AB", "", 450, cat(QualCat::AB), 0, none},
        {"PAF in-county BB at 306", "PAF", "5B", "BB", 378, cat(QualCat::B5), 306, cat(QualCat::BB)},
        {"PAL in-county BB at 342", "PAL", "3B", "BB", 414, cat(QualCat::B3), 342, cat(QualCat::BB)},
        {"PNAF in-county BS at 306", "PNAF", "AD", "BS", 450, cat(QualCat::AD), 306, cat(QualCat::BS)},
        {"PNAL in-county BS at 342", "PNAL", "5D", "BS", 378, cat(QualCat::D5), 342, cat(QualCat::BS)},
        {"all in-county: no regular column", "PNAL", "", "BS", 0, none, 342, cat(QualCat::BS)},
        {"in-county 5D code", "PNAL", "MD", "5D", 486, cat(QualCat::MD), 378, cat(QualCat::D5)},
        {"parcel SCF", "SIP", "SCF", "", 414, cat(QualCat::SCF), 0, none},
        {"parcel NDC", "SMP", "NDC", "", 450, cat(QualCat::NDC), 0, none},
        {"MNDC joins MD", "LMP", "MNDC", "", 486, cat(QualCat::MD), 0, none},
        {"PRESORT joins MD", "BMP", "PRESORT", "", 486, cat(QualCat::MD), 0, none},
        {"MB is never an in-county code", "PAL", "5B", "MB", 378, cat(QualCat::B5), 0, none},
        {"unknown category prints nothing", "SAL", "XX", "", 0, none, 0, none},
    };
    // SCOPED_TRACE tags any failure below with the case name, so a wrong mapping is reported by
    // its name and not by its place in the table.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QualColumns got = qualPriceColumns(mt(c.code), c.R, c.I);
        EXPECT_EQ(got.xR, c.xR);
        EXPECT_EQ(got.totalR, c.totalR);
        EXPECT_EQ(got.xI, c.xI);
        EXPECT_EQ(got.totalI, c.totalI);
    }
}

// Every category a code's packages can carry has its cell in the totals row under the
// same column, so the row adds up to the running total.
TEST(QualColumns, TotalsRowCoversEveryColumn) {
    // The category codes each mail type's pieces can carry. Each must find its own cell in that
    // code's totals row.
    const std::map<std::string, std::vector<std::string>> rates = {
        {"SNML", {"5D", "3D", "AD", "MD"}},
        {"SML", {"AB", "MB"}},
        {"SAL", {"5B", "3B", "AB", "MB"}},
        {"FAL", {"5B", "3B", "AB", "MB"}},
        {"FAF", {"5B", "3B", "AB", "MB"}},
        {"SNAF", {"SB", "5D", "3D", "AD", "MD"}},
        {"SAF", {"SB", "5B", "3B", "AB", "MB"}},
        {"SIP", {"5D", "SCF", "NDC", "MNDC"}},
        {"SMP", {"5D", "NDC", "MNDC"}},
        {"FML", {"PRESORT", "MD"}},
        {"FNAF", {"PRESORT", "MD"}},
        {"PNAL", {"5D", "3D", "AD", "MD"}},
        {"PAL", {"5B", "3B", "AB", "MB"}},
        {"PNAF", {"SB", "5D", "3D", "AD", "MD"}},
        {"PIP", {"5D", "3D", "AD", "MD"}},
        {"PAF", {"SB", "5B", "3B", "AB", "MB"}},
        {"BAF", {"SB", "PRESORT"}},
        {"BMP", {"PRESORT"}},
        {"SCOF", {"SB", "5B", "3B", "AB", "MB", "5D", "3D", "AD", "MD"}},
        {"PCOF", {"SB", "5B", "3B", "AB", "MB", "5D", "3D", "AD", "MD"}},
    };
    for (const auto& [code, list] : rates) {
        // The row is built once per code, at 3 ounces and machinable, and then checked against
        // every category in its list.
        const auto row = qualTotalsRow(mt(code), oz(3), Machinability::Machinable);
        for (const std::string& rate : list) {
            const QualColumns cols = qualPriceColumns(mt(code), rate, "");
            // A cell matches only if both its category and its x position equal the column the
            // category maps to. A cell under another column fails even when its category is right.
            const bool found = std::any_of(row.begin(), row.end(), [&](const QualTotalCell& cell) {
                return cat(cell.cat) == cols.totalR && cell.x == cols.xR;
            });
            EXPECT_TRUE(found) << code << " " << rate;
        }
    }
}

// qualSummaryLines returns one line per category group. Its label and cat can differ, as with
// SML's AB pieces counted under AD.
TEST(QualColumns, SummaryHeadingsAndSortLines) {
    // SML's AADC pieces are summed under AD and shown as "AADC (AB)".
    const auto sml = qualSummaryLines(mt("SML"), oz(3), Machinability::Machinable);
    ASSERT_EQ(sml.size(), 2u);
    EXPECT_EQ(sml[0].label, "AADC (AB)");
    EXPECT_EQ(sml[0].cat, QualCat::AD);
    // Nonmachinable flats have no FSS line.
    EXPECT_EQ(qualSummaryLines(mt("SNAF"), oz(3), Machinability::Nonmachinable).size(), 4u);
    EXPECT_EQ(qualSummaryLines(mt("PNAF"), oz(3), Machinability::Machinable).front().label, "In-County Basic (BS)");
    // At 5.9 and 6 ounces SMKP gets different DMM sections, so the sort line depends on the weight
    // and not only on the code.
    EXPECT_EQ(qualSortLine(mt("SMKP"), oz(5.9)), "Sort: Standard Mail, DMM 245.11.4");
    EXPECT_EQ(qualSortLine(mt("SMKP"), oz(6)), "Sort: Standard Mail, DMM 245.11.3");
    EXPECT_EQ(qualSortLine(mt("BIP"), oz(160)), "Sort: Bound Printed Matter, DMM 265.8.3");
    EXPECT_EQ(qualSortLine(mt("PIP"), oz(3)), "Sort: Periodical Mail, DMM 207.22.6");
    EXPECT_EQ(qualSummaryTotalLabel(mt("SMKP")), "TOTAL Markt:");
    EXPECT_EQ(qualFootnoteSection(mt("PAL")), "");
    // No "Prices" heading for FML; "Size" only for letters in MM trays.
    const auto fml = qualHeadingRow1(mt("FML"), oz(1), TrayType::MM);
    EXPECT_TRUE(std::none_of(fml.begin(), fml.end(), [](const QualText& t) { return t.text == "Prices"; }));
    const auto sal = qualHeadingRow2(mt("SAL"), oz(1), TrayType::EMM, Machinability::Machinable);
    EXPECT_TRUE(std::none_of(sal.begin(), sal.end(), [](const QualText& t) { return t.text == "Size"; }));
    const auto sal0 = qualHeadingRow2(mt("SAL"), oz(1), TrayType::MM, Machinability::Machinable);
    EXPECT_TRUE(std::any_of(sal0.begin(), sal0.end(), [](const QualText& t) { return t.text == "Size"; }));
}

TEST(QualColumns, TooFewPiecesNotice) {
    struct Case {
        const char* code;
        int accepted, nonbarcoded;
        WeightMode weightMode;
        double w;
        bool notice;
    };
    // Short names so each case fits on one line.
    constexpr WeightMode kMin = WeightMode::AtMinimum, kEntered = WeightMode::Entered;
    // SCOF counts barcoded pieces: 250 - 60 = 190 gives the notice, 250 - 40 = 210 does not. For
    // SAL at an entered weight the total ounces matter: 150 × 6 = 900 gives no notice, 150 × 5 =
    // 750 does.
    const Case cases[] = {
        {"SCOF", 250, 60, kMin, 3, true},  // 190 barcoded
        {"SCOF", 250, 40, kMin, 3, false},
        {"SAL", 150, 0, kEntered, 6, false},  // 900 ounces
        {"SAL", 150, 0, kEntered, 5, true},
        {"FAL", 499, 0, kMin, 1, true},
        {"BAF", 300, 0, kMin, 20, false},
        {"PAL", 5, 0, kMin, 1, false},
    };
    // Each case expects the notice flag, and a failure names the code and the accepted count.
    for (const Case& c : cases)
        EXPECT_EQ(qualTooFewPieces(mt(c.code), c.accepted, c.nonbarcoded, c.weightMode, oz(c.w)), c.notice)
            << c.code << " " << c.accepted;
}

}  // namespace
}  // namespace tallymark
