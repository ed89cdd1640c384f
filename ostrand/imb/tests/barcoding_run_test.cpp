// Tests of the barcoding run on each list kind: added fields, kept quotes and line breaks, Quit.
#include <gtest/gtest.h>

#include "common/settings_number.h"
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/tests/dbf_table.h"
#include "common/platform/file_holds.h"
#include "common/platform/workbook.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>

#include "ostrand/imb/barcoding_run.h"
#include "ostrand/startup/commands.h"
#include "ostrand/startup/main_window.h"
#include "ostrand/imb/encoder.h"
#include "ostrand/imb/list_opening.h"
#include "ostrand/imb/verify_imb_dlog.h"
#include "fake_workbook.h"
#include "ostrand/startup/tests/ostrand_fixture.h"

using namespace ostrand;
using common::platform::Answer;
using common::platform::ModalDialog;
using common::platform::mrOk;
using ostrand::testing::FakeWorkbook;
using ostrand::testing::OstrandFixture;
using ostrand::testing::WorkbookHandle;

namespace {

// The bars of a First-Class basic barcode without ACS (service type 300) as the encoder,
// checked on its own against the standard's examples, makes them.
std::string bars(const std::string& serial, const std::string& routing, const std::string& mailerId = "123456",
                 const std::string& identifier = "00", const std::string& serviceType = "300") {
    // The serial-number payload is the barcode identifier, then the service type, then the Mailer
    // ID, then the serial. With the defaults and serial "000000001", that is "00" + "300" +
    // "123456" + "000000001".
    const auto b = encodeImb(identifier + serviceType + mailerId + serial, routing);
    EXPECT_TRUE(b.has_value()) << serial << " " << routing;
    // A failed encoding returns "?" so the comparison fails, instead of the test stopping on an
    // empty optional.
    return b.value_or("?");
}

const char* kWizard = "If you are using the USPS Postal Wizard web site to electronically submit your paperwork, the "
                      "site will ask you for the ";

struct RunFixture : OstrandFixture {
    // Each fixture starts the application state and stores the settings a run needs before any
    // list is opened.
    RunFixture() {
        start();
        setRunSettings();
    }
    std::string path;

    // Opens the list through the open dialog; the field identification dialog is
    // confirmed after `adjust` has worked it. True when the run wrote barcodes.
    bool run(const std::string& name, const std::string& bytes,
             std::function<void(VerifyImbModel&)> adjust = nullptr) {
        // The list is written into the Documents folder, and path keeps its location for later
        // reads.
        path = documents() + name;
        writeText(path, bytes);
        return runPath(adjust);
    }
    bool runPath(std::function<void(VerifyImbModel&)> adjust = nullptr) {
        // openWith answers the next open-file dialog with path. The handler registered below
        // confirms the field identification dialog after `adjust` has changed it, and the test
        // fails if the model refuses to finish.
        ui.openWith(path);
        ui.onModal("TVerifyIMBDlog", [adjust](ModalDialog& d) {
            auto& m = dynamic_cast<TVerifyIMBDlog&>(d).model();
            if (adjust) adjust(m);
            EXPECT_TRUE(m.finish());
            return int(mrOk);
        });
        // The value returned is fileReader's own result: true only when the run wrote barcodes.
        return fileReader(state);
    }
    std::string report() const {
        // The run's summary is the first Information message, with its lines separated by '\r'.
        // The result is "" when no report was shown.
        for (const auto& m : ui.messages)
            if (m.kind == common::platform::MsgKind::Information) return m.text;
        return "";
    }
    // The serial counter is read from prefs.dat on disk, not from the state, so it shows what the
    // run actually saved.
    std::string counter() const { return readLines(dataFolder() + "prefs.dat").get(prefs_line::kSerialCounter); }
};

std::string dbfTable(const std::vector<std::pair<std::string, int>>& fields, const std::vector<std::string>& rows) {
    common::testing::DbfTable table;
    for (const auto& [name, width] : fields) table.fields.push_back({name, width});
    table.records = rows;
    return table.bytes();
}

std::string padded(const std::string& s, std::size_t width) {
    // The text is cut to `width` and then filled with spaces, which gives the fixed-width fields
    // of a dBase record.
    std::string out = s.substr(0, width);
    out.resize(width, ' ');
    return out;
}

}  // namespace

TEST(BarcodingRun, MergeListGainsBarcodeAndSerialFields) {
    RunFixture f;
    EXPECT_TRUE(f.run("List.txt", "Name,Address,Zip,Zip4\n"
                                  "Ann,123 Main St,12345,6789\n"
                                  "Bo,\"12 Elm St, Apt 5\",23456,7890\n"
                                  "Cy,PO Box 77,bad,1234\n"
                                  ",,,\n"));
    // Barcode and serial are appended to every line, header included. Records without a usable ZIP
    // get two empty quoted fields.
    EXPECT_EQ(f.readText(f.path), "Name,Address,Zip,Zip4,barcode,serial\n"
                                  "Ann,123 Main St,12345,6789,\"" + bars("000000001", "12345678923") + "\",\"000000001\"\n"
                                  "Bo,\"12 Elm St, Apt 5\",23456,7890,\"" + bars("000000002", "23456789005") +
                                  "\",\"000000002\"\n"
                                  "Cy,PO Box 77,bad,1234,\"\",\"\"\n"
                                  ",,,,\"\",\"\"\n");
    // Only Cy's "bad" ZIP counts as skipped. The all-empty last row gets empty fields but is not
    // counted.
    EXPECT_EQ(f.report(), std::string("2 barcodes have been added to list.txt.\r"
                                      "1 record had a blank or improper zip code and was skipped.\r\r") +
                              kWizard + "lowest and highest piece IDs for this mailing.\r" +
                              "The lowest piece ID for this mailing is: 000000001.\r"
                              "The highest piece ID for this mailing is: 000000002.");
    // Serials 1 and 2 were used, so the stored counter is now 3, the next serial to give.
    EXPECT_EQ(f.counter(), "3");
    EXPECT_TRUE(f.ui.allUsed());
}

// A line without quotes is split where it stands, one with them field by field; in a list
// of 8-bit text the old curly-quote bytes hold a comma inside a field too. Extra fields
// and missing ones stay as they were.
TEST(BarcodingRun, CommaFieldsWithAndWithoutQuotes) {
    RunFixture f;
    EXPECT_TRUE(f.run("List.txt", "Name,Address,ZIP\n"
                                  "Ann,\xD2" "12 Elm St, Apt 5\xD3,12345-6789\n"
                                  "Bo,7 Oak Ave,23456-7890,extra\n"
                                  "Cy,9 Elm St\n"
                                  "Di,\"4 Elm St, Apt 9\",34567-8901\n"));
    // Cy has only two fields and so no ZIP: the empty barcode and serial follow those two fields.
    // Bo's extra field stays before the added ones.
    EXPECT_EQ(f.readText(f.path), "Name,Address,ZIP,barcode,serial\n"
                                  "Ann,\xD2" "12 Elm St, Apt 5\xD3,12345-6789,\"" + bars("000000001", "12345678905") +
                                  "\",\"000000001\"\n"
                                  "Bo,7 Oak Ave,23456-7890,extra,\"" + bars("000000002", "23456789007") +
                                  "\",\"000000002\"\n"
                                  "Cy,9 Elm St,\"\",\"\"\n"
                                  "Di,\"4 Elm St, Apt 9\",34567-8901,\"" + bars("000000003", "34567890109") +
                                  "\",\"000000003\"\n");
    // Cy's missing ZIP is the one skipped record.
    EXPECT_NE(f.report().find("1 record had a blank or improper zip code"), std::string::npos) << f.report();
}

TEST(BarcodingRun, RewriteKeepsLineBreaksAndMode) {
    std::string lf;  // the list as rewritten with LF line ends
    // The LF run is done first and its output becomes the reference. The CR and CRLF runs must
    // give the same text with every '\n' replaced by their own line end.
    for (const std::string end : {"\n", "\r", "\r\n"}) {
        RunFixture f;
        f.path = f.documents() + "List.txt";
        f.writeText(f.path, "Name,Zip" + end + "Ann,123456789" + end + "Bo,bad" + end);
        // The list is given mode 0600 so the test can check that rewriting keeps the file's
        // permissions.
        std::filesystem::permissions(f.path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        f.runPath();
        const std::string text = f.readText(f.path);
        if (end == "\n") {
            lf = text;
            // 24 is the length of "Name,Zip,barcode,serial\n". The three '\n' are the header and
            // the two records.
            EXPECT_EQ(lf.substr(0, 24), "Name,Zip,barcode,serial\n");
            EXPECT_EQ(std::count(lf.begin(), lf.end(), '\n'), 3);
        } else {
            std::string want;
            for (char ch : lf) want += ch == '\n' ? end : std::string(1, ch);
            EXPECT_EQ(text, want);
        }
        EXPECT_EQ(std::filesystem::status(f.path).permissions() & std::filesystem::perms::mask,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
}

// The run pumps events while it works; Quit or closing the window meanwhile must not free
// the list under it, and takes effect once the run has ended.
TEST(BarcodingRun, QuitDuringTheRunTakesEffectAfterIt) {
    RunFixture f;
    TMainWindow w(f.state);
    f.state.services.progress = &w.progress();
    f.path = f.documents() + "List.txt";
    f.writeText(f.path, "Name,Zip\nAnn,123456789\nBo,234567890\n");
    f.ui.onModal("TImbSetUpDlog", [](ModalDialog&) { return int(mrOk); });
    f.ui.openWith(f.path);
    f.ui.onModal("TVerifyIMBDlog", [](ModalDialog& d) {
        return dynamic_cast<TVerifyIMBDlog&>(d).model().finish() ? int(mrOk) : int(common::platform::mrCancel);
    });
    int waits = 0;
    // duringWait is called each time the run pumps events. There, Quit and a window close must
    // both be held off: the close is refused, no quit reaches the shell, and the settings still
    // exist.
    f.ui.duringWait = [&] {
        ++waits;
        w.action("Quit1")->trigger();
        QCloseEvent close;
        QApplication::sendEvent(&w, &close);
        EXPECT_FALSE(close.isAccepted());
        EXPECT_EQ(f.shell.quits, 0);
        EXPECT_FALSE(f.state.OstrandPrefsSettings.empty());
    };
    w.action("AddBarcodestoaFile1")->trigger();
    EXPECT_GT(waits, 0);
    // The Quit that was held off takes effect once the run has written the list.
    EXPECT_EQ(f.shell.quits, 1);
    EXPECT_EQ(f.readText(f.path).substr(0, 24), "Name,Zip,barcode,serial\n");  // the run finished
    EXPECT_NE(f.readText(f.path).find("\"000000001\""), std::string::npos);

    // Idle, Quit ends at once.
    f.ui.duringWait = nullptr;
    w.action("Quit1")->trigger();
    // With no run in progress, Quit reaches the shell at once and the count becomes 2.
    EXPECT_EQ(f.shell.quits, 2);
}

TEST(BarcodingRun, CommaListKeepsEmbeddedQuotesWhenFieldsAreFilled) {
    RunFixture f;
    f.run("list.csv", "\"Ann \"\"The Ace\"\"\",123 Main St,123456789,old bars,\n"
                      "Bo,7 Oak Ave,234567890,,\n",
          [](VerifyImbModel& m) {
              // The existing fourth and fifth columns, given here as indices 3 and 4, are chosen
              // as the barcode and serial fields. Every field of a rewritten row is then quoted,
              // and the doubled quotes inside Ann's name are kept.
              m.choose(fbBarcode, 3);
              m.choose(fbSerialWrite, 4);
          });
    EXPECT_EQ(f.readText(f.path), "\"Ann \"\"The Ace\"\"\",\"123 Main St\",\"123456789\",\"" +
                                      bars("000000001", "12345678923") + "\",\"000000001\"\n" +
                                      "\"Bo\",\"7 Oak Ave\",\"234567890\",\"" + bars("000000002", "23456789007") +
                                      "\",\"000000002\"\n");
}

TEST(BarcodingRun, TabAndBarLists) {
    {
        RunFixture f;
        f.run("list.txt", "Name\tAddress\tZip\tBarcode\n\"Ann\"\t123 Main St\t12345-6789\told\n"
                          "Bo\t9 Elm St\t12345 6789\t\n");
        // In a tab list, the "12345 6789" with a space is no ZIP. Bo's fields are left empty and
        // unquoted, and "Ann" keeps its quotes.
        EXPECT_EQ(f.readText(f.path), "Name\tAddress\tZip\tBarcode\tserial\n\"Ann\"\t123 Main St\t12345-6789\t" +
                                          bars("000000001", "12345678923") + "\t000000001\n" +
                                          "Bo\t9 Elm St\t12345 6789\t\t\n");
    }
    {
        RunFixture f;
        // With serial option 1, every record gets the same serial, which is reported as the
        // Mailing ID, and the counter advances by one for the whole run.
        f.state.OstrandPrefsSettings.set(prefs_line::kSerialOption, "1");
        f.run("list.txt", "Name|Address|Postal|\nAnn|123 Main St|123456789|\nBo|5 Elm St|123456789\n");
        // The two barcodes share serial 000000001 and differ only in their routing codes.
        const std::string b1 = bars("000000001", "12345678923"), b2 = bars("000000001", "12345678905");
        EXPECT_EQ(f.readText(f.path), "Name|Address|Postal|barcode|serial|\nAnn|123 Main St|123456789|" + b1 +
                                          "|000000001|\nBo|5 Elm St|123456789|" + b2 + "|000000001|\n");
        EXPECT_EQ(f.report(), std::string("2 barcodes have been added to list.txt.\r\r") + kWizard +
                                  "Mailing ID (serial number) for this mailing.\r"
                                  "The Mailing ID for this mailing is: 000000001.");
        // A single Mailing ID was used, so the counter moves from 1 to 2.
        EXPECT_EQ(f.counter(), "2");
    }
}

// A bar list whose first line holds ZIP is a tab-merge list: values are appended after a
// TAB; a quoted field of a tab list keeps its quotes, so a quoted ZIP is no ZIP.
TEST(BarcodingRun, BarListWithZipAndQuotedTabFields) {
    {
        RunFixture f;
        f.run("list.txt", "Name|Address|Zip|\nAnn|123 Main St|123456789|\n");
        // A first line that holds "Zip" makes this bar-separated list a tab-merge list.
        EXPECT_EQ(f.state.list.inputKind, "Ascii Tab-Merge");
        EXPECT_EQ(f.readText(f.path), "Name|Address|Zip|\tbarcode\tserial\nAnn|123 Main St|123456789|\t" +
                                          bars("000000001", "12345678923") + "\t000000001\n");
    }
    {
        RunFixture f;
        f.run("list.txt", "Name\tAddress\tZip\nAnn\t123 Main St\t\"123456789\"\nBo\t5 Elm St\t123456789\n");
        // The quoted ZIP leaves Ann without a barcode. Bo therefore receives serial 000000001,
        // because no serial was used for Ann.
        EXPECT_EQ(f.readText(f.path), "Name\tAddress\tZip\tbarcode\tserial\nAnn\t123 Main St\t\"123456789\"\t\t\n"
                                      "Bo\t5 Elm St\t123456789\t" + bars("000000001", "12345678905") + "\t000000001\n");
    }
}

TEST(BarcodingRun, SeparateFileHasOneLinePerRecord) {
    RunFixture f;
    // Save mode 1 leaves the list as it is and writes the barcodes to Barcode.txt in Documents.
    f.state.OstrandPrefsSettings.set(prefs_line::kSaveMode, "1");
    const std::string list = "Name,Address,Zip,Zip4\nAnn,123 Main St,12345,6789\nBo,\"9 Elm\",bad,\n"
                             "\"Cy\",4 Oak St,12345,6789\n";
    f.run("list.txt", list);
    EXPECT_EQ(f.readText(f.path), list);
    EXPECT_EQ(f.readText(f.documents() + "Barcode.txt"),
              "barcode,serial\n" + bars("000000001", "12345678923") + ",000000001\n\"\",\"\"\n\"" +
                  bars("000000002", "12345678904") + "\",\"000000002\"\n");
    EXPECT_EQ(f.report().substr(0, f.report().find('\r')),
              "2 barcodes for list.txt have been saved in " + f.documents() + "Barcode.txt.");
}

TEST(BarcodingRun, SeparateFileNameAskedFor) {
    RunFixture f;
    f.state.OstrandPrefsSettings.set(prefs_line::kSaveMode, "1");
    // With this file-name setting the run asks for the output file in a save dialog.
    f.state.OstrandPrefsSettings.set(prefs_line::kFileName, "1");
    const std::string out = f.root + "/codes.txt";
    f.ui.saveWith(out);
    f.run("list.txt", "A\t12 Main St\t123456789\n");
    ASSERT_EQ(f.ui.saveRequests.size(), 1u);
    EXPECT_EQ(f.ui.saveRequests[0].title, "Choose a file (or name a new file) for the barcodes:");
    // The list has no header line, so the file holds only the barcode and serial, separated by a
    // tab.
    EXPECT_EQ(f.readText(out), bars("000000001", "12345678912") + "\t000000001\n");

    RunFixture g;
    g.state.OstrandPrefsSettings.set(prefs_line::kSaveMode, "1");
    g.state.OstrandPrefsSettings.set(prefs_line::kFileName, "1");
    // Cancelling the save dialog stops the run before any serial is given, so the counter stays at
    // 1.
    g.ui.saveWith(std::nullopt);
    g.run("list.txt", "A\t12 Main St\t123456789\n");
    EXPECT_TRUE(g.ui.messages.empty());  // cancelled: no run, no report
    EXPECT_EQ(g.counter(), "1");
}

TEST(BarcodingRun, DeliveryPointField) {
    RunFixture f;
    // ZIP 123456789 with delivery point 01 has the check digit 4.
    f.run("list.txt", "Name,Zip,DP\nA,123456789,1\nB,123456789,014\nC,123456789,015\nD,123456789,0123\n"
                      "E,123456789,\nF,123456789,7a\n");
    const std::string text = f.readText(f.path);
    // A field of "1" is padded to "01". "014" is taken as "01" followed by its check digit 4.
    EXPECT_NE(text.find("A,123456789,1,\"" + bars("000000001", "12345678901") + "\""), std::string::npos);
    EXPECT_NE(text.find("B,123456789,014,\"" + bars("000000002", "12345678901") + "\""), std::string::npos);
    EXPECT_NE(text.find("C,123456789,015,\"\",\"\""), std::string::npos);
    // C's wrong check digit 5, D's four digits, E's blank and F's "7a" make up the four records
    // skipped for their delivery point.
    EXPECT_EQ(f.report().substr(0, f.report().find("\r\r")),
              "2 barcodes have been added to list.txt.\r"
              "4 records had blank or improper delivery point codes and were skipped.");
}

TEST(BarcodingRun, SerialCounterWrapsBeforeItsLimit) {
    RunFixture f;
    // With a 9-digit Mailer ID the serial has six digits. The counter 999998 gives the first
    // record 999998, and the second record wraps to 000001, leaving 2 stored.
    f.setRunSettings("123456789", "0", "999998");
    f.run("list.txt", "A\t12 Main St\t123456789\nB\t13 Main St\t123456789\n");
    EXPECT_EQ(f.readText(f.path), "A\t12 Main St\t123456789\t" + bars("999998", "12345678912", "123456789") +
                                      "\t999998\nB\t13 Main St\t123456789\t" +
                                      bars("000001", "12345678913", "123456789") + "\t000001\n");
    EXPECT_EQ(f.counter(), "2");
    // Because of the wrap, the lowest piece ID reported is 000001 and the highest is 999998.
    EXPECT_NE(f.report().find("The lowest piece ID for this mailing is: 000001.\r"
                              "The highest piece ID for this mailing is: 999998."),
              std::string::npos);
}

TEST(BarcodingRun, SerialsFromTheList) {
    RunFixture f;
    // Serial option 2 takes each record's serial from its Serial field, so the counter of 500 is
    // left untouched.
    f.setRunSettings("123456789", "2", "500");
    f.run("list.txt", "Name,Address,Zip,Serial\nA,12 Main St,123456789,42\nB,13 Main St,123456789,\n"
                      "C,14 Main St,123456789,1234567\nD,15 Main St,123456789,x1\nE,16 Main St,123456789,000043\n");
    const std::string text = f.readText(f.path);
    // No serial field is added or written; only a barcode field.
    EXPECT_EQ(text.substr(0, text.find('\n')), "Name,Address,Zip,Serial,barcode");
    EXPECT_NE(text.find("A,12 Main St,123456789,42,\"" + bars("000042", "12345678912", "123456789") + "\""),
              std::string::npos);
    EXPECT_EQ(f.report(), std::string("2 barcodes have been added to list.txt.\r"
                                      "3 records had blank or improper serial numbers and were skipped.\r\r") +
                              kWizard + "lowest and highest piece IDs for this mailing.\r" +
                              "The lowest piece ID for this mailing is: 000042.\r"
                              "The highest piece ID for this mailing is: 000043.");
    EXPECT_EQ(f.counter(), "500");
}

TEST(BarcodingRun, EndorsementLineSetsTheBarcodeIdentifier) {
    RunFixture f;
    // With endorsement lines on, the OEL field picks the barcode identifier. In this list
    // "***ECRLOT" gives 10 and "**5-DIGIT" gives 20, in place of the default 00.
    f.state.OstrandPrefsSettings.set(prefs_line::kOels, "t");
    f.run("list.txt", "Name,Address,Zip,OEL\nA,12 Main St,123456789,***ECRLOT C001\n"
                      "B,13 Main St,123456789,**5-DIGIT 12345\n");
    const std::string text = f.readText(f.path);
    EXPECT_NE(text.find(bars("000000001", "12345678912", "123456", "10")), std::string::npos);
    EXPECT_NE(text.find(bars("000000002", "12345678913", "123456", "20")), std::string::npos);
}

TEST(BarcodingRun, DbaseFieldsWrittenInPlace) {
    RunFixture f;
    const std::vector<std::pair<std::string, int>> fields = {
        {"NAME", 10}, {"ADDRESS", 20}, {"ZIP", 9}, {"BARCODE", 70}, {"SERIAL", 9}};
    // Each record starts with its deletion flag: a space for a live record and '*' for a deleted
    // one.
    const std::string live1 = " " + padded("Ann", 10) + padded("123 Main St", 20) + "123456789" +
                              padded("old", 70) + padded("x", 9);
    const std::string deleted = "*" + padded("Gone", 10) + padded("1 Main St", 20) + "123456789" + padded("", 70) +
                                padded("", 9);
    // Bo's ZIP is only five digits followed by spaces, so Bo is skipped, and Bo's old barcode and
    // serial are blanked.
    const std::string live2 = " " + padded("Bo", 10) + padded("9 Elm St", 20) + "12345    " + padded("old", 70) +
                              padded("7", 9);
    const std::string table = dbfTable(fields, {live1, deleted, live2});
    f.run("list.dbf", table);
    const std::string want1 = " " + padded("Ann", 10) + padded("123 Main St", 20) + "123456789" +
                              padded(bars("000000001", "12345678923"), 70) + "000000001";
    const std::string want2 = " " + padded("Bo", 10) + padded("9 Elm St", 20) + "12345    " + padded("", 70) +
                              padded("", 9);
    std::string expected = table;
    // In the dBase layout, records begin after a 32-byte file header, one 32-byte descriptor for
    // each of the five fields and a terminator byte. The deleted record, at one record length past
    // the header, is expected unchanged.
    const std::size_t header = 32 + 32 * 5 + 1;
    expected.replace(header, live1.size(), want1);
    expected.replace(header + 2 * live1.size(), live2.size(), want2);
    EXPECT_EQ(f.readText(f.path), expected);
    // The count is printed as "1 barcodes": the word does not change for a single barcode.
    EXPECT_EQ(f.report().substr(0, f.report().find('\r')), "1 barcodes have been added to list.dbf.");
    EXPECT_NE(f.report().find("1 record had a blank or improper zip code and was skipped."), std::string::npos);
}

TEST(BarcodingRun, PaveListGivesATstFile) {
    RunFixture f;
    // The first line is a header that is copied as it is.
    const std::string header = "HEADER RECORD " + std::string(130, 'h');
    auto record = [](const std::string& zip5, const std::string& zip4, const std::string& dp) {
        // The fixed part of each record is 67 + 28 + 2 + 5 + 4 + 2 = 108 characters, ending with
        // the ZIP, ZIP+4 and delivery point.
        return padded("JOHN Q PUBLIC", 67) + padded("SPRINGFIELD", 28) + "IL" + zip5 + zip4 + dp;
    };
    const std::string r1 = record("12345", "6789", "01") + "TAIL 031 MORE";
    const std::string r2 = record("23456", "7890", "05");
    const std::string r3 = record("2345 ", "7890", "05") + "T";
    ASSERT_EQ(r2.size(), 108u);
    f.path = f.documents() + "mail.set";
    f.writeText(f.path, header + "\n" + r1 + "\n" + r2 + "\n" + r3 + "\n");
    f.writeText(f.documents() + "mail.tst", "an earlier result");
    // mail.tst already exists, so the run asks before replacing it. Answering No keeps the earlier
    // result.
    f.ui.answer(Answer::No);
    f.ui.openWith(f.path);
    fileReader(f.state);
    EXPECT_EQ(f.ui.texts(), std::vector<std::string>{"mail.tst already exists. Do you want to replace it with the "
                                                     "barcoded list?"});
    EXPECT_EQ(f.readText(f.documents() + "mail.tst"), "an earlier result");

    f.ui.answer(Answer::Ok);
    f.ui.openWith(f.path);
    fileReader(f.state);
    // The 20-character tracking code is identifier 00, service type 300, Mailer ID 123456 and the
    // serial.
    const std::string t1 = "00300123456000000001", t2 = "00300123456000000002";
    // After its first 108 characters, each record gets the tracking code and then the 11-digit
    // routing code made of ZIP, ZIP+4 and delivery point, followed by the rest of the record. r3's
    // "2345 " ZIP is invalid, so r3 gets 31 spaces instead.
    EXPECT_EQ(f.readText(f.documents() + "mail.tst"),
              header + "\n" + r1.substr(0, 108) + t1 + "12345678901" + "TAIL 031 MORE\n" + r2 + t2 + "23456789005\n" +
                  r3.substr(0, 108) + std::string(31, ' ') + "T\n");
    EXPECT_EQ(f.report().substr(0, f.report().find('\r')), "2 barcodes have been added to mail.tst.");
}

TEST(BarcodingRun, WorkbookCells) {
    FakeWorkbook wb({{"S", {{"NAME", "ADDRESS", "ZIP", "BARCODE"}, {"A", "12 Main St", "123456789", "x"},
                           {"B", "9 Elm", "", "old"}}, 2}});
    RunFixture f;
    f.state.list.openWorkbook = [&](const std::string&) { return std::make_unique<WorkbookHandle>(wb); };
    f.run("list.xlsx", "");
    EXPECT_EQ(wb.cellText(1, 4), "BARCODE");  // the header row is not written
    EXPECT_EQ(wb.cellText(2, 4), bars("000000001", "12345678912"));
    // Besides skipping the header row, the run clears the barcode cell of a record that has no
    // ZIP.
    EXPECT_EQ(wb.cellText(3, 4), "");  // a record without a barcode is cleared
    // The workbook is saved once, to the list's own path.
    EXPECT_EQ(wb.savedTo, std::vector<std::string>{f.path});
    EXPECT_EQ(f.report().substr(0, f.report().find('\r')), "1 barcodes have been added to list.xlsx.");

    // A save that fails is reported as such, never as barcodes added.
    wb.failSave = true;
    RunFixture g;
    g.state.list.openWorkbook = [&](const std::string&) { return std::make_unique<WorkbookHandle>(wb); };
    g.run("list.xlsx", "");
    // When the save fails, the only thing shown is this message. No report of barcodes added
    // appears.
    EXPECT_EQ(g.ui.texts(), std::vector<std::string>{
                                "Sorry, Ostrand could not save the barcodes in the file list.xlsx. It may be open in "
                                "another application, locked or marked read-only. You may correct the problem and "
                                "re-run the file."});
}

TEST(BarcodingRun, RealWorkbookRoundTrip) {
    RunFixture f;
    f.path = f.documents() + "list.xlsx";
    std::filesystem::copy_file(std::string(TM_TEST_DATA_DIR) + "/list.xlsx", f.path);
    f.runPath();
    auto wb = common::platform::Workbook::open(f.path);
    EXPECT_EQ(wb->cellText(1, 5), "BARCODE");
    // In the sample workbook, BARCODE is the fifth column, and each record's cell there receives
    // its barcode.
    EXPECT_EQ(wb->cellText(2, 5), bars("000000001", "12345678923"));
    EXPECT_EQ(wb->cellText(3, 5), bars("000000002", "23456789005"));
    EXPECT_EQ(wb->cellText(2, 1), "Ann Lee");
}

TEST(BarcodingRun, SetupsThatCannotMakeBarcodesStopTheRun) {
    const std::string list = "A\t12 Main St\t123456789\n";
    {
        // Standard Mail with traditional ACS and TRSR 2 has no service type.
        RunFixture f;
        // Mail class 1 with ACS type 2 and notification 5 gives no service type, so the run stops
        // before touching the list.
        f.state.OstrandPrefsSettings.set(prefs_line::kMailClass, "1");
        f.state.OstrandPrefsSettings.set(prefs_line::kAcsType, "2");
        f.state.OstrandPrefsSettings.set(prefs_line::kNotification, "5");
        EXPECT_FALSE(f.run("list.txt", list));
        EXPECT_EQ(f.ui.texts(), std::vector<std::string>{
                                    "Sorry, Ostrand cannot make barcodes with the choices saved in the Intelligent "
                                    "Barcode Setup screen: they give no USPS service type. Please go through the setup "
                                    "again and check your class of mail, address correction and notification options."});
        EXPECT_EQ(f.readText(f.path), list);
    }
    // A class of mail that is none of the four, or a Mailer ID of another length, is the
    // file's damage, named as such, and the list is left as it was.
    const std::pair<std::size_t, const char*> damaged[] = {
        {prefs_line::kMailClass, "9"}, {prefs_line::kMailClass, "x"}, {prefs_line::kMailClass, "-1"},
        {prefs_line::kMailerId, "12345"}};
    for (const auto& [line, value] : damaged) {
        RunFixture f;
        f.state.OstrandPrefsSettings.set(line, value);
        try {
            f.run("list.txt", list);
            ADD_FAILURE() << value << " was taken for line " << line;
        } catch (const common::SettingsDamaged& e) {
            // The message names the damaged line counting from 1, so it shows `line` + 1.
            EXPECT_NE(std::string(e.what()).find("The settings file prefs.dat is damaged: its line " +
                                                 std::to_string(line + 1)),
                      std::string::npos)
                << e.what();
        }
        EXPECT_EQ(f.readText(f.path), list);
    }
    {
        // No Mailer ID given yet.
        RunFixture f;
        f.state.OstrandPrefsSettings.set(prefs_line::kMailerId, "");
        // With no Mailer ID, the run ends after one message and the list is left as it was.
        EXPECT_FALSE(f.run("list.txt", list));
        EXPECT_EQ(f.ui.texts().size(), 1u);
        EXPECT_EQ(f.readText(f.path), list);
    }
}

TEST(BarcodingRun, DamagedSerialCounterStopsTheRun) {
    // A counter past any serial would overflow when advanced; it is reported, not used.
    const std::string list = "A\t12 Main St\t123456789\n";
    for (const char* counter : {"9223372036854775807", "12ab", "-4", "0", "12 ", "12345678901234567890"}) {
        RunFixture f;
        f.setRunSettings("123456", "0", counter);
        EXPECT_FALSE(f.run("list.txt", list));
        SCOPED_TRACE(counter);
        ASSERT_EQ(f.ui.texts().size(), 1u);
        EXPECT_NE(f.ui.texts()[0].find("prefs.dat is damaged: its line 11"), std::string::npos) << f.ui.texts()[0];
        EXPECT_EQ(f.readText(f.path), list);
        // The damaged counter stays in the settings as it was and is not replaced.
        EXPECT_EQ(f.state.OstrandPrefsSettings.get(prefs_line::kSerialCounter), counter);
    }
}

TEST(BarcodingRun, FailedWriteIsReportedAsAFailure) {
    RunFixture f;
    f.path = f.documents() + "list.txt";
    f.writeText(f.path, "A\t12 Main St\t123456789\n");
    common::platform::ListHold hold(f.path);
    measureList(f.state, f.path);
    identifyColumns(f.state);
    // Something takes the list's place before the barcodes are saved.
    std::filesystem::remove(f.path);
    std::filesystem::create_directory(f.path);
    const std::string counterBefore = f.counter();
    EXPECT_FALSE(inputRdr(f.state, hold));
    EXPECT_EQ(f.ui.texts(), std::vector<std::string>{
                                "Sorry, Ostrand could not save the barcodes in the file list.txt. It is not a regular "
                                "file that can be replaced. You may correct the problem and re-run the file."});
    EXPECT_TRUE(f.report().empty());
    // The serial that never reached the list is given again by the next run.
    EXPECT_EQ(f.state.OstrandPrefsSettings.get(prefs_line::kSerialCounter), "1");
    EXPECT_EQ(f.counter(), counterBefore);
    std::filesystem::remove(f.path);
    f.writeText(f.path, "A\t12 Main St\t123456789\n");
    common::platform::ListHold again(f.path);
    measureList(f.state, f.path);
    identifyColumns(f.state);
    EXPECT_TRUE(inputRdr(f.state, again));
    // The next run reuses serial 1 and leaves the counter at 2.
    EXPECT_EQ(f.counter(), "2");
}

namespace {

// One list of each kind the run writes barcodes into.
constexpr const char* kWrittenKinds[] = {"list.txt", "list.dbf", "list.xlsx"};

// The list `name` (one of kWrittenKinds) in Documents, as f.path.
void placeList(RunFixture& f, const std::string& name) {
    f.path = f.documents() + name;
    // The xlsx is copied from the test data, the dbf is built with a 65-wide BARCODE field, and
    // the text list is one tab-separated record.
    if (name == "list.xlsx")
        std::filesystem::copy_file(std::string(TM_TEST_DATA_DIR) + "/list.xlsx", f.path);
    else if (name == "list.dbf")
        f.writeText(f.path, dbfTable({{"ADDRESS", 20}, {"ZIP", 9}, {"BARCODE", 65}},
                                     {" " + padded("12 Main St", 20) + "123456789" + std::string(65, ' ')}));
    else
        f.writeText(f.path, "A\t12 Main St\t123456789\n");
}

}  // namespace

// A list its owner marked read-only is refused before the run, whatever its kind, also
// for the superuser.
TEST(BarcodingRun, ReadOnlyListsAreNotWritten) {
    for (const char* name : kWrittenKinds) {
        SCOPED_TRACE(name);
        RunFixture f;
        placeList(f, name);
        const std::string before = common::platform::readFile(f.path);
        ::chmod(f.path.c_str(), 0444);
        EXPECT_FALSE(f.runPath());
        EXPECT_EQ(f.ui.texts(), std::vector<std::string>{"Sorry, Ostrand could not save the barcodes in the file " +
                                                         std::string(name) +
                                                         ". It is marked read-only. You may correct the problem and "
                                                         "re-run the file."});
        // The refused list is left byte for byte as it was.
        EXPECT_EQ(common::platform::readFile(f.path), before);
    }
}

// The run holds its list from before reading it until it has written it back, whatever
// its kind: a second run started meanwhile (here while the first has its columns
// confirmed) says which list is in use and reads nothing, the first's barcodes reach the
// list, and the list is let go when the run ends.
TEST(BarcodingRun, TheListIsHeldUntilItIsWrittenBack) {
    for (const char* name : kWrittenKinds) {
        SCOPED_TRACE(name);
        RunFixture f;
        placeList(f, name);
        const std::string before = common::platform::readFile(f.path);
        // The message names the held list by its canonical path.
        const std::string held = std::filesystem::canonical(f.path).string();
        bool refused = false;
        // The callback runs while the first run's verification dialog is open. At that point a
        // second run on the same list must be refused and the list must still be unchanged.
        EXPECT_TRUE(f.runPath([&](VerifyImbModel&) {
            RunFixture second;
            second.ui.openWith(f.path);
            refused = !fileReader(second.state);
            EXPECT_EQ(second.ui.texts(),
                      std::vector<std::string>{"Ostrand could not read " + std::string(name) + ". The list \"" + held +
                                               "\" is in use by another program, which may be changing it. Please "
                                               "wait until that program has finished with it, then try again."});
            EXPECT_EQ(common::platform::readFile(f.path), before);
        }));
        EXPECT_TRUE(refused);
        EXPECT_NE(f.report().find("barcodes have been added to " + std::string(name)), std::string::npos);
        EXPECT_NE(common::platform::readFile(f.path), before);
        // Taking a new hold throws if the first run still holds the list.
        EXPECT_NO_THROW(common::platform::ListHold{f.path}) << "the run did not let the list go";
    }
}

// A list another program wrote after the run read it, in place or by putting a new file
// in its place, is not replaced, whatever its kind: the run says so and gives no serial.
TEST(BarcodingRun, AListChangedSinceItWasReadIsKept) {
    enum Writer { InPlace, Replacing };
    const std::string theirs = "Name,Zip\nTheirs,12345\n";
    for (const char* name : kWrittenKinds)
        for (const Writer writer : {InPlace, Replacing}) {
            SCOPED_TRACE(std::string(name) + (writer == InPlace ? " in place" : " replaced"));
            RunFixture f;
            placeList(f, name);
            EXPECT_FALSE(f.runPath([&](VerifyImbModel&) {
                // One writer truncates and rewrites the same file. The other puts a new file in
                // the list's place.
                if (writer == InPlace)
                    std::ofstream(f.path, std::ios::binary | std::ios::trunc) << theirs;
                else
                    common::platform::writeFileAtomic(f.path, theirs);
            }));
            EXPECT_EQ(f.ui.texts(), std::vector<std::string>{
                                        "Sorry, Ostrand could not save the barcodes in the file " + std::string(name) +
                                        ". It was changed by another program since it was read, so it is kept as that "
                                        "program left it. You may correct the problem and re-run the file."});
            EXPECT_EQ(common::platform::readFile(f.path), theirs);
            // No serial was given, so the counter is still 1.
            EXPECT_EQ(f.counter(), "1");
        }
}

// A folder no file may be saved in is named as the cause, for the list and for a separate
// file. The superuser may write any folder, so the message is checked from the cause the
// file layer gives for the system's refusal.
TEST(BarcodingRun, AFolderThatCannotBeWrittenIsNamed) {
    for (const int error : {EACCES, EROFS}) {
        // EACCES and EROFS produce the same folder message, and that message is then wrapped by
        // both the list message and the output-file message.
        const std::string cause = common::platform::writeCause("/lists/mail/list.txt", error);
        EXPECT_EQ(cause, "Its folder /lists/mail is locked or marked read-only, so no file can be saved in it.");
        EXPECT_EQ(couldNotSaveBarcodes("/lists/mail/list.txt", cause),
                  "Sorry, Ostrand could not save the barcodes in the file list.txt. Its folder /lists/mail is locked "
                  "or marked read-only, so no file can be saved in it. You may correct the problem and re-run the "
                  "file.");
        EXPECT_EQ(couldNotCreate(cause), "Ostrand could not create this output file. Its folder /lists/mail is "
                                         "locked or marked read-only, so no file can be saved in it.");
    }
    // Without a cause, only the plain sentence remains.
    EXPECT_EQ(couldNotCreate(""), "Ostrand could not create this output file.");
    // The superuser can write into a 0555 folder, so the live run below is skipped for that user.
    if (::geteuid() == 0) return;
    RunFixture f;
    const std::string folder = f.documents() + "locked/";
    std::filesystem::create_directory(folder);
    f.path = folder + "list.txt";
    f.writeText(f.path, "A\t12 Main St\t123456789\n");
    ::chmod(folder.c_str(), 0555);
    EXPECT_FALSE(f.runPath());
    ::chmod(folder.c_str(), 0755);
    const std::string cause = common::platform::writeCause(f.path, EACCES);
    EXPECT_EQ(f.ui.texts(), std::vector<std::string>{couldNotSaveBarcodes(f.path, cause)});
}

TEST(BarcodingRun, ReportTexts) {
    RunCounts k;
    k.barcodes = 0;
    k.zipSkips = 1;
    k.deliveryPointSkips = 2;
    k.serialSkips = 1;
    // Each count picks the singular or plural wording. A count of 0 barcodes still gets its line.
    EXPECT_EQ(runReport(k, "list.txt", false, "list.txt", "123456"),
              "0 barcodes have been added to list.txt.\r"
              "1 record had a blank or improper zip code and was skipped.\r"
              "2 records had blank or improper delivery point codes and were skipped.\r"
              "1 record had a blank or improper serial number and was skipped.");
    // The ZIP of a record joins its zip5 and zip4 columns into nine digits.
    EXPECT_EQ(recordZip({"12345", "6789"}, [] {
                  ImbColumns c;
                  c.zip5Column = 0;
                  c.zip4Column = 1;
                  return c;
              }()),
              "123456789");
    // Spaces around the field are dropped and a single digit is padded, so " 7 " becomes "07".
    EXPECT_EQ(deliveryPointFromField(" 7 ", "123456789"), "07");
    // With an empty ZIP, the three-digit form gives no delivery point.
    EXPECT_EQ(deliveryPointFromField("014", ""), "");
}
