// The Periodicals computation of the instructions' first pages: the piece-line table,
// the advertising and discount rules, a two-sack mailing worked out by hand, page ranges,
// and the sample list sorted as each Periodicals code, whose pages agree with the
// statement's computation and, printed to PDF, add up.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>

#include "tallymark/prices/periodical_pounds.h"
#include "tallymark/prices/periodical_statement.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/reports/front_page_lines.h"
#include "tallymark/reports/front_page_periodicals.h"
#include "tallymark/reports/prep_instructions.h"
#include "tallymark/reports/qual_report.h"
#include "tallymark/reports/tests/front_fixture.h"

namespace tallymark {
namespace {

using testing::FrontFixture;
using testing::pdfRows;

struct PeriodicalFront : FrontFixture {
    PeriodicalFront() {
        s.reports.pageNumber = 1;
        s.reports.reportPage = 1;
        s.reports.penY = s.reports.Printout.dotsY(340);
    }
    // The texts drawn on the line of the first text equal to label, from it on.
    std::vector<std::string> lineOf(const std::string& label) const {
        const auto all = texts();
        std::vector<std::string> out;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].text != label) continue;
            for (std::size_t j = i; j < all.size() && all[j].y == all[i].y; ++j) out.push_back(all[j].text);
            break;
        }
        return out;
    }
    std::string amountOn(const std::string& label) const {
        const auto l = lineOf(label);
        return l.empty() ? "missing" : l.back();
    }
    bool drawn(const std::string& t) const {
        const auto all = texts();
        return std::any_of(all.begin(), all.end(), [&](const Text& x) { return x.text == t; });
    }
    int pages() const { return static_cast<int>(std::count(printer.log.begin(), printer.log.end(), "page")); }
};

// 20 copies to zone 4 in a 5-digit sack, 10 to zone 9 in a 3-digit sack, 3.3 oz
// nonbarcoded flats: the mailing the statement's computation is checked with by hand.
struct TwoSacks : PeriodicalFront {
    TwoSacks(const char* category, const char* adPercent) { twoPeriodicalSacks(category, adPercent); }
};

TEST(PeriodicalFrontRules, PieceLinesByCode) {
    FrontFixture f;
    struct Case {
        const char* code;
        const char* machinable;
        std::vector<std::string> rows;  // level|price level|code|row,col
    } cases[] = {
        {"PAL", "0", {"Mixed ADC|Barcoded|MB|4,1", "ADC|Barcoded|AB|3,1", "3-Digit|Barcoded|3B|2,1", "5-Digit|Barcoded|5B|1,1"}},
        {"PAF", "0",
         {"Mixed ADC|Barcoded|MB|4,3", "ADC|Barcoded|AB|3,3", "3-Digit|Barcoded|3B|2,3", "5-Digit|Barcoded|5B|1,3",
          "FSS|Barcoded|SB|9,3"}},
        {"PAF", "1",
         {"Mixed ADC|Barcoded|MB|4,5", "ADC|Barcoded|AB|3,5", "3-Digit|Barcoded|3B|2,5",
          "5-Digit|Barcoded (Use Mach Price)|5B|1,3"}},
        {"PIP", "1",
         {"Mixed ADC|Nonbarcoded|MD|4,6", "ADC|Nonbarcoded|AD|3,6", "3-Digit|Nonbarcoded|3D|2,6",
          "5-Digit|Nonbarcoded|5D|1,6"}},
        {"PCOF", "1",
         {"Mixed ADC|Barcoded|MB|4,5", "ADC|Barcoded|AB|3,5", "3-Digit|Barcoded|3B|2,5",
          "5-Digit|Barcoded (Use Mach Price)|5B|1,3", "Mixed ADC|Nonbarcoded|MD|4,6", "ADC|Nonbarcoded|AD|3,6",
          "3-Digit|Nonbarcoded|3D|2,6", "5-Digit|Nonbarcoded|5D|1,6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.machinable);
        f.setCode(c.code);
        f.s.settings.MailTypeSettings.set(10, c.machinable);
        std::vector<std::string> got;
        for (const PeriodicalPieceRow& r : periodicalPieceRows(f.s))
            got.push_back(r.level + "|" + r.priceLevel + "|" + r.priceCode + "|" + std::to_string(r.row) + "," +
                          std::to_string(r.col));
        EXPECT_EQ(got, c.rows);
    }
}

TEST(PeriodicalFrontRules, NonadvertisingPercentage) {
    FrontFixture f;
    const struct {
        const char *category, *advertising;
        double percent;
    } cases[] = {{"1", "10", 100}, {"2", "10", 100}, {"1", "10.5", 89.5}, {"0", "5", 95}, {"3", "0", 100}};
    for (const auto& c : cases) {
        f.s.settings.MailTypeSettings.set(2, c.category);
        f.s.settings.PeriodicalSettings.set(2, c.advertising);
        EXPECT_EQ(nonadvertisingPercentMicros(f.s), Money::exact(c.percent).micros()) << c.category << " " << c.advertising;
    }
}

TEST(PeriodicalFrontRules, PreferredPriceDiscount) {
    const struct {
        PriceCategory category;
        double partA;
        int64_t outside;
        double discount;
    } cases[] = {
        {PriceCategory::Commercial, 1.25, 4999, 5},  // with in-county postage, under 5,000 copies
        {PriceCategory::Commercial, 1.25, 5000, 0},
        {PriceCategory::Commercial, 0, 10, 0},
        {PriceCategory::ScienceOfAgriculture, 1.25, 4999, 5},  // as commercial
        {PriceCategory::ScienceOfAgriculture, 1.25, 5000, 0},
        {PriceCategory::Nonprofit, 0, 99999, 5},
        {PriceCategory::Classroom, 0, 5000, 5},
    };
    auto m = [](double v) { return Money::exact(v); };
    for (const auto& c : cases)
        EXPECT_EQ(preferredPriceDiscount(c.category, m(c.partA), c.outside, m(100)), m(c.discount))
            << static_cast<int>(c.category) << " " << c.partA << " " << c.outside;
    EXPECT_EQ(preferredPriceDiscount(PriceCategory::Nonprofit, Money(), 1, m(13.904)), m(0.6952));
    EXPECT_EQ(preferredPriceDiscount(PriceCategory::Nonprofit, Money(), 1, m(0.00097)), Money());  // 0.0000485 rounds down
    EXPECT_EQ(preferredPriceDiscount(PriceCategory::Nonprofit, Money(), 1, m(0.001)), m(0.0001));  // a half goes up
}

TEST(PeriodicalFrontRules, LineLabelsAndEntries) {
    std::vector<std::string> labels;
    for (int k = 1; k <= 15; ++k) labels.push_back(bundleLineLabel(k));
    EXPECT_EQ(labels, (std::vector<std::string>{"D1", "D2", "D3", "D4", "D5", "D8", "D9", "D10", "D11", "D14", "D15",
                                                "D16", "D19", "D20", "D21"}));
    const std::pair<const char*, const char*> entries[] = {
        {"MONDC", "Origin NDC"},      {"AOADC", "Origin ADC"},      {"3OSCF", "Origin SCF"},
        {"5OPO", "Origin Post Office"}, {"ADNDC", "Destination NDC"}, {"ADADC", "Destination ADC"},
        {"FFDFSS", "Destination FSS"}, {"FSDSCF", "Destination SCF"}, {"5DDU", "DDU"}};
    for (const auto& [code, text] : entries) EXPECT_EQ(containerEntryColumn(code), text) << code;
}

// The two-sack mailing by hand: pounds 1.676 (Part B), pieces 10.38 less 50 % x .00108 x
// 30 = 8.76 (Part C), bundles 55D .313 + 33D .314 (Part D), sacks 5OPO 2.922 + 3OPO 2.273
// (Part E); 16.258 outside county, no discount for a commercial publication without
// in-county copies.
TEST(PeriodicalFront, TwoSacksByHand) {
    TwoSacks f("0", "50");
    const PeriodicalFrontTotals t = frontPagePeriodicals(f.s);
    ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
    EXPECT_TRUE(t.complete);
    EXPECT_EQ(f.pages(), 2);
    auto m = [](double v) { return Money::exact(v); };
    EXPECT_EQ(t.partB, m(1.676));
    EXPECT_EQ(t.nonadPounds, m(0.471));
    EXPECT_EQ(t.partC, m(8.76));
    EXPECT_EQ(t.partD, m(0.627));
    EXPECT_EQ(t.partE, m(5.195));
    EXPECT_EQ(t.partA, Money());
    EXPECT_EQ(t.preferredDiscount, Money());
    EXPECT_EQ(t.total, m(16.26));

    EXPECT_EQ(f.lineOf("Machinable Flats").size(), 1u);
    EXPECT_EQ(f.lineOf("3-Digit"), (std::vector<std::string>{"3-Digit", "Nonbarcoded", "10", ".416", "$4.1600"}));
    EXPECT_EQ(f.lineOf("Subtotal (Line C35)"), (std::vector<std::string>{"Subtotal (Line C35)", "30", "$10.3800"}));
    EXPECT_EQ(f.lineOf("Nonadvertising Percentage (Line C36)"),
              (std::vector<std::string>{"Nonadvertising Percentage (Line C36)", "50.00", ".00108", "$1.6200"}));
    EXPECT_EQ(f.amountOn("Part C Total"), "$8.7600");
    EXPECT_FALSE(f.drawn("Full Service Intelligent Mail Option (Line C38)"));
    // No in-county copies: the whole of Part A with zeros.
    EXPECT_EQ(f.lineOf("None"), (std::vector<std::string>{"None", "0", "0", ".201", "$0.0000"}));
    EXPECT_EQ(f.amountOn("Part A Total"), "$0.0000");
    EXPECT_EQ(f.lineOf("D14"), (std::vector<std::string>{"D14", "SCF/3-Digit", "3-Digit/SCF", "1", ".314", "$0.314"}));
    EXPECT_EQ(f.lineOf("D21"), (std::vector<std::string>{"D21", "5-Digit", "5-Digit", "1", ".313", "$0.313"}));
    EXPECT_EQ(f.amountOn("Part D Total"), "$0.627");
    EXPECT_EQ(f.lineOf("E14"),
              (std::vector<std::string>{"E14", "3-Digit/SCF", "Origin Post Office", "1", "2.273", "$2.273"}));
    EXPECT_EQ(f.amountOn("E37"), "$2.922");
    EXPECT_EQ(f.amountOn("Part E Sack and Tray Total (Line E42)"), "$5.195");
    const std::vector<std::pair<std::string, std::string>> block = {
        {"Part A - In-County Prices", "$0.00"},
        {"Part B - Outside County Pound Prices", "$1.6760"},
        {"Part C - Outside County Piece Prices", "$8.7600"},
        {"Part D - Outside County Bundle Prices", "$0.627"},
        {"Part E - Outside County Sack/Tray/Pallet Prices", "$5.195"},
        {"Oustide County Postage", "$16.2580"},
        {"Preferred Price Discount", "$0.0000"},
        {"Subtract the Preferred Price Discount from ...", "$16.2580"},
        {"Part F - Outside County Ride-Along ...", "$0.0000"},
        {"Total Outside County Postage", "$16.26"},
        {"Total Postage", "$16.26"}};
    for (const auto& [label, amount] : block) EXPECT_EQ(f.amountOn(label), amount) << label;
    // Nothing runs off a page.
    for (const auto& x : f.texts()) EXPECT_LE(x.y + 16 * 300 / 72, f.printer.pageHeight()) << x.text;
}

// A nonprofit publication of 8 % advertising: line C36 at 100 % and the preferred price
// discount of 5 % of 13.904 (the nonadvertising pounds, pieces, bundles and sacks).
TEST(PeriodicalFront, NonprofitEarnsThePreferredDiscount) {
    TwoSacks f("1", "8");
    const PeriodicalFrontTotals t = frontPagePeriodicals(f.s);
    EXPECT_EQ(f.lineOf("Nonadvertising Percentage (Line C36)")[1], "100.00");
    EXPECT_EQ(t.preferredDiscount, Money::exact(0.6952));
    EXPECT_EQ(f.amountOn("Preferred Price Discount"), "$0.6952");
    EXPECT_EQ(f.amountOn("Subtract the Preferred Price Discount from ..."), "$13.2088");
    EXPECT_EQ(f.amountOn("Total Postage"), "$13.21");
}

// Every copy in-county: no bundle or sack pays, and Parts D and E say so.
TEST(PeriodicalFront, AllInCountyPaysNoCharges) {
    TwoSacks f("0", "0");
    f.s.settings.PeriodicalSettings.set(4, "t");
    f.s.sort.zipGroupInCountyPieces[1] = 20;
    f.s.sort.zipGroupInCountyPieces[2] = 10;
    const PeriodicalFrontTotals t = frontPagePeriodicals(f.s);
    EXPECT_TRUE(f.drawn("All bundles include in-county pieces. No bundle charges for this mailing."));
    EXPECT_TRUE(f.drawn("All containers include in-county pieces. No container charges for this mailing."));
    EXPECT_EQ(f.amountOn("Part D Total"), "$0.000");
    EXPECT_EQ(f.amountOn("Part E Sack and Tray Total (Line E42)"), "$0.000");
    EXPECT_EQ(f.lineOf("Subtotal (Line C35)")[1], "0");
    // 30 copies of 0.2063 lb: 6.189 lb charged as 6.
    EXPECT_EQ(f.lineOf("None")[1], "30");
    EXPECT_EQ(f.lineOf("None")[2], "6");
    EXPECT_EQ(f.lineOf("Presort Subtotal (Line A16)")[1], "30");
    // A commercial publication with in-county postage and few outside copies gets the discount.
    EXPECT_GT(t.partA, Money());
    EXPECT_EQ(t.preferredDiscount, (t.nonadPounds + t.partC).timesMicros(50'000, 4));
}

// 750 in-county copies of 0.288 oz weigh 13.5 lb exactly, which is charged as 14 (a
// double product of the two falls just short of the half).
TEST(PeriodicalFront, InCountyHalfPoundGoesUp) {
    TwoSacks f("0", "0");
    f.setWeight("0.288");
    f.s.settings.PeriodicalSettings.set(4, "t");
    f.s.sort.zipGroupPieces[1] = f.s.sort.packagePieces[1] = f.s.sort.containerPieces[1] = 750;
    f.s.sort.zipGroupInCountyPieces[1] = 750;
    f.s.counters.pieceCount = 760;
    frontPagePeriodicals(f.s);
    ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
    EXPECT_EQ(f.lineOf("None")[1], "750");
    EXPECT_EQ(f.lineOf("None")[2], "14");
}

// Co-sacked flats with full service: line C38 counts the copies of barcoded price levels
// less their in-county copies, line A19 those in-county copies.
TEST(PeriodicalFront, CoSackedFullServiceCountsBarcodedCopies) {
    PeriodicalFront f;
    f.setCode("PCOF");
    f.setWeight("3");
    f.s.settings.MailTypeSettings.set(12, "1");
    f.s.settings.PeriodicalSettings.set(2, "0");
    f.s.settings.PeriodicalSettings.set(4, "t");
    f.zone(100, "4");
    const int sack = f.addContainer("5DG", "S", 30);
    f.package(10001, 20, sack, "5B", 5, "5DG", "0");
    f.package(10002, 10, sack, "5D", 0, "5DG", "1");
    f.s.counters.pieceCount = 30;
    frontPagePeriodicals(f.s);
    ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
    const double price = priceValue(f.s.priceTables.PeriodicalPoundPrices, 4, 2);
    ASSERT_GT(price, 0);
    EXPECT_EQ(f.amountOn("Full Service Intelligent Mail Option (Line C38)"), moneyText(15 * price, 4));
    EXPECT_EQ(f.amountOn("Full Service Intelligent Mail Option (Line A19)"), moneyText(5 * price, 4));
    EXPECT_EQ(f.lineOf("Subtotal (Line C35)")[1], "25");
    EXPECT_EQ(f.lineOf("5-Digit")[2], "15");  // the barcoded line, less its in-county copies
}

// A range that ends on the first page computes nothing more and starts no page; one that
// starts on the third draws only that page, with the amounts of the whole computation.
TEST(PeriodicalFront, PageRanges) {
    TwoSacks whole("0", "50");
    const PeriodicalFrontTotals all = frontPagePeriodicals(whole.s);

    TwoSacks first("0", "50");
    first.s.reports.Printout.toPage = 1;
    const PeriodicalFrontTotals t1 = frontPagePeriodicals(first.s);
    EXPECT_FALSE(t1.complete);
    EXPECT_EQ(t1.partC, Money());
    EXPECT_EQ(first.pages(), 0);
    EXPECT_TRUE(first.drawn("Outside-County Pound Prices (Part B):"));
    EXPECT_FALSE(first.drawn("Outside-County Piece Prices (Part C):"));
    EXPECT_TRUE(first.s.reports.stopPrinting);

    TwoSacks third("0", "50");
    third.s.reports.Printout.fromPage = 3;
    third.s.reports.Printout.printThisPage = false;
    const PeriodicalFrontTotals t3 = frontPagePeriodicals(third.s);
    EXPECT_TRUE(t3.complete);
    EXPECT_EQ(third.pages(), 0);  // the third page is the first sheet
    EXPECT_FALSE(third.drawn("Outside-County Pound Prices (Part B):"));
    EXPECT_FALSE(third.drawn("Part C Total"));
    EXPECT_EQ(third.amountOn("Total Postage"), "$16.26");
    EXPECT_EQ(t3.total, all.total);
    EXPECT_EQ(third.s.reports.pageNumber, 3);
}

// The sample list sorted as each Periodicals code: the first pages come to the statement's
// own computation, part by part, and the printed piece lines add up to their subtotal.
TEST(PeriodicalFront, SampleAgreesWithTheStatement) {
    const struct {
        const char *code, *ounces, *category, *advertising, *inCounty, *fullService;
    } cases[] = {{"PNAL", "1", "0", "30", "f", "0"}, {"PAL", "1", "1", "5", "t", "1"},  {"PNAF", "3", "0", "40", "t", "0"},
                 {"PAF", "3", "2", "20", "f", "1"},  {"PCOF", "4", "0", "0", "t", "1"}, {"PIP", "6", "3", "10", "f", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        PeriodicalFront f;
        f.s.settings.PeriodicalSettings.set(2, c.advertising);
        f.s.settings.PeriodicalSettings.set(4, c.inCounty);
        f.s.settings.MailTypeSettings.set(12, c.fullService);
        f.sortSample(c.code, c.ounces, c.category);
        f.printer.log.clear();
        f.s.reports.pageNumber = 1;
        const PeriodicalFrontTotals t = frontPagePeriodicals(f.s);
        ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
        ASSERT_TRUE(t.complete);

        f.s.prices.statementLines = {};
        const PeriodicalTotals st = perbackcalc(f.s);
        EXPECT_EQ(t.partB, st.poundCharges);
        EXPECT_EQ(t.partC, st.pieceChargesNet);
        EXPECT_EQ(t.partD, st.bundleCharges);
        EXPECT_EQ(t.partE, st.containerCharges);
        EXPECT_EQ(t.partA, st.inCountyCents);
        EXPECT_EQ(t.preferredDiscount, st.preferredDiscount);
        EXPECT_EQ(t.total, st.netPostageDue);
        EXPECT_GT(t.partC, Money());

        // The piece lines between the column heads and line C35: level, price level, copies,
        // price, postage.
        std::vector<std::vector<std::string>> lines;
        int y = -1;
        bool in = false;
        for (const auto& x : f.texts()) {
            if (!in) {
                in = x.text == "Total Copies";
                y = x.y;
                continue;
            }
            if (x.text == "Subtotal (Line C35)") break;
            if (x.y == y && lines.empty()) continue;  // the rest of the heads
            if (x.y != y) lines.emplace_back();
            y = x.y;
            lines.back().push_back(x.text);
        }
        EXPECT_EQ(lines.size(), periodicalPieceRows(f.s).size());
        double sum = 0;
        int64_t copies = 0;
        for (const auto& l : lines) {
            ASSERT_EQ(l.size(), 5u);
            copies += std::stoll(l[2]);
            sum += FrontFixture::amountOf(l[4]);
        }
        EXPECT_NEAR(FrontFixture::amountOf(f.lineOf("Subtotal (Line C35)").back()), sum, 0.0001);
        EXPECT_EQ(copies + f.s.prices.zoneTotals.zoneInCountyPieces, f.s.counters.pieceCount - f.s.counters.rejectCount);
        EXPECT_EQ(f.drawn("Full Service Intelligent Mail Option (Line C38)"), c.fullService == std::string("1"));
        for (const auto& x : f.texts()) EXPECT_LE(x.y + 16 * 300 / 72, f.printer.pageHeight()) << x.text;
    }
}

// The words of the first row whose text starts with prefix; empty when none.
std::vector<std::string> rowStarting(const std::vector<std::vector<std::string>>& rows, const std::string& prefix,
                                     std::size_t from = 0) {
    for (std::size_t i = from; i < rows.size(); ++i) {
        std::string line;
        for (const auto& w : rows[i]) line += (line.empty() ? "" : " ") + w;
        if (line.rfind(prefix, 0) == 0) return rows[i];
    }
    return {};
}

// The rows after the first one starting with from, up to the one starting with to.
std::vector<std::vector<std::string>> rowsBetween(const std::vector<std::vector<std::string>>& rows,
                                                  const std::string& from, const std::string& to) {
    std::vector<std::vector<std::string>> out;
    bool in = false;
    for (const auto& r : rows) {
        std::string line;
        for (const auto& w : r) line += (line.empty() ? "" : " ") + w;
        if (!in) {
            in = line.rfind(from, 0) == 0;
            continue;
        }
        if (line.rfind(to, 0) == 0) return out;
        if (!r.empty()) out.push_back(r);
    }
    return {};
}

// A Periodicals sort printed to PDF with its qualification report, read back: each part's
// lines add up to its total, the totals block adds up to the total postage, and the copies
// of the piece lines are the qualification report's TOTALS.
TEST(PeriodicalFront, PdfPagesAddUp) {
    const std::pair<const char*, const char*> cases[] = {{"PAL", "1"}, {"PNAF", "3"}};
    for (const auto& [code, ounces] : cases) {
        SCOPED_TRACE(code);
        PeriodicalFront f;
        f.s.settings.PeriodicalSettings.set(2, "30");
        f.s.settings.PeriodicalSettings.set(4, "t");
        f.sortSample(code, ounces);
        QTemporaryDir out;
        const auto pdf = common::platform::pdfFolderPrinter(out.path().toStdString());
        f.s.services.printer = pdf.get();
        f.s.freshSortFlag = 1;
        f.s.reports.pageNumber = 0;
        printPrepInstructions(f.s, 1);
        f.s.reports.pageNumber = 0;
        qualification(f.s);
        ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;

        const auto rows = pdfRows(out.path() + "/Tallymark Mail Prep Instructions.pdf", 3);
        auto amount = [](const std::vector<std::string>& w) {
            return w.empty() ? -1.0 : FrontFixture::amountOf(w.back());
        };
        auto sumOf = [&](const std::vector<std::vector<std::string>>& lines) {
            double sum = 0;
            for (const auto& w : lines) sum += amount(w);
            return sum;
        };

        const auto pieceLines = rowsBetween(rows, "Level Price Level Total Copies", "Subtotal (Line C35)");
        ASSERT_EQ(pieceLines.size(), periodicalPieceRows(f.s).size());
        int64_t copies = 0;
        for (const auto& w : pieceLines) copies += std::stoll(w.at(w.size() - 3));
        EXPECT_NEAR(amount(rowStarting(rows, "Subtotal (Line C35)")), sumOf(pieceLines), 0.0001);

        const auto bundles = rowsBetween(rows, "Line Container Level Bundle Level", "Part D Total");
        const auto containers = rowsBetween(rows, "Line Container Level Entry", "Part E Sack and Tray Total");
        EXPECT_FALSE(containers.empty());
        EXPECT_NEAR(amount(rowStarting(rows, "Part D Total")), sumOf(bundles), 0.0005);
        EXPECT_NEAR(amount(rowStarting(rows, "Part E Sack and Tray Total")), sumOf(containers), 0.0005);

        const double A = amount(rowStarting(rows, "Part A - In-County Prices"));
        const double B = amount(rowStarting(rows, "Part B - Outside County Pound Prices"));
        const double C = amount(rowStarting(rows, "Part C - Outside County Piece Prices"));
        const double D = amount(rowStarting(rows, "Part D - Outside County Bundle Prices"));
        const double E = amount(rowStarting(rows, "Part E - Outside County Sack/Tray/Pallet Prices"));
        const double outside = amount(rowStarting(rows, "Oustide County Postage"));
        const double discount = amount(rowStarting(rows, "Preferred Price Discount"));
        const double less = amount(rowStarting(rows, "Subtract the Preferred Price Discount"));
        const double cents = amount(rowStarting(rows, "Total Outside County Postage"));
        const double total = amount(rowStarting(rows, "Total Postage"));
        EXPECT_NEAR(C, amount(rowStarting(rows, "Part C Total")), 1e-9);
        EXPECT_NEAR(A, Money::exact(amount(rowStarting(rows, "Part A Total"))).rounded(2).toDouble(), 1e-9);
        EXPECT_NEAR(outside, B + C + D + E, 0.0002);
        EXPECT_NEAR(less, outside - discount, 0.0001);
        EXPECT_NEAR(cents, Money::exact(less).rounded(2).toDouble(), 1e-9);
        EXPECT_NEAR(total, cents + A, 1e-9);
        EXPECT_GT(total, 0);

        // Outside-county copies on the piece lines and in-county copies on line A16: every
        // copy the qualification report counts.
        const auto a16 = rowStarting(rows, "Presort Subtotal (Line A16)");
        ASSERT_GE(a16.size(), 2u);
        int64_t qualTotal = -1;
        for (const auto& w : pdfRows(out.path() + "/Tallymark Qualification Report.pdf", 999))
            if (!w.empty() && w[0] == "TOTALS") qualTotal = std::stoll(w.back());
        EXPECT_EQ(copies + std::stoll(a16[a16.size() - 2]), qualTotal);
        EXPECT_EQ(qualTotal, f.s.counters.pieceCount - f.s.counters.rejectCount);
    }
}

}  // namespace
}  // namespace tallymark
