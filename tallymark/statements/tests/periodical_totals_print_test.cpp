// The Periodicals statement's eleven amounts at their points, on a recording printer at
// 300 dpi in 12 pt type (25 dots a character): fixed points less the 35-dot offset.

#include <gtest/gtest.h>

#include "common/platform/printer.h"
#include "tallymark/statements/periodical_totals_print.h"

namespace tallymark {
namespace {

Money money(double v) { return Money::rounded(v, 4); }

TEST(PeriodicalTotalsPrint, EachAmountEndsAtItsPointWithDecimalsLinedUp) {
    common::platform::RecordingPrinter printer;
    printer.selectResolution({300, 300});
    common::platform::FontStyle font;
    font.pointSize = 12;
    printer.setFont(font);
    printer.log.clear();
    const StatementGeometry g = statementGeometry(300.0f / 72.0f, 300.0f / 72.0f);

    PeriodicalTotals t;
    t.poundCharges = money(1.676);
    t.pieceChargesNet = money(8.76);
    t.bundleCharges = money(0.627);
    t.containerCharges = money(5.195);
    t.outsideCounty = money(16.258);
    t.outsideLessDiscount = money(16.258);
    t.outsideCents = money(16.26);
    t.netPostageDue = money(1234567.89);
    printPeriodicalTotals(printer, g, t);
    // 460 pt is 1917 dots and 550 pt 2292, less 35; "$1.6760", "$0.627" + "0" and
    // "$0.00" + "00" all measure 7 characters, so their points line up.
    EXPECT_EQ(printer.log, (std::vector<std::string>{
                               "text 1707,1377 $1.6760",   // (460, 339)
                               "text 1707,1469 $8.7600",   // (460, 361)
                               "text 2082,1294 $0.00",     // (550, 319), in-county
                               "text 1707,1552 $0.627",    // (460, 381), bundles
                               "text 1707,1640 $5.195",    // (460, 402), containers
                               "text 1682,1732 $16.2580",  // (460, 424)
                               "text 1707,1819 $0.0000",   // (460, 445), preferred discount
                               "text 1682,1907 $16.2580",  // (460, 466)
                               "text 1707,1994 $0.0000",   // (460, 487), always zero
                               "text 2057,2086 $16.26",    // (550, 509)
                               "text 1882,2186 $1,234,567.89"}));  // (550, 533), whole
}

}  // namespace
}  // namespace tallymark
