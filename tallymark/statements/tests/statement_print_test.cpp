// The statement printer on the sorted sample list: pages, range, copies, the checks made
// before a job, and the Standard Mail sections' rows, totals and extra services page.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <regex>

#include "common/text.h"
#include "tallymark/prices/mailing_postage.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/tests/prices_fixture.h"
#include "tallymark/statements/form3602_layout.h"
#include "tallymark/statements/form3602_statement.h"
#include "tallymark/statements/standard_sections.h"
#include "tallymark/statements/statement_geometry.h"
#include "tallymark/statements/statement_print.h"
#include "tallymark/statements/tests/sample_statement.h"

namespace tallymark::testing {
namespace {

using common::platform::PrintDialogResult;
using common::platform::PrintRequest;

const char* const kFront = "Postage Statement \xE2\x80\x94 Standard Mail";

// The pages drawn for a range: the front page, the back page(s), new printer pages.
TEST(StatementPrint, PageRangeDrawsExactlyItsPages) {
    struct Case {
        const char* code;
        int from, to;
        bool front, partD, partE;
        int newPages, closes;
    };
    const Case cases[] = {
        {"SCOF", 1, 999, true, true, true, 2, 1}, {"SCOF", 1, 1, true, false, false, 0, 3},
        {"SCOF", 2, 999, false, true, true, 1, 1}, {"SCOF", 2, 2, false, true, false, 0, 2},
        {"SCOF", 3, 3, false, false, true, 0, 1},
    };
    SampleStatement f("SCOF", "2");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + "-" + std::to_string(c.to));
        const int closedBefore = f.ui.printingClosed;
        f.printFromMenu(c.from, c.to);
        EXPECT_EQ(f.count("begin"), 1);
        EXPECT_EQ(f.count("end"), 1);
        EXPECT_EQ(f.count("page"), c.newPages);
        EXPECT_EQ(f.printed(kFront), c.front);
        EXPECT_EQ(f.printed("Part D: Automation Flats"), c.partD);
        EXPECT_EQ(f.printed("Part E: Nonautomation Flats"), c.partE);
        // The front page's money block only on the front page; the lines are computed anyway.
        EXPECT_EQ(f.printed("Acme Mailers"), c.front);
        // Every page begun after a stop closes the Printing dialog, and so does the end.
        EXPECT_EQ(f.ui.printingClosed - closedBefore, c.closes);
        EXPECT_EQ(f.s.reports.pageNumber, 3);
    }
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(StatementPrint, CopiesAreDocumentsAndCancelStopsTheNext) {
    SampleStatement f("SAL", nullptr);
    f.printFromMenu(1, 999, 3);
    EXPECT_EQ(f.count("title Tallymark Postage Statement"), 3);
    // The print dialog was for that job: printed to a file, it offers the statement's name.
    EXPECT_EQ(f.ui.printDialogs.back().jobTitle, "Tallymark Postage Statement");
    EXPECT_EQ(f.count("begin"), 3);
    EXPECT_EQ(f.count("end"), 3);

    f.ui.cancelPrintingAtShowing(static_cast<int>(f.ui.printingPages.size()) + 1);
    f.printFromMenu(1, 999, 3);
    EXPECT_EQ(f.count("begin"), 1);
    EXPECT_EQ(f.count("end"), 1);  // the cancelled copy still runs to its end
    EXPECT_TRUE(f.printed("Part A: Automation Letters"));
}

TEST(StatementPrint, ADocumentThePrinterCannotTakeEndsTheCopies) {
    SampleStatement f("SAL", nullptr);
    f.printer.refusal = "the printer \"Office\" did not accept it";
    f.printFromMenu(1, 999, 3);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].text,
              "\"Tallymark Postage Statement\" could not be printed: the printer \"Office\" did not accept it.");
    EXPECT_EQ(f.count("begin refused"), 1);
    EXPECT_EQ(f.count("end"), 0);
    EXPECT_FALSE(f.printed("Part A: Automation Letters"));
    EXPECT_TRUE(f.s.reports.printFailed);
    EXPECT_FALSE(f.progress.busyCursor);
    EXPECT_TRUE(f.s.prices.statementLines.lineAmount.empty());
}

TEST(StatementPrint, AfterTheSortOnlyWhenItsBoxIsChecked) {
    SampleStatement f("SAL", nullptr);
    f.s.freshSortFlag = 1;
    f.s.reports.PrintSelectDlog.statement = false;
    pstate(f.s);
    EXPECT_EQ(f.count("begin"), 0);
    EXPECT_TRUE(f.ui.printDialogs.empty());

    f.s.reports.PrintSelectDlog.statement = true;
    pstate(f.s);
    EXPECT_EQ(f.count("begin"), 1);
    EXPECT_TRUE(f.ui.printDialogs.empty());
    EXPECT_EQ(f.s.reports.pageNumber, 2);
    EXPECT_FALSE(f.progress.busyCursor);
}

TEST(StatementPrint, DecliningThePrintDialogPrintsNothing) {
    SampleStatement f("SAL", nullptr);
    f.ui.onPrintDialog(PrintDialogResult::Cancelled);
    pstate(f.s);
    EXPECT_EQ(f.count("begin"), 0);
    EXPECT_EQ(f.s.statements.StatementFields[1], "Acme Mailers");  // loaded all the same
}

// Postage affixed at the lowest price when no line holds pieces: no price, and a warning.
TEST(StatementPrint, NoLowestPriceIsLeftEmptyWithAWarning) {
    SampleStatement f("SAL", nullptr);
    f.s.settings.StatementInfo.set(8, "lowest");
    f.printFromMenu();
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_TRUE(f.printed(fixedText(f.s.prices.lowestPrice, 7, 3)));

    for (std::string& level : f.s.sort.packageRateLevel) level = "none";
    f.s.prices.lowestPrice = 50.0;
    f.printFromMenu();
    EXPECT_EQ(f.count("begin"), 1);
    EXPECT_FALSE(f.printed("50.000"));
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_NE(f.ui.messages[0].text.find("no lowest price"), std::string::npos);
}

// What cannot print is said before any document begins.
TEST(StatementPrint, RefusedBeforeTheJobBegins) {
    struct Case {
        const char* code;
        const char* ounces;
        int line;
        const char* value;
        const char* expected;  // a piece of the message
    };
    const Case cases[] = {
        {"SAL", nullptr, 15, "1.2.34", "postage affixed per piece"},
        {"SAL", nullptr, 40, "12", "incentive amount"},
        {"SAL", nullptr, 41, "1.5", "fee amount"},
        {"SAL", nullptr, 41, "..00", "statement.dat is damaged: its line 42 should hold a number from -9999999.99"},
        {"SAL", "2,5", 0, "", "is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.line));
        // Machinable parcels sort only with a weight; it is changed after the sort.
        const bool smp = std::string(c.code) == "SMP";
        SampleStatement f(c.code, smp ? "8" : nullptr, smp ? "1" : "0");
        if (c.ounces) {
            f.s.settings.MailTypeSettings.set(4, "1");
            f.s.settings.MailTypeSettings.set(5, c.ounces);
        }
        if (c.line == 15) f.s.settings.StatementInfo.set(8, "neither");
        if (c.line) f.s.settings.StatementInfo.set(static_cast<std::size_t>(c.line), c.value);
        f.printFromMenu();
        EXPECT_EQ(f.count("begin"), 0);
        ASSERT_EQ(f.ui.messages.size(), 1u);
        EXPECT_NE(f.ui.messages[0].text.find(c.expected), std::string::npos) << f.ui.messages[0].text;
    }
}

// Machinable letters above 3.3 oz and machinable parcels at 3.3 oz or less have no price
// lines: their statement is the front page alone, without totals.
TEST(StatementPrint, FrontPageAloneWithoutTotals) {
    for (const auto& [code, ounces] : {std::pair{"SML", "4"}, std::pair{"SMP", "3.3"}}) {
        SCOPED_TRACE(code);
        const bool smp = std::string(code) == "SMP";
        SampleStatement f(code, smp ? "8" : nullptr, smp ? "1" : "0");
        f.s.settings.MailTypeSettings.set(4, "1");
        f.s.settings.MailTypeSettings.set(5, ounces);
        f.printFromMenu();
        EXPECT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
        EXPECT_EQ(f.count("begin"), 1);
        EXPECT_EQ(f.count("page"), 0);
        EXPECT_EQ(f.count("end"), 1);
        EXPECT_TRUE(f.printed("Acme Mailers"));
        for (const std::string& t : f.texts()) EXPECT_TRUE(t.empty() || t.front() != '$') << t;
    }
}

TEST(StatementPrint, EveryPageTheStandardCodesNeedIsDrawn) {
    for (const char* code : {"SAL", "SML", "SNML", "SAF", "SNAF", "SCOF", "SMKP", "SMP", "SIP"})
        for (const char* category : {"0", "1"}) {
            const StatementPages p = statementPagesFor(*mailTypeOf(code), static_cast<PriceCategory>(category[0] - '0'));
            EXPECT_TRUE(form3602DrawsPage(p.front)) << p.front;
            EXPECT_TRUE(form3602DrawsPage(p.part)) << p.part;
            if (!p.extras.empty()) {
                EXPECT_TRUE(form3602DrawsPage(p.extras)) << p.extras;
            }
        }
    EXPECT_FALSE(form3602DrawsPage("3602r_p9"));
    EXPECT_EQ(&statementFormFor(MailType::SAL), &kForm3602);
}

// The rows each section leaves in StatementLines, and where they print.
TEST(StandardSections, RowsByCodeAndLayout) {
    struct Case {
        const char* code;
        const char* ounces;
        const char* category;
        const char* payment;
        std::size_t rows;
        int lastFormRow;
    };
    const Case cases[] = {
        {"SAL", nullptr, "0", "meter", 11, 11},   {"SAL", "4", "0", "imprint", 33, 22},
        {"SAL", "4", "1", "meter", 11, 22},       {"SNML", "2", "0", "meter", 11, 16},
        {"SNML", "4", "0", "imprint", 33, 27},    {"SML", "2", "0", "meter", 5, 5},
        {"SAF", "2", "0", "meter", 14, 17},       {"SNAF", "4", "0", "imprint", 42, 36},
        {"SCOF", "2", "0", "meter", 28, 17},      {"SCOF", "4", "0", "imprint", 84, 36},
        {"SMKP", "2", "0", "meter", 10, 9},       {"SMKP", "6", "0", "imprint", 24, 18},
        {"SIP", "6", "1", "meter", 10, 18},       {"SMP", "6", "1", "imprint", 18, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + (c.ounces ? c.ounces : "-") + " " + c.payment);
        SampleStatement f(c.code, c.ounces, c.category, c.payment);
        StatementCopy copy = statementCopy(f.s, f.printer, kForm3602, kDpp, kDpp);
        f.s.prices.statementLines.clear();
        statementSectionRun(statementSectionFor(*mailTypeOf(c.code), copy.piecePoundRegime))->compute(copy);
        const auto& L = f.s.prices.statementLines;
        EXPECT_EQ(L.lineCount.size(), c.rows);
        EXPECT_EQ(L.lineAmount.size(), c.rows);
        EXPECT_EQ(L.lineDiscount.size(), c.rows);
        EXPECT_EQ(L.linePostage.size(), c.rows);
        ASSERT_EQ(copy.formRows.size(), c.rows);
        EXPECT_EQ(copy.formRows.back(), c.lastFormRow);
        // The sections' postage is the prices engine's, line for line.
        if (!(std::string(c.code) == "SCOF" && copy.piecePoundRegime && copy.permitImprint)) {
            f.s.prices = {};
            EXPECT_NEAR(copy.frontSubtotal.toDouble(), mailingPostage(f.s), 0.00001);
        }
    }
}

// Per piece (font 12: 25 dots a character on the recording printer): the check marks and
// the part total ending at its right edge.
TEST(StandardSections, MarksAndPartTotalAtTheirPoints) {
    struct Case {
        const char* code;
        const char* category;
        std::vector<std::pair<double, double>> marks;
        double right, top;
    };
    const Case cases[] = {
        {"SAL", "0", {{31, 55}}, 532, 539},  {"SML", "0", {{30, 58}}, 540, 633},
        {"SNAF", "0", {{31, 56}}, 559, 706}, {"SAF", "0", {{31, 57}}, 556, 670},
        {"SMKP", "0", {{32, 56}}, 559, 497}, {"SIP", "1", {{35, 313}}, 558, 710},
    };
    const StatementGeometry g = statementGeometry(kDpp, kDpp);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SampleStatement f(c.code, std::string(c.code) == "SAL" ? nullptr : "2", c.category);
        f.printFromMenu();
        for (const auto& [x, y] : c.marks) EXPECT_EQ(f.textAt(x, y), "x");
        const auto [right, top] = g.fixed(c.right, c.top);
        std::string total;
        for (const std::string& l : f.printer.log) {
            const std::string at = "," + std::to_string(top) + " $";
            if (l.rfind("text ", 0) == 0 && l.find(at) != std::string::npos) total = l;
        }
        ASSERT_FALSE(total.empty());
        const int x = std::stoi(total.substr(5));
        const std::string text = total.substr(total.find(' ', 5) + 1);
        EXPECT_EQ(x + 25 * static_cast<int>(text.size()), right) << total;
    }
}

// Machinable and irregular parcels share a page: in either regime only the part their
// lines print in is marked as used.
TEST(StandardSections, TheSharedParcelPageMarksOnlyThePartOfItsLines) {
    struct Case {
        const char* code;
        const char* ounces;
        const char* used;
        const char* unused;
    };
    const Case cases[] = {{"SIP", "6", "J", "I"}, {"SIP", "2", "J", "I"}, {"SMP", "6", "I", "J"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.ounces);
        SampleStatement f(c.code, c.ounces, "1");
        f.printFromMenu();
        ASSERT_TRUE(f.printed("Part I: Machinable Parcels and Part J: Irregular Parcels"));
        auto markOf = [&](const char* part) {
            const PagePoint m = findPart(form3602Parts(), "3602n_p14", part)->mark;
            return f.textAt(m.x, m.y);
        };
        EXPECT_EQ(markOf(c.used), "x");
        EXPECT_EQ(markOf(c.unused), "");
    }
}

TEST(StandardSections, CombinedRowOfThePermitImprintLayout) {
    SampleStatement f("SNAF", "4", "0", "imprint");
    StatementCopy copy = statementCopy(f.s, f.printer, kForm3602, kDpp, kDpp);
    f.s.prices.statementLines.clear();
    kStandardFlats.compute(copy);
    const auto& L = f.s.prices.statementLines;
    double sum = 0;
    for (std::size_t k = 0; k < 14; ++k) {
        const double piece = common::decimalOr0(L.linePostage[3 * k]), pound = common::decimalOr0(L.linePostage[3 * k + 1]);
        EXPECT_EQ(L.lineCount[3 * k + 2], "0");
        EXPECT_NEAR(common::decimalOr0(L.linePostage[3 * k + 2]), piece + pound, 0.00011) << k;
        EXPECT_EQ(L.lineAmount[3 * k + 2], L.linePostage[3 * k + 2]);  // no discount on nonautomation flats
        sum += common::decimalOr0(L.linePostage[3 * k + 2]);
    }
    EXPECT_NEAR(sum, copy.runningTotal.toDouble(), 0.001);
}

// Full service: the line counts the pieces the discount was taken from.
TEST(StandardSections, FullServiceLineCountsTheDiscountedPieces) {
    for (const char* code : {"SAL", "SAF", "SCOF"}) {
        SCOPED_TRACE(code);
        SampleStatement f(code, std::string(code) == "SAL" ? nullptr : "2");
        f.s.settings.MailTypeSettings.set(12, "1");
        f.printFromMenu();
        int discounted = 0;
        for (const char* level : {"5B", "3B", "AB", "MB", "SB"})
            for (int p = 1; p < f.s.presort.nextPackage; ++p)
                if (f.s.sort.packageRateLevel[static_cast<std::size_t>(p)] == level)
                    discounted += f.s.sort.packagePieces[static_cast<std::size_t>(p)];
        ASSERT_GT(discounted, 0);
        const bool sal = std::string(code) == "SAL";
        EXPECT_EQ(f.textAt(sal ? 362 : 380, sal ? 588 : 699), std::to_string(discounted));
        const Money perPiece = priceMoney(f.s.priceTables.StandardLetterPrices.automation, 4, 1);
        const std::string amount = currencyText(perPiece.times(discounted).rounded(3), 3);
        EXPECT_TRUE(f.printed(amount)) << amount;
    }
    SampleStatement basic("SAL", nullptr);
    basic.printFromMenu();
    EXPECT_EQ(basic.textAt(362, 588), "");
}

TEST(StandardSections, ParcelSurchargeRows) {
    SampleStatement f("SMKP", "2", "0");
    StatementCopy copy = statementCopy(f.s, f.printer, kForm3602, kDpp, kDpp);
    f.s.prices.statementLines.clear();
    kStandardParcels.compute(copy);
    const auto& L = f.s.prices.statementLines;
    const int n = surchargepc(f.s);
    ASSERT_GT(n, 0);  // the sample's marketing parcels are nonbarcoded
    EXPECT_EQ(L.lineCount[7], std::to_string(n));
    EXPECT_EQ(L.linePostage[7], "");
    EXPECT_EQ(L.lineCount[8], std::to_string(n));
    EXPECT_EQ(L.lineAmount[9], numberText(n * 0.061, 9, 3));
    EXPECT_EQ(copy.formRows[7], 9);
    EXPECT_EQ(copy.formRows[8], 0);  // the middle row is not printed
    EXPECT_EQ(copy.formRows[9], 9);

    f.s.settings.MailTypeSettings.set(11, "0");  // barcoded: no surcharge, the rows stay
    f.s.prices.statementLines.clear();
    StatementCopy barcoded = statementCopy(f.s, f.printer, kForm3602, kDpp, kDpp);
    kStandardParcels.compute(barcoded);
    EXPECT_EQ(L.lineCount.size(), 10u);
    EXPECT_EQ(L.lineAmount[9], "0.000");
}

// Extra services: restricted delivery prints beside the service it restricts.
TEST(ExtrasPage, RowsOnTheirLines) {
    struct Case {
        std::vector<int> rows;  // rows with an amount; each amount is "row.00"
        char cls;
        std::vector<std::pair<int, int>> expected;  // row, line
    };
    const Case cases[] = {
        {{2, 7}, 'S', {{2, 5}, {7, 31}}},
        {{1, 8}, 'S', {{1, 4}, {8, 34}}},
        {{5, 7}, 'F', {{7, 10}}},
        {{6, 7}, 'F', {{6, 6}, {7, 30}}},
        {{4, 6, 7}, 'F', {{4, 11}, {6, 6}, {7, 30}}},
        {{4, 7}, 'F', {{7, 7}}},
    };
    for (const Case& c : cases) {
        SampleStatement f("SMKP", "2");
        StatementCopy copy = statementCopy(f.s, f.printer, kForm3602, kDpp, kDpp);
        copy.classLetter = c.cls;
        copy.extrasTotal = Money::exact(12.5);
        for (int r : c.rows) copy.statementExtrasRows[static_cast<std::size_t>(r)] = {"0.50", "1", std::to_string(r) + ".00", ""};
        f.s.reports.statement.fromPage = 1;
        f.s.reports.statement.toPage = 999;
        f.s.reports.statement.printThisPage = true;
        f.s.reports.stopPrinting = false;
        f.s.reports.pageNumber = 2;
        f.printer.log.clear();
        extrasprint(copy);
        EXPECT_EQ(f.s.reports.pageNumber, 3);
        int amounts = 0;
        for (const auto& [row, line] : c.expected) {
            const auto on = f.textsOnLine(backLineY("S", c.cls, line));
            EXPECT_NE(std::find(on.begin(), on.end(), std::to_string(row) + ".00"), on.end()) << row << " on " << line;
            ++amounts;
        }
        int drawn = 0;
        for (const std::string& t : f.texts()) drawn += t.size() == 4 && t.substr(1) == ".00";
        EXPECT_EQ(drawn, 2 * amounts);  // each row's amount and postage columns
    }
    SampleStatement none("SMKP", "2");
    StatementCopy copy = statementCopy(none.s, none.printer, kForm3602, kDpp, kDpp);
    none.s.reports.pageNumber = 2;
    none.printer.log.clear();
    extrasprint(copy);
    EXPECT_EQ(none.s.reports.pageNumber, 2);
    EXPECT_TRUE(none.printer.log.empty());
}

// The statement printed through the print dialog (every page) as a PDF, and its text laid
// out by pdftotext; empty when no PDF was written.
std::string statementPdfText(SampleStatement& f) { return f.pdfText("-layout"); }

// The statement as a PDF: each value beside its caption, and the total due the sum of the
// printed lines.
TEST(StatementPdf, TotalDueIsTheSumOfThePrintedLines) {
    if (!havePdftotext()) GTEST_SKIP() << "no pdftotext";
    struct Case {
        const char* code;
        const char* ounces;
        const char* category;
        const char* payment;
    };
    const Case cases[] = {{"SAL", nullptr, "0", "meter"}, {"SNML", "2", "0", "imprint"}, {"SML", "2", "0", "meter"},
                          {"SAF", "2", "0", "meter"},     {"SNAF", "4", "0", "meter"},   {"SCOF", "2", "0", "meter"},
                          {"SMKP", "2", "0", "meter"},    {"SIP", "6", "1", "meter"},    {"SMP", "6", "1", "meter"},
                          {"FML", "2", "0", "meter"},     {"FAL", nullptr, "0", "imprint"}, {"FNAF", "4", "0", "meter"},
                          {"FAF", "4", "0", "meter"},     {"FMP", "6", "0", "meter"},    {"FIP", "10.5", "0", "imprint"},
                          {"BNAF", "12", "0", "imprint"}, {"BAF", "18", "0", "imprint"}, {"BCOF", "12", "0", "imprint"},
                          {"BMP", "20", "0", "imprint"},  {"BIP", "40", "0", "imprint"}, {"LMP", "8.2", "0", "meter"},
                          {"LIP", "3", "0", "imprint"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SampleStatement f(c.code, c.ounces, c.category, c.payment);
        const std::string text = statementPdfText(f);
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.find("Acme Mailers"), std::string::npos);

        // The postage column: the last number of each numbered line of the back pages.
        const std::size_t back = text.find("UNITED STATES POSTAL SERVICE");
        ASSERT_NE(back, std::string::npos);
        const std::regex line(R"(\n *(\d+) +[^\n]*\n(?=([^\n]*)\n))");
        double lines = 0;
        const std::regex number(R"(([0-9,]*\.[0-9]+)\s*$)");
        std::string rest = text.substr(back);
        if (c.code[0] == 'B') {
            // Bound Printed Matter prints each zone's postage as money on its zone line,
            // up to the part's total.
            const std::size_t end = std::min(rest.find("Total Flats Postage"), rest.find("Total Parcels Postage"));
            ASSERT_NE(end, std::string::npos);
            rest = rest.substr(0, end);
            const std::regex money(R"(\$([0-9,]+\.[0-9]{2}))");
            for (std::sregex_iterator it(rest.begin(), rest.end(), money), end; it != end; ++it) {
                std::string v = (*it)[1];
                v.erase(std::remove(v.begin(), v.end(), ','), v.end());
                lines += common::decimalOr0(v);
            }
            rest.clear();
        }
        for (std::sregex_iterator it(rest.begin(), rest.end(), line), end; it != end; ++it) {
            const std::string values = (*it)[2];
            std::smatch m;
            if (values.find('$') == std::string::npos && std::regex_search(values, m, number)) {
                std::string v = m[1];
                v.erase(std::remove(v.begin(), v.end(), ','), v.end());
                lines += common::decimalOr0(v);
            }
        }
        // "Total Postage" and the net due on the front page, for postage affixed at the
        // correct price or a permit imprint.
        const std::size_t totalAt = text.find("Total Postage (total of every Part used)");
        ASSERT_NE(totalAt, std::string::npos);
        std::smatch m;
        const std::string after = text.substr(totalAt, 400);
        ASSERT_TRUE(std::regex_search(after, m, std::regex(R"(\$([0-9,]+\.[0-9]{2}))"))) << text;
        std::string total = m[1];
        total.erase(std::remove(total.begin(), total.end(), ','), total.end());
        EXPECT_NEAR(common::decimalOr0(total), lines, 0.006) << text;
        EXPECT_GT(lines, 0);
    }
}

// The Periodicals statement prints its money on the front page and the lines behind it
// on the back pages: each back page's total is the front page's amount, their sum is the
// subtotal, and the net due is the outside-county postage less the discount plus the
// in-county postage.
TEST(StatementPdf, PeriodicalsTotalDueIsTheSumOfThePrintedLines) {
    if (!havePdftotext()) GTEST_SKIP() << "no pdftotext";
    struct Case {
        const char* code;
        const char* ounces;
        const char* category;
        const char* advertising;
        bool inCounty;
    };
    const Case cases[] = {{"PAL", "2", "0", "0", false},  {"PNAL", "2", "1", "8", true}, {"PAF", "4", "0", "30", false},
                          {"PNAF", "4", "0", "0", true},  {"PCOF", "4", "3", "0", false}, {"PIP", "6", "0", "12", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SampleStatement f(c.code, c.ounces, c.category, "imprint");
        auto& ps = f.s.settings.PeriodicalSettings;
        ps.set(2, c.advertising);
        ps.set(4, c.inCounty ? "t" : "f");
        ps.set(6, "0");
        ps.set(7, "monthly");
        if (c.inCounty) f.s.sort.zipGroupInCountyPieces[1] = f.s.sort.zipGroupPieces[1];
        const std::string text = statementPdfText(f);
        ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.find("Acme Mailers"), std::string::npos);

        // The amount after a caption, on its line or the next, from its first place
        // after `from`.
        auto amount = [&](const std::string& caption, std::size_t from = 0) {
            const std::regex r(caption + R"([ ]*(?:\n[ ]*)?\$([0-9,]+\.[0-9]+))");
            std::smatch m;
            const std::string rest = text.substr(from);
            if (!std::regex_search(rest, m, r)) {
                ADD_FAILURE() << "no amount after " << caption << "\n" << text;
                return 0.0;
            }
            std::string v = m[1];
            v.erase(std::remove(v.begin(), v.end(), ','), v.end());
            return common::decimalOr0(v);
        };
        const double pound = amount("Outside-County Pound Postage"), piece = amount("Outside-County Piece Postage"),
                     bundles = amount("Bundle Charges"), containers = amount("Container Charges"),
                     subtotal = amount("Outside-County Subtotal"), discount = amount("Less: Preferred Price Discount"),
                     less = amount("Outside-County Postage less Discount"),
                     outside = amount("Total Outside-County Postage"), inCounty = amount("Total In-County Postage"),
                     net = amount("Total Postage");
        const std::size_t back = text.find("UNITED STATES POSTAL SERVICE");
        ASSERT_NE(back, std::string::npos);
        EXPECT_NEAR(amount("Total Pound Postage", back), pound, 1e-9);
        EXPECT_NEAR(amount("Total Outside-County Piece Postage", back), piece, 1e-9);
        EXPECT_NEAR(amount("Total Bundle Charges", back), bundles, 1e-9);
        EXPECT_NEAR(amount("Total Container Charges", back), containers, 1e-9);
        if (c.inCounty) {
            EXPECT_NEAR(amount("Total In-County Postage", back), inCounty, 0.006);
            EXPECT_GT(inCounty, 0);
        }
        EXPECT_NEAR(pound + piece + bundles + containers, subtotal, 1e-6);
        EXPECT_NEAR(subtotal - discount, less, 1e-6);
        EXPECT_NEAR(outside, less, 0.006);
        EXPECT_NEAR(net, outside + inCounty, 1e-6);
        EXPECT_GT(net, 0);
    }
}

}  // namespace
}  // namespace tallymark::testing
