// Works out what a tag or placard says: contents choices, content lines, tray keys and labels.
#include "ostrand/tags/tag_content.h"

#include <algorithm>
#include <initializer_list>

#include "common/mailer_id.h"
#include "common/text.h"

namespace ostrand {

using namespace mail_code;

namespace {

using Items = std::vector<std::string>;

// True when code is one of those listed; used below for the class groupings.
bool among(int code, std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The three carrier-route levels that head several contents lists.
const Items kCr3 = {"Carrier Rte - Saturation", "Carrier Rte - High Density", "Carrier Rte - Basic"};

// Joins the lists in order and keeps any duplicates.
Items join(std::initializer_list<Items> parts) {
    Items out;
    for (const Items& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// One cell of the content table: the buttons it serves, its words and its identifier
// (a second one for Newspaper where Periodicals have a pair).
struct ContentCell {
    // The radio codes sharing this cell, e.g. radio111 and radio112 share each marketing cell.
    std::vector<int> codes;
    const char* words;
    const char* cin;
    // Empty outside Periodicals; tagContent uses it only when Newspaper is chosen and it is not
    // empty.
    const char* cinNews = "";
};
// contents must equal the list text exactly, since tagContent compares whole strings.
struct ContentRow {
    const char* contents;
    std::vector<ContentCell> cells;
};

// Rows follow the order of the contents lists. tagContent takes the first row with equal text and,
// within it, the first cell listing the code; a code missing from a row, such as flm under
// "5-Digit", gives no content.
const std::vector<ContentRow>& contentTable() {
    static const std::vector<ContentRow> table = {
        {"Carrier Rte - Saturation",
         {{{slm}, "LTR MACH WSS", "569"}, {{sln}, "LTR MAN WSS", "608"}, {{sla}, "LTR BC WSS", "557"},
          {{sfn}, "FLTS ECRWSS", "587"}, {{radio111, radio112}, "MKTG WSS", "599"}, {{pln}, "LTRS WSS", "369", "469"},
          {{pfn}, "FLTS WSS", "387", "487"}, {{ppi}, "IRREG WSS", "397", "497"}}},
        {"Carrier Rte - High Density",
         {{{slm}, "LTR MACH WSH", "569"}, {{sln}, "LTR MAN WSH", "608"}, {{sla}, "LTR BC WSH", "557"},
          {{sfn}, "FLTS ECRWSH", "588"}, {{radio111, radio112}, "MKTG WSH", "600"}, {{pln}, "LTRS WSH", "370", "470"},
          {{pfn}, "FLTS WSH", "388", "488"}, {{ppi}, "IRREG WSH", "398", "498"}}},
        {"Carrier Rte - Basic",
         {{{slm}, "LTR MACH LOT", "569"}, {{sln}, "LTR MAN LOT", "608"}, {{sla}, "LTR BC LOT", "557"},
          {{sfn}, "FLTS ECRLOT", "589"}, {{radio111, radio112}, "MKTG LOT", "601"}, {{pln}, "LTRS CR", "366", "466"},
          {{pfn}, "FLTS CR", "385", "485"}, {{ppi}, "IRREG CR", "395", "495"}}},
        {"CRs to a Single 5-Digit Zip",
         {{{slm}, "LTR 5D CR-RT MACH", "567"}, {{sln}, "LTR 5D CR-RT MAN", "609"}, {{sla}, "LTR 5D CR-RT BC", "564"},
          {{sfn}, "FLTS CR-RTS", "586"}, {{radio111, radio112}, "MKTG CR-RTS", "598"},
          {{pln}, "LTR CR-RTS", "367", "467"}, {{pfn}, "FLTS 5D CR-RTS", "386", "486"},
          {{ppi}, "IRREG 5D CR-RTS", "396", "496"}, {{bfn}, "FLTS CR-RTS", "658"}, {{bpi}, "IRREG CR-RTS", "698"}}},
        {"CRs to a 5-Digit Scheme",
         {{{sfn}, "FLTS CR-RTS SCH", "529"}, {{pfn}, "FLTS CR-RTS SCH", "371", "471"},
          {{ppi}, "IRREG CR-RTS SCH", "399", "499"}, {{bfn}, "FLTS CR-RTS SCH", "659"},
          {{bpi}, "IRREG CR-RTS SCH", "698"}}},
        {"CRs to a Single 3-Digit Zip",
         {{{slm}, "LTR 3D CR-RT MACH", "568"}, {{sln}, "LTR 3D CR-RT MAN", "611"}, {{sla}, "LTR 3D CR-RT BC", "565"},
          {{pln}, "LTR 3D CR-RTS", "368", "468"}, {{pfn}, "FLTS 3D CR-RTS", "351", "451"},
          {{ppi}, "IRREG 3D CR-RTS", "355", "455"}}},
        {"Single Carrier Route", {{{bfn}, "FLTS CR", "657"}, {{bpm}, "MACH CR", "687"}, {{bpi}, "IRREG CR", "697"}}},
        {"5-Digit",
         {{{fln}, "LTR 5D MANUAL", "267"},         {{fla}, "LTR 5D BC", "242"},
          {{ffn}, "FLTS 5D NON BC", "278"},        {{ffa}, "FLTS 5D BC", "272"},
          {{ffc}, "FLTS 5D BC/NBC", "221"},        {{fpn}, "PARCELS 5D", "289"},
          {{sln}, "LTR 5D MANUAL", "604"},         {{sla}, "LTR 5D BC", "542"},
          {{sfn}, "FLTS 5D NON BC", "578"},        {{sfa}, "FLTS 5D BC", "572"},
          {{sfc}, "FLTS 5D BC/NBC", "521"},        {{sfm}, "FLTS CR/5D", "539"},
          {{radio108, radio112}, "MACH 5D", "670"}, {{radio109, radio111}, "IRREG 5D", "590"},
          {{radio110}, "MACH-IRREG 5D", "603"},    {{pln}, "LTRS 5D NON BC", "350", "450"},
          {{pla}, "LTRS 5D BC", "342", "442"},     {{pfn}, "FLTS 5D NON BC", "378", "478"},
          {{pfa}, "FLTS 5D BC", "372", "472"},     {{pfc}, "FLTS 5D BC/NBC", "321", "421"},
          {{pfm}, "FLTS CR/5D", "339", "439"},     {{ppi}, "IRREG 5D", "389", "489"},
          {{ppm}, "IRREG CR/5D", "340", "440"},    {{bfn}, "FLTS 5D NON BC", "649"},
          {{bfa}, "FLTS 5D BC", "635"},            {{bfc}, "FLTS 5D BC/NBC", "648"},
          {{bpm}, "MACH 5D", "680"},               {{bpi}, "IRREG 5D", "690"}}},
        {"5-Digit Scheme",
         {{{fla}, "LTR BC 5D SCHEME", "241"},          {{fpn}, "PARCELS 5D SCH", "289"},
          {{sla}, "LTR BC 5D SCHEME", "541"},          {{sfn}, "FLT 5D SCH NON BC", "578"},
          {{sfa}, "FLTS 5D SCH BC", "572"},            {{sfc}, "FLT 5D SCH BC/NBC", "521"},
          {{sfm}, "FLTS CR/5D SCH", "549"},            {{radio108, radio112}, "MACH 5D SCH", "670"},
          {{radio109, radio111}, "IRREG 5D SCH", "590"}, {{radio110}, "MACH-IRREG 5D SCH", "603"},
          {{pla}, "LTRS BC 5D SCHEME", "341", "441"},  {{pfn}, "FLT 5D SCH NON BC", "378", "478"},
          {{pfa}, "FLTS 5D SCH BC", "372", "472"},     {{pfc}, "FLT 5D SCH BC/NBC", "321", "421"},
          {{pfm}, "FLTS CR/5D SCH", "349", "449"},     {{ppm}, "IRREG CR/5D SCH", "365", "465"},
          {{bfn}, "FLTS 5D SCH NON BC", "649"},        {{bfa}, "FLTS 5D SCH BC", "635"},
          {{bfc}, "FLTS 5D SCH BC/NBC", "648"},        {{bpm}, "MACH 5D SCH", "680"},
          {{bpi}, "IRREG 5D SCH", "690"}}},
        {"FSS Scheme",
         {{{sfn, sfa, sfc, sfm}, "FLTS 5D FSS SCH BC", "709"},
          {{pfn, pfa, pfc, pfm}, "FLTS 5D FSS SCH BC", "707", "708"},
          {{bfn, bfa, bfc}, "FLTS 5D FSS SCH BC", "710"}}},
        {"FSS Facility",
         {{{sfn, sfa, sfc, sfm}, "FLTS 5D FSS FAC BC", "705"},
          {{pfn, pfa, pfc, pfm}, "FLTS 5D FSS FAC BC", "703", "704"},
          {{bfn, bfa, bfc}, "FLTS 5D FSS FAC BC", "706"}}},
        {"3-Digit",
         {{{flm}, "LTR 3D MACH", "255"},       {{fln}, "LTR 3D MANUAL", "269"},
          {{fla}, "LTR 3D BC", "244"},         {{ffn}, "FLTS 3D NON BC", "279"},
          {{ffa}, "FLTS 3D BC", "273"},        {{ffc}, "FLTS 3D BC/NBC", "222"},
          {{fpn}, "PARCELS 3D", "290"},        {{slm}, "LTR 3D MACH", "555"},
          {{sln}, "LTR 3D MANUAL", "606"},     {{sla}, "LTR 3D BC", "544"},
          {{sfn}, "FLTS 3D NON BC", "579"},    {{sfa}, "FLTS 3D BC", "573"},
          {{sfc}, "FLTS 3D BC/NBC", "522"},    {{pln}, "LTR 3D NON BC", "353", "453"},
          {{pla}, "LTRS 3D BC", "344", "444"}, {{pfn}, "FLTS 3D NON BC", "379", "479"},
          {{pfa}, "FLTS 3D BC", "373", "473"}, {{pfc}, "FLTS 3D BC/NBC", "322", "422"},
          {{pfm}, "FLTS CR/5D/3D", "352", "452"}, {{ppi}, "IRREG 3D", "390", "490"},
          {{ppm}, "IRREG CR/5D/3D", "354", "454"}, {{bfn}, "FLTS 3D NON BC", "650"},
          {{bfa}, "FLTS 3D BC", "636"},        {{bfc}, "FLTS 3D BC/NBC", "661"},
          {{bpi}, "IRREG 3D", "691"}}},
        {"3-Digit Scheme",
         {{{fla}, "LTR BC SCHEME", "243"}, {{sla}, "LTR BC SCHEME", "543"}, {{pla}, "LTRS BC SCHEME", "343", "443"}}},
        {"SCF",
         {{{radio109, radio111}, "IRREG SCF", "596"}, {{pfn}, "FLTS SCF NON BC", "384", "484"},
          {{pfa}, "FLTS SCF BC", "377", "477"},       {{pfc}, "FLTS SCF BC/NBC", "329", "429"},
          {{ppi}, "IRREG SCF", "394", "494"},         {{bfn}, "FLTS SCF NON BC", "654"},
          {{bfa}, "FLTS SCF BC", "637"},              {{bfc}, "FLTS SCF BC/NBC", "667"},
          {{bpi}, "IRREG SCF", "696"}}},
        {"Origin Mixed ADC",
         {{{pfn, pfa, pfc}, "FLTS WKG W FCM", "381", "481"}, {{ppi}, "IRREG WKG W FCM", "363", "463"}}},
        {"ADC",
         {{{fln}, "LTR ADC MANUAL", "270"},        {{ffn}, "FLTS ADC NON BC", "280"},
          {{ffa}, "FLTS ADC BC", "274"},           {{ffc}, "FLTS ADC BC/NBC", "231"},
          {{fpn}, "PARCELS ADC", "291"},           {{sln}, "LTR ADC MANUAL", "607"},
          {{sfn}, "FLTS ADC NON BC", "580"},       {{sfa}, "FLTS ADC BC", "574"},
          {{sfc}, "FLTS ADC BC/NBC", "531"},       {{pln}, "LTRS ADC NON BC", "356", "456"},
          {{pfn}, "FLTS ADC NON BC", "380", "480"}, {{pfa}, "FLTS ADC BC", "374", "474"},
          {{pfc}, "FLTS ADC BC/NBC", "331", "431"}, {{ppi}, "IRREG ADC", "391", "491"},
          {{bfn}, "FLTS ADC NON BC", "651"},       {{bfa}, "FLTS ADC BC", "638"},
          {{bfc}, "FLTS ADC BC/NBC", "668"},       {{bpi}, "IRREG ADC", "692"}}},
        {"AADC",
         {{{flm}, "LTR AADC MACH", "258"}, {{fla}, "LTR AADC BC", "245"}, {{slm}, "LTR AADC MACH", "558"},
          {{sla}, "LTR AADC BC", "545"}, {{pla}, "LTRS AADC BC", "345", "445"}}},
        {"Mixed ADC",
         {{{fln}, "LTR MANUAL WKG", "268"},        {{ffn}, "FLTS NON BC WKG", "282"},
          {{ffa}, "FLTS BC WKG", "275"},           {{ffc}, "FLTS BC/NBC WKG", "232"},
          {{fpn}, "PARCELS WKG", "292"},           {{sln}, "LTR MANUAL WKG", "605"},
          {{sfn}, "FLTS NON BC WKG", "582"},       {{sfa}, "FLTS BC WKG", "575"},
          {{sfc}, "FLTS BC/NBC WKG", "532"},       {{pln}, "LTRS NON BC WKG", "359", "459"},
          {{pfn}, "FLTS NON BC WKG", "382", "482"}, {{pfa}, "FLTS BC WKG", "375", "475"},
          {{pfc}, "FLTS BC/NBC WKG", "332", "432"}, {{ppi}, "IRREG WKG", "392", "492"},
          {{bfn}, "FLTS NON BC WKG", "653"},       {{bfa}, "FLTS BC WKG", "639"},
          {{bfc}, "FLTS BC/NBC WKG", "669"},       {{bpi}, "IRREG WKG", "694"}}},
        {"Mixed AADC",
         {{{flm}, "LTR MACH WKG", "260"}, {{fla}, "LTR BC WKG", "246"}, {{slm}, "LTR MACH WKG", "560"},
          {{sla}, "LTR BC WKG", "546"}, {{pla}, "LTRS BC WKG", "346", "446"}}},
        {"ASF",
         {{{radio108, radio112}, "MACH ASF", "672"}, {{radio109, radio111}, "IRREG ASF", "571"},
          {{bpm}, "MACH ASF", "682"}}},
        {"NDC",
         {{{radio108, radio112}, "MACH NDC", "673"}, {{radio109, radio111}, "IRREG NDC", "570"},
          {{bpm}, "MACH NDC", "683"}}},
        {"Mixed NDC",
         {{{radio108, radio112}, "MACH WKG", "674"}, {{radio109, radio111}, "IRREG WKG", "594"},
          {{bpm}, "MACH WKG", "684"}}},
        {"All Letters", {{{dsp}, "LTRS", "029"}}},
        {"All Flats", {{{dsp}, "FLTS", "030"}}},
        {"First-Class DDU Parcels", {{{dsp}, "FC PARCELS DDU", "026"}}},
        {"Other DDU Parcels", {{{dsp}, "PARCELS DDU", "031"}}},
        {"First-Class SCF Parcels", {{{dsp}, "FC PARCELS SCF", "027"}}},
        {"Other SCF Parcels", {{{dsp}, "PARCELS SCF", "032"}}},
        {"First-Class ADC Parcels", {{{dsp}, "FC PARCELS ADC", "028"}}},
        {"Other ADC Parcels", {{{dsp}, "PARCELS ADC", "033"}}},
        {"ASF/NDC Irregular Parcels", {{{dsp}, "IRREG NDC", "034"}}},
        {"ASF/NDC Machinable Parcels", {{{dsp}, "MACH NDC", "035"}}},
        {"Any Parcels Not Listed", {{{dsp}, "PARCELS", "025"}}},
    };
    return table;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Builds a MailChoice from the code alone, so the Newspaper flag plays no part.
bool isPeriodicals(int code) { return MailChoice{code}.isPeriodicals(); }

// Contents choices for the tag dialog. Each entry has a contentTable row except "Dropship, Any
// Level" and "Any Other Contents Not Listed", which tagContent answers before the table; codes
// without a case, such as flam, slam and plan, get an empty list.
std::vector<std::string> tagContentsList(int code) {
    // The carrier-route levels plus the single 5- and 3-digit zip ones, shared by slm, sla, sln
    // and pln.
    const Items crs = join({kCr3, {"CRs to a Single 5-Digit Zip", "CRs to a Single 3-Digit Zip"}});
    switch (code) {
        case fln: case ffn: case ffa: case ffc: return {"5-Digit", "3-Digit", "ADC", "Mixed ADC"};
        case fpn: return {"5-Digit", "5-Digit Scheme", "3-Digit", "ADC", "Mixed ADC"};
        case flm: return {"3-Digit", "AADC", "Mixed AADC"};
        case fla: case pla:
            return {"5-Digit", "5-Digit Scheme", "3-Digit", "3-Digit Scheme", "AADC", "Mixed AADC"};
        case slm: return join({crs, {"3-Digit", "AADC", "Mixed AADC"}});
        case sla:
            return join({crs, {"5-Digit", "5-Digit Scheme", "3-Digit", "3-Digit Scheme", "AADC", "Mixed AADC"}});
        case sln: case pln: return join({crs, {"5-Digit", "3-Digit", "ADC", "Mixed ADC"}});
        case sfn:
            return join({kCr3,
                         {"CRs to a Single 5-Digit Zip", "CRs to a 5-Digit Scheme", "5-Digit", "5-Digit Scheme",
                          "FSS Scheme", "FSS Facility", "3-Digit", "ADC", "Mixed ADC"}});
        case sfa: case sfc:
            return {"5-Digit", "5-Digit Scheme", "FSS Scheme", "FSS Facility", "3-Digit", "ADC", "Mixed ADC"};
        case sfm: return {"5-Digit", "5-Digit Scheme", "FSS Scheme", "FSS Facility"};
        case radio108: return {"5-Digit", "5-Digit Scheme", "ASF", "NDC", "Mixed NDC"};
        case radio109: return {"5-Digit", "5-Digit Scheme", "SCF", "ASF", "NDC", "Mixed NDC"};
        case radio110: return {"5-Digit", "5-Digit Scheme"};
        case radio111:
            return join({kCr3,
                         {"CRs to a Single 5-Digit Zip", "5-Digit", "5-Digit Scheme", "SCF", "ASF", "NDC", "Mixed NDC"}});
        case radio112:
            return join({kCr3, {"CRs to a Single 5-Digit Zip", "5-Digit", "5-Digit Scheme", "ASF", "NDC", "Mixed NDC"}});
        case pfn:
            return join({kCr3,
                         {"CRs to a Single 5-Digit Zip", "CRs to a 5-Digit Scheme", "CRs to a Single 3-Digit Zip",
                          "5-Digit", "5-Digit Scheme", "FSS Scheme", "FSS Facility", "3-Digit", "SCF", "ADC",
                          "Origin Mixed ADC", "Mixed ADC"}});
        case pfa: case pfc:
            return {"5-Digit", "5-Digit Scheme", "FSS Scheme", "FSS Facility", "3-Digit",
                    "SCF",     "ADC",            "Origin Mixed ADC", "Mixed ADC"};
        case pfm: return {"5-Digit", "5-Digit Scheme", "FSS Scheme", "FSS Facility", "3-Digit"};
        case ppi:
            return join({kCr3,
                         {"CRs to a Single 5-Digit Zip", "CRs to a 5-Digit Scheme", "CRs to a Single 3-Digit Zip",
                          "5-Digit", "3-Digit", "SCF", "ADC", "Origin Mixed ADC", "Mixed ADC"}});
        case ppm: return {"5-Digit", "5-Digit Scheme", "3-Digit"};
        case dse: return {"Dropship, Any Level"};
        case dsp:
            return {"All Letters",
                    "All Flats",
                    "First-Class DDU Parcels",
                    "Other DDU Parcels",
                    "First-Class SCF Parcels",
                    "Other SCF Parcels",
                    "First-Class ADC Parcels",
                    "Other ADC Parcels",
                    "ASF/NDC Irregular Parcels",
                    "ASF/NDC Machinable Parcels",
                    "Any Parcels Not Listed",
                    "Any Other Contents Not Listed"};
        case bfn:
            return {"Single Carrier Route", "CRs to a Single 5-Digit Zip", "CRs to a 5-Digit Scheme", "5-Digit",
                    "5-Digit Scheme", "FSS Scheme", "FSS Facility", "3-Digit", "SCF", "ADC", "Mixed ADC"};
        case bfa: case bfc:
            return {"5-Digit", "5-Digit Scheme", "FSS Scheme", "FSS Facility", "3-Digit", "SCF", "ADC", "Mixed ADC"};
        case bpm: return {"Single Carrier Route", "5-Digit", "5-Digit Scheme", "ASF", "NDC", "Mixed NDC"};
        case bpi:
            return {"Single Carrier Route", "CRs to a Single 5-Digit Zip", "CRs to a 5-Digit Scheme", "5-Digit",
                    "5-Digit Scheme", "3-Digit", "SCF", "ADC", "Mixed ADC"};
        default: return {};
    }
}

// Placard contents choices. "Origin SCF", "Origin NDC" and the "Merged" entries have no
// contentTable row, since PlacardLineRule words placards. Codes without a case (fpn, radio110,
// sfm, pfm, ppm, dse, dsp, bpm) are the radios the placards view of tagView hides, and they get an
// empty list.
std::vector<std::string> placardContentsList(int code) {
    const std::string cr5 = "CRs to a Single 5-Digit Zip", crs = "CRs to a 5-Digit Scheme";
    switch (code) {
        case fln: case ffn: case ffa: case ffc:
            return {"5-Digit", "Origin SCF", "SCF", "ADC", "Origin Mixed ADC", "Mixed ADC"};
        case flm: return {"5-Digit", "Origin SCF", "SCF", "AADC", "Origin Mixed ADC", "Mixed ADC"};
        case fla: case flam:
            return {"5-Digit", "5-Digit Scheme", "Origin SCF", "SCF", "AADC", "Origin Mixed ADC", "Mixed ADC"};
        case sln: return {cr5, "5-Digit", "3-Digit", "SCF", "ASF", "NDC", "Mixed NDC"};
        case slm: return {cr5, "3-Digit", "SCF", "ASF", "NDC", "Mixed NDC"};
        case sla: case slam:
            return {cr5, "5-Digit", "5-Digit Scheme", "3-Digit", "3-Digit Scheme", "SCF", "ASF", "NDC", "Mixed NDC"};
        case sfn: case sfa: case sfc:
            return {cr5,       "CRs to a 5-Digit Scheme", "5-Digit", "5-Digit Scheme", "FSS Scheme", "FSS Facility",
                    "3-Digit", "3-Digit Scheme",          "SCF",     "ASF",            "NDC",        "Mixed NDC"};
        case radio109: return {"5-Digit", "5-Digit Scheme", "SCF", "ASF", "NDC", "Origin NDC", "Mixed NDC"};
        case radio111:
            return {cr5, "5-Digit", "5-Digit Scheme", "3-Digit", "SCF", "ASF", "Origin NDC", "NDC", "Mixed NDC"};
        case radio112: case radio108: return {"5-Digit", "5-Digit Scheme", "ASF", "NDC", "Origin NDC", "Mixed NDC"};
        case pln: return {cr5, "5-Digit", "3-Digit", "SCF", "ADC", "Origin Mixed ADC", "Mixed ADC"};
        case pla: case plan:
            return {cr5, "5-Digit", "5-Digit Scheme", "3-Digit", "3-Digit Scheme", "SCF", "ADC", "Origin Mixed ADC",
                    "Mixed ADC"};
        case pfn:
            return {cr5,       crs,   "Merged 5-Digit", "Merged 5-Digit Scheme", "5-Digit",          "5-Digit Scheme",
                    "FSS Scheme", "FSS Facility", "3-Digit", "SCF", "ADC", "Origin Mixed ADC", "Mixed ADC"};
        case pfa: case pfc:
            return {cr5,     crs,   "5-Digit", "5-Digit Scheme", "FSS Scheme",       "FSS Facility",
                    "3-Digit", "3-Digit Scheme", "SCF", "ADC", "Origin Mixed ADC", "Mixed ADC"};
        case ppi:
            return {cr5,     crs,   "Merged 5-Digit", "Merged 5-Digit Scheme", "5-Digit",   "5-Digit Scheme",
                    "3-Digit", "SCF", "ADC",            "Origin Mixed ADC",      "Mixed ADC"};
        case bfn:
            return {cr5, crs, "5-Digit", "5-Digit Scheme", "FSS Scheme", "FSS Facility", "3-Digit", "SCF", "ASF",
                    "NDC", "Mixed NDC"};
        case bfa: case bfc:
            return {cr5,       crs,   "5-Digit", "5-Digit Scheme", "FSS Scheme", "FSS Facility",
                    "3-Digit", "3-Digit Scheme", "SCF", "ASF", "NDC", "Mixed NDC"};
        case bpi:
            return {cr5,       crs,   "Merged 5-Digit", "Merged 5-Digit Scheme", "5-Digit", "5-Digit Scheme",
                    "3-Digit", "SCF", "ASF",            "NDC",                   "Mixed NDC"};
        default: return {};
    }
}

// Splits at the last blank after trimming: "DALLAS TX 75201" gives "DALLAS TX" and "75201"; text
// without a blank becomes the line with an empty zip word.
Destination splitDestination(const std::string& dest) {
    const std::string t = common::trim(dest);
    const auto blank = t.rfind(' ');
    if (blank == std::string::npos) return {t, ""};
    return {t.substr(0, blank), t.substr(blank + 1)};
}

// Keeps at most five characters and prints any non-digit among them as 0, so "12a45-6789" gives
// "12045"; a shorter word stays short, e.g. "752".
std::string printedZip(const std::string& zipWord) {
    std::string z = zipWord.substr(0, 5);
    for (char& c : z)
        if (!isDigit(c)) c = '0';
    return z;
}

// Checks the same five characters printedZip prints; an empty word passes, since all_of over
// nothing is true.
bool printedZipTypedAsDigits(const std::string& zipWord) {
    const std::string z = zipWord.substr(0, 5);
    return std::all_of(z.begin(), z.end(), isDigit);
}

// Like printedZip but always five characters, padded on the right with zeros: "752" gives "75200".
std::string keyZip(const std::string& zipWord) {
    std::string z = printedZip(zipWord);
    z.resize(5, '0');
    return z;
}

// Example: fla with "5-Digit" gives "FCM LTR 5D BC" and "242"; pfn with "5-Digit" gives "PER FLTS
// 5D NON BC" and "378", or "NEWS FLTS 5D NON BC" and "478" with Newspaper. Contents with no
// matching cell give an empty TagContent.
TagContent tagContent(const MailChoice& mail, const std::string& contents) {
    const int code = mail.code;
    // Express Mail ignores the contents, and the catch-all Priority contents has no table row, so
    // both are answered before the table.
    if (code == dse) return {"EXPRESS MAIL OPEN AND DIST.", "143"};
    if (code == dsp && contents == "Any Other Contents Not Listed") return {"PMOD", "165"};
    std::string prefix;
    // After the First-Class checks, any code from 101 to 199 gets "STD "; Periodicals choose NEWS
    // or PER by the Newspaper flag, and codes matching no branch get no prefix.
    if (among(code, {flm, fln, fla, ffn, ffa, ffc}))
        prefix = "FCM ";
    else if (code == fpn)
        prefix = "FC ";
    else if (code > 100 && code < 200)
        prefix = "STD ";
    else if (isPeriodicals(code))
        prefix = mail.news ? "NEWS " : "PER ";
    else if (among(code, {bfn, bfa, bfc, bpm, bpi}))
        prefix = "PSVC ";
    else if (code == dsp)
        prefix = "PMOD ";
    // Only merged Periodicals flats at 3-Digit with Newspaper get "BC " in front, giving "BC NEWS
    // FLTS CR/5D/3D".
    if (code == pfm && contents == "3-Digit" && mail.news) prefix = "BC " + prefix;
    for (const ContentRow& row : contentTable()) {
        if (contents != row.contents) continue;
        for (const ContentCell& cell : row.cells) {
            if (std::find(cell.codes.begin(), cell.codes.end(), code) == cell.codes.end()) continue;
            // *cell.cinNews tests the first character, so an empty cinNews falls back to cin even
            // with Newspaper.
            const std::string cin = mail.news && *cell.cinNews ? cell.cinNews : cell.cin;
            return {prefix + cell.words, cin};
        }
    }
    return {};
}

// "01" for the listed letter and flats codes, bfa only on intelligent tags, and "07" for any other
// code.
std::string trayKeySuffix(int code, bool intelligent) {
    if (among(code, {fla, flm, ffa, sla, slm, sfa, pla, pfa})) return "01";
    if (intelligent && code == bfa) return "01";
    return "07";
}

// True only with the option on and a code from the list; First-Class letters and flats and the
// Standard and Periodicals letter codes are never in it.
bool oneInchSackTag(int code, bool oneInchSackTags) {
    return oneInchSackTags &&
           among(code, {fpn, sfn, sfa, sfc, sfm, radio108, radio109, radio110, radio111, radio112, pfn, pfa, pfc,
                        pfm, ppi, ppm, dse, dsp, bfn, bfa, bfc, bpm, bpi});
}

// Depends only on the Mailer ID's length, never on its digits.
std::size_t trayNumberLength(const std::string& mailerId) { return common::traySerialDigits(mailerId.size()); }

// A 9-digit Mailer ID allows 9 characters and any other length allows 12, so a 6-digit ID and its
// container ID also total 18.
std::size_t containerIdLength(const std::string& mailerId) { return mailerId.size() == 9 ? 9 : 12; }

// A key under 10 characters gives an empty string; the serial field is sized by the Mailer ID's
// length.
std::string ImTrayLabelNumber(const std::string& key, const std::string& mailerId, const std::string& tray) {
    if (key.size() < 10) return "";
    return common::trayLabelNumber(key, mailerId, common::traySerialField(tray, mailerId.size()));
}

std::string groupedTrayLabel(const std::string& number, const std::string& mailerId) {
    return common::groupedTrayNumber(number, mailerId.size());
}

// Example: pla with "5-Digit" gives "PER LTRS 5D BC", and pfn with "CRs to a 5-Digit Scheme" gives
// "PER FLTS CR-RTS SCH" with no suffix.
std::string PlacardLineRule(const MailChoice& mail, const std::string& contents) {
    const int code = mail.code;
    std::string prefix;
    // Unlike tagContent, flam counts as First-Class here, and bpm, dse and dsp get no prefix.
    if (among(code, {flm, fln, fla, flam, ffn, ffa, ffc}))
        prefix = "FCM ";
    else if (code > 100 && code < 200)
        prefix = "STD ";
    else if (isPeriodicals(code))
        prefix = mail.news ? "NEWS " : "PER ";
    else if (among(code, {bfn, bfa, bfc, bpi}))
        prefix = "PSVC ";

    // Several texts share words, e.g. every origin and mixed level prints as "WKG"; a text not
    // listed leaves the level empty.
    static const std::pair<const char*, const char*> kLevels[] = {
        {"5-Digit", "5D"},         {"5-Digit Scheme", "5D"},     {"3-Digit", "3D"},
        {"3-Digit Scheme", "3D"},  {"SCF", "SCF"},               {"ASF", "ASF"},
        {"NDC", "NDC"},            {"Origin NDC", "NDC"},        {"ADC", "ADC"},
        {"AADC", "AADC"},          {"Origin SCF", "WKG"},        {"Origin Mixed ADC", "WKG"},
        {"Mixed ADC", "WKG"},      {"Mixed NDC", "WKG"},         {"CRs to a Single 5-Digit Zip", "CR-RTS"},
        {"CRs to a 5-Digit Scheme", "CR-RTS SCH"}, {"Merged 5-Digit", "CR/5D"},
        {"Merged 5-Digit Scheme", "CR/5D SCH"},    {"FSS Scheme", "5D BC FSS SCH"},
        {"FSS Facility", "5D BC FSS SCH"}};
    std::string level;
    for (const auto& [choice, words] : kLevels)
        if (contents == choice) level = words;

    // Prefix, shape and level with single blanks between them, and the suffix only when there is
    // one.
    auto line = [&](const std::string& shape, const std::string& suffix) {
        std::string s = prefix + shape + " " + level;
        if (!suffix.empty()) s += " " + suffix;
        return s;
    };
    // Carrier-route, merged and FSS levels carry no suffix.
    const bool suffixLevel = level == "5D" || level == "3D" || level == "SCF" || level == "ASF" ||
                             level == "NDC" || level == "ADC" || level == "WKG";
    // First-Class letters and flats carry no suffix at any level.
    if (among(code, {flm, fln, fla, flam})) return line("LTRS", "");
    if (among(code, {ffn, ffa, ffc})) return line("FLTS", "");
    if (among(code, {slm, sln, sla, slam})) {
        // Standard letters keep their suffix even at carrier-route levels.
        const char* s = code == slm ? "MACH" : code == sln ? "MAN" : code == sla ? "BC" : "BC/MACH";
        return line("LTRS", s);
    }
    if (among(code, {sfn, sfa, sfc, pfn, pfa, pfc, bfn, bfa, bfc})) {
        std::string s;
        // Flats get NBC, BC or BC/NBC by code only at suffix levels: pfn at "SCF" gives "PER FLTS
        // SCF NBC".
        if (suffixLevel)
            s = among(code, {sfn, pfn, bfn}) ? "NBC" : among(code, {sfa, pfa, bfa}) ? "BC" : "BC/NBC";
        return line("FLTS", s);
    }
    if (among(code, {pln, pla, plan})) {
        const char* s = code == pln ? "NBC" : code == pla ? "BC" : "BC/NBC";
        // Periodicals letters drop the suffix only at "CRs to a Single 5-Digit Zip".
        return line("LTRS", level == "CR-RTS" ? "" : s);
    }
    if (among(code, {radio108, radio112})) return prefix + "MACH " + level;
    if (among(code, {radio109, ppi, bpi})) {
        // Written out because the level words alone would give "5D".
        if (contents == "5-Digit Scheme") return prefix + "IRREG 5D SCH";
        return prefix + "IRREG " + level;
    }
    // Carrier-route and 3-Digit print as marketing lines; other levels print as irregular, as for
    // radio109.
    if (code == radio111) {
        if (contents == "CRs to a Single 5-Digit Zip") return prefix + "MKTG CR-RTS";
        if (contents == "3-Digit") return prefix + "MKTG 3D";
        if (contents == "5-Digit Scheme") return prefix + "IRREG 5D SCH";
        return prefix + "IRREG " + level;
    }
    // Codes without their own case print prefix and level only.
    return prefix + level;
}

// A 6-digit Mailer ID pads on the left with zeros to 12 and a 9-digit one to 9; other lengths, and
// IDs already that long, stay as they are. Example: "42" with a 9-digit ID gives "000000042".
std::string paddedContainerId(const std::string& containerId, const std::string& mailerId) {
    std::size_t width = mailerId.size() == 6 ? 12 : mailerId.size() == 9 ? 9 : 0;
    std::string id = containerId;
    if (id.size() < width) id.insert(0, width - id.size(), '0');
    return id;
}

// Pieces are two digits for values 0 to 99 or "H" and a digit for 100 and up, as code128Check
// reads them. In subset C each digit pair is one value; "H0" switches to subset B and "99"
// switches back, as in Code 128.
std::vector<std::string> ImContainerBarcodePieces(const std::string& mailerId, const std::string& containerId) {
    std::vector<std::string> pieces = {"H2", "99", "H0", "45", "99"};
    const std::string data = mailerId + paddedContainerId(containerId, mailerId);
    // A subset B value is the character code minus 32, as two digits: 'A' (65) gives "33".
    auto codeB = [](char c) {
        const int v = static_cast<unsigned char>(c) - 32;
        return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
    };
    bool subsetC = true;
    std::size_t i = 0;
    // Example: Mailer ID "123456" with container ID "A7" gives data "1234560000000000A7": eight
    // pairs, then "H0" and "33" for A, then "23" for 7 in subset B.
    while (i < data.size()) {
        const char c = data[i];
        if (subsetC) {
            if (isDigit(c) && i + 1 < data.size() && isDigit(data[i + 1])) {
                pieces.push_back(data.substr(i, 2));
                i += 2;
            } else if (isDigit(c) && i + 1 == data.size()) {
                // A lone last digit goes out in subset B; subsetC stays set, but the loop ends.
                pieces.push_back("H0");
                pieces.push_back(codeB(c));
                ++i;
            } else {
                // Any other character, or a digit with no digit after it, switches to subset B,
                // which stays in force.
                pieces.push_back("H0");
                pieces.push_back(codeB(c));
                subsetC = false;
                ++i;
            }
        } else if (isDigit(c) && i + 3 < data.size() && isDigit(data[i + 1]) && isDigit(data[i + 2]) &&
                   isDigit(data[i + 3])) {
            // Back to subset C only when four digits follow, which then take the switch and two
            // pairs, three values instead of four.
            pieces.push_back("99");
            pieces.push_back(data.substr(i, 2));
            pieces.push_back(data.substr(i + 2, 2));
            subsetC = true;
            i += 4;
        } else {
            pieces.push_back(codeB(c));
            ++i;
        }
    }
    return pieces;
}

// Weighted sum from start value 105, first piece weight 1, modulo 103. Example: "H2","99" give 105
// + 1×102 + 2×99 = 405, and 405 mod 103 = 96, so "96"; checks of 100 to 102 are written "H0" to
// "H2".
std::string code128Check(const std::vector<std::string>& pieces) {
    long sum = 105;
    long weight = 1;
    for (const std::string& p : pieces) {
        const int v = p[0] == 'H' ? 100 + (p[1] - '0') : (p[0] - '0') * 10 + (p[1] - '0');
        sum += weight++ * v;
    }
    const int check = static_cast<int>(sum % 103);
    if (check >= 100) return "H" + std::to_string(check - 100);
    return std::string(1, static_cast<char>('0' + check / 10)) + static_cast<char>('0' + check % 10);
}

// Uses the same zero padding as the symbol, with two blanks between the fields.
std::string containerReadableLine(const std::string& mailerId, const std::string& containerId) {
    return "99  M  " + mailerId + "  " + paddedContainerId(containerId, mailerId);
}

}  // namespace ostrand
