// Computes a Periodicals mailing's postage: pound, piece, in-county, bundle and container charges.
#include "tallymark/prices/periodical_statement.h"

#include <optional>
#include <string>
#include <vector>

#include "tallymark/prices/periodical_categories.h"
#include "tallymark/prices/periodical_charges.h"
#include "tallymark/prices/periodical_pounds.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/price_lines.h"
#include "tallymark/prices/prices_layer.h"
#include "tallymark/tables/price_rules.h"

namespace tallymark {

namespace {

std::string money4(Money m) {
    return currencyText(m, 4);
}

// Appends the statement's rows, a count and a postage each.
class StatementRows {
public:
    explicit StatementRows(StatementLines& lines) : lines_(lines) {}
    void add(std::string count, std::string postage) {
        lines_.lineCount.push_back(std::move(count));
        lines_.linePostage.push_back(std::move(postage));
    }

private:
    StatementLines& lines_;
};

// The outside-county piece lines, priced through ratecalc, padded to ten rows; returns
// their summed postage.
Money outsideCountyPieceLines(PricesLayer& s, StatementRows& rows) {
    const PriceBlock& piecePrices = s.priceTables.PeriodicalPiecePrices;
    Money pieceTotal;
    int written = 0;
    for (const auto& line : periodicalPieceLines(s.presort.mailType, s.settings.MailTypeSettings.machinable())) {
        if (line.code)
            pieceTotal += ratecalc(s, 0, line.code, "", priceText(piecePrices, line.row, line.col));
        else
            rows.add("", "");
        ++written;
    }
    for (; written < 10; ++written) rows.add("", "");
    return pieceTotal;
}

// The copies a PCOF mailing earns the full-service discount on outside the county: the
// pieces of its barcoded packages less the in-county ones.
int32_t barcodedOutsideCopies(const PricesLayer& s) {
    const InCountyTotals& inCounty = s.prices.inCountyTotals;
    int32_t copies = 0;
    for (int32_t p = 1; p < s.presort.nextPackage; ++p) {
        const std::string& rate = s.sort.packageRateLevel[static_cast<size_t>(p)];
        if (rate.size() >= 2 && rate[1] == 'B') copies += s.sort.packagePieces[static_cast<size_t>(p)];
    }
    return copies - (inCounty.inCountyBasicPieces + inCounty.inCounty3DigitPieces + inCounty.inCounty5DigitPieces);
}

// The full-service discount row on copies, or an empty row without full service.
Money fullServiceDiscount(const PricesLayer& s, StatementRows& rows, bool fullService, int32_t copies) {
    if (!fullService) {
        rows.add("", "");
        return Money();
    }
    const Money discount = priceMoney(s.priceTables.PeriodicalPoundPrices, 4, 2).times(copies).rounded(4);
    rows.add(std::to_string(copies), money4(discount));
    return discount;
}

// The outside-county piece charges: the piece lines, the advertising adjustment and the
// full-service discount; returns the net piece charges.
Money outsideCountyPieceCharges(PricesLayer& s, StatementRows& rows, int32_t outside, bool fullService) {
    const PriceBlock& piecePrices = s.priceTables.PeriodicalPiecePrices;
    const Money pieces = outsideCountyPieceLines(s, rows).rounded(4);
    rows.add(std::to_string(outside), money4(pieces));

    const int64_t percent = nonadvertisingPercentMicros(s);
    const Money adjustment = priceMoney(piecePrices, 8, 1).timesMicros(percent * outside, 4);
    rows.add(numberText(static_cast<double>(percent) / kMillion, 8, 2), money4(adjustment));
    const Money lessAdjustment = pieces - adjustment;
    rows.add("", money4(lessAdjustment));

    const int32_t copies = periodicalRules(s.presort.mailType).barcodingApart() ? barcodedOutsideCopies(s) : outside;
    const Money net = lessAdjustment - fullServiceDiscount(s, rows, fullService, copies);
    rows.add("", money4(net));
    return net;
}

// The in-county piece lines by level (the nonbarcoded ones for PCOF, else zero rows);
// returns their postage.
Money inCountyPieceLines(PricesLayer& s, StatementRows& rows) {
    const PriceBlock& piecePrices = s.priceTables.PeriodicalPiecePrices;
    const InCountyTotals& inCounty = s.prices.inCountyTotals;
    const int col = periodicalRules(s.presort.mailType).inCountyColumn;
    int32_t count = 0;
    Money postage;
    auto line = [&](int32_t n, int priceRow, int priceCol) {
        const Money m = priceMoney(piecePrices, priceRow, priceCol).times(n).rounded(4);
        rows.add(std::to_string(n), money4(m));
        count += n;
        postage += m;
    };
    line(inCounty.inCountyBasicPieces, 7, col);
    line(inCounty.inCounty3DigitPieces, 6, col);
    line(inCounty.inCounty5DigitPieces, 5, col);
    if (periodicalRules(s.presort.mailType).barcodingApart()) {
        line(inCounty.inCountyBasicNonbarcodedPieces, 7, 2);
        line(inCounty.inCounty3DigitNonbarcodedPieces, 6, 2);
        line(inCounty.inCounty5DigitNonbarcodedPieces, 5, 2);
    } else {
        for (int i = 0; i < 3; ++i) rows.add("0", "");
    }
    rows.add(std::to_string(count), money4(postage));
    return postage;
}

// The in-county charges: pounds, pieces, the DDU and full-service discounts; returns
// their total to the cent.
Money inCountyCharges(PricesLayer& s, StatementRows& rows, bool fullService) {
    const PriceBlock& piecePrices = s.priceTables.PeriodicalPiecePrices;
    const InCountyTotals& inCounty = s.prices.inCountyTotals;
    const int32_t inCountyPieces = s.prices.zoneTotals.zoneInCountyPieces;
    const int32_t pounds = chargedPoundsOfCopies(s, inCountyPieces);
    const Money poundCharge = priceMoney(s.priceTables.PeriodicalPoundPrices, 4, 1).times(pounds).rounded(4);
    rows.add(std::to_string(inCountyPieces), std::to_string(pounds));
    rows.add("", money4(poundCharge));
    const Money pieces = inCountyPieceLines(s, rows);
    const int32_t ddu = incountyddu(s);
    const Money dduDiscount = priceMoney(piecePrices, 8, 2).times(ddu).rounded(4);
    rows.add(std::to_string(ddu), money4(dduDiscount));
    const Money lessDdu = pieces - dduDiscount;
    rows.add("0", money4(lessDdu));
    const int32_t copies =
        periodicalRules(s.presort.mailType).barcodingApart()
            ? inCounty.inCountyBasicPieces + inCounty.inCounty3DigitPieces + inCounty.inCounty5DigitPieces
            : inCountyPieces;
    const Money net = lessDdu - fullServiceDiscount(s, rows, fullService, copies);
    rows.add("", money4(net));
    const Money total = poundCharge + net;
    rows.add("", money4(total));
    return total.rounded(2);
}

// Bundle or container charges: each count at its price as general text, then the count
// and the charges summed, shown with 3 decimals; returns the sum.
Money chargeRows(StatementRows& rows, const PeriodicalChargeRow* cells, const PriceBlock& block,
                 const std::vector<int32_t>& counts) {
    int32_t total = 0;
    Money sum;
    for (size_t i = 0; i < counts.size(); ++i) {
        const Money price = cells[i].row ? priceMoney(block, cells[i].row, cells[i].col) : Money();
        const Money charge = price.times(counts[i]);
        rows.add(std::to_string(counts[i]), currencyText(charge, 3));
        total += counts[i];
        sum += charge;
    }
    rows.add(std::to_string(total), currencyText(sum, 3));
    return sum;
}

// The outside-county total, the preferred price discount and the net postage due.
void periodicalTotals(const PricesLayer& s, PeriodicalTotals& totals, Money nonadvertisingPounds, int32_t outside) {
    totals.outsideCounty =
        totals.poundCharges + totals.pieceChargesNet + totals.bundleCharges + totals.containerCharges;
    const Money base = totals.pieceChargesNet + nonadvertisingPounds + totals.bundleCharges + totals.containerCharges;
    totals.preferredDiscount =
        preferredPriceDiscount(s.settings.MailTypeSettings.priceCategory(), totals.inCountyCents, outside, base);
    totals.outsideLessDiscount = totals.outsideCounty - totals.preferredDiscount;
    totals.outsideCents = totals.outsideLessDiscount.rounded(2);
    totals.netPostageDue = totals.outsideCents + totals.inCountyCents;
}

}  // namespace

Money preferredPriceDiscount(PriceCategory priceCategory, Money partACents, int64_t outsideCopies, Money base) {
    const bool commercial =
        priceCategory == PriceCategory::Commercial || priceCategory == PriceCategory::ScienceOfAgriculture;
    const bool earns = !commercial || (partACents != Money() && outsideCopies < 5000);
    // 5 % is 50,000 millionths.
    return earns ? base.timesMicros(50'000, 4) : Money();
}

PeriodicalTotals perbackcalc(PricesLayer& s) {
    const MailTypeFile& mt = s.settings.MailTypeSettings;
    StatementRows rows(s.prices.statementLines);
    PeriodicalTotals totals;

    // Pound charges (rows 0-28).
    const PeriodicalPounds pounds = periodicalPounds(s);
    appendPoundRows(s, pounds);
    totals.poundCharges = pounds.total();

    // Outside-county pieces (rows 29-43).
    const int32_t outside = s.counters.pieceCount - s.counters.rejectCount - s.prices.zoneTotals.zoneInCountyPieces;
    const bool fullService = mt.fullService() && !mt.notBarcoded();
    totals.pieceChargesNet = outsideCountyPieceCharges(s, rows, outside, fullService);

    // In-county (rows 44-57).
    totals.inCountyCents = inCountyCharges(s, rows, fullService);

    // Bundles (rows 58-73) and containers (rows 74-115).
    totals.bundleCharges =
        chargeRows(rows, kPeriodicalBundleRows.data(), s.priceTables.PeriodicalBundlePrices, periodicalBundleCounts(s));
    totals.containerCharges = chargeRows(rows, kPeriodicalContainerRows.data(), s.priceTables.PeriodicalContainerPrices,
                                         periodicalContainerCounts(s));

    periodicalTotals(s, totals, pounds.nonadTotal, outside);
    return totals;
}

}  // namespace tallymark
