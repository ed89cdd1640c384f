// Works out in Money the totals below the first page's price lines: subtotal, incentives, fees.
#include "tallymark/reports/front_page_totals.h"

namespace tallymark {

FrontPageTotalLines frontPageTotals(const FrontPageAmounts& a) {
    FrontPageTotalLines t;
    if (a.coSackedPartE) {
        // Part E is carried to the front by itself: no rounding, incentives, fees or savings.
        t.partTotal = a.lines - a.coSackedPartD;
        t.subtotal = a.lines;
        t.postage = a.lines;
        return t;
    }
    t.partTotal = a.lines;
    Money total = a.lines;
    if (a.extras > Money()) {
        total += a.extras;
        t.subtotal = total;
    }
    total = total.rounded(a.decimals).rounded(2);
    if (a.incentive > Money()) total -= a.incentive;
    if (a.fee > Money()) total += a.fee;
    t.postage = total;
    if (a.retailPerPiece != Money())
        t.savings = Money::fromMicros(a.retailPerPiece.micros() * a.pieces) - total + a.retailExtras;
    return t;
}

}  // namespace tallymark
