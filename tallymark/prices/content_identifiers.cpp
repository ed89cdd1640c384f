#include "tallymark/prices/content_identifiers.h"

#include <string_view>

#include "tallymark/presort/presort_common.h"
#include "tallymark/prices/prices_layer.h"

namespace tallymark {
namespace {

// Column of a container level in the number table; -1 for FSS levels, -2 none.
int levelColumn(const std::string& l) {
    if (l == "MADC" || l == "MAAD" || l == "MNDC") return 0;
    if (l == "ADC" || l == "AADC") return 1;
    static const char* rest[] = {"NDC", "ASF", "OMX", "SCF", "3DGS", "3DG", "5DGS", "5DG"};
    for (int i = 0; i < 8; ++i)
        if (l == rest[i]) return i + 2;
    return -2;
}

// Two numbers where news (Periodicals) or weight (marketing parcels) decides; 0 none.
struct Pair { int first, second; };
struct NumberRow { std::string_view code; Pair cells[10]; };
const NumberRow kNumbers[] = {
    {"SAL", {{546, 546}, {545, 545}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {543, 543}, {544, 544}, {541, 541}, {542, 542}}},
    {"SML", {{560, 560}, {558, 558}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {555, 555}, {0, 0}, {552, 552}}},
    {"SNML", {{605, 605}, {607, 607}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {606, 606}, {0, 0}, {604, 604}}},
    {"SAF", {{575, 575}, {574, 574}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {573, 573}, {572, 572}, {572, 572}}},
    {"SNAF", {{582, 582}, {580, 580}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {579, 579}, {578, 578}, {578, 578}}},
    {"SCOF", {{532, 532}, {531, 531}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {522, 522}, {521, 521}, {521, 521}}},
    {"SMKP", {{674, 594}, {0, 0}, {673, 570}, {672, 571}, {0, 0}, {596, 596}, {0, 0}, {0, 0}, {670, 590}, {670, 590}}},
    {"SMP", {{674, 674}, {0, 0}, {673, 673}, {672, 672}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {670, 670}, {670, 670}}},
    {"SIP", {{594, 594}, {0, 0}, {570, 570}, {571, 571}, {0, 0}, {596, 596}, {0, 0}, {0, 0}, {590, 590}, {590, 590}}},
    {"FAL", {{246, 246}, {245, 245}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {243, 243}, {244, 244}, {241, 241}, {242, 242}}},
    {"FML", {{260, 260}, {258, 258}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {255, 255}, {0, 0}, {0, 0}}},
    {"FAF", {{275, 275}, {274, 274}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {273, 273}, {272, 272}, {272, 272}}},
    {"FNAF", {{282, 282}, {280, 280}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {279, 279}, {0, 0}, {278, 278}}},
    {"FMP", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {290, 290}, {0, 0}, {0, 0}}},
    {"FIP", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {290, 290}, {0, 0}, {0, 0}}},
    {"PAL", {{446, 346}, {445, 345}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {443, 343}, {444, 344}, {441, 341}, {442, 342}}},
    {"PNAL", {{459, 359}, {456, 356}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {453, 353}, {0, 0}, {450, 350}}},
    {"PAF", {{475, 375}, {474, 374}, {0, 0}, {0, 0}, {481, 381}, {477, 377}, {0, 0}, {473, 373}, {472, 372}, {472, 372}}},
    {"PNAF", {{482, 382}, {480, 380}, {0, 0}, {0, 0}, {481, 381}, {484, 384}, {0, 0}, {479, 379}, {478, 378}, {478, 378}}},
    {"PCOF", {{432, 332}, {431, 331}, {0, 0}, {0, 0}, {481, 381}, {429, 329}, {0, 0}, {422, 322}, {421, 321}, {421, 321}}},
    {"PIP", {{492, 392}, {491, 391}, {0, 0}, {0, 0}, {463, 363}, {494, 394}, {0, 0}, {490, 390}, {0, 0}, {489, 389}}},
    {"BAF", {{639, 639}, {638, 638}, {0, 0}, {0, 0}, {0, 0}, {637, 637}, {0, 0}, {636, 636}, {635, 635}, {635, 635}}},
    {"BNAF", {{653, 653}, {651, 651}, {0, 0}, {0, 0}, {0, 0}, {654, 654}, {0, 0}, {650, 650}, {649, 649}, {649, 649}}},
    {"BCOF", {{669, 669}, {668, 668}, {0, 0}, {0, 0}, {0, 0}, {667, 667}, {0, 0}, {661, 661}, {648, 648}, {648, 648}}},
    {"BMP", {{684, 684}, {0, 0}, {683, 683}, {682, 682}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {680, 680}, {680, 680}}},
    {"BIP", {{694, 694}, {692, 692}, {0, 0}, {0, 0}, {0, 0}, {696, 696}, {0, 0}, {691, 691}, {690, 690}, {690, 690}}},
    {"LMP", {{674, 674}, {0, 0}, {673, 673}, {672, 672}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {670, 670}, {670, 670}}},
    {"LIP", {{594, 594}, {0, 0}, {570, 570}, {571, 571}, {0, 0}, {596, 596}, {0, 0}, {0, 0}, {590, 590}, {590, 590}}},
};

// Level group, mail type, line (news or at least 6 oz), line otherwise.
struct LineRow { std::string_view level, code, first, second; };
const LineRow kLines[] = {
    {"mixed", "SAL", "STD LTR BC WKG", "STD LTR BC WKG"},
    {"mixed", "SML", "STD LTR MACH WKG", "STD LTR MACH WKG"},
    {"mixed", "SNML", "STD LTR MANUAL WKG", "STD LTR MANUAL WKG"},
    {"mixed", "SAF", "STD FLTS BC WKG", "STD FLTS BC WKG"},
    {"mixed", "SNAF", "STD FLTS NON BC WKG", "STD FLTS NON BC WKG"},
    {"mixed", "SCOF", "STD FLTS BC/NBC WKG", "STD FLTS BC/NBC WKG"},
    {"mixed", "SMKP", "STD MACH WKG", "STD IRREG WKG"},
    {"mixed", "SMP", "STD MACH WKG", "STD MACH WKG"},
    {"mixed", "SIP", "STD IRREG WKG", "STD IRREG WKG"},
    {"mixed", "FAL", "FCM LTR BC WKG", "FCM LTR BC WKG"},
    {"mixed", "FML", "FCM LTR MACH WKG", "FCM LTR MACH WKG"},
    {"mixed", "FAF", "FCM FLTS BC WKG", "FCM FLTS BC WKG"},
    {"mixed", "FNAF", "FCM FLTS NON BC WKG", "FCM FLTS NON BC WKG"},
    {"mixed", "PAL", "PER LTRS BC WKG", "PER LTRS BC WKG"},
    {"mixed", "PNAL", "PER LTRS NON BC WKG", "PER LTRS NON BC WKG"},
    {"mixed", "PAF", "PER FLTS BC WKG", "PER FLTS BC WKG"},
    {"mixed", "PNAF", "PER FLTS NON BC WKG", "PER FLTS NON BC WKG"},
    {"mixed", "PCOF", "PER FLTS BC/NBC WKG", "PER FLTS BC/NBC WKG"},
    {"mixed", "PIP", "PER IRREG WKG", "PER IRREG WKG"},
    {"mixed", "BAF", "PSVC FLTS BC WKG", "PSVC FLTS BC WKG"},
    {"mixed", "BNAF", "PSVC FLTS NON BC WKG", "PSVC FLTS NON BC WKG"},
    {"mixed", "BCOF", "PSVC FLTS BC/NBC WKG", "PSVC FLTS BC/NBC WKG"},
    {"mixed", "BMP", "PSVC MACH WKG", "PSVC MACH WKG"},
    {"mixed", "BIP", "PSVC IRREG WKG", "PSVC IRREG WKG"},
    {"mixed", "LMP", "PSLW MACH WKG", "PSLW MACH WKG"},
    {"mixed", "LIP", "PSLW IRREG WKG", "PSLW IRREG WKG"},
    {"adc", "SAL", "STD LTR AADC BC", "STD LTR AADC BC"},
    {"adc", "SML", "STD LTR AADC MACH", "STD LTR AADC MACH"},
    {"adc", "SNML", "STD LTR ADC MANUAL", "STD LTR ADC MANUAL"},
    {"adc", "SAF", "STD FLTS ADC BC", "STD FLTS ADC BC"},
    {"adc", "SNAF", "STD FLTS ADC NON BC", "STD FLTS ADC NON BC"},
    {"adc", "SCOF", "STD FLTS ADC BC/NBC", "STD FLTS ADC BC/NBC"},
    {"adc", "FAL", "FCM LTR AADC BC", "FCM LTR AADC BC"},
    {"adc", "FML", "FCM LTR AADC MACH", "FCM LTR AADC MACH"},
    {"adc", "FAF", "FCM FLTS ADC BC", "FCM FLTS ADC BC"},
    {"adc", "FNAF", "FCM FLTS ADC NON BC", "FCM FLTS ADC NON BC"},
    {"adc", "PAL", "PER LTRS AADC BC", "PER LTRS AADC BC"},
    {"adc", "PNAL", "PER LTRS ADC NON BC", "PER LTRS ADC NON BC"},
    {"adc", "PAF", "PER FLTS ADC BC", "PER FLTS ADC BC"},
    {"adc", "PNAF", "PER FLTS ADC NON BC", "PER FLTS ADC NON BC"},
    {"adc", "PCOF", "PER FLTS ADC BC/NBC", "PER FLTS ADC BC/NBC"},
    {"adc", "PIP", "PER IRREG ADC", "PER IRREG ADC"},
    {"adc", "BAF", "PSVC FLTS ADC BC", "PSVC FLTS ADC BC"},
    {"adc", "BNAF", "PSVC FLTS ADC NON BC", "PSVC FLTS ADC NON BC"},
    {"adc", "BCOF", "PSVC FLTS ADC BC/NBC", "PSVC FLTS ADC BC/NBC"},
    {"adc", "BIP", "PSVC IRREG ADC", "PSVC IRREG ADC"},
    {"NDC", "SMKP", "STD MACH NDC", "STD IRREG NDC"},
    {"NDC", "SMP", "STD MACH NDC", "STD MACH NDC"},
    {"NDC", "SIP", "STD IRREG NDC", "STD IRREG NDC"},
    {"NDC", "BMP", "PSVC MACH NDC", "PSVC MACH NDC"},
    {"NDC", "LMP", "PSLW MACH NDC", "PSLW MACH NDC"},
    {"NDC", "LIP", "PSLW IRREG NDC", "PSLW IRREG NDC"},
    {"ASF", "SMKP", "STD MACH ASF", "STD IRREG ASF"},
    {"ASF", "SMP", "STD MACH ASF", "STD MACH ASF"},
    {"ASF", "SIP", "STD IRREG ASF", "STD IRREG ASF"},
    {"ASF", "BMP", "PSVC MACH ASF", "PSVC MACH ASF"},
    {"ASF", "LMP", "PSLW MACH ASF", "PSLW MACH ASF"},
    {"ASF", "LIP", "PSLW IRREG ASF", "PSLW IRREG ASF"},
    {"OMX", "PAF", "PER FLTS WKG W FCM", "PER FLTS WKG W FCM"},
    {"OMX", "PNAF", "PER FLTS WKG W FCM", "PER FLTS WKG W FCM"},
    {"OMX", "PCOF", "PER FLTS WKG W FCM", "PER FLTS WKG W FCM"},
    {"OMX", "PIP", "PER IRREG WKG W FCM", "PER IRREG WKG W FCM"},
    {"SCF", "SMKP", "STD IRREG SCF", "STD IRREG SCF"},
    {"SCF", "SIP", "STD IRREG SCF", "STD IRREG SCF"},
    {"SCF", "PAF", "PER FLTS SCF BC", "PER FLTS SCF BC"},
    {"SCF", "PNAF", "PER FLTS SCF NON BC", "PER FLTS SCF NON BC"},
    {"SCF", "PCOF", "PER FLTS SCF BC/NBC", "PER FLTS SCF BC/NBC"},
    {"SCF", "PIP", "PER IRREG SCF", "PER IRREG SCF"},
    {"SCF", "BAF", "PSVC FLTS SCF BC", "PSVC FLTS SCF BC"},
    {"SCF", "BNAF", "PSVC FLTS SCF NON BC", "PSVC FLTS SCF NON BC"},
    {"SCF", "BCOF", "PSVC FLTS SCF BC/NBC", "PSVC FLTS SCF BC/NBC"},
    {"SCF", "BIP", "PSVC IRREG SCF", "PSVC IRREG SCF"},
    {"SCF", "LIP", "PSLW IRREG SCF", "PSLW IRREG SCF"},
    {"3DGS", "SAL", "STD LTR BC SCHEME", "STD LTR BC SCHEME"},
    {"3DGS", "FAL", "FCM LTR BC SCHEME", "FCM LTR BC SCHEME"},
    {"3DGS", "PAL", "PER LTRS BC SCHEME", "PER LTRS BC SCHEME"},
    {"3DG", "SAL", "STD LTR 3D BC", "STD LTR 3D BC"},
    {"3DG", "SML", "STD LTR 3D MACH", "STD LTR 3D MACH"},
    {"3DG", "SNML", "STD LTR 3D MANUAL", "STD LTR 3D MANUAL"},
    {"3DG", "SAF", "STD FLTS 3D BC", "STD FLTS 3D BC"},
    {"3DG", "SNAF", "STD FLTS 3D NON BC", "STD FLTS 3D NON BC"},
    {"3DG", "SCOF", "STD FLTS 3D BC/NBC", "STD FLTS 3D BC/NBC"},
    {"3DG", "FAL", "FCM LTR 3D BC", "FCM LTR 3D BC"},
    {"3DG", "FML", "FCM LTR 3D MACH", "FCM LTR 3D MACH"},
    {"3DG", "FAF", "FCM FLTS 3D BC", "FCM FLTS 3D BC"},
    {"3DG", "FNAF", "FCM FLTS 3D NON BC", "FCM FLTS 3D NON BC"},
    {"3DG", "PAL", "PER LTRS 3D BC", "PER LTRS 3D BC"},
    {"3DG", "PNAL", "PER LTRS 3D NON BC", "PER LTRS 3D NON BC"},
    {"3DG", "PAF", "PER FLTS 3D BC", "PER FLTS 3D BC"},
    {"3DG", "PNAF", "PER FLTS 3D NON BC", "PER FLTS 3D NON BC"},
    {"3DG", "PCOF", "PER FLTS 3D BC/NBC", "PER FLTS 3D BC/NBC"},
    {"3DG", "PIP", "PER IRREG 3D", "PER IRREG 3D"},
    {"3DG", "BAF", "PSVC FLTS 3D BC", "PSVC FLTS 3D BC"},
    {"3DG", "BNAF", "PSVC FLTS 3D NON BC", "PSVC FLTS 3D NON BC"},
    {"3DG", "BCOF", "PSVC FLTS 3D BC/NBC", "PSVC FLTS 3D BC/NBC"},
    {"3DG", "BIP", "PSVC IRREG 3D", "PSVC IRREG 3D"},
    {"5DGS", "SAL", "STD LTR BC 5D SCHEME", "STD LTR BC 5D SCHEME"},
    {"5DGS", "SAF", "STD FLTS 5D SCH BC", "STD FLTS 5D SCH BC"},
    {"5DGS", "SNAF", "STD FLTS 5D SCH NON BC", "STD FLTS 5D SCH NON BC"},
    {"5DGS", "SCOF", "STD FLTS 5D SCH BC/NBC", "STD FLTS 5D SCH BC/NBC"},
    {"5DGS", "SMKP", "STD MACH 5D SCH", "STD IRREG 5D SCH"},
    {"5DGS", "SMP", "STD MACH 5D SCH", "STD MACH 5D SCH"},
    {"5DGS", "SIP", "STD IRREG 5D SCH", "STD IRREG 5D SCH"},
    {"5DGS", "FAL", "FCM LTR BC 5D SCHEME", "FCM LTR BC 5D SCHEME"},
    {"5DGS", "PAL", "PER LTRS BC 5D SCHEME", "PER LTRS BC 5D SCHEME"},
    {"5DGS", "PAF", "PER FLTS 5D SCH BC", "PER FLTS 5D SCH BC"},
    {"5DGS", "PNAF", "PER FLT 5D SCH NON BC", "PER FLT 5D SCH NON BC"},
    {"5DGS", "PCOF", "PER FLT 5D SCH BC/NBC", "PER FLT 5D SCH BC/NBC"},
    {"5DGS", "BAF", "PSVC FLTS 5D SCH BC", "PSVC FLTS 5D SCH BC"},
    {"5DGS", "BNAF", "PSVC FLTS 5D SCH NON BC", "PSVC FLTS 5D SCH NON BC"},
    {"5DGS", "BCOF", "PSVC FLTS 5D SCH BC/NBC", "PSVC FLTS 5D SCH BC/NBC"},
    {"5DGS", "BMP", "PSVC MACH 5D SCH", "PSVC MACH 5D SCH"},
    {"5DGS", "BIP", "PSVC IRREG 5D SCH", "PSVC IRREG 5D SCH"},
    {"5DGS", "LMP", "PSLW MACH 5D SCH", "PSLW MACH 5D SCH"},
    {"5DGS", "LIP", "PSLW IRREG 5D SCH", "PSLW IRREG 5D SCH"},
    {"5DG", "SAL", "STD LTR 5D BC", "STD LTR 5D BC"},
    {"5DG", "SML", "STD LTR 5D MACH", "STD LTR 5D MACH"},
    {"5DG", "SNML", "STD LTR 5D MANUAL", "STD LTR 5D MANUAL"},
    {"5DG", "SAF", "STD FLTS 5D BC", "STD FLTS 5D BC"},
    {"5DG", "SNAF", "STD FLTS 5D NON BC", "STD FLTS 5D NON BC"},
    {"5DG", "SCOF", "STD FLTS 5D BC/NBC", "STD FLTS 5D BC/NBC"},
    {"5DG", "SMKP", "STD MACH 5D", "STD IRREG 5D"},
    {"5DG", "SMP", "STD MACH 5D", "STD MACH 5D"},
    {"5DG", "SIP", "STD IRREG 5D", "STD IRREG 5D"},
    {"5DG", "FAL", "FCM LTR 5D BC", "FCM LTR 5D BC"},
    {"5DG", "FAF", "FCM FLTS 5D BC", "FCM FLTS 5D BC"},
    {"5DG", "FNAF", "FCM FLTS 5D NON BC", "FCM FLTS 5D NON BC"},
    {"5DG", "PAL", "PER LTRS 5D BC", "PER LTRS 5D BC"},
    {"5DG", "PNAL", "PER LTRS 5D NON BC", "PER LTRS 5D NON BC"},
    {"5DG", "PAF", "PER FLTS 5D BC", "PER FLTS 5D BC"},
    {"5DG", "PNAF", "PER FLTS 5D NON BC", "PER FLTS 5D NON BC"},
    {"5DG", "PCOF", "PER FLTS 5D BC/NBC", "PER FLTS 5D BC/NBC"},
    {"5DG", "PIP", "PER IRREG 5D", "PER IRREG 5D"},
    {"5DG", "BAF", "PSVC FLTS 5D BC", "PSVC FLTS 5D BC"},
    {"5DG", "BNAF", "PSVC FLTS 5D NON BC", "PSVC FLTS 5D NON BC"},
    {"5DG", "BCOF", "PSVC FLTS 5D BC/NBC", "PSVC FLTS 5D BC/NBC"},
    {"5DG", "BMP", "PSVC MACH 5D", "PSVC MACH 5D"},
    {"5DG", "BIP", "PSVC IRREG 5D", "PSVC IRREG 5D"},
    {"5DG", "LMP", "PSLW MACH 5D", "PSLW MACH 5D"},
    {"5DG", "LIP", "PSLW IRREG 5D", "PSLW IRREG 5D"},
};

// True for the first number or line of a pair.
bool firstOfPair(const PricesLayer& s) {
    const std::string& code = s.presort.mailTypeCode();
    if (code == "SMKP") return pieceWeight(s) >= 6.0;
    return s.settings.PeriodicalSettings.weekly();
}

std::string_view lineGroup(const std::string& l) {
    if (l == "MADC" || l == "MAAD" || l == "MNDC") return "mixed";
    if (l == "ADC" || l == "AADC") return "adc";
    return l;
}

}  // namespace

std::string cinCode(const PricesLayer& s, const std::string& bagLevelS) {
    const std::string& code = s.presort.mailTypeCode();
    const char cls = code.empty() ? '\0' : code[0];
    int number = 0;
    if (bagLevelS == "FSF" || bagLevelS == "FSS") {
        const bool fac = bagLevelS == "FSF";
        const bool news = s.settings.PeriodicalSettings.weekly();
        if (cls == 'S') number = fac ? 705 : 709;
        else if (cls == 'B') number = fac ? 706 : 710;
        else if (cls == 'P') number = fac ? (news ? 704 : 703) : (news ? 708 : 707);
    } else if (const int col = levelColumn(bagLevelS); col >= 0) {
        for (const auto& r : kNumbers)
            if (r.code == code) {
                number = firstOfPair(s) ? r.cells[col].first : r.cells[col].second;
                break;
            }
    }
    static const char* automation[] = {"SAL", "FAL", "PAL", "SML", "FML", "SAF", "BAF", "PAF", "FAF"};
    std::string processing = "07";
    for (const char* a : automation)
        if (code == a) processing = "01";
    return (number ? std::to_string(number) : std::string()) + processing;
}

std::string cinVerbage(const PricesLayer& s, const std::string& bagLevelS) {
    const std::string& code = s.presort.mailTypeCode();
    const char cls = code.empty() ? '\0' : code[0];
    std::string line;
    if (bagLevelS == "FSF" || bagLevelS == "FSS") {
        const std::string kind = bagLevelS == "FSF" ? " FLTS 5D FSS FAC BC" : " FLTS 5D FSS SCH BC";
        if (cls == 'S') line = "STD" + kind;
        else if (cls == 'B') line = "PSVC" + kind;
        else if (cls == 'P') line = "PER" + kind;
    } else {
        const std::string_view group = lineGroup(bagLevelS);
        for (const auto& r : kLines)
            if (r.level == group && r.code == code) {
                line = std::string(firstOfPair(s) || code[0] == 'P' ? r.first : r.second);
                break;
            }
    }
    if (cls == 'P' && line.rfind("PER ", 0) == 0 && s.settings.PeriodicalSettings.weekly())
        line = "NEWS" + line.substr(3);
    return line;
}

}  // namespace tallymark
