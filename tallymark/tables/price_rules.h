#pragma once
// How each mail type is priced, one row a type: the blocks, levels and entries of its
// Standard, First-Class and Lightweight price lines, its piece/pound regime, its
// full-service discount cell, and the Periodicals rules of its in-county and
// outside-county lines.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "tallymark/settings/settings.h"
#include "tallymark/tables/mail_types.h"

namespace tallymark {

// The price block a line's piece price (or a discount) comes from.
enum class PriceBlockId : uint8_t {
    None,
    StandardLettersMachinable,
    StandardLettersAutomation,
    StandardLettersNonmachinable,
    StandardNonbarcodedFlats,
    StandardBarcodedFlats,
    StandardMarketingParcels,
    StandardIrregularParcels,
    FirstClassLettersMachinable,
    FirstClassLettersAutomation,
    FirstClassFlatsNonautomation,
    FirstClassFlatsAutomation,
    FirstClassParcels,
    Lightweight,
};

// A row of a block: the commercial category's row, ten rows further down for the others
// when byCategory is set.
struct CategoryRow {
    int8_t row;
    bool byCategory;
};

// How a type's price lines run and which cells price them.
enum class PriceLineLayout : uint8_t {
    None,  // priced by zone or by the Periodicals computation
    // Each level at each entry ("None", "DNDC", "DSCF"), the last (mixed) one not at "DSCF":
    // the block's row of the category and entry, the level's column.
    LevelsAtEachEntry,
    // The parcel level and entry pairs, priced as LevelsAtEachEntry.
    ParcelEntries,
    // Each level at "None": the block's row of the piece weight's step, the level's column.
    WeightStepByLevel,
    // One level at "None": the block's row of the piece weight's step, its only column.
    WeightStep,
    // The parcel level and entry pairs: the row of the whole ounces, the pair's column.
    LightweightEntries,
};

// A set of lines priced from one block.
struct PriceGroup {
    PriceBlockId block;
    std::array<const char*, 5> levels;  // in the lines' order; unused places empty
    // Its row of the Standard piece/pound prices; row 0: the piece price as per piece,
    // and no pound price.
    CategoryRow poundRow;
    // Priced per piece from its block, or by piece and pound only.
    bool hasLines() const { return block != PriceBlockId::None || poundRow.row != 0; }
};

// Whether a type has price lines in each regime.
enum class LinesPriced : uint8_t {
    Always,
    PerPieceOnly,
    PiecePoundOnly,
    UnlessPiecePoundWithPermit,  // the statement prices them apart then
};

// When the pieces are priced by piece and pound rather than per piece.
enum class PiecePoundRegime : uint8_t {
    Never,
    Always,
    HeavyEnteredWeight,  // a piece weight entered above kPiecePoundAboveMicroOunces
};
inline constexpr long long kPiecePoundAboveMicroOunces = 3'300'000;

// A price cell by block and row, in the block's first column.
struct PriceCell {
    PriceBlockId block;
    CategoryRow row;
};

// Which Periodicals copies count as barcoded for the in-county prices.
enum class CopyBarcoding : uint8_t {
    Nonbarcoded,
    Barcoded,
    // By each package's nonbarcoded flag; the statement then counts the in-county copies and
    // the full-service copies apart by barcoding.
    ByPackage,
};

// A PeriodicalPiecePrices cell of an outside-county piece line; code nullptr: a row the
// statement leaves empty.
struct PeriodicalPieceLine {
    const char* code;
    int row, col;
};

struct PeriodicalRules {
    // Letters priced by their tray: the tray's level gives the bundle and in-county prices,
    // a full tray pays no bundle charge, and a tray's bundles are counted once.
    bool trayPriced;
    // At NDC entry a destination shares the mailer's ADC by the automation letters' AADC chart
    // rather than the Periodicals ADC chart.
    bool zoneByAadcChart;
    CopyBarcoding copies;
    int8_t inCountyColumn;  // of the PeriodicalPiecePrices in-county rows
    // The outside-county piece lines in the form's order, for machinable pieces and for others.
    std::span<const PeriodicalPieceLine> machinableLines, otherLines;
    bool barcodingApart() const { return copies == CopyBarcoding::ByPackage; }
};

// The rules of the types that are not Periodicals.
inline constexpr PeriodicalRules kNotPeriodical{false, false, CopyBarcoding::Nonbarcoded, 2, {}, {}};

struct PriceRules {
    MailType type;
    PriceLineLayout layout;
    PriceGroup barcoded, nonbarcoded;
    LinesPriced linesPriced;
    // The nonbarcoded group's first level (the FSS one) is priced only for machinable pieces.
    bool fssLevelMachinableOnly;
    bool scfLevel;  // the parcel lines price the SCF level at DNDC and DSCF
    // A second line at the First-Class parcels' irregular shape surcharge.
    bool irregularShapeSurcharge;
    // The nonbarcoded parcel surcharge, whenever the type has price lines.
    bool nonbarcodedSurcharge;
    PiecePoundRegime piecePound;
    PriceCell fullServiceDiscount;  // block None: no discount
    // The message refusing a mailing at nonprofit prices, which the tables lack; nullptr:
    // they hold them.
    const char* nonprofitUnpriced;
    PeriodicalRules periodical;
    // The content identifier and tag line of a pair are chosen by whether the pieces are
    // heavy (isHeavy) rather than by the weekly Periodicals setting.
    bool contentPairByHeavyWeight;
};

const PriceRules& priceRules(MailType t);
// The Periodicals rules of a type, those of no Periodicals type before a type is chosen.
const PeriodicalRules& periodicalRules(std::optional<MailType> t);

// Whether a mailing of the type with these settings is priced by piece and pound.
bool pricedByPieceAndPound(MailType t, const MailTypeFile& mailType);

}  // namespace tallymark
