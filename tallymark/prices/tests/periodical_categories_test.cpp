// Periodicals price categories, in-county counts and the bundle and container charges.

#include <gtest/gtest.h>

#include "prices_fixture.h"
#include "tallymark/prices/periodical_categories.h"

using namespace tallymark;
using namespace tallymark::testing;

// The result is a container part followed by a package part. A 3DG sack holding a 5DGS package
// gives "35D". An NDC sack adds no container part, so 5DG gives "5D". Each case adds its own
// 6-piece container and package, so earlier cases do not affect the code read.
TEST(Bundlerate, ContainerPartThenBundlePart) {
    PricesFixture f;
    f.setCode("PNAF");
    struct Case { const char *container, *package, *code; };
    const Case cases[] = {{"5DG", "5DG", "55D"}, {"3DG", "5DGS", "35D"}, {"ADC", "3DG", "A3D"},  {"MADC", "AADC", "MADC"},
                          {"OMX", "OMX", "MMADC"}, {"FSS", "FSS", "SFS"},  {"FSF", "FSS", "FFS"}, {"SCF", "FSS", "3FS"},
                          {"FSF", "5DG", "F5D"},  {"NDC", "5DG", "5D"}};
    for (const auto& c : cases) {
        const int bag = f.addContainer(c.container, "S", 6);
        const int p = f.addPackage(c.package, "10001", 6, bag);
        EXPECT_EQ(bundlerate(f.s, p), c.code) << c.container << " " << c.package;
    }
    // In a PAL letter tray, a 5DG package in a 3DGS tray gives "33D".
    f.setCode("PAL");
    const int tray = f.addContainer("3DGS", "2", 200);
    EXPECT_EQ(bundlerate(f.s, f.addPackage("5DG", "10001", 20, tray)), "33D");
}

// The result combines the container's level with its entry. "None" and "DNDC" give the O-forms,
// e.g. 5DG with None gives "5OADC", and an NDC sack gives plain "OADC".
TEST(Containerrate, LevelEntryAndOwnPostOffice) {
    PricesFixture f;
    f.setCode("PNAF");
    f.setEntry("43215", "2");
    struct Case { const char *level, *entry, *code; };
    const Case cases[] = {{"5DG", "DDU", "5DDU"},   {"5DGS", "DSCF", "5DSCF"}, {"5DG", "None", "5OADC"},
                          {"MADC", "DNDC", "MOADC"}, {"ADC", "DSCF", "AOADC"},  {"AADC", "DADC", "ADADC"},
                          {"3DG", "DADC", "3DADC"}, {"SCF", "DDU", "3OADC"},   {"FSF", "DFSS", "FFDFSS"},
                          {"FSS", "DNDC", "FSDNDC"}, {"NDC", "DNDC", "OADC"}};
    for (const auto& c : cases) {
        const int bag = f.addContainer(c.level, "S", 1);
        f.setEntryOf(bag, c.entry);
        EXPECT_EQ(containerrate(f.s, bag), c.code) << c.level << " " << c.entry;
    }
    // The mixed tray is read after each setEntry call. Changing only the second argument from "1"
    // to "0" turns "MOSCF" into "MOPO", so containerrate reads that setting at call time.
    const int mixed = f.addContainer("MAAD", "2", 1);
    f.setEntry("43215", "1");
    EXPECT_EQ(containerrate(f.s, mixed), "MOSCF");
    f.setEntry("43215", "0");
    EXPECT_EQ(containerrate(f.s, mixed), "MOPO");
}

// Two 149-piece trays go to 432. The first stays "BB" and the second gets "3B". A lone 150-piece
// tray to 433 is "3B", a lone 149-piece one to 434 is "BB", and a 5DG tray is "5B".
TEST(Icrate, LetterTraysBundlesAndSizes) {
    PricesFixture f;
    f.setCode("PAL");
    const int first = f.addContainer("3DG", "2", 149, "432");
    const int further = f.addContainer("3DG", "2", 149, "432");
    const int full = f.addContainer("3DG", "2", 150, "433");
    const int other = f.addContainer("3DG", "2", 149, "434");
    const int five = f.addContainer("5DG", "2", 10, "43215");
    EXPECT_EQ(icrate(f.s, first, 0), "BB");
    EXPECT_EQ(icrate(f.s, further, 0), "3B");
    EXPECT_EQ(icrate(f.s, full, 0), "3B");
    EXPECT_EQ(icrate(f.s, other, 0), "BB");
    EXPECT_EQ(icrate(f.s, five, 0), "5B");

    // Six pieces is the edge for PNAF 3DG: 6 gives "3D" and 5 gives "BS". The nonbarcoded flag
    // separates PCOF 5DG "5B" from "5D". A PIP package in an NDC sack gets an empty category.
    struct Case { const char *code, *container, *package; int pieces; const char *nonbarcoded, *result; };
    const Case cases[] = {
        {"PNAF", "3DG", "3DG", 6, "1", "3D"}, {"PNAF", "3DG", "3DG", 5, "1", "BS"}, {"PNAF", "ADC", "ADC", 6, "1", "BS"},
        {"PNAF", "FSS", "FSS", 6, "1", "5D"}, {"PAF", "FSS", "FSS", 5, "0", "BB"},  {"PAF", "5DG", "5DG", 6, "0", "5B"},
        {"PAF", "3DG", "3DG", 5, "0", "BB"},  {"PCOF", "5DG", "5DG", 6, "0", "5B"}, {"PCOF", "5DG", "5DG", 6, "1", "5D"},
        {"PCOF", "FSS", "FSS", 6, "1", "5D"}, {"PIP", "NDC", "5DG", 6, "1", ""},    {"PAF", "ADC", "MADC", 9, "0", "BB"},
    };
    for (const auto& c : cases) {
        f.setCode(c.code);
        const int bag = f.addContainer(c.container, "S", c.pieces);
        const int p = f.addPackage(c.package, "10001", c.pieces, bag, c.nonbarcoded);
        EXPECT_EQ(icrate(f.s, bag, p), c.result) << c.code << " " << c.package << " " << c.pieces;
    }
}

// The last addZipGroup number is the in-county share. incountyPackage returns the pieces less that
// share: 100 - (5 + 0) = 95 and 10 - 3 = 7. A package with no in-county pieces keeps all 7. The
// taken-out pieces are added to the total named by the category, so "5B" adds to 5-digit and "5D"
// adds to 5-digit nonbarcoded.
TEST(IncountyPackage, CountsByCategoryAndTakesThemOut) {
    PricesFixture f;
    f.setCode("PCOF");
    f.inCountyPrices(true);
    const int bag = f.addContainer("5DG", "S", 30);
    const int barcoded = f.addPackage("5DG", "10001", 20, bag, "0");
    f.addZipGroup(10001, 12, barcoded, 5);
    f.addZipGroup(10002, 8, barcoded, 0);
    const int nonbarcoded = f.addPackage("5DG", "10001", 10, bag, "1");
    f.addZipGroup(-10001, 10, nonbarcoded, 3);
    const int none = f.addPackage("5DG", "10003", 7, bag, "0");
    f.addZipGroup(10003, 7, none, 0);
    EXPECT_EQ(incountyPackage(f.s, barcoded, 100, "5B"), 95);
    EXPECT_EQ(incountyPackage(f.s, nonbarcoded, 10, "5D"), 7);
    EXPECT_EQ(incountyPackage(f.s, none, 7, "5B"), 7);
    const auto& t = f.s.prices.inCountyTotals;
    EXPECT_EQ(t.inCounty5DigitPieces, 5);
    EXPECT_EQ(t.inCounty5DigitNonbarcodedPieces, 3);
    EXPECT_EQ(t.inCountyBasicPieces + t.inCounty3DigitPieces + t.inCountyBasicNonbarcodedPieces, 0);

    // Once the 5DG sack is DDU, its 5 + 3 in-county pieces give 8. The 9 in-county pieces in the
    // other 3DG sack are not counted.
    f.setEntryOf(bag, "DDU");
    const int other = f.addContainer("3DG", "S", 9);
    f.addZipGroup(10004, 9, f.addPackage("3DG", "100", 9, other), 9);
    EXPECT_EQ(incountyddu(f.s), 8);
}

// With M = packageMaxPieces, a type "2" tray counts one bundle per M pieces, rounded up: M + 1
// gives 2 and 3M + 1 gives 4. Type "1" stops at 2 even at 4M. The ASSERT keeps M above zero so the
// multiples differ.
TEST(Pseudobundle, TraysCountUpToFourBundles) {
    PricesFixture f;
    f.setCode("PAL");
    const int M = f.s.trayCapacities.packageMaxPieces;
    ASSERT_GT(M, 0);
    struct Case { const char* type; int pieces, bundles; };
    const Case cases[] = {{"2", M, 1}, {"2", M + 1, 2}, {"2", 3 * M, 3}, {"2", 3 * M + 1, 4}, {"E", 2 * M, 2},
                          {"1", M + 1, 2}, {"1", 4 * M, 2}};
    for (const auto& c : cases) EXPECT_EQ(pseudobundle(f.s, f.addContainer("3DG", c.type, c.pieces)), c.bundles);
}

// The three packages differ in the fifth argument: 5, 2 and 0 of 5 pieces. In the 5DG sack, both
// the all-in and the mixed package get no charge. In the 3DG sack, even the mixed one is "X". The
// preset 77 must still be there afterwards, so each call has to put zoneInCountyPieces back.
TEST(Charges, InCountyPackagesAndFullTrays) {
    PricesFixture f;
    f.setCode("PNAF");
    f.inCountyPrices(true);
    f.zone(100, "4");
    const int five = f.addContainer("5DG", "S", 0);
    const int three = f.addContainer("3DG", "S", 0);
    const int allIn = f.package(10001, 5, five, "5D", 5);
    const int mixed5 = f.package(10002, 5, five, "5D", 2);
    const int mixed3 = f.package(10003, 5, three, "3D", 2, "3DG");
    const int outside = f.package(10004, 5, three, "3D", 0, "3DG");
    f.s.prices.zoneTotals.zoneInCountyPieces = 77;
    EXPECT_EQ(bundlecharge(f.s, allIn), "");
    EXPECT_EQ(bundlecharge(f.s, mixed5), "");
    EXPECT_EQ(bundlecharge(f.s, mixed3), "X");
    EXPECT_EQ(bundlecharge(f.s, outside), "X");
    EXPECT_EQ(containercharge(f.s, five), "");   // in-county and outside in a 5-digit sack
    EXPECT_EQ(containercharge(f.s, three), "X");
    EXPECT_EQ(f.s.prices.zoneTotals.zoneInCountyPieces, 77);  // restored every time

    // A PAL tray of exactly letterTrayFullCount pieces gives "F". One piece fewer, set directly in
    // containerPieces, gives "X".
    f.setCode("PAL");
    const int M = f.s.trayCapacities.letterTrayFullCount;
    const int tray = f.addContainer("3DG", "2", M);
    const int p = f.package(10005, M, tray, "3B", 0, "3DG");
    EXPECT_EQ(bundlecharge(f.s, p), "F");
    f.s.sort.containerPieces[static_cast<size_t>(tray)] = M - 1;
    EXPECT_EQ(bundlecharge(f.s, p), "X");
}
