#include "tallymark/statements/standard_lines.h"

#include <map>

#include "common/text.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/price_lines.h"
#include "tallymark/statements/statements_layer.h"
#include "tallymark/statements/statement_print.h"

namespace tallymark {

namespace {

struct Shape {
    std::vector<std::pair<std::string, std::string>> lines;  // level, entry
    int firstPerPiece = 0, firstPiecePound = 0;
    bool gapBetweenEntries = false;  // one form row skipped between the entry groups
};

// Three entry groups, finest level first; the DSCF group has no mixed line.
std::vector<std::pair<std::string, std::string>> groups(const std::vector<std::string>& levels) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const char* e : {"None", "DNDC", "DSCF"})
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (!(std::string(e) == "DSCF" && i + 1 == levels.size())) out.emplace_back(levels[i], e);
    return out;
}

std::vector<std::pair<std::string, std::string>> parcelLines(bool scf) {
    std::vector<std::pair<std::string, std::string>> out = {{"NDC", "None"}, {"MNDC", "None"}, {"5D", "DNDC"}};
    if (scf) out.emplace_back("SCF", "DNDC");
    out.emplace_back("NDC", "DNDC");
    out.emplace_back("5D", "DSCF");
    if (scf) out.emplace_back("SCF", "DSCF");
    return out;
}

// The barcoded flats' lines: the barcoded code's, or the co-sacked code's barcoded set.
bool barcodedFlats(MailType t, bool barcoded) {
    const Barcoding b = mailTypeRow(t).barcoding;
    return b == Barcoding::Barcoded || (b == Barcoding::CoSacked && barcoded);
}

Shape lineShapeOf(MailType t, bool barcoded) {
    switch (t) {
    case MailType::SAL: return {groups({"5B", "3B", "AB", "MB"}), 1, 12};
    case MailType::SNML: return {groups({"5D", "3D", "AD", "MD"}), 6, 17};
    case MailType::SML: return {groups({"AB", "MB"}), 1, 0};
    case MailType::SAF:
    case MailType::SNAF:
    case MailType::SCOF:
        if (barcodedFlats(t, barcoded)) return {groups({"SB", "5B", "3B", "AB", "MB"}), 2, 21, true};
        return {groups({"SD", "5D", "3D", "AD", "MD"}), 2, 21, true};
    case MailType::SMKP:
    case MailType::SIP: return {parcelLines(true), 1, 10};
    case MailType::SMP: return {parcelLines(false), 0, 1};
    default: return {};
    }
}

// The per-piece regime's price block; nothing for machinable parcels.
const PriceBlock* perPieceBlock(const PriceTables& t, MailType type, bool barcoded) {
    switch (type) {
    case MailType::SAL: return &t.StandardLetterPrices.automation;
    case MailType::SNML: return &t.StandardLetterPrices.nonmachinable;
    case MailType::SML: return &t.StandardLetterPrices.machinable;
    case MailType::SAF:
    case MailType::SNAF:
    case MailType::SCOF:
        return barcodedFlats(type, barcoded) ? &t.StandardNonletterPrices.barcodedFlats
                                             : &t.StandardNonletterPrices.nonbarcodedFlats;
    case MailType::SMKP: return &t.StandardNonletterPrices.marketingParcels;
    case MailType::SIP: return &t.StandardNonletterPrices.irregularParcels;
    default: return nullptr;
    }
}

// The piece/pound table's row of a parcel code.
int parcelPoundRow(MailType type, PriceCategory category) {
    if (type == MailType::SMKP) return category == PriceCategory::Commercial ? 5 : 15;
    return type == MailType::SIP ? 16 : 17;
}

int formRow(const Shape& sh, std::size_t k, bool piecePound) {
    const int first = piecePound ? sh.firstPiecePound : sh.firstPerPiece;
    int gap = 0;
    if (sh.gapBetweenEntries)
        for (std::size_t i = 1; i <= k; ++i)
            if (sh.lines[i].second != sh.lines[i - 1].second) ++gap;
    return first + static_cast<int>(k) + gap;
}

}  // namespace

std::vector<StandardLine> standardLines(const StatementsLayer& s, MailType type, bool piecePound, bool barcoded) {
    const Shape sh = lineShapeOf(type, barcoded);
    const auto& t = s.priceTables;
    const int R = standardRowOffset(s);
    const PriceCategory category = s.settings.MailTypeSettings.priceCategory();
    const bool letters = shapeOf(type) == MailShape::Letters;
    const bool flats = shapeOf(type) == MailShape::Flats;
    const bool barcodedSet = barcodedFlats(type, barcoded);
    const auto& pp3 = t.StandardPiecePoundPrices;
    std::vector<StandardLine> out;
    for (std::size_t k = 0; k < sh.lines.size(); ++k) {
        const auto& [level, entry] = sh.lines[k];
        StandardLine l;
        l.level = level;
        l.entry = entry;
        l.formRow = formRow(sh, k, piecePound);
        const int e = entryIndex(entry), col = levelColumn(level);
        if (!piecePound) {
            if (const PriceBlock* block = perPieceBlock(t, type, barcoded)) l.perPiece = priceText(*block, e + R, col);
        } else if (type == MailType::SAL) {
            l.piece = priceText(t.StandardLetterPrices.automation, e + R, col);
            l.pound = ".000";
        } else if (letters) {
            l.piece = priceText(pp3, 3 + R, col);
            l.pound = priceText(pp3, 3 + R, 4 + e);
        } else if (flats) {
            const int row = (barcodedSet ? 2 : 1) + R;
            if (col == 5) {
                l.piece = priceText(t.StandardFssPiecePoundPrices, row, e);
                l.pound = priceText(t.StandardFssPiecePoundPrices, row, 3 + e);
            } else {
                l.piece = priceText(pp3, row, col);
                l.pound = priceText(pp3, row, 4 + e);
            }
        } else {
            const int Z = parcelPoundRow(type, category);
            l.piece = priceText(pp3, Z, col);
            l.pound = priceText(pp3, Z, 4 + e);
        }
        out.push_back(std::move(l));
    }
    return out;
}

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
        const std::string pieceDiscount = L.lineDiscount[L.lineDiscount.size() - 2];
        const double D = common::decimalOr0(pieceDiscount);
        const double P = c.runningTotal - c.previousTotal;
        L.lineCount.push_back("0");
        L.lineAmount.push_back(fixedText(P + D, 9, 4));
        L.lineDiscount.push_back(pieceDiscount);
        L.linePostage.push_back(fixedText(P, 9, 4));
        c.previousTotal = c.runningTotal;
    }
}

std::pair<int, double> fullServiceDiscount(const StatementsLayer& s, int first, int last) {
    const auto& L = s.prices.statementLines;
    int pieces = 0;
    for (int r = first; r < last && r < static_cast<int>(L.lineDiscount.size()); ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (!L.lineDiscount[i].empty()) pieces += static_cast<int>(common::decimalOr0(L.lineCount[i]));
    }
    const double perPiece = priceValue(s.priceTables.StandardLetterPrices.automation, standardRowOffset(s) + 4, 1);
    return {pieces, pieces * perPiece};
}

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
        const bool lettersCode = type == MailType::SAL || type == MailType::SML;
        const int first = piecePound ? sh.firstPiecePound : sh.firstPerPiece;
        if (first == 0) return;
        for (std::size_t k = 0; k < sh.lines.size(); ++k) {
            const auto& [level, entry] = sh.lines[k];
            std::string name = level == "AB" ? (lettersCode ? "AADC" : "ADC")
                               : level == "MB" ? (lettersCode ? "Mixed AADC" : "Mixed ADC")
                                               : levelNames.at(level);
            out.emplace_back(formRow(sh, k, piecePound),
                             name + ", " + entryNames.at(entry) + (piecePound ? " (piece/pound)" : ""));
        }
    };
    if (part == "A") {
        add(MailType::SAL, false, true);
        add(MailType::SAL, true, true);
    } else if (part == "B") {
        add(MailType::SML, false, true);
        add(MailType::SNML, false, true);
        add(MailType::SNML, true, true);
    } else if (part == "D" || part == "E") {
        add(MailType::SCOF, false, part == "D");
        add(MailType::SCOF, true, part == "D");
    } else if (part == "G" || part == "J") {
        add(MailType::SMKP, false, true);
        add(MailType::SMKP, true, true);
        out.emplace_back(9, "Nonbarcoded parcel surcharge");
        out.emplace_back(18, "Nonbarcoded parcel surcharge (piece/pound)");
    } else if (part == "I") {
        add(MailType::SMP, true, true);
        out.emplace_back(7, "Nonbarcoded parcel surcharge (piece/pound)");
    }
    return out;
}

}  // namespace tallymark
