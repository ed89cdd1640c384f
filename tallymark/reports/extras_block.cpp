// Draws the instructions' block of extra service fees for a parcel mailing, row by row.
#include "tallymark/reports/extras_block.h"

#include "common/text.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/reports/report_pen.h"

namespace tallymark {

using common::platform::Canvas;

// Columns are in points, drawn through ReportPen. The amount text is parsed with decimalOr0, so
// text that does not parse shows as 0. The row leaves the Discount column empty, so the same
// figure appears as Subtotal and as Total.
int extrasprint(Canvas& c, const common::PrintUnit& u, const ExtrasRow& row, int y, int decimals) {
    const ReportPen pen{c, u};
    pen.text(54, y, row.name);
    pen.text(226, y, row.fee);
    pen.right(305, y, row.pieces);
    // The amount text is fixed-point; shown again as money with thousands separators.
    const std::string amount = currencyText(Money::rounded(common::decimalOr0(row.amount), decimals, 15), decimals);
    pen.point(360, y, amount);
    pen.point(513, y, amount);
    // Each row takes 14 points.
    return y + u.dotsY(14);
}

int extraslines(Canvas& c, const common::PrintUnit& u, const ExtrasRows& t, int y, Money total, int decimals) {
    const std::vector<int> order = extrasPrintOrder(t);
    // With no rows to print, nothing is drawn and y is returned unchanged.
    if (order.empty()) return y;
    const ReportPen pen{c, u};
    y += u.dotsY(30);
    pen.text(54, y, "Additional Postage - Enter in Part S.");
    y += u.dotsY(14);
    pen.text(226, y, "Fee");
    pen.text(266, y, "# of Pieces");
    pen.text(342, y, "Subtotal");
    pen.text(414, y, "Discount");
    pen.text(495, y, "Total");
    y += u.dotsY(16);
    pen.rule(y);
    y += u.dotsY(8);
    // Rows print in the order extrasPrintOrder gives, as indexes into the table.
    for (int r : order) y = extrasprint(c, u, t[static_cast<size_t>(r)], y, decimals);
    y += u.dotsY(4);
    pen.rule(y);
    y += u.dotsY(8);
    pen.text(72, y, "Part S Total");
    // The total is passed in rather than summed here, and is rounded to the same decimals as the
    // rows.
    pen.point(513, y, currencyText(total.rounded(decimals, 15), decimals));
    y += u.dotsY(16);
    pen.rule(y);
    // The returned y lies 16 points below the closing rule.
    y += u.dotsY(16);
    return y;
}

}  // namespace tallymark
