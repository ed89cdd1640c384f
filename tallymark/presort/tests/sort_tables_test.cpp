// Tests of mail type codes, the sort tables' reset and grouping, and the sort invariants.
#include "tallymark/presort/sort_tables.h"

#include <gtest/gtest.h>

#include <set>

#include "presort_fixture.h"
#include "tallymark/presort/sort_invariants.h"

using namespace tallymark;
using namespace tallymark::testing;

namespace {
// Gives the code text of a mail type, or "?" when mailTypeFor found no type, so a failed
// comparison prints a readable value instead of reading an empty optional.
std::string codeOf(std::optional<MailType> type) { return type ? std::string(codeText(*type)) : "?"; }
}  // namespace

TEST(MailTypeCode, EachOfTheTwentyEightCombinations) {
    std::set<std::string> seen;
    for (const auto& c : kCodeSettings) {
        common::LineList mt;
        mt.padTo(13);
        mt.set(1, c.cls);
        mt.set(3, c.size);
        mt.set(10, c.machinable);
        mt.set(11, c.barcoding);
        EXPECT_EQ(codeOf(mailTypeFor(mt)), c.code);
        seen.insert(c.code);
    }
    // 28 distinct codes means no two rows of kCodeSettings produce the same code.
    EXPECT_EQ(seen.size(), 28u);
    // Checks the other direction: each code in mailTypeTable is produced by some settings row.
    for (const MailTypeRow& row : mailTypeTable()) EXPECT_TRUE(seen.count(row.code)) << row.code;
}

// Each case gives class, size, machinability and barcoding, in that order, followed by the code
// they must give. The comments name the setting that decides the row even where the other lines
// vary.
TEST(MailTypeCode, RowsDecidedByOtherLines) {
    struct Case {
        const char *cls, *size, *mach, *bc, *code;
    };
    const Case cases[] = {
        {"1", "1", "1", "0", "FAL"},   // First-Class cards are letters
        {"1", "1", "0", "2", "FML"},   // anything but barcoded
        {"0", "0", "1", "0", "SAL"},   // barcoded letters whatever the machinability
        {"0", "3", "1", "2", "SMKP"},  // marketing parcels whatever the rest
        {"2", "4", "0", "0", "PIP"},
        {"4", "0", "0", "2", "LMP"},   // Parcel Select Lightweight in any size
        {"4", "2", "1", "0", "LIP"},
        {"3", "4", "1", "0", "BIP"},
    };
    for (const auto& c : cases) {
        common::LineList mt;
        mt.padTo(13);
        mt.set(1, c.cls);
        mt.set(3, c.size);
        mt.set(10, c.mach);
        mt.set(11, c.bc);
        // The four settings print run together, so the second case fails as "1102".
        EXPECT_EQ(codeOf(mailTypeFor(mt)), c.code) << c.cls << c.size << c.mach << c.bc;
    }
}

// mailTypeFor has two different ways of having no answer. A combination that fits the choices but
// names no mail type yields an empty optional. A value outside a line's choices, or lines left
// empty, throws SettingsDamaged instead.
TEST(MailTypeCode, CombinationsNoDialogSavesHaveNone) {
    // Lines 1 (class), 3 (size), 10 (machinability) and 11 (barcoding).
    auto linesOf = [](const char* const (&b)[4]) {
        common::LineList mt;
        mt.padTo(13);
        mt.set(1, b[0]);
        mt.set(3, b[1]);
        mt.set(10, b[2]);
        mt.set(11, b[3]);
        return mt;
    };
    const char* const bad[][4] = {
        {"0", "1", "0", "0"},  // Standard postcards
        {"2", "3", "0", "0"},  // Periodicals marketing parcels
        {"3", "0", "0", "0"},  // BPM letters
    };
    for (const auto& b : bad) EXPECT_FALSE(mailTypeFor(linesOf(b))) << b[0] << b[1] << b[3];
    // A code outside a line's choices is a damaged file, not a mailing of no type.
    const char* const damaged[][4] = {
        {"0", "2", "0", "3"},  // barcoding code 3
        {"5", "0", "0", "0"},  // no such class
        {"", "", "", ""},
    };
    // All-empty lines also count as damaged, not as a combination without a type.
    for (const auto& b : damaged) EXPECT_THROW(mailTypeFor(linesOf(b)), common::SettingsDamaged) << b[0] << b[1] << b[3];
}

// reset drops every row and seeds row 0 of the columns with "0" or "". Row 0 is therefore a
// placeholder: the row counts read 0 after reset, and real rows start at 1.
TEST(SortTables, ResetSeedsRowZero) {
    SortTables t;
    // A package is appended first so that reset has a row to discard.
    t.appendPackage({"5DG", "12345", "", 3, 0, "", "0"});
    t.reset();
    EXPECT_EQ(t.zipGroupRows(), 0);
    EXPECT_EQ(t.packageRows(), 0);
    EXPECT_EQ(t.containerRows(), 0);
    EXPECT_EQ(t.packageNonbarcoded[0], "0");
    EXPECT_EQ(t.packageLevel[0], "");
    EXPECT_EQ(t.groupingKey[0], "0");
    EXPECT_EQ(t.groupingRows(), 0);
}

// groupingAdd returns the 1-based row of a key. It adds a row only for a text not seen before and
// adds pieces to that row. "123" gets 5 and then 4, so row 1 holds 9. Keys compare as whole texts:
// "-123" and "0123" get rows of their own, and "12" is not found inside "123". groupingFind
// returns 0 when the key is absent. groupingReset empties the keys, so the next new key is row 1
// again.
TEST(SortTables, GroupingKeysAreWholeTextsInFirstSeenOrder) {
    SortTables t;
    t.reset();
    EXPECT_EQ(t.groupingAdd("123", 5), 1);
    EXPECT_EQ(t.groupingAdd("-123", 2), 2);
    EXPECT_EQ(t.groupingAdd("123", 4), 1);
    EXPECT_EQ(t.groupingAdd("0123", 1), 3);  // a different text
    EXPECT_EQ(t.groupingPieces[1], 9);
    EXPECT_EQ(t.groupingFind("-123"), 2);
    EXPECT_EQ(t.groupingFind("12"), 0);
    t.groupingReset();
    EXPECT_EQ(t.groupingFind("123"), 0);
    EXPECT_EQ(t.groupingAdd("7", 1), 1);
}

// Builds a complete sort: ZIP groups of 3 and 2 pieces in one package of 5, placed in one
// container of 5. The group of 12346 is added with 2 in-county pieces, so setting its count to 1
// no longer matches its pieces.
TEST(SortInvariants, SoundTablesPass) {
    PresortFixture f;
    f.addPieces(12345, 3);
    f.addPieces(12346, 2, "CITY XX", true);
    const int c = f.addContainer("5DG", "2", 5);
    const int p = f.addPackage("5DG", "12345", 5, c);
    f.addZipGroup(12345, 3, p);
    f.addZipGroup(12346, 2, p, 2);
    expectSound(f.s, {true, true});
    f.s.sort.zipGroupInCountyPieces[2] = 1;  // an in-county piece lost
    EXPECT_FALSE(sortInvariantViolations(f.s).empty());
}

// Each case starts from the same sound tables: 5 pieces in two groups, one package and one
// container. It then breaks one rule and looks for a fragment of the matching message. For
// example, it sets package 1 to 4 against groups summing to 5, points links at package 7 or
// container 3 when neither exists, sets the counter to 2 against 5 pieces, or moves nextPackage
// one past the package rows.
TEST(SortInvariants, EachBrokenRuleIsReported) {
    struct Case {
        const char* name;
        void (*breakIt)(PresortFixture&);
        const char* expected;
    };
    const Case cases[] = {
        {"package sum", [](PresortFixture& f) { f.s.sort.packagePieces[1] = 4; }, "package 1: holds 4"},
        {"container sum", [](PresortFixture& f) { f.s.sort.containerPieces[1] = 6; }, "container 1: holds 6"},
        {"dangling package link", [](PresortFixture& f) { f.s.sort.zipGroupPackage[2] = 7; }, "package 7 does not"},
        {"dangling container link", [](PresortFixture& f) { f.s.sort.packageContainer[1] = 3; }, "container 3 does"},
        {"empty container", [](PresortFixture& f) { f.addContainer("5DG", "2", 0); }, "container 2: no pieces"},
        {"lost piece", [](PresortFixture& f) { f.addPieces(12347, 1); }, "exactly once"},
        {"counter", [](PresortFixture& f) { f.s.presort.containerizedPieces = 2; }, "containerizedPieces"},
        {"type", [](PresortFixture& f) { f.s.sort.containerType[1] = "X"; }, "type \"X\""},
        {"row count", [](PresortFixture& f) { ++f.s.presort.nextPackage; }, "package columns"},
    };
    for (const auto& c : cases) {
        PresortFixture f;
        f.addPieces(12345, 3);
        f.addPieces(12346, 2);
        const int box = f.addContainer("5DG", "2", 5);
        const int p = f.addPackage("5DG", "12345", 5, box);
        f.addZipGroup(12345, 3, p);
        f.addZipGroup(12346, 2, p);
        c.breakIt(f);
        const auto broken = sortInvariantViolations(f.s);
        std::string all;
        // The messages are joined with "|" so that a single find searches all of them.
        for (const auto& b : broken) all += b + "|";
        EXPECT_NE(all.find(c.expected), std::string::npos) << c.name << ": " << all;
    }
}

// A package in container 0 meets the default check. With the options {true, true} the check
// demands a complete sort, which an unplaced package fails.
TEST(SortInvariants, CompleteSortNeedsEveryGroupPackedAndPlaced) {
    PresortFixture f;
    f.addPieces(12345, 3);
    const int p = f.addPackage("5DG", "12345", 3, 0);
    f.addZipGroup(12345, 3, p);
    EXPECT_TRUE(sortInvariantViolations(f.s).empty());
    EXPECT_FALSE(sortInvariantViolations(f.s, {true, true}).empty());
}
