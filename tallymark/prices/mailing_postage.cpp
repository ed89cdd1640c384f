// Lists the price lines of a Standard, First-Class or Lightweight mailing; adds up a sort's postage.
#include "tallymark/prices/mailing_postage.h"

#include <span>

#include "tallymark/presort/presort_common.h"
#include "tallymark/prices/bpm_zone_lines.h"
#include "tallymark/prices/extra_services.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/prices/periodical_statement.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/price_lines.h"
#include "tallymark/prices/prices_layer.h"
#include "tallymark/tables/price_rules.h"

namespace tallymark {
namespace {

// Indexed by entry number minus one: 1 is None, 2 is DNDC and 3 is DSCF. lettersAndFlats relies on
// this order when it picks entry texts and cell rows.
const char* kEntries[] = {"None", "DNDC", "DSCF"};

// The First-Class parcels' irregular shape surcharge.
constexpr int kIrregularShapeSurchargeRow = 18;

// One level and entry pair that becomes a price line.
struct LevelEntry {
    const char *level, *entry;
};
// The parcel lines: the NDC levels without entry, then the 5-digit (and SCF) levels at the
// destination entries.
constexpr LevelEntry kParcelLinesWithScf[] = {{"NDC", "None"}, {"MNDC", "None"}, {"5D", "DNDC"}, {"SCF", "DNDC"},
                                              {"NDC", "DNDC"}, {"5D", "DSCF"},   {"SCF", "DSCF"}};
// The same lines as kParcelLinesWithScf without the two SCF pairs, in the same order.
constexpr LevelEntry kParcelLines[] = {{"NDC", "None"}, {"MNDC", "None"}, {"5D", "DNDC"}, {"NDC", "DNDC"}, {"5D", "DSCF"}};

// Both arrays are static, so the returned span stays valid after the call.
std::span<const LevelEntry> parcelLines(bool scf) {
    if (scf) return kParcelLinesWithScf;
    return kParcelLines;
}

// Maps the regime rule onto the current mailing. For example, PerPieceOnly with a piece-and-pound
// mailing gives false, so no lines are listed. The final return is reached only for a value
// outside the listed cases.
bool hasLines(LinesPriced when, bool pp, bool permit) {
    switch (when) {
        case LinesPriced::Always: return true;
        case LinesPriced::PerPieceOnly: return !pp;
        case LinesPriced::PiecePoundOnly: return pp;
        case LinesPriced::UnlessPiecePoundWithPermit: return !(pp && permit);
    }
    return true;
}

// The group's levels, without its FSS level for pieces that are not machinable when the
// type prices that level only for machinable pieces.
std::vector<std::string> levelsOf(const PricesLayer& s, const PriceRules& r, const PriceGroup& g) {
    std::vector<std::string> levels;
    for (const char* lv : g.levels)
        if (lv) levels.emplace_back(lv);
    // The group is matched by address, so only the rules' own nonbarcoded group is trimmed. The
    // level removed is the first one, which means the FSS level must come first in that group's
    // list.
    if (&g == &r.nonbarcoded && r.fssLevelMachinableOnly && !s.settings.MailTypeSettings.machinable() &&
        !levels.empty())
        levels.erase(levels.begin());
    return levels;
}

// Letters and flats: levels in order, the mixed one last and left out at DSCF.
void lettersAndFlats(const PricesLayer& s, std::vector<PriceLine>& out, const std::vector<std::string>& levels,
                     const PriceGroup& g) {
    // Each entry e reads cell row k + e. k shifts the rows to the block section that
    // standardRowOffset picks for this mailing.
    const int k = standardRowOffset(s);
    const bool pp = piecePound(s);
    const PriceBlock& block = priceBlock(s.priceTables, g.block);
    const auto& pp3 = s.priceTables.StandardPiecePoundPrices;
    const auto& fss = s.priceTables.StandardFssPiecePoundPrices;
    // Entry is the outer loop, so the lines come out grouped by entry. For example, levels {A, B,
    // MX} give 3 + 3 + 2 = 8 lines, because MX is dropped at DSCF.
    for (int e = 1; e <= 3; ++e) {
        for (size_t i = 0; i < levels.size(); ++i) {
            // This skips the last level at the third entry, which assumes the mixed level is last
            // in the list.
            if (e == 3 && i + 1 == levels.size()) break;
            const std::string& lv = levels[i];
            const int col = levelColumn(lv);
            PriceLine l{lv, kEntries[e - 1], {}, {}};
            if (!pp) {
                l.piecePrice = priceText(block, k + e, col);
            } else if (g.poundRow.row == 0) {  // automation letters: their own piece price, no pound price
                l.piecePrice = priceText(block, k + e, col);
                l.poundPrice = ".000";
            } else if (col == 5) {
                const int row = k + (lv == "SD" ? 1 : 2);
                l.piecePrice = priceText(fss, row, e);
                l.poundPrice = priceText(fss, row, 3 + e);
            } else {
                // In the piece-and-pound table the piece cell sits in the level's column, and the
                // pound cell sits in column 4 + e. Entries 1 to 3 therefore read columns 5 to 7.
                const int row = categoryRow(s, g.poundRow);
                l.piecePrice = priceText(pp3, row, col);
                l.poundPrice = priceText(pp3, row, 4 + e);
            }
            out.push_back(l);
        }
    }
}

void parcels(const PricesLayer& s, std::vector<PriceLine>& out, const PriceGroup& g, bool scf) {
    const int k = standardRowOffset(s);
    const bool pp = piecePound(s);
    const auto& pp3 = s.priceTables.StandardPiecePoundPrices;
    // The pound row depends only on the group, so it is worked out once for every parcel line.
    const int ppRow = categoryRow(s, g.poundRow);
    for (const auto& [lv, entry] : parcelLines(scf)) {
        const int e = entryIndex(entry);
        const int col = levelColumn(lv);
        PriceLine l{lv, entry, {}, {}};
        if (pp) {
            l.piecePrice = priceText(pp3, ppRow, col);
            l.poundPrice = priceText(pp3, ppRow, 4 + e);
        } else {
            // Per-piece parcels read row k + e of the group's own block, in the level's column.
            l.piecePrice = priceText(priceBlock(s.priceTables, g.block), k + e, col);
        }
        out.push_back(l);
    }
}

// First-Class lines at the piece weight's step.
void weightStep(const PricesLayer& s, std::vector<PriceLine>& out, const PriceRules& r, const PriceGroup& g) {
    // J is the block row for the piece weight's step. In the WeightStep layout every level reads
    // column 1 of that row.
    const int J = firstClassStep(s);
    const PriceBlock& b = priceBlock(s.priceTables, g.block);
    for (const char* lv : g.levels) {
        if (!lv) continue;
        const int col = r.layout == PriceLineLayout::WeightStepByLevel ? levelColumn(lv) : 1;
        out.push_back({lv, "None", priceText(b, J, col), {}});
    }
    // The surcharge is counted on the same pieces.
    if (r.irregularShapeSurcharge) out.push_back({g.levels[0], "None", priceText(b, kIrregularShapeSurchargeRow), {}});
}

void lightweight(const PricesLayer& s, std::vector<PriceLine>& out, const PriceRules& r, const PriceGroup& g) {
    // The row comes from the piece weight's ounce step, and the column from the level and entry
    // pair. This matches the 16 ounce rows and 7 columns that loadltwrates fills.
    const int J = ouncesStep(pieceWeight(s));
    const PriceBlock& b = priceBlock(s.priceTables, g.block);
    for (const auto& [lv, e] : parcelLines(r.scfLevel)) out.push_back({lv, e, priceText(b, J, lightweightColumn(lv, e)), {}});
}

// Whether the sorted mailing's type has price lines in its regime.
bool linesPriced(const PricesLayer& s, const PriceRules& r) {
    return hasLines(r.linesPriced, piecePound(s), s.settings.StatementInfo.permitImprint());
}

}  // namespace

bool piecePound(const PricesLayer& s) {
    // Without a sorted mail type this is false, so callers treat such a mailing as per-piece.
    return s.presort.mailType && pricedByPieceAndPound(*s.presort.mailType, s.settings.MailTypeSettings);
}

std::vector<PriceLine> priceLinesOf(const PricesLayer& s) {
    std::vector<PriceLine> out;
    // Returns an empty list when there is no mail type or the regime has no lines. mailingPostage
    // then totals zero for such a mailing.
    if (!s.presort.mailType) return out;
    const PriceRules& r = priceRules(*s.presort.mailType);
    if (!linesPriced(s, r)) return out;
    // The barcoded group's lines always come before the nonbarcoded group's.
    for (const PriceGroup* g : {&r.barcoded, &r.nonbarcoded}) {
        if (!g->hasLines()) continue;
        switch (r.layout) {
            case PriceLineLayout::None: break;
            case PriceLineLayout::LevelsAtEachEntry: lettersAndFlats(s, out, levelsOf(s, r, *g), *g); break;
            case PriceLineLayout::ParcelEntries: parcels(s, out, *g, r.scfLevel); break;
            case PriceLineLayout::WeightStepByLevel:
            case PriceLineLayout::WeightStep: weightStep(s, out, r, *g); break;
            case PriceLineLayout::LightweightEntries: lightweight(s, out, r, *g); break;
        }
    }
    return out;
}

double mailingPostage(PricesLayer& s) {
    const std::optional<MailType> type = s.presort.mailType;
    // The statement lines are cleared first, so each call starts a fresh list. The permit flag is
    // stored once, both for the branches below and for later readers of s.prices.
    s.prices.statementLines.clear();
    s.prices.permitImprint = s.settings.StatementInfo.permitImprint();
    // Periodicals and Bound Printed Matter return their own totals, so nothing below runs for
    // them.
    if (classIs(type, MailClass::Periodicals)) return perbackcalc(s).netPostageDue.toDouble();
    if (classIs(type, MailClass::BoundPrintedMatter)) return bpmZoneCalc(s).toDouble();
    Money total;
    for (const PriceLine& l : priceLinesOf(s)) {
        // Per-piece lines go straight to ratecalc. Without a permit imprint, a piece-and-pound
        // line is first combined into one cell by pcrate. With a permit imprint, the piece cell
        // and the pound cell each go through ratecalc, with 0 and 1 as the second argument.
        if (l.poundPrice.empty()) {
            total += ratecalc(s, 0, l.priceCode, l.entryCode, l.piecePrice);
        } else if (!s.prices.permitImprint) {
            total += ratecalc(s, 0, l.priceCode, l.entryCode, pcrate(s, l.piecePrice, l.poundPrice));
        } else {
            total += ratecalc(s, 0, l.priceCode, l.entryCode, l.piecePrice);
            total += ratecalc(s, 1, l.priceCode, l.entryCode, l.poundPrice);
        }
    }
    // Nonbarcoded Standard parcels outside 5-digit containers pay the surcharge.
    if (type && priceRules(*type).nonbarcodedSurcharge && linesPriced(s, priceRules(*type))) {
        // The surcharge cell is column 1 of row standardRowOffset + 8 of the piece-and-pound
        // table. It is multiplied exactly by surchargepc's result, and Money::times throws if the
        // product overflows.
        total += priceMoney(s.priceTables.StandardPiecePoundPrices, standardRowOffset(s) + 8, 1).times(surchargepc(s));
    }
    // The sum stays in whole millionths until this single conversion, so adding lines never rounds
    // the total.
    return total.toDouble();
}

}  // namespace tallymark
