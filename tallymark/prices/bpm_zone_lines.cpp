// Works out Bound Printed Matter postage by entry, price kind and zone as statement rows.
#include "tallymark/prices/bpm_zone_lines.h"

#include <algorithm>

#include "tallymark/presort/presort_common.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/zones.h"
#include "tallymark/prices/prices_layer.h"

namespace tallymark {

Money bpmZoneCalc(PricesLayer& s) {
    auto& L = s.prices.statementLines;
    auto& zt = s.prices.zoneTotals;
    const auto& bpm = s.priceTables.BoundPrintedMatterPrices;
    const std::optional<MailType> code = s.presort.mailType;
    const bool flats = classIs(code, MailClass::BoundPrintedMatter) && shapeIs(code, MailShape::Flats);
    // Full service takes a discount on barcoded flats, co-sacked ones included.
    const bool discounted =
        flats && mailTypeRow(*code).barcoding != Barcoding::Nonbarcoded && s.settings.MailTypeSettings.fullService();

    // Every piece pays for at least a pound.
    const int64_t perPiece = std::max<int64_t>(poundsPerPieceMicros(pieceMicroWeight(s)), kMillion);

    s.prices.bpmDiscountPieces = 0;
    Money sum;
    static const char* entries[] = {"None", "DNDC", "DSCF"};
    for (int e = 1; e <= 3; ++e) {
        for (int kind = 0; kind < (flats ? 2 : 1); ++kind) {
            zt.zonePieces.fill(0);
            zt.zoneNonbarcodedPieces.fill(0);
            zonepkg(s, 0, kind == 0 ? "PRESORT" : "SB", entries[e - 1]);
            const Money piecePrice =
                flats ? priceMoney(bpm.flatsPiece, kind == 0 ? e : 3 + e) : priceMoney(bpm.parcelsPiece, e);
            const PriceBlock& pound = flats ? bpm.flatsPound : bpm.parcelsPound;
            for (int z = 2; z <= 9; ++z) {
                const int32_t n = zt.zonePieces[static_cast<size_t>(z)];
                const Money pieceCharge = piecePrice.times(n);
                L.lineCount.push_back(std::to_string(n));
                L.lineAmount.push_back(fixedText(pieceCharge.rounded(3), 3));
                L.lineDiscount.emplace_back();
                L.linePostage.emplace_back();

                const int64_t pounds = perPiece * n;
                // Pound price times pounds has more decimals than Money keeps: the zone's
                // charges stay exact in trillionths until they are rounded for printing.
                const Money::Trillionths poundCharge =
                    static_cast<Money::Trillionths>(priceMoney(pound, e, bpmZoneColumn(z)).micros()) * pounds;
                L.lineCount.push_back(fixedText(Money::fromMicros(pounds).rounded(4), 4));
                L.lineAmount.push_back(fixedText(Money::fromTrillionths(poundCharge, 4), 4));
                L.lineDiscount.emplace_back();
                L.linePostage.emplace_back();

                Money::Trillionths total = pieceCharge.trillionths() + poundCharge;
                L.lineCount.emplace_back();
                L.lineAmount.push_back(fixedText(Money::fromTrillionths(total, 4), 4));
                if (discounted) {
                    const int32_t pieces = n - zt.zoneNonbarcodedPieces[static_cast<size_t>(z)];
                    s.prices.bpmDiscountPieces += pieces;
                    const Money d = priceMoney(bpm.flatsPiece, 7).times(pieces);
                    L.lineDiscount.push_back(fixedText(d.rounded(3), 3));
                    total -= d.trillionths();
                } else {
                    L.lineDiscount.emplace_back();
                }
                // The zone adds to the sum as its postage is printed, to the cent.
                const Money postage = Money::fromTrillionths(total, 2);
                L.linePostage.push_back(currencyText(postage, 2));
                sum += postage;
            }
        }
    }
    L.lineCount.emplace_back();
    L.linePostage.push_back(currencyText(sum, 2));
    return sum;
}

}  // namespace tallymark
