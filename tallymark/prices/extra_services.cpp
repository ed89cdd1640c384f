// Prices a parcel mailing's extra services and finds the pieces paying the nonbarcoded surcharge.
#include "tallymark/prices/extra_services.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "common/text.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/prices_layer.h"

namespace tallymark {
namespace {

using C = MailClass;

// An unset class matches nothing.
bool hasClass(std::optional<MailClass> cls, std::initializer_list<MailClass> classes) {
    return cls && std::find(classes.begin(), classes.end(), *cls) != classes.end();
}

// A fee as its row shows it, and its value.
struct Fee {
    std::string text;
    Money value;
};

// Text and value come from the same cell, so the row shows the table's own text, such as ".35".
Fee cellFee(const PriceBlock& p, int row, int col = 1) { return {priceText(p, row, col), priceMoney(p, row, col)}; }

// A fee made of steps, with 2 decimals: the value is the one its text shows.
Fee stepsFee(Money v) {
    // Rounding before formatting keeps the printed text and the value that is added equal.
    const Money m = v.rounded(2);
    return {fixedText(m, 2), m};
}

// The first bound at or above v picks the column. For example, 250 picks 300, which is column 4.
// The 1e-9 lets a value held as a double land on its bound.
Fee insuranceFee(const PriceBlock& p, double v) {
    static const double bounds[] = {50, 100, 200, 300, 400, 500, 600};
    for (int i = 0; i < 7; ++i)
        if (v <= bounds[i] + 1e-9) return cellFee(p, 2, i + 1);
    // Steps on the exact cent value: every further $100 above $600, or part of it.
    const int64_t cents = std::llround(v * 100);
    // Worked values: 600.01 gives cents 60001 and n = 1. 700.00 gives n = 1, and 700.01 gives n =
    // 2.
    const int64_t n = (cents - 50001) / 10000;
    return stepsFee(priceMoney(p, 2, 7) + priceMoney(p, 2, 8).times(n));
}

Fee registeredFee(const PriceBlock& p, double r) {
    // A zero declared value uses column 1.
    if (r == 0) return cellFee(p, 6, 1);
    if (r <= 100 + 1e-9) return cellFee(p, 6, 2);
    if (r <= 500 + 1e-9) return cellFee(p, 6, 3);
    if (r <= 1000 + 1e-9) return cellFee(p, 6, 4);
    const int64_t cents = std::llround(r * 100);
    // Worked values: 1000.01 gives 100001 cents and n = 1. 2000.00 gives n = 1, and 2000.01 gives
    // n = 2.
    const int64_t n = (cents - 1) / 100000;
    return stepsFee(priceMoney(p, 6, 4) + priceMoney(p, 6, 5).times(n));
}

// Every row uses the same count and pieces text. amounts keeps each row's rounded figure so the
// restricted row can take it back out of total.
struct Calc {
    ExtrasRows& rows;
    int decimals;
    bool statement;
    int32_t count = 0;
    std::string pieces;
    Money total;
    std::array<Money, 12> amounts{};  // each row's amount as its text shows it

    // Fills a row and adds its amount (or the retail figure in its place) to the total.
    void fill(int r, const Fee& fee, const std::string& name, std::optional<Money> addend = std::nullopt) {
        const auto i = static_cast<size_t>(r);
        auto& row = rows[i];
        row.fee = fee.text;
        row.pieces = pieces;
        // The row shows fee times count rounded to decimals. total gets the unrounded product
        // unless an addend is given.
        amounts[i] = fee.value.times(count).rounded(decimals);
        row.amount = fixedText(amounts[i], decimals);
        if (!statement) row.name = name;
        total += addend ? *addend : fee.value.times(count);
    }
};

Money extrascalc(const PricesLayer& s, bool statement, bool retail, int decimals, ExtrasRows& rows) {
    // Clearing the rows matters because the restricted step tests rows 2, 4, 5 and 6 from this
    // call.
    rows = {};
    const auto& x = s.settings.ExtrasSettings;
    const auto& p = s.priceTables.ExtraServicePrices;
    const std::optional<MailType> type = s.presort.mailType;
    const std::optional<MailClass> cls = type ? std::optional<MailClass>(classOf(*type)) : std::nullopt;
    // Bound Printed Matter shows some services on its statement only.
    const bool bpmOnStatement = statement && cls == C::BoundPrintedMatter;
    Calc c{rows, decimals, statement};
    // Rejected pieces are not charged.
    c.count = s.counters.pieceCount - s.counters.rejectCount;
    c.pieces = std::to_string(c.count);
    // Services are numbered from 1 in the order of the Extra Services screen.
    auto on = [&](int service) { return x.service(static_cast<std::size_t>(service - 1)); };

    // What a retail sender pays leaves tracking and the IMpb fee out and signs at 3.00.
    const std::optional<Money> free = retail ? std::optional(Money()) : std::nullopt;
    if (on(1) && cls == C::Standard) c.fill(1, cellFee(p, 7, 1), "USPS Tracking", free);
    // Services 2 and 3 both fill row 2, and only when an insured amount is set.
    if (const auto insured = x.insuredAmount(); (on(2) || on(3)) && insured) c.fill(2, insuranceFee(p, *insured), "Insurance");
    if (on(4) && (hasClass(cls, {C::Lightweight, C::FirstClass}) || bpmOnStatement))
        c.fill(4, cellFee(p, 5, 1), "Signature Confirmation",
               retail ? std::optional(Money::fromMicros(3 * Money::kScale).times(c.count)) : std::nullopt);
    if (on(5) && cls == C::FirstClass) c.fill(5, cellFee(p, 1, 1), "Certified");
    if (const auto registered = x.registeredAmount(); on(6) && cls == C::FirstClass && registered)
        c.fill(6, registeredFee(p, *registered), "Registered");
    // This must run after rows 4, 5 and 6 are filled, since it reads them. With signature and
    // certified both present the fee is 4.95 + 2.35 + 3.30 = 10.60. Both of their amounts leave
    // the total.
    if (on(7)) {
        Money fee = priceMoney(p, 3, 1);
        std::string name = "Restricted";
        // The signature or certified fee goes into the combined row and out of the total.
        if (!rows[4].pieces.empty() && rows[6].pieces.empty()) {
            fee += priceMoney(p, 5, 1);
            c.total -= c.amounts[4];
            name = "Signature Conf. Restricted";
        }
        if (!rows[5].pieces.empty()) {
            fee += priceMoney(p, 1, 1);
            c.total -= c.amounts[5];
            name = "Certified Restricted Delivery";
        }
        // Later assignments win, so a registered row names the combined row whatever came before.
        if (!rows[2].fee.empty() && rows[4].pieces.empty()) name = "Insurance Restricted Delivery";
        if (!rows[6].fee.empty()) name = "Registered Restricted Delivery";
        c.fill(7, stepsFee(fee), name);
    }
    if (on(8) && (hasClass(cls, {C::Standard, C::Lightweight}) || bpmOnStatement)) c.fill(8, cellFee(p, 4, 3), "Rtn. Rcpt. for Merchandise");
    if (on(9) && (hasClass(cls, {C::Lightweight, C::FirstClass}) || bpmOnStatement)) c.fill(9, cellFee(p, 4, 1), "Return Receipt");
    if (on(10) && hasClass(cls, {C::Lightweight, C::FirstClass})) c.fill(10, cellFee(p, 4, 2), "Rtn. Rcpt. Electronic");
    // The fee comes from row 17 of the Lightweight price table or of the First-Class parcel
    // prices.
    if (s.settings.MailTypeSettings.notBarcoded() && hasClass(cls, {C::Lightweight, C::FirstClass})) {
        const Fee fee = cls == C::Lightweight ? cellFee(s.priceTables.ParcelSelectLightweightPrices, 17, 1)
                                   : cellFee(s.priceTables.FirstClassPrices.parcels, 17);
        c.fill(11, fee, "IMB Non-compliance Fee", free);
    }
    return c.total;
}

}  // namespace

Money statementExtrascalc(const PricesLayer& s, int priceDecimals, ExtrasRows& rows) {
    return extrascalc(s, true, false, priceDecimals, rows);
}

Money frontPageExtrascalc(const PricesLayer& s, bool retail, ExtrasRows& rows) {
    return extrascalc(s, false, retail, frontPageExtrasDecimals(s), rows);
}

// Used both for the instructions' amounts and by frontPageExtrascalc.
int frontPageExtrasDecimals(const PricesLayer& s) { return s.settings.StatementInfo.permitImprint() ? 4 : 3; }

// Row 7 is placed once, at the first of these: after 2 when 4 is absent, in place of 4 when 6 is
// absent, in place of 5, or after 6. Examples: rows 2, 4 and 7 give [2, 7]; rows 4, 6 and 7 give
// [4, 6, 7].
std::vector<int> extrasPrintOrder(const ExtrasRows& t) {
    auto has = [&](int r) { return !t[static_cast<size_t>(r)].amount.empty(); };
    std::vector<int> order;
    bool sevenDone = !has(7);
    auto seven = [&] {
        if (!sevenDone) order.push_back(7);
        sevenDone = true;
    };
    if (has(1)) order.push_back(1);
    if (has(2)) {
        order.push_back(2);
        if (has(7) && !has(4)) seven();
    }
    if (has(4)) {
        if (has(7) && !has(6)) seven();
        else order.push_back(4);
    }
    if (has(5)) {
        if (has(7)) seven();
        else order.push_back(5);
    }
    if (has(6)) {
        order.push_back(6);
        if (has(7)) seven();
    }
    for (int r : {8, 9, 10, 11})
        if (has(r)) order.push_back(r);
    return order;
}

// Returns 0 unless the mailing is set as not barcoded. It counts pieces in containers 1 to
// nextContainer - 1, skipping 5DG and 5DGS containers; index 0 is never read.
int32_t surchargepc(const PricesLayer& s) {
    if (!s.settings.MailTypeSettings.notBarcoded()) return 0;
    int32_t n = 0;
    for (int32_t c = 1; c < s.presort.nextContainer; ++c) {
        const std::string& l = s.sort.containerLevel[static_cast<size_t>(c)];
        if (l != "5DG" && l != "5DGS") n += s.sort.containerPieces[static_cast<size_t>(c)];
    }
    return n;
}

}  // namespace tallymark
