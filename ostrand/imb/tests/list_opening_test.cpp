// Tests of opening a list to barcode: kinds, counts, refused lists, column guesses and sheets.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>
#include <unistd.h>

#include "common/platform/unattended_ui.h"
#include "common/tests/dbf_table.h"
#include "common/table_dlog.h"
#include "common/text_records.h"
#include "ostrand/imb/list_opening.h"
#include "ostrand/imb/verify_imb_dlog.h"
#include "fake_workbook.h"
#include "ostrand/startup/tests/ostrand_fixture.h"

using namespace ostrand;
using ostrand::testing::FakeSheet;
using ostrand::testing::FakeWorkbook;
using ostrand::testing::OstrandFixture;
using ostrand::testing::WorkbookHandle;

namespace {

struct OpenFixture : OstrandFixture {
    OpenFixture() {
        start();
        setRunSettings();
    }
    // Writes a list into Documents and measures it.
    void measure(const std::string& name, const std::string& bytes) {
        path = documents() + name;
        writeText(path, bytes);
        measureList(state, path);
    }
    std::string path;
};

const char* kFormatMessage =
    "Ostrand cannot figure out the format of the of the file you are trying to sort.  Please make sure it is a type "
    "that Tallymark can read, or send a copy of the file to support@tallymark.example for help.";

// A table whose header tells `recordLength` and `records`, whatever the rows hold.
std::string dbfTable(int recordLength, std::uint32_t records, const std::vector<std::pair<std::string, int>>& fields,
                     const std::vector<std::string>& rows) {
    common::testing::DbfTable table;
    for (const auto& [name, width] : fields) table.fields.push_back({name, width});
    table.records = rows;
    table.recordLength = recordLength;
    table.recordCount = records;
    table.endMark = false;
    return table.bytes();
}

}  // namespace

TEST(ListOpening, KindByExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"/a/list.dbf", "dBase"}, {"/a/list.DBT", "dBase"}, {"/a/list.mdb", "Access"}, {"/a/b.xls", "Excel"},
        {"/a/b.XLSX", "Excel"},   {"/a/b.accdb", "Access2007"}, {"/a/mail.set", "Pave"}, {"/a/b.txt", ""},
        {"/a.b/list", ""},
    };
    for (const auto& [path, kind] : cases) EXPECT_EQ(kindByExtension(path), kind) << path;
}

TEST(ListOpening, TextKindsAndCounts) {
    struct Case {
        const char* bytes;
        const char* kind;
        int records;
        int fields;
    };
    const Case cases[] = {
        {"Name\tzip\nA\t12345\nB\t23456\n", "Ascii Tab-Merge", 2, 2},
        // Bars with ZIP in the first line make a tab-merge list: the field after the last
        // bar counts.
        {"Name|Zip|\nA|12345|\nB|23456|\n", "Ascii Tab-Merge", 2, 3},
        {"name|zip code\nA|12345\n", "Ascii Tab-Merge", 1, 2},
        {"Name|Street|\nA|1 Main|\n", "Ascii Bar-Delimited", 1, 2},
        // TAB and bar split alike in every tab kind.
        {"Name\tStreet|Zip\nA\t1 Main|12345\n", "Ascii Tab-Merge", 1, 3},
        {"\"Name\",\"Zip\"\n\"A\",\"12345\"\n", "Ascii Merge", 1, 2},
        {"A,1 Main St,12345\nB,2 Oak St,23456\n", "Ascii Comma-Delimited", 2, 3},
        {"12345\n23456\n", "Ascii Tab-Delimited", 2, 1},
        {"A\t1\tx\nB\t2\tx\n", "Ascii Tab-Delimited", 2, 3},
    };
    for (const Case& c : cases) {
        OpenFixture f;
        f.measure("list.txt", c.bytes);
        EXPECT_EQ(f.state.list.inputKind, c.kind) << c.bytes;
        EXPECT_EQ(f.state.list.recordCount, c.records) << c.bytes;
        EXPECT_EQ(f.state.list.fieldCount, c.fields) << c.bytes;
        EXPECT_TRUE(f.ui.messages.empty()) << c.bytes;
    }
}

TEST(ListOpening, TextListsThatCannotBeUsed) {
    struct Case {
        std::string bytes;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"", {"Ostrand could not read list.txt because the file is empty. Please choose the file that holds your "
              "mailing list."}},
        {"12345 A\n1\n", {kFormatMessage}},
        {"\nA,B\n",
         {"It looks like there are one or more blank lines at the beginning of the file you are trying to sort.  "
          "Please remove any blank lines and try again.",
          kFormatMessage}},
        {std::string("AB\0CD\n", 6),
         {"It looks like this file contains some unusual non-text characters. Please open your file in TextEdit or "
          "WordPad, delete any non-text characters, save and try again."}},
        {"A,B,C\nD,E\n",
         {"Ostrand cannot read this kind of file. See the Help file for instructions on exporting your mailing list "
          "to an ascii file."}},
    };
    for (const Case& c : cases) {
        OpenFixture f;
        f.measure("list.txt", c.bytes);
        EXPECT_EQ(f.state.list.recordCount, 0);
        EXPECT_EQ(f.ui.texts(), c.messages);
    }
}

// A pipe named as a list of any kind is refused at once, and a line longer than any
// record ends the read, both with their cause.
TEST(ListOpening, PipesAndOverlongLinesAreNoLists) {
    const std::string overlong = "HEADER\n" + std::string(common::kMaxRecordChars + 1, '1') + "\n";
    const std::string tooLong = ". Its line 2 holds more than 10000 characters, more than any record of a mailing "
                                "list: the file is damaged or is not a mailing list.";
    const std::string pipe = ". It is a device or a pipe, not a file that holds a list.";
    // Only a watchdog: a read that waited on a pipe would end the test here.
    ::alarm(60);
    for (const char* name : {"list.csv", "list.set", "list.dbf", "list.xlsx"}) {
        SCOPED_TRACE(name);
        OpenFixture f;
        const std::string path = f.documents() + name;
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        measureList(f.state, path);
        EXPECT_EQ(f.state.list.recordCount, 0);
        EXPECT_EQ(f.ui.texts(), std::vector<std::string>{"Ostrand could not read " + std::string(name) + pipe});
    }
    ::alarm(0);
    for (const char* name : {"long.csv", "long.set"}) {
        SCOPED_TRACE(name);
        OpenFixture f;
        f.measure(name, overlong);
        EXPECT_EQ(f.state.list.recordCount, 0);
        EXPECT_EQ(f.ui.texts(), std::vector<std::string>{"Ostrand could not read " + std::string(name) + tooLong});
    }
}

TEST(ListOpening, HeaderWords) {
    struct Case {
        std::vector<std::string> names;
        ImbColumns expected;
    };
    ImbColumns zip54;
    zip54.zip5Column = 1;
    zip54.zip4Column = 2;
    ImbColumns zipOnly;
    zipOnly.zipColumn = 1;
    ImbColumns later;
    later.addressColumn = 2;  // ADDRESS is tested after ADDR1
    later.barcodeColumn = 0;
    later.serialColumn = 3;
    later.deliveryPointColumn = 4;
    later.endorsementColumn = 5;
    const Case cases[] = {
        {{"Name", "zip", "Zip4"}, zip54},
        {{"Name", " ZIP "}, zipOnly},
        {{"Bar Code", "ADDR1", "Address", "Serial", "DP", "oel"}, later},
    };
    for (const Case& c : cases) {
        ImbColumns got;
        columnsFromHeaderNames(c.names, got);
        EXPECT_EQ(got, c.expected) << c.names.size();
    }
}

// Without field names the City field is the last long field before the ZIP.
TEST(ListOpening, WithoutFieldNamesCityIsTheLastLongFieldBeforeTheZip) {
    OpenFixture f;
    f.measure("list.txt", "Ann Lee,12 Elm St,Springfield,IL,62704\nBo Park,9 Oak Ave,Dayton,OH,45402\n"
                          "Cy Moss,4 Pine Rd,Tulsa,OK,74103\n");
    identifyColumns(f.state);
    const ImbColumns& c = f.state.list.columns;
    EXPECT_EQ(c.addressColumn, 2);
    EXPECT_EQ(c.zipColumn, -1);
    EXPECT_EQ(c.zip5Column, -1);  // no +4 field: the ZIP fields are dropped
    EXPECT_EQ(c.deliveryPointColumn, -1);
}

// Full ZIPs with a hyphen, a 2-digit delivery point, a barcode field and an OEL.
TEST(ListOpening, FullZipsDeliveryPointBarcodeAndOel) {
    OpenFixture f;
    const std::string bars(65, 'F');
    std::string list;
    for (int i = 0; i < 3; ++i)
        list += "Name,1 Main St,12345-678" + std::to_string(i) + ",0" + std::to_string(i + 1) + "," + bars +
                ",***ECRLOT C001\n";
    f.state.OstrandPrefsSettings.set(prefs_line::kOels, "t");
    f.measure("list.txt", list);
    identifyColumns(f.state);
    const ImbColumns& c = f.state.list.columns;
    EXPECT_EQ(c.zipColumn, 2);
    EXPECT_EQ(c.deliveryPointColumn, 3);
    EXPECT_EQ(c.addressColumn, -1);  // a delivery point column wins over the street
    EXPECT_EQ(c.barcodeColumn, 4);
    EXPECT_EQ(c.endorsementColumn, 5);
}

// A list of one record is guessed from that record.
TEST(ListOpening, AListOfOneRecordIsGuessedFromIt) {
    OpenFixture f;
    f.measure("list.txt", "Ann\t12 Main St\t123456789\n");
    identifyColumns(f.state);
    EXPECT_EQ(f.state.list.columns.zipColumn, 2);
    EXPECT_EQ(f.state.list.columns.addressColumn, 1);
}

// A blank instead of the hyphen is no full ZIP.
TEST(ListOpening, ABlankInsteadOfTheHyphenIsNoFullZip) {
    SampleCandidates c = examineSample({"12345 6789"}, ImbColumns{}, false, false);
    EXPECT_EQ(c.zip, -1);
    c = examineSample({"12345-6789"}, ImbColumns{}, false, false);
    EXPECT_EQ(c.zip, 0);
}

// A 6-digit serial is recognised only with a 9-digit Mailer ID; the list has every
// other column by name, yet without a serial name the records are still examined.
TEST(ListOpening, SixDigitSerialOnlyWithANineDigitMailerId) {
    for (const char* mailerId : {"123456", "123456789"}) {
        OpenFixture f;
        f.setRunSettings(mailerId);
        f.measure("list.txt", "Name,Address,Zip,Zip4,Barcode,Id\nA,1 Main,12345,6789,,000123\n"
                              "B,2 Main,12345,6789,,000124\nC,3 Main,12345,6789,,000125\n");
        identifyColumns(f.state);
        EXPECT_EQ(f.state.list.columns.serialColumn, std::string(mailerId).size() == 9 ? 5 : -1) << mailerId;
        EXPECT_EQ(f.state.list.columns.zip5Column, 2);
        EXPECT_EQ(f.state.list.columns.zip4Column, 3);
        EXPECT_EQ(f.state.list.columns.addressColumn, 1);
    }
}

TEST(ListOpening, DbaseRecordLengthLimit) {
    {
        OpenFixture f;
        const std::string row = " " + std::string(9999, 'x');
        f.measure("ok.dbf", dbfTable(10000, 1, {{"NAME", 200}}, {row}));
        EXPECT_EQ(f.state.list.recordCount, 1);
        EXPECT_TRUE(f.ui.messages.empty());
    }
    {
        OpenFixture f;
        f.measure("long.dbf", dbfTable(10001, 1, {{"NAME", 200}}, {" " + std::string(10000, 'x')}));
        EXPECT_EQ(f.state.list.recordCount, 0);
        EXPECT_EQ(f.ui.texts(), std::vector<std::string>{
                                    "Sorry, but the records in this file have too many characters for Ostrand to handle."});
    }
}

// The header promises three records, the file holds one.
TEST(ListOpening, DbaseShorterThanItsHeaderSaysIsDamaged) {
    OpenFixture f;
    f.measure("cut.dbf", dbfTable(11, 3, {{"ZIP", 10}}, {" 1234567890"}));
    EXPECT_EQ(f.state.list.recordCount, 0);
    EXPECT_EQ(f.ui.texts(),
              std::vector<std::string>{"Ostrand could not read cut.dbf. The file is damaged or is not a dBase file."});
}

// A workbook of two sheets: the list's sheet, and an information sheet before it.
FakeWorkbook twoSheets() {
    return FakeWorkbook({{"Info", {{"x"}}, 0}, {"List", {{"NAME", "ZIP"}, {"A", "123456789"}, {"B", "234567890"}}, 3}});
}

TEST(ListOpening, WorkbookSheetChosenAndTrailingRowsLeftOut) {
    FakeWorkbook wb = twoSheets();
    OpenFixture f;
    f.state.list.openWorkbook = [&](const std::string&) { return std::make_unique<WorkbookHandle>(wb); };
    f.ui.onModal("TTableDlog", [](common::platform::ModalDialog& d) {
        auto& t = dynamic_cast<common::TTableDlog&>(d);
        EXPECT_EQ(t.model().rows, (std::vector<std::string>{"Info", "List"}));
        t.model().doubleClick(1);
        return int(common::platform::mrOk);
    });
    f.measure("list.xlsx", "");
    EXPECT_EQ(f.state.list.inputSheetName, "List");
    EXPECT_EQ(f.state.list.recordCount, 3);  // the three empty rows are left out
    EXPECT_EQ(f.state.list.fieldCount, 2);
    EXPECT_TRUE(wb.savedTo.empty());  // opening never saves the user's workbook
    EXPECT_EQ(wb.deletes, 0);
}

// A hand-off names the sheet; no selector.
TEST(ListOpening, HandoffNamesTheWorkbookSheet) {
    FakeWorkbook wb = twoSheets();
    OpenFixture f;
    f.state.handoffMode = true;
    f.state.HandoffFields = common::LineList(std::vector<std::string>(12));
    f.state.HandoffFields.set(11, "List");
    f.state.list.openWorkbook = [&](const std::string&) { return std::make_unique<WorkbookHandle>(wb); };
    f.measure("list.xlsx", "");
    EXPECT_EQ(f.state.list.inputSheetIndex, 2);
    EXPECT_TRUE(f.ui.modalShown.empty());
}

TEST(ListOpening, CancelledSheetSelectorReadsNothing) {
    FakeWorkbook wb = twoSheets();
    OpenFixture f;
    f.state.list.openWorkbook = [&](const std::string&) { return std::make_unique<WorkbookHandle>(wb); };
    f.ui.onModal("TTableDlog", [](common::platform::ModalDialog&) { return int(common::platform::mrCancel); });
    f.measure("list.xlsx", "");
    EXPECT_EQ(f.state.list.recordCount, 0);
    EXPECT_TRUE(f.ui.messages.empty());
}

// A hand-off naming no sheet of a workbook of several sheets, or one it lacks: where no one
// can choose in the sheet selector, no barcodes are made and the message says why. A user
// who leaves the selector without a choice has nothing to be told.
TEST(ListOpening, HandoffWorkbookWithoutItsSheetSaysWhy) {
    const struct Case {
        const char* sheet;  // as the hand-off names it
        bool unattended;
        std::string said;  // the last words of the run; "" for none
    } cases[] = {
        {"", true,
         "Ostrand made no barcodes: list.xlsx has more than one sheet (\"Info\" and \"List\"), the hand-off from "
         "Tallymark names none of them, and an unattended run cannot choose one.\n"},
        {"Members", true,
         "Ostrand made no barcodes: the hand-off from Tallymark names the sheet \"Members\" of list.xlsx, which has "
         "no sheet of that name; its sheets are \"Info\" and \"List\".\n"},
        {"Members", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + (c.unattended ? ", unattended" : ", at a screen"));
        FakeWorkbook wb = twoSheets();
        OpenFixture f;
        std::ostringstream log;
        common::platform::UnattendedUi unattended(f.ui, log);
        if (c.unattended)
            f.state.services.ui = &unattended;
        else
            f.ui.onModal("TTableDlog", [](common::platform::ModalDialog& d) {
                dynamic_cast<common::TTableDlog&>(d).model().cancel();
                return int(common::platform::mrCancel);
            });
        const std::string list = f.documents() + "list.xlsx";
        f.writeText(list, "");
        f.state.handoffMode = true;
        f.state.HandoffFields = common::LineList(std::vector<std::string>(handoff_field::kCount));
        f.state.HandoffFields.set(handoff_field::kListPath, list);
        f.state.HandoffFields.set(handoff_field::kSheetName, c.sheet);
        f.state.list.openWorkbook = [&](const std::string&) { return std::make_unique<WorkbookHandle>(wb); };
        EXPECT_FALSE(fileReader(f.state));
        EXPECT_EQ(log.str().find("found no records"), std::string::npos) << log.str();
        if (c.unattended) {
            EXPECT_TRUE(log.str().ends_with(c.said)) << log.str();
        } else {
            EXPECT_TRUE(f.ui.allUsed());
            EXPECT_TRUE(f.ui.messages.empty()) << f.ui.texts()[0];
        }
    }
}

TEST(ListOpening, UnreadableWorkbookIsReported) {
    OpenFixture f;
    f.measure("broken.xlsx", "not a workbook");
    EXPECT_EQ(f.state.list.recordCount, 0);
    // The reader knows the cause and says it in place of a guess.
    EXPECT_EQ(f.ui.texts(), std::vector<std::string>{
                                "Ostrand could not read broken.xlsx. The file \"broken.xlsx\" is not an Excel workbook."});
}

TEST(ListOpening, WorkbookBeforeExcel97IsReadWithAWarning) {
    FakeWorkbook old({{"S", {{"ZIP"}, {"123456789"}}, 0}});
    old.fileFormat = common::platform::WorkbookFormat::XlsOlder;
    OpenFixture f;
    f.state.list.openWorkbook = [&](const std::string&) { return std::make_unique<WorkbookHandle>(old); };
    f.measure("old.xls", "");
    EXPECT_EQ(f.state.list.recordCount, 2);
    EXPECT_EQ(f.ui.texts(), std::vector<std::string>{
                                "old.xls was created by a version of Excel before Excel 97. Ostrand may not handle "
                                "this file correctly. You should use Excel to convert this file to a newer version "
                                "of Excel. You can cancel on the next screen if you wish to update your file."});
}

TEST(ListOpening, PaveAndAccess) {
    OpenFixture f;
    f.measure("mail.set", "HEADER\nrecord one\nrecord two\n");
    EXPECT_EQ(f.state.list.inputKind, "Pave");
    EXPECT_EQ(f.state.list.recordCount, 2);  // the header record is not a piece
    EXPECT_EQ(f.state.list.fieldCount, 4);
    f.measure("list.mdb", "whatever");
    EXPECT_EQ(f.state.list.inputKind, "Access");
    EXPECT_EQ(f.state.list.recordCount, 0);
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(ListOpening, ChoosingTheList) {
    OpenFixture f;
    f.state.OstrandPrefsSettings.set(prefs_line::kLastList, "/old/place/list.txt");
    f.ui.openWith(std::nullopt);
    fileReader(f.state);
    ASSERT_EQ(f.ui.openRequests.size(), 1u);
    EXPECT_EQ(f.ui.openRequests[0].title, "Find the file that holds your mailing list:");
    EXPECT_EQ(f.ui.openRequests[0].directory, "/old/place");
    EXPECT_EQ(f.ui.openRequests[0].filter, kOpenListFilter);
    EXPECT_EQ(f.ui.openRequests[0].notice, "");
    EXPECT_TRUE(f.ui.messages.empty());

    // A list chosen is remembered at once, even when the field dialog is cancelled.
    const std::string list = f.documents() + "list.txt";
    f.writeText(list, "A,1 Main St,123456789\n");
    f.ui.openWith(list);
    f.ui.onModal("TVerifyIMBDlog", [](common::platform::ModalDialog&) { return int(common::platform::mrCancel); });
    fileReader(f.state);
    EXPECT_EQ(f.readLines(f.dataFolder() + "prefs.dat").get(prefs_line::kLastList), list);
    EXPECT_EQ(f.readText(list), "A,1 Main St,123456789\n");
    EXPECT_TRUE(f.ui.allUsed());

    // On the one system version whose open dialog may list no files, the notice shows beside it.
    f.ui.systemVersion = "10.9.5";
    f.ui.openWith(std::nullopt);
    fileReader(f.state);
    EXPECT_EQ(f.ui.openRequests.back().notice, "Mavericks User Notice");
}

TEST(ListOpening, NostopSkipsTheFieldDialog) {
    const std::string text = "Name,Street,Zip\nA,1 Main St,123456789\nB,2 Main St,234567890\n";
    OpenFixture f;
    f.state.arguments = {"", "nostop"};
    f.state.handoffMode = true;
    f.state.HandoffFields = common::LineList(std::vector<std::string>(12));
    const std::string list = f.documents() + "list.txt";
    f.state.HandoffFields.set(10, list);
    f.writeText(list, text);
    fileReader(f.state);
    EXPECT_TRUE(f.ui.modalShown.empty());
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].kind, common::platform::MsgKind::Information);
    EXPECT_NE(f.readText(list), text);
}

// No street or delivery point column: the dialog's check stops the run, nothing is written.
TEST(ListOpening, NostopKeepsTheFieldDialogsChecks) {
    OpenFixture f;
    f.state.arguments = {"", "NOSTOP"};
    const std::string list = f.documents() + "list.txt";
    f.writeText(list, "Name,Zip\nA,123456789\n");
    f.ui.openWith(list);
    fileReader(f.state);
    EXPECT_EQ(f.ui.texts(),
              std::vector<std::string>{"Ostrand cannot proceed until you tell it either which field contains the "
                                       "2-digit delivery point code (best) or which field contains the street "
                                       "address."});
    EXPECT_EQ(f.readText(list), "Name,Zip\nA,123456789\n");
}
