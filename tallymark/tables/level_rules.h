#pragma once
// What the levels do for each mail type, one table a level and one row a type: the package
// and container minimums, the schemes bundled by, the charts read and the price levels set.

#include "tallymark/tables/mail_types.h"
#include "tallymark/tables/minimum_columns.h"

namespace tallymark {

// Which mailings make 5-digit packages at all.
enum class FiveDigitPackages : uint8_t {
    Never,
    Always,
    ScfOrNdcEntryOnly,  // parcels: only when entered at an SCF or NDC
};

// The sticker the progress picture shows for the level.
enum class FiveDigitSticker : uint8_t {
    None,
    FiveDigit,     // "5"
    ThreeOrMixed,  // "3" or "A", as the preferences keep the local 3-digit trays
};

// Which packages of a type are cut to the size of a tray.
enum class TrayCut : uint8_t {
    None,
    LetterTray,       // a letter or EMM tray (at the ADC level 150 pieces for the first, then full trays)
    ShortLetterTray,  // a 1-foot or EMM tray, a 2-foot one for more than a 1-foot tray holds
    FlatTray,
};

// When a scheme list is used.
enum class SchemeUse : uint8_t { Never, Always, MachinableOnly };

// A price level for barcoded and for nonbarcoded packages; empty: none.
struct RatePair {
    const char* barcoded;
    const char* nonbarcoded;
    const char* of(bool nonbarcodedPackage) const { return nonbarcodedPackage ? nonbarcoded : barcoded; }
};

struct FiveDigitRules {
    MailType type;
    FiveDigitPackages packages;
    FiveDigitSticker sticker;
    MinimumColumn containerMinimum;
    bool repeatTakesFullTray;  // a second tray of one destination needs a full tray's count
    MinimumColumn packageMinimum;
    TrayCut trayCut;
    SchemeUse fssBundles;
    SchemeUse fiveDigitSchemes;
    RatePair fssRate;
    RatePair fiveDigitRate;
    bool schemeContainersAsFiveDigit;  // scheme trays are labelled with the 5-digit level
};

// A price level by the pieces a container holds: `reached` from the minimum on (the fixed
// one, or the level's container minimum when it is 0), else `below`.
struct HeldRate {
    const char* reached;
    const char* below;
    int32_t minimum;
};

struct ThreeDigitRules {
    MailType type;
    MinimumColumn containerMinimum;
    bool repeatTakesFullTray;
    MinimumColumn packageMinimum;
    TrayCut trayCut;  // a letter tray may be a short one when the pieces fit it
    bool groupingShowsProgress;
    RatePair ownLevelRate;   // for the packages priced by their own level
    HeldRate containerRate;  // for the others, by their 3-digit container
    // The automation letters' 3-digit scheme trays: the pieces a scheme group needs for a
    // package, and the price of a package in a tray under 150 pieces.
    int32_t schemeGroupMinimum;
    const char* schemeTrayBelowRate;
};

struct AdcRules {
    MailType type;
    bool scfLooseParcelSacks;  // the SCF level sacks loose parcels rather than packages
    MinimumColumn containerMinimum;
    MinimumColumn packageMinimum;
    TrayCut trayCut;
    RatePair ownLevelRate;           // for the packages priced by their own level
    const char* containerRate;       // for the others, in an ADC container
};

// The labeling list and chart a mixed container's label comes from.
enum class MixedLabel : uint8_t {
    NonNdcLetters,            // the non-NDC list, the letters' chart
    NonNdcPeriodicalLetters,  // the non-NDC list, the Periodicals letters' chart
    MixedAdc,                 // the mixed ADC list and chart
    PeriodicalMixedAdc,       // the mixed ADC list, the Periodicals chart
    Ndc,                      // the NDC list and chart
    OriginMixed,              // origin mixed ADC of the mailer's prefix
    OriginMixedOfEntry,       // the same, of the entry facility's prefix at NDC entry
};

struct ResidualRules {
    MailType type;
    MixedLabel label;
    bool ndcEntryAadcLabel;    // at NDC entry the label comes from the NDC AADC list
    const char* packageLevel;  // of the mixed packages
    const char* containerLevel;
    bool originMixedBarcodingApart;  // origin mixed packages keep nonbarcoded pieces apart
    RatePair originMixedRate;
    RatePair ownLevelRate;      // for the packages priced by their own level
    const char* containerRate;  // for the others, in a mixed container
};

// The AADC chart a level reads: the Standard (aadschrt) or the First-Class one (aadfchrt).
enum class AadcChart : uint8_t { None, Standard, FirstClass };

struct AadcRules {
    MailType type;
    AadcChart groupChart;  // the chart the AADC groups key ZIP groups by
    int32_t groupMinimum;  // the pieces an AADC group needs for a package
    AadcChart trayChart;   // the chart the trays key free packages by; none: by their destination's number
    // Trays by the letter tray capacity, a 1-foot tray below a full tray's count; else 150 pieces.
    bool traysByCapacity;
    AadcChart destinationChart;  // the chart the AADC packages' destinations are read again from
    const char* trayRate;        // for a package of an AADC tray without a price level
};

// The parcel entry level: one sack to the ASF or NDC that serves the mailer.
struct ParcelEntryRules {
    MailType type;
    MinimumColumn sackMinimum;
    const char* rate;
    bool ndcServedSack;  // a mailer served by an NDC rather than an ASF gets the sack too
};

// The FSS facility sacks of the flats.
struct FacilityRules {
    MailType type;
    MinimumColumn sackMinimum;
};

const FiveDigitRules& fiveDigitRules(MailType t);
const std::array<FiveDigitRules, kMailTypeCount>& fiveDigitRulesTable();
const ThreeDigitRules& threeDigitRules(MailType t);
const AdcRules& adcRules(MailType t);
const ResidualRules& residualRules(MailType t);
const AadcRules& aadcRules(MailType t);
const ParcelEntryRules& parcelEntryRules(MailType t);
const FacilityRules& facilityRules(MailType t);

}  // namespace tallymark
