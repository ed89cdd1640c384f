// The postage lines of the instructions' first page: the line tables and texts, the
// retail prices of the savings line, and, for the sample list sorted by each class, a page
// whose printed lines add up to its printed total and to the statement's postage.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <sstream>

#include "common/text.h"
#include "tallymark/prices/mailing_postage.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/reports/tests/front_fixture.h"
#include "tallymark/reports/front_page_lines.h"
#include "tallymark/reports/front_page_postage.h"
#include "tallymark/reports/front_page_totals.h"
#include "tallymark/reports/prep_instructions.h"
#include "tallymark/reports/qual_report.h"
#include "tallymark/statements/tests/ink_printer.h"

namespace tallymark {
namespace {

using testing::FrontFixture;
using testing::pdfRows;

TEST(FrontPageLines, TextsGroupsAndSteps) {
    FrontFixture f;
    struct Case {
        const char* code;
        const char* ounces;
        const char* machinable;  // MailTypeSettings line 10
        std::vector<std::string> lines;  // entry|level|continued
    } cases[] = {
        {"SAL", "", "0",
         {"None|5-Digit Letter|0", "None|3-Digit Letter|1", "None|AADC Letter|1", "None|Mixed AADC Letter|1",
          "DNDC|5-Digit Letter|0", "DNDC|3-Digit Letter|1", "DNDC|AADC Letter|1", "DNDC|Mixed AADC Letter|1",
          "DSCF|5-Digit Letter|0", "DSCF|3-Digit Letter|1", "DSCF|AADC Letter|1"}},
        // Nonmachinable flats: no FSS line and so no group starts.
        {"SNAF", "", "1",
         {"None|5-digit|1", "None|3-digit|1", "None|ADC|1", "None|Mixed ADC|1", "DNDC|5-digit|1", "DNDC|3-digit|1",
          "DNDC|ADC|1", "DNDC|Mixed ADC|1", "DSCF|5-digit|1", "DSCF|3-digit|1", "DSCF|ADC|1"}},
        {"SMKP", "", "0",
         {"None|NDC|0", "None|Mixed NDC|1", "DNDC|5-digit|0", "DNDC|SCF|1", "DNDC|NDC|1", "DSCF|5-digit|0",
          "DSCF|SCF|1"}},
        {"FAF", "2", "0", {"None|5-digit|0", "None|3-digit|1", "None|ADC|1", "None|Mixed ADC|1"}},
        {"FIP", "2", "1", {"None|Mixed/Single|1", "None|Parcel Surcharge|1"}},
        {"LMP", "2", "0", {"None|NDC|0", "None|Mixed NDC|1", "DNDC|5-digit|0", "DNDC|NDC|1", "DSCF|5-digit|0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        f.setCode(c.code);
        f.s.settings.MailTypeSettings.set(10, c.machinable);
        f.setWeight(c.ounces);
        std::vector<std::string> got;
        for (const FrontPageLine& l : frontPageLines(f.s))
            got.push_back(l.entryCode + "|" + l.levelText + "|" + (l.continued ? "1" : "0"));
        EXPECT_EQ(got, c.lines);
    }
    // First-Class lines stand 14 points lower each, but automation flats.
    f.setCode("FAL");
    f.setWeight("1");
    for (const FrontPageLine& l : frontPageLines(f.s)) EXPECT_EQ(l.stepBefore, 14);
    // Co-sacked flats: Part D the barcoded lines, Part E the nonbarcoded ones, FSS first.
    f.setCode("SCOF");
    const auto lines = frontPageLines(f.s);
    ASSERT_EQ(lines.size(), 28u);  // 14 a part: five levels at None and DNDC, four at DSCF
    EXPECT_EQ(lines[0].part, 'D');
    EXPECT_EQ(lines[0].priceCode, "SB");
    EXPECT_EQ(lines[14].part, 'E');
    EXPECT_EQ(lines[14].priceCode, "SD");
    EXPECT_FALSE(lines[14].continued);
}

TEST(FrontPageLines, RetailPrices) {
    FrontFixture f;
    struct Case {
        const char* code;
        const char* size;      // line 3
        const char* mode;      // line 4
        const char* ounces;    // line 5
        double price;
    } cases[] = {
        {"FAL", "0", "0", "", 0.485},   {"SNML", "0", "0", "", 0.705},   {"FML", "1", "0", "", 0.35},
        {"FAL", "0", "1", "3.6", 1.64}, {"FAL", "0", "1", "3.4", 1.145}, {"FAL", "0", "1", "3", 0.925},
        {"FAF", "2", "1", "13.2", 0},   {"SAF", "2", "1", "13", 3.62},  {"SMP", "4", "1", "5", 2.94},
        {"BMP", "4", "1", "5", 0},      {"FNAF", "2", "1", "1", 0.98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.ounces);
        f.setCode(c.code);
        auto& mt = f.s.settings.MailTypeSettings;
        mt.set(3, c.size);
        mt.set(4, c.mode);
        mt.set(5, c.ounces);
        EXPECT_DOUBLE_EQ(retailprice(f.s), c.price);
    }
    // Nonmachinable flats are compared with parcels.
    f.setCode("SNAF");
    f.s.settings.MailTypeSettings.set(10, "1");
    f.s.settings.MailTypeSettings.set(4, "0");
    EXPECT_DOUBLE_EQ(retailprice(f.s), 2.54);
}

TEST(FrontPageLines, LargeAmountsPrintWhole) {
    EXPECT_EQ(moneyText(123456.78, 2), "$123,456.78");
    EXPECT_EQ(moneyText(123456.7891, 4), "$123,456.7891");
    EXPECT_EQ(moneyText(1234.5675, 3), "$1,234.568");
    EXPECT_EQ(moneyText(-5, 2), "-$5.00");
}

// The sample list sorted as a class and paid so.
struct SampleSort {
    const char* code;
    const char* ounces;
    const char* category;
    const char* payment;
};

// For the sample list sorted by each class: every price line's total column adds up to
// the part total printed below them, which is the statement's postage of the same sort.
TEST(FrontPagePostage, PrintedLinesAddUpToTheStatementsPostage) {
    const SampleSort cases[] = {
        {"SAL", "1", "0", "meter"},  {"SNAF", "2", "0", "meter"}, {"SAF", "5", "0", "meter"}, {"SAF", "5", "0", "imprint"},
        {"SCOF", "2", "0", "meter"}, {"SIP", "6", "1", "meter"},  {"FAL", "1", "0", "meter"}, {"FAF", "2", "0", "meter"},
        {"FIP", "3", "0", "meter"},  {"LIP", "3", "0", "meter"},  {"SNML", "2", "0", "meter"},
    };
    for (const SampleSort& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.ounces + " " + c.payment);
        FrontFixture f;
        f.sortSample(c.code, c.ounces, c.category);
        f.s.settings.StatementInfo.set(6, c.payment);
        f.s.reports.statementPart = c.code == std::string("SCOF") ? "D and E." : "A.";
        f.s.reports.penY = 0;
        f.printer.log.clear();
        const FrontPageTotals t = frontPagePostage(f.s);
        EXPECT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
        EXPECT_NEAR(t.linesTotal.toDouble(), mailingPostage(f.s), 0.0006);

        // The total column: amounts starting at 445 points or later (the discount column ends at 432).
        const auto texts = f.texts();
        double sum = 0, partD = 0;
        std::string partTotal;
        int lines = 0;
        for (size_t i = 0; i < texts.size(); ++i) {
            const auto& x = texts[i];
            const bool label = x.text.rfind("Part ", 0) == 0;
            if (label) {
                const std::string amount = f.rightmost(x.y);
                if (x.text == "Part D Total") {
                    EXPECT_NEAR(f.amountOf(amount), sum, 0.0011);
                    partD = sum;
                    sum = 0;
                } else if (partTotal.empty()) {
                    partTotal = amount;
                }
                continue;
            }
            if (x.x < 445 * 300 / 72 || x.text.empty() || x.text[0] != '$' || !partTotal.empty()) continue;
            // The total column has one amount a line; the part totals and the display-only
            // line are not price lines.
            bool other = false;
            for (const auto& y : texts)
                if (y.y == x.y && (y.text.rfind("Display Only", 0) == 0 || y.text.rfind("Part ", 0) == 0)) other = true;
            if (other) continue;
            sum += f.amountOf(x.text);
            ++lines;
        }
        ASSERT_FALSE(partTotal.empty());
        EXPECT_GT(lines, 0);
        EXPECT_NEAR(f.amountOf(partTotal), sum, 0.0006 * lines + 0.001);
        EXPECT_NEAR(partD + sum, t.linesTotal.toDouble(), 0.0006 * lines + 0.001);
        EXPECT_GT(t.linesTotal, Money());
    }
}

// Co-sacked flats with their two parts on a short page: the computation goes on on a new
// page instead of running off the first, and its total is the same.
TEST(FrontPagePostage, LinesNeverRunOffThePage) {
    FrontFixture tall;
    tall.sortSample("SCOF", "2");
    tall.s.reports.statementPart = "D and E.";
    const double expected = frontPagePostage(tall.s).linesTotal.toDouble();

    FrontFixture f(5.0);
    f.sortSample("SCOF", "2");
    f.s.reports.statementPart = "D and E.";
    f.s.reports.penY = f.s.reports.Printout.dotsY(200);
    f.s.reports.pageNumber = 1;
    f.printer.log.clear();
    EXPECT_NEAR(frontPagePostage(f.s).linesTotal.toDouble(), expected, 1e-9);
    EXPECT_NE(std::find(f.printer.log.begin(), f.printer.log.end(), "page"), f.printer.log.end());
    for (const auto& t : f.texts()) EXPECT_LE(t.y + 16 * 300 / 72, f.printer.pageHeight()) << t.text;
}

// Mailings of millions of pieces, with every extra service of a parcel, measured in the
// real font: on no line does a count, price or amount run into its neighbour.
TEST(FrontPagePostage, AmountsInTheMillionsNeverOverprintTheirNeighbours) {
    const SampleSort cases[] = {
        {"SAL", "1", "0", "meter"}, {"SIP", "6", "1", "imprint"}, {"SIP", "6", "1", "meter"},
        {"FIP", "3", "0", "meter"}, {"LIP", "3", "0", "imprint"}, {"SCOF", "2", "0", "meter"},
    };
    for (const SampleSort& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.payment);
        FrontFixture f;
        testing::InkPrinter ink;
        f.sortSample(c.code, c.ounces, c.category);
        f.s.services.printer = &ink;
        f.s.settings.StatementInfo.set(6, c.payment);
        for (int line : {1, 2, 4, 5, 6, 7, 8, 9, 10}) f.s.settings.ExtrasSettings.set(static_cast<std::size_t>(line), "t");
        f.s.settings.ExtrasSettings.set(11, "250");
        f.s.settings.ExtrasSettings.set(12, "300");
        for (auto& n : f.s.sort.packagePieces) n *= 20000;
        f.s.counters.pieceCount = (f.s.counters.pieceCount - f.s.counters.rejectCount) * 20000 + f.s.counters.rejectCount;
        f.s.reports.statementPart = c.code == std::string("SCOF") ? "D and E." : "A.";
        f.s.reports.penY = 0;
        const FrontPageTotals t = frontPagePostage(f.s);
        ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
        EXPECT_GT(t.linesTotal, Money::exact(1e6));
        for (const auto& page : ink.pages)
            for (std::size_t i = 0; i < page.texts.size(); ++i)
                for (std::size_t j = i + 1; j < page.texts.size(); ++j) {
                    const QRectF &a = page.texts[i].box, &b = page.texts[j].box;
                    // On one line their ink shares most of its height; lines above and
                    // below meet at most in a descender.
                    const double shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
                    if (shared > std::min(a.height(), b.height()) / 2 && testing::gapBetween(a, b) < 0)
                        ADD_FAILURE() << "\"" << page.texts[i].text << "\" overprints \"" << page.texts[j].text << "\"";
                }
    }
}

TEST(FrontPagePostage, BoundPrintedMatterSendsToTheStatement) {
    FrontFixture f;
    f.setCode("BNAF");
    f.s.reports.penY = 0;
    const FrontPageTotals t = frontPagePostage(f.s);
    EXPECT_EQ(f.s.reports.statementPart, "OFF");
    EXPECT_EQ(t.linesTotal, Money());
    bool note = false;
    for (const auto& x : f.texts()) note |= x.text == "For postage computation, please print the postage statement.";
    EXPECT_TRUE(note);
}

TEST(FrontPagePostage, IncentivesFeesAndSavings) {
    FrontFixture f;
    f.sortSample("FAL", "1");
    f.s.settings.StatementInfo.set(40, "10.00");
    f.s.settings.StatementInfo.set(41, "2.5");
    f.s.reports.penY = 0;
    const FrontPageTotals t = frontPagePostage(f.s);
    const double rounded = Money::rounded(Money::rounded(t.linesTotal.toDouble(), 3, 15).toDouble(), 2, 15).toDouble();
    EXPECT_NEAR(t.postageTotal.toDouble(), rounded - 10 + 2.5, 1e-9);
    const int n = f.s.counters.pieceCount - f.s.counters.rejectCount;
    EXPECT_NEAR(t.savings.toDouble(), 0.485 * n - t.postageTotal.toDouble(), 1e-9);
    std::vector<std::string> labels;
    for (const auto& x : f.texts())
        if (x.x < 100 * 300 / 72) labels.push_back(x.text);
    const std::vector<std::string> tail(labels.end() - 5, labels.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "Part A Total - (Carry to front on Subtotal Postage line. Round to whole \u00a2.)",
                        "Less: Incentives", "Plus: Fees", "Total Postage After Special Incentives and Fees:",
                        "Your savings, compared to First Class retail metered postage:"}));

    // An incentive that is no number is reported, and the rest of the report goes on.
    f.s.settings.StatementInfo.set(40, "ten");
    frontPagePostage(f.s);
    ASSERT_FALSE(f.ui.messages.empty());
    EXPECT_NE(f.ui.messages.back().text.find("statement.dat is damaged: its line 41"), std::string::npos)
        << f.ui.messages.back().text;
}

// The totals worked out apart from the page: the part total as the lines add up, the
// subtotal with extra services, rounding to the statement's decimals and then to the cent
// (a half cent of a 3-decimal total goes up), incentives, fees and the savings.
TEST(FrontPageTotals, WorkedOutInMoney) {
    auto m = [](double v) { return Money::exact(v); };
    struct Case {
        const char* what;
        FrontPageAmounts in;
        double partTotal;
        std::optional<double> subtotal;
        double postage;
        std::optional<double> savings;
    } cases[] = {
        {"plain", {m(1234.5675), {}, false, 3, {}, {}, {}, m(0.485), {}, 10000}, 1234.5675, {}, 1234.57, 3615.43},
        // 2046.9845 is 2046.985 to 3 decimals, and that is 2046.99 to the cent.
        {"half cent", {m(2046.9845), {}, false, 3, {}, {}, {}, {}, {}, 5000}, 2046.9845, {}, 2046.99, {}},
        {"imprint", {m(2046.9845), {}, false, 4, {}, {}, {}, {}, {}, 5000}, 2046.9845, {}, 2046.98, {}},
        {"extras",
         {m(100.123), {}, false, 3, m(5.5), {}, {}, m(2.54), m(7.25), 100},
         100.123, 105.623, 105.62, 254 - 105.62 + 7.25},
        {"incentive and fee", {m(500), {}, false, 3, {}, m(10), m(2.5), {}, {}, 900}, 500, {}, 492.5, {}},
        // Co-sacked flats ending in Part E: Part E alone on its line, the whole carried to
        // the front unrounded, no incentives, fees or savings.
        {"part E", {m(300.1234), m(100.0004), true, 3, {}, m(10), {}, m(0.98), {}, 400}, 200.123, 300.1234,
         300.1234, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FrontPageTotalLines t = frontPageTotals(c.in);
        EXPECT_EQ(t.partTotal, m(c.partTotal));
        EXPECT_EQ(t.subtotal.has_value(), c.subtotal.has_value());
        EXPECT_EQ(t.subtotal.value_or(Money()), m(c.subtotal.value_or(0)));
        EXPECT_EQ(t.postage, m(c.postage));
        EXPECT_EQ(t.savings.has_value(), c.savings.has_value());
        EXPECT_EQ(t.savings.value_or(Money()), m(c.savings.value_or(0)));
    }
}

// Standard machinable letters above 3.3 oz and machinable parcels at 3.3 oz or less have
// no price: the page says their postage is not computed, with no part total and no saving
// against a postage of nothing, and a box says so before the instructions print.
TEST(FrontPagePostage, NoPriceNoTotalsAndNoSavings) {
    const std::pair<const char*, const char*> cases[] = {{"SML", "4"}, {"SMP", "2"}};
    for (const auto& [code, ounces] : cases) {
        SCOPED_TRACE(code);
        FrontFixture f;
        f.sortSample(code, ounces);
        f.s.reports.statementPart = "B.";
        f.s.reports.penY = 0;
        const FrontPageTotals t = frontPagePostage(f.s);
        EXPECT_EQ(t.savings, Money());
        std::vector<std::string> printed;
        for (const auto& x : f.texts()) printed.push_back(x.text);
        for (const std::string& x : printed) {
            EXPECT_NE(x.rfind("Part ", 0), 0u) << x;
            EXPECT_EQ(x.find("savings"), std::string::npos) << x;
        }
        // The note may wrap: its words are read as one text.
        std::string all;
        for (const std::string& x : printed) all += x + " ";
        EXPECT_NE(all.find("The postage of this mailing is not computed: no price applies to it at this piece weight."),
                  std::string::npos)
            << all;

        f.s.freshSortFlag = 1;
        f.ui.messages.clear();
        printPrepInstructions(f.s, 1);
        ASSERT_EQ(f.ui.messages.size(), 1u);
        EXPECT_EQ(f.ui.messages[0].text, "The Mail Preparation Instructions do not compute the postage of this mailing (" +
                                             std::string(code) + "): no price applies to " +
                                             (code == std::string("SML") ? "Standard Machinable Letters"
                                                                         : "Standard Machinable Parcels") +
                                             " at this piece weight.");
    }
}

// A setting the page computes with that is no number is the user's to mend: it comes as
// one of the programs' own errors, naming the setting and the page left uncomputed.
TEST(FrontPagePostage, SettingThatIsNoNumberIsAnOwnError) {
    EXPECT_DOUBLE_EQ(frontPageNumber(" 4.5 ", "piece weight", "page"), 4.5);
    try {
        frontPageNumber("4,5", "piece weight", "pages");
        FAIL() << "no error";
    } catch (const common::platform::UserError& e) {
        EXPECT_STREQ(e.what(), "The piece weight \"4,5\" is not a number. The postage on the first pages of the "
                               "instructions is not computed.");
    }
}

// One sort of each class printed to PDF and read back: the first page's total column adds
// up to its part total, and its pieces to the qualification report's TOTALS.
TEST(FrontPagePostage, PdfTotalsAddUp) {
    const std::pair<const char*, const char*> cases[] = {{"SAL", "1"}, {"FAF", "2"}, {"LIP", "3"}};
    for (const auto& [code, ounces] : cases) {
        SCOPED_TRACE(code);
        FrontFixture f;
        f.sortSample(code, ounces);
        QTemporaryDir out;
        const auto pdf = common::platform::pdfFolderPrinter(out.path().toStdString());
        f.s.services.printer = pdf.get();
        f.s.freshSortFlag = 1;
        printPrepInstructions(f.s, 1);
        f.s.reports.pageNumber = 0;
        qualification(f.s);

        const auto page = pdfRows(out.path() + "/Tallymark Mail Prep Instructions.pdf", 1);
        auto amount = [](const std::string& t) { return FrontFixture::amountOf(t); };
        std::size_t i = 0;
        while (i < page.size() && (page[i].empty() || page[i][0] != "Postage")) ++i;
        i += 2;  // the heading and the column heads
        double sum = 0;
        int64_t pieces = 0;
        int lines = 0;
        for (; i < page.size(); ++i) {
            const auto& w = page[i];
            if (!w.empty() && w[0] == "Part") break;
            if (w.empty() || w.back()[0] != '$') continue;
            std::size_t firstAmount = 0;
            while (w[firstAmount][0] != '$') ++firstAmount;
            pieces += std::stoll(w[firstAmount - 1]);
            sum += amount(w.back());
            ++lines;
        }
        ASSERT_LT(i, page.size());
        std::string partTotal;
        for (std::size_t j = i; j < page.size() && partTotal.empty(); ++j)
            for (const auto& t : page[j])
                if (t[0] == '$') {
                    partTotal = t;
                    break;
                }
        EXPECT_GT(lines, 3);
        EXPECT_NEAR(amount(partTotal), sum, 0.0006 * lines + 0.001);
        EXPECT_EQ(pieces, f.s.counters.pieceCount - f.s.counters.rejectCount);

        int64_t qualTotal = -1;
        for (const auto& w : pdfRows(out.path() + "/Tallymark Qualification Report.pdf", 999))
            if (!w.empty() && w[0] == "TOTALS") qualTotal = std::stoll(w.back());
        EXPECT_EQ(qualTotal, pieces);
    }
}

}  // namespace
}  // namespace tallymark
