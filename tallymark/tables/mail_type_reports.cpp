/*
 * Keeps one row of report texts for each mail type in a constexpr array whose position equals the
 * type's enumeration value, and answers lookups by type. A compile-time check fails the build
 * unless row i holds type i. That check is what lets mailTypeRow index straight into the array
 * instead of searching. isHeavy reads a row's heavy weight to decide whether a piece of a given
 * weight sorts as the type's heavy kind.
 */
#include "tallymark/tables/mail_type_reports.h"

#include <array>

namespace tallymark {

namespace {

using T = MailType;

// type, description, postcards, processing category, front-page part, sort rule, heavy sort
// rule, summary TOTAL label, footnote section, heavy from
constexpr std::array<MailTypeReportRow, kMailTypeCount> kReportRows = {{
    {T::SAL, "Standard Automation Letters", nullptr, "Letters", "A.", "Standard Mail, DMM 245.7.0", nullptr, "TOTAL Automation", "240c", 0},
    {T::SML, "Standard Machinable Letters", nullptr, "Letters", "B.", "Standard Mail, DMM 245.5.3", nullptr, "TOTAL Nonauto.", "240b", 0},
    {T::SNML, "Standard Non-Machinable Letters", nullptr, "Letters", "B.", "Standard Mail, DMM 245.5.4", nullptr, "TOTAL Nonauto.", "240a", 0},
    {T::SAF, "Standard Automation Flats", nullptr, "Flats", "D.", "Standard Mail, DMM 245.10.0", nullptr, "TOTAL Automation", "240f", 0},
    {T::SNAF, "Standard Non-Automation Flats", nullptr, "Flats", "E.", "Standard Mail, DMM 245.8.0", nullptr, "TOTAL Nonauto.", "240e", 0},
    {T::SCOF, "Standard Co-Sacked Flats", nullptr, "Flats", "D and E.", "Standard Mail, DMM 705.9.3", nullptr, "TOTAL Automation", "240f", 0},
    {T::SMKP, "Standard Marketing Parcels", nullptr, "Marketing Parcels", "G.", "Standard Mail, DMM 245.11.4", "Standard Mail, DMM 245.11.3", "TOTAL Markt:", "", 6 * kMillion},
    {T::SMP, "Standard Machinable Parcels", nullptr, "Parcels - Machinable", "I.", "Standard Mail, DMM 245.11.3", nullptr, "TOTAL Mach:", "", 0},
    {T::SIP, "Standard Irregular Parcels", nullptr, "Parcels - Irregular", "J.", "Standard Mail, DMM 245.11.4", nullptr, "TOTAL Irreg:", "", 0},
    {T::FAL, "First Cl. Automation Letters", "First Cl. Automation Postcards", "Letters", "A.", "First Class, DMM 235.6.0", nullptr, "TOTAL Automation", "230c", 0},
    {T::FML, "First Cl. Machinable Letters", "First Cl. Machinable Postcards", "Letters", "B.", "First Class, DMM 235.5.2", nullptr, "TOTAL Nonauto", "", 0},
    {T::FAF, "First Cl. Automation Flats", nullptr, "Flats", "A.", "First Class, DMM 235.8.0", nullptr, "TOTAL Automation", "", 0},
    {T::FNAF, "First Cl. Non-Automation Flats", nullptr, "Flats", "B.", "First Class, DMM 235.7.0", nullptr, "TOTAL Nonauto", "", 0},
    {T::FMP, "First Class Package Service Machinable Parcels", nullptr, "Parcels", "C.", nullptr, nullptr, "TOTAL Automation", "", 0},
    {T::FIP, "First Class Package Service Irregular Parcels", nullptr, "Parcels", "C.", nullptr, nullptr, "TOTAL Automation", "", 0},
    {T::PAL, "Periodical Automation Letters", nullptr, "Letters", "A.", "Periodical Mail, DMM 207.24.0", nullptr, "TOTAL Automation", "", 0},
    {T::PNAL, "Periodical Non-Automation Letters", nullptr, "Letters", "A.", "Periodical Mail, DMM 207.22.5", nullptr, "TOTAL Nonauto.", "", 0},
    {T::PAF, "Periodical Automation Flats", nullptr, "Flats", "A.", "Periodical Mail, DMM 207.25.0", nullptr, "TOTAL Automation", "", 0},
    {T::PNAF, "Periodical Non-Automation Flats", nullptr, "Flats", "A.", "Periodical Mail, DMM 207.22.6", nullptr, "TOTAL Nonauto.", "", 0},
    {T::PCOF, "Periodical Co-Sacked Flats", nullptr, "Flats", "A.", "Periodical Mail, DMM 705.9.2", nullptr, "TOTAL Automation", "", 0},
    {T::PIP, "Periodical Parcels", nullptr, "Parcels", "A.", "Periodical Mail, DMM 207.22.6", nullptr, "TOTAL Nonauto.", "", 0},
    {T::BAF, "Bound Printed Matter Automation Flats", nullptr, "Flats", "A.", "Bound Printed Matter, DMM 265.7.0", nullptr, "TOTAL Automation", "", 0},
    {T::BNAF, "Bound Printed Matter Non-Automation Flats", nullptr, "Flats", "A.", "Bound Printed Matter, DMM 265.5.0", nullptr, "TOTAL Nonauto", "", 0},
    {T::BCOF, "Bound Printed Matter Co-Sacked Flats", nullptr, "Flats", "A.", "Bound Printed Matter, DMM 705.9.4", nullptr, "TOTAL Co-Sacked", "", 0},
    {T::BMP, "Bound Printed Matter Machinable Parcels", nullptr, "Parcels/Machinable Parcels", "A.", "Bound Printed Matter, DMM 265.8.5", nullptr, "TOTAL Automation", "", 0},
    {T::BIP, "Bound Printed Matter Irregular Parcels", nullptr, "Irregular Parcels", "A.", "Bound Printed Matter, DMM 265.8.2", "Bound Printed Matter, DMM 265.8.3", "TOTAL Automation", "", 160 * kMillion},
    {T::LMP, "Parcel Select Lightweight Machinable Parcels", nullptr, "Parcels/Machinable Parcels", "E.", "Parcel Select Lightweight, DMM 255.7.2", nullptr, "TOTAL Mach:", "", 0},
    {T::LIP, "Parcel Select Lightweight Irregular Parcels", nullptr, "Irregular Parcels", "E.", "Parcel Select Lightweight, DMM 255.7.3", nullptr, "TOTAL Irreg:", "", 0},
}};

// Runs at compile time over every row and stops at the first row whose type value differs from its
// position. A row listed twice, left out or swapped with another therefore returns false: a
// duplicate pushes every later row one place off.
constexpr bool rowsInEnumOrder() {
    for (std::size_t i = 0; i < kReportRows.size(); ++i)
        if (static_cast<std::size_t>(kReportRows[i].type) != i) return false;
    return true;
}
// kReportRows holds exactly kMailTypeCount entries and each must equal its own index, so passing
// means each type has exactly one row.
static_assert(rowsInEnumOrder(), "one row per type, in the order of the enumeration");

}  // namespace

// at() throws std::out_of_range for a value at or above kMailTypeCount, such as an integer cast to
// MailType without a check. A valid type always reaches its own row, as the static_assert above
// ensures.
const MailTypeReportRow& mailTypeReportRow(MailType t) { return kReportRows.at(static_cast<std::size_t>(t)); }

// Compares whole micro-ounces with no rounding. For SMKP, heavy from 6 * kMillion, a piece
// weighing exactly that is heavy and one micro-ounce less is not.
bool isHeavy(MailType t, long long pieceMicroOunces) {
    const long long from = mailTypeReportRow(t).heavyFromMicroOunces;
    // The from > 0 test stops the types whose row holds 0 (every row here but SMKP and BIP) from
    // calling any piece heavy. Without it, a zero or negative weight would pass the >= test.
    return from > 0 && pieceMicroOunces >= from;
}

}  // namespace tallymark
