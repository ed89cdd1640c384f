// Holds the table of the 28 mail types and answers what each one decides: class, shape, containers.
#include "tallymark/tables/mail_types.h"

#include <algorithm>

#include "tallymark/tables/type_rows.h"

namespace tallymark {

namespace {

using T = MailType;
using C = MailClass;
using Sh = MailShape;
using B = Barcoding;
using Pr = Preparation;
using Pl = PresortPipeline;
using Sc = FiveDigitSchemes;
using O = OwnLevelPricing;
using Lo = LocalThreeDigit;
using Fc = FirstClassBlock;
using F = StatementFormKind;
using Se = StatementSection;

// Pages of Standard Mail, first the regular, then the nonprofit price category.
#define STANDARD_PAGES(part, letter)                                                       \
    {                                                                                      \
        {"3602r_p1", "3602r_" part, "", letter}, { "3602n_p1", "3602n_" part, "", letter } \
    }
// Unlike STANDARD_PAGES, which pastes "p2" after "3602r_" by literal concatenation, this macro
// uses part whole for both the regular and the nonprofit entry. Only the extras page differs by
// category: 3602r_p14 against 3602n_p15.
#define STANDARD_PARCEL_PAGES(part, letter)                                                \
    {                                                                                      \
        {"3602r_p1", part, "3602r_p14", letter}, { "3602n_p1", part, "3602n_p15", letter } \
    }
// Repeats one page entry for both price categories, for the classes whose pages do not split by
// category. The braces keep the two-entry shape the Standard macros give, so every row's pages
// field takes two entries.
#define SAME_PAGES(front, part, extras, letter)                        \
    {                                                                  \
        {front, part, extras, letter}, { front, part, extras, letter } \
    }

// One row for each mail type, at the position of the type's enumeration value. The rows are
// aggregate-initialized by position, so the column order in the comment below must match
// MailTypeRow's member order. A value shifted into a neighbouring column of the same type would
// still compile. The report texts repeat the values of kReportRows in mail_type_reports.cpp, so a
// change to one needs the same change in the other.
constexpr std::array<MailTypeRow, kMailTypeCount> kRows = {{
    // type, code, class, shape, barcoding, preparation, pipeline, 5-digit schemes, strict split,
    // own-level pricing, local 3-digit, First-Class block, form, pages,
    // piece section, piece-and-pound section;
    // then the report texts: description, postcards, processing category, front-page part, sort
    // rule, heavy sort rule, summary TOTAL label, footnote section; the heavy weight; the Zone
    // Report's TOTAL label, automation processing, full-service discount
    {T::SAL, "SAL", C::Standard, Sh::Letters, B::Barcoded, Pr::LooseLetterTrays, Pl::AutomationLetters, Sc::CityState,
     true, O::Never, Lo::Never, Fc::None, F::Form3602, STANDARD_PAGES("p2", "A."), Se::StandardLetters,
     Se::StandardLetters,
     "Standard Automation Letters", nullptr, "Letters", "A.", "Standard Mail, DMM 245.7.0", nullptr,
     "TOTAL Automation", "240c", 0, "TOTAL Nonauto.", true, true},
    {T::SML, "SML", C::Standard, Sh::Letters, B::Nonbarcoded, Pr::LooseLetterTrays, Pl::StandardMachinableLetters,
     Sc::L007, true, O::Never, Lo::WhenPreferred, Fc::None, F::Form3602, STANDARD_PAGES("p3", "B."),
     Se::StandardLetters, Se::FrontOnly,
     "Standard Machinable Letters", nullptr, "Letters", "B.", "Standard Mail, DMM 245.5.3", nullptr, "TOTAL Nonauto.",
     "240b", 0, "TOTAL Nonauto.", true, false},
    {T::SNML, "SNML", C::Standard, Sh::Letters, B::Nonbarcoded, Pr::BundlesInTrays, Pl::StandardNonmachinableLetters,
     Sc::L007, false, O::Never, Lo::WhenPreferred, Fc::None, F::Form3602,
     STANDARD_PAGES("p3", "B."), Se::StandardLetters, Se::StandardLetters,
     "Standard Non-Machinable Letters", nullptr, "Letters", "B.", "Standard Mail, DMM 245.5.4", nullptr,
     "TOTAL Nonauto.", "240a", 0, "TOTAL Nonauto.", false, false},
    {T::SAF, "SAF", C::Standard, Sh::Flats, B::Barcoded, Pr::BundlesInSacks, Pl::SackedFlats, Sc::L007, false,
     O::Always, Lo::Always, Fc::None, F::Form3602, STANDARD_PAGES("p7", "D."), Se::StandardFlats,
     Se::StandardFlats,
     "Standard Automation Flats", nullptr, "Flats", "D.", "Standard Mail, DMM 245.10.0", nullptr, "TOTAL Automation",
     "240f", 0, "TOTAL Nonauto.", true, true},
    {T::SNAF, "SNAF", C::Standard, Sh::Flats, B::Nonbarcoded, Pr::BundlesInSacks, Pl::SackedFlats, Sc::L007, false,
     O::Never, Lo::WhenPreferred, Fc::None, F::Form3602, STANDARD_PAGES("p8", "E."), Se::StandardFlats,
     Se::StandardFlats,
     "Standard Non-Automation Flats", nullptr, "Flats", "E.", "Standard Mail, DMM 245.8.0", nullptr, "TOTAL Nonauto.",
     "240e", 0, "TOTAL Nonauto.", false, false},
    {T::SCOF, "SCOF", C::Standard, Sh::Flats, B::CoSacked, Pr::BundlesInSacks, Pl::SackedFlats, Sc::L007, false,
     O::BarcodedPackagesOnly, Lo::Always, Fc::None, F::Form3602, STANDARD_PAGES("p7", "D and E."),
     Se::StandardCoSackedFlats, Se::StandardCoSackedFlats,
     "Standard Co-Sacked Flats", nullptr, "Flats", "D and E.", "Standard Mail, DMM 705.9.3", nullptr,
     "TOTAL Automation", "240f", 0, "TOTAL Co-Sacked", false, true},
    {T::SMKP, "SMKP", C::Standard, Sh::Parcels, B::Nonbarcoded, Pr::LooseParcelSacks, Pl::MarketingParcels, Sc::L606,
     false, O::Never, Lo::Never, Fc::None, F::Form3602,
     {{"3602r_p1", "3602r_p12", "3602r_p14", "G."}, {"3602n_p1", "3602n_p12", "3602n_p15", "G."}}, Se::StandardParcels,
     Se::StandardParcels,
     "Standard Marketing Parcels", nullptr, "Marketing Parcels", "G.", "Standard Mail, DMM 245.11.4",
     "Standard Mail, DMM 245.11.3", "TOTAL Markt:", "", 6 * kMillion, "TOTAL Nonauto.", false, false},
    {T::SMP, "SMP", C::Standard, Sh::Parcels, B::Nonbarcoded, Pr::LooseParcelSacks, Pl::MachinableParcels, Sc::L606,
     false, O::Never, Lo::Never, Fc::None, F::Form3602, STANDARD_PARCEL_PAGES("3602n_p14", "I."),
     Se::FrontOnly, Se::StandardParcels,
     "Standard Machinable Parcels", nullptr, "Parcels - Machinable", "I.", "Standard Mail, DMM 245.11.3", nullptr,
     "TOTAL Mach:", "", 0, "TOTAL Nonauto.", false, false},
    {T::SIP, "SIP", C::Standard, Sh::Parcels, B::Nonbarcoded, Pr::LooseParcelSacks, Pl::IrregularParcels, Sc::L606,
     false, O::Never, Lo::Never, Fc::None, F::Form3602, STANDARD_PARCEL_PAGES("3602n_p14", "J."),
     Se::StandardParcels, Se::StandardParcels,
     "Standard Irregular Parcels", nullptr, "Parcels - Irregular", "J.", "Standard Mail, DMM 245.11.4", nullptr,
     "TOTAL Irreg:", "", 0, "TOTAL Nonauto.", false, false},

    {T::FAL, "FAL", C::FirstClass, Sh::Letters, B::Barcoded, Pr::LooseLetterTrays, Pl::FirstClassAutomationLetters,
     Sc::CityState, true, O::Never, Lo::Never, Fc::LettersAutomation, F::Form3600,
     SAME_PAGES("3600fcm_p1", "3600fcm_p2", "3600fcm_p6", "A."), Se::FirstClass, Se::None,
     "First Cl. Automation Letters", "First Cl. Automation Postcards", "Letters", "A.", "First Class, DMM 235.6.0",
     nullptr, "TOTAL Automation", "230c", 0, "TOTAL Nonauto.", true, true},
    {T::FML, "FML", C::FirstClass, Sh::Letters, B::Nonbarcoded, Pr::LooseLetterTrays, Pl::FirstClassMachinableLetters,
     Sc::L007, false, O::Never, Lo::Always, Fc::LettersMachinable, F::Form3600,
     SAME_PAGES("3600fcm_p1", "3600fcm_p3", "3600fcm_p6", "B."), Se::FirstClass, Se::None,
     "First Cl. Machinable Letters", "First Cl. Machinable Postcards", "Letters", "B.", "First Class, DMM 235.5.2",
     nullptr, "TOTAL Nonauto", "", 0, "TOTAL Nonauto.", true, false},
    {T::FAF, "FAF", C::FirstClass, Sh::Flats, B::Barcoded, Pr::BundlesInTrays, Pl::FirstClassAutomationFlats, Sc::L007,
     false, O::Always, Lo::Always, Fc::FlatsAutomation, F::Form3600,
     SAME_PAGES("3600fcm_p1", "3600fcm_p2", "3600fcm_p6", "A."), Se::FirstClass, Se::None,
     "First Cl. Automation Flats", nullptr, "Flats", "A.", "First Class, DMM 235.8.0", nullptr, "TOTAL Automation", "",
     0, "TOTAL Nonauto.", true, true},
    {T::FNAF, "FNAF", C::FirstClass, Sh::Flats, B::Nonbarcoded, Pr::BundlesInTrays, Pl::FirstClassNonautomationFlats,
     Sc::L007, false, O::Never, Lo::Always, Fc::FlatsNonautomation, F::Form3600,
     SAME_PAGES("3600fcm_p1", "3600fcm_p3", "3600fcm_p6", "B."), Se::FirstClass, Se::None,
     "First Cl. Non-Automation Flats", nullptr, "Flats", "B.", "First Class, DMM 235.7.0", nullptr, "TOTAL Nonauto",
     "", 0, "TOTAL Nonauto.", false, false},
    {T::FMP, "FMP", C::FirstClass, Sh::Parcels, B::Nonbarcoded, Pr::LooseParcelSacks, Pl::FirstClassParcels, Sc::L007,
     false, O::Never, Lo::Never, Fc::Parcels, F::Form3600,
     SAME_PAGES("3600fcm_p1", "3600fcm_p4", "3600fcm_p6", "C. "), Se::FirstClass, Se::None,
     "First Class Package Service Machinable Parcels", nullptr, "Parcels", "C.", nullptr, nullptr, "TOTAL Automation",
     "", 0, "TOTAL Nonauto.", false, false},
    {T::FIP, "FIP", C::FirstClass, Sh::Parcels, B::Nonbarcoded, Pr::LooseParcelSacks, Pl::FirstClassParcels, Sc::L007,
     false, O::Never, Lo::Never, Fc::Parcels, F::Form3600,
     SAME_PAGES("3600fcm_p1", "3600fcm_p4", "3600fcm_p6", "C. "), Se::FirstClass, Se::None,
     "First Class Package Service Irregular Parcels", nullptr, "Parcels", "C.", nullptr, nullptr, "TOTAL Automation",
     "", 0, "TOTAL Nonauto.", false, false},

    {T::PAL, "PAL", C::Periodicals, Sh::Letters, B::Barcoded, Pr::LooseLetterTrays, Pl::PeriodicalAutomationLetters,
     Sc::CityState, false, O::Never, Lo::Never, Fc::None, F::Form3541,
     SAME_PAGES("3541_p1", "3541_p2", "", "B."), Se::Periodicals, Se::None,
     "Periodical Automation Letters", nullptr, "Letters", "A.", "Periodical Mail, DMM 207.24.0", nullptr,
     "TOTAL Automation", "", 0, "TOTAL Automation", true, false},
    {T::PNAL, "PNAL", C::Periodicals, Sh::Letters, B::Nonbarcoded, Pr::BundlesInTrays,
     Pl::PeriodicalNonautomationLetters, Sc::L007, false, O::Always, Lo::Always, Fc::None,
     F::Form3541, SAME_PAGES("3541_p1", "3541_p2", "", "B."), Se::Periodicals, Se::None,
     "Periodical Non-Automation Letters", nullptr, "Letters", "A.", "Periodical Mail, DMM 207.22.5", nullptr,
     "TOTAL Nonauto.", "", 0, "TOTAL Nonauto.", false, false},
    {T::PAF, "PAF", C::Periodicals, Sh::Flats, B::Barcoded, Pr::BundlesInSacks, Pl::PeriodicalSacks, Sc::L007, false,
     O::Always, Lo::Never, Fc::None, F::Form3541, SAME_PAGES("3541_p1", "3541_p2", "", "B."),
     Se::Periodicals, Se::None,
     "Periodical Automation Flats", nullptr, "Flats", "A.", "Periodical Mail, DMM 207.25.0", nullptr,
     "TOTAL Automation", "", 0, "TOTAL Automation", true, false},
    {T::PNAF, "PNAF", C::Periodicals, Sh::Flats, B::Nonbarcoded, Pr::BundlesInSacks, Pl::PeriodicalSacks, Sc::L007,
     false, O::Always, Lo::Never, Fc::None, F::Form3541, SAME_PAGES("3541_p1", "3541_p2", "", "B."),
     Se::Periodicals, Se::None,
     "Periodical Non-Automation Flats", nullptr, "Flats", "A.", "Periodical Mail, DMM 207.22.6", nullptr,
     "TOTAL Nonauto.", "", 0, "TOTAL Nonauto.", false, false},
    {T::PCOF, "PCOF", C::Periodicals, Sh::Flats, B::CoSacked, Pr::BundlesInSacks, Pl::PeriodicalSacks, Sc::L007, false,
     O::Always, Lo::Never, Fc::None, F::Form3541, SAME_PAGES("3541_p1", "3541_p2", "", "B."),
     Se::Periodicals, Se::None,
     "Periodical Co-Sacked Flats", nullptr, "Flats", "A.", "Periodical Mail, DMM 705.9.2", nullptr, "TOTAL Automation",
     "", 0, "TOTAL Co-Sacked", false, false},
    {T::PIP, "PIP", C::Periodicals, Sh::Parcels, B::Nonbarcoded, Pr::BundlesInSacks, Pl::PeriodicalSacks, Sc::L007,
     false, O::Always, Lo::Never, Fc::None, F::Form3541, SAME_PAGES("3541_p1", "3541_p2", "", "B."),
     Se::Periodicals, Se::None,
     "Periodical Parcels", nullptr, "Parcels", "A.", "Periodical Mail, DMM 207.22.6", nullptr, "TOTAL Nonauto.", "", 0,
     "TOTAL Nonauto.", false, false},

    {T::BAF, "BAF", C::BoundPrintedMatter, Sh::Flats, B::Barcoded, Pr::BundlesInSacks, Pl::SackedFlats, Sc::L007, false,
     O::Always, Lo::Never, Fc::None, F::Form3605, SAME_PAGES("3605_p1", "3605_p3", "", "A."), Se::None,
     Se::BoundPrintedMatter,
     "Bound Printed Matter Automation Flats", nullptr, "Flats", "A.", "Bound Printed Matter, DMM 265.7.0", nullptr,
     "TOTAL Automation", "", 0, "TOTAL Automation", true, false},
    {T::BNAF, "BNAF", C::BoundPrintedMatter, Sh::Flats, B::Nonbarcoded, Pr::BundlesInSacks, Pl::SackedFlats, Sc::L007,
     false, O::Always, Lo::Never, Fc::None, F::Form3605, SAME_PAGES("3605_p1", "3605_p3", "", "A."),
     Se::None, Se::BoundPrintedMatter,
     "Bound Printed Matter Non-Automation Flats", nullptr, "Flats", "A.", "Bound Printed Matter, DMM 265.5.0", nullptr,
     "TOTAL Nonauto", "", 0, "TOTAL Nonauto.", false, false},
    {T::BCOF, "BCOF", C::BoundPrintedMatter, Sh::Flats, B::CoSacked, Pr::BundlesInSacks, Pl::SackedFlats, Sc::L007,
     false, O::Always, Lo::Never, Fc::None, F::Form3605, SAME_PAGES("3605_p1", "3605_p3", "", "A."),
     Se::None, Se::BoundPrintedMatter,
     "Bound Printed Matter Co-Sacked Flats", nullptr, "Flats", "A.", "Bound Printed Matter, DMM 705.9.4", nullptr,
     "TOTAL Co-Sacked", "", 0, "TOTAL Co-Sacked", false, false},
    {T::BMP, "BMP", C::BoundPrintedMatter, Sh::Parcels, B::Nonbarcoded, Pr::LooseParcelSacks,
     Pl::BoundMachinableParcels, Sc::L606, false, O::Always, Lo::Never, Fc::None, F::Form3605,
     SAME_PAGES("3605_p1", "3605_p4", "3605_p9", "A."), Se::None, Se::BoundPrintedMatter,
     "Bound Printed Matter Machinable Parcels", nullptr, "Parcels/Machinable Parcels", "A.",
     "Bound Printed Matter, DMM 265.8.5", nullptr, "TOTAL Automation", "", 0, "TOTAL Automation", false, false},
    {T::BIP, "BIP", C::BoundPrintedMatter, Sh::Parcels, B::Nonbarcoded, Pr::LooseParcelSacks, Pl::BoundIrregularParcels,
     Sc::L606, false, O::Always, Lo::Never, Fc::None, F::Form3605,
     SAME_PAGES("3605_p1", "3605_p4", "3605_p9", "A."), Se::None, Se::BoundPrintedMatter,
     "Bound Printed Matter Irregular Parcels", nullptr, "Irregular Parcels", "A.", "Bound Printed Matter, DMM 265.8.2",
     "Bound Printed Matter, DMM 265.8.3", "TOTAL Automation", "", 160 * kMillion, "TOTAL Automation", false, false},
    {T::LMP, "LMP", C::Lightweight, Sh::Parcels, B::Nonbarcoded, Pr::LooseParcelSacks, Pl::MachinableParcels, Sc::L606,
     false, O::Never, Lo::Never, Fc::None, F::Form3605, SAME_PAGES("3605_p1", "3605_p8", "3605_p9", "E."),
     Se::Lightweight, Se::None,
     "Parcel Select Lightweight Machinable Parcels", nullptr, "Parcels/Machinable Parcels", "E.",
     "Parcel Select Lightweight, DMM 255.7.2", nullptr, "TOTAL Mach:", "", 0, "TOTAL Nonauto.", false, false},
    {T::LIP, "LIP", C::Lightweight, Sh::Parcels, B::Nonbarcoded, Pr::LooseParcelSacks, Pl::IrregularParcels, Sc::L606,
     false, O::Never, Lo::Never, Fc::None, F::Form3605, SAME_PAGES("3605_p1", "3605_p8", "3605_p9", "E."),
     Se::Lightweight, Se::None,
     "Parcel Select Lightweight Irregular Parcels", nullptr, "Irregular Parcels", "E.",
     "Parcel Select Lightweight, DMM 255.7.3", nullptr, "TOTAL Irreg:", "", 0, "TOTAL Nonauto.", false, false},
}};

#undef STANDARD_PAGES
#undef STANDARD_PARCEL_PAGES
#undef SAME_PAGES

// Fails the build when rowsInTypeOrder rejects kRows. mailTypeRow's direct indexing by enumeration
// value relies on row i holding type i.
static_assert(rowsInTypeOrder(kRows), "one row per type, in the order of the enumeration");

}  // namespace

// Returns the constexpr table itself, so the reference stays valid for the whole run and iteration
// follows enumeration order.
const std::array<MailTypeRow, kMailTypeCount>& mailTypeTable() { return kRows; }

// at() throws std::out_of_range for a value at or above kMailTypeCount. Every function below that
// reads a row goes through here and so behaves the same way.
const MailTypeRow& mailTypeRow(MailType t) { return kRows.at(static_cast<std::size_t>(t)); }

// The view points into the row's string literal, so it stays valid after the call without a copy.
std::string_view codeText(MailType t) { return mailTypeRow(t).code; }

// Searches the 28 rows in order and compares the whole code exactly and case-sensitively. "SAL"
// finds SAL, while "sal" or "SA" give nullopt. All codes in the table differ, so the first match
// is the only one.
std::optional<MailType> mailTypeOf(std::string_view code) {
    const auto it = std::find_if(kRows.begin(), kRows.end(), [&](const MailTypeRow& r) { return code == r.code; });
    if (it == kRows.end()) return std::nullopt;
    return it->type;
}

// Indexes by the class's underlying value, so the letters must follow the enumerators' order: the
// first enumerator gives 'S' and the fifth 'L'. Only the five values the array covers may be
// passed.
char classLetter(MailClass c) {
    static constexpr char letters[] = {'S', 'F', 'P', 'B', 'L'};
    return letters[static_cast<std::size_t>(c)];
}

// Same indexing as classLetter over three shapes: the first enumerator gives 'L' and the third
// 'P'.
char shapeLetter(MailShape s) {
    static constexpr char letters[] = {'L', 'F', 'P'};
    return letters[static_cast<std::size_t>(s)];
}

// Both read the row through mailTypeRow, so an out-of-range type throws there.
MailClass classOf(MailType t) { return mailTypeRow(t).mailClass; }
MailShape shapeOf(MailType t) { return mailTypeRow(t).shape; }

// True for every flat of Standard, Periodicals and Bound Printed Matter, and for every parcel
// type. No letter type qualifies, since all letter rows use trays. First-Class flats are the only
// flats left out, because their rows use BundlesInTrays.
bool inSacks(MailType t) {
    const Preparation p = mailTypeRow(t).preparation;
    return p == Preparation::BundlesInSacks || p == Preparation::LooseParcelSacks;
}

// The shape test is needed because BundlesInTrays also covers the letter types SNML and PNAL. With
// both tests, only FAF and FNAF qualify.
bool inFlatTrays(MailType t) {
    const MailTypeRow& row = mailTypeRow(t);
    return row.shape == MailShape::Flats && row.preparation == Preparation::BundlesInTrays;
}

// True for SMKP, SMP, SIP, FMP, FIP, BMP, BIP, LMP and LIP. PIP is left out because its parcels
// are bundled in sacks.
bool inLooseParcelSacks(MailType t) { return mailTypeRow(t).preparation == Preparation::LooseParcelSacks; }

// Of the nine loose-parcel types, BMP and BIP are the only two that answer false, being Bound
// Printed Matter.
bool needsPieceWeight(MailType t) { return inLooseParcelSacks(t) && classOf(t) != MailClass::BoundPrintedMatter; }

// Only SCOF, PCOF and BCOF carry Barcoding::CoSacked in the table.
bool isCoSacked(MailType t) { return mailTypeRow(t).barcoding == Barcoding::CoSacked; }

// Same test as in mail_type_reports.cpp, read from this table's heavy column. Only SMKP and BIP
// hold a nonzero weight there, so every other type returns false whatever the weight.
bool isHeavy(MailType t, long long pieceMicroOunces) {
    const long long from = mailTypeRow(t).heavyFromMicroOunces;
    return from > 0 && pieceMicroOunces >= from;
}

// Maps a mail type file's class, size category, machinability and barcoding to one of the 28
// types. It returns nullopt for a combination with no type, such as Standard postcards,
// First-Class or Periodicals marketing parcels, or Bound Printed Matter letters.
std::optional<MailType> mailTypeFor(const MailTypeFile& mt) {
    using C = MailClass;
    using Z = SizeCategory;
    const MailClass cls = mt.mailClass();
    const SizeCategory size = mt.sizeCategory();
    const bool machinable = mt.machinable();
    const Barcoding bc = mt.barcoding();
    // barcoded is true only for Barcoding::Barcoded, so a co-sacked letter or First-Class flat
    // counts as nonbarcoded. Co-sacked Standard machinable letters thus give SML, and co-sacked
    // First-Class flats give FNAF.
    const bool barcoded = bc == Barcoding::Barcoded;
    // Three-way pick for the flat classes that have a co-sacked type. Any barcoding other than
    // Barcoded or Nonbarcoded falls to the co-sacked choice.
    auto byBarcoding3 = [&](T a, T n, T co) -> T {
        return bc == Barcoding::Barcoded ? a : bc == Barcoding::Nonbarcoded ? n : co;
    };
    switch (cls) {
        case C::Standard:
            // A barcoded Standard letter is SAL whether or not it is machinable. Machinability
            // divides only the nonbarcoded letters, into SML and SNML.
            if (size == Z::Letters) return barcoded ? T::SAL : (machinable ? T::SML : T::SNML);
            if (size == Z::Flats) return byBarcoding3(T::SAF, T::SNAF, T::SCOF);
            // Marketing parcels are recognised only in the Standard class. The size category alone
            // gives SMKP, and machinability and barcoding are ignored.
            if (size == Z::MarketingParcels) return T::SMKP;
            if (size == Z::OtherParcels) return machinable ? T::SMP : T::SIP;
            // A size not handled for the class breaks out to the final nullopt rather than falling
            // into the next case.
            break;
        case C::FirstClass:
            // Postcards take the letter types, FAL or FML.
            if (size == Z::Letters || size == Z::Postcards) return barcoded ? T::FAL : T::FML;
            if (size == Z::Flats) return barcoded ? T::FAF : T::FNAF;
            // First-Class parcels split on machinability alone; barcoding does not matter.
            if (size == Z::OtherParcels) return machinable ? T::FMP : T::FIP;
            break;
        case C::Periodicals:
            if (size == Z::Letters) return barcoded ? T::PAL : T::PNAL;
            if (size == Z::Flats) return byBarcoding3(T::PAF, T::PNAF, T::PCOF);
            // Periodicals have one parcel type, so machinable and irregular parcels both give PIP.
            if (size == Z::OtherParcels) return T::PIP;
            break;
        case C::BoundPrintedMatter:
            if (size == Z::Flats) return byBarcoding3(T::BAF, T::BNAF, T::BCOF);
            // Bound Printed Matter has no letter type, so letters or postcards of this class reach
            // the final nullopt.
            if (size == Z::OtherParcels) return machinable ? T::BMP : T::BIP;
            break;
        case C::Lightweight:
            // Reads neither size nor barcoding. Any size category, letters included, becomes LMP
            // or LIP by machinability alone.
            return machinable ? T::LMP : T::LIP;
    }
    // Reached through a break, for a class and size pair with no type. A class value outside the
    // five cases also lands here, since the switch has no default.
    return std::nullopt;
}

}  // namespace tallymark
