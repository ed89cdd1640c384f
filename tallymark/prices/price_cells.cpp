// Reads price cells as numbers, refusing empty ones, and picks the row and column of a price line.
#include "tallymark/prices/price_cells.h"

#include <cmath>

#include "common/text.h"
#include "tallymark/presort/presort_common.h"
#include "tallymark/prices/prices_layer.h"

namespace tallymark {

// Names the block and the [row,col] cell, so the missing price can be found in the tables.
std::string noPriceMessage(const std::string& block, int row, int col) {
    return "This mailing needs a price that is not in Tallymark's price tables (" + block + " [" +
           std::to_string(row) + "," + std::to_string(col) + "]). The postage cannot be computed.";
}

// Out-of-range and empty cells both throw NoPrice. Otherwise the returned reference points into
// the block, so it lives only as long as the block.
const std::string& priceText(const PriceBlock& b, int row, int col) {
    if (!b.inBounds(row, col) || b.at(row, col).empty()) throw NoPrice(noPriceMessage(b.name(), row, col));
    return b.at(row, col);
}

// A cell whose text does not parse as a decimal throws the same NoPrice message as a missing cell.
double priceValue(const PriceBlock& b, int row, int col) {
    const auto v = common::parseDecimal(priceText(b, row, col));
    if (!v) throw NoPrice(noPriceMessage(b.name(), row, col));
    return *v;
}

Money priceMoney(const PriceBlock& b, int row, int col) { return Money::exact(priceValue(b, row, col)); }

// Noncommercial prices sit 10 rows below the commercial ones; categoryRow adds this offset.
int standardRowOffset(const PricesLayer& s) { return s.settings.MailTypeSettings.commercialPrices() ? 0 : 10; }

namespace {

// A text and the number it stands for.
struct TextNumber {
    const char* text;
    int number;
};

// The first match wins, and unknown text maps to 0, which none of these tables uses as a number.
template <std::size_t N>
int numberOf(const TextNumber (&rows)[N], const std::string& text) {
    for (const TextNumber& r : rows)
        if (text == r.text) return r.number;
    return 0;
}

constexpr TextNumber kEntryIndexes[] = {{"None", 1}, {"DNDC", 2}, {"DSCF", 3}};

// Barcoded, nonbarcoded and facility forms of a level share a column: "AB", "AD" and "NDC" all
// give 2.
constexpr TextNumber kLevelColumns[] = {
    {"MB", 1}, {"MD", 1}, {"MNDC", 1}, {"AB", 2}, {"AD", 2}, {"NDC", 2}, {"3B", 3},
    {"3D", 3}, {"SCF", 3}, {"5B", 4},  {"5D", 4}, {"SB", 5}, {"SD", 5},
};

// The barcoded and nonbarcoded forms of a level share a piece-price row; "SD" and "SB" both give
// row 9.
constexpr TextNumber kPeriodicalPieceRows[] = {
    {"5D", 1}, {"5B", 1}, {"3D", 2}, {"3B", 2}, {"AD", 3}, {"AB", 3}, {"MD", 4}, {"MB", 4}, {"SD", 9}, {"SB", 9},
};

struct LevelEntryColumn {
    const char *level, *entry;
    int column;
};

// Only these level and entry pairs have a lightweight column, so ("SCF", "None") gives 0.
constexpr LevelEntryColumn kLightweightColumns[] = {
    {"MNDC", "None", 1}, {"NDC", "None", 2}, {"NDC", "DNDC", 3}, {"SCF", "DNDC", 4},
    {"SCF", "DSCF", 5},  {"5D", "DNDC", 6},  {"5D", "DSCF", 7},
};

}  // namespace

int entryIndex(const std::string& entry) { return numberOf(kEntryIndexes, entry); }

int levelColumn(const std::string& l) { return numberOf(kLevelColumns, l); }

// Rounds up to whole ounces, with a 1e-9 allowance so a weight a hair above a whole number stays
// there: 2.3 gives 3, and 2.0000000001 gives 2. Zero, negative and NaN weights give 0, because !(w
// > 0) also catches NaN.
int ouncesStep(double w) {
    if (!(w > 0)) return 0;
    return static_cast<int>(std::ceil(w - 1e-9));
}

// Postcards always give 5. Letters at minimum weight give 1; otherwise they step by ounce band, so
// 2.5 oz gives 3 and anything over 3 oz gives 4. Flats at minimum weight give 1, and all other
// cases use ouncesStep.
int firstClassStep(const PricesLayer& s) {
    const auto& mt = s.settings.MailTypeSettings;
    const SizeCategory size = mt.sizeCategory();
    if (size == SizeCategory::Letters || size == SizeCategory::Postcards) {
        if (size == SizeCategory::Postcards) return 5;
        if (mt.minimumWeight()) return 1;
        const double w = pieceWeight(s);
        if (!(w > 0)) return 0;
        return w <= 1.0 ? 1 : w <= 2.0 ? 2 : w <= 3.0 ? 3 : 4;
    }
    if (size == SizeCategory::Flats && mt.minimumWeight()) return 1;
    return ouncesStep(pieceWeight(s));
}

int lightweightColumn(const std::string& level, const std::string& entry) {
    for (const LevelEntryColumn& c : kLightweightColumns)
        if (level == c.level && entry == c.entry) return c.column;
    return 0;
}

int periodicalPieceRow(const std::string& l) { return numberOf(kPeriodicalPieceRows, l); }

// Adds the offset only for rows that depend on the category, so row 3 becomes 13 under
// noncommercial prices.
int categoryRow(const PricesLayer& s, CategoryRow r) { return r.row + (r.byCategory ? standardRowOffset(s) : 0); }

// Maps each id to its block; None leaves the switch and returns a shared empty block.
const PriceBlock& priceBlock(const PriceTables& t, PriceBlockId id) {
    switch (id) {
        case PriceBlockId::StandardLettersMachinable: return t.StandardLetterPrices.machinable;
        case PriceBlockId::StandardLettersAutomation: return t.StandardLetterPrices.automation;
        case PriceBlockId::StandardLettersNonmachinable: return t.StandardLetterPrices.nonmachinable;
        case PriceBlockId::StandardNonbarcodedFlats: return t.StandardNonletterPrices.nonbarcodedFlats;
        case PriceBlockId::StandardBarcodedFlats: return t.StandardNonletterPrices.barcodedFlats;
        case PriceBlockId::StandardMarketingParcels: return t.StandardNonletterPrices.marketingParcels;
        case PriceBlockId::StandardIrregularParcels: return t.StandardNonletterPrices.irregularParcels;
        case PriceBlockId::FirstClassLettersMachinable: return t.FirstClassPrices.lettersMachinable;
        case PriceBlockId::FirstClassLettersAutomation: return t.FirstClassPrices.lettersAutomation;
        case PriceBlockId::FirstClassFlatsNonautomation: return t.FirstClassPrices.flatsNonautomation;
        case PriceBlockId::FirstClassFlatsAutomation: return t.FirstClassPrices.flatsAutomation;
        case PriceBlockId::FirstClassParcels: return t.FirstClassPrices.parcels;
        case PriceBlockId::Lightweight: return t.ParcelSelectLightweightPrices;
        case PriceBlockId::None: break;
    }
    // An empty block: any cell read from it is a missing price.
    static const PriceBlock none;
    return none;
}

std::string unpricedCategoryMessage(const PricesLayer& s) { return unpricedCategoryMessage(s, s.presort.mailType); }

// Returns empty when the type is unknown or commercial prices apply. Otherwise it returns the
// rule's refusal text, or empty when the rule has none.
std::string unpricedCategoryMessage(const PricesLayer& s, std::optional<MailType> type) {
    // The tables lack the nonprofit prices of some categories.
    if (!type || s.settings.MailTypeSettings.commercialPrices()) return {};
    const char* refusal = priceRules(*type).nonprofitUnpriced;
    return refusal ? refusal : std::string();
}

}  // namespace tallymark
