// The working copy the levels split packages and make containers in gives the tables that
// the same splits and ordered insertions made row by row give.

#include "tallymark/presort/level_support.h"

#include <gtest/gtest.h>

#include <random>

#include "presort_fixture.h"
#include "tallymark/presort/table_editing.h"

using namespace tallymark;
using namespace tallymark::testing;

namespace {

// Random tables: containers, packages in them or in none, ZIP groups of the packages (or
// of none) in any order.
void randomTables(State& s, std::mt19937& rng) {
    s.sort.reset();
    s.presort.zipGroupCount = 0;
    s.presort.nextPackage = s.presort.nextContainer = 1;
    const int boxes = static_cast<int>(rng() % 3);
    for (int c = 0; c < boxes; ++c) s.sort.appendContainer({"5DG", "", "S", "", 1, "None"}), ++s.presort.nextContainer;
    const int packages = 2 + static_cast<int>(rng() % 6);
    for (int p = 0; p < packages; ++p) {
        s.sort.appendPackage({"3DG", std::to_string(100 + p), "", 0, static_cast<int>(rng() % (boxes + 1)), "", "0"});
        ++s.presort.nextPackage;
    }
    const int groups = 5 + static_cast<int>(rng() % 25);
    for (int g = 0; g < groups; ++g) {
        const int pkg = static_cast<int>(rng() % (packages + 2)) - 1;  // -1 .. packages
        const int pieces = 1 + static_cast<int>(rng() % 12);
        s.sort.appendZipGroup(10000 + g, pieces, static_cast<int>(rng() % (pieces + 1)), pkg);
        ++s.presort.zipGroupCount;
        if (pkg >= 1) s.sort.packagePieces[pkg] += pieces;
    }
}

}  // namespace

TEST(LevelEdit, SplitsAndOrderedContainersAsMadeRowByRow) {
    std::mt19937 rng(7);
    for (int round = 0; round < 2000; ++round) {
        State a;
        a.presort.mailType = mailTypeOf(round % 2 ? "SML" : "SNML");  // both ways pkgSplit walks
        randomTables(a, rng);
        State b;
        b.sort = a.sort;
        b.presort = a.presort;
        const int firstNew = a.presort.nextContainer;

        LevelEdit edit(a);
        std::vector<int32_t> order;  // handles in package order
        for (int32_t h = edit.first(); h; h = edit.next(h)) order.push_back(h);
        std::vector<int32_t> boxKey;                // key of each container b made, in table order
        std::vector<int32_t> handleOf, numberOf;  // edit's container handles, by making
        for (int op = 0; op < 10; ++op) {
            if (rng() % 3 == 0) {
                // A container with a key; one package goes into it.
                const int key = static_cast<int>(rng() % 5);
                const int32_t handle = edit.containers().make({"3DG", "", "S", std::to_string(key), 0, "None"}, key);
                std::size_t at = 0;
                while (at < boxKey.size() && boxKey[at] <= key) ++at;
                const int number = firstNew + static_cast<int>(at);
                b.sort.insertContainer(number, {"3DG", "", "S", std::to_string(key), 0, "None"});
                ++b.presort.nextContainer;
                for (int32_t& c : b.sort.packageContainer)
                    if (c >= number) ++c;
                boxKey.insert(boxKey.begin() + static_cast<std::ptrdiff_t>(at), key);
                const std::size_t i = rng() % order.size();
                edit.setContainer(order[i], handle);
                b.sort.packageContainer[static_cast<int>(i) + 1] = number;
                continue;
            }
            const std::size_t i = rng() % order.size();
            const int32_t h = order[i];
            if (edit.pieces(h) < 2) continue;
            const int n = 1 + static_cast<int>(rng() % (edit.pieces(h) - 1));
            const int32_t r = edit.pkgSplit(h, n, 0);
            ASSERT_NE(r, 0);
            order.insert(order.begin() + static_cast<std::ptrdiff_t>(i) + 1, r);
            ASSERT_TRUE(pkgSplit(b, static_cast<int>(i) + 1, n, 0));
        }
        edit.commit();
        ASSERT_TRUE(a.sort == b.sort) << "round " << round;
        ASSERT_EQ(a.presort.zipGroupCount, b.presort.zipGroupCount);
        ASSERT_EQ(a.presort.nextPackage, b.presort.nextPackage);
        ASSERT_EQ(a.presort.nextContainer, b.presort.nextContainer);
    }
}

TEST(LevelEdit, SplitByZipGroupsPutsThePartTakenInThePackagesPlace) {
    PresortFixture f;
    f.setCode("SNML");
    const int p = f.addPackageOf("ADC", {{12301, 40}, {12302, 50}, {12303, 30}}, 0);
    f.addPackageOf("ADC", {{12401, 5}}, 0);
    LevelEdit edit(f.s);
    const int32_t box = edit.containers().make({"ADC", "", "2", "", 0, "None"}, 0);
    int32_t count = 20, freed = 0;
    // A tray of 20 pieces, capacity 100, minimum 90: 40 and 40 of the next group are taken.
    const int32_t part = edit.splitByZipGroups(p, count, 100, 90, 10, box, freed);
    ASSERT_NE(part, p);
    EXPECT_EQ(count, 100);
    EXPECT_EQ(edit.pieces(part), 80);
    EXPECT_EQ(edit.pieces(p), 40);
    EXPECT_EQ(edit.next(part), p);  // the rest stands directly behind
    EXPECT_EQ(edit.container(p), 0);
    edit.containers()[box].pieces = 80;
    f.s.presort.containerizedPieces += 80;
    edit.commit();
    expectSound(f.s, {false, false});
    // The 10 pieces over the room went to a new group at the end of the table.
    EXPECT_EQ(f.s.sort.zipGroupPackage, (std::vector<int32_t>{0, 1, 1, 2, 3, 2}));
    EXPECT_EQ(f.s.sort.zipGroupPieces, (std::vector<int32_t>{0, 40, 40, 30, 5, 10}));
    EXPECT_EQ(f.s.sort.packagePieces, (std::vector<int32_t>{0, 80, 40, 5}));
}
