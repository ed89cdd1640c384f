// Tests of reading text lists into the piece table: kinds, rejects, failures, limits and progress.
#include "tallymark/listio/tests/list_fixture.h"

#include "common/platform/files.h"
#include "common/text_records.h"
#include "tallymark/listio/reader_progress.h"
#include "tallymark/listio/verify_dlog.h"

namespace tallymark::testing {
namespace {

using common::platform::mrCancel;
using common::platform::mrOk;
using V = std::vector<std::string>;

// Each test gets ListFixture's state, scripted boxes and progress display as they are; the class
// adds nothing of its own.
class TextLists : public ListFixture {};

// Each case writes a list file, reads it past the field dialog and checks the detected kind, the
// ZIP key of each piece, the city and state text and any merge header; accepted ZIPs give their
// number as key (02134 gives 2134), rejects a negative key such as -201970.
TEST_F(TextLists, EveryTextKindReadsToThePieceTable) {
    struct Case {
        std::string name;
        std::string bytes;
        std::string kind;
        std::vector<std::int32_t> keys;
        V cityStates;
        std::string header;
    };
    // The comma case has a quoted comma and doubled quotes inside fields; the tab case has city
    // and state in one field and nine-digit ZIPs (021341234 gives 2134); a file of ZIPs alone
    // reads as tab kind with empty city and state.
    const Case cases[] = {
        {"comma.txt",
         "Ann Lee,1 Elm St,Boston,MA,02134\n\"Lee, Bob\",\"2 \"\"Oak\"\" St\",Salem,MA,01970\nCy,3 Ash,Lynn,MA,01901\n",
         common::kKindComma,
         {2134, 1970, 1901},
         {"BOSTON MA", "SALEM MA", "LYNN MA"},
         ""},
        {"merge.txt",
         "Name,City,State,Zip\nAnn,Boston,MA,02134\nBob,Salem,MA,1970\n",
         common::kKindMerge,
         {2134, -201970},
         {"BOSTON MA", "SALEM MA"},
         "Name,City,State,Zip"},
        {"tab.txt", "Ann\tBoston, MA\t021341234\nBob\tSalem, MA\t019701234\n", common::kKindTab, {2134, 1970},
         {"BOSTON MA", "SALEM MA"}, ""},
        {"tabmerge.txt", "Name\tCity\tST\tZIP\nAnn|x\tBoston\tMA\t02134\n", common::kKindTabMerge, {2134},
         {"BOSTON MA"}, "Name\tCity\tST\tZIP"},
        {"bar.txt", "Name|City|State|Zip\nAnn|Boston|MA|02134\nBob|Salem|MA|00501\n", common::kKindBar,
         {2134, -600501}, {"BOSTON MA", "SALEM MA"}, "Name|City|State|Zip"},
        {"zips.txt", "02134\n01970\n99901\n", common::kKindTab, {2134, 1970, -699901}, {"", "", ""}, ""},
    };
    for (const Case& c : cases) {
        startRun();
        // Cleared so the empty-messages check below sees only this case's messages.
        ui.messages.clear();
        const std::string p = write(c.name, c.bytes);
        // readSkippingDialog returns the path it read, and "" when nothing was read.
        EXPECT_EQ(readSkippingDialog(p), p) << c.name;
        EXPECT_EQ(s.list.inputKind, c.kind) << c.name;
        EXPECT_EQ(keys(), c.keys) << c.name;
        EXPECT_EQ(cityStates(), c.cityStates) << c.name;
        EXPECT_EQ(s.list.mergeHeaderLine, c.header) << c.name;
        EXPECT_EQ(s.list.inputFilePath, p);
        EXPECT_TRUE(ui.texts().empty()) << c.name << ": " << (ui.texts().empty() ? "" : ui.texts()[0]);
        expectConsistentTable(true);
        // Cleared here so the next case's header check never depends on what this case left.
        s.list.mergeHeaderLine.clear();
    }
}

TEST_F(TextLists, RecordsAreKeptWhole) {
    const std::string list = "Ann,\"Boston\",MA,02134,extra,more\nBob,Salem,MA,01970,x,y\n";
    readSkippingDialog(write("l.txt", list));
    // Three entries: slot 0 plus the two records, which are numbered from 1.
    ASSERT_EQ(s.pieces.pieceText.size(), 3u);
    // The record is stored as written: quotes and the columns past the ZIP are kept.
    EXPECT_EQ(s.pieces.pieceText[1], "Ann,\"Boston\",MA,02134,extra,more");
    EXPECT_EQ(s.pieces.pieceText[0], "");
}

TEST_F(TextLists, RejectsOfEachReason) {
    // 02134 lacks the +4 and is rejected as -702134; 021341234, nine digits without a dash, is
    // accepted as 2134.
    s.settings.MailTypeSettings.set(11, "0");  // barcoded letters need ZIP+4
    const std::string list =
        "Name,Zip\nA,02134-1234\nB,02134\nC,0213\nD,99912-0000\nE,\nF,021341234\n";
    readSkippingDialog(write("r.txt", list));
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{2134, -702134, -700213, -699912, -200000, 2134}));
    EXPECT_EQ(rejected(), (V{"02134", "0213", "99912-0000", ""}));
    // Rejected records still count as pieces: six pieces, four of them rejects.
    EXPECT_EQ(s.counters.pieceCount, 6);
    EXPECT_EQ(s.counters.rejectCount, 4);
    expectConsistentTable(true);
}

TEST_F(TextLists, CoSackedAndInCounty) {
    s.settings.MailTypeSettings.set(1, "2");
    s.settings.MailTypeSettings.set(3, "2");
    s.settings.MailTypeSettings.set(11, "2");
    s.settings.PeriodicalSettings.set(4, "t");
    s.settings.PeriodicalSettings.set(5, "suffolk");
    const std::string list =
        "Name,City,State,Zip,County\nA,Boston,MA,02134,Suffolk\nB,Boston,MA,021341234,SUFFOLK\n"
        "C,Salem,NH,03079,Suffolk\nD,Boston,MA,0213,Suffolk\n";
    readSkippingDialog(write("p.txt", list));
    // A and C are accepted without a +4 and keyed minus their ZIP, which nonbarcodedCount 2
    // counts; D's four-digit ZIP is a reject at -200213.
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{-2134, 2134, -3079, -200213}));
    EXPECT_EQ(s.counters.nonbarcodedCount, 2);
    // In county: the county and the mailer's state match, and the piece is accepted.
    EXPECT_EQ(std::vector<std::int32_t>(s.pieces.pieceInCounty.begin() + 1, s.pieces.pieceInCounty.end()),
              (std::vector<std::int32_t>{1, 1, 0, 0}));
    // Only A and B: C is in New Hampshire and D is rejected.
    EXPECT_EQ(s.counters.inCountyCount, 2);
    expectConsistentTable(true);
}

TEST_F(TextLists, EightBitListKeepsItsEncoding) {
    // These bytes are not valid UTF-8, so the list is read as 8-bit text.
    const std::string p = write("a.txt", "\xD2Lee, Ann\xD3,Boston,MA,02134\nB\xE9la,Salem,MA,01970\n");
    readSkippingDialog(p);
    EXPECT_EQ(s.list.inputEncoding, common::TextEncoding::Ansi);
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{2134, 1970}));
    // The text is held decoded (é), while inputEncoding keeps Ansi for the list.
    EXPECT_EQ(s.pieces.pieceText[2], "Béla,Salem,MA,01970");
}

TEST_F(TextLists, ProgressDisplay) {
    std::string list;
    for (int i = 0; i < 10; ++i) list += "A,02134\n";
    readSkippingDialog(write("Members List.TXT", list));
    // The first picture, then one a fifth: six waits in all.
    EXPECT_EQ(ui.ticks, (std::vector<int>(6, 500)));
    EXPECT_EQ(progress.TopLabel.text, "Reading");
    // The bottom label shows the file name in lower case.
    EXPECT_EQ(progress.BottomLabel.text, "members list.txt");
    EXPECT_TRUE(progress.windowVisible);
    // The busy cursor is off again once the read ends.
    EXPECT_FALSE(progress.busyCursor);
    // The pictures are cleared to teal at the end.
    EXPECT_EQ(progress.Image2.pixelColor(40, 50), common::kTeal);
}

TEST(ReaderProgress, StagesAtEachFifth) {
    std::vector<int> all;
    std::vector<long long> when;
    // passed carries progress between calls; it is set back to 1 before each new count.
    int passed = 1;
    for (long long i = 1; i <= 10; ++i)
        for (int st : envelopeStagesDue(i, 10, passed)) {
            all.push_back(st);
            when.push_back(i);
        }
    // Five stages, counted down from 4 to 0, one at each fifth of ten records: records 2, 4, 6, 8
    // and 10.
    EXPECT_EQ(all, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(when, (std::vector<long long>{2, 4, 6, 8, 10}));
    passed = 1;
    // With a single record every stage falls due at once.
    EXPECT_EQ(envelopeStagesDue(1, 1, passed), (std::vector<int>{4, 3, 2, 1, 0}));
}

TEST(ReaderProgress, DocumentIcon) {
    common::ProgressDisplay d;
    // Red first, so a pixel outside the icon shows what showDocumentIcon left alone.
    d.Image2.fill(Qt::red);
    showDocumentIcon(d);
    EXPECT_EQ(d.Image2.pixelColor(40, 50), QColor(255, 255, 128));  // the page
    EXPECT_EQ(d.Image2.pixelColor(64, 26), QColor(255, 255, 255));  // the folded corner stays white
    EXPECT_EQ(d.Image2.pixelColor(5, 5), QColor(Qt::red));         // drawn over what was there
    EXPECT_EQ(d.Image2.pixelColor(20, 50), QColor(0, 0, 0));        // the outline
}

TEST_F(TextLists, FailuresReadNothingAndSaySo) {
    struct Case {
        std::string name;
        std::string bytes;  // empty name: the file is not made
        // False: the file is not written, and only its path is used.
        bool make;
        V messages;
    };
    const Case cases[] = {
        {"missing.txt", "", false, {"Tallymark could not read missing.txt. It does not exist."}},
        {"empty.txt", "", true,
         {"Tallymark could not read empty.txt because the file is empty. Please choose the file that holds your "
          "mailing list."}},
        {"binary.txt", std::string("PK\x03\x04\x00\x00,\x01\x02", 9), true,
         {"It looks like this file contains some unusual non-text characters. Please open your file in TextEdit or "
          "WordPad, delete any non-text characters, save and try again."}},
        {"uneven.txt", "a,b\na,b,c\n", true,
         {"Tallymark cannot read this kind of file. See the Help file for instructions on exporting your mailing "
          "list to an ascii file."}},
        {"header.txt", "Name,Zip\n", true, {}},  // a header and no records: nothing to read
        {"old.mdb", "x", true,
         {"Tallymark cannot read Access databases. Please export your mailing list from Access to an Excel workbook "
          "or a text file and choose that file."}},
        {"new.accdb", "x", true,
         {"Tallymark cannot read Access databases. Please export your mailing list from Access to an Excel workbook "
          "or a text file and choose that file."}},
        {"nozip.txt", "Ann,Boston\nBob,Salem\n", true,
         {"Tallymark cannot proceed until you tell it which field(s) contains the zip codes."}},
    };
    for (const Case& c : cases) {
        startRun();
        ui.messages.clear();
        const std::string p = c.make ? write(c.name, c.bytes) : path(c.name);
        // Each failure returns "" and leaves the table empty: no pieces, and only slot 0 in
        // pieceZipKey.
        EXPECT_EQ(readSkippingDialog(p), "") << c.name;
        EXPECT_EQ(ui.texts(), c.messages) << c.name;
        EXPECT_EQ(s.counters.pieceCount, 0) << c.name;
        EXPECT_EQ(s.pieces.pieceZipKey.size(), 1u) << c.name;
        // The busy cursor is off after a failed read too.
        EXPECT_FALSE(progress.busyCursor);
    }
}

TEST_F(TextLists, LimitOfOneHundredThousand) {
    std::string list;
    // Each line is six bytes, so the reserve fits the 100,001-line list without growing.
    list.reserve(100001 * 6);
    for (int i = 0; i < 100000; ++i) list += "02134\n";
    const std::string exact = write("exact.txt", list);
    list += "02134\n";
    const std::string over = write("over.txt", list);

    // One line over the limit reads nothing and says why.
    EXPECT_EQ(readSkippingDialog(over), "");
    EXPECT_EQ(ui.texts(), (V{"You have tried to load more than 100,000 zip codes, exceeding the limit of the program."}));
    EXPECT_EQ(s.counters.pieceCount, 0);

    // startRun resets the state the failed read left before the list at the limit is read.
    startRun();
    ui.messages.clear();
    EXPECT_EQ(readSkippingDialog(exact), exact);
    EXPECT_TRUE(ui.texts().empty());
    EXPECT_EQ(s.counters.pieceCount, 100000);
    expectConsistentTable(true);
}

TEST_F(TextLists, OpenDialogAndLastListSetting) {
    const std::string p = write("list.txt", "Ann,02134\n");
    // One argument alone still shows the open dialog; openWith scripts the file it returns.
    s.arguments = {p};  // one argument alone: the open dialog is still shown
    ui.openWith(p);
    ui.onModal("TVerifyDlog", [](common::platform::ModalDialog&) { return mrOk; });
    // The second argument to fileReader names the action, which appears in the open dialog's
    // title.
    EXPECT_EQ(fileReader(s, "sort"), p);
    ASSERT_EQ(ui.openRequests.size(), 1u);
    EXPECT_EQ(ui.openRequests[0].title, "Find the mailing list you wish to sort");
    EXPECT_EQ(ui.openRequests[0].directory, s.folders.DocumentsFolder);
    EXPECT_EQ(ui.openRequests[0].filter,
              "All Files|*.*|Access|*.MDB;*.ACCDB|Ascii Comma-delimited|*.TXT|Ascii Tab-delimited|*.TXT|Ascii "
              "Merge|*.TXT|dBase|*.DBF;*.DBT|Excel|*.XLS;*.XLSX");
    // A new list is remembered and saved at once.
    EXPECT_EQ(s.settings.PrefsSettings.get(10), p);
    common::LineList saved;
    saved.load(s.folders.SettingsFolder + "prefs.dat");
    EXPECT_EQ(saved.get(10), p);

    // The same list again: the dialog starts in its folder and nothing is saved.
    std::filesystem::remove(s.folders.SettingsFolder + "prefs.dat");
    startRun();
    ui.openWith(p);
    ui.onModal("TVerifyDlog", [](common::platform::ModalDialog&) { return mrOk; });
    EXPECT_EQ(fileReader(s, "verify"), p);
    EXPECT_EQ(ui.openRequests[1].title, "Find the mailing list you wish to verify");
    // The dialog starts in the list's own folder, with the trailing slash.
    EXPECT_EQ(ui.openRequests[1].directory, p.substr(0, p.rfind('/') + 1));
    EXPECT_FALSE(common::platform::fileExists(s.folders.SettingsFolder + "prefs.dat"));

    // Cancelled: nothing read, nothing said.
    startRun();
    // The open dialog is cancelled.
    ui.openWith(std::nullopt);
    EXPECT_EQ(fileReader(s, "sort"), "");
    EXPECT_TRUE(ui.texts().empty());
    EXPECT_TRUE(ui.allUsed());
    // The notice is empty on other system versions.
    EXPECT_EQ(ui.openRequests[2].notice, "");

    // On the one system version whose open dialog may list no files, the notice shows beside it.
    startRun();
    ui.systemVersion = "10.9.5";
    ui.openWith(std::nullopt);
    fileReader(s, "sort");
    EXPECT_EQ(ui.openRequests[3].notice, "Macintosh User Notice");
}

// A list named on the command line without a folder, and not found in the folder the
// program was started from, is the one in the Documents folder.
TEST_F(TextLists, AListNamedWithoutAFolderIsInDocuments) {
    // write puts the list under docs/, which the expected path shows is the Documents folder here.
    write("docs/list.txt", "Ann,02134\n");
    EXPECT_EQ(readSkippingDialog("list.txt"), s.folders.DocumentsFolder + "list.txt");
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{2134}));
}

TEST_F(TextLists, FieldIdentificationDecidesTheColumns) {
    const std::string p = write("list.txt", "Name,Zip,Plus4,City\nAnn,02134,1234,Boston\n");
    // With two arguments the path is read without the open dialog, but the field dialog still
    // appears.
    s.arguments = {p, ""};  // two arguments: the path is taken, the dialog shown
    ui.onModal("TVerifyDlog", [](common::platform::ModalDialog& d) {
        auto& model = dynamic_cast<TVerifyDlog&>(d).model();
        EXPECT_EQ(model.columns.zipColumn, 1);  // the guess
        // ZIP5 and +4 are chosen as separate columns, which clears the single ZIP column to -1
        // below.
        model.choose(vbZip5, 1);
        model.choose(vbZip4, 2);
        return model.finish() ? mrOk : mrCancel;
    });
    EXPECT_EQ(fileReader(s, "sort"), p);
    EXPECT_EQ(s.list.columns.zipColumn, -1);
    EXPECT_EQ(s.list.columns.zip5Column, 1);
    EXPECT_EQ(s.list.columns.zip4Column, 2);
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{2134}));
    EXPECT_EQ(s.list.transferLines.get(0), common::kKindMerge);
    EXPECT_EQ(s.list.transferLines.get(2), "1");
    EXPECT_EQ(s.list.transferLines.get(3), "4");
    EXPECT_EQ(s.list.transferLines.get(15), "sort");

    // Cancel reads nothing.
    startRun();
    // With the same arguments, cancelling the field dialog reads nothing; allUsed shows the
    // scripted answer was used.
    ui.onModal("TVerifyDlog", [](common::platform::ModalDialog&) { return mrCancel; });
    EXPECT_EQ(fileReader(s, "sort"), "");
    EXPECT_EQ(s.counters.pieceCount, 0);
    EXPECT_TRUE(ui.allUsed());
}

}  // namespace
}  // namespace tallymark::testing
