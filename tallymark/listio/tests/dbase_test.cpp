// Tests of reading dBase lists: header layout, limits, damaged files, deleted records, memo files.
#include "tallymark/listio/tests/list_fixture.h"

#include "common/dbase.h"

namespace tallymark::testing {
namespace {

using V = std::vector<std::string>;

// Adds to the list fixture the one message that a damaged table and a file that does not exist are
// both expected to produce.
class Dbase : public ListFixture {
protected:
    // Builds the expected refusal text around the bare file name, so each case below can compare
    // ui.texts() with a single entry.
    std::string couldNotRead(const std::string& name) {
        return "Tallymark could not read " + name +
               ". If the file is already open in another application, try closing it. Also, make sure it does not "
               "require a password to open.";
    }
};

// Four fields whose records are 1 + 10 + 12 + 2 + 10 = 35 bytes. The leading byte is the dBase
// deletion flag.
const std::vector<DbfField> kFields = {{"NAME", 10}, {"CITY", 12}, {"ST", 2}, {"ZIP", 10}};

TEST_F(Dbase, LayoutOfAStandardHeader) {
    // Names padded with NUL bytes or with spaces must both come back trimmed, and a ten-letter
    // name that fills its slot needs no padding at all.
    const std::string p = write("t.dbf", makeDbf({{"NAME\0\0\0\0\0\0", 10}, {"CITY      ", 12}, {"ABCDEFGHIJ", 3}}, {}));
    common::DbfLayout layout;
    ASSERT_EQ(common::readDbfLayout(p, layout), common::DbfStatus::Ok);
    // 129 = the 32-byte table header + 3 descriptors of 32 bytes + 1 terminator byte.
    EXPECT_EQ(layout.headerLength, 129);
    EXPECT_EQ(layout.fieldCount(), 3);
    EXPECT_EQ(layout.names, (V{"NAME", "CITY", "ABCDEFGHIJ"}));
    // Lengths are indexed from 1: slot 0 holds 0, so field i's length sits at lengths[i].
    EXPECT_EQ(layout.lengths, (std::vector<int>{0, 10, 12, 3}));
    // 26 = 1 deletion byte + 10 + 12 + 3.
    EXPECT_EQ(layout.recordLength, 26);
}

TEST_F(Dbase, RecordLengthLimit) {
    common::DbfLayout layout;
    // 1 + 39 x 255 + 54 = 10000 bytes a record.
    std::vector<DbfField> wide(39, DbfField{"F", 255});
    wide.push_back({"G", 54});
    EXPECT_EQ(common::readDbfLayout(write("ok.dbf", makeDbf(wide, {{false, {"x"}}})), layout), common::DbfStatus::Ok);
    EXPECT_EQ(layout.recordLength, 10000);
    // One byte more, 10001, crosses the limit, and readDbfLayout reports TooLong rather than
    // Unreadable.
    wide.back().length = 55;
    EXPECT_EQ(common::readDbfLayout(write("long.dbf", makeDbf(wide, {{false, {"x"}}})), layout), common::DbfStatus::TooLong);

    // Through the full reader the same table yields no path, one explanatory message and no list
    // kind recorded.
    const std::string p = write("long2.dbf", makeDbf(wide, {{false, {"x"}}}));
    EXPECT_EQ(readSkippingDialog(p), "");
    EXPECT_EQ(ui.texts(), (V{"Sorry, but the records in this file have too many characters for Tallymark to handle."}));
    EXPECT_EQ(s.list.inputKind, "");
}

// Every damaged table must be refused the same way by both readDbfLayout and fileReader, with no
// pieces left behind.
TEST_F(Dbase, DamagedFilesAreRefused) {
    const std::string good = makeDbf(kFields, {{false, {"Ann", "Boston", "MA", "02134"}}});
    // Copies the good table and overwrites one byte, so each case differs from a readable file in
    // that byte alone.
    auto with = [&](std::size_t at, unsigned char value) {
        std::string b = good;
        b[at] = static_cast<char>(value);
        return b;
    };
    struct Case {
        std::string name;
        std::string bytes;
    };
    // Offsets follow the dBase header: bytes 4-7 hold the record count, 8-9 the header length and
    // 10-11 the record length, all little-endian, and each 32-byte descriptor from byte 32 has its
    // length at offset 16. The good header is 32 + 32 x 4 + 1 = 161 bytes, so 0x7F in byte 9 makes
    // it 161 + 32512 = 32673, and byte 160 is the terminator that noterm.dbf overwrites.
    const Case cases[] = {
        {"empty.dbf", ""},
        {"short.dbf", good.substr(0, 20)},
        {"truncated.dbf", good.substr(0, good.size() - 10)},           // records past the end of the file
        {"count.dbf", with(5, 0x10)},                                    // a record count the file cannot hold
        {"header.dbf", with(8, 0x40)},                                   // header length cuts the descriptors short
        {"headerbig.dbf", with(9, 0x7F)},                                // header length past the end of the file
        {"reclen.dbf", with(10, 10)},                                    // fields longer than the record
        {"noterm.dbf", with(32 + 32 * 4, 'X')},                          // no terminator inside the header
        {"fieldlen.dbf", with(32 + 16, 200)},                            // a field running past the record
        {"zero.dbf", std::string(64, '\0')},
    };
    for (const Case& c : cases) {
        common::DbfLayout layout;
        EXPECT_EQ(common::readDbfLayout(write(c.name, c.bytes), layout), common::DbfStatus::Unreadable) << c.name;
        // Each case starts from a fresh piece table and an empty message list, so ui.texts() holds
        // only this file's message and no piece count carries over.
        startRun();
        ui.messages.clear();
        EXPECT_EQ(readSkippingDialog(path(c.name)), "") << c.name;
        EXPECT_EQ(ui.texts(), (V{couldNotRead(c.name)})) << c.name;
        EXPECT_EQ(s.counters.pieceCount, 0);
    }
    // A file that does not exist gets the same message as a damaged one.
    ui.messages.clear();
    EXPECT_EQ(readSkippingDialog(path("missing.dbf")), "");
    EXPECT_EQ(ui.texts(), (V{couldNotRead("missing.dbf")}));
}

TEST_F(Dbase, HeaderPaddingAfterTheTerminator) {
    // Some writers leave room after the descriptors: the records start at the header length.
    std::string b = makeDbf(kFields, {{false, {"Ann", "Boston", "MA", "02134"}}});
    // Offset just past the terminator: 32 + 32 x 4 + 1 = 161.
    const std::size_t end = 32 + 32 * kFields.size() + 1;
    b.insert(end, std::string(263, '\0'));
    const int header = static_cast<int>(end + 263);
    // The new header length, 161 + 263 = 424, goes into bytes 8-9 little-endian (0xA8, 0x01). The
    // records can then be found only by seeking to the header length, not by reading on from the
    // terminator.
    b[8] = static_cast<char>(header & 0xFF);
    b[9] = static_cast<char>(header >> 8);
    EXPECT_EQ(readSkippingDialog(write("vfp.dbf", b)), path("vfp.dbf"));
    EXPECT_EQ(s.list.fieldCount, 4);
    // ZIP "02134" becomes key 2134: keys are integers, so the leading zero goes.
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{2134}));
    // City and state come back uppercased and joined by one space.
    EXPECT_EQ(cityStates(), (V{"BOSTON MA"}));
}

TEST_F(Dbase, DeletedRecordsAreSkipped) {
    std::vector<DbfRow> rows;
    // Records 0, 4 and 9 are flagged deleted, leaving seven pieces with ZIPs 01971-01973 and
    // 01975-01978.
    for (int i = 0; i < 10; ++i)
        rows.push_back({i == 0 || i == 4 || i == 9, {"Name " + std::to_string(i), "salem  ", "ma", "0197" + std::to_string(i)}});
    const std::string p = write("list.dbf", makeDbf(kFields, rows));
    EXPECT_EQ(readSkippingDialog(p), p);
    EXPECT_EQ(s.list.inputKind, "dBase");
    EXPECT_EQ(s.counters.pieceCount, 7);
    EXPECT_EQ(s.counters.deletedRecordCount, 3);
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1971, 1972, 1973, 1975, 1976, 1977, 1978}));
    ASSERT_FALSE(cityStates().empty());
    // The trailing spaces in "salem  " are dropped, and both parts are uppercased.
    EXPECT_EQ(cityStates()[0], "SALEM MA");
    EXPECT_EQ(s.pieces.pieceText.size(), 1u);  // record texts are kept for text lists only
    // The table's field lengths are kept in the same 1-based form as DbfLayout.lengths.
    EXPECT_EQ(s.list.DbfFieldLengths, (std::vector<int>{0, 10, 12, 2, 10}));
    // false: for a dBase list pieceText is not expected to hold a row per piece.
    expectConsistentTable(false);
}

TEST_F(Dbase, MemoFileOpensItsTable) {
    const std::string table = write("club.DBF", makeDbf(kFields, {{false, {"Ann", "Boston", "MA", "02134"}}}));
    write("club.DBT", "memo data");
    // Choosing the .DBT reads the .DBF of the same stem and returns the table's path, not the
    // memo's.
    EXPECT_EQ(readSkippingDialog(path("club.DBT")), table);
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{2134}));

    // The first read left no message, so ui.texts() below holds only the memo warning.
    startRun();
    write("lonely.dbt", "memo data");
    // With no table beside it, the memo file is refused with an empty path.
    EXPECT_EQ(readSkippingDialog(path("lonely.dbt")), "");
    EXPECT_EQ(ui.texts(), (V{"lonely.dbt is the memo file of a dBase table, not the table itself. Please choose the "
                             "table's .DBF file."}));
}

TEST_F(Dbase, RecordReader) {
    const std::string p = write("r.dbf", makeDbf(kFields, {{false, {"Ann", "Boston", "MA", "02134"}},
                                                            {true, {"Bob", "Salem", "MA", "01970"}}}));
    common::DbfLayout layout;
    ASSERT_EQ(common::readDbfLayout(p, layout), common::DbfStatus::Ok);
    common::DbfRecords records;
    ASSERT_TRUE(records.open(p, layout));
    std::string raw;
    V fields;
    // Records are numbered from 1 and can be read out of order; record 2 carries the deleted flag.
    ASSERT_TRUE(records.read(2, raw));
    EXPECT_FALSE(common::dbfRecordLive(raw));
    // Fields keep their space padding to the declared lengths. With 3 as the third argument all
    // four come back; with 1, below, only NAME and CITY are filled and the other two come back
    // empty in the reused vector.
    common::cutDbfFields(raw, layout.lengths, 3, fields);
    EXPECT_EQ(fields, (V{"Bob       ", "Salem       ", "MA", "01970     "}));
    ASSERT_TRUE(records.read(1, raw));
    EXPECT_TRUE(common::dbfRecordLive(raw));
    common::cutDbfFields(raw, layout.lengths, 1, fields);
    EXPECT_EQ(fields, (V{"Ann       ", "Boston      ", "", ""}));
    // next continues after the last record read, so after read(1) it yields record 2 and then
    // fails at the end of the two-record table.
    ASSERT_TRUE(records.next(raw));
    EXPECT_FALSE(records.next(raw));
    // Record 3 lies past the last record of two and cannot be read.
    EXPECT_FALSE(records.read(3, raw));
}

}  // namespace
}  // namespace tallymark::testing
