// Works out Bound Printed Matter postage by entry, price kind and zone as statement rows.
#include "tallymark/prices/bpm_zone_lines.h"

#include "tallymark/presort/presort_common.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/zones.h"
#include "tallymark/prices/prices_layer.h"

namespace tallymark {

double bpmZoneCalc(PricesLayer& s) {
    auto& L = s.prices.statementLines;
    auto& zt = s.prices.zoneTotals;
    const auto& bpm = s.priceTables.BoundPrintedMatterPrices;
    const std::optional<MailType> code = s.presort.mailType;
    const bool flats = classIs(code, MailClass::BoundPrintedMatter) && shapeIs(code, MailShape::Flats);
    // Full service takes a discount on barcoded flats, co-sacked ones included.
    const bool discounted =
        flats && mailTypeRow(*code).barcoding != Barcoding::Nonbarcoded && s.settings.MailTypeSettings.fullService();

    double perPiece = Money::rounded(pieceWeight(s) / 16.0 + 0.000001, 4).toDouble();
    if (perPiece < 1) perPiece = 1.0;  // every piece pays for at least a pound

    s.prices.bpmDiscountPieces = 0;
    Money sum;
    static const char* entries[] = {"None", "DNDC", "DSCF"};
    for (int e = 1; e <= 3; ++e) {
        for (int kind = 0; kind < (flats ? 2 : 1); ++kind) {
            zt.zonePieces.fill(0);
            zt.zoneNonbarcodedPieces.fill(0);
            zonepkg(s, 0, kind == 0 ? "PRESORT" : "SB", entries[e - 1]);
            const double piecePrice =
                flats ? priceValue(bpm.flatsPiece, kind == 0 ? e : 3 + e) : priceValue(bpm.parcelsPiece, e);
            const PriceBlock& pound = flats ? bpm.flatsPound : bpm.parcelsPound;
            for (int z = 2; z <= 9; ++z) {
                const int32_t n = zt.zonePieces[static_cast<size_t>(z)];
                const double pieceCharge = piecePrice * n;
                L.lineCount.push_back(std::to_string(n));
                L.lineAmount.push_back(fixedText(pieceCharge, 9, 3));
                L.lineDiscount.emplace_back();
                L.linePostage.emplace_back();

                const double pounds = perPiece * n;
                const double poundCharge = priceValue(pound, e, bpmZoneColumn(z)) * pounds;
                L.lineCount.push_back(fixedText(pounds, 9, 4));
                L.lineAmount.push_back(fixedText(poundCharge, 9, 4));
                L.lineDiscount.emplace_back();
                L.linePostage.emplace_back();

                double total = pieceCharge + poundCharge;
                L.lineCount.emplace_back();
                L.lineAmount.push_back(fixedText(total, 9, 4));
                if (discounted) {
                    const int32_t pieces = n - zt.zoneNonbarcodedPieces[static_cast<size_t>(z)];
                    s.prices.bpmDiscountPieces += pieces;
                    const double d = priceValue(bpm.flatsPiece, 7) * pieces;
                    L.lineDiscount.push_back(fixedText(d, 9, 3));
                    total -= d;
                } else {
                    L.lineDiscount.emplace_back();
                }
                L.linePostage.push_back(currencyText(total, 9, 2));
                // The zone adds to the sum as its postage is printed, to the cent.
                sum += Money::rounded(total, 2);
            }
        }
    }
    L.lineCount.emplace_back();
    L.linePostage.push_back(currencyText(sum, 2));
    return sum.toDouble();
}

}  // namespace tallymark
