// How the first pages of the instructions compute each of the 28 mail types' postage.
#include "tallymark/tables/front_page_rules.h"

#include "tallymark/tables/type_rows.h"

namespace tallymark {

namespace {

using T = MailType;
using N = FrontLevelNames;
using R = FrontLineRun;

// Cells are positional, following FrontPageRules' field order. SNAF alone starts entry groups at
// its FSS line and compares nonmachinable pieces with retail parcel prices. SNML alone adds the
// nonmachinable surcharge to its retail letter price. Only SCOF and PCOF split their parts by
// barcoding. Among FAL to FIP, every row steps except FAF, which runs as one block. Only PAL,
// PNAL, PAF, PNAF and PIP name an in-county price level; "" means none.
constexpr TypeRows<FrontPageRules> kRows = {{
    // type, level names, line run, parts by barcoding, nonmachinable retail as parcels,
    // retail nonmachinable surcharge, in-county price level
    {T::SAL, N::AutomationLettersNamedPerPiece, R::EntryGroups, false, false, false, ""},
    {T::SML, N::AadcOnly, R::EntryGroups, false, false, false, ""},
    {T::SNML, N::FlatLevels, R::EntryGroups, false, false, true, ""},
    {T::SAF, N::FlatLevels, R::EntryGroups, false, false, false, ""},
    {T::SNAF, N::FlatLevels, R::EntryGroupsFromFssLine, false, true, false, ""},
    {T::SCOF, N::FlatLevels, R::EntryGroups, true, false, false, ""},
    {T::SMKP, N::ParcelLevels, R::EntryGroups, false, false, false, ""},
    {T::SMP, N::ParcelLevels, R::EntryGroups, false, false, false, ""},
    {T::SIP, N::ParcelLevels, R::EntryGroups, false, false, false, ""},
    {T::FAL, N::AutomationLetters, R::Stepped, false, false, false, ""},
    {T::FML, N::Presorted, R::Stepped, false, false, false, ""},
    {T::FAF, N::FlatLevels, R::OneBlock, false, false, false, ""},
    {T::FNAF, N::Presorted, R::Stepped, false, false, false, ""},
    {T::FMP, N::MixedSingle, R::Stepped, false, false, false, ""},
    {T::FIP, N::MixedSingle, R::Stepped, false, false, false, ""},
    {T::PAL, N::FlatLevels, R::EntryGroups, false, false, false, "Automation Letters"},
    {T::PNAL, N::FlatLevels, R::EntryGroups, false, false, false, "Nonautomation"},
    {T::PAF, N::FlatLevels, R::EntryGroups, false, false, false, "Automation Flats"},
    {T::PNAF, N::FlatLevels, R::EntryGroups, false, false, false, "Nonautomation"},
    // The co-sacked copies' in-county lines name both levels.
    {T::PCOF, N::FlatLevels, R::EntryGroups, true, false, false, ""},
    {T::PIP, N::ParcelLevels, R::EntryGroups, false, false, false, "Nonautomation"},
    {T::BAF, N::FlatLevels, R::EntryGroups, false, false, false, ""},
    {T::BNAF, N::FlatLevels, R::EntryGroups, false, false, false, ""},
    {T::BCOF, N::FlatLevels, R::EntryGroups, false, false, false, ""},
    {T::BMP, N::ParcelLevels, R::EntryGroups, false, false, false, ""},
    {T::BIP, N::ParcelLevels, R::EntryGroups, false, false, false, ""},
    {T::LMP, N::ParcelLevels, R::EntryGroups, false, false, false, ""},
    {T::LIP, N::ParcelLevels, R::EntryGroups, false, false, false, ""},
}};

// A compile-time check that fails the build with this message if rowsInTypeOrder rejects the
// table.
static_assert(rowsInTypeOrder(kRows), "one row per mail type, in the types' order");

}  // namespace

// Returns t's row of the table above, through rowOf.
const FrontPageRules& frontPageRules(MailType t) { return rowOf(kRows, t); }

}  // namespace tallymark
