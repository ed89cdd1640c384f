// The instructions' first page and the postage statement of the same sort: the total to
// carry to the front and the total after incentives and fees are the same to the cent,
// and both pages read the incentive and the fee by one rule.

#include <gtest/gtest.h>

#include <cstdio>

#include "tallymark/prices/extra_services.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/reports/front_page_postage.h"
#include "tallymark/statements/statement_fields.h"
#include "tallymark/statements/statement_print.h"
#include "tallymark/statements/tests/sample_statement.h"

namespace tallymark::testing {
namespace {

// The instructions' first-page postage of the sort in the tables.
FrontPageTotals instructions(SampleStatement& f) {
    auto& u = f.s.reports.Printout;
    u.dotsPerPointX = u.dotsPerPointY = static_cast<float>(kDpp);
    u.printThisPage = true;
    f.s.reports.stopPrinting = false;
    f.s.reports.statementPart = statementPagesFor(f.s.presort.type(), f.s.settings.MailTypeSettings.priceCategory()).partLetter;
    f.s.reports.penY = 0;
    return frontPagePostage(f.s);
}

// The statement's money block of the same sort, as pstate computes it.
FrontTotals statement(SampleStatement& f) {
    State& s = f.s;
    s.prices.lowestPrice = 50.0;
    s.prices.permitImprint = s.settings.StatementInfo.get(6) == "imprint";
    loadData(s);
    const MailType type = s.presort.type();
    const bool pp = piecePoundRegime(type, s.settings.MailTypeSettings);
    StatementCopy c = statementCopy(s, f.printer, statementFormFor(type), kDpp, kDpp);
    s.prices.statementLines.clear();
    if (c.takesExtras) c.extrasTotal = statementExtrascalc(s, c.priceDecimals, c.statementExtrasRows);
    statementSectionRun(statementSectionFor(type, pp))->compute(c);
    const FrontTotalsInputs in{s.statements.StatementFields, s.settings.StatementInfo, s.prices.lowestPrice,
                               s.prices.lowestPrice < 50.0, s.counters.pieceCount - s.counters.rejectCount};
    return frontTotals(c.frontSubtotal, in);
}

std::string cents(double v) { return fixedText(Money::rounded(v, 2), 2); }
std::string cents(Money v) { return fixedText(v.rounded(2), 2); }

// Every weight from 3.4 to 9.9 ounces, and a few below, for each class and payment: the
// pound charges of the two pages come from the same pounds per piece (4.1 oz is .25625 lb,
// which is .2563 on both), and a total on a half cent goes up on both.
TEST(InstructionsAgree, TotalsEqualTheStatementsToTheCent) {
    struct Case {
        const char* code;
        const char* category;
        const char* payment;
        double from, to;  // ounces, in tenths
    };
    const Case cases[] = {
        {"SNAF", "0", "imprint", 3.4, 9.9}, {"SAF", "1", "imprint", 3.4, 9.9}, {"SNML", "0", "imprint", 3.4, 3.5},
        {"SAL", "0", "meter", 3.4, 3.5},    {"SNAF", "0", "meter", 3.4, 6.0},  {"SIP", "1", "imprint", 3.4, 9.9},
        {"SMKP", "0", "meter", 3.4, 5.0},   {"SAL", "0", "imprint", 1.0, 3.3}, {"FAL", "0", "imprint", 1.0, 3.0},
        {"FIP", "0", "meter", 2.0, 3.0},    {"LIP", "0", "imprint", 2.0, 3.0},
    };
    for (const Case& c : cases) {
        SampleStatement f(c.code, "4", c.category, c.payment);
        f.s.settings.StatementInfo.set(40, "3.005");
        f.s.settings.StatementInfo.set(41, "1.25");
        for (int tenths = static_cast<int>(c.from * 10 + 0.5); tenths <= static_cast<int>(c.to * 10 + 0.5); ++tenths) {
            char ounces[16];
            std::snprintf(ounces, sizeof ounces, "%d.%d", tenths / 10, tenths % 10);
            SCOPED_TRACE(std::string(c.code) + " " + c.payment + " " + ounces + " oz");
            f.s.settings.MailTypeSettings.set(5, ounces);
            const FrontPageTotals page = instructions(f);
            ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
            const FrontTotals front = statement(f);
            EXPECT_EQ(cents(page.postageTotal), cents(front.netBase));
            EXPECT_EQ(cents(page.postageTotal.toDouble() + 3.01 - 1.25), cents(front.roundedSubtotal));
        }
    }
}

// A total that falls on a half cent: the instructions' rounding is the statement's.
TEST(InstructionsAgree, HalfCentGoesUp) {
    EXPECT_EQ(Money::rounded(2046.985, 3).rounded(2), Money::exact(2046.99));
    EXPECT_EQ(Money::exact(2046.985).rounded(2), Money::exact(2046.99));
    EXPECT_EQ(Money::rounded(0.25625, 4), Money::exact(0.2563));
    EXPECT_EQ(Money::rounded(-0.25625, 4), Money::exact(-0.2563));
}

// The incentive and the fee: empty, zero or negative is none on both pages (nothing is
// printed or applied); an amount too large to be one is the damaged-settings message on
// both, and the run counts as failed.
TEST(InstructionsAgree, IncentiveAndFeeByOneRule) {
    struct Case {
        const char* incentive;
        const char* fee;
        double applied;  // fee - incentive
        bool damaged;
    };
    const Case cases[] = {
        {"", "", 0, false},          {"-3.00", "", 0, false},    {"0.00", "-1.50", 0, false},
        {"3.005", "1.25", -1.76, false}, {"99999999999999999999", "", 0, true}, {"", "12345678.00", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.incentive) + " / " + c.fee);
        SampleStatement f("SAL", "2", "0", "imprint");
        f.s.settings.StatementInfo.set(40, c.incentive);
        f.s.settings.StatementInfo.set(41, c.fee);
        f.s.reports.reportRefused = false;
        f.printer.log.clear();
        const FrontPageTotals page = instructions(f);
        const bool printedIncentive = f.printed("Less: Incentives"), printedFee = f.printed("Plus: Fees");
        if (c.damaged) {
            ASSERT_EQ(f.ui.messages.size(), 1u);
            EXPECT_NE(f.ui.messages[0].text.find("The settings file statement.dat is damaged"), std::string::npos)
                << f.ui.messages[0].text;
            EXPECT_TRUE(f.s.reports.reportRefused);
            EXPECT_FALSE(printedIncentive);
            // Nothing of the computation is drawn for a damaged amount.
            EXPECT_FALSE(f.printed("Price Category"));

            f.ui.messages.clear();
            f.s.reports.reportRefused = false;
            EXPECT_NE(statementPrecheck(f.s).find("The settings file statement.dat is damaged"), std::string::npos);
            f.printFromMenu();
            EXPECT_EQ(f.count("begin"), 0);
            EXPECT_TRUE(f.s.reports.reportRefused);
            continue;
        }
        ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
        EXPECT_EQ(statementPrecheck(f.s), "");
        EXPECT_EQ(printedIncentive, c.applied < -1);
        EXPECT_EQ(printedFee, c.applied < -1);
        EXPECT_EQ(f.printed("-$3.00"), false);
        const FrontTotals front = statement(f);
        EXPECT_EQ(cents(page.postageTotal), cents(front.netBase));
        EXPECT_EQ(cents(front.netBase - front.roundedSubtotal), cents(c.applied));
        bool statementIncentive = false;
        for (const FrontTotalsItem& i : front.items) statementIncentive |= i.edit == "incentive_amt" || i.edit == "fee_amt";
        EXPECT_EQ(statementIncentive, c.applied < -1);
    }
}

}  // namespace
}  // namespace tallymark::testing
