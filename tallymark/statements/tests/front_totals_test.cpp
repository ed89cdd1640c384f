// Tests of the front page money block by payment case and of where its amounts align.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/platform/printer.h"
#include "tallymark/statements/form3602_fields.h"
#include "tallymark/statements/front_totals.h"
#include "tallymark/statements/statement_fields.h"
#include "tallymark/statements/statement_info.h"

namespace tallymark::testing {
namespace {

// One payment case: statement information lines as text, the subtotal, the lowest price and
// whether it was found, and the edits the totals must fill, in order.
struct TotalsCase {
    const char* name;
    const char* payment;
    const char* affixed;
    const char* incentive;
    const char* fee;
    const char* perPiece;
    double subtotal;
    double lowest;
    bool found;
    std::vector<std::pair<std::string, std::string>> expected;  // edit, text in order
    // Only the case of lowest without priced pieces expects the no-lowest-price flag.
    bool noLowest = false;
};

TEST(FrontTotals, PaymentCases) {
    // In "lowest", 1000 pieces at 0.181 make $181.00 affixed, so $200 − $181 = $19.00 is due. In
    // "neither", 1000 × .250 = $250 against $200 leaves −$50.00; the zero incentive and the −1 fee
    // add nothing.
    const TotalsCase cases[] = {
        {"imprint", "imprint", "correct", "5.00", "", "", 100.00, 50, false,
         {{"subtotal", "$100.00"}, {"incentive_amt", "$5.00"}, {"net_due", "$95.00"}}},
        {"big subtotal", "imprint", "", "", "", "", 1234.5, 50, false,
         {{"subtotal", "$1,234.50"}, {"net_due", "$1,234.50"}}},
        {"correct", "meter", "correct", "", "", "", 80.0, 50, false,
         {{"subtotal", "$80.00"}, {"affixed_correct", " X"}, {"affixed_total", "$80.00"}, {"net_due", "$0.00"}}},
        {"correct with fee", "meter", "correct", "", "2.50", "", 80.0, 50, false,
         {{"subtotal", "$80.00"}, {"fee_amt", "$2.50"}, {"affixed_correct", " X"}, {"affixed_total", "$80.00"},
          {"net_due", "$2.50"}, {"permit_due", "PERMIT 9"}}},
        {"lowest", "precancel", "lowest", "", "", "", 200.00, 0.181, true,
         {{"subtotal", "$200.00"}, {"affixed_lowest", " X"}, {"affixed_pc", "1000"}, {"affixed_per", "0.181"},
          {"affixed_total", "$181.00"}, {"net_due", "$19.00"}, {"permit_due", "PERMIT 9"}}},
        {"lowest without priced pieces", "meter", "lowest", "", "", "", 200.00, 50, false,
         {{"subtotal", "$200.00"}, {"affixed_lowest", " X"}, {"affixed_pc", "1000"}, {"affixed_per", ""},
          {"affixed_total", "$0.00"}, {"net_due", "$200.00"}, {"permit_due", "PERMIT 9"}},
         true},
        {"neither, more affixed than due", "meter", "neither", "0", "-1", ".250", 200.00, 50, false,
         {{"subtotal", "$200.00"}, {"affixed_neither", " X"}, {"affixed_pc", "1000"}, {"affixed_per", "0.250"},
          {"affixed_total", "$250.00"}, {"net_due", "-$50.00"}, {"permit_due", "PERMIT 9"}}},
        {"no affixed choice", "meter", "", "", "", "", 10.0, 50, false, {{"subtotal", "$10.00"}}},
    };
    for (const TotalsCase& c : cases) {
        common::LineList info;
        // Padding to the full line count first leaves every line these cases do not name empty.
        info.padTo(kStatementInfoLines);
        info.set(6, c.payment);
        info.set(8, c.affixed);
        info.set(40, c.incentive);
        info.set(41, c.fee);
        info.set(15, c.perPiece);
        info.set(50, "PERMIT 9");
        StatementFieldTexts f;
        loadStatementFields(f, info, MailType::SAL, std::nullopt);
        // The last input, 1000, is the piece count that the affixed per-piece amount is multiplied
        // by.
        const FrontTotals t = frontTotals(Money::exact(c.subtotal), {f, info, c.lowest, c.found, 1000});
        std::vector<std::pair<std::string, std::string>> got;
        // Edits and texts are compared as pairs, so both a wrong order and an extra or missing
        // item fail.
        for (const auto& i : t.items) got.emplace_back(i.edit, i.text);
        EXPECT_EQ(got, c.expected) << c.name;
        EXPECT_EQ(t.noLowestPrice, c.noLowest) << c.name;
    }
}

TEST(FrontTotals, MoneyAlignsItsPointTwoDigitsLeftOfTheEditsRightEdge) {
    common::LineList info;
    info.padTo(kStatementInfoLines);
    info.set(6, "meter");
    info.set(8, "correct");
    StatementFieldTexts f;
    loadStatementFields(f, info, MailType::SAL, std::nullopt);
    common::platform::RecordingPrinter printer;
    printer.selectResolution({300, 300});
    common::platform::FontStyle font;
    font.pointSize = 13;
    printer.setFont(font);
    const StatementGeometry g = statementGeometry(300.0 / 72, 300.0 / 72);
    // The amount starts where its width, less the two cents digits, ends at the aligned point:
    // 2266 − 54 − 190 = 2022.
    printFrontTotals(printer.canvas(), g, form3602Fields(), frontTotals(Money::exact(1234.5), {f, info, 50, false, 10}));
    // (636 + 85) x 3.1427 = 2266; "00" is 54 dots and "$1,234." 190 at 13 points.
    EXPECT_NE(std::find(printer.log.begin(), printer.log.end(), "text 2022,1321 $1,234.50"), printer.log.end());
    // The mark in size 11 at its edit's corner, then back to 13.
    const auto mark = std::find(printer.log.begin(), printer.log.end(), "text 280,1429  X");
    // The mark sits between two font changes in the log, so the money printed around it stays at
    // 13 points.
    ASSERT_NE(mark, printer.log.end());
    EXPECT_EQ(*(mark - 1), "font Arial 11");
    EXPECT_EQ(*(mark + 1), "font Arial 13");
}

}  // namespace
}  // namespace tallymark::testing
