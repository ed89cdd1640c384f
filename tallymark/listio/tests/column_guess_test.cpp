// Tests of the column guess: header names, ZIP reconciliation and the vote over sample records.
#include <gtest/gtest.h>

#include "common/text_records.h"
#include "tallymark/listio/column_guess.h"
#include "tallymark/listio/tests/fake_records.h"

namespace tallymark {
namespace {

using V = std::vector<std::string>;

using testing::FakeRecords;

// Without header names, fieldCount defaults to the width of the first row, so a call with neither
// names nor rows throws from at(0). The result is the columns found by identifyColumns.
ListColumns guess(const std::string& kind, const V& names, const std::vector<V>& rows, int fieldCount = -1) {
    ListState list;
    list.inputKind = kind;
    list.recordCount = static_cast<int>(rows.size());
    list.fieldCount = fieldCount >= 0 ? fieldCount : static_cast<int>(names.empty() ? rows.at(0).size() : names.size());
    FakeRecords records(names, rows);
    identifyColumns(list, records);
    return list.columns;
}

// Only the header names are matched here. There is no ZIP reconciliation and no sampling of
// records.
ListColumns fromNames(const V& names) {
    ListColumns c;
    columnsFromHeaderNames(names, c);
    return c;
}

TEST(ColumnGuess, HeaderNames) {
    struct Case {
        V names;
        // A pointer to a member lets each case name the ListColumns field it checks.
        int ListColumns::*column;
        int index;
    };
    const Case cases[] = {
        {{"Name", "ZIP"}, &ListColumns::zipColumn, 1},
        {{"Name", "ZIP"}, &ListColumns::zip5Column, 1},  // until the reconciliation drops it
        {{"SORT", "SEQUENCE"}, &ListColumns::sortColumn, 1},
        {{"GRP", "x"}, &ListColumns::groupColumn, 0},
        {{"BNDL", "GRP"}, &ListColumns::groupColumn, 0},  // a later word of the group wins
        {{"CITY", "CITY"}, &ListColumns::cityColumn, 0},   // the first column from the left
        {{"a", "  zip code "}, &ListColumns::zipColumn, 1},
        {{"a", "\tCity, St\r"}, &ListColumns::cityStateColumn, 1},
        {{"TAXPAYERZIP"}, &ListColumns::zipColumn, 0},
        {{"PLUS4_CODE"}, &ListColumns::zip4Column, 0},
        {{"user7", "USER9", "County"}, &ListColumns::trayColumn, 0},
        {{"user7", "USER9", "County"}, &ListColumns::endorsementColumn, 1},
        {{"user7", "USER9", "County"}, &ListColumns::countyColumn, 2},
        {{"Tray/Sack"}, &ListColumns::trayColumn, 0},
        {{"STATE_ABBREVIATION"}, &ListColumns::stateColumn, 0},
    };
    // The last name is streamed into the failure message so a failing case can be told apart.
    for (const Case& c : cases) EXPECT_EQ(fromNames(c.names).*c.column, c.index) << c.names.back();
}

TEST(ColumnGuess, ZipReconciliation) {
    // The rows hold no ZIP-like text, so the outcome depends only on how the names are reconciled.
    const std::vector<V> rows(3, V{"x", "y", "z"});
    struct Case {
        V names;
        int zip, zip5, zip4;
    };
    // ZIP alone, or ZIP with ZIP4, keeps only the full ZIP column. ZIP5 with ZIP4 keeps the split
    // columns. ZIP5 alone becomes the ZIP column.
    const Case cases[] = {
        {{"ZIP", "b", "c"}, 0, -1, -1},
        {{"ZIP", "ZIP4", "c"}, 0, -1, -1},
        {{"ZIP5", "ZIP4", "c"}, -1, 0, 1},
        {{"ZIP5", "b", "c"}, 0, -1, -1},
    };
    for (const Case& c : cases) {
        const ListColumns col = guess(common::kKindMerge, c.names, rows);
        EXPECT_EQ(col.zipColumn, c.zip) << c.names[0] << c.names[1];
        EXPECT_EQ(col.zip5Column, c.zip5);
        EXPECT_EQ(col.zip4Column, c.zip4);
    }
}

TEST(ColumnGuess, CommaListWithoutHeader) {
    // With no header, every column comes from the records. The field before the state counts as
    // the city, and no field counts as an endorsement.
    const V rec = {"John Smith", "12 Main St", "Boston", "MA", "02134"};
    const ListColumns c = guess(common::kKindComma, {}, {rec, rec, rec});
    EXPECT_EQ(c.zipColumn, 4);
    EXPECT_EQ(c.zip5Column, -1);
    EXPECT_EQ(c.stateColumn, 3);
    EXPECT_EQ(c.cityColumn, 2);
    EXPECT_EQ(c.cityStateColumn, -1);
    EXPECT_EQ(c.endorsementColumn, -1);
}

TEST(ColumnGuess, CityStateField) {
    // One "City, ST" field fills cityStateColumn and leaves the separate city and state columns at
    // -1. The nine-digit field is read as the full ZIP.
    const V rec = {"Smith", "Boston, MA", "021341234"};
    const ListColumns c = guess(common::kKindTab, {}, {rec, rec, rec});
    EXPECT_EQ(c.zipColumn, 2);
    EXPECT_EQ(c.cityStateColumn, 1);
    EXPECT_EQ(c.stateColumn, -1);
    EXPECT_EQ(c.cityColumn, -1);
}

TEST(ColumnGuess, SampleTests) {
    struct Case {
        V fields;
        SampleCandidates expected;
    };
    // The arguments follow the field order zip, zip5, zip4, state, city, cityState, endorsement.
    auto cand = [](int zip, int zip5, int zip4, int state, int city, int cityState, int oel) {
        SampleCandidates c;
        c.zip = zip, c.zip5 = zip5, c.zip4 = zip4, c.state = state, c.city = city, c.cityState = cityState,
        c.endorsement = oel;
        return c;
    };
    // The cases check ZIP+4 with a slash or hyphen accepted but a space rejected, separate +4 and
    // five-digit fields, an endorsement field that starts with stars, a city-and-state field, and
    // blank text.
    const Case cases[] = {
        {{"12345/6789"}, cand(0, -1, -1, -1, -1, -1, -1)},
        {{"12345 6789"}, cand(-1, -1, -1, -1, -1, -1, -1)},
        {{"12345-6789"}, cand(0, -1, -1, -1, -1, -1, -1)},
        {{"1234", "12345", "x"}, cand(-1, 1, 0, -1, -1, -1, -1)},
        {{"**ECRLOT**C001", "Ann Lee", "MA"}, cand(-1, -1, -1, 2, 1, -1, 0)},
        {{"Ann Lee", "Boston, MA  "}, cand(-1, -1, -1, -1, -1, 1, -1)},
        {{"Ann Lee", "Bost0n, MA"}, cand(-1, -1, -1, -1, 0, -1, -1)},  // not all letters
        {{"Ann Lee", "12 Elm", "MA"}, cand(-1, -1, -1, 2, 0, -1, -1)},  // the field before the state is no city
        {{"MA", "Ann Lee"}, cand(-1, -1, -1, 0, 1, -1, -1)},
        {{"     ", "12345"}, cand(-1, 1, -1, -1, -1, -1, -1)},
    };
    // examineSample sees one record with no column known yet.
    for (const Case& c : cases) EXPECT_EQ(examineSample(c.fields, ListColumns{}), c.expected) << c.fields[0];
}

TEST(ColumnGuess, KnownColumnsAreNotExamined) {
    ListColumns known;
    known.countyColumn = 0;
    // Because column 0 is already taken as the county, examineSample gives no ZIP5 column even
    // though the field holds 12345.
    EXPECT_EQ(examineSample({"12345", "x"}, known).zip5, -1);
}

TEST(ColumnGuess, VoteOverThreeRecords) {
    // Two records put the 5-digit ZIP in column 2, one in column 1.
    const ListColumns c = guess(common::kKindComma, {}, {{"a", "12345", "xy z"}, {"a", "xy", "23456"}, {"a", "x", "34567"}});
    EXPECT_EQ(c.zipColumn, 2);
    // Three different columns give none.
    const ListColumns d = guess(common::kKindComma, {}, {{"12345", "x", "y"}, {"x", "12345", "y"}, {"x", "y", "12345"}});
    EXPECT_EQ(d.zipColumn, -1);
}

TEST(ColumnGuess, WorkbookHeaderRowTakesPartInTheVote) {
    // With no names, fieldCount is given as 2. The header row is sampled like a record, and the
    // two records still carry the vote for column 1.
    const ListColumns c =
        guess(common::kKindExcel, {}, {{"Name", "Postal"}, {"Ann", "12345"}, {"Bob", "23456"}}, 2);
    EXPECT_EQ(c.zipColumn, 1);
}

TEST(ColumnGuess, DbaseFirstRecordDecides) {
    ListState list;
    list.inputKind = common::kKindDbase;
    list.recordCount = 3;
    list.fieldCount = 2;
    // For a dBase list only the first record is read, and it decides column 1 even though the
    // other two records put the ZIP in column 0.
    FakeRecords records({"NAME", "POSTAL"}, {{"Ann", "12345"}, {"12345", "Bob"}, {"12345", "Bob"}});
    identifyColumns(list, records);
    EXPECT_EQ(list.columns.zipColumn, 1);
    EXPECT_EQ(records.reads, 1);
}

TEST(ColumnGuess, ShortListsRepeatTheirLastRecord) {
    // A single record decides on its own.
    EXPECT_EQ(guess(common::kKindComma, {}, {{"Ann", "12345"}}).zipColumn, 1);
    // Two records that disagree: the second counts twice.
    EXPECT_EQ(guess(common::kKindComma, {}, {{"12345", "x"}, {"x", "12345"}}).zipColumn, 1);
    // A workbook of a header row and one record: the record decides.
    EXPECT_EQ(guess(common::kKindExcel, {}, {{"Name", "Postal"}, {"Ann", "12345"}}, 2).zipColumn, 1);
}

// Each column wanted has a header name, so no record is read and the columns come from the names
// alone.
TEST(ColumnGuess, NoSamplesWhenEverythingIsNamed) {
    ListState list;
    list.inputKind = common::kKindMerge;
    list.recordCount = 3;
    list.fieldCount = 4;
    FakeRecords records({"ZIP", "CITY", "STATE", "OEL"}, {{"1", "2", "3", "4"}});
    identifyColumns(list, records);
    EXPECT_EQ(records.reads, 0);
    EXPECT_EQ(list.columns.zipColumn, 0);
    EXPECT_EQ(list.columns.endorsementColumn, 3);
}

}  // namespace
}  // namespace tallymark
