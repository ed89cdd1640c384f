#pragma once
// How the first pages of the instructions compute a mailing's postage, one row a type:
// the names of its price lines, how the lines run, its retail comparison and the
// Periodicals in-county price level.

#include "tallymark/tables/mail_types.h"

namespace tallymark {

// The level text of a price line.
enum class FrontLevelNames : uint8_t {
    AadcOnly,                        // "AADC" at the AADC level, "Mixed AADC" otherwise
    AutomationLetters,               // "5-Digit" ... "Mixed AADC"
    AutomationLettersNamedPerPiece,  // the same, priced per piece followed by "Letter"
    Presorted,                       // one "Presorted" line
    MixedSingle,                     // "Mixed/Single", its shape surcharge line "Parcel Surcharge"
    ParcelLevels,                    // "NDC", "Mixed NDC", "5-digit", "SCF"
    FlatLevels,                      // "FSS Other", "5-digit" ... "Mixed ADC"
};

// How the price lines follow each other.
enum class FrontLineRun : uint8_t {
    EntryGroups,             // the first line of each entry group starts it
    EntryGroupsFromFssLine,  // an entry group starts only with its FSS line
    Stepped,                 // no groups: each line a step below the last
    OneBlock,                // no groups: the lines run together under the first
};

struct FrontPageRules {
    MailType type;
    FrontLevelNames levelNames;
    FrontLineRun lineRun;
    // Barcoded and nonbarcoded pieces are computed in parts of their own, set closer.
    bool partsByBarcoding;
    // Nonmachinable pieces compare with the retail parcel prices instead of the flat ones.
    bool nonmachinableRetailAsParcels;
    // The retail letter price they compare with includes the nonmachinable surcharge.
    bool retailNonmachinableSurcharge;
    // The price level of the Periodicals in-county piece lines; empty: none.
    const char* inCountyPriceLevel;
};

const FrontPageRules& frontPageRules(MailType t);

}  // namespace tallymark
