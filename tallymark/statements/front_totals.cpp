#include "tallymark/statements/front_totals.h"

#include "common/print_text.h"
#include "common/text.h"
#include "tallymark/prices/number_text.h"

namespace tallymark {

namespace {

constexpr double kNudge = 0.000001;

}  // namespace

FrontTotals frontTotals(double subtotal, const FrontTotalsInputs& in) {
    FrontTotals t;
    const double S = subtotal + kNudge;
    const int N = in.pieces;
    auto money = [&](const char* edit, double v) { t.items.push_back({edit, currencyText(v, 7, 2), true, false}); };
    auto plain = [&](const char* edit, const std::string& s) { t.items.push_back({edit, s, false, false}); };
    auto mark = [&](const char* edit, int field) { t.items.push_back({edit, in.fields[field], false, true}); };

    t.roundedSubtotal = common::decimalOr0(fixedText(S, 7, 2));
    money("subtotal", S);
    for (auto [field, edit, target] : {std::tuple{54, "incentive_amt", &t.incentiveAmount},
                                       std::tuple{55, "fee_amt", &t.feeAmount}}) {
        const double v = common::decimalOr0(in.fields[field]);
        if (!in.fields[field].empty() && v > 0) {
            *target = v;
            money(edit, v + kNudge);
        }
    }
    t.netBase = t.roundedSubtotal - t.incentiveAmount + t.feeAmount;

    const std::string& payment = in.info.get(6);
    if (payment == "imprint") {
        money("net_due", t.netBase);
        return t;
    }
    const std::string& affixed = in.info.get(8);
    double net = 0;
    if (affixed == "correct") {
        mark("affixed_correct", 10);
        money("affixed_total", S);
        net = t.feeAmount - t.incentiveAmount;
    } else if (affixed == "lowest" || affixed == "neither") {
        double per = 0;
        if (affixed == "lowest") {
            mark("affixed_lowest", 11);
            plain("affixed_pc", std::to_string(N));
            // Without any priced pieces there is no lowest price to claim.
            t.noLowestPrice = !in.lowestPriceFound;
            per = t.noLowestPrice ? 0 : in.lowestPrice;
            plain("affixed_per", t.noLowestPrice ? "" : fixedText(per, 7, 3));
        } else {
            mark("affixed_neither", 12);
            per = common::decimalOr0(in.info.get(15));
            plain("affixed_pc", std::to_string(N));
            plain("affixed_per", fixedText(per + kNudge, 7, 3));
        }
        const double A = N * per + (affixed == "neither" ? kNudge : 0);
        money("affixed_total", A);
        net = t.netBase - (affixed == "lowest" ? A + kNudge : A);
    } else {
        return t;
    }
    money("net_due", net);
    if (fixedText(net, 7, 2) != "0.00" && fixedText(net, 7, 2) != "-0.00") plain("permit_due", in.fields[64]);
    return t;
}

void printFrontTotals(common::platform::Canvas& canvas, const StatementGeometry& g, std::span<const EditField> edits,
                      const FrontTotals& totals) {
    common::platform::FontStyle font = canvas.font();
    const double size = font.pointSize;
    for (const FrontTotalsItem& item : totals.items) {
        const EditField* e = findEdit(edits, item.edit);
        if (!e) continue;
        if (item.markSize) {
            font.pointSize = 11;
            canvas.setFont(font);
        }
        auto [x, y] = g.at(*e);
        if (item.money) {
            const std::size_t point = item.text.find('.');
            const std::string upTo = point == std::string::npos ? "" : item.text.substr(0, point + 1);
            x = roundEven((e->w + e->x) * static_cast<double>(g.fieldScaleX)) - common::RndTextWidth(canvas, "00") -
                common::RndTextWidth(canvas, upTo);
        }
        common::textOut(canvas, x, y, item.text);
        if (item.markSize) {
            font.pointSize = size;
            canvas.setFont(font);
        }
    }
}

}  // namespace tallymark
