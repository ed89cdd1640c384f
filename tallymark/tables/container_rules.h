#pragma once
// What the capacity passes after the levels and the destination-entry levels do for each
// mail type, one row a type: the package cap, the letter tray, sack and package minimums,
// and which entry levels a type's containers can reach.

#include "tallymark/tables/mail_types.h"
#include "tallymark/tables/minimum_columns.h"

namespace tallymark {

// When the pieces travel as loose parcels, each its own package.
enum class LooseParcels : uint8_t {
    Never,
    Always,
    WhenHeavy,  // from the type's heavy weight on
};

struct ContainerRules {
    MailType type;
    LooseParcels loose;
    bool capsPackages;  // the package cap cuts the packages that are not loose parcels
    // The minimum the cap keeps in a part it cuts off, for a 5-digit package and for the others.
    MinimumColumn capFiveDigitMinimum;
    MinimumColumn capMinimum;
    int32_t trayPackageMinimum;  // what a letter tray's cut keeps of a package
    MinimumColumn sackMinimum;
    MinimumColumn sackPackageMinimum;  // not for loose parcels: one piece each
    bool sackLimitsByLevel;  // a sack's minimum and capacity follow its level (the Periodicals sack rules)
};

// The destination-entry levels a type's containers can reach.
enum class EntryLevels : uint8_t {
    None,
    ByEntryOffice,      // DDU by the entry office's schemes, DADC at NDC entry, DSCF at SCF entry
    ByServingFacility,  // DSCF by the mailer's SCF, DNDC by the ASF or NDC that serves the mailer
};

struct EntryRules {
    MailType type;
    EntryLevels levels;
    bool adcEntryAtNdc;  // ByEntryOffice: a container entered at an NDC can reach DADC
    // ByServingFacility: a mixed container of a mailer served by an ASF can reach DNDC.
    bool mixedNdcEntryWhenAsfServed;
};

const ContainerRules& containerRules(MailType t);
const EntryRules& entryRules(MailType t);

}  // namespace tallymark
