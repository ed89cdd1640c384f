// Finds a tray or sack's content identifier number, processing code and tag content line.
#include "tallymark/prices/content_identifiers.h"

#include <optional>
#include <string_view>

#include "tallymark/presort/presort_common.h"
#include "tallymark/prices/prices_layer.h"
#include "tallymark/tables/price_rules.h"

namespace tallymark {
namespace {

using T = MailType;

// Column of a container level in the number table; -1 for FSS levels, -2 none.
int levelColumn(const std::string& l) {
    // The three mixed levels share column 0, the same ones lineGroup folds into "mixed".
    if (l == "MADC" || l == "MAAD" || l == "MNDC") return 0;
    if (l == "ADC" || l == "AADC") return 1;
    // These levels take columns 2 to 9 by their place in the list. For example, "SCF" at index 3
    // gives column 5 and "5DG" at index 7 gives column 9, the last of the ten cells.
    static const char* rest[] = {"NDC", "ASF", "OMX", "SCF", "3DGS", "3DG", "5DGS", "5DG"};
    for (int i = 0; i < 8; ++i)
        if (l == rest[i]) return i + 2;
    // Every other level gets -2, FSF and FSS included. Matching is exact and case-sensitive.
    // tableNumber treats any negative column as having no number.
    return -2;
}

// Two numbers where news (Periodicals) or weight (marketing parcels) decides; 0 none.
struct Pair { int first, second; };
// cells is indexed by levelColumn. A 0 in a cell means no number, and cinCode then returns only
// the processing code.
struct NumberRow { MailType type; Pair cells[10]; };
// Each mail type appears in one row, and the linear search takes that row. Example: PAF at "SCF"
// reads column 5, {477, 377}. It gives 477 when firstOfPair is true (weekly) and 377 otherwise. A
// type missing from the table gives 0.
const NumberRow kNumbers[] = {
    {T::SAL, {{546, 546}, {545, 545}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {543, 543}, {544, 544}, {541, 541}, {542, 542}}},
    {T::SML, {{560, 560}, {558, 558}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {555, 555}, {0, 0}, {552, 552}}},
    {T::SNML, {{605, 605}, {607, 607}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {606, 606}, {0, 0}, {604, 604}}},
    {T::SAF, {{575, 575}, {574, 574}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {573, 573}, {572, 572}, {572, 572}}},
    {T::SNAF, {{582, 582}, {580, 580}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {579, 579}, {578, 578}, {578, 578}}},
    {T::SCOF, {{532, 532}, {531, 531}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {522, 522}, {521, 521}, {521, 521}}},
    {T::SMKP, {{674, 594}, {0, 0}, {673, 570}, {672, 571}, {0, 0}, {596, 596}, {0, 0}, {0, 0}, {670, 590}, {670, 590}}},
    {T::SMP, {{674, 674}, {0, 0}, {673, 673}, {672, 672}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {670, 670}, {670, 670}}},
    {T::SIP, {{594, 594}, {0, 0}, {570, 570}, {571, 571}, {0, 0}, {596, 596}, {0, 0}, {0, 0}, {590, 590}, {590, 590}}},
    {T::FAL, {{246, 246}, {245, 245}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {243, 243}, {244, 244}, {241, 241}, {242, 242}}},
    {T::FML, {{260, 260}, {258, 258}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {255, 255}, {0, 0}, {0, 0}}},
    {T::FAF, {{275, 275}, {274, 274}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {273, 273}, {272, 272}, {272, 272}}},
    {T::FNAF, {{282, 282}, {280, 280}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {279, 279}, {0, 0}, {278, 278}}},
    {T::FMP, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {290, 290}, {0, 0}, {0, 0}}},
    {T::FIP, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {290, 290}, {0, 0}, {0, 0}}},
    {T::PAL, {{446, 346}, {445, 345}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {443, 343}, {444, 344}, {441, 341}, {442, 342}}},
    {T::PNAL, {{459, 359}, {456, 356}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {453, 353}, {0, 0}, {450, 350}}},
    {T::PAF, {{475, 375}, {474, 374}, {0, 0}, {0, 0}, {481, 381}, {477, 377}, {0, 0}, {473, 373}, {472, 372}, {472, 372}}},
    {T::PNAF, {{482, 382}, {480, 380}, {0, 0}, {0, 0}, {481, 381}, {484, 384}, {0, 0}, {479, 379}, {478, 378}, {478, 378}}},
    {T::PCOF, {{432, 332}, {431, 331}, {0, 0}, {0, 0}, {481, 381}, {429, 329}, {0, 0}, {422, 322}, {421, 321}, {421, 321}}},
    {T::PIP, {{492, 392}, {491, 391}, {0, 0}, {0, 0}, {463, 363}, {494, 394}, {0, 0}, {490, 390}, {0, 0}, {489, 389}}},
    {T::BAF, {{639, 639}, {638, 638}, {0, 0}, {0, 0}, {0, 0}, {637, 637}, {0, 0}, {636, 636}, {635, 635}, {635, 635}}},
    {T::BNAF, {{653, 653}, {651, 651}, {0, 0}, {0, 0}, {0, 0}, {654, 654}, {0, 0}, {650, 650}, {649, 649}, {649, 649}}},
    {T::BCOF, {{669, 669}, {668, 668}, {0, 0}, {0, 0}, {0, 0}, {667, 667}, {0, 0}, {661, 661}, {648, 648}, {648, 648}}},
    {T::BMP, {{684, 684}, {0, 0}, {683, 683}, {682, 682}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {680, 680}, {680, 680}}},
    {T::BIP, {{694, 694}, {692, 692}, {0, 0}, {0, 0}, {0, 0}, {696, 696}, {0, 0}, {691, 691}, {690, 690}, {690, 690}}},
    {T::LMP, {{674, 674}, {0, 0}, {673, 673}, {672, 672}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {670, 670}, {670, 670}}},
    {T::LIP, {{594, 594}, {0, 0}, {570, 570}, {571, 571}, {0, 0}, {596, 596}, {0, 0}, {0, 0}, {590, 590}, {590, 590}}},
};

// Level group, mail type, line (news or at least 6 oz), line otherwise.
struct LineRow { std::string_view level; MailType type; std::string_view first, second; };
// Rows are keyed by the group from lineGroup together with the mail type. No group and type pair
// repeats, so the first match is the only one. A level and type with no row leaves cinVerbage's
// line empty. SMKP is the only type whose two lines differ.
const LineRow kLines[] = {
    {"mixed", T::SAL, "STD LTR BC WKG", "STD LTR BC WKG"},
    {"mixed", T::SML, "STD LTR MACH WKG", "STD LTR MACH WKG"},
    {"mixed", T::SNML, "STD LTR MANUAL WKG", "STD LTR MANUAL WKG"},
    {"mixed", T::SAF, "STD FLTS BC WKG", "STD FLTS BC WKG"},
    {"mixed", T::SNAF, "STD FLTS NON BC WKG", "STD FLTS NON BC WKG"},
    {"mixed", T::SCOF, "STD FLTS BC/NBC WKG", "STD FLTS BC/NBC WKG"},
    {"mixed", T::SMKP, "STD MACH WKG", "STD IRREG WKG"},
    {"mixed", T::SMP, "STD MACH WKG", "STD MACH WKG"},
    {"mixed", T::SIP, "STD IRREG WKG", "STD IRREG WKG"},
    {"mixed", T::FAL, "FCM LTR BC WKG", "FCM LTR BC WKG"},
    {"mixed", T::FML, "FCM LTR MACH WKG", "FCM LTR MACH WKG"},
    {"mixed", T::FAF, "FCM FLTS BC WKG", "FCM FLTS BC WKG"},
    {"mixed", T::FNAF, "FCM FLTS NON BC WKG", "FCM FLTS NON BC WKG"},
    {"mixed", T::PAL, "PER LTRS BC WKG", "PER LTRS BC WKG"},
    {"mixed", T::PNAL, "PER LTRS NON BC WKG", "PER LTRS NON BC WKG"},
    {"mixed", T::PAF, "PER FLTS BC WKG", "PER FLTS BC WKG"},
    {"mixed", T::PNAF, "PER FLTS NON BC WKG", "PER FLTS NON BC WKG"},
    {"mixed", T::PCOF, "PER FLTS BC/NBC WKG", "PER FLTS BC/NBC WKG"},
    {"mixed", T::PIP, "PER IRREG WKG", "PER IRREG WKG"},
    {"mixed", T::BAF, "PSVC FLTS BC WKG", "PSVC FLTS BC WKG"},
    {"mixed", T::BNAF, "PSVC FLTS NON BC WKG", "PSVC FLTS NON BC WKG"},
    {"mixed", T::BCOF, "PSVC FLTS BC/NBC WKG", "PSVC FLTS BC/NBC WKG"},
    {"mixed", T::BMP, "PSVC MACH WKG", "PSVC MACH WKG"},
    {"mixed", T::BIP, "PSVC IRREG WKG", "PSVC IRREG WKG"},
    {"mixed", T::LMP, "PSLW MACH WKG", "PSLW MACH WKG"},
    {"mixed", T::LIP, "PSLW IRREG WKG", "PSLW IRREG WKG"},
    {"adc", T::SAL, "STD LTR AADC BC", "STD LTR AADC BC"},
    {"adc", T::SML, "STD LTR AADC MACH", "STD LTR AADC MACH"},
    {"adc", T::SNML, "STD LTR ADC MANUAL", "STD LTR ADC MANUAL"},
    {"adc", T::SAF, "STD FLTS ADC BC", "STD FLTS ADC BC"},
    {"adc", T::SNAF, "STD FLTS ADC NON BC", "STD FLTS ADC NON BC"},
    {"adc", T::SCOF, "STD FLTS ADC BC/NBC", "STD FLTS ADC BC/NBC"},
    {"adc", T::FAL, "FCM LTR AADC BC", "FCM LTR AADC BC"},
    {"adc", T::FML, "FCM LTR AADC MACH", "FCM LTR AADC MACH"},
    {"adc", T::FAF, "FCM FLTS ADC BC", "FCM FLTS ADC BC"},
    {"adc", T::FNAF, "FCM FLTS ADC NON BC", "FCM FLTS ADC NON BC"},
    {"adc", T::PAL, "PER LTRS AADC BC", "PER LTRS AADC BC"},
    {"adc", T::PNAL, "PER LTRS ADC NON BC", "PER LTRS ADC NON BC"},
    {"adc", T::PAF, "PER FLTS ADC BC", "PER FLTS ADC BC"},
    {"adc", T::PNAF, "PER FLTS ADC NON BC", "PER FLTS ADC NON BC"},
    {"adc", T::PCOF, "PER FLTS ADC BC/NBC", "PER FLTS ADC BC/NBC"},
    {"adc", T::PIP, "PER IRREG ADC", "PER IRREG ADC"},
    {"adc", T::BAF, "PSVC FLTS ADC BC", "PSVC FLTS ADC BC"},
    {"adc", T::BNAF, "PSVC FLTS ADC NON BC", "PSVC FLTS ADC NON BC"},
    {"adc", T::BCOF, "PSVC FLTS ADC BC/NBC", "PSVC FLTS ADC BC/NBC"},
    {"adc", T::BIP, "PSVC IRREG ADC", "PSVC IRREG ADC"},
    {"NDC", T::SMKP, "STD MACH NDC", "STD IRREG NDC"},
    {"NDC", T::SMP, "STD MACH NDC", "STD MACH NDC"},
    {"NDC", T::SIP, "STD IRREG NDC", "STD IRREG NDC"},
    {"NDC", T::BMP, "PSVC MACH NDC", "PSVC MACH NDC"},
    {"NDC", T::LMP, "PSLW MACH NDC", "PSLW MACH NDC"},
    {"NDC", T::LIP, "PSLW IRREG NDC", "PSLW IRREG NDC"},
    {"ASF", T::SMKP, "STD MACH ASF", "STD IRREG ASF"},
    {"ASF", T::SMP, "STD MACH ASF", "STD MACH ASF"},
    {"ASF", T::SIP, "STD IRREG ASF", "STD IRREG ASF"},
    {"ASF", T::BMP, "PSVC MACH ASF", "PSVC MACH ASF"},
    {"ASF", T::LMP, "PSLW MACH ASF", "PSLW MACH ASF"},
    {"ASF", T::LIP, "PSLW IRREG ASF", "PSLW IRREG ASF"},
    {"OMX", T::PAF, "PER FLTS WKG W FCM", "PER FLTS WKG W FCM"},
    {"OMX", T::PNAF, "PER FLTS WKG W FCM", "PER FLTS WKG W FCM"},
    {"OMX", T::PCOF, "PER FLTS WKG W FCM", "PER FLTS WKG W FCM"},
    {"OMX", T::PIP, "PER IRREG WKG W FCM", "PER IRREG WKG W FCM"},
    {"SCF", T::SMKP, "STD IRREG SCF", "STD IRREG SCF"},
    {"SCF", T::SIP, "STD IRREG SCF", "STD IRREG SCF"},
    {"SCF", T::PAF, "PER FLTS SCF BC", "PER FLTS SCF BC"},
    {"SCF", T::PNAF, "PER FLTS SCF NON BC", "PER FLTS SCF NON BC"},
    {"SCF", T::PCOF, "PER FLTS SCF BC/NBC", "PER FLTS SCF BC/NBC"},
    {"SCF", T::PIP, "PER IRREG SCF", "PER IRREG SCF"},
    {"SCF", T::BAF, "PSVC FLTS SCF BC", "PSVC FLTS SCF BC"},
    {"SCF", T::BNAF, "PSVC FLTS SCF NON BC", "PSVC FLTS SCF NON BC"},
    {"SCF", T::BCOF, "PSVC FLTS SCF BC/NBC", "PSVC FLTS SCF BC/NBC"},
    {"SCF", T::BIP, "PSVC IRREG SCF", "PSVC IRREG SCF"},
    {"SCF", T::LIP, "PSLW IRREG SCF", "PSLW IRREG SCF"},
    {"3DGS", T::SAL, "STD LTR BC SCHEME", "STD LTR BC SCHEME"},
    {"3DGS", T::FAL, "FCM LTR BC SCHEME", "FCM LTR BC SCHEME"},
    {"3DGS", T::PAL, "PER LTRS BC SCHEME", "PER LTRS BC SCHEME"},
    {"3DG", T::SAL, "STD LTR 3D BC", "STD LTR 3D BC"},
    {"3DG", T::SML, "STD LTR 3D MACH", "STD LTR 3D MACH"},
    {"3DG", T::SNML, "STD LTR 3D MANUAL", "STD LTR 3D MANUAL"},
    {"3DG", T::SAF, "STD FLTS 3D BC", "STD FLTS 3D BC"},
    {"3DG", T::SNAF, "STD FLTS 3D NON BC", "STD FLTS 3D NON BC"},
    {"3DG", T::SCOF, "STD FLTS 3D BC/NBC", "STD FLTS 3D BC/NBC"},
    {"3DG", T::FAL, "FCM LTR 3D BC", "FCM LTR 3D BC"},
    {"3DG", T::FML, "FCM LTR 3D MACH", "FCM LTR 3D MACH"},
    {"3DG", T::FAF, "FCM FLTS 3D BC", "FCM FLTS 3D BC"},
    {"3DG", T::FNAF, "FCM FLTS 3D NON BC", "FCM FLTS 3D NON BC"},
    {"3DG", T::PAL, "PER LTRS 3D BC", "PER LTRS 3D BC"},
    {"3DG", T::PNAL, "PER LTRS 3D NON BC", "PER LTRS 3D NON BC"},
    {"3DG", T::PAF, "PER FLTS 3D BC", "PER FLTS 3D BC"},
    {"3DG", T::PNAF, "PER FLTS 3D NON BC", "PER FLTS 3D NON BC"},
    {"3DG", T::PCOF, "PER FLTS 3D BC/NBC", "PER FLTS 3D BC/NBC"},
    {"3DG", T::PIP, "PER IRREG 3D", "PER IRREG 3D"},
    {"3DG", T::BAF, "PSVC FLTS 3D BC", "PSVC FLTS 3D BC"},
    {"3DG", T::BNAF, "PSVC FLTS 3D NON BC", "PSVC FLTS 3D NON BC"},
    {"3DG", T::BCOF, "PSVC FLTS 3D BC/NBC", "PSVC FLTS 3D BC/NBC"},
    {"3DG", T::BIP, "PSVC IRREG 3D", "PSVC IRREG 3D"},
    {"5DGS", T::SAL, "STD LTR BC 5D SCHEME", "STD LTR BC 5D SCHEME"},
    {"5DGS", T::SAF, "STD FLTS 5D SCH BC", "STD FLTS 5D SCH BC"},
    {"5DGS", T::SNAF, "STD FLTS 5D SCH NON BC", "STD FLTS 5D SCH NON BC"},
    {"5DGS", T::SCOF, "STD FLTS 5D SCH BC/NBC", "STD FLTS 5D SCH BC/NBC"},
    {"5DGS", T::SMKP, "STD MACH 5D SCH", "STD IRREG 5D SCH"},
    {"5DGS", T::SMP, "STD MACH 5D SCH", "STD MACH 5D SCH"},
    {"5DGS", T::SIP, "STD IRREG 5D SCH", "STD IRREG 5D SCH"},
    {"5DGS", T::FAL, "FCM LTR BC 5D SCHEME", "FCM LTR BC 5D SCHEME"},
    {"5DGS", T::PAL, "PER LTRS BC 5D SCHEME", "PER LTRS BC 5D SCHEME"},
    {"5DGS", T::PAF, "PER FLTS 5D SCH BC", "PER FLTS 5D SCH BC"},
    {"5DGS", T::PNAF, "PER FLT 5D SCH NON BC", "PER FLT 5D SCH NON BC"},
    {"5DGS", T::PCOF, "PER FLT 5D SCH BC/NBC", "PER FLT 5D SCH BC/NBC"},
    {"5DGS", T::BAF, "PSVC FLTS 5D SCH BC", "PSVC FLTS 5D SCH BC"},
    {"5DGS", T::BNAF, "PSVC FLTS 5D SCH NON BC", "PSVC FLTS 5D SCH NON BC"},
    {"5DGS", T::BCOF, "PSVC FLTS 5D SCH BC/NBC", "PSVC FLTS 5D SCH BC/NBC"},
    {"5DGS", T::BMP, "PSVC MACH 5D SCH", "PSVC MACH 5D SCH"},
    {"5DGS", T::BIP, "PSVC IRREG 5D SCH", "PSVC IRREG 5D SCH"},
    {"5DGS", T::LMP, "PSLW MACH 5D SCH", "PSLW MACH 5D SCH"},
    {"5DGS", T::LIP, "PSLW IRREG 5D SCH", "PSLW IRREG 5D SCH"},
    {"5DG", T::SAL, "STD LTR 5D BC", "STD LTR 5D BC"},
    {"5DG", T::SML, "STD LTR 5D MACH", "STD LTR 5D MACH"},
    {"5DG", T::SNML, "STD LTR 5D MANUAL", "STD LTR 5D MANUAL"},
    {"5DG", T::SAF, "STD FLTS 5D BC", "STD FLTS 5D BC"},
    {"5DG", T::SNAF, "STD FLTS 5D NON BC", "STD FLTS 5D NON BC"},
    {"5DG", T::SCOF, "STD FLTS 5D BC/NBC", "STD FLTS 5D BC/NBC"},
    {"5DG", T::SMKP, "STD MACH 5D", "STD IRREG 5D"},
    {"5DG", T::SMP, "STD MACH 5D", "STD MACH 5D"},
    {"5DG", T::SIP, "STD IRREG 5D", "STD IRREG 5D"},
    {"5DG", T::FAL, "FCM LTR 5D BC", "FCM LTR 5D BC"},
    {"5DG", T::FAF, "FCM FLTS 5D BC", "FCM FLTS 5D BC"},
    {"5DG", T::FNAF, "FCM FLTS 5D NON BC", "FCM FLTS 5D NON BC"},
    {"5DG", T::PAL, "PER LTRS 5D BC", "PER LTRS 5D BC"},
    {"5DG", T::PNAL, "PER LTRS 5D NON BC", "PER LTRS 5D NON BC"},
    {"5DG", T::PAF, "PER FLTS 5D BC", "PER FLTS 5D BC"},
    {"5DG", T::PNAF, "PER FLTS 5D NON BC", "PER FLTS 5D NON BC"},
    {"5DG", T::PCOF, "PER FLTS 5D BC/NBC", "PER FLTS 5D BC/NBC"},
    {"5DG", T::PIP, "PER IRREG 5D", "PER IRREG 5D"},
    {"5DG", T::BAF, "PSVC FLTS 5D BC", "PSVC FLTS 5D BC"},
    {"5DG", T::BNAF, "PSVC FLTS 5D NON BC", "PSVC FLTS 5D NON BC"},
    {"5DG", T::BCOF, "PSVC FLTS 5D BC/NBC", "PSVC FLTS 5D BC/NBC"},
    {"5DG", T::BMP, "PSVC MACH 5D", "PSVC MACH 5D"},
    {"5DG", T::BIP, "PSVC IRREG 5D", "PSVC IRREG 5D"},
    {"5DG", T::LMP, "PSLW MACH 5D", "PSLW MACH 5D"},
    {"5DG", T::LIP, "PSLW IRREG 5D", "PSLW IRREG 5D"},
};

// True for the first number or line of a pair.
bool firstOfPair(const PricesLayer& s, MailType t) {
    // Types whose price rules set contentPairByHeavyWeight choose by piece weight through isHeavy.
    // All other types, not only Periodicals, choose by the weekly setting. For rows whose two
    // cells or lines are equal, the choice makes no difference.
    if (priceRules(t).contentPairByHeavyWeight) return isHeavy(t, pieceMicroWeight(s));
    return s.settings.PeriodicalSettings.weekly();
}

// The returned view may point into l itself, so it must not outlive the caller's string. Levels
// other than mixed and ADC pass through unchanged and must equal a kLines level exactly, such as
// "SCF".
std::string_view lineGroup(const std::string& l) {
    if (l == "MADC" || l == "MAAD" || l == "MNDC") return "mixed";
    if (l == "ADC" || l == "AADC") return "adc";
    return l;
}

// FSF is the facility form: fssNumber gets facility true and the content line says "FAC". FSS
// gives the scheme form, "SCH".
bool fssLevel(const std::string& l) { return l == "FSF" || l == "FSS"; }

// The FSS number of a class; 0 for the classes without FSS containers.
int fssNumber(MailClass c, bool facility, bool news) {
    // Standard gets 705 at FSF and 709 at FSS.
    if (c == MailClass::Standard) return facility ? 705 : 709;
    if (c == MailClass::BoundPrintedMatter) return facility ? 706 : 710;
    // The news flag only matters for Periodicals. Example: FSF with weekly set gives 704, and FSS
    // without weekly gives 707.
    if (c == MailClass::Periodicals) return facility ? (news ? 704 : 703) : (news ? 708 : 707);
    // A 0 makes cinCode return the processing code alone.
    return 0;
}

// The class's word on a content line; empty for the classes without FSS containers.
std::string fssClassWord(MailClass c) {
    // An empty word leaves cinVerbage's line empty for FSS levels of the other classes.
    if (c == MailClass::Standard) return "STD";
    if (c == MailClass::BoundPrintedMatter) return "PSVC";
    if (c == MailClass::Periodicals) return "PER";
    return {};
}

// Returns 0 both when the level has no column and when the type has no row.
int tableNumber(const PricesLayer& s, MailType t, const std::string& bagLevelS) {
    const int col = levelColumn(bagLevelS);
    // Checked before the scan because cells[-1] or cells[-2] would be out of range.
    if (col < 0) return 0;
    for (const auto& r : kNumbers)
        if (r.type == t) return firstOfPair(s, t) ? r.cells[col].first : r.cells[col].second;
    return 0;
}

}  // namespace

// Example: FAL at "3DG" reads column 7, which is 244. The result is "24401" or "24407", depending
// on the type's automationProcessing flag.
std::string cinCode(const PricesLayer& s, const std::string& bagLevelS) {
    const std::optional<MailType> t = s.presort.mailType;
    // With no mail type set there is no class or table row, so only "07" is returned.
    if (!t) return "07";
    int number = 0;
    // FSS levels skip kNumbers. The weekly flag is passed as news for every class, but only
    // Periodicals uses it.
    if (fssLevel(bagLevelS))
        number = fssNumber(classOf(*t), bagLevelS == "FSF", s.settings.PeriodicalSettings.weekly());
    else
        number = tableNumber(s, *t, bagLevelS);
    // The processing code comes from the type's automationProcessing flag: "01" when it is set,
    // "07" otherwise.
    return (number ? std::to_string(number) : std::string()) + (mailTypeRow(*t).automationProcessing ? "01" : "07");
}

std::string cinVerbage(const PricesLayer& s, const std::string& bagLevelS) {
    const std::optional<MailType> t = s.presort.mailType;
    // With no mail type there is no line to find, so the result is empty.
    if (!t) return {};
    const MailClass cls = classOf(*t);
    std::string line;
    if (fssLevel(bagLevelS)) {
        const std::string word = fssClassWord(cls);
        // Example: Bound Printed Matter at FSS gives "PSVC FLTS 5D FSS SCH BC".
        if (!word.empty()) line = word + (bagLevelS == "FSF" ? " FLTS 5D FSS FAC BC" : " FLTS 5D FSS SCH BC");
    } else {
        const std::string_view group = lineGroup(bagLevelS);
        for (const auto& r : kLines)
            if (r.level == group && r.type == *t) {
                // Periodicals always take the first line. Only SMKP has a different second line,
                // and for it firstOfPair decides by weight.
                line = std::string(firstOfPair(s, *t) || cls == MailClass::Periodicals ? r.first : r.second);
                break;
            }
    }
    // rfind with position 0 tests for the "PER " prefix. Because this runs after both branches,
    // FSS lines are renamed too. substr(3) keeps the space, so "PER FLT 5D SCH NON BC" becomes
    // "NEWS FLT 5D SCH NON BC".
    if (cls == MailClass::Periodicals && line.rfind("PER ", 0) == 0 && s.settings.PeriodicalSettings.weekly())
        line = "NEWS" + line.substr(3);
    return line;
}

}  // namespace tallymark
