// The capacity passes' and the entry levels' rules of the 28 mail types.
#include "tallymark/tables/container_rules.h"

#include "tallymark/tables/type_rows.h"

namespace tallymark {

namespace {

using T = MailType;
using L = LooseParcels;
using E = EntryLevels;

// Short local name, so table cells read fixed(10) instead of fixedMinimum(10).
constexpr MinimumColumn fixed(int32_t n) { return fixedMinimum(n); }
// The sack cut's Bound Printed Matter bundles: as kBoundFlatBundles, but 160 oz a bundle from
// 16 oz on.
constexpr MinimumColumn kBoundSackBundles{.rule = MinimumRule::WeightShare,
                                          .base = 10,
                                          .budget = 160,
                                          .fromOunces = 16,
                                          .fromInclusive = true,
                                          .atLeast = 2};

// Cells are positional and must follow ContainerRules' field order. In every Always loose-parcel
// row the sack package minimum is kNoMinimum, since each loose parcel is one piece. BIP is loose
// only when heavy and keeps kBoundSackBundles for its other packages. Only PAF, PNAF, PCOF and PIP
// cap at 6 and size sacks by level. Letter tray package minimums are 1 for SAL, SML, FAL, FML and
// PAL, and 6 for PNAL. BAF and BCOF take a fixed 20-piece sack minimum where BNAF uses
// kBoundFlatSacks.
constexpr std::array<ContainerRules, kMailTypeCount> kRows = {{
    // type, loose parcels, caps packages, cap minimum of a 5-digit package, of the others,
    // letter tray package minimum, sack minimum, sack package minimum, sack limits by level
    {T::SAL, L::Never, false, fixed(10), fixed(10), 1, kStandardFlatSacks, fixed(10), false},
    {T::SML, L::Never, false, fixed(10), fixed(10), 1, kStandardFlatSacks, fixed(10), false},
    {T::SNML, L::Never, true, fixed(10), fixed(10), 10, kStandardFlatSacks, fixed(10), false},
    {T::SAF, L::Never, true, kLightFlats, fixed(10), 10, kStandardFlatSacks, kLightFlats, false},
    {T::SNAF, L::Never, true, kLightFlats, fixed(10), 10, kStandardFlatSacks, kLightFlats, false},
    {T::SCOF, L::Never, true, kLightFlats, fixed(10), 10, kStandardFlatSacks, kLightFlats, false},
    {T::SMKP, L::Always, false, fixed(10), fixed(10), 10, kParcelSacks, kNoMinimum, false},
    {T::SMP, L::Always, false, fixed(10), fixed(10), 10, kParcelSacks, kNoMinimum, false},
    {T::SIP, L::Always, false, fixed(10), fixed(10), 10, kParcelSacks, kNoMinimum, false},
    {T::FAL, L::Never, false, fixed(10), fixed(10), 1, kStandardFlatSacks, fixed(10), false},
    {T::FML, L::Never, false, fixed(10), fixed(10), 1, kStandardFlatSacks, fixed(10), false},
    {T::FAF, L::Never, true, fixed(10), fixed(10), 10, kFlatTrayMinimum, fixed(10), false},
    {T::FNAF, L::Never, true, fixed(10), fixed(10), 10, kFlatTrayMinimum, fixed(10), false},
    {T::FMP, L::Always, false, fixed(10), fixed(10), 10, kParcelSacks, kNoMinimum, false},
    {T::FIP, L::Always, false, fixed(10), fixed(10), 10, kParcelSacks, kNoMinimum, false},
    {T::PAL, L::Never, false, fixed(10), fixed(10), 1, kStandardFlatSacks, fixed(10), false},
    {T::PNAL, L::Never, true, fixed(10), fixed(10), 6, kStandardFlatSacks, fixed(10), false},
    {T::PAF, L::Never, true, fixed(6), fixed(6), 10, kStandardFlatSacks, fixed(6), true},
    {T::PNAF, L::Never, true, fixed(6), fixed(6), 10, kStandardFlatSacks, fixed(6), true},
    {T::PCOF, L::Never, true, fixed(6), fixed(6), 10, kStandardFlatSacks, fixed(6), true},
    {T::PIP, L::Never, true, fixed(6), fixed(6), 10, kStandardFlatSacks, fixed(6), true},
    {T::BAF, L::Never, true, kBoundFlatBundles, kBoundFlatBundles, 10, fixed(20), kBoundSackBundles, false},
    {T::BNAF, L::Never, true, kBoundFlatBundles, kBoundFlatBundles, 10, kBoundFlatSacks, kBoundSackBundles, false},
    {T::BCOF, L::Never, true, kBoundFlatBundles, kBoundFlatBundles, 10, fixed(20), kBoundSackBundles, false},
    {T::BMP, L::Always, false, kBoundFlatBundles, kBoundFlatBundles, 10, kBoundParcelSacks, kNoMinimum, false},
    {T::BIP, L::WhenHeavy, true, kBoundFlatBundles, kBoundFlatBundles, 10, kBoundParcelSacks, kBoundSackBundles, false},
    {T::LMP, L::Always, false, fixed(10), fixed(10), 10, kParcelSacks, kNoMinimum, false},
    {T::LIP, L::Always, false, fixed(10), fixed(10), 10, kParcelSacks, kNoMinimum, false},
}};

// FAL to FIP reach no entry level. PAL to PIP use the entry office's levels, and PAL alone cannot
// reach DADC when entered at an NDC. Among the serving-facility rows, SAF, SNAF, SCOF and BAF to
// BCOF keep a mixed container out of DNDC for an ASF-served mailer. The adcEntryAtNdc cell is true
// on those rows too, although the header ties it to ByEntryOffice.
constexpr std::array<EntryRules, kMailTypeCount> kEntryRows = {{
    // type, entry levels, DADC at NDC entry, mixed DNDC when served by an ASF
    {T::SAL, E::ByServingFacility, true, true},
    {T::SML, E::ByServingFacility, true, true},
    {T::SNML, E::ByServingFacility, true, true},
    {T::SAF, E::ByServingFacility, true, false},
    {T::SNAF, E::ByServingFacility, true, false},
    {T::SCOF, E::ByServingFacility, true, false},
    {T::SMKP, E::ByServingFacility, true, true},
    {T::SMP, E::ByServingFacility, true, true},
    {T::SIP, E::ByServingFacility, true, true},
    {T::FAL, E::None, true, true},
    {T::FML, E::None, true, true},
    {T::FAF, E::None, true, true},
    {T::FNAF, E::None, true, true},
    {T::FMP, E::None, true, true},
    {T::FIP, E::None, true, true},
    {T::PAL, E::ByEntryOffice, false, true},
    {T::PNAL, E::ByEntryOffice, true, true},
    {T::PAF, E::ByEntryOffice, true, true},
    {T::PNAF, E::ByEntryOffice, true, true},
    {T::PCOF, E::ByEntryOffice, true, true},
    {T::PIP, E::ByEntryOffice, true, true},
    {T::BAF, E::ByServingFacility, true, false},
    {T::BNAF, E::ByServingFacility, true, false},
    {T::BCOF, E::ByServingFacility, true, false},
    {T::BMP, E::ByServingFacility, true, true},
    {T::BIP, E::ByServingFacility, true, true},
    {T::LMP, E::ByServingFacility, true, true},
    {T::LIP, E::ByServingFacility, true, true},
}};

// The build stops here with the given message if rowsInTypeOrder rejects either table, so any row
// edit must keep MailType order.
static_assert(rowsInTypeOrder(kRows) && rowsInTypeOrder(kEntryRows), "one row per mail type, in the types' order");

}  // namespace

// Each lookup returns t's row from the matching table above, through rowOf.
const ContainerRules& containerRules(MailType t) { return rowOf(kRows, t); }
const EntryRules& entryRules(MailType t) { return rowOf(kEntryRows, t); }

}  // namespace tallymark
