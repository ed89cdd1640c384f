// The levels after the 5-digit level, each on a small mailing: FSS facility, 3-digit,
// SCF, ADC, AADC, parcel entry and NDC, origin mixed ADC and residual.

#include <gtest/gtest.h>

#include <functional>

#include "presort_fixture.h"
#include "tallymark/presort/aadc_level.h"
#include "tallymark/presort/five_digit_level.h"
#include "tallymark/presort/fss_facility_level.h"
#include "tallymark/presort/ndc_level.h"
#include "tallymark/presort/residual_level.h"
#include "tallymark/presort/scf_adc_level.h"
#include "tallymark/presort/table_editing.h"
#include "tallymark/presort/three_digit_level.h"

using namespace tallymark;
using namespace tallymark::testing;

namespace {

struct LevelRun : PresortFixture {
    LevelRun() {
        allPrefixesValid();
        setEntry("43215", "0");
        // The "!" in this label comes back in container labels such as "SCF COLUMBUS OH 432!",
        // which is how later tests tell the mailer's own SCF apart.
        chart(ST::scfchrt, 432, 1);  // the mailer's SCF; every other prefix lies outside it
        label(ST::scflist, 1, "COLUMBUS OH 432!");
    }
    // Pieces in consecutive ZIPs.
    void spread(int firstZip, int zips, int each) {
        // Adds `each` pieces to each of `zips` ZIPs counted up from firstZip. For example,
        // spread(601, 2, 6) puts 6 pieces in 00601 and 6 in 00602. A negative firstZip gives
        // negative (nonbarcoded) ZIPs that count toward zero, such as -12311, -12310 and so on.
        for (int i = 0; i < zips; ++i) addPieces(firstZip + i, each);
    }
    // Drops the unused row 0, so {"", "3D", ""} compares as {"3D", ""}. It expects the column to
    // hold at least that row.
    std::vector<std::string> column(const std::vector<std::string>& c) const { return {c.begin() + 1, c.end()}; }
    std::vector<std::string> containerLevels() const { return column(s.sort.containerLevel); }
    std::vector<std::string> containerDestinations() const { return column(s.sort.containerDestination); }
    std::vector<std::string> rates() const { return column(s.sort.packageRateLevel); }
    // The same trim for the int column: a packageContainer of {0, 2, 1} reads {2, 1}.
    std::vector<int> packageContainers() const {
        return {s.sort.packageContainer.begin() + 1, s.sort.packageContainer.end()};
    }
};

// Joins gtest's Test with LevelRun, so TEST_F bodies call the fixture helpers and tables directly,
// and each test gets its own instance.
struct Levels : ::testing::Test, LevelRun {};

}  // namespace

// --- FSS facility ------------------------------------------------------------------------

TEST(FssFacility, SackMinimums) {
    // A null weight means setWeight is skipped. The third field is the value given to periodical
    // setting 12.
    struct Case {
        const char *code, *weight, *periodicals12;
        int minimum;
    };
    const Case cases[] = {
        {"PAF", nullptr, "0", 24}, {"PNAF", nullptr, "1", 72}, {"SAF", nullptr, "0", 125},
        {"SCOF", "4", "0", 60},    {"SNAF", "1.5", "0", 125},  {"BNAF", "20", "0", 16},
        {"BNAF", "10", "0", 20},   {"BAF", "40", "0", 20},     {"BCOF", nullptr, "0", 20},
    };
    // Each case builds its own fixture, so a weight or setting from an earlier case cannot carry
    // into the next one.
    for (const auto& c : cases) {
        PresortFixture f;
        f.setCode(c.code);
        if (c.weight) f.setWeight(c.weight);
        f.s.settings.PeriodicalSettings.set(12, c.periodicals12);
        // The code, weight and setting alone choose the minimum. For example, BNAF at weight 20
        // needs 16 while the same code at weight 10 needs 20.
        EXPECT_EQ(fssFacilitySackMinimum(f.s), c.minimum) << c.code << " " << (c.weight ? c.weight : "-");
    }
}

// Three schemes map to one facility line: 43001 and 43002 share a scheme, and 43005 has its own.
// The Columbus sack therefore sums 30 + 20 + 20 + 60 = 130 pieces.
TEST_F(Levels, FssSchemesOfOneFacilityShareItsSack) {
    setCode("SCOF");
    for (const char* z : {"43001", "43002"}) schemeLine(ST::fsssch, z, "COLUMBUS OH 43001");
    schemeLine(ST::fsssch, "43005", "COLUMBUS OH 43005");
    schemeLine(ST::fsssch, "45301", "DAYTON OH 45301");
    schemeLine(ST::fsssch, "46001", "NOWHERE IN 46001");  // a scheme no facility covers
    for (const char* z : {"43001", "43002", "43005"}) schemeLine(ST::fssfac, z, "FSS COLUMBUS OH 432");
    schemeLine(ST::fssfac, "45301", "FSS DAYTON OH 453");
    addPieces(43001, 30);
    addPieces(43002, 20);
    addPieces(-43001, 20);  // nonbarcoded bundle of the same scheme
    addPieces(43005, 60);
    addPieces(45301, 40);
    addPieces(46001, 30);
    // Steps run in the order listed, so the packages made by dSort exist before the FSS facility
    // level looks for sacks.
    run({dSort, fsfSort});
    // Exactly one container is expected: neither Dayton nor the scheme without a facility line may
    // open a sack.
    ASSERT_EQ(containerLevels(), (std::vector<std::string>{"FSF"}));
    EXPECT_EQ(s.sort.containerLabel[1], "FSS COLUMBUS OH 432");
    EXPECT_EQ(s.sort.containerDestination[1], "432");
    EXPECT_EQ(s.sort.containerType[1], "S");
    EXPECT_EQ(s.sort.containerPieces[1], 130);
    // Dayton (40 of 125) and the bundle without a facility wait for the 3-digit level.
    for (int p = 1; p < s.presort.nextPackage; ++p)
        EXPECT_EQ(s.sort.packageContainer[p], s.sort.packageDestination[p].substr(0, 3) == "430" ? 1 : 0)
            << s.sort.packageDestination[p];
}

// --- 3-digit -------------------------------------------------------------------------------

TEST_F(Levels, ThreeDigitKeysWithoutTheScheme) {
    setCode("SCOF");
    // Without scheme bundles, each prefix and barcode kind keeps a grouping row of its own.
    s.settings.MailTypeSettings.set(10, "1");  // nonmachinable: no 3-digit scheme bundles
    spread(601, 2, 6);    // ZIPs 00601-00602
    spread(-12345, 1, 12);
    run({dSort, threeSort});
    // The grouping key is the ZIP with its last two digits dropped and its sign kept: 601 gives
    // "6" and -12345 gives "-123". The destination is written zero-padded as "006".
    ASSERT_EQ(s.sort.groupingRows(), 2);
    EXPECT_EQ(s.sort.groupingKey[1], "6");
    EXPECT_EQ(s.sort.groupingKey[2], "-123");
    EXPECT_EQ(column(s.sort.packageDestination), (std::vector<std::string>{"006", "123"}));
    EXPECT_EQ(column(s.sort.packageNonbarcoded), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(column(s.sort.packageLabel), (std::vector<std::string>{"3-DIGIT 006", "3-DIGIT 123"}));
}

// Prefixes 120 and 123 reach the same scheme list line. 2 ZIPs × 2 pieces for each prefix make a
// single package of 8 pieces, named after the scheme's first prefix.
TEST_F(Levels, ThreeDigitSchemeBundlesUseTheSchemeKey) {
    setCode("PNAF");
    label(ST::tdbndllist, 1, "ALBANY NY 120*120-123");
    chart(ST::tdbndlchrt, 120, 1);
    chart(ST::tdbndlchrt, 123, -1);  // the same scheme line
    spread(12001, 2, 2);
    spread(12301, 2, 2);
    run({dSort, threeSort});
    // nextPackage is one past the last package, so 2 means exactly one package was made.
    ASSERT_EQ(s.presort.nextPackage, 2);
    EXPECT_EQ(s.sort.packageLevel[1], "3DGS");
    EXPECT_EQ(s.sort.packageDestination[1], "120");
    EXPECT_EQ(s.sort.packageLabel[1], "SCH 3-DIGIT 120");
    EXPECT_EQ(s.sort.packagePieces[1], 8);
    EXPECT_EQ(s.sort.packageRateLevel[1], "3D");
}

// The letter tray holds 210. For 124 the single package of 270 + 90 = 360 pieces fills one tray,
// and the remaining 150 still passes the full count noted below.
TEST_F(Levels, ThreeDigitLetterTrayFilledToCapacityThenTheShortFullCount) {
    setCode("SNML");
    s.settings.PrefsSettings.set(12, "f");
    spread(12301, 30, 9);  // 270: a full 210-piece tray and 60 pieces
    spread(12401, 30, 9);  // 270 in one package ...
    spread(12431, 10, 9);  // ... 360: 210 and 150 (the second needs only 87)
    run({dSort, threeSort});
    // Containers come out in prefix order, with the two trays of 124 next to each other.
    EXPECT_EQ(containerDestinations(), (std::vector<std::string>{"123", "124", "124"}));
    EXPECT_EQ((std::vector<int>{s.sort.containerPieces[1], s.sort.containerPieces[2], s.sort.containerPieces[3]}),
              (std::vector<int>{210, 210, 150}));
    // The pieces cut off the first tray's package are its highest ZIPs.
    EXPECT_EQ(s.sort.packagePieces[2], 60);
    EXPECT_EQ(s.sort.packageContainer[2], 0);
    // The second package, the 60 pieces cut off the 123 package, has no tray and so no rate.
    EXPECT_EQ(rates(), (std::vector<std::string>{"3D", "", "3D", "3D"}));
    // Only groups of the cut-off package are checked. The bound includes 12324 itself, because 23
    // whole groups of 9 give 207, 3 short of the tray's 210.
    for (int r = 1; r <= s.presort.zipGroupCount; ++r)
        if (s.sort.zipGroupPackage[r] == 2) {
            EXPECT_GE(s.sort.zipGroupZip[r], 12324);
        }
}

// A flat tray holds 112. Each prefix brings 116 pieces, but only the 123 package gives up a part:
// 56 splits into 46 and 10.
TEST_F(Levels, ThreeDigitFlatTrayOverflowNeverEmptiesAPackage) {
    setCode("FNAF");
    addPieces(12301, 60);
    addPieces(12302, 56);  // overflows the 112-piece tray by 4: 10 pieces move out
    addPieces(12401, 50);
    addPieces(12402, 50);
    addPieces(12403, 16);  // overflows by 4 too, but 6 left would be no bundle: it waits whole
    run({dSort, threeSort});
    EXPECT_EQ(containerDestinations(), (std::vector<std::string>{"123", "124"}));
    // 116 − 10 = 106: the moved part is the package minimum of 10, not just the 4 over.
    EXPECT_EQ(s.sort.containerPieces[1], 106);
    // 50 + 50 = 100, because the 16-piece group moves out whole rather than leaving 6.
    EXPECT_EQ(s.sort.containerPieces[2], 100);
    // No split may leave a package under 10 pieces.
    for (int p = 1; p < s.presort.nextPackage; ++p) EXPECT_GE(s.sort.packagePieces[p], 10);
    // Six packages: each tray's two, plus one left out per prefix.
    EXPECT_EQ(packageContainers(), (std::vector<int>{1, 1, 0, 2, 2, 0}));
    EXPECT_EQ((std::vector<int>{s.sort.packagePieces[2], s.sort.packagePieces[3]}), (std::vector<int>{46, 10}));
}

TEST_F(Levels, ThreeDigitTraysOfMachinableLettersOnlyInTheEntryScf) {
    // Prefix 432 lies in the mailer's SCF (charted by the fixture), while 123 does not, so only
    // the 5 local pieces get a tray.
    setCode("FML");
    addPieces(43201, 5);
    addPieces(12301, 300);
    run({dSort, emptyPackages, threeSort});
    EXPECT_EQ(containerDestinations(), (std::vector<std::string>{"432"}));
    // "1" is the tray type here. The 300 pieces of 123, though larger, stay without a container.
    EXPECT_EQ(s.sort.containerType[1], "1");
    // The 123 package comes first in package order, so the tray's package is the second one.
    EXPECT_EQ(packageContainers(), (std::vector<int>{0, 1}));
    // The rate follows the tray: an empty rate where there is no container.
    EXPECT_EQ(rates(), (std::vector<std::string>{"", "PRESORT"}));
}

TEST_F(Levels, ThreeDigitContainersStandInPrefixOrder) {
    setCode("SNAF");
    chart(ST::scfchrt, 140, 1);
    addPieces(14001, 20);    // a 5-digit bundle without a sack, made first; its prefix is local
    spread(10001, 20, 7);    // 140 pieces of prefix 100
    run({dSort, threeSort});
    // The sacks stand in prefix order (100 before 140), even though the 140 bundle was made first.
    EXPECT_EQ(containerDestinations(), (std::vector<std::string>{"100", "140"}));
    // The 100 sack's label comes from the fixture's default list line, not from the SCF chart.
    EXPECT_EQ(s.sort.containerLabel[1], "ANYTOWN XX 100");
    EXPECT_EQ(packageContainers(), (std::vector<int>{2, 1}));  // the 5-digit bundle follows its sack
    EXPECT_EQ(rates(), (std::vector<std::string>{"AD", "3D"}));  // by the sack's size
}

// Each case varies the local pieces in 432 against a 160-piece scheme of 120-121. The local tray
// holds all local pieces, and the local package's rate depends on the class code.
TEST_F(Levels, ThreeDigitSchemeTraysForAutomationLetters) {
    struct Case {
        const char* code;
        int localZips, localPieces;
        const char* rate;
    };
    // PAL at 5 pieces and at 120 pieces get the same "3B" rate, so the local count does not change
    // it. SAL gets "AB".
    for (const Case& c : {Case{"PAL", 5, 5, "3B"}, Case{"SAL", 12, 120, "AB"}, Case{"PAL", 12, 120, "3B"}}) {
        LevelRun f;
        f.setCode(c.code);
        f.label(ST::tdsclist, 1, "ALBANY NY 120*120-121");
        f.chartRange(ST::tdscchrt, 120, 121, 1);
        // Integer division gives 1 piece per ZIP for 5/5 and 10 per ZIP for 120/12.
        f.spread(43201, c.localZips, c.localPieces / c.localZips);
        f.spread(12301, 5, 1);   // outside the entry SCF: a PAL package without a tray
        f.spread(12001, 80, 1);  // the 120-121 scheme: 160 pieces
        f.spread(12101, 80, 1);
        f.run({dSort, emptyPackages, threeSchemeSortTray});
        // Set after run, so every expectation below is tagged with the class code.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(f.containerLevels(), (std::vector<std::string>{"3DGS", "3DG"}));
        EXPECT_EQ(f.s.sort.containerLabel[1], "ALBANY NY 120*120-121");
        EXPECT_EQ(f.containerDestinations(), (std::vector<std::string>{"120", "432"}));
        EXPECT_EQ(f.s.sort.containerPieces[2], c.localPieces);
        for (int p = 1; p < f.s.presort.nextPackage; ++p)
            if (f.s.sort.packageDestination[p] == "432") {
                EXPECT_EQ(f.s.sort.packageRateLevel[p], c.rate);
            }
        // PAL keeps the 5 pieces of 123 as a third package. Under SAL they form no package.
        EXPECT_EQ(f.s.presort.nextPackage - 1, std::string(c.code) == "PAL" ? 3 : 2);
    }
}

// --- SCF ---------------------------------------------------------------------------------

TEST_F(Levels, ScfParcelsNeedTenPounds) {
    // Ten pieces of weight 16 is the smallest count that opens a sack; nine leave the container
    // table empty.
    for (int pieces : {9, 10}) {
        LevelRun f;
        f.setCode("SIP");
        f.setWeight("16");
        f.setEntry("43215", "1");
        f.chart(ST::scfchrt, 430, 1);
        f.spread(43001, pieces, 1);
        f.run({dSort, scfSort});
        if (pieces == 9) {
            EXPECT_EQ(f.s.presort.nextContainer, 1);
            continue;
        }
        ASSERT_EQ(f.s.presort.nextContainer, 2);
        // PackageRow fields as compared here: level, destination, label, pieces, container, rate
        // and nonbarcoded flag.
        EXPECT_EQ(f.s.sort.package(1), (PackageRow{"SCF", "432", "", 10, 1, "SCF", ""}));
        // Entry value "1" makes the sack "DSCF"; the label keeps the fixture's "!".
        EXPECT_EQ(f.s.sort.container(1), (ContainerRow{"SCF", "432", "S", "COLUMBUS OH 432!", 10, "DSCF"}));
    }
}

TEST_F(Levels, ScfParcelsEnteredAtAnAsfTryEveryScfOfTheAsf) {
    setCode("SIP");
    setWeight("16");
    setEntry("43215", "2");
    label(ST::scflist, 2, "CLEVELAND OH 440");
    label(ST::scflist, 3, "DAYTON OH 453");
    chart(ST::scfchrt, 440, 2);
    chart(ST::scfchrt, 453, 3);
    for (int p : {432, 440}) chart(ST::asfchrt, p, 1);
    spread(44001, 10, 1);
    spread(45301, 10, 1);  // SCF of another facility
    spread(43201, 10, 1);
    run({dSort, scfSort});
    // The order follows the SCF list lines (1 then 2), not the order in which pieces were added.
    EXPECT_EQ(containerDestinations(), (std::vector<std::string>{"432", "440"}));  // scflist.dat order
    // The ASF entry shows as "DNDC" on the sack.
    EXPECT_EQ(s.sort.containerEntryLevel[1], "DNDC");
}

TEST_F(Levels, ScfSacksOfPackagesInPrefixOrderTheMailersOwnBelowTheMinimum) {
    // Four ready-made 3-digit packages: 30 pieces each for 140 and 100, 23 each for 432 and 200.
    setCode("PNAF");
    label(ST::scflist, 2, "BUFFALO NY 140");
    label(ST::scflist, 3, "NEW YORK NY 100!");
    label(ST::scflist, 4, "WASHINGTON DC 200");
    chart(ST::scfchrt, 140, 2);
    chart(ST::scfchrt, 100, 3);
    chart(ST::scfchrt, 200, 4);
    addPackageOf("3DG", {{14001, 30}}, 0);
    addPackageOf("3DG", {{10001, 30}}, 0);
    addPackageOf("3DG", {{43201, 23}}, 0);
    addPackageOf("3DG", {{20001, 23}}, 0);
    // Destinations are cut to three characters, the form a 3-digit package carries (for example
    // "006" above).
    for (int p = 1; p <= 4; ++p) s.sort.packageDestination[p] = s.sort.packageDestination[p].substr(0, 3);
    scfSort(s);
    // expectSound checks the tables stay consistent after the level runs alone, without dSort.
    expectSound(s, {false, false});
    // 23 pieces open a sack for 432, the "!" SCF, but not for 200. Sacks stand in prefix order.
    EXPECT_EQ(containerDestinations(), (std::vector<std::string>{"100", "140", "432"}));
    // Each sack label is "SCF " followed by the list label.
    EXPECT_EQ(column(s.sort.containerLabel),
              (std::vector<std::string>{"SCF NEW YORK NY 100!", "SCF BUFFALO NY 140", "SCF COLUMBUS OH 432!"}));
    // Package 1 (140) goes to container 2 and package 2 (100) to container 1. The 200 package
    // stays free.
    EXPECT_EQ(packageContainers(), (std::vector<int>{2, 1, 3, 0}));
}

// --- ADC -----------------------------------------------------------------------------------

TEST_F(Levels, AdcCoSackedPiecesShareOneSack) {
    // 70 barcoded and 70 nonbarcoded pieces of prefix 123 share one ADC sack of 140 while staying
    // two packages.
    setCode("SCOF");
    label(ST::adclist, 1, "ADC ALBANY NY 12288");
    chart(ST::adcschrt, 123, 1);
    spread(12301, 10, 7);
    spread(-12311, 10, 7);
    run({dSort, adcSort});
    EXPECT_EQ(containerLevels(), (std::vector<std::string>{"ADC"}));
    EXPECT_EQ(s.sort.containerDestination[1], "12288");
    EXPECT_EQ(s.sort.containerPieces[1], 140);
    EXPECT_EQ(column(s.sort.packageNonbarcoded), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(column(s.sort.packageDestination), (std::vector<std::string>{"12288", "12288"}));
    EXPECT_EQ(column(s.sort.packageLabel), (std::vector<std::string>{"ALL FOR ADC 12288", "ALL FOR ADC 12288"}));
    // The rates differ by barcode: "AB" for the barcoded package, "AD" for the nonbarcoded one.
    EXPECT_EQ(rates(), (std::vector<std::string>{"AB", "AD"}));
}

// A -1 value with no positive chart line for the list keeps the 140 pieces out: no package is made
// and every group stays unassigned.
TEST_F(Levels, AdcNegativeChartValueLeavesThePrefixOut) {
    setCode("SAF");
    label(ST::adclist, 1, "ADC ALBANY NY 12288");
    chart(ST::adcschrt, 123, -1);
    spread(12301, 10, 14);
    run({dSort, adcSort});
    EXPECT_EQ(s.presort.nextPackage, 1);
    for (int r = 1; r <= s.presort.zipGroupCount; ++r) EXPECT_EQ(s.sort.zipGroupPackage[r], 0);
}

TEST_F(Levels, AdcLetterTraysSplitTheirPackageByZipGroups) {
    // Two ZIP groups of 150 for one ADC (made by hand, so each is larger than a bundle):
    // the first tray is filled to the letter tray's 210, the group that overflows leaving
    // its 90 pieces (and the in-county pieces beyond the room) in a group at the end.
    setCode("SNML");
    label(ST::adclist, 1, "ADC ALBANY NY 123");
    chart(ST::adcschrt, 123, 1);
    addZipGroup(12301, 150, 0);
    // The fourth argument gives this group 100 in-county pieces. The split below shares them 60 to
    // 40.
    addZipGroup(12302, 150, 0, 100);
    // The groups were added by hand, outside any package, so the packaged count starts at 0.
    s.presort.packagedPieces = 0;
    s.presort.containerKind = "Bundles and Trays";
    adcSort(s);
    expectSound(s, {false, true});
    // The tray takes 150 + 60 = 210. Group 2 keeps 60 pieces, all of them in-county, and the 90
    // over the room, with the other 40 in-county, become group 3.
    EXPECT_EQ(s.presort.zipGroupCount, 3);
    EXPECT_EQ((std::vector<int>{s.sort.zipGroupZip[3], s.sort.zipGroupPieces[3], s.sort.zipGroupInCountyPieces[3]}),
              (std::vector<int>{12302, 90, 40}));
    EXPECT_EQ(s.sort.zipGroupInCountyPieces[2], 60);
    ASSERT_EQ(s.presort.nextContainer, 3);
    EXPECT_EQ(s.sort.containerPieces[1], 210);
    // The second tray holds the 90 moved pieces, as tray type "1".
    EXPECT_EQ(s.sort.containerPieces[2], 90);
    EXPECT_EQ(s.sort.containerType[2], "1");
    EXPECT_EQ(column(s.sort.packageLabel), (std::vector<std::string>{"ALL FOR ADC 123", "ALL FOR ADC 123"}));
    EXPECT_EQ(rates(), (std::vector<std::string>{"AD", "AD"}));
}

// The groups total 214, over the 210-piece tray, so the level cuts by whole groups.
TEST_F(Levels, AdcSplitRestBelowTheBundleMinimumWaitsAsZipGroups) {
    setCode("SNML");
    label(ST::adclist, 1, "ADC ALBANY NY 123");
    chart(ST::adcschrt, 123, 1);
    addZipGroup(12301, 175, 0);
    addZipGroup(12302, 30, 0);
    addZipGroup(12303, 9, 0);
    s.presort.packagedPieces = 0;
    adcSort(s);
    expectSound(s, {false, false});
    // 214 pieces pass the 210-piece tray: 175 + 30 reach the full count of 180, and the 9
    // left, too few for a bundle, stay free for the residual level.
    ASSERT_EQ(s.presort.nextContainer, 2);
    // 175 + 30 = 205 goes into the tray; the 9-piece group is not added.
    EXPECT_EQ(s.sort.containerPieces[1], 205);
    // Group 3 is unassigned, so the residual level can still take it.
    EXPECT_EQ(s.sort.zipGroupPackage[3], 0);
    EXPECT_EQ(s.presort.packagedPieces, 205);
}

TEST_F(Levels, AdcFlatTrayNeverKeepsAPartBelowThePackageMinimum) {
    // A 112-piece flat tray holding a package of 109: the next package of 30 would leave
    // 3 pieces in the tray, below the 10-piece package minimum, so it moves on whole.
    setCode("FNAF");
    // The expected counts below depend on this capacity of 112.
    ASSERT_EQ(s.trayCapacities.flatTrayCapacity, 112);
    label(ST::adclist, 1, "ADC ALBANY NY 12288");
    chartRange(ST::adcfchrt, 123, 124, 1);
    addPieces(12301, 109);
    addPieces(12401, 20);
    addPieces(12402, 10);
    // The same pieces are also made into two packages by hand. The packaged count is set to their
    // sum, 109 + 30 = 139.
    addPackageOf("3DG", {{12301, 109}}, 0);
    addPackageOf("3DG", {{12401, 20}, {12402, 10}}, 0);
    s.presort.packagedPieces = 139;
    adcSort(s);
    expectSound(s);
    ASSERT_EQ(s.presort.nextContainer, 2);
    EXPECT_EQ(s.sort.containerPieces[1], 109);
    // The 30-piece package is not split, because 112 − 109 = 3 would be the part left in the tray.
    EXPECT_EQ(packagePieces(), (std::vector<int>{109, 30}));
    EXPECT_EQ(packageContainers(), (std::vector<int>{1, 0}));
}

TEST_F(Levels, NegativeChartValueOfAFreePackageNamesTheLineOfItsPositiveValue) {
    struct Case {
        const char* code;
        ST chart, list;
        const char* label;
        int zip, pieces;
        // The level to test, called directly on the state instead of through run.
        void (*step)(PresortLayer&);
    } cases[] = {
        {"SAF", ST::adcschrt, ST::adclist, "ADC ALBANY NY 12288", 12301, 130, adcSort},
        {"FML", ST::aadfchrt, ST::aadclist, "AADC ALBANY NY 12288", 12301, 100, aadcSort},
        {"BMP", ST::ndcchrt, ST::ndclist, "NDC CLEVELAND OH 44190", 44201, 8, ndcSort},
    };
    for (const Case& c : cases) {
        LevelRun f;
        f.setCode(c.code);
        if (std::string(c.code) == "BMP") f.setWeight("40");
        f.label(c.list, 1, c.label);
        // The chart key is the ZIP's prefix: 12301 / 100 = 123 and 44201 / 100 = 442.
        f.chart(c.chart, c.zip / 100, -1);
        f.addPieces(c.zip, c.pieces);
        f.addPackageOf("3DG", {{c.zip, c.pieces}}, 0);
        // The package is made by hand, so the packaged count must match its pieces before the
        // level runs.
        f.s.presort.packagedPieces = c.pieces;
        c.step(f.s);
        SCOPED_TRACE(c.code);
        expectSound(f.s);
        ASSERT_EQ(f.s.presort.nextContainer, 2);
        EXPECT_EQ(f.s.sort.containerLabel[1], c.label);
        // The package lands in the one container the level made.
        EXPECT_EQ(f.s.sort.packageContainer[1], 1);
    }
}

// --- AADC ------------------------------------------------------------------------------------

TEST_F(Levels, AadcTraysOfAutomationLettersNeed150) {
    // 149 pieces make no package; 150 make one AADC package in a type "2" tray.
    for (int pieces : {149, 150}) {
        LevelRun f;
        f.setCode("SAL");
        f.label(ST::aadclist, 1, "AADC ALBANY NY 12288");
        f.chartRange(ST::aadschrt, 120, 123, 1);
        // One piece per ZIP from 12001 onward: 150 ZIPs reach 12150, covering prefixes 120 and
        // 121, both inside the charted range.
        f.spread(12001, pieces, 1);
        f.run({dSort, emptyPackages, aadcGroups, aadcSort});
        if (pieces == 149) {
            EXPECT_EQ(f.s.presort.nextPackage, 1);
            continue;
        }
        EXPECT_EQ(f.s.sort.package(1), (PackageRow{"AADC", "12288", "", 150, 1, "AB", ""}));
        EXPECT_EQ(f.s.sort.container(1), (ContainerRow{"AADC", "12288", "2", "AADC ALBANY NY 12288", 150, "None"}));
    }
}

// 86 pieces get no tray; 95 fill a type "1" tray; 250 get one type "2" tray of 180, and the other
// 70 stay out.
TEST_F(Levels, AadcFirstClassTraysOneFootOrTwoFoot) {
    struct Case {
        int pieces;
        std::vector<int> trays;
        const char* type;
    };
    for (const Case& c : {Case{86, {}, ""}, Case{95, {95}, "1"}, Case{250, {180}, "2"}}) {
        LevelRun f;
        f.setCode("FML");
        f.label(ST::aadclist, 1, "AADC ALBANY NY 12288");
        f.chartRange(ST::aadfchrt, 120, 123, 1);
        // Splits the count into ZIPs of 10 plus single pieces: 95 gives 9 ZIPs of 10 at 12001 and
        // 5 single pieces at 12101.
        f.spread(12001, c.pieces / 10, 10);
        f.spread(12101, c.pieces % 10, 1);
        f.run({dSort, emptyPackages, threeSort, aadcSort});
        SCOPED_TRACE(c.pieces);
        EXPECT_EQ(f.s.presort.nextContainer - 1, static_cast<int>(c.trays.size()));
        for (std::size_t k = 0; k < c.trays.size(); ++k) {
            EXPECT_EQ(f.s.sort.containerPieces[k + 1], c.trays[k]);
            EXPECT_EQ(f.s.sort.containerType[k + 1], c.type);
        }
        // A package is rated "PRESORT" exactly when it has a container, so the pieces left out of
        // the 250 case carry no rate.
        for (int p = 1; p < f.s.presort.nextPackage; ++p)
            EXPECT_EQ(f.s.sort.packageRateLevel[p], f.s.sort.packageContainer[p] ? "PRESORT" : "");
    }
}

// --- Parcel entry and NDC --------------------------------------------------------------------

TEST_F(Levels, NdcEntryLevelNeedsTenPoundsOriginTakesAnything) {
    // With 10 pieces the 430 pieces open an entry sack ("DNDC") and the one 453 piece goes to an
    // origin sack. With 9 pieces, all 9 + 1 = 10 share the origin sack.
    for (int pieces : {9, 10}) {
        LevelRun f;
        f.setCode("SIP");
        f.setWeight("16");
        f.setEntry("43215", "2");
        f.label(ST::ndclist, 1, "NDC CINCINNATI OH 45235");
        f.chartRange(ST::ndcchrt, 430, 459, 1);
        // Because 453 is an ASF prefix, its piece cannot ride in the entry sack, even in the
        // 10-piece case.
        f.chart(ST::asfchrt, 453, 1);  // an ASF prefix of the NDC: origin level only
        f.spread(43001, pieces, 1);
        f.addPieces(45301, 1);
        f.run({dSort, asfndcEntrySort, originNDCSort});
        SCOPED_TRACE(pieces);
        std::vector<ContainerRow> want;
        if (pieces == 10) want.push_back({"NDC", "45235", "S", "NDC CINCINNATI OH 45235", 10, "DNDC"});
        want.push_back({"NDC", "45235", "S", "NDC CINCINNATI OH 45235", pieces == 10 ? 1 : 10, "None"});
        ASSERT_EQ(f.s.presort.nextContainer - 1, static_cast<int>(want.size()));
        for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(f.s.sort.container(static_cast<int>(k) + 1), want[k]);
        // The entry sack's package rates "NDC"; origin packages rate "MNDC".
        EXPECT_EQ(f.rates(), pieces == 10 ? (std::vector<std::string>{"NDC", "MNDC"}) : std::vector<std::string>{"MNDC"});
    }
}

TEST_F(Levels, NdcEntryOfAnAsfMailer) {
    // 8 pieces of 442, inside ASF range 440-443, fill one ASF entry sack. The 8 pieces of 432 get
    // no container.
    setCode("BMP");
    setWeight("40");  // 320 / 40: 8 pieces
    setEntry("44101", "2");
    label(ST::asflist, 1, "ASF AKRON OH 44309");
    chartRange(ST::asfchrt, 440, 443, 1);
    spread(44201, 8, 1);
    spread(43201, 8, 1);  // not the ASF's
    run({dSort, asfndcEntrySort});
    ASSERT_EQ(s.presort.nextContainer, 2);
    // The sack takes the ASF list line's label and ZIP, with entry level "DNDC".
    EXPECT_EQ(s.sort.container(1), (ContainerRow{"ASF", "44309", "S", "ASF AKRON OH 44309", 8, "DNDC"}));
    EXPECT_EQ(s.sort.packageRateLevel[1], "PRESORT");
}

TEST_F(Levels, NdcPackagesCarryTheNdcsZipWhateverTheEntryOfTheirSack) {
    setCode("BMP");
    setWeight("40");
    setEntry("44101", "2");
    label(ST::ndclist, 1, "NDC CLEVELAND OH 44190");
    label(ST::ndclist, 2, "NDC NEW JERSEY NJ 07097");
    chartRange(ST::ndcchrt, 440, 449, 1);
    chartRange(ST::ndcchrt, 70, 79, 2);
    spread(44201, 8, 1);
    spread(7001, 8, 1);
    run({dSort, asfndcEntrySort, ndcSort});
    // BMP entered at an NDC without an ASF: no entry sack; the NDC sacks, New Jersey first.
    EXPECT_EQ(containerDestinations(), (std::vector<std::string>{"07097", "44190"}));
    // Only the sack of the NDC whose prefixes hold the entry ZIP gets "DNDC". The other shows
    // "None".
    EXPECT_EQ(column(s.sort.containerEntryLevel), (std::vector<std::string>{"None", "DNDC"}));
    // Each package's destination is its NDC's ZIP, taken from the list label.
    EXPECT_EQ(column(s.sort.packageDestination), (std::vector<std::string>{"07097", "44190"}));
    EXPECT_EQ(rates(), (std::vector<std::string>{"PRESORT", "PRESORT"}));
}

// --- Origin mixed ADC and residual -------------------------------------------------------------

TEST_F(Levels, OriginMixedAdcSackAndAnUnreadableRangeEntry) {
    // Two nonbarcoded single pieces (430 and 440) stay free. Package 1 (431) lies inside the
    // destination ranges, and package 2 (123) does not.
    setCode("PCOF");
    label(ST::omxelist, 1, "OMX COLUMBUS OH 43260");
    chart(ST::omxechrt, 432, -1);
    s.sortingTables[ST::omxdchrt].set(1, "430-431,43x,440");
    addPiece(-43001);
    addPiece(-44001);
    addPackageOf("3DG", {{43101, 7}}, 0);
    s.sort.packageDestination[1] = "431";
    addPackageOf("3DG", {{12301, 7}}, 0);  // not an OMX destination
    s.sort.packageDestination[2] = "123";
    // The two pieces' groups are appended unassigned, with package 0, and the group count is
    // raised to match.
    s.sort.appendZipGroup(-43001, 1, 0, 0);
    s.sort.appendZipGroup(-44001, 1, 0, 0);
    s.presort.zipGroupCount += 2;
    omxSort(s);
    expectSound(s, {false, false});
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, unreadableRangeMessage(1, "43x"));
    ASSERT_EQ(s.presort.nextPackage, 4);
    // The free pieces become one new package of 2, flagged nonbarcoded, with rate "MD".
    EXPECT_EQ(s.sort.package(3),
              (PackageRow{"OMX", "43260", "ORIGIN MIXED ADC 43260", 2, 1, "MD", "1"}));  // nonbarcoded only
    // The sack takes package 1 and the new package 3, so 7 + 2 = 9 pieces. Package 2 stays out.
    EXPECT_EQ(packageContainers(), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(s.sort.container(1), (ContainerRow{"OMX", "43260", "S", "OMX COLUMBUS OH 43260", 9, "None"}));
}

TEST_F(Levels, ResidualContainerOfWhatIsLeft) {
    // The container level and type depend on the class code. SCOF adds a nonbarcoded group, so it
    // ends with two packages.
    struct Case {
        const char* code;
        std::vector<std::string> packageLevels, rates;
        const char* containerLevel;
        const char* type;
    };
    const Case cases[] = {
        {"SAL", {"MAAD"}, {"MB"}, "MAAD", "1"},
        {"SCOF", {"MADC", "MADC"}, {"MD", "MB"}, "MADC", "S"},
        {"BIP", {"MNDC"}, {"PRESORT"}, "MADC", "S"},
        {"FNAF", {"MADC"}, {"PRESORT"}, "MADC", "T"},
    };
    for (const auto& c : cases) {
        LevelRun f;
        f.setCode(c.code);
        f.setWeight("8");
        f.label(ST::madclist, 1, "COLUMBUS OH 43260");
        f.label(ST::nndclist, 1, "COLUMBUS OH 43260");
        f.label(ST::omxelist, 1, "OMX COLUMBUS OH 43260");
        for (ST chart : {ST::madschrt, ST::nndschrt, ST::omxechrt}) f.chart(chart, 432, 1);
        f.addPieces(12301, 3);
        f.addPieces(12302, 1);
        if (std::string(c.code) == "SCOF") f.addPieces(-12303, 2);
        // Clears what addPieces put in the sort tables, so the level sees only the free groups
        // added by hand next.
        f.s.sort.reset();
        f.addZipGroup(12301, 3, 0);
        // The third argument is -1 for this one group.
        f.addZipGroup(12302, 1, -1);
        if (std::string(c.code) == "SCOF") f.addZipGroup(-12303, 2, 0);
        lastBagSort(f.s);
        SCOPED_TRACE(c.code);
        expectSound(f.s, {true, true});
        EXPECT_EQ(f.column(f.s.sort.packageLevel), c.packageLevels);
        EXPECT_EQ(f.rates(), c.rates);
        ASSERT_EQ(f.s.presort.nextContainer, 2);
        EXPECT_EQ(f.s.sort.containerLevel[1], c.containerLevel);
        EXPECT_EQ(f.s.sort.containerType[1], c.type);
        // The container label is "MXD " followed by the list label, for every code.
        EXPECT_EQ(f.s.sort.containerLabel[1], "MXD COLUMBUS OH 43260");
        for (int p = 1; p < f.s.presort.nextPackage; ++p) {
            EXPECT_EQ(f.s.sort.packageDestination[p], "43260");
            // SAL and BIP packages carry no label; the other codes' bundles are labeled.
            const bool bundles = std::string(c.code) != "SAL" && std::string(c.code) != "BIP";
            EXPECT_EQ(f.s.sort.packageLabel[p], bundles ? "MIXED ADC 43260" : "");
        }
    }
}

TEST_F(Levels, ResidualLabelOfFirstClassEnteredAtAnNdc) {
    setCode("FAF");
    setEntry("43215", "2");
    label(ST::ndcalist, 1, "CINCINNATI OH 45235");
    chart(ST::ndcachrt, 432, 1);
    label(ST::omxelist, 1, "OMX COLUMBUS OH 43260");
    label(ST::omxelist, 2, "OMX CINCINNATI OH 45201");
    chart(ST::omxechrt, 432, 1);
    chart(ST::omxechrt, 452, -2);  // the prefix the entry label's ZIP begins with
    addPieces(12301, 3);
    run({dSort, lastBagSort});
    EXPECT_EQ(s.sort.containerLabel[1], "MXD CINCINNATI OH 45201");
    EXPECT_EQ(s.sort.containerDestination[1], "45201");
}

TEST_F(Levels, ResidualLevelWithNothingFreeAddsNothing) {
    // All 130 pieces go into the 5-digit container, so no piece is free.
    setCode("SAF");
    addPieces(43201, 130);
    run({dSort, lastBagSort});
    EXPECT_EQ(containerLevels(), (std::vector<std::string>{"5DG"}));
    // Still only the 5-digit package: the residual level made none.
    EXPECT_EQ(s.presort.nextPackage, 2);
}

// --- Progress ----------------------------------------------------------------------------------

TEST(LevelProgress, StickerAndSixStagesOfTheLevelsThatDrawThem) {
    struct Case {
        const char* code;
        void (*level)(PresortLayer&);
        const char* sticker;
        const char* kind;  // the caption afterwards
    };
    const Case cases[] = {
        {"SNAF", threeSort, "3", "Bundles and Sacks"},
        {"SML", threeSort, "3", "Trays"},
        {"SAL", threeSchemeSortTray, "3", "Trays"},
        {"PNAL", adcSort, "A", "Bundles and Trays"},
        {"FML", aadcSort, "A", "Trays"},
    };
    for (const auto& c : cases) {
        LevelRun f;
        f.setCode(c.code);
        f.spread(12301, 40, 1);
        // dSort runs first to make packages. Its ticks and sticker are then cleared so only the
        // tested level's progress is counted.
        f.run({dSort});
        f.ui.ticks.clear();
        f.progress.Stckr.text.clear();
        c.level(f.s);
        SCOPED_TRACE(c.code);
        EXPECT_EQ(f.progress.Stckr.text, c.sticker);
        EXPECT_EQ(f.progress.BottomLabel.text, c.kind);
        // The same six ticks hold for every code and level in the table.
        EXPECT_EQ(f.ui.ticks.size(), 6u);
    }
}
