// What the instructions, tags and written lists decide by mail type, one row a type.
#include "tallymark/tables/report_rules.h"

#include "tallymark/tables/type_rows.h"

namespace tallymark {

namespace {

using T = MailType;

// Fields follow ReportRules in order. Most flags are set for only a few types. BIP alone is
// bundled below the heavy weight, and FML alone drops the postage category paragraph. PAL alone
// bands its groups as bundles and keeps SD apart from SB. SMKP alone carries the nonprofit
// hand-off code, and only BAF, BCOF, BMP and BIP force Intelligent Mail tags. An empty pave
// category gives the pave file no category code.
constexpr std::array<ReportRules, kMailTypeCount> kRows = {{
    // type, bundled below the heavy weight, postage category paragraph, trays of groups, groups
    // banded as bundles, SD shown as SB, Intelligent Mail tags only, AUTO tag corner, nonprofit
    // hand-off code, parcel container code, blank endorsement, pave category
    {T::SAL, false, true, false, false, true, false, true, false, false, true, "AG"},
    {T::SML, false, true, false, false, true, false, false, false, false, true, "AI"},
    {T::SNML, false, true, false, false, true, false, false, false, false, false, "AH"},
    {T::SAF, false, true, false, false, true, false, true, false, false, false, "AJ"},
    {T::SNAF, false, true, false, false, true, false, false, false, false, false, "AK"},
    {T::SCOF, false, true, false, false, true, false, true, false, false, false, "BE"},
    {T::SMKP, false, true, false, false, true, false, false, true, true, false, "BU"},
    {T::SMP, false, true, false, false, true, false, false, false, true, false, ""},
    {T::SIP, false, true, false, false, true, false, false, false, true, false, "AN"},
    {T::FAL, false, true, false, false, true, false, true, false, false, true, "AA"},
    {T::FML, false, false, true, false, true, false, false, false, false, false, "AC"},
    {T::FAF, false, true, false, false, true, false, false, false, false, false, "AD"},
    {T::FNAF, false, true, false, false, true, false, false, false, false, false, "AE"},
    {T::FMP, false, true, false, false, true, false, false, false, true, false, ""},
    {T::FIP, false, true, false, false, true, false, false, false, true, false, ""},
    {T::PAL, false, true, true, true, false, false, true, false, false, true, "AP"},
    {T::PNAL, false, true, false, false, true, false, false, false, false, false, "AQ"},
    {T::PAF, false, true, false, false, true, false, true, false, false, false, "AR"},
    {T::PNAF, false, true, false, false, true, false, false, false, false, false, "AS"},
    {T::PCOF, false, true, false, false, true, false, true, false, false, false, "BG"},
    {T::PIP, false, true, false, false, true, false, false, false, false, false, ""},
    {T::BAF, false, true, false, false, true, true, false, false, false, false, ""},
    {T::BNAF, false, true, false, false, true, false, false, false, false, false, ""},
    {T::BCOF, false, true, false, false, true, true, false, false, false, false, ""},
    {T::BMP, false, true, false, false, true, true, false, false, false, false, ""},
    {T::BIP, true, true, false, false, true, true, false, false, false, false, ""},
    {T::LMP, false, true, false, false, true, false, false, false, false, false, ""},
    {T::LIP, false, true, false, false, true, false, false, false, false, false, ""},
}};

// The row order is checked at compile time, and the direct index in reportRules depends on it.
static_assert(rowsInTypeOrder(kRows), "one row per mail type, in the types' order");

}  // namespace

// Indexes by the enum's numeric value, so each type gets its own row only while the static_assert
// above holds. A value at or past kMailTypeCount would read outside the array.
const ReportRules& reportRules(MailType t) { return kRows[static_cast<std::size_t>(t)]; }

}  // namespace tallymark
