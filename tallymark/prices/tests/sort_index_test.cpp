// The package and container index gives what a top-to-bottom scan of the tables gives,
// on random tables, also after the tables change.

#include <gtest/gtest.h>

#include <random>

#include "prices_fixture.h"
#include "tallymark/presort/sort_tables.h"
#include "tallymark/prices/periodical_categories.h"
#include "tallymark/prices/zones.h"

using namespace tallymark;
using namespace tallymark::testing;

namespace {

void randomTables(PricesFixture& f, std::mt19937& rng, int containers, int packages, int groups) {
    f.s.sort.reset();
    f.s.presort.zipGroupCount = 0;
    f.s.presort.nextPackage = f.s.presort.nextContainer = 1;
    for (int c = 0; c < containers; ++c) {
        const int bag = f.addContainer(rng() % 2 ? "5DG" : "3DG", "S", 0);
        f.setEntryOf(bag, rng() % 3 ? "None" : "DDU");
    }
    // Links out of range and 0 / -1 as the presort leaves them for passed-over rows.
    for (int p = 0; p < packages; ++p) f.addPackage("5DG", "1", 1, static_cast<int>(rng() % (containers + 2)) - 1);
    for (int g = 0; g < groups; ++g)
        f.addZipGroup(10000 + static_cast<int>(rng() % 900) * 100, 1 + static_cast<int>(rng() % 9),
                      static_cast<int>(rng() % (packages + 2)) - 1, static_cast<int>(rng() % 3));
}

}  // namespace

TEST(SortIndex, SameAsThePlainScan) {
    PricesFixture f;
    f.setCode("PNAF");
    f.inCountyPrices(true);
    f.zones(100, 999, "5");
    std::mt19937 rng(2016);
    for (int round = 0; round < 20; ++round) {
        randomTables(f, rng, 1 + static_cast<int>(rng() % 30), 1 + static_cast<int>(rng() % 80),
                     static_cast<int>(rng() % 200));
        const auto& t = f.s.sort;
        f.s.prices.index.refresh(f.s);
        for (int p = 1; p < f.s.presort.nextPackage; ++p) {
            std::vector<int32_t> scan;
            for (int g = 1; g <= f.s.presort.zipGroupCount; ++g)
                if (t.zipGroupPackage[static_cast<size_t>(g)] == p) scan.push_back(g);
            EXPECT_EQ(f.s.prices.index.groupsOf(p), scan) << "round " << round << " package " << p;
        }
        int32_t ddu = 0;
        for (int c = 1; c < f.s.presort.nextContainer; ++c) {
            std::vector<int32_t> scan;
            for (int p = 1; p < f.s.presort.nextPackage; ++p)
                if (t.packageContainer[static_cast<size_t>(p)] == c) scan.push_back(p);
            EXPECT_EQ(f.s.prices.index.packagesOf(c), scan) << "round " << round << " container " << c;
            if (t.containerEntryLevel[static_cast<size_t>(c)] == "DDU")
                for (int g = 1; g <= f.s.presort.zipGroupCount; ++g) {
                    const int p = t.zipGroupPackage[static_cast<size_t>(g)];
                    if (p >= 1 && t.packageContainer[static_cast<size_t>(p)] == c)
                        ddu += t.zipGroupInCountyPieces[static_cast<size_t>(g)];
                }
        }
        EXPECT_EQ(incountyddu(f.s), ddu);
        // A package's zone counts equal those of the same groups found by scanning.
        if (f.s.presort.nextPackage > 1) {
            f.s.prices.zoneTotals = {};
            zonepkg(f.s, 1, "", "");
            int32_t pieces = 0, inCounty = 0;
            for (int g = 1; g <= f.s.presort.zipGroupCount; ++g)
                if (t.zipGroupPackage[static_cast<size_t>(g)] == 1) {
                    const int32_t n = t.zipGroupPieces[static_cast<size_t>(g)];
                    const int32_t c = t.zipGroupInCountyPieces[static_cast<size_t>(g)];
                    inCounty += c;
                    if (n > c) pieces += n - c;
                }
            EXPECT_EQ(f.s.prices.zoneTotals.zonePieces[5], pieces);
            EXPECT_EQ(f.s.prices.zoneTotals.zoneInCountyPieces, inCounty);
        }
    }
}

namespace {

enum class Relink { None, Packages, Groups };

// Two containers (the first entered at the delivery unit), two packages, three ZIP groups
// of 4, 5 and 7 in-county copies. Relinking moves the packages between the containers or
// the groups between the packages; the counts (and the columns' buffers) stay as they were.
void twoSacks(PricesFixture& f, Relink relink) {
    f.s.presort.zipGroupCount = 0;
    f.s.presort.nextPackage = f.s.presort.nextContainer = 1;
    const int a = f.addContainer("5DG", "S", 0), b = f.addContainer("3DG", "S", 0);
    f.setEntryOf(a, "DDU");
    const bool movePackages = relink == Relink::Packages, moveGroups = relink == Relink::Groups;
    f.addPackage("5DG", "10001", 1, movePackages ? b : a);
    f.addPackage("3DG", "20001", 1, movePackages ? a : b);
    f.addZipGroup(10001, 4, moveGroups ? 2 : 1, 4);
    f.addZipGroup(10002, 5, moveGroups ? 2 : 1, 5);
    f.addZipGroup(20001, 7, moveGroups ? 1 : 2, 7);
}

}  // namespace

// A second sort in the same session whose tables have the same counts but other links
// gets its own groups and packages, whether the tables were cleared and refilled or read
// in whole from the print file.
TEST(SortIndex, ASecondSortWithTheSameCountsGetsItsOwnLinks) {
    for (const bool readInWhole : {false, true})
        for (const Relink relink : {Relink::Packages, Relink::Groups}) {
            SCOPED_TRACE(std::string(readInWhole ? "read in whole" : "cleared and refilled") +
                         (relink == Relink::Packages ? ", packages moved" : ", groups moved"));
            PricesFixture f;
            f.setCode("PNAF");
            f.inCountyPrices(true);
            f.s.sort.reset();
            twoSacks(f, Relink::None);
            f.s.prices.index.refresh(f.s);
            EXPECT_EQ(f.s.prices.index.groupsOf(1), (std::vector<int32_t>{1, 2}));
            EXPECT_EQ(incountyddu(f.s), 9);

            if (readInWhole) {
                SortTables first = f.s.sort;
                f.s.sort.reset();
                twoSacks(f, relink);
                SortTables second = f.s.sort;
                f.s.sort = first;
                f.s.prices.index.refresh(f.s);
                f.s.sort = second;  // copied into the same buffers
            } else {
                f.s.sort.reset();
                twoSacks(f, relink);
            }
            f.s.prices.index.refresh(f.s);
            using Rows = std::vector<int32_t>;
            const bool moved = relink == Relink::Groups;
            EXPECT_EQ(f.s.prices.index.groupsOf(1), (moved ? Rows{3} : Rows{1, 2}));
            EXPECT_EQ(f.s.prices.index.packagesOf(1), moved ? Rows{1} : Rows{2});
            // The delivery-unit container now holds the 7 copies, not the 9.
            EXPECT_EQ(incountyddu(f.s), 7);
        }
}
