#include "tallymark/prices/periodical_statement.h"

#include <string>
#include <vector>

#include "tallymark/prices/periodical_categories.h"
#include "tallymark/prices/periodical_charges.h"
#include "tallymark/prices/periodical_pounds.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/price_lines.h"
#include "tallymark/prices/prices_layer.h"

namespace tallymark {

PeriodicalTotals perbackcalc(PricesLayer& s) {
    auto& L = s.prices.statementLines;
    const auto& pc = s.priceTables.PeriodicalPiecePrices;
    const auto& lb = s.priceTables.PeriodicalPoundPrices;
    const auto& mt = s.settings.MailTypeSettings;
    const std::string& code = s.presort.mailTypeCode();
    auto row = [&](std::string count, std::string postage) {
        L.lineCount.push_back(std::move(count));
        L.linePostage.push_back(std::move(postage));
    };
    auto money4 = [](Money m) { return currencyText(m, 4); };
    auto as4 = [](double v) { return Money::rounded(v, 4); };
    PeriodicalTotals t;

    // Pound charges (rows 0-28).
    const PeriodicalPounds pounds = periodicalPounds(s);
    appendPoundRows(s, pounds);
    t.poundCharges = pounds.total();

    // Outside-county piece lines (rows 29-38).
    double pieceTotal = 0;
    int written = 0;
    for (const auto& line : periodicalPieceLines(code, mt.machinable())) {
        if (line.code) pieceTotal += ratecalc(s, 0, line.code, "", priceText(pc, line.row, line.col));
        else row("", "");
        ++written;
    }
    for (; written < 10; ++written) row("", "");

    const auto& zt = s.prices.zoneTotals;
    const auto& ic = s.prices.inCountyTotals;
    const int32_t outside = s.counters.pieceCount - s.counters.rejectCount - zt.zoneInCountyPieces;
    const Money pieces = as4(pieceTotal);
    row(std::to_string(outside), money4(pieces));

    const double percent = noAdvertising(s) ? 100.0 : 100.0 - advertisingPercent(s);
    const Money adjustment = as4(percent * priceValue(pc, 8, 1) * outside);
    row(numberText(percent, 8, 2), money4(adjustment));
    const Money lessAdjustment = pieces - adjustment;
    row("", money4(lessAdjustment));

    const bool fullService = mt.fullService() && !mt.notBarcoded();
    Money fsDiscount;
    if (fullService) {
        int32_t copies = outside;
        if (code == "PCOF") {
            copies = 0;
            for (int32_t p = 1; p < s.presort.nextPackage; ++p) {
                const std::string& r = s.sort.packageRateLevel[static_cast<size_t>(p)];
                if (r.size() >= 2 && r[1] == 'B') copies += s.sort.packagePieces[static_cast<size_t>(p)];
            }
            copies -= ic.inCountyBasicPieces + ic.inCounty3DigitPieces + ic.inCounty5DigitPieces;
        }
        fsDiscount = as4(priceValue(lb, 4, 2) * copies);
        row(std::to_string(copies), money4(fsDiscount));
    } else {
        row("", "");
    }
    t.pieceChargesNet = lessAdjustment - fsDiscount;
    row("", money4(t.pieceChargesNet));

    // In-county (rows 44-57).
    const int32_t icPounds = chargedPounds(poundsPerCopy(s) * zt.zoneInCountyPieces);
    const Money icPoundCharge = as4(priceValue(lb, 4, 1) * icPounds);
    row(std::to_string(zt.zoneInCountyPieces), std::to_string(icPounds));
    row("", money4(icPoundCharge));
    const int col = code == "PAL" ? 1 : (code == "PAF" || code == "PCOF") ? 3 : 2;
    int32_t icCount = 0;
    Money icPieces;
    auto icLine = [&](int32_t n, int priceRow, int priceCol) {
        const Money m = as4(priceValue(pc, priceRow, priceCol) * n);
        row(std::to_string(n), money4(m));
        icCount += n;
        icPieces += m;
    };
    icLine(ic.inCountyBasicPieces, 7, col);
    icLine(ic.inCounty3DigitPieces, 6, col);
    icLine(ic.inCounty5DigitPieces, 5, col);
    if (code == "PCOF") {
        icLine(ic.inCountyBasicNonbarcodedPieces, 7, 2);
        icLine(ic.inCounty3DigitNonbarcodedPieces, 6, 2);
        icLine(ic.inCounty5DigitNonbarcodedPieces, 5, 2);
    } else {
        for (int i = 0; i < 3; ++i) row("0", "");
    }
    row(std::to_string(icCount), money4(icPieces));
    const int32_t ddu = incountyddu(s);
    const Money dduDiscount = as4(priceValue(pc, 8, 2) * ddu);
    row(std::to_string(ddu), money4(dduDiscount));
    const Money lessDdu = icPieces - dduDiscount;
    row("0", money4(lessDdu));
    Money icFs;
    if (fullService) {
        const int32_t copies = code == "PCOF" ? ic.inCountyBasicPieces + ic.inCounty3DigitPieces + ic.inCounty5DigitPieces
                                              : zt.zoneInCountyPieces;
        icFs = as4(priceValue(lb, 4, 2) * copies);
        row(std::to_string(copies), money4(icFs));
    } else {
        row("", "");
    }
    const Money icNet = lessDdu - icFs;
    row("", money4(icNet));
    const Money icTotal = icPoundCharge + icNet;
    row("", money4(icTotal));
    t.inCountyCents = Money::rounded(icTotal.toDouble() + 0.000001, 2);

    // Bundles (rows 58-73).
    const std::vector<int32_t> bundles = periodicalBundleCounts(s);
    // Charges as general text, summed, then shown with 3 decimals.
    auto chargeRows = [&](const PeriodicalChargeRow* cells, const PriceBlock& block, const std::vector<int32_t>& counts) {
        int32_t total = 0;
        Money sum;
        for (size_t i = 0; i < counts.size(); ++i) {
            const double price = cells[i].row ? priceValue(block, cells[i].row, cells[i].col) : 0.0;
            const Money charge = Money::rounded(counts[i] * price, 6, 15);
            row(std::to_string(counts[i]), currencyText(charge, 3));
            total += counts[i];
            sum += charge;
        }
        row(std::to_string(total), currencyText(sum, 3));
        return sum;
    };
    t.bundleCharges = chargeRows(kPeriodicalBundleRows.data(), s.priceTables.PeriodicalBundlePrices, bundles);

    // Containers (rows 74-115).
    const std::vector<int32_t> containers = periodicalContainerCounts(s);
    t.containerCharges = chargeRows(kPeriodicalContainerRows.data(), s.priceTables.PeriodicalContainerPrices, containers);

    // Totals.
    t.outsideCounty = t.poundCharges + t.pieceChargesNet + t.bundleCharges + t.containerCharges;
    Money base = t.pieceChargesNet + pounds.nonadTotal + t.bundleCharges + t.containerCharges;
    const std::string cat = mt.priceCategory();
    if ((cat == "0" || cat == "3") && (t.inCountyCents == Money() || outside > 4999)) base = Money();
    t.preferredDiscount = Money::rounded(base.toDouble() * 0.05 + 0.000001, 4);
    t.outsideLessDiscount = t.outsideCounty - t.preferredDiscount;
    t.outsideCents = Money::rounded(t.outsideLessDiscount.toDouble() + 0.000001, 2);
    t.netPostageDue = t.outsideCents + t.inCountyCents;
    return t;
}

}  // namespace tallymark
