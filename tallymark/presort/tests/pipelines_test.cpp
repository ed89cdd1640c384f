// Every mail-type code sorted end to end on a small synthetic postal network, with a
// mailing chosen so that each level of the code's pipeline makes a container. The result
// is checked against the preparation rules: links and sums, the levels reached, each
// tray's or sack's label and destination, each package's endorsement and price level.
//
// The network carries what the bundled tables do not: SCF lines marked "!" and negative
// chart values (a prefix that points to the same label as its positive value).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "presort_fixture.h"
#include "tallymark/presort/presort_driver.h"

using namespace tallymark;
using namespace tallymark::testing;

namespace {

// Builds one shared test network. Charts are written value by value, and a later chart call on a
// prefix inside an earlier range replaces that range's value.
void network(PresortFixture& f) {
    f.allPrefixesValid();
    f.label(ST::tdlist, 2, "CLEVELAND OH");
    f.chartRange(ST::tdchrt, 440, 441, 2);

    // SCFs; Columbus, Cleveland and Washington lines carry the "!" mark, and prefix 431
    // points to Columbus with a negative value.
    const char* scfs[] = {"COLUMBUS OH 432!", "TOLEDO OH 434",     "CLEVELAND OH 440!",  "CINCINNATI OH 450",
                          "NEW YORK NY 100",  "WASHINGTON DC 200!", "LOS ANGELES CA 900", "BROOKLYN NY 103"};
    // Lines are numbered from 1, matching the chart values below: 1 is Columbus, 2 Toledo, 8
    // Brooklyn.
    for (int i = 0; i < 8; ++i) f.label(ST::scflist, i + 1, scfs[i]);
    f.chart(ST::scfchrt, 430, 1);
    // The value -1 makes prefix 431 point to the Columbus line while staying distinct from 1 when
    // values are compared signed.
    f.chart(ST::scfchrt, 431, -1);
    f.chart(ST::scfchrt, 432, 1);
    f.chartRange(ST::scfchrt, 433, 434, 2);
    f.chartRange(ST::scfchrt, 440, 441, 3);
    f.chartRange(ST::scfchrt, 450, 452, 4);
    f.chartRange(ST::scfchrt, 100, 102, 5);
    f.chart(ST::scfchrt, 103, 8);
    f.chartRange(ST::scfchrt, 200, 201, 6);
    f.chart(ST::scfchrt, 900, 7);

    // ADCs, one list for the three class charts; 451 has a negative value.
    const char* adcs[] = {"ADC COLUMBUS OH 43260", "ADC CLEVELAND OH 44101", "ADC CINCINNATI OH 450",
                          "ADC NEW YORK NY 10199", "ADC WASHINGTON DC 20066"};
    for (int i = 0; i < 5; ++i) f.label(ST::adclist, i + 1, adcs[i]);
    // The ADC list serves the letter, flat and parcel ADC charts alike, so every class sees the
    // same areas.
    for (ST c : {ST::adcschrt, ST::adcfchrt, ST::adcpchrt}) {
        f.chartRange(c, 430, 434, 1);
        f.chartRange(c, 440, 441, 2);
        f.chart(c, 450, 3);
        // This sits between two 3 values, so 450-452 share one label while 451 alone compares as
        // another value.
        f.chart(c, 451, -3);
        f.chart(c, 452, 3);
        f.chartRange(c, 100, 103, 4);
        f.chartRange(c, 200, 201, 5);
    }
    f.label(ST::aadclist, 1, "AADC COLUMBUS OH 43260");
    f.label(ST::aadclist, 2, "AADC NEW YORK NY 100");
    f.label(ST::aadclist, 3, "AADC WASHINGTON DC 20066");
    for (ST c : {ST::aadschrt, ST::aadfchrt}) {
        // The whole 430-452 range goes to AADC 1 first; the next line replaces only 451 with -1.
        f.chartRange(c, 430, 452, 1);
        f.chart(c, 451, -1);
        f.chartRange(c, 100, 103, 2);
        f.chartRange(c, 200, 201, 3);
    }

    // NDCs and ASFs: 434 and 441 are served by an ASF; 452 has a negative NDC value.
    f.label(ST::ndclist, 1, "NDC CLEVELAND OH 44190");
    f.label(ST::ndclist, 2, "NDC NEW JERSEY NJ 07097");
    f.label(ST::ndclist, 3, "NDC LOS ANGELES CA 90901");
    f.chartRange(ST::ndcchrt, 430, 452, 1);
    // This must come after the range above, or the range would overwrite the -1 on 452.
    f.chart(ST::ndcchrt, 452, -1);
    f.chartRange(ST::ndcchrt, 100, 103, 2);
    f.chartRange(ST::ndcchrt, 200, 201, 2);
    f.chart(ST::ndcchrt, 900, 3);
    f.label(ST::asflist, 1, "ASF AKRON OH 44309");
    f.label(ST::asflist, 2, "ASF BUFFALO NY 14201");
    // Prefixes 434 and 441 map to ASF 1 and 101 to ASF 2. Other prefixes have no ASF value, so
    // parcels there are served by their NDC.
    f.chart(ST::asfchrt, 434, 1);
    f.chart(ST::asfchrt, 441, 1);
    f.chart(ST::asfchrt, 101, 2);

    // Mixed and origin mixed labels of the mailers (432, and 434 for the BMP mailer); the
    // origin mixed ADC chart holds negative values.
    f.label(ST::ndcalist, 1, "COLUMBUS OH 43260");
    f.label(ST::nndclist, 1, "COLUMBUS OH 43260");
    f.label(ST::madclist, 1, "COLUMBUS OH 43260");
    f.label(ST::omxelist, 1, "OMX COLUMBUS OH 43260");
    // Both 432 and 434 get mixed and origin mixed values, because the BMP case places its mailer
    // at 43401.
    for (int mailer : {432, 434}) {
        for (ST c : {ST::ndcachrt, ST::nndschrt, ST::nndpchrt, ST::madschrt, ST::madpchrt}) f.chart(c, mailer, 1);
        f.chart(ST::omxechrt, mailer, -1);
    }
    f.s.sortingTables[ST::omxdchrt].set(1, "430-434,440-441");

    // 3-digit schemes: letter trays 440-441, flat bundles 100-101 (101 negative).
    f.label(ST::tdsclist, 1, "CLEVELAND OH 440*440-441");
    f.chartRange(ST::tdscchrt, 440, 441, 1);
    f.label(ST::tdbndllist, 1, "NEW YORK NY 100*100-101");
    f.chart(ST::tdbndlchrt, 100, 1);
    f.chart(ST::tdbndlchrt, 101, -1);

    // 5-digit and FSS schemes and the Columbus FSS facility.
    for (const char* z : {"10001", "10002"}) f.schemeLine(ST::schemeL007, z, "NEW YORK NY 10001");
    for (const char* z : {"44101", "44102"}) f.schemeLine(ST::schemeCS, z, "CLEVELAND OH 44101");
    for (const char* z : {"45001", "45002"}) f.schemeLine(ST::schemeL606, z, "CINCINNATI OH 45001");
    for (const char* z : {"43001", "43002", "43003", "43004"}) f.schemeLine(ST::fsssch, z, "COLUMBUS OH 43001");
    for (const char* z : {"43005", "43006"}) f.schemeLine(ST::fsssch, z, "COLUMBUS OH 43005");
    for (const char* z : {"43001", "43002", "43003", "43004", "43005", "43006"})
        f.schemeLine(ST::fssfac, z, "FSS COLUMBUS OH 432");
}

// count ZIPs from first (negative: the nonbarcoded pieces of a co-sacked mailing), each
// with each pieces.
struct Zips {
    // Count consecutive ZIPs starting at first, each given each pieces. A negative first counts
    // downward, for example -44010 with count 5 gives -44010 to -44014.
    int first, count, each;
};

// The trailing fields are positional in the aggregate initializers below, in the order weight,
// entry, mailerZip, columns. A case setting only "4" and "2" therefore gives the weight and the
// entry.
struct Case {
    std::vector<const char*> codes;
    std::vector<Zips> mailing;
    // A level listed here that no container reaches fails the test, but extra levels reached are
    // not errors.
    std::vector<std::string> containerLevels;  // every one of them must hold a container
    std::vector<std::string> packageLevels;    // and these a package
    // Every MADC, MAAD or MNDC container must carry this label, and its destination must be the
    // label's last word.
    std::string mixedLabel;                    // the residual container's tag line
    const char* weight = nullptr;
    const char* entry = "0";
    const char* mailerZip = "43215";
    const char* columns = "1";
};

// The list is built once on first call. Codes grouped in one Case share one mailing and one set of
// expected levels.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {{"SNML"},
         {{43201, 1, 160}, {44001, 20, 8}, {10010, 10, 7}, {10110, 10, 9}, {45010, 3, 3}, {45210, 2, 2},
          {45110, 3, 9}, {90010, 1, 4}},
         {"5DG", "3DG", "ADC", "MADC"},
         {"5DG", "3DG", "ADC", "MADC"},
         "MXD COLUMBUS OH 43260"},
        {{"SML"},
         {{43010, 5, 4}, {44010, 10, 8}, {45010, 10, 8}, {10010, 10, 4}, {45110, 2, 5}, {90010, 1, 4}},
         {"3DG", "AADC", "MAAD"},
         {"3DG", "AADC", "MAAD"},
         "MXD COLUMBUS OH 43260"},
        {{"SAL", "FAL"},
         {{43201, 1, 160}, {44101, 1, 80}, {44102, 1, 80}, {44010, 10, 16}, {43010, 5, 4}, {45010, 10, 8},
          {45210, 10, 8}, {10010, 10, 4}, {45110, 2, 5}, {90010, 1, 4}},
         {"5DG", "5DGS", "3DG", "3DGS", "AADC", "MAAD"},
         {"5DG", "5DGS", "3DG", "3DGS", "AADC", "MAAD"},
         "MXD COLUMBUS OH 43260"},
        {{"PAL"},
         {{43201, 1, 160}, {44101, 1, 80}, {44102, 1, 80}, {44010, 10, 16}, {43010, 5, 4}, {45010, 10, 8},
          {45210, 10, 8}, {10010, 10, 4}, {45110, 2, 5}, {90010, 1, 4}},
         {"5DG", "5DGS", "3DG", "3DGS", "AADC", "MAAD"},
         {"5DG", "5DGS", "3DG", "3DGS", "AADC", "MADC"},
         "MXD COLUMBUS OH 43260"},
        {{"FML"},
         {{43010, 5, 4}, {44010, 10, 10}, {45010, 15, 10}, {10010, 19, 5}, {45110, 2, 5}, {90010, 1, 4}},
         {"3DG", "AADC", "MAAD"},
         {"3DG", "AADC", "MAAD"},
         "MXD COLUMBUS OH 43260"},
        {{"SAF", "SNAF", "SCOF"},
         {{43201, 1, 130}, {10001, 1, 70}, {10002, 1, 60}, {43001, 4, 15}, {43005, 2, 35}, {44010, 20, 7},
          {10010, 10, 5}, {10110, 10, 5}, {10210, 5, 6}, {43010, 5, 4}, {45010, 3, 2}, {45210, 2, 3},
          {45110, 3, 9}, {90010, 1, 4}, {-43201, 1, 15}, {-44010, 5, 3}, {-90010, 1, 2}},
         {"5DG", "5DGS", "FSF", "3DG", "ADC", "MADC"},
         {"FSS", "5DG", "5DGS", "3DG", "3DGS", "ADC", "MADC"},
         "MXD COLUMBUS OH 43260"},
        {{"BAF", "BNAF", "BCOF"},
         {{43201, 1, 25}, {10001, 1, 12}, {10002, 1, 12}, {43001, 4, 3}, {43005, 2, 5}, {44010, 10, 2},
          {10010, 5, 1}, {10110, 5, 1}, {10210, 5, 2}, {45010, 3, 2}, {45210, 2, 2}, {45110, 3, 3},
          {90010, 1, 3}, {-43201, 1, 10}, {-44010, 5, 2}, {-90010, 1, 2}},
         {"5DG", "5DGS", "FSF", "3DG", "ADC", "MADC"},
         {"FSS", "5DG", "5DGS", "3DG", "3DGS", "ADC", "MADC"},
         "MXD COLUMBUS OH 43260"},
        {{"PAF", "PNAF", "PCOF"},
         {{43201, 1, 30}, {10001, 1, 15}, {10002, 1, 15}, {43001, 4, 3}, {43005, 2, 7}, {44010, 5, 5},
          {43010, 3, 3}, {43110, 2, 4}, {45010, 2, 5}, {45210, 2, 7}, {10210, 3, 4}, {10310, 3, 4},
          {20010, 2, 2}, {20110, 1, 3}, {44101, 1, 5}, {45110, 1, 3}, {90010, 1, 4}, {-43201, 1, 6},
          {-44102, 1, 3}, {-90010, 1, 2}},
         {"5DG", "5DGS", "FSF", "3DG", "SCF", "ADC", "OMX", "MADC"},
         {"FSS", "5DG", "5DGS", "3DG", "ADC", "OMX", "MADC"},
         "MXD COLUMBUS OH 43260"},
        {{"PIP"},
         {{43201, 1, 30}, {44010, 5, 5}, {43010, 3, 3}, {43110, 2, 4}, {45010, 2, 5}, {45210, 2, 7},
          {10210, 3, 4}, {10310, 3, 4}, {20010, 2, 2}, {20110, 1, 3}, {44101, 1, 5}, {45110, 1, 3},
          {90010, 1, 4}},
         {"5DG", "3DG", "SCF", "ADC", "OMX", "MADC"},
         {"5DG", "3DG", "ADC", "OMX", "MADC"},
         "MXD COLUMBUS OH 43260"},
        {{"PNAL"},
         {{43201, 1, 30}, {44010, 5, 5}, {43010, 3, 3}, {10210, 3, 4}, {10310, 3, 4}, {20010, 2, 2},
          {20110, 1, 3}, {45110, 1, 3}, {90010, 1, 4}},
         {"5DG", "3DG", "ADC", "MADC"},
         {"5DG", "3DG", "ADC", "MADC"},
         "MXD COLUMBUS OH 43260"},
        {{"FNAF", "FAF"},
         {{43201, 1, 90}, {43202, 1, 250}, {10001, 1, 50}, {10002, 1, 40}, {44010, 10, 9}, {10210, 5, 9},
          {10310, 5, 9}, {43010, 1, 9}, {45010, 3, 3}, {45210, 2, 3}, {45110, 1, 9}, {90010, 1, 4}},
         {"5DG", "3DG", "ADC", "MADC"},
         {"5DG", "3DG", "ADC", "MADC"},
         "MXD COLUMBUS OH 43260",
         nullptr,
         "0",
         "43215",
         "2"},
        {{"SMKP", "SIP", "LIP"},
         {{43201, 1, 45}, {45001, 1, 20}, {45002, 1, 25}, {44010, 10, 4}, {43010, 4, 5}, {43310, 5, 5},
          {43410, 1, 5}, {10010, 2, 5}, {45210, 1, 3}, {90010, 1, 3}},
         {"5DG", "5DGS", "SCF", "NDC", "MNDC"},
         {"5DG", "5DGS", "SCF", "NDC", "MNDC"},
         "MXD NDC CLEVELAND OH 44190",
         "4",
         "2"},
        {{"SMP", "LMP"},
         {{43201, 1, 45}, {45001, 1, 20}, {45002, 1, 25}, {44010, 10, 4}, {43010, 4, 5}, {43310, 5, 5},
          {43410, 1, 5}, {10010, 2, 5}, {45210, 1, 3}, {90010, 1, 3}},
         {"5DG", "5DGS", "NDC", "MNDC"},
         {"5DG", "5DGS", "NDC", "MNDC"},
         "MXD NDC CLEVELAND OH 44190",
         "4",
         "2"},
        {{"BIP"},
         {{43201, 1, 12}, {44010, 4, 3}, {45010, 3, 3}, {45210, 2, 4}, {10210, 3, 3}, {10310, 3, 3},
          {20010, 2, 2}, {20110, 1, 4}, {45110, 1, 3}, {90010, 1, 3}},
         {"5DG", "3DG", "SCF", "ADC", "MADC"},
         {"5DG", "3DG", "ADC", "MNDC"},
         "MXD COLUMBUS OH 43260",
         "20"},
        {{"BMP"},
         {{43201, 1, 12}, {45001, 1, 5}, {45002, 1, 6}, {43410, 3, 4}, {44010, 5, 1}, {45010, 5, 1},
          {10010, 1, 5}, {90010, 1, 3}},
         {"5DG", "5DGS", "ASF", "NDC", "MNDC"},
         {"5DG", "5DGS", "NDC", "MNDC"},
         "MXD NDC CLEVELAND OH 44190",
         "20",
         "2",
         "43401"},
        {{"FMP", "FIP"},
         {{43201, 1, 50}, {44010, 5, 4}, {90010, 1, 10}},
         {"MADC"},
         {"MADC"},
         "MXD COLUMBUS OH 43260",
         "4"},
    };
    // The returned reference stays valid because the vector is a function-local static.
    return all;
}

// An empty string is rejected before the digit scan, because all_of alone would accept it.
bool isDigits(const std::string& t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}
bool isZipOrPrefix(const std::string& t) { return isDigits(t) && (t.size() == 3 || t.size() == 5); }
bool isLineOf(const common::LineList& list, const std::string& text) {
    for (std::size_t i = 1; i < list.count(); ++i)
        if (list[i] == text) return true;
    return false;
}
// The size test comes first, so a tail longer than the text returns false instead of an
// out-of-range compare.
bool endsWith(const std::string& t, const std::string& tail) {
    return t.size() >= tail.size() && t.compare(t.size() - tail.size(), tail.size(), tail) == 0;
}

// The price levels a package may carry, by the code, its own level and the level of its
// container: "group A" codes price by the package's level, the others by the container's.
std::set<std::string> allowedRates(const std::string& code, const std::string& level, const std::string& box,
                                   bool nonbc) {
    // Only the first letter is read here; code must not be empty.
    const char cls = code[0];
    // When this is true, the price follows the package's level. For example, PCOF with nonbc
    // prices by its own level, so a 3DG package expects "3D".
    const bool ownLevel = code == "SAF" || code == "FAF" || (code == "SCOF" && !nonbc) || (cls == 'P' && code != "PAL") ||
                          cls == 'B';
    auto in = [&](std::initializer_list<const char*> l) {
        return std::any_of(l.begin(), l.end(), [&](const char* c) { return code == c; });
    };
    // FSS packages are priced apart from both rules: bundle codes always expect "SB", and the
    // co-sacked codes split by the barcode flag.
    if (level == "FSS") {
        if (cls == 'B') return {"SB"};
        if (in({"SCOF", "PCOF"})) return {nonbc ? "SD" : "SB"};
        return {in({"SNAF", "PNAF"}) ? "SD" : "SB"};
    }
    if (level == "SCF") return {"SCF"};
    // Levels outside 5-digit, 3-digit and ADC fall to step "M", so a MADC package of PAF expects
    // "MB".
    if (ownLevel) {
        if (cls == 'B') return {"PRESORT"};
        if (level == "OMX") return {code == "PAF" || (code == "PCOF" && !nonbc) ? "MB" : "MD"};
        const std::string step = level == "5DG" || level == "5DGS" ? "5"
                               : level == "3DG" || level == "3DGS" ? "3"
                               : level == "ADC"                     ? "A"
                                                                    : "M";
        const bool nonautomation = in({"PNAL", "PNAF", "PIP"}) || (code == "PCOF" && nonbc);
        return {step + (nonautomation ? "D" : "B")};
    }
    // Priced by the container.
    if (box == "5DG" || box == "5DGS") {
        if (in({"SAL", "FAL", "PAL"})) return {"5B"};
        if (code == "FNAF") return {"PRESORT"};
        return {"5D"};
    }
    if (box == "3DG" || box == "3DGS") {
        if (in({"SAL", "FAL", "SML"})) return {"AB", "3B"};
        if (code == "PAL") return {"3B"};
        if (in({"FML", "FNAF"})) return {"PRESORT"};
        return {"3D", "AD"};  // by the pieces of the tray or sack when it was made
    }
    if (box == "ADC") return {code == "FNAF" ? "PRESORT" : "AD"};
    if (box == "AADC") return {code == "FML" ? "PRESORT" : "AB"};
    // Parcel codes in a mixed container of any other level expect "MNDC".
    if (in({"SMKP", "SIP", "SMP", "LIP", "LMP"})) return {"MNDC"};
    if (in({"SML", "SAL", "FAL", "PAL"})) return {"MB"};
    if (in({"FML", "FNAF"})) return {"PRESORT"};
    return {"MD"};
}

// The endorsement line a package of a bundle code carries.
std::string expectedPackageLabel(const std::string& level, const std::string& dest) {
    // Any level not named above, such as MADC, gets the MIXED ADC line.
    if (level == "5DG") return "5-DIGIT " + dest;
    if (level == "5DGS") return "SCH 5-DIGIT " + dest;
    if (level == "FSS") return "SCH 5-DIGIT " + dest + " FSS";
    if (level == "3DG") return "3-DIGIT " + dest;
    if (level == "3DGS") return "SCH 3-DIGIT " + dest;
    if (level == "ADC") return "ALL FOR ADC " + dest;
    if (level == "OMX") return "ORIGIN MIXED ADC " + dest;
    return "MIXED ADC " + dest;
}

// Each container's type, label and destination by the rules of its level; adds the levels met.
void checkContainers(const State& s, const Case& c, std::set<std::string>& containerLevels) {
    const SortTables& t = s.sort;
    const std::string& code = s.presort.mailTypeCode();
    const SortingTables& st = s.sortingTables;
    // For these parcel codes an SCF label is the list line itself; for the others it carries the
    // prefix "SCF ".
    const bool parcelScf = code == "SMKP" || code == "SIP" || code == "LIP";
    // Codes ending in P, and flats codes other than FAF and FNAF, must make sacks; FAF and FNAF
    // make "T" containers; the rest make trays typed by size.
    const bool sacks = code.back() == 'P' || (code.back() == 'F' && code != "FAF" && code != "FNAF");

    // Container numbers start at 1 and nextContainer is the first unused number.
    for (int k = 1; k < s.presort.nextContainer; ++k) {
        const std::string& level = t.containerLevel[k];
        const std::string& label = t.containerLabel[k];
        const std::string& dest = t.containerDestination[k];
        const std::string where = code + " container " + std::to_string(k) + " " + level + " \"" + label + "\"";
        containerLevels.insert(level);
        // The "!" of an SCF line must never reach a destination.
        EXPECT_EQ(dest.find('!'), std::string::npos) << where;
        if (sacks) {
            EXPECT_EQ(t.containerType[k], "S") << where;
        } else if (code == "FAF" || code == "FNAF") {
            EXPECT_EQ(t.containerType[k], "T") << where;
        } else {
            // A tray holding at most shortTrayCapacity pieces must be type "1", otherwise "2".
            EXPECT_EQ(t.containerType[k], t.containerPieces[k] <= s.trayCapacities.shortTrayCapacity ? "1" : "2")
                << where;
        }
        if (level == "5DG" && code != "FAF") {
            EXPECT_TRUE(isDigits(dest) && dest.size() == 5 && endsWith(label, " " + dest)) << where;
        } else if (level == "5DGS") {
            EXPECT_TRUE(isDigits(dest) && endsWith(label, dest)) << where;
        } else if (level == "FSF") {
            EXPECT_EQ(label, "FSS COLUMBUS OH 432") << where;
            EXPECT_EQ(dest, "432") << where;
        } else if (level == "3DG") {
            EXPECT_TRUE(isZipOrPrefix(dest) && dest.size() == 3) << where;
            // The destination prefix leads back to its label. For example, "440" has tdchrt value
            // 2, which names "CLEVELAND OH", so the expected label is "CLEVELAND OH 440".
            const std::string* name = labelLine(st[ST::tdlist], chartValue(st[ST::tdchrt], std::stoi(dest)));
            // ASSERT ends this check at once, so the dereference on the next line never meets a
            // null pointer.
            ASSERT_NE(name, nullptr) << where;
            EXPECT_EQ(label, *name + " " + dest) << where;
        } else if (level == "3DGS") {
            EXPECT_TRUE(isLineOf(st[ST::tdsclist], label)) << where;
            EXPECT_EQ(dest, starKey(label)) << where;
        } else if (level == "SCF") {
            const std::string line = parcelScf ? label : label.substr(4);
            if (!parcelScf) {
                EXPECT_EQ(label.substr(0, 4), "SCF ") << where;
            }
            EXPECT_TRUE(isLineOf(st[ST::scflist], line)) << where;
            // The destination is the line's last three characters once the mark is removed:
            // "COLUMBUS OH 432!" gives "432".
            EXPECT_EQ(dest, lastChars(withoutMark(line), 3)) << where;
            if (parcelScf) {
                EXPECT_EQ(t.containerEntryLevel[k], "DNDC") << where;
            }
        } else if (level == "ADC" || level == "AADC" || level == "NDC" || level == "ASF" || level == "OMX") {
            // Each of these levels must use a line of its own list, and its destination must be
            // the label's last word.
            const ST list = level == "ADC" ? ST::adclist : level == "AADC" ? ST::aadclist
                          : level == "NDC"                  ? ST::ndclist
                          : level == "ASF"                  ? ST::asflist
                                                            : ST::omxelist;
            EXPECT_TRUE(isLineOf(st[list], label)) << where;
            EXPECT_EQ(dest, lastWord(label)) << where;
        } else if (level == "MADC" || level == "MAAD" || level == "MNDC") {
            EXPECT_EQ(label, c.mixedLabel) << where;
            EXPECT_EQ(dest, lastWord(label)) << where;
        }
        // An ASF container must be entered at the NDC level.
        if (level == "ASF") {
            EXPECT_EQ(t.containerEntryLevel[k], "DNDC") << where;
        }
    }
}

// Each package's destination, price level and label; the levels met.
std::set<std::string> checkPackages(const State& s, const Case& c) {
    const SortTables& t = s.sort;
    const std::string& code = s.presort.mailTypeCode();
    // Only these codes make bundles with endorsement lines; every other package must have an empty
    // label.
    const bool bundles = code.back() == 'F' || code == "SNML" || code == "PNAL" || code == "PIP";

    std::set<std::string> packageLevels;
    // Package numbers start at 1 and end before nextPackage, as with containers.
    for (int p = 1; p < s.presort.nextPackage; ++p) {
        const std::string& level = t.packageLevel[p];
        const std::string& dest = t.packageDestination[p];
        const int box = t.packageContainer[p];
        const std::string& boxLevel = t.containerLevel[box];
        const bool nonbc = t.packageNonbarcoded[p] == "1";
        const std::string where = code + " package " + std::to_string(p) + " " + level + " " + dest + " in " + boxLevel;
        packageLevels.insert(level);
        // A destination must be a 3- or 5-digit number, so a chart value or label text taken by
        // mistake fails here.
        EXPECT_TRUE(isZipOrPrefix(dest)) << where;  // never a label-list line number, never a "!"
        // Every BMP package expects "PRESORT", whatever its level.
        if (code == "BMP") {
            EXPECT_EQ(t.packageRateLevel[p], "PRESORT") << where;
        } else if (level == "NDC") {
            // The entry level's sack is entered at the NDC or ASF, the origin level's is not.
            EXPECT_EQ(t.packageRateLevel[p], t.containerEntryLevel[box] == "None" ? "MNDC" : "NDC") << where;
        } else {
            const auto rates = allowedRates(code, level, boxLevel, nonbc);
            EXPECT_TRUE(rates.count(t.packageRateLevel[p])) << where << ": price level " << t.packageRateLevel[p];
        }
        // SCF, NDC, MAAD and MNDC bundles carry no endorsement line even under a bundle code.
        const bool labelled = bundles && level != "SCF" && level != "NDC" && level != "MAAD" && level != "MNDC";
        EXPECT_EQ(t.packageLabel[p], labelled ? expectedPackageLabel(level, dest) : std::string()) << where;
        if (level == "MADC" || level == "MAAD" || level == "MNDC") {
            EXPECT_EQ(dest, lastWord(c.mixedLabel)) << where;
        }
    }
    return packageLevels;
}

// Runs both scans first, then checks that each expected level appeared at least once among
// containers and packages.
void checkAgainstRules(const PresortFixture& f, const Case& c) {
    const State& s = f.s;
    const SortTables& t = s.sort;
    const std::string& code = s.presort.mailTypeCode();
    std::set<std::string> containerLevels;
    checkContainers(s, c, containerLevels);
    const std::set<std::string> packageLevels = checkPackages(s, c);

    for (const std::string& l : c.containerLevels) EXPECT_TRUE(containerLevels.count(l)) << code << ": no " << l << " container";
    for (const std::string& l : c.packageLevels) EXPECT_TRUE(packageLevels.count(l)) << code << ": no " << l << " package";
    // These parcel codes must produce an NDC sack entered at DNDC and another entered at None.
    if (code == "SMKP" || code == "SIP" || code == "LIP" || code == "SMP" || code == "LMP") {
        // Both NDC levels: the entry level's sack entered at the NDC, the origin level's not.
        std::multiset<std::string> entries;
        for (int k = 1; k < s.presort.nextContainer; ++k)
            if (t.containerLevel[k] == "NDC") entries.insert(t.containerEntryLevel[k]);
        EXPECT_TRUE(entries.count("DNDC") && entries.count("None")) << code;
    }
    // The co-sacked codes must hold both barcoded and nonbarcoded packages.
    if (code == "SCOF" || code == "BCOF" || code == "PCOF") {
        std::set<std::string> flags(t.packageNonbarcoded.begin() + 1, t.packageNonbarcoded.end());
        EXPECT_TRUE(flags.count("0") && flags.count("1")) << code;
    }
}

}  // namespace

// Each code is sorted on a fresh fixture with the full network. At the end, the set of codes
// tested must match kMailTypeCount, so a code added without a case fails.
TEST(Pipelines, EveryCodeReachesEveryLevelOfItsPipeline) {
    std::set<std::string> covered;
    for (const Case& c : cases())
        for (const char* code : c.codes) {
            SCOPED_TRACE(code);
            covered.insert(code);
            PresortFixture f;
            f.setCode(code);
            f.setStack("50", c.columns);
            // An explicit case weight takes precedence; otherwise a weight of "1" is entered only
            // where the code's settings require one.
            if (c.weight) f.setWeight(c.weight);
            // The categories without a minimum weight have one entered, as their screen does.
            else if (f.s.settings.MailTypeSettings.pieceWeightNeeded()) f.setWeight("1");
            f.setEntry(c.mailerZip, c.entry);
            network(f);
            // Only codes ending in "COF" keep the negative, nonbarcoded ZIPs of the mailing; every
            // other code skips them.
            const bool coSacked = std::string(code).substr(1) == "COF";
            for (const Zips& z : c.mailing) {
                if (z.first < 0 && !coSacked) continue;
                for (int i = 0; i < z.count; ++i) f.addPieces(z.first < 0 ? z.first - i : z.first + i, z.each);
            }
            // The rejected record must stay out of containers, so containerized pieces are
            // compared with accepted() and not with all records.
            f.addReject(6, 99901);
            // When the sort fails, the first UI message, if any, explains why; a successful sort
            // must also leave no message.
            ASSERT_TRUE(SortSequence(f.s)) << (f.ui.messages.empty() ? "" : f.ui.messages[0].text);
            EXPECT_TRUE(f.ui.messages.empty());
            expectSound(f.s, {true, true});
            EXPECT_EQ(f.s.presort.containerizedPieces, f.accepted());
            checkAgainstRules(f, c);
        }
    EXPECT_EQ(covered.size(), kMailTypeCount);
}
