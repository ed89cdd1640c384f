// Works out and prints the statement front page's money block: subtotal, incentive, fee, net due.
#include "tallymark/statements/front_totals.h"

#include "common/fit_text.h"
#include "common/print_text.h"
#include "common/text.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/settings/settings.h"

namespace tallymark {

// Collects the items in printing order and the amounts the caller reads back. Money items are
// later decimal-aligned and plain items are drawn as they are. A permit imprint ends at the net
// due, and no affixed choice ends with no net due.
FrontTotals frontTotals(Money subtotal, const FrontTotalsInputs& in) {
    FrontTotals t;
    const int N = in.pieces;
    auto money = [&](const char* edit, Money v) {
        t.items.push_back({edit, currencyText(v.rounded(2), 2), true});
    };
    auto plain = [&](const char* edit, const std::string& s) { t.items.push_back({edit, s, false}); };
    // Copies a field text of the statement unchanged, picked by its index in the field texts.
    auto mark = [&](const char* edit, int field) { plain(edit, in.fields[field]); };

    t.roundedSubtotal = subtotal.rounded(2);
    money("subtotal", subtotal);
    // None when empty, zero or negative, by the rule the instructions follow too.
    t.incentiveAmount = Money::exact(statementIncentive(in.info));
    t.feeAmount = Money::exact(statementFee(in.info));
    if (t.incentiveAmount > Money()) money("incentive_amt", t.incentiveAmount);
    if (t.feeAmount > Money()) money("fee_amt", t.feeAmount);
    // The base starts from the subtotal as printed, to the cent, so the net due agrees with the
    // printed figures.
    t.netBase = t.roundedSubtotal - t.incentiveAmount + t.feeAmount;

    if (in.info.permitImprint()) {
        money("net_due", t.netBase);
        return t;
    }
    const std::optional<AffixedPrice> affixed = in.info.affixedPrice();
    Money net;
    if (affixed == AffixedPrice::Correct) {
        mark("affixed_correct", 10);
        money("affixed_total", subtotal);
        // Correct affixed postage already pays the subtotal, so only the fee less the incentive
        // remains, which can be negative.
        net = t.feeAmount - t.incentiveAmount;
    } else if (affixed) {
        Money per;
        if (affixed == AffixedPrice::Lowest) {
            mark("affixed_lowest", 11);
            plain("affixed_pc", std::to_string(N));
            // Without a price per piece on any line there is no lowest price to claim.
            t.noLowestPrice = !in.lowestPriceFound;
            // With no lowest price, per is zero, so the affixed total is zero and the net due
            // equals netBase.
            per = t.noLowestPrice ? Money() : Money::exact(in.lowestPrice);
            plain("affixed_per", t.noLowestPrice ? "" : fixedText(per.rounded(3), 3));
        } else {
            mark("affixed_neither", 12);
            per = Money::exact(common::decimalOr0(in.info.affixedAmount()));
            plain("affixed_pc", std::to_string(N));
            plain("affixed_per", fixedText(per.rounded(3), 3));
        }
        // What is affixed counts as its total shows it, to the cent.
        const Money affixedTotal = per.times(N).rounded(2);
        money("affixed_total", affixedTotal);
        net = t.netBase - affixedTotal;
    } else {
        return t;
    }
    money("net_due", net);
    // The permit field's text prints only when the net due is not zero to the cent.
    if (net.rounded(2) != Money()) plain("permit_due", in.fields[64]);
    return t;
}

// Items whose edit is missing from the table are skipped. The canvas font is left as it was found
// after each item.
void printFrontTotals(common::platform::Canvas& canvas, const StatementGeometry& g, std::span<const EditField> edits,
                      const FrontTotals& totals) {
    for (const FrontTotalsItem& item : totals.items) {
        const EditField* e = findEdit(edits, item.edit);
        if (!e) continue;
        auto [x, y] = g.at(*e);
        if (!item.money) {
            drawAtEdit(canvas, g, *e, item.text);
        } else {
            // An amount wider than its edit is drawn smaller, its point still in place.
            const common::platform::FontStyle before = canvas.font();
            // The room is the edit's width scaled to canvas dots.
            const common::FittedText fit = common::fitText(canvas, item.text, e->w * static_cast<double>(g.fieldScaleX));
            if (fit.size != before.pointSize) {
                common::platform::FontStyle smaller = before;
                smaller.pointSize = fit.size;
                canvas.setFont(smaller);
            }
            const std::size_t point = fit.text.find('.');
            const std::string upTo = point == std::string::npos ? "" : fit.text.substr(0, point + 1);
            // The text starts so that its point and two decimals end at the edit's right edge: the
            // right edge, less the width of "00", less the width of everything up to and including
            // the point. Text with no point ends at the right edge less "00".
            x = roundEven((e->w + e->x) * static_cast<double>(g.fieldScaleX)) - common::RndTextWidth(canvas, "00") -
                common::RndTextWidth(canvas, upTo);
            common::textOut(canvas, x, y, fit.text);
            if (fit.size != before.pointSize) canvas.setFont(before);
        }
    }
}

}  // namespace tallymark
