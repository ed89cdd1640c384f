// Tests of reading the sorting tables: chart values, label lines, scheme files and range lists.
#include "tallymark/presort/sorting_tables.h"

#include <gtest/gtest.h>

#include <random>

#include "presort_fixture.h"

using namespace tallymark;
using namespace tallymark::testing;

TEST(ChartValues, SignedAbsoluteAndNone) {
    common::LineList chart;
    chart.padTo(1000, "0");
    chart.set(5, "7");
    chart.set(6, "-7");
    chart.set(7, "x");
    chart.set(999, "3");
    EXPECT_EQ(chartValue(chart, 5), 7);
    EXPECT_EQ(chartValue(chart, 6), -7);
    EXPECT_EQ(chartLine(chart, 6), 7);
    EXPECT_EQ(chartValue(chart, 7), 0);    // not a number: none
    EXPECT_EQ(chartValue(chart, 8), 0);
    EXPECT_EQ(chartValue(chart, 999), 3);
    EXPECT_EQ(chartValue(chart, 0), 0);    // line 0 is not a prefix
    EXPECT_EQ(chartValue(chart, 1000), 0);
    common::LineList shortChart({"0", "4"});
    EXPECT_EQ(chartValue(shortChart, 2), 0);
}

TEST(ChartValues, ZeroAndNegativeNeverBecomeLineNumbers) {
    common::LineList list({"Edition 2016", "FIRST NY 10001", "SECOND NY 100"});
    EXPECT_EQ(labelLine(list, 0), nullptr);  // none, not the edition line
    ASSERT_NE(labelLine(list, -2), nullptr);
    EXPECT_EQ(*labelLine(list, -2), "SECOND NY 100");
    EXPECT_EQ(*labelLine(list, 1), "FIRST NY 10001");
    EXPECT_EQ(labelLine(list, 3), nullptr);
}

// The numbers depend on the width of the label's last word. "123" reads 123 and sorts as 12300, a
// 5-digit ZIP "07097" reads 7097 and sorts as 7097, and "006" reads 6 and sorts as 600. "X 12" has
// neither width, so its destination is the whole label and both numbers are 0.
TEST(LabelLines, DestinationLastWordSortNumber) {
    struct Case {
        const char* label;
        const char* destination;
        int32_t number, sort;
        const char* last;
    };
    const Case cases[] = {
        {"ADC ALBANY NY 123", "123", 123, 12300, "123"},
        {"NDC NEW JERSEY NJ 07097", "07097", 7097, 7097, "07097"},
        {"SCF SAN JUAN PR 006", "006", 6, 600, "006"},
        {"X 12", "X 12", 0, 0, "12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(labelDestination(c.label), c.destination) << c.label;
        EXPECT_EQ(labelNumber(c.label), c.number) << c.label;
        EXPECT_EQ(sortNumber(c.label), c.sort) << c.label;
        EXPECT_EQ(lastWord(c.label), c.last) << c.label;
    }
    // Without a blank, the whole text is the last word.
    EXPECT_EQ(lastWord("NOBLANK"), "NOBLANK");
}

// A trailing "!" is dropped by every reader, so "120!" reads as "120" and sorts as 12000.
// bangPrefix gives the same prefix whether the label is marked or not.
TEST(LabelLines, TheMarkIsNeverPartOfADestination) {
    const std::string marked = "SCF ALBANY NY 120!";
    EXPECT_EQ(bangPrefix(marked), "120");
    EXPECT_EQ(bangPrefix("SCF ALBANY NY 120"), "120");
    EXPECT_EQ(labelDestination(marked), "120");
    EXPECT_EQ(lastWord(marked), "120");
    EXPECT_EQ(sortNumber(marked), 12000);
    EXPECT_EQ(labelNumber("ALBANY NY 12288!"), 12288);
    EXPECT_EQ(starKey("ALBANY NY 120!"), "120");
}

// starKey takes the part of the last word before "*" ("009*007,009" gives "009"), or the whole
// last word when there is no star. prefixOf reads "00601" as 6, so only the first three characters
// count: "12" gives 12 and "AB1" gives 0.
TEST(LabelLines, StarKeyAndPrefix) {
    EXPECT_EQ(starKey("SAN JUAN PR 009*007,009"), "009");
    EXPECT_EQ(starKey("SPRINGFIELD MA 011"), "011");
    EXPECT_EQ(prefixOf("00601"), 6);
    EXPECT_EQ(prefixOf("12"), 12);
    EXPECT_EQ(prefixOf("AB1"), 0);
}

// schemeKey drops a leading "-" and pads on the left with zeros to five digits, so "-601" becomes
// "00601". Six digits are kept as they are and so never equal a five-character key.
TEST(SchemeFiles, KeyOfAZipText) {
    EXPECT_EQ(schemeKey("601"), "00601");
    EXPECT_EQ(schemeKey("-12345"), "12345");
    EXPECT_EQ(schemeKey("-601"), "00601");
    EXPECT_EQ(schemeKey("123456"), "123456");  // matches nothing
}

// Writes 3000 lines whose keys are drawn from 0 to 399, so keys repeat. The indexed schemeLine
// must agree with a linear scan on every key from 0 to 419. For a repeated key it must return the
// first line; keys 400 to 419 never occur and must be absent. The fixed seed 7 makes every run the
// same.
TEST(SchemeFiles, IndexedSearchFindsTheFirstLineLikeAScan) {
    PresortFixture f;
    std::mt19937 rng(7);
    std::vector<std::string> lines;
    for (int i = 0; i < 3000; ++i) {
        char zip[6];
        std::snprintf(zip, sizeof zip, "%05d", static_cast<int>(rng() % 400));
        // The line index goes into each text, so lines with the same key differ, and answering
        // with a later duplicate fails the comparison.
        lines.push_back(std::string(zip) + " PLACE " + std::to_string(i) + " " + zip);
    }
    lines.push_back("AB");             // shorter than a key
    lines.push_back("1234X ODD LINE");  // a key that is not digits
    // The index must be rebuilt after the table is replaced; the next test shows that a lookup on
    // a stale index throws.
    f.s.sortingTables[ST::fsssch] = common::LineList(lines);
    f.s.sortingTables.rebuildIndexes();

    auto scan = [&](const std::string& key) -> const std::string* {
        for (const auto& l : lines)
            if (l.substr(0, 5) == key) return &l;
        return nullptr;
    };
    for (int z = 0; z < 420; ++z) {
        char key[6];
        std::snprintf(key, sizeof key, "%05d", z);
        const std::string* a = f.s.sortingTables.schemeLine(ST::fsssch, key);
        const std::string* b = scan(key);
        ASSERT_EQ(a == nullptr, b == nullptr) << key;
        if (a) {
            EXPECT_EQ(*a, *b);
        }
    }
    // "1234X" is found by its first five characters even though they are not all digits, while
    // "AB", shorter than a key, is not found.
    EXPECT_NE(f.s.sortingTables.schemeLine(ST::fsssch, "1234X"), nullptr);
    EXPECT_EQ(f.s.sortingTables.schemeLine(ST::fsssch, "AB"), nullptr);
}

// Appending a line after the fixture was built leaves the index stale. schemeLine throws
// logic_error rather than answer from it, and it finds the line once the index is rebuilt.
TEST(SchemeFiles, AnEditWithoutReindexIsCaught) {
    PresortFixture f;
    f.s.sortingTables[ST::schemeL007].append("12345 X 12345");
    EXPECT_THROW(f.s.sortingTables.schemeLine(ST::schemeL007, "12345"), std::logic_error);
    f.s.sortingTables.rebuildIndexes();
    EXPECT_NE(f.s.sortingTables.schemeLine(ST::schemeL007, "12345"), nullptr);
}

TEST(AadcList, FirstLineWithLastNumber) {
    PresortFixture f;
    f.label(ST::aadclist, 1, "AADC ALBANY NY 120");
    f.label(ST::aadclist, 2, "AADC BUFFALO NY 14240");
    f.label(ST::aadclist, 3, "AADC OTHER NY 120");
    f.label(ST::aadclist, 4, "AADC MARKED NY 130!");
    const auto first = firstLineByNumber(f.s.sortingTables[ST::aadclist]);
    EXPECT_EQ(first.at(120), 1);
    EXPECT_EQ(first.at(14240), 2);
    EXPECT_EQ(first.at(130), 4);
    EXPECT_EQ(first.count(999), 0u);
}

// prefixRangeSet reads comma-separated prefixes and inclusive ranges into a 1000-member set.
// "012-012" is one prefix. 000 and 1000 are left out, and 998-1002 is cut to 998 and 999.
TEST(RangeList, PrefixSets) {
    auto members = [](const char* line) {
        std::vector<int> out;
        const auto set = prefixRangeSet(line);
        for (int i = 0; i < 1000; ++i)
            if (set[i]) out.push_back(i);
        return out;
    };
    EXPECT_EQ(members("005-007,010"), (std::vector<int>{5, 6, 7, 10}));
    EXPECT_EQ(members("010,012-012"), (std::vector<int>{10, 12}));
    EXPECT_EQ(members("000,1000,998-1002"), (std::vector<int>{998, 999}));
    EXPECT_TRUE(members("").empty());
    EXPECT_EQ(members("010,,012,"), (std::vector<int>{10, 12}));  // empty entries list nothing
}

// Entries that do not read are reported without their blanks (" 1x2 " becomes "1x2"), and the
// readable ones are still set: 5, 6 and 10.
TEST(RangeList, EntriesThatDoNotReadAreReported) {
    std::vector<std::string> bad;
    const auto set = prefixRangeSet("005-006, 1x2 ,009-,-,010", &bad);
    EXPECT_EQ(bad, (std::vector<std::string>{"1x2", "009-", "-"}));
    EXPECT_TRUE(set[5] && set[6] && set[10]);
    EXPECT_EQ(set.count(), 3u);
}

TEST(SortingTablesLoad, AllOrNothing) {
    PresortFixture f;
    f.label(ST::adclist, 1, "ADC ONE NY 10001");
    f.writeTables(f.root + "ed1/");
    SortingTables t;
    t.load(f.root + "ed1/");
    EXPECT_EQ(t[ST::adclist].get(1), "ADC ONE NY 10001");
    EXPECT_EQ(&t.byName("adclist.dat"), &t[ST::adclist]);

    f.label(ST::adclist, 1, "CHANGED");
    f.writeTables(f.root + "ed2/");
    std::filesystem::remove(f.root + "ed2/zonelist.dat");
    EXPECT_THROW(t.load(f.root + "ed2/"), common::platform::FileError);
    EXPECT_EQ(t[ST::adclist].get(1), "ADC ONE NY 10001");
}

TEST(Footnotes, LastLineContaining) {
    common::LineList l({"Edition BUFFALO", "ASF ONE", "ASF BUFFALO NY 142", "ASF TWO", "BUFFALO AGAIN 140"});
    EXPECT_EQ(lastLineContaining(l, "BUFFALO"), 4);
    EXPECT_EQ(lastLineContaining(l, "NOPE"), 0);
    EXPECT_EQ(lastLineContaining(common::LineList({"BUFFALO"}), "BUFFALO"), 0);  // line 0 is the edition
}
