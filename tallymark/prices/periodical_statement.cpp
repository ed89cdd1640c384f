#include "tallymark/prices/periodical_statement.h"

#include <string>
#include <vector>

#include "tallymark/prices/periodical_categories.h"
#include "tallymark/prices/periodical_pounds.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/price_lines.h"
#include "tallymark/state.h"

namespace tallymark {
namespace {

struct PieceLine { const char* code; int row, col; };  // code nullptr: a gap

std::vector<PieceLine> pieceLines(const std::string& code, bool machinable) {
    if (code == "PNAL") return {{"MD", 4, 2}, {"AD", 3, 2}, {"3D", 2, 2}, {"5D", 1, 2}, {nullptr, 0, 0}};
    if (code == "PAL") return {{"MB", 4, 1}, {"AB", 3, 1}, {"3B", 2, 1}, {"5B", 1, 1}, {nullptr, 0, 0}};
    if (code == "PNAF" && machinable) return {{"MD", 4, 4}, {"AD", 3, 4}, {"3D", 2, 4}, {"5D", 1, 4}, {"SD", 9, 4}};
    if (code == "PNAF" || code == "PIP")
        return {{"MD", 4, 6}, {"AD", 3, 6}, {"3D", 2, 6}, {"5D", 1, 6}, {nullptr, 0, 0}};
    if (code == "PAF" && machinable) return {{"MB", 4, 3}, {"AB", 3, 3}, {"3B", 2, 3}, {"5B", 1, 3}, {"SB", 9, 3}};
    // Nonmachinable barcoded 5-digit copies take the machinable 5-digit price [1,3].
    if (code == "PAF") return {{"MB", 4, 5}, {"AB", 3, 5}, {"3B", 2, 5}, {"5B", 1, 3}, {nullptr, 0, 0}};
    if (code == "PCOF" && machinable)
        return {{"MB", 4, 3}, {"AB", 3, 3}, {"3B", 2, 3}, {"5B", 1, 3}, {"SB", 9, 3},
                {"MD", 4, 4}, {"AD", 3, 4}, {"3D", 2, 4}, {"5D", 1, 4}, {"SD", 9, 4}};
    if (code == "PCOF")
        return {{"MB", 4, 5}, {"AB", 3, 5}, {"3B", 2, 5}, {"5B", 1, 3}, {"MD", 4, 6},
                {"AD", 3, 6}, {"3D", 2, 6}, {"5D", 1, 6}, {nullptr, 0, 0}, {nullptr, 0, 0}};
    return {};
}

struct Cell { const char* code; int row, col; };  // row 0: the free price
const Cell kBundleRows[] = {{"MMADC", 4, 4}, {"MADC", 3, 4}, {"M3D", 2, 4}, {"MFS", 5, 4}, {"M5D", 1, 4},
                            {"AADC", 3, 3},  {"A3D", 2, 3},  {"AFS", 5, 3}, {"A5D", 1, 3}, {"33D", 2, 2},
                            {"3FS", 5, 2},   {"35D", 1, 2},  {"FFS", 5, 6}, {"SFS", 5, 5}, {"55D", 1, 1}};
const Cell kContainerRows[] = {
    {"MONDC", 5, 4},  {"MOADC", 5, 4},  {"MOSCF", 5, 4},  {"MOPO", 5, 4},   {"AONDC", 5, 3},  {"AOADC", 5, 3},
    {"AOSCF", 5, 3},  {"AOPO", 5, 3},   {"ADNDC", 4, 3},  {"ADADC", 3, 3},  {"3ONDC", 5, 2},  {"3OADC", 5, 2},
    {"3OSCF", 5, 2},  {"3OPO", 5, 2},   {"3DNDC", 4, 2},  {"3DADC", 3, 2},  {"3DSCF", 2, 2},  {"FFONDC", 5, 2},
    {"FFOADC", 5, 2}, {"FFOSCF", 5, 2}, {"FFOPO", 5, 2},  {"FFDNDC", 4, 2}, {"FFDADC", 3, 2}, {"FFDFSS", 0, 0},
    {"FFDSCF", 2, 2}, {"FSONDC", 5, 2}, {"FSOADC", 5, 2}, {"FSOSCF", 5, 2}, {"FSOPO", 5, 2},  {"FSDNDC", 4, 2},
    {"FSDADC", 3, 2}, {"FSDFSS", 0, 0}, {"FSDSCF", 2, 2}, {"5ONDC", 5, 1},  {"5OADC", 5, 1},  {"5OSCF", 5, 1},
    {"5OPO", 5, 1},   {"5DNDC", 4, 1},  {"5DADC", 3, 1},  {"5DSCF", 2, 1},  {"5DDU", 1, 1}};

template <size_t N>
int rowOf(const Cell (&rows)[N], const std::string& code) {
    for (size_t i = 0; i < N; ++i)
        if (code == rows[i].code) return static_cast<int>(i);
    return -1;
}

}  // namespace

PeriodicalTotals perbackcalc(State& s) {
    auto& L = s.prices.statementLines;
    const auto& pc = s.priceTables.PeriodicalPiecePrices;
    const auto& lb = s.priceTables.PeriodicalPoundPrices;
    const auto& mt = s.settings.MailTypeSettings;
    const std::string& code = s.presort.mailTypeCode;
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
    for (const auto& line : pieceLines(code, mt.get(10) == "0")) {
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

    const bool fullService = mt.get(12) == "1" && mt.get(11) != "1";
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
    std::vector<int32_t> bundles(std::size(kBundleRows), 0);
    s.prices.index.refresh(s);
    for (int32_t c = 1; c < s.presort.nextContainer; ++c) {
        const std::vector<int32_t> packages = s.prices.index.packagesOf(c);
        for (int32_t p : packages) {
            if (bundlecharge(s, p) == "X") {
                const int r = rowOf(kBundleRows, bundlerate(s, p));
                if (r >= 0) bundles[static_cast<size_t>(r)] += code == "PAL" ? pseudobundle(s, c) : 1;
            }
            if (code == "PAL") break;  // a letter tray is looked at once, by its first package
        }
    }
    // Charges as general text, summed, then shown with 3 decimals.
    auto chargeRows = [&](const Cell* cells, const PriceBlock& block, const std::vector<int32_t>& counts) {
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
    t.bundleCharges = chargeRows(kBundleRows, s.priceTables.PeriodicalBundlePrices, bundles);

    // Containers (rows 74-115).
    std::vector<int32_t> containers(std::size(kContainerRows), 0);
    for (int32_t c = 1; c < s.presort.nextContainer; ++c)
        if (containercharge(s, c) == "X") {
            const int r = rowOf(kContainerRows, containerrate(s, c));
            if (r >= 0) ++containers[static_cast<size_t>(r)];
        }
    t.containerCharges = chargeRows(kContainerRows, s.priceTables.PeriodicalContainerPrices, containers);

    // Totals.
    t.outsideCounty = t.poundCharges + t.pieceChargesNet + t.bundleCharges + t.containerCharges;
    Money base = t.pieceChargesNet + pounds.nonadTotal + t.bundleCharges + t.containerCharges;
    const std::string cat = mt.get(2);
    if ((cat == "0" || cat == "3") && (t.inCountyCents == Money() || outside > 4999)) base = Money();
    t.preferredDiscount = Money::rounded(base.toDouble() * 0.05 + 0.000001, 4);
    t.outsideLessDiscount = t.outsideCounty - t.preferredDiscount;
    t.outsideCents = Money::rounded(t.outsideLessDiscount.toDouble() + 0.000001, 2);
    t.netPostageDue = t.outsideCents + t.inCountyCents;
    return t;
}

}  // namespace tallymark
