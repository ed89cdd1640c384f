// Tests of reading workbook lists: sheet choice, older and damaged workbooks, lists too large.
#include "tallymark/listio/tests/list_fixture.h"

#include <filesystem>

#include "common/platform/files.h"
#include "common/table_dlog.h"
#include "tallymark/listio/verify_dlog.h"
#include "tallymark/startup/shared_tables.h"

namespace tallymark::testing {
namespace {

using common::platform::mrCancel;
using common::platform::mrOk;
using V = std::vector<std::string>;

// Joins TM_TEST_DATA_DIR and the name with a slash; the name is not checked, so a missing fixture
// only shows when it is read.
std::string fixture(const std::string& name) { return std::string(TM_TEST_DATA_DIR) + "/" + name; }

// Each test gets the run state s, the scripted ui and the file helpers from ListFixture.
class WorkbookLists : public ListFixture {
protected:
    // A copy of a kept fixture, so that any write to it would show.
    std::string copy(const std::string& name) {
        // The fixture's bytes are written again under the same name through write, and only the
        // returned copy is given to the reader.
        const std::string bytes = common::platform::readFile(fixture(name));
        return write(name, bytes);
    }
    // Queues a handler for the next TTableDlog. It checks that the selector lists the workbook's
    // two sheets in order, then double-clicks the zero-based row. It answers mrOk only if the
    // model accepted the double-click, so row 1 picks "Members".
    void chooseSheet(int row) {
        ui.onModal("TTableDlog", [row](common::platform::ModalDialog& d) {
            auto& m = dynamic_cast<common::TTableDlog&>(d).model();
            EXPECT_EQ(m.rows, (V{"Notes", "Members"}));
            EXPECT_EQ(m.caption, "Sheet Selector");
            return m.doubleClick(row) ? mrOk : mrCancel;
        });
    }
};

TEST_F(WorkbookLists, MembersSheetOfARealWorkbook) {
    // Both workbook formats must give identical results; startRun and the cleared messages keep
    // one round from seeing the other's state.
    for (const std::string name : {"members.xlsx", "members.xls"}) {
        startRun();
        ui.messages.clear();
        const std::string p = copy(name);
        const std::string before = common::platform::readFile(p);
        // Row 1 of the selector is reported below as inputSheetIndex 2, so the stored index counts
        // sheets from 1.
        chooseSheet(1);
        // A successful read returns the path it read; allUsed then shows the queued selector
        // handler was really consumed.
        EXPECT_EQ(readSkippingDialog(p), p) << name;
        EXPECT_TRUE(ui.allUsed());
        EXPECT_EQ(s.list.inputKind, "Excel");
        EXPECT_EQ(s.list.inputSheetIndex, 2);
        EXPECT_EQ(s.list.inputSheetName, "Members");
        // Row 1 is the header; the empty row inside counts; the trailing empty rows do not.
        EXPECT_EQ(s.counters.pieceCount, 7) << name;
        // Keys come in list order and include negative values; rejected() lists the three ZIP
        // texts that were refused, one of them empty.
        EXPECT_EQ(keys(), (std::vector<std::int32_t>{-300000, 2134, 75201, -600501, 90210, -200000, -209991})) << name;
        EXPECT_EQ(rejected(), (V{"00501", "", "9991"}));
        ASSERT_EQ(cityStates().size(), 7u);
        EXPECT_EQ(cityStates()[1], "BOSTON MA");
        EXPECT_EQ(cityStates()[4], "BEVERLY HILLS CA");
        EXPECT_EQ(s.list.columns.zipColumn, 4);
        EXPECT_EQ(s.list.columns.sortColumn, 5);
        EXPECT_TRUE(ui.texts().empty());
        expectConsistentTable(false);
        // Reading never writes the user's file.
        EXPECT_EQ(common::platform::readFile(p), before) << name;
        // The workbook stays open for the write-back until the tables are emptied.
        EXPECT_NE(s.list.inputWorkbook, nullptr);
        // emptyTables must release the workbook and clear inputKind, or the next round would start
        // with this one still open.
        emptyTables(s);
        EXPECT_EQ(s.list.inputWorkbook, nullptr);
        EXPECT_EQ(s.list.inputKind, "");
    }
}

TEST_F(WorkbookLists, SheetNamedOnTheCommandLine) {
    const std::string p = copy("members.xlsx");
    // The third argument names the sheet without regard to case: "MEMBERS" finds "Members", yet
    // the stored name keeps the argument's spelling.
    s.arguments = {p, "nostop", "MEMBERS"};
    EXPECT_EQ(fileReader(s, "sort"), p);
    // A sheet found by name means no selector is shown at all.
    EXPECT_TRUE(ui.modalShown.empty());
    EXPECT_EQ(s.list.inputSheetIndex, 2);
    EXPECT_EQ(s.list.inputSheetName, "MEMBERS");
    EXPECT_EQ(s.counters.pieceCount, 7);

    // A name that is no sheet, or the mode NOWARN: the selector is shown.
    for (const V& args : {V{p, "IDATA", "Nothing"}, V{p, "NOWARN", "Members"}}) {
        startRun();
        s.arguments = args;
        // Row 0 is "Notes", so the stored name proves the selector's choice was used rather than
        // the argument.
        chooseSheet(0);
        fileReader(s, "sort");
        EXPECT_EQ(s.list.inputSheetName, "Notes");
    }
    // Both queued handlers must have run, once for each argument set.
    EXPECT_TRUE(ui.allUsed());
}

TEST_F(WorkbookLists, CancellingTheSelectorReadsNothing) {
    const std::string p = copy("members.xlsx");
    // A first, successful read is emptied before the cancelled one, so the cancel is checked on
    // state left behind by a real read.
    chooseSheet(1);
    readSkippingDialog(p);
    emptyTables(s);
    startRun();
    // Cancelling the model and answering mrCancel must make the reader return "" with no message
    // and no pieces.
    ui.onModal("TTableDlog", [](common::platform::ModalDialog& d) {
        dynamic_cast<common::TTableDlog&>(d).model().cancel();
        return mrCancel;
    });
    EXPECT_EQ(readSkippingDialog(p), "");
    EXPECT_TRUE(ui.texts().empty());
    EXPECT_EQ(s.counters.pieceCount, 0);
}

TEST_F(WorkbookLists, OneSheetAndTheFieldIdentification) {
    for (const std::string name : {"single.xlsx", "single.xls"}) {
        startRun();
        const std::string p = copy(name);
        // With an empty second argument, the TVerifyDlog field-identification dialog is shown and
        // handled below.
        s.arguments = {p, ""};
        ui.onModal("TVerifyDlog", [](common::platform::ModalDialog& d) {
            auto& m = dynamic_cast<TVerifyDlog&>(d).model();
            EXPECT_EQ(m.currentRecordLabel, "Record 1");
            // On Record 1 the ZIP box offers the header row's three values; after next() it shows
            // the second record's "02134-1234", whose key below is 2134, so the +4 part stays out
            // of the key.
            EXPECT_EQ(m.boxes[vbZip].items, (V{"Customer", "City, State", "Zip Code"}));
            EXPECT_EQ(m.fileTypeLabel, "3 Records - Format: Excel");
            m.next();
            EXPECT_EQ(m.boxes[vbZip].items[2], "02134-1234");
            return m.finish() ? mrOk : mrCancel;
        });
        EXPECT_EQ(fileReader(s, "sort"), p) << name;
        // The columns kept are the zero-based positions of "City, State" and "Zip Code" in the
        // items offered.
        EXPECT_EQ(s.list.columns.cityStateColumn, 1);
        EXPECT_EQ(s.list.columns.zipColumn, 2);
        EXPECT_EQ(keys(), (std::vector<std::int32_t>{-300000, 2134, 75201})) << name;
        ASSERT_EQ(cityStates().size(), 3u);
        EXPECT_EQ(cityStates()[1], "BOSTON MA");
        EXPECT_EQ(cityStates()[2], "DALLAS TX");
    }
}

TEST_F(WorkbookLists, OlderWorkbookIsReadAfterAWarning) {
    // The older-format workbook comes from the platform tests' data and is written as old.xls, the
    // name the warning must quote.
    const std::string p = write("old.xls", common::platform::readFile(std::string(TM_SOURCE_DIR) +
                                                                      "/common/platform/tests/data/mailing-biff5.xls"));
    s.arguments = {p, "NOSTOP", "Mailing List"};
    EXPECT_EQ(fileReader(s, "sort"), p);
    ASSERT_FALSE(ui.texts().empty());
    EXPECT_EQ(ui.texts()[0],
              "old.xls was created by a version of Excel before Excel 97. Tallymark may not handle this file "
              "correctly. You should use Excel to convert this file to a newer version of Excel. You can cancel on "
              "the next screen if you wish to update your file.");
    // The warning does not stop the read: pieces are still counted and keyed.
    ASSERT_GE(s.counters.pieceCount, 2);
    EXPECT_EQ(s.pieces.pieceZipKey[2], 2134);
}

TEST_F(WorkbookLists, DamagedWorkbooks) {
    struct Case {
        std::string name, bytes;
    };
    // An empty file, plain text under a workbook name, and both formats cut short part-way
    // through.
    const Case cases[] = {
        {"empty.xlsx", ""},
        {"text.xlsx", "Name,Zip\nAnn,02134\n"},
        {"cut.xlsx", common::platform::readFile(fixture("members.xlsx")).substr(0, 900)},
        {"cut.xls", common::platform::readFile(fixture("members.xls")).substr(0, 1500)},
    };
    for (const Case& c : cases) {
        startRun();
        ui.messages.clear();
        // Each case must fail with an empty result and exactly one message naming the file.
        EXPECT_EQ(readSkippingDialog(write(c.name, c.bytes)), "") << c.name;
        // The reader says what it found instead of guessing.
        ASSERT_EQ(ui.texts().size(), 1u) << c.name;
        EXPECT_TRUE(common::startsWith(ui.texts()[0], "Tallymark could not read " + c.name + ". The "))
            << ui.texts()[0];
        // The message must not blame the file being open elsewhere.
        EXPECT_EQ(ui.texts()[0].find("already open"), std::string::npos) << ui.texts()[0];
        // A failed read leaves no workbook open and no list kind set.
        EXPECT_EQ(s.list.inputWorkbook, nullptr);
        EXPECT_EQ(s.list.inputKind, "");
    }
}

// A list of any kind larger than any list is refused before it is read, and the message
// says so. The files are sparse: they take no room on the disk.
TEST_F(WorkbookLists, ListsTooLargeToBeReadSayWhy) {
    struct Case {
        std::string name, head, cause;
    };
    // Each head gives the file the start of its kind, so the size check, not the format check, has
    // to refuse it.
    const Case cases[] = {
        {"big.xlsx", "PK\x03\x04",
         "The workbook \"big.xlsx\" is too large to be read: it holds 300 MB, more than a list of 100,000 records "
         "needs (at most 256 MB)."},
        {"big.csv", "Name,ZIP\n", "It holds 300 MB, more than any mailing list (at most 256 MB)."},
        {"big.dbf", std::string(32, '\0'), "It holds 300 MB, more than any mailing list (at most 256 MB)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startRun();
        ui.messages.clear();
        const std::string path = write(c.name, c.head);
        // 300 << 20 is 314,572,800 bytes, 300 MB, above the 256 MB the messages quote; the
        // extension is zero bytes, which most file systems store sparsely.
        std::filesystem::resize_file(path, std::uintmax_t(300) << 20);
        EXPECT_EQ(readSkippingDialog(path), "");
        // The refusal is the only message shown, with the cause the reader gives for that kind.
        EXPECT_EQ(ui.texts(), (V{"Tallymark could not read " + c.name + ". " + c.cause}));
        EXPECT_EQ(s.list.inputKind, "");
        // Each huge file is removed as soon as its case is done.
        std::filesystem::remove(path);
    }
}

}  // namespace
}  // namespace tallymark::testing
