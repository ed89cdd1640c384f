// Each mail type's Price Qualification Report columns, headings, totals and summary lines.
#include "tallymark/tables/qual_rules.h"

#include "tallymark/tables/type_rows.h"

namespace tallymark {

namespace {

using T = MailType;
using G = QualGroup;
using H = QualHeads;
using Bu = QualBundles;
using IC = QualInCounty;
using F = QualFss;

// y and n shorten the many flags so each row fits on two lines; read them as yes and no in the
// column order the comment below lists.
constexpr bool y = true, n = false;

// Fields follow QualRules in declaration order, so a new field must be added in the same place in
// every row. A 0 in the prices or zone x drops that heading or column: FML and FNAF print no
// Prices heading, and only PAL through BIP have a zone column. SCOF and PCOF always total an SB
// line but print no FSS summary line. PIP is the opposite: it prints no SB total, but gives
// machinable pieces a summary line.
constexpr TypeRows<QualRules> kRows = {{
    // type, group, parcels, tray size column, bundles, heads, heads at the heavy weight,
    // destination headings, prices x, running x, zone x, in-county price, BB x, BS x,
    // FSS: heading, total, summary line; package destination, group destination in its
    // group tray, 5-digit group destination, mixed zone as M, ZIP on the package row, ZIP
    // dash, tall summary, asterisk footnote, barcoded pieces meet the minimum
    {T::SAL, G::Letter, n, y, Bu::Shown, H::AutomationAadc, H::AutomationAadc, "Scheme", "Zips", 414, 540, 0,
     IC::None, 342, 342, n, F::Never, F::Never, n, y, y, n, y, n, n, y, n},
    {T::SML, G::Letter, n, y, Bu::Shown, H::MachinableAadc, H::MachinableAadc, "", "", 444, 540, 0,
     IC::None, 342, 342, n, F::Never, F::Never, n, y, y, n, y, n, n, y, n},
    {T::SNML, G::Letter, n, y, Bu::Shown, H::Nonautomation, H::Nonautomation, "Bndl", "Dest", 444, 540, 0,
     IC::None, 342, 342, n, F::Never, F::Never, y, y, y, n, n, y, n, y, n},
    {T::SAF, G::Flat, n, n, Bu::Shown, H::AutomationAdc, H::AutomationAdc, "Bndl", "Dest", 408, 540, 0,
     IC::None, 306, 342, y, F::Always, F::Always, y, y, y, n, n, y, n, y, n},
    {T::SNAF, G::Flat, n, n, Bu::Shown, H::Nonautomation, H::Nonautomation, "Bndl", "Dest", 408, 540, 0,
     IC::None, 342, 306, y, F::WhenMachinable, F::WhenMachinable, y, y, y, n, n, y, n, y, n},
    {T::SCOF, G::CoSacked, n, n, Bu::Shown, H::CoSacked, H::CoSacked, "Bndl", "Dest", 400, 540, 0,
     IC::None, 243, 513, n, F::Always, F::Never, y, y, y, n, n, y, y, y, y},
    {T::SMKP, G::Letter, y, n, Bu::Shown, H::IrregularParcels, H::MachinableParcels, "", "", 444, 540, 0,
     IC::None, 342, 342, n, F::Never, F::Never, y, y, y, n, n, y, n, y, n},
    {T::SMP, G::Letter, y, n, Bu::Shown, H::MachinableParcels, H::MachinableParcels, "", "", 444, 540, 0,
     IC::None, 342, 342, n, F::Never, F::Never, y, y, y, n, n, y, n, y, n},
    {T::SIP, G::Letter, y, n, Bu::Shown, H::IrregularParcels, H::IrregularParcels, "", "", 444, 540, 0,
     IC::None, 342, 342, n, F::Never, F::Never, y, y, y, n, n, y, n, y, n},
    {T::FAL, G::Letter, n, y, Bu::Shown, H::AutomationAadc, H::AutomationAadc, "Scheme", "Zips", 414, 540, 0,
     IC::None, 342, 342, n, F::Never, F::Never, n, y, y, n, y, n, n, y, n},
    {T::FML, G::Letter, n, y, Bu::Shown, H::Presort, H::Presort, "Group", "Dest", 0, 540, 0,
     IC::None, 342, 342, n, F::Never, F::Never, y, n, y, n, y, n, n, n, n},
    {T::FAF, G::Letter, n, n, Bu::Shown, H::AutomationAdc, H::AutomationAdc, "Bndl", "Dest", 444, 540, 0,
     IC::None, 342, 342, n, F::Never, F::Never, y, y, y, n, n, y, n, y, n},
    {T::FNAF, G::Letter, n, n, Bu::Shown, H::Presort, H::Presort, "Bndl", "Dest", 0, 540, 0,
     IC::None, 342, 342, n, F::Never, F::Never, y, y, y, n, n, n, n, n, n},
    {T::FMP, G::Letter, n, n, Bu::Shown, H::None, H::None, "Bndl", "Dest", 444, 540, 0,
     IC::None, 342, 342, n, F::Never, F::Never, y, y, y, n, n, y, n, y, n},
    {T::FIP, G::Letter, n, n, Bu::Shown, H::None, H::None, "Bndl", "Dest", 444, 540, 0,
     IC::None, 342, 342, n, F::Never, F::Never, y, y, y, n, n, y, n, y, n},
    {T::PAL, G::Letter, n, y, Bu::Shown, H::AutomationAadc, H::AutomationAadc, "Group", "Dest", 414, 540, 306,
     IC::AutoBasic, 342, 342, n, F::Never, F::Never, y, n, n, n, n, y, y, y, n},
    {T::PNAL, G::Letter, n, y, Bu::Shown, H::Nonautomation, H::Nonautomation, "Bndl", "Dest", 414, 540, 306,
     IC::Basic, 342, 342, n, F::Never, F::Never, y, y, y, n, n, y, y, y, n},
    {T::PAF, G::Flat, n, n, Bu::Shown, H::AutomationAadc, H::AutomationAadc, "Bndl", "Dest", 372, 540, 270,
     IC::AutoBasic, 306, 342, y, F::Always, F::Always, y, y, y, n, n, y, y, y, n},
    {T::PNAF, G::Flat, n, n, Bu::Shown, H::Nonautomation, H::Nonautomation, "Bndl", "Dest", 372, 540, 270,
     IC::Basic, 342, 306, y, F::WhenMachinable, F::WhenMachinable, y, y, y, n, n, y, y, y, n},
    {T::PCOF, G::CoSacked, n, n, Bu::Shown, H::CoSacked, H::CoSacked, "Bndl", "Dest", 400, 555, 216,
     IC::Basic, 243, 513, n, F::Always, F::Never, y, y, y, y, n, y, y, y, n},
    {T::PIP, G::Flat, n, n, Bu::Shown, H::Nonautomation, H::Nonautomation, "Bndl", "Dest", 372, 540, 270,
     IC::Basic, 342, 306, y, F::Never, F::WhenMachinable, y, y, y, n, n, y, y, y, n},
    {T::BAF, G::Flat, n, n, Bu::Shown, H::Presort, H::Presort, "Bndl", "Dest", 408, 540, 270,
     IC::None, 342, 342, y, F::Always, F::Always, y, y, y, y, n, y, n, y, n},
    {T::BNAF, G::Flat, n, n, Bu::Shown, H::Presort, H::Presort, "Bndl", "Dest", 408, 540, 270,
     IC::None, 342, 342, y, F::WhenMachinable, F::WhenMachinable, y, y, y, y, n, y, n, y, n},
    {T::BCOF, G::Flat, n, n, Bu::Shown, H::Presort, H::Presort, "Bndl", "Dest", 408, 540, 270,
     IC::None, 342, 342, y, F::Always, F::Always, y, y, y, y, n, y, n, y, n},
    {T::BMP, G::Flat, n, n, Bu::None, H::Presort, H::Presort, "Bndl", "Dest", 408, 540, 270,
     IC::None, 342, 342, n, F::Never, F::Never, y, y, y, y, n, y, n, y, n},
    {T::BIP, G::Flat, n, n, Bu::BelowHeavyWeight, H::Presort, H::Presort, "Bndl", "Dest", 408, 540, 270,
     IC::None, 342, 342, n, F::Never, F::Never, y, y, y, y, n, y, n, y, n},
    {T::LMP, G::Letter, y, n, Bu::Shown, H::MachinableParcels, H::MachinableParcels, "", "", 444, 540, 0,
     IC::None, 342, 342, n, F::Never, F::Never, y, y, y, n, n, y, n, y, n},
    {T::LIP, G::Letter, y, n, Bu::Shown, H::IrregularParcels, H::IrregularParcels, "", "", 444, 540, 0,
     IC::None, 342, 342, n, F::Never, F::Never, y, y, y, n, n, y, n, y, n},
}};

// The build stops here if rowsInTypeOrder rejects kRows, so a reordered row cannot quietly hand a
// type another type's rules.
static_assert(rowsInTypeOrder(kRows), "one row per mail type, in the types' order");

}  // namespace

// Every other helper in this file reads its row through this lookup, so they all answer from the
// same table.
const QualRules& qualRules(MailType t) { return rowOf(kRows, t); }

QualHeads qualHeads(MailType t, long long pieceMicroOunces) {
    const QualRules& r = qualRules(t);
    // The heavy test picks between the two column sets. Only SMKP has two different sets:
    // IrregularParcels below the heavy weight and MachinableParcels at or over it. For every other
    // type the piece weight leaves the columns unchanged.
    return isHeavy(t, pieceMicroOunces) ? r.headsHeavy : r.heads;
}

bool qualFssApplies(QualFss rule, Machinability machinability) {
    // Never gives no line. WhenMachinable gives a line only for Machinable pieces, so SNAF's
    // nonmachinable flats get no SB total. Always gives a line whatever the machinability.
    return rule == QualFss::Always || (rule == QualFss::WhenMachinable && machinability == Machinability::Machinable);
}

bool qualNoBundles(MailType t, long long pieceMicroOunces) {
    switch (qualRules(t).bundles) {
        case QualBundles::Shown: return false;
        // Only BIP uses this rule: its bundle and destination columns disappear once its pieces
        // count as heavy.
        case QualBundles::BelowHeavyWeight: return isHeavy(t, pieceMicroOunces);
        // BMP is the only None row, so it never shows these columns at any weight.
        case QualBundles::None: return true;
    }
    // Reached only by a value outside the three enumerators; the columns are then kept, as for
    // Shown.
    return false;
}

}  // namespace tallymark
