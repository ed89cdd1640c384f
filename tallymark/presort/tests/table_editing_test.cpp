// Tests of the table edits, and of the batch editor against the same edits made one by one.
#include "tallymark/presort/table_editing.h"

#include <gtest/gtest.h>

#include <random>

#include "presort_fixture.h"
#include "tallymark/presort/table_edit.h"

using namespace tallymark;
using namespace tallymark::testing;

namespace {

// One ZIP group row: ZIP, pieces, in-county pieces and owning package. The defaulted == lets whole
// tables be compared as vectors.
struct Row {
    int zip, pieces, inCounty, package;
    bool operator==(const Row&) const = default;
};

// Reads rows 1 to zipGroupCount, skipping placeholder row 0.
std::vector<Row> zipRows(const State& s) {
    std::vector<Row> out;
    for (int r = 1; r <= s.presort.zipGroupCount; ++r)
        out.push_back({s.sort.zipGroupZip[r], s.sort.zipGroupPieces[r], s.sort.zipGroupInCountyPieces[r],
                       s.sort.zipGroupPackage[r]});
    return out;
}

}  // namespace

// Splits 4 pieces of package 1's group of 10 (7 in-county) into a new row placed right after the
// old one. The old row keeps 6 pieces and as many in-county pieces as fit, min(7, 6) = 6; the new
// row takes 4 pieces and the remaining 1 in-county piece. zipGroupCount grows to 3.
TEST(ZipSplit, InCountyPiecesStayInTheOldRowAsFarAsTheyFit) {
    PresortFixture f;
    const int p = f.addPackage("3DG", "123", 10, 0);
    f.addPackage("3DG", "124", 1, 0);
    f.addZipGroup(12301, 10, p, 7);
    f.addZipGroup(12401, 1, 2);
    ASSERT_TRUE(zipSplit(f.s, p, 4));
    EXPECT_EQ(zipRows(f.s), (std::vector<Row>{{12301, 6, 6, 1}, {12301, 4, 1, 2}, {12401, 1, 0, 2}}));
    EXPECT_EQ(f.s.presort.zipGroupCount, 3);
    EXPECT_FALSE(zipSplit(f.s, p, 6));  // would leave the old row empty
    EXPECT_FALSE(zipSplit(f.s, 5, 1));  // no such package
}

// Package 1 holds groups of 4 and 6 and package 2 holds one group of 7, all in a container of 17.
// Splitting 3 off the last package splits its group into 4 and 3 and appends package 3. Splitting
// 6 off package 1 then moves group 12302 whole into a new package 2, renumbers the later packages
// to 3 and 4, copies the level "3DG", and moves nextPackage to 5.
TEST(PkgSplit, LastPackageAppendsOthersInsertAndRenumber) {
    PresortFixture f;
    f.setCode("SAF");
    const int box = f.addContainer("3DG", "S", 17);
    f.addPackageOf("3DG", {{12301, 4}, {12302, 6}}, box);
    f.addPackageOf("3DG", {{12401, 7}}, box);

    ASSERT_TRUE(pkgSplit(f.s, 2, 3, box));  // the last package
    EXPECT_EQ(f.packagePieces(), (std::vector<int>{10, 4, 3}));
    EXPECT_EQ(zipRows(f.s), (std::vector<Row>{{12301, 4, 0, 1}, {12302, 6, 0, 1}, {12401, 4, 0, 2}, {12401, 3, 0, 3}}));

    ASSERT_TRUE(pkgSplit(f.s, 1, 6, box));  // takes the highest ZIP group whole
    EXPECT_EQ(f.packagePieces(), (std::vector<int>{4, 6, 4, 3}));
    EXPECT_EQ(zipRows(f.s), (std::vector<Row>{{12301, 4, 0, 1}, {12302, 6, 0, 2}, {12401, 4, 0, 3}, {12401, 3, 0, 4}}));
    EXPECT_EQ(f.s.sort.packageLevel[2], "3DG");
    EXPECT_EQ(f.s.presort.nextPackage, 5);
    expectSound(f.s, {false, false});

    // Package 1 now holds 4, so moving 4 would empty it; a request for 0 is refused too.
    EXPECT_FALSE(pkgSplit(f.s, 1, 4, box));  // would empty package 1
    EXPECT_FALSE(pkgSplit(f.s, 1, 0, box));
}

// The walk runs from the highest ZIP down, taking whole groups until 50 pieces have moved. Under
// SAF, taking 10003 leaves 45 to move; 10002 (50) is passed over; taking 10001 leaves 40, which
// 10002 then gives up. Under SAL the walk stops at 10002 and moves 45 of its pieces. Either way
// the packages hold 10 and 50.
TEST(PkgSplit, PassesOverLargerGroupsOrStopsAtTheFirstByCode) {
    // Groups of 5, 50 and 5 pieces; 50 pieces move to the new package.
    for (const char* code : {"SAF", "SAL"}) {
        PresortFixture f;
        f.setCode(code);
        f.addPackageOf("5DG", {{10001, 5}, {10002, 50}, {10003, 5}}, 0);
        ASSERT_TRUE(pkgSplit(f.s, 1, 50, 0));
        if (std::string(code) == "SAF") {
            // 10003 moves, 10002 is passed over, 10001 moves, then 10002 is split.
            EXPECT_EQ(zipRows(f.s), (std::vector<Row>{{10001, 5, 0, 2}, {10002, 10, 0, 1}, {10002, 40, 0, 2},
                                                      {10003, 5, 0, 2}}));
        } else {
            // 10003 moves, 10002 does not fit and is split; the walk ends.
            EXPECT_EQ(zipRows(f.s), (std::vector<Row>{{10001, 5, 0, 1}, {10002, 5, 0, 1}, {10002, 45, 0, 2},
                                                      {10003, 5, 0, 2}}));
        }
        EXPECT_EQ(f.packagePieces(), (std::vector<int>{10, 50}));
    }
}

// 10003 (2) and 10002 (3) move whole and bring the count needed to exactly 0, so 10001 is not
// split into a row of 0 pieces.
TEST(PkgSplit, ExactFitMakesNoEmptyZipGroup) {
    PresortFixture f;
    f.setCode("SAL");
    f.addPackageOf("AADC", {{10001, 5}, {10002, 3}, {10003, 2}}, 0);
    ASSERT_TRUE(pkgSplit(f.s, 1, 5, 0));
    EXPECT_EQ(zipRows(f.s), (std::vector<Row>{{10001, 5, 0, 1}, {10002, 3, 0, 2}, {10003, 2, 0, 2}}));
}

// A new container is inserted right after container 1 as row 2, with 0 pieces and container 1's
// destination "100". Container 2 becomes row 3, package 2's link follows it, and nextContainer
// becomes 4.
TEST(InsertEmptyBag, LaterContainersMoveDown) {
    PresortFixture f;
    const int a = f.addContainer("ADC", "S", 4, "100");
    const int b = f.addContainer("ADC", "S", 3, "200");
    f.addPackageOf("ADC", {{10001, 4}}, a);
    f.addPackageOf("ADC", {{20001, 3}}, b);
    InsertEmptyBag(f.s, a);
    EXPECT_EQ(f.s.presort.nextContainer, 4);
    EXPECT_EQ(f.s.sort.containerDestination[2], "100");
    EXPECT_EQ(f.s.sort.containerPieces[2], 0);
    EXPECT_EQ(f.s.sort.packageContainer[1], 1);
    EXPECT_EQ(f.s.sort.packageContainer[2], 3);
}

// Packages 1 and 3 have container 0 and are dropped. Package 2 becomes package 1, and the groups
// of the dropped packages get package 0. The group marked -1 keeps -1. The packaged count is
// recounted from what remains, 999 becoming 150.
TEST(EmptyPackages, DropsPackagesWithoutContainerAndFreesTheirGroups) {
    PresortFixture f;
    const int box = f.addContainer("5DG", "2", 150);
    f.addPackageOf("5DG", {{10001, 20}}, 0);
    f.addPackageOf("5DG", {{10002, 150}}, box);
    f.addPackageOf("5DG", {{10003, 30}}, 0);
    // Each ZIP group column is grown by hand together with zipGroupCount, so the columns stay as
    // long as the count says.
    f.s.sort.zipGroupPackage.push_back(-1);  // a group a 3-digit level passed over
    f.s.sort.zipGroupZip.push_back(10004);
    f.s.sort.zipGroupPieces.push_back(2);
    f.s.sort.zipGroupInCountyPieces.push_back(0);
    ++f.s.presort.zipGroupCount;
    f.s.presort.packagedPieces = 999;

    emptyPackages(f.s);
    EXPECT_EQ(f.s.presort.nextPackage, 2);
    EXPECT_EQ(f.packagePieces(), (std::vector<int>{150}));
    // Index 0 is the placeholder row. 10001 and 10003 lose their package, 10002 follows its
    // package to 1, and 10004 keeps -1.
    EXPECT_EQ(f.s.sort.zipGroupPackage, (std::vector<int32_t>{0, 0, 1, 0, -1}));
    EXPECT_EQ(f.s.presort.packagedPieces, 150);
    expectSound(f.s, {false, false});
}

// With nothing to drop, the tables equal the copy taken before and only packagedPieces is
// recounted, from 7 to 5. With no packages at all the count of 7 is left as it was.
TEST(EmptyPackages, NothingToDropChangesOnlyThePackagedCount) {
    PresortFixture f;
    const int box = f.addContainer("5DG", "2", 5);
    f.addPackageOf("5DG", {{10001, 5}}, box);
    f.s.presort.packagedPieces = 7;
    const SortTables before = f.s.sort;
    emptyPackages(f.s);
    EXPECT_TRUE(f.s.sort == before);
    EXPECT_EQ(f.s.presort.packagedPieces, 5);

    PresortFixture none;
    none.s.presort.packagedPieces = 7;
    emptyPackages(none.s);
    EXPECT_EQ(none.s.presort.packagedPieces, 7);
}

TEST(LargestSmallest, FirstOfEqualsEmptyRowsSkipped) {
    common::LineList l({"", "", "5", "9", "", "9", "2", "2"});
    EXPECT_EQ(largest(l), 3);
    EXPECT_EQ(smallest(l), 6);
    EXPECT_EQ(largest(common::LineList({"", ""})), 0);
    EXPECT_EQ(smallest(common::LineList({"", "0", "0"})), 1);
}

// The batch editor against the same edits made one by one with the table primitives.
namespace {

// Gives the batch editor's interface on top of the primitives, which renumber rows on every
// insert. pkgRow_ and boxRow_ map fixed handles to current rows, starting as the identity. After
// an insert at a row, every later row moves down by one and the new item takes row + 1 and the
// next handle, which is what the batch editor must hand out.
class LiteralEdit {
public:
    explicit LiteralEdit(State& s) : s_(s) {
        for (int p = 0; p < s.presort.nextPackage; ++p) pkgRow_.push_back(p);
        for (int c = 0; c < s.presort.nextContainer; ++c) boxRow_.push_back(c);
    }
    int split(int h, int n, int box) {
        const int row = pkgRow_[h];
        // Handle 0 stands for no container and is passed on without lookup. A refused split
        // returns 0 and adds no handle.
        if (!pkgSplit(s_, row, n, box ? boxRow_[box] : 0)) return 0;
        for (auto& r : pkgRow_)
            if (r > row) ++r;
        pkgRow_.push_back(row + 1);
        return static_cast<int>(pkgRow_.size()) - 1;
    }
    // Same bookkeeping as split, for containers.
    int insertEmptyBag(int box) {
        const int row = boxRow_[box];
        InsertEmptyBag(s_, row);
        for (auto& r : boxRow_)
            if (r > row) ++r;
        boxRow_.push_back(row + 1);
        return static_cast<int>(boxRow_.size()) - 1;
    }
    void setContainer(int h, int box) { s_.sort.packageContainer[pkgRow_[h]] = box ? boxRow_[box] : 0; }
    void setBoxPieces(int box, int n) { s_.sort.containerPieces[boxRow_[box]] = n; }
    int pieces(int h) const { return s_.sort.packagePieces[pkgRow_[h]]; }

private:
    State& s_;
    std::vector<int> pkgRow_, boxRow_;
};

// Random tables on a bare State: containers, packages in them or in none, and ZIP groups
// of those packages (or of none) in any order.
void randomTables(State& s, std::mt19937& rng) {
    s.sort.reset();
    s.presort.zipGroupCount = 0;
    s.presort.nextPackage = 1;
    s.presort.nextContainer = 1;
    const int boxes = 1 + static_cast<int>(rng() % 4);
    // Each container starts with 1 piece; the rows number from 1 because reset left only row 0.
    for (int c = 0; c < boxes; ++c) s.sort.appendContainer({"ADC", "", "S", "", 1, "None"}), ++s.presort.nextContainer;
    const int packages = 2 + static_cast<int>(rng() % 6);
    for (int p = 0; p < packages; ++p) {
        // The container is drawn from 0 to boxes, where 0 means none.
        s.sort.appendPackage({"ADC", std::to_string(100 + p), "", 0, static_cast<int>(rng() % (boxes + 1)), "", "0"});
        ++s.presort.nextPackage;
    }
    const int groups = 5 + static_cast<int>(rng() % 25);
    for (int g = 0; g < groups; ++g) {
        // A package of -1 or 0 leaves the group outside every package, as in the emptyPackages
        // test.
        const int pkg = static_cast<int>(rng() % (packages + 2)) - 1;  // -1 .. packages
        const int pieces = 1 + static_cast<int>(rng() % 12);
        // In-county pieces are drawn from 0 to the group's pieces.
        s.sort.appendZipGroup(10000 + g, pieces, static_cast<int>(rng() % (pieces + 1)), pkg);
        ++s.presort.zipGroupCount;
        // Package totals match their groups, so splits start from consistent sums.
        if (pkg >= 1) s.sort.packagePieces[pkg] += pieces;
    }
}

}  // namespace

// Over 2000 seeded rounds alternating SAL and SAF, the same 12 random edits go to a TableEdit on
// one state and to LiteralEdit on a copy. After commit, the whole sort tables and the three
// counters must match. pkgs and boxes count the handles in use. Kinds 0 and 1 both split, so about
// half the edits are splits.
TEST(TableEdit, SameResultAsThePrimitivesOneByOne) {
    std::mt19937 rng(2024);
    for (int round = 0; round < 2000; ++round) {
        State a;
        a.presort.mailType = mailTypeOf(round % 2 ? "SAL" : "SAF");
        randomTables(a, rng);
        State b;
        b.sort = a.sort;
        b.presort = a.presort;

        TableEdit batch(a);
        LiteralEdit literal(b);
        int pkgs = a.presort.nextPackage - 1, boxes = a.presort.nextContainer - 1;
        for (int op = 0; op < 12; ++op) {
            const int kind = static_cast<int>(rng() % 4);
            if (kind <= 1) {
                const int h = 1 + static_cast<int>(rng() % pkgs);
                if (batch.pieces(h) < 2) continue;
                // n runs from 1 to pieces - 1, so the package always keeps at least one piece.
                const int n = 1 + static_cast<int>(rng() % (batch.pieces(h) - 1));
                const int box = static_cast<int>(rng() % (boxes + 1));
                const int x = batch.split(h, n, box), y = literal.split(h, n, box);
                ASSERT_EQ(x, y);
                ++pkgs;
            } else if (kind == 2) {
                const int box = 1 + static_cast<int>(rng() % boxes);
                ASSERT_EQ(batch.insertEmptyBag(box), literal.insertEmptyBag(box));
                ++boxes;
            } else {
                const int h = 1 + static_cast<int>(rng() % pkgs);
                const int box = static_cast<int>(rng() % (boxes + 1));
                batch.setContainer(h, box);
                literal.setContainer(h, box);
                // Handle 0 names no container, so container 1 gets the pieces instead.
                batch.setBoxPieces(box ? box : 1, 42 + op);
                literal.setBoxPieces(box ? box : 1, 42 + op);
            }
        }
        // Only a's tables are changed by commit; the batch's edits are held until then.
        batch.commit();
        ASSERT_TRUE(a.sort == b.sort) << "round " << round;
        ASSERT_EQ(a.presort.zipGroupCount, b.presort.zipGroupCount);
        ASSERT_EQ(a.presort.nextPackage, b.presort.nextPackage);
        ASSERT_EQ(a.presort.nextContainer, b.presort.nextContainer);
    }
}

// packagesIn follows edits not yet committed and orders packages by their current row, not by
// handle. The piece split off package 1 sits between 1 and 3, and package 2, moved into the box,
// lands between that piece and 3.
TEST(TableEdit, PackagesOfAContainerInPackageOrder) {
    PresortFixture f;
    f.setCode("SAF");
    const int box = f.addContainer("3DG", "S", 30);
    f.addPackageOf("3DG", {{10001, 10}, {10002, 5}}, box);
    f.addPackageOf("3DG", {{10003, 7}}, 0);
    f.addPackageOf("3DG", {{10004, 8}}, box);
    TableEdit e(f.s);
    EXPECT_EQ(e.packagesIn(box), (std::vector<int32_t>{1, 3}));
    const int off = e.split(1, 5, box);
    EXPECT_EQ(e.packagesIn(box), (std::vector<int32_t>{1, off, 3}));
    e.setContainer(2, box);
    EXPECT_EQ(e.packagesIn(box), (std::vector<int32_t>{1, off, 2, 3}));
}
