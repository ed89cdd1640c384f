// Prints the Periodicals statement's first-page money amounts at their fixed points.
#include "tallymark/statements/periodical_totals_print.h"

#include "common/print_text.h"
#include "tallymark/statements/form3541_layout.h"

namespace tallymark {

void printPeriodicalTotals(common::platform::Canvas& c, const StatementGeometry& g, const PeriodicalTotals& t) {
    // Ends at the box's right edge, measured with `pad` appended.
    auto at = [&](const PartTotal& box, Money m, int decimals, const char* pad = "") {
        const std::string text = currencyText(m, decimals);
        const auto [right, top] = g.fixed(box.right, box.top);
        // The text starts left of the right edge by the width of text plus pad, leaving the pad's
        // width blank: "12.34" measured as "12.3400" puts its decimal point where a four-decimal
        // amount's falls.
        common::textOut(c, right - common::RndTextWidth(c, text + pad), top, text);
    };
    at(kPoundPostage, t.poundCharges, 4);
    at(kPiecePostage, t.pieceChargesNet, 4);
    // Cent amounts pad two digits and the three-decimal charges that follow pad one, so each
    // reaches the four-decimal width.
    at(kInCountyPostage, t.inCountyCents, 2, "00");
    at(kBundleCharges, t.bundleCharges, 3, "0");
    at(kContainerCharges, t.containerCharges, 3, "0");
    at(kOutsideCountySubtotal, t.outsideCounty, 4);
    at(kPreferredDiscount, t.preferredDiscount, 4);
    at(kOutsideLessDiscount, t.outsideLessDiscount, 4);
    at(kRideAlongPostage, t.rideAlong, 4);
    at(kOutsideCountyPostage, t.outsideCents, 2, "00");
    at(kTotalPostage, t.netPostageDue, 2, "00");
}

}  // namespace tallymark
