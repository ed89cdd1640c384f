// Lists the Standard Mail statement's price lines with their form rows and prices each of them.
#include "tallymark/statements/standard_lines.h"

#include <map>

#include "common/text.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/price_lines.h"
#include "tallymark/statements/statements_layer.h"
#include "tallymark/statements/statement_print.h"
#include "tallymark/tables/statement_rules.h"

namespace tallymark {

namespace {

// A type's price lines in statement order and where they land on the form; a default Shape has no
// lines, so the callers below produce nothing for it.
struct Shape {
    std::vector<std::pair<std::string, std::string>> lines;  // level, entry
    // Form row of the first line in each regime; 0 makes standardPartCaptions skip that regime.
    int firstPerPiece = 0, firstPiecePound = 0;
    bool gapBetweenEntries = false;  // one form row skipped between the entry groups
};

// Three entry groups, finest level first; the DSCF group has no mixed line.
std::vector<std::pair<std::string, std::string>> groups(const std::vector<std::string>& levels) {
    std::vector<std::pair<std::string, std::string>> out;
    // Entry groups run in this order with every level inside each; only DSCF drops the last level,
    // so levels {"5B", "AB", "MB"} give 3 + 3 + 2 = 8 lines.
    for (const char* e : {"None", "DNDC", "DSCF"})
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (!(std::string(e) == "DSCF" && i + 1 == levels.size())) out.emplace_back(levels[i], e);
    return out;
}

// The barcoded set: the barcoded code's, or the co-sacked code's barcoded set.
const StandardLineSet& lineSetOf(MailType t, bool barcoded) {
    const Barcoding b = mailTypeRow(t).barcoding;
    const StatementRules& r = statementRules(t);
    // A barcoded code always takes the barcoded set, a co-sacked one only when barcoded is asked
    // for, and every other case the nonbarcoded set.
    return b == Barcoding::Barcoded || (b == Barcoding::CoSacked && barcoded) ? r.barcoded : r.nonbarcoded;
}

Shape lineShapeOf(MailType t, bool barcoded) {
    const StatementRules& r = statementRules(t);
    const StandardLineSet& set = lineSetOf(t, barcoded);
    std::vector<std::pair<std::string, std::string>> lines =
        r.parcelLines != ParcelLineSet::None ? parcelLineList(r.parcelLines) : groups(levelList(set.levels));
    if (lines.empty()) return {};
    return {std::move(lines), r.firstPerPieceRow, r.firstPiecePoundRow, r.gapBetweenEntries};
}

// The per-piece regime's price block; nothing for machinable parcels.
const PriceBlock* perPieceBlock(const PriceTables& t, const StandardLineSet& set) {
    // Maps the set's piece block to its price block in the tables; None returns null, and
    // standardLines then leaves perPiece empty.
    switch (set.pieceBlock) {
    case StandardPieceBlock::AutomationLetters: return &t.StandardLetterPrices.automation;
    case StandardPieceBlock::NonmachinableLetters: return &t.StandardLetterPrices.nonmachinable;
    case StandardPieceBlock::MachinableLetters: return &t.StandardLetterPrices.machinable;
    case StandardPieceBlock::BarcodedFlats: return &t.StandardNonletterPrices.barcodedFlats;
    case StandardPieceBlock::NonbarcodedFlats: return &t.StandardNonletterPrices.nonbarcodedFlats;
    case StandardPieceBlock::MarketingParcels: return &t.StandardNonletterPrices.marketingParcels;
    case StandardPieceBlock::IrregularParcels: return &t.StandardNonletterPrices.irregularParcels;
    case StandardPieceBlock::None: break;
    }
    return nullptr;
}

int formRow(const Shape& sh, std::size_t k, bool piecePound) {
    const int first = piecePound ? sh.firstPiecePound : sh.firstPerPiece;
    int gap = 0;
    // Each change of entry up to line k skips one extra form row: with first 10 and four None
    // lines then DNDC lines, line k = 5 lands on 10 + 5 + 1 = 16, or 15 without the gap.
    if (sh.gapBetweenEntries)
        for (std::size_t i = 1; i <= k; ++i)
            if (sh.lines[i].second != sh.lines[i - 1].second) ++gap;
    return first + static_cast<int>(k) + gap;
}

}  // namespace

std::vector<StandardLine> standardLines(const StatementsLayer& s, MailType type, bool piecePound, bool barcoded) {
    const Shape sh = lineShapeOf(type, barcoded);
    const StandardLineSet& set = lineSetOf(type, barcoded);
    const auto& t = s.priceTables;
    const int R = standardRowOffset(s);
    const PriceCategory category = s.settings.MailTypeSettings.priceCategory();
    const auto& pp3 = t.StandardPiecePoundPrices;
    std::vector<StandardLine> out;
    for (std::size_t k = 0; k < sh.lines.size(); ++k) {
        const auto& [level, entry] = sh.lines[k];
        StandardLine l;
        l.level = level;
        l.entry = entry;
        l.formRow = formRow(sh, k, piecePound);
        // e picks the entry as a row of the per-piece blocks but as a column of the pound tables;
        // col is the level's column.
        const int e = entryIndex(entry), col = levelColumn(level);
        if (!piecePound) {
            if (const PriceBlock* block = perPieceBlock(t, set)) l.perPiece = priceText(*block, e + R, col);
        } else if (set.poundPrices == StandardPoundPrices::AutomationLetterPiece) {
            l.piece = priceText(t.StandardLetterPrices.automation, e + R, col);
            // Automation letters price their pieces from the per-piece automation block and carry
            // a zero pound price.
            l.pound = ".000";
        } else if (set.poundPrices == StandardPoundPrices::FlatPieces && col == 5) {
            l.piece = priceText(t.StandardFssPiecePoundPrices, set.poundRow + R, e);
            l.pound = priceText(t.StandardFssPiecePoundPrices, set.poundRow + R, 3 + e);
        } else {
            // Parcels' rows hold both price categories; the others' follow the category's offset.
            const bool parcels = set.poundPrices == StandardPoundPrices::ParcelPieces;
            const int row = !parcels                                  ? set.poundRow + R
                            : category == PriceCategory::Commercial ? set.poundRow
                                                                    : set.nonprofitPoundRow;
            l.piece = priceText(pp3, row, col);
            l.pound = priceText(pp3, row, 4 + e);
        }
        out.push_back(std::move(l));
    }
    return out;
}

// Each branch calls ratecalc once per price row and adds its return to runningTotal; without
// permit imprint, pcrate folds piece and pound into one rate.
void priceStandardLine(StatementCopy& c, const StandardLine& l) {
    StatementsLayer& s = c.s;
    if (!c.piecePoundRegime) {
        c.runningTotal += ratecalc(s, 0, l.level, l.entry, l.perPiece);
    } else if (!c.permitImprint) {
        c.runningTotal += ratecalc(s, 0, l.level, l.entry, pcrate(s, l.piece, l.pound));
    } else {
        c.runningTotal += ratecalc(s, 0, l.level, l.entry, l.piece);
        c.runningTotal += ratecalc(s, 1, l.level, l.entry, l.pound);
        auto& L = s.prices.statementLines;
        // The piece row is second to last, the two ratecalc calls having appended piece then pound
        // rows; the combined row takes its discount.
        const std::string pieceDiscount = L.lineDiscount[L.lineDiscount.size() - 2];
        const Money D = Money::exact(common::decimalOr0(pieceDiscount));
        // P is what this line's piece and pound rows added since the last combined row, as
        // previousTotal is only moved here; with P 2.5000 and discount 0.1200 the combined row
        // shows amount 2.6200 and postage 2.5000.
        const Money P = c.runningTotal - c.previousTotal;
        L.lineCount.push_back("0");
        L.lineAmount.push_back(fixedText((P + D).rounded(4), 4));
        L.lineDiscount.push_back(pieceDiscount);
        L.linePostage.push_back(fixedText(P.rounded(4), 4));
        c.previousTotal = c.runningTotal;
    }
}

// Counts the pieces of the rows in first..last-1 that exist and carry a discount, then multiplies
// them by the automation letter price at row offset + 4, column 1; discounted rows counting 100
// and 250 give 350 pieces.
std::pair<int, Money> fullServiceDiscount(const StatementsLayer& s, int first, int last) {
    const auto& L = s.prices.statementLines;
    int pieces = 0;
    for (int r = first; r < last && r < static_cast<int>(L.lineDiscount.size()); ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (!L.lineDiscount[i].empty()) pieces += static_cast<int>(common::decimalOr0(L.lineCount[i]));
    }
    return {pieces, priceMoney(s.priceTables.StandardLetterPrices.automation, standardRowOffset(s) + 4, 1).times(pieces)};
}

// Walks every mail type whose captionParts holds part, adding captions for both regimes and then
// the parcel surcharge rows.
std::vector<std::pair<int, std::string>> standardPartCaptions(const std::string& part) {
    static const std::map<std::string, std::string> levelNames = {
        {"5B", "5-Digit"}, {"3B", "3-Digit"}, {"5D", "5-Digit"},    {"3D", "3-Digit"}, {"AD", "ADC"},
        {"MD", "Mixed ADC"}, {"SB", "FSS"},  {"SD", "FSS"},         {"NDC", "NDC"},    {"MNDC", "Mixed NDC"},
        {"SCF", "SCF"}};
    static const std::map<std::string, std::string> entryNames = {
        {"None", "no entry discount"}, {"DNDC", "DNDC entry"}, {"DSCF", "DSCF entry"}};
    std::vector<std::pair<int, std::string>> out;
    auto add = [&](MailType type, bool piecePound, bool barcoded) {
        const Shape sh = lineShapeOf(type, barcoded);
        const bool lettersCode = statementRules(type).aadcLevels;
        const int first = piecePound ? sh.firstPiecePound : sh.firstPerPiece;
        if (first == 0) return;
        for (std::size_t k = 0; k < sh.lines.size(); ++k) {
            const auto& [level, entry] = sh.lines[k];
            // AB and MB follow the type's aadcLevels; any other level, and every entry, must be in
            // the maps, since at() throws std::out_of_range otherwise.
            std::string name = level == "AB" ? (lettersCode ? "AADC" : "ADC")
                               : level == "MB" ? (lettersCode ? "Mixed AADC" : "Mixed ADC")
                                               : levelNames.at(level);
            out.emplace_back(formRow(sh, k, piecePound),
                             name + ", " + entryNames.at(entry) + (piecePound ? " (piece/pound)" : ""));
        }
    };
    for (const MailTypeRow& row : mailTypeTable()) {
        const StatementRules& rules = statementRules(row.type);
        const std::string_view parts = rules.captionParts;
        const std::size_t at = parts.find(part);
        // An empty part is skipped, since find("") returns 0 and would match every type.
        if (part.empty() || at == std::string_view::npos) continue;
        // Found at the start, the part captions the barcoded set, anywhere else the nonbarcoded
        // one: captionParts "DE" with part "E" gives at 1.
        add(row.type, false, at == 0);
        add(row.type, true, at == 0);
        const StandardParcelPart& parcel = rules.parcelPart;
        // Without a piece/pound surcharge row a type gets no surcharge captions; the per-piece one
        // also needs per-piece rows.
        if (parcel.piecePoundSurchargeRow == 0) continue;
        if (rules.firstPerPieceRow > 0) out.emplace_back(parcel.perPieceSurchargeRow, "Nonbarcoded parcel surcharge");
        out.emplace_back(parcel.piecePoundSurchargeRow, "Nonbarcoded parcel surcharge (piece/pound)");
    }
    return out;
}

}  // namespace tallymark
