#include "tallymark/statements/periodical_totals_print.h"

#include "common/print_text.h"

namespace tallymark {

void printPeriodicalTotals(common::platform::Canvas& c, const StatementGeometry& g, const PeriodicalTotals& t) {
    // Ends at (x, y) points, measured with `pad` appended.
    auto at = [&](double x, double y, Money m, int decimals, const char* pad = "") {
        const std::string text = currencyText(m, decimals);
        const auto [right, top] = g.fixed(x, y);
        common::textOut(c, right - common::RndTextWidth(c, text + pad), top, text);
    };
    at(460, 339, t.poundCharges, 4);
    at(460, 361, t.pieceChargesNet, 4);
    at(550, 319, t.inCountyCents, 2, "00");
    at(460, 381, t.bundleCharges, 3, "0");
    at(460, 402, t.containerCharges, 3, "0");
    at(460, 424, t.outsideCounty, 4);
    at(460, 445, t.preferredDiscount, 4);
    at(460, 466, t.outsideLessDiscount, 4);
    at(460, 487, t.rideAlong, 4);
    at(550, 509, t.outsideCents, 2, "00");
    at(550, 533, t.netPostageDue, 2, "00");
}

}  // namespace tallymark
