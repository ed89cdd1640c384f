// Computes Periodicals outside-county pounds by destination group at advertising and other prices.
#include "tallymark/prices/periodical_pounds.h"


#include "common/text.h"
#include "tallymark/presort/presort_common.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/zones.h"
#include "tallymark/prices/prices_layer.h"

namespace tallymark {

// Rounds the exact fraction to whole pounds, halves up, and charges any positive amount below one
// pound as 1. For example, 2,500,000/1,000,000 is 2 with a half left over, so 3; 2,400,000 gives
// 2; 300,000 gives 1; zero or negative input gives 0.
int32_t chargedPounds(int64_t numerator, int64_t denominator) {
    if (numerator <= 0 || denominator <= 0) return 0;
    if (numerator < denominator) return 1;
    const int64_t whole = numerator / denominator;
    return static_cast<int32_t>(whole + (2 * (numerator % denominator) >= denominator ? 1 : 0));
}

// Per-copy pounds are in millionths, so the product is rounded only once. For example, 62,500 per
// copy times 1,000 copies is 62,500,000, which is charged as 63.
int32_t chargedPoundsOfCopies(const PricesLayer& s, int64_t copies) {
    return chargedPounds(poundsPerCopyMicros(s) * copies, kMillion);
}

int64_t poundsPerCopyMicros(const PricesLayer& s) { return poundsPerPieceMicros(pieceMicroWeight(s)); }

double advertisingPercent(const PricesLayer& s) { return s.settings.PeriodicalSettings.advertisingPercent(); }

int64_t advertisingPercentMicros(const PricesLayer& s) { return Money::exact(advertisingPercent(s)).micros(); }

int64_t nonadvertisingPercentMicros(const PricesLayer& s) {
    return noAdvertising(s) ? 100 * kMillion : 100 * kMillion - advertisingPercentMicros(s);
}

// True only when advertising is 10 % or less and the category is Nonprofit or Classroom; exactly
// 10 % qualifies.
bool noAdvertising(const PricesLayer& s) {
    const PriceCategory cat = s.settings.MailTypeSettings.priceCategory();
    return advertisingPercent(s) <= 10 && (cat == PriceCategory::Nonprofit || cat == PriceCategory::Classroom);
}

// The zone and in-county counts are zeroed before zonepkg fills them, so the sweep starts from
// nothing instead of adding to an earlier run.
PeriodicalPounds periodicalPounds(PricesLayer& s) {
    auto& zt = s.prices.zoneTotals;
    zt.zonePieces.fill(0);
    zt.zoneInCountyPieces = zt.zoneScfPieces = zt.zoneAdcPieces = 0;
    s.prices.inCountyTotals = {};
    zonepkg(s, 0, "", "");

    const auto& lb = s.priceTables.PeriodicalPoundPrices;
    const int64_t percent = advertisingPercentMicros(s);
    const bool none = noAdvertising(s);
    const int adRow = s.settings.MailTypeSettings.priceCategory() == PriceCategory::ScienceOfAgriculture ? 2 : 1;

    PeriodicalPounds r;
    // Pounds are split into advertising and nonadvertising only when the percentage is nonzero and
    // the no-advertising rule does not apply.
    r.split = !(percent == 0 || none);
    for (int k = 0; k < 10; ++k) {
        auto& g = r.groups[static_cast<size_t>(k)];
        // Group 0 takes the SCF pieces, group 1 the ADC pieces, and groups 2 to 9 the zonePieces
        // at the same index; zonePieces slots 0 and 1 are not read here.
        g.copies = k == 0 ? zt.zoneScfPieces : k == 1 ? zt.zoneAdcPieces : zt.zonePieces[static_cast<size_t>(k)];
        g.pounds = chargedPoundsOfCopies(s, g.copies);
        // The share in millionths of a percent: hundreds of millions make a pound.
        g.adPounds = none ? 0 : chargedPounds(percent * g.pounds, 100 * kMillion);
        // DSCF, DADC and zones 1-2 may take the science-of-agriculture row.
        const int row = k <= 2 ? adRow : 1;
        // Columns follow k+1 up to zone 8, and zone 9 shares column 9, the "8-9" price.
        const int col = k == 9 ? 9 : k + 1;
        g.price = priceText(lb, row, col);
        // Advertising pounds come from the group's already rounded pounds. For example, 40 % of 63
        // pounds is 40,000,000 × 63 over 100,000,000, or 25.2, charged as 25.
        g.charge = priceMoney(lb, row, col).times(g.adPounds).rounded(4);
        r.copies += g.copies;
        r.pounds += g.pounds;
        r.adPounds += g.adPounds;
        r.adTotal += g.charge;
    }

    for (int k = 0; k < 2; ++k) {
        const auto& g = r.groups[static_cast<size_t>(k)];
        auto& n = r.nonad[static_cast<size_t>(k)];
        n.copies = g.copies;
        n.pounds = g.pounds;
        n.adPounds = g.adPounds;
        n.nonadPounds = std::max(g.pounds - g.adPounds, 0);
        n.price = priceText(lb, 3, k + 1);
        n.charge = priceMoney(lb, 3, k + 1).times(n.nonadPounds).rounded(4);
    }
    auto& o = r.nonad[2];
    o.price = priceText(lb, 3, 3);
    for (int k = 2; k < 10; ++k) o.copies += r.groups[static_cast<size_t>(k)].copies;
    // With a split, the other-zone pounds are the totals less DSCF and DADC, which is the sum of
    // the per-zone rounded pounds. Without one, the copies of groups 2 to 9 are rounded once
    // together, which can differ from that sum.
    if (r.split) {
        o.pounds = r.pounds - r.groups[0].pounds - r.groups[1].pounds;
        o.adPounds = r.adPounds - r.groups[0].adPounds - r.groups[1].adPounds;
        o.nonadPounds = std::max(o.pounds - o.adPounds, 0);
    } else {
        o.pounds = chargedPoundsOfCopies(s, o.copies);
        o.adPounds = 0;
        o.nonadPounds = o.pounds;
    }
    o.charge = priceMoney(lb, 3, 3).times(o.nonadPounds).rounded(4);
    for (const auto& n : r.nonad) r.nonadTotal += n.charge;
    return r;
}

// Each row call pushes to lineCount and linePostage together, so both stay the same length. The
// rows are 20 for the groups, 2 for the totals, 4 for DSCF and DADC, 2 for the others and 1 grand
// total, making 29.
void appendPoundRows(PricesLayer& s, const PeriodicalPounds& p) {
    auto& L = s.prices.statementLines;
    auto row = [&](std::string count, std::string postage) {
        L.lineCount.push_back(std::move(count));
        L.linePostage.push_back(std::move(postage));
    };
    auto money = [](Money m) { return currencyText(m, 4); };
    for (const auto& g : p.groups) {
        row(std::to_string(g.copies), std::to_string(g.pounds));
        row(std::to_string(g.adPounds), money(g.charge));
    }
    row(std::to_string(p.copies), std::to_string(p.pounds));
    row(std::to_string(p.adPounds), money(p.adTotal));
    for (int k = 0; k < 2; ++k) {
        const auto& n = p.nonad[static_cast<size_t>(k)];
        row(std::to_string(n.pounds), std::to_string(n.adPounds));
        row(std::to_string(n.nonadPounds), money(n.charge));
    }
    const auto& o = p.nonad[2];
    // Without a split, the others' advertising pounds print as 0.
    row(std::to_string(o.pounds), p.split ? std::to_string(o.adPounds) : "0");
    row(std::to_string(o.nonadPounds), money(o.charge));
    row(money(p.nonadTotal), money(p.total()));
}


}  // namespace tallymark
