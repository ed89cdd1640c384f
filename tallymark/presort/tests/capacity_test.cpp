// Tests of the capacity passes: package caps, tray shuffles, 5-digit flat tray limits and sack cuts.
#include "tallymark/presort/capacity.h"

#include <gtest/gtest.h>

#include "presort_fixture.h"

using namespace tallymark;
using namespace tallymark::testing;

namespace {

// A container holding one package per entry, each package one ZIP group of as many pieces.
int containerOf(PresortFixture& f, const std::string& level, const std::string& type, const std::vector<int>& pkgs,
                int zip0 = 10001) {
    int total = 0;
    for (int n : pkgs) total += n;
    const int box = f.addContainer(level, type, total);
    for (int n : pkgs) {
        f.addPieces(zip0, n);
        f.addPackageOf(level, {{zip0++, n}}, box);
    }
    return box;
}

// The pieces of each container's packages, container by container.
std::vector<std::vector<int>> layout(const State& s) {
    std::vector<std::vector<int>> out(static_cast<std::size_t>(s.presort.nextContainer - 1));
    for (int p = 1; p < s.presort.nextPackage; ++p)
        if (s.sort.packageContainer[p] >= 1) out[s.sort.packageContainer[p] - 1].push_back(s.sort.packagePieces[p]);
    return out;
}

}  // namespace

TEST(PackageCap, WorkedExamples) {
    struct Case {
        const char* code;
        int pieces;
        std::vector<int> parts;
    };
    // Stack 8.5 gives packages of at most 10 pieces; FNAF keeps 10, PNAF 6.
    const Case cases[] = {
        {"FNAF", 25, {10, 10, 5}}, {"FNAF", 18, {10, 8}}, {"FNAF", 10, {10}}, {"FNAF", 45, {10, 10, 10, 10, 5}},
        {"PNAF", 14, {8, 6}},      {"PNAF", 13, {7, 6}},  {"PNAF", 11, {6, 5}}, {"PNAF", 16, {10, 6}},
    };
    for (const auto& c : cases) {
        PresortFixture f;
        f.setCode(c.code);
        f.setStack("8.5");
        ASSERT_EQ(f.s.trayCapacities.packageMaxPieces, 10);
        f.addPieces(10001, c.pieces);
        const int box = f.addContainer("3DG", "S", c.pieces);
        f.addPackageOf("3DG", {{10001, c.pieces}}, box);
        packageCap(f.s);
        EXPECT_EQ(f.packagePieces(), c.parts) << c.code << " " << c.pieces;
        EXPECT_EQ(f.s.sort.packageContainer.back(), box);
        expectSound(f.s);
    }
}

TEST(PackageCap, SplitsAcrossZipGroupsAndKeepsLaterPackagesLinked) {
    PresortFixture f;
    f.setCode("SAF");
    f.setStack("8.5");
    for (int z = 0; z < 8; ++z) f.addPieces(10001 + z, 3);
    f.addPieces(20001, 4);
    const int box = f.addContainer("3DG", "S", 28);
    f.addPackageOf("3DG", {{10001, 3}, {10002, 3}, {10003, 3}, {10004, 3}, {10005, 3}, {10006, 3}, {10007, 3}, {10008, 3}},
                   box);
    f.addPackageOf("3DG", {{20001, 4}}, box);
    packageCap(f.s);
    // 24 pieces, a 3-digit package keeps 10: 10 off the front, then 14 (short of 20) gives 10 and 4.
    EXPECT_EQ(f.packagePieces(), (std::vector<int>{10, 10, 4, 4}));
    EXPECT_EQ(f.s.sort.zipGroupPackage.back(), 4);
    expectSound(f.s);
}

TEST(PackageCap, WhichCodesAndMinimums) {
    PresortFixture f;
    f.setCode("BIP");
    f.setWeight("160");
    EXPECT_FALSE(packageCapApplies(f.s));
    f.setWeight("100");
    EXPECT_TRUE(packageCapApplies(f.s));
    f.setCode("BAF");
    f.setWeight("20");
    EXPECT_EQ(packageCapMinimum(f.s, "3DG"), 8);  // trunc(160 / 20 + 0.9999)
    f.setWeight("10");
    EXPECT_EQ(packageCapMinimum(f.s, "3DG"), 10);
    f.setCode("SAF");
    EXPECT_EQ(packageCapMinimum(f.s, "5DG"), 10);  // weighed over 5 ounces
    f.setWeight("4");
    EXPECT_EQ(packageCapMinimum(f.s, "5DG"), 15);
    EXPECT_EQ(packageCapMinimum(f.s, "3DG"), 10);
    for (const char* code : {"SAL", "SMP", "FMP", "LIP", "BMP", "FAL"}) {
        f.setCode(code);
        EXPECT_FALSE(packageCapApplies(f.s)) << code;
    }
    for (const char* code : {"SNML", "PNAL", "PIP", "FAF", "FNAF", "PCOF", "BNAF", "SCOF"}) {
        f.setCode(code);
        EXPECT_TRUE(packageCapApplies(f.s)) << code;
    }
}

TEST(TrayShuffle, FullTrayUntouchedOneMoreMakesAOneFootTray) {
    PresortFixture f;
    f.setCode("SAL");
    ASSERT_EQ(f.s.trayCapacities.letterTrayCapacity, 210);
    containerOf(f, "AADC", "2", {210});
    containerOf(f, "AADC", "2", {211}, 20001);
    trayShuffle(f.s);
    EXPECT_EQ(f.containerPieces(), (std::vector<int>{210, 210, 1}));
    EXPECT_EQ(f.containerTypes(), (std::vector<std::string>{"2", "2", "1"}));
    expectSound(f.s);
}

TEST(TrayShuffle, SplitsTheOverflowingPackageKeepingTheMinimum) {
    PresortFixture f;
    f.setCode("SNML");
    containerOf(f, "3DG", "2", {150, 100, 30});
    trayShuffle(f.s);
    // 150 fits, 100 is cut to 60 (the tray is full), the 40 left and the 30 open a new tray.
    EXPECT_EQ(layout(f.s), (std::vector<std::vector<int>>{{150, 60}, {40, 30}}));
    EXPECT_EQ(f.containerTypes(), (std::vector<std::string>{"2", "1"}));
    expectSound(f.s);
}

TEST(TrayShuffle, EmmTraysKeepTheirType) {
    PresortFixture f;
    f.setCode("SAL");
    f.s.settings.MailTypeSettings.set(8, "1");
    containerOf(f, "AADC", "E", {218});
    trayShuffle(f.s);
    EXPECT_EQ(f.containerPieces(), (std::vector<int>{217, 1}));
    EXPECT_EQ(f.containerTypes(), (std::vector<std::string>{"E", "E"}));
}

TEST(TrayShuffle, TinyStackEndsWithOverfullTraysInsteadOfLooping) {
    for (const char* stack : {"1", "2", "3", "4"}) {
        PresortFixture f;
        f.setCode("SNML");
        f.setStack(stack);
        containerOf(f, "3DG", "2", {12, 15, 30});
        trayShuffle(f.s);
        expectSound(f.s);
        for (int n : f.containerPieces()) EXPECT_GE(n, 1) << stack;
    }
}

TEST(FlatTray5DGLimit, SmallOverflowIsLeftToTheThreeDigitLevel) {
    PresortFixture f;
    f.setCode("FAF");
    ASSERT_EQ(f.s.trayCapacities.flatTrayCapacity, 112);
    ASSERT_EQ(f.s.trayCapacities.flatTrayMinimum, 82);
    containerOf(f, "5DG", "T", {100, 50});
    flattray5DGlimit(f.s);
    // 50 is cut to 12 (the tray is full at 112); 38 pieces are too few for a tray of their own.
    EXPECT_EQ(f.packagePieces(), (std::vector<int>{100, 12, 38}));
    EXPECT_EQ(f.s.sort.packageContainer[3], 0);
    EXPECT_EQ(f.containerPieces(), (std::vector<int>{112}));
    EXPECT_EQ(f.s.presort.containerizedPieces, 112);
    expectSound(f.s);
}

TEST(FlatTray5DGLimit, EnoughOverflowOpensASecondTray) {
    PresortFixture f;
    f.setCode("FAF");
    containerOf(f, "5DG", "T", {60, 60, 90});
    flattray5DGlimit(f.s);
    EXPECT_EQ(layout(f.s), (std::vector<std::vector<int>>{{60, 50}, {10, 90}}));
    expectSound(f.s);
}

TEST(BagShuffle, SackUnderTwiceTheMinimumStaysWhole) {
    PresortFixture f;
    f.setCode("SAF");
    f.s.settings.MailTypeSettings.set(9, "10");  // 83 pieces a sack
    containerOf(f, "3DG", "S", {50, 50, 50, 50});
    const SortTables before = f.s.sort;
    bagShuffle(f.s);
    EXPECT_TRUE(f.s.sort == before);
}

TEST(BagShuffle, CutsIntoEqualSacks) {
    PresortFixture f;
    f.setCode("SAF");
    containerOf(f, "ADC", "S", std::vector<int>(20, 60));
    bagShuffle(f.s);
    // 583 pieces of 1.92 ounces a 70-pound sack, less 15: three sacks of 400.
    EXPECT_EQ(f.containerPieces(), (std::vector<int>{400, 400, 400}));
    expectSound(f.s);
}

TEST(BagShuffle, PeriodicalsTooHeavyForTwentyFourASack) {
    PresortFixture f;
    f.setCode("PAF");
    f.setWeight("100");
    ASSERT_EQ(f.s.trayCapacities.packageMaxPieces, 3);
    containerOf(f, "3DG", "S", {30});
    bagShuffle(f.s);
    // 11 pieces a 70-pound sack: the 30 pieces become packages of 3 in sacks of 12, 9 and 9.
    EXPECT_EQ(f.packagePieces(), std::vector<int>(10, 3));
    EXPECT_EQ(f.containerPieces(), (std::vector<int>{12, 9, 9}));
    expectSound(f.s);
}

TEST(BagShuffle, TinySackCapacityEndsInsteadOfLooping) {
    PresortFixture f;
    f.setCode("SAF");
    f.setWeight("16");
    f.s.settings.MailTypeSettings.set(9, "1");  // one 16-ounce piece a sack, below the package minimum
    containerOf(f, "3DG", "S", std::vector<int>(30, 10));
    bagShuffle(f.s);
    // Each sack keeps one package until 20 pieces are left, under twice the 15-piece minimum.
    std::vector<int> sacks(28, 10);
    sacks.push_back(20);
    EXPECT_EQ(f.containerPieces(), sacks);
    expectSound(f.s);
}

TEST(BagShuffle, FlatTraysOnlyAtMixedAdc) {
    PresortFixture f;
    f.setCode("FNAF");
    containerOf(f, "ADC", "T", std::vector<int>(8, 50));
    containerOf(f, "MADC", "T", std::vector<int>(8, 50), 20001);
    bagShuffle(f.s);
    EXPECT_EQ(f.containerPieces()[0], 400);
    EXPECT_GT(f.containerPieces().size(), 2u);
    expectSound(f.s);
}

TEST(ColumnSplit, OverflowingPackageIsCutToTheColumn) {
    PresortFixture f;
    f.setCode("FAF");
    f.setStack("50", "2");  // 224-piece tray, 112 a column
    containerOf(f, "3DG", "T", {100, 80, 40});
    columnsplit(f.s);
    EXPECT_EQ(f.packagePieces(), (std::vector<int>{100, 80, 32, 8}));
    expectSound(f.s);
}

TEST(ColumnSplit, NoRoomLeftKeepsThePackageWhole) {
    PresortFixture f;
    f.setCode("FAF");
    f.setStack("50", "3");
    f.setWeight("10");  // 112 pieces a tray: 37 1/3 a column
    ASSERT_EQ(f.s.trayCapacities.flatTrayCapacity, 112);
    containerOf(f, "3DG", "T", {37, 37, 37, 1});
    const SortTables before = f.s.sort;
    columnsplit(f.s);
    EXPECT_TRUE(f.s.sort == before);
}

TEST(BagShuffle, SackCapacityIsExact) {
    // 70 pounds of 4.48-ounce pieces is 250 pieces; in floating point it was 249, and
    // this 455-piece sack became three sacks instead of two.
    PresortFixture f;
    f.setCode("SAF");
    f.setWeight("4.48");
    containerOf(f, "ADC", "S", std::vector<int>(13, 35));
    bagShuffle(f.s);
    const std::vector<int> sacks = f.containerPieces();
    ASSERT_EQ(sacks.size(), 2u) << ::testing::PrintToString(sacks);
    EXPECT_EQ(sacks[0] + sacks[1], 455);
    expectSound(f.s);
}
