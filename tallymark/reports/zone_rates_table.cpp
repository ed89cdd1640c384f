// Draws the instructions' table of Periodicals pound prices by zone with the pound postage total.
#include "tallymark/reports/zone_rates_table.h"

#include "tallymark/prices/number_text.h"
#include "tallymark/reports/report_pen.h"

namespace tallymark {

using common::platform::Canvas;

namespace {

// Labels by index into p.groups: 0 is DSCF, 1 DADC, 2 zones 1 and 2 together, and so on up to
// index 9 for zone 9, so p.groups holds at most ten entries.
const char* const kGroupNames[] = {"DSCF", "DADC", "1 & 2", "3", "4", "5", "6", "7", "8", "9"};
// Labels by index into p.nonad, so it holds at most three groups.
const char* const kNonadNames[] = {"DSCF", "DADC", "All Others"};

// One row: label, up to three integers ending at 180, 274 and 362, the price cell and
// the charge on its point at 513. An empty text leaves its column empty.
void row(const ReportPen& pen, int y, const std::string& label, const std::string& a, const std::string& b,
         const std::string& c, const std::string& price, Money charge) {
    pen.text(72, y, label);
    if (!a.empty()) pen.right(180, y, a);
    if (!b.empty()) pen.right(274, y, b);
    if (!c.empty()) pen.right(362, y, c);
    if (!price.empty()) pen.text(405, y, price);
    // The charge always prints, even when every other cell is empty, which is how the subtotal and
    // total rows show only their amount.
    pen.point(513, y, currencyText(charge, 4));
}

std::string n(int32_t v) { return std::to_string(v); }

}  // namespace

// y moves in dots by point steps that u converts: 20 before each heading, 18 from the header to
// its rule, 6 from a rule to the first row, 14 between rows and 8 on each side of a closing rule.
int drawZoneRates(Canvas& c, const common::PrintUnit& u, int y, const PeriodicalPounds& p) {
    const ReportPen pen{c, u};
    y += u.dotsY(20);
    pen.text(54, y, "Outside-County Pound Prices (Part B):");
    y += u.dotsY(20);
    pen.text(72, y, "Zone");
    pen.text(128, y, "Tot. Copies");
    pen.text(227, y, "Tot. Pounds");
    pen.text(310, y, "Ad Pounds");
    pen.text(406, y, "Price");
    pen.text(490, y, "Postage");
    y += u.dotsY(18);
    pen.rule(y);
    y += u.dotsY(6);
    for (size_t k = 0; k < p.groups.size(); ++k) {
        const PoundGroup& g = p.groups[k];
        row(pen, y, kGroupNames[k], n(g.copies), n(g.pounds), n(g.adPounds), g.price, g.charge);
        y += u.dotsY(14);
    }
    y += u.dotsY(8);
    pen.rule(y);
    y += u.dotsY(8);
    // The advertising subtotal leaves the price cell empty and shows adTotal as its postage.
    row(pen, y, "Subtotal", n(p.copies), n(p.pounds), n(p.adPounds), "", p.adTotal);

    y += u.dotsY(20);
    // p.split picks the columns: split shows total, ad and nonad pounds for each group; otherwise
    // it shows copies and pounds, with the third integer column left empty.
    pen.text(72, y,
             p.split ? "Nonadvertising Pound Prices:"
                     : "Nonadvertising Pound Prices - Alternate (Pounds may differ from above due to rounding):");
    y += u.dotsY(20);
    pen.text(72, y, "Zone");
    if (p.split) {
        pen.text(128, y, "Tot. Pounds");
        pen.text(227, y, "Ad Pounds");
        pen.text(300, y, "Nonad Pounds");
    } else {
        pen.text(128, y, "Tot. Copies");
        pen.text(227, y, "Tot. Pounds");
    }
    pen.text(406, y, "Price");
    pen.text(490, y, "Postage");
    y += u.dotsY(18);
    pen.rule(y);
    y += u.dotsY(6);
    for (size_t k = 0; k < p.nonad.size(); ++k) {
        const NonadGroup& g = p.nonad[k];
        // Steps only between rows, so y stays on the last row; the 14 added after the loop then
        // moves below it, as the advertising loop does by stepping after every row.
        if (k > 0) y += u.dotsY(14);
        if (p.split)
            row(pen, y, kNonadNames[k], n(g.pounds), n(g.adPounds), n(g.nonadPounds), g.price, g.charge);
        else
            row(pen, y, kNonadNames[k], n(g.copies), n(g.pounds), "", g.price, g.charge);
    }
    y += u.dotsY(14);
    y += u.dotsY(8);
    pen.rule(y);
    y += u.dotsY(8);
    row(pen, y, "Subtotal", "", "", "", "", p.nonadTotal);
    y += u.dotsY(14);
    y += u.dotsY(8);
    pen.rule(y);
    y += u.dotsY(8);
    // The returned y is that of the total row itself, not the y below it.
    row(pen, y, "Pound Price Postage Total", "", "", "", "", p.total());
    return y;
}

PeriodicalPounds zoneRates(ReportsLayer& s) {
    const PeriodicalPounds p = periodicalPounds(s);
    auto& r = s.reports;
    // periodicalPounds runs even without a printer, so the figures are always returned; only the
    // drawing and the pen update need the printer.
    if (s.services.printer) r.penY = drawZoneRates(s.services.printer->canvas(), r.Printout, r.penY, p);
    return p;
}

}  // namespace tallymark
