// The real Tallymark program started unattended in a fresh home: it sorts, prints and writes
// back by itself, and ends with an exit code that says whether the run did its job.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/line_list.h"
#include "common/platform/files.h"
#include "common/platform/fresh_home.h"
#include "common/platform/tests/xlsx_of.h"
#include "common/tests/barcode_scan.h"
#include "common/tests/pdf_words.h"
#include "tallymark/startup/app.h"

using namespace tallymark;

namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string errors;
};

// The real program with TALLYMARK_UNATTENDED=1 in a fresh home; it must end by itself.
// The after-sort batch prints into files in `pdfFolder` (the home's print folder when
// empty); no printer is asked for.
// `inChild` runs in the started process before the program (a file-size limit, say).
// `startFolder`, when given, is the folder the program is started in.
ProgramRun runProgram(const QProcessEnvironment& env, const QStringList& arguments,
                      const std::function<void()>& inChild = {}, const std::string& startFolder = "");

ProgramRun runUnattended(const common::platform::testing::FreshHome& home, const QStringList& arguments,
                         const std::string& pdfFolder = "", const std::function<void()>& inChild = {},
                         const std::string& startFolder = "") {
    QProcessEnvironment env = home.environment();
    env.insert(kUnattendedVariable, "1");
    env.insert("PDF_PRINTER_FOLDER", QString::fromStdString(pdfFolder.empty() ? home.paths.home + "/print" : pdfFolder));
    return runProgram(env, arguments, inChild, startFolder);
}

// The real program in `env`; it must end by itself.
ProgramRun runProgram(const QProcessEnvironment& env, const QStringList& arguments,
                      const std::function<void()>& inChild, const std::string& startFolder) {
    QProcess p;
    p.setProcessEnvironment(env);
    if (!startFolder.empty()) p.setWorkingDirectory(QString::fromStdString(startFolder));
    if (inChild) p.setChildProcessModifier(inChild);
    p.start(TALLYMARK_EXECUTABLE, arguments);
    const bool ended = p.waitForFinished(60000);
    if (!ended) p.kill();
    EXPECT_TRUE(ended) << "the program did not end";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    return {p.exitCode(), p.readAllStandardError().toStdString()};
}

// The home the main job sorts in: the sample lists and a mailer filled in as a user would.
void makeMainJobHome(const common::platform::testing::FreshHome& home) {
    const QString resources = QFileInfo(TALLYMARK_EXECUTABLE).dir().filePath("resources");
    QProcess script;
    script.start("bash", {TM_SOURCE_DIR "/scripts/main-job-home.sh", QString::fromStdString(home.paths.home), resources});
    ASSERT_TRUE(script.waitForFinished(60000));
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
}

// One line of a settings file set by hand.
struct SettingsEdit {
    const char* file;
    std::size_t line;
    const char* value;
};

// Applies the edits to the home's settings files, or to the bundled copies of those it
// has not got yet.
void editSettings(const common::platform::testing::FreshHome& home, const std::vector<SettingsEdit>& edits) {
    const std::string defaults =
        QFileInfo(TALLYMARK_EXECUTABLE).dir().filePath("resources/defaultsettings/").toStdString();
    for (const SettingsEdit& e : edits) {
        const std::string settings = home.paths.appDataRoot + "/Tallymark/tables/" + e.file;
        common::LineList lines;
        lines.load(common::platform::fileExists(settings) ? settings : defaults + e.file);
        lines.set(e.line, e.value);
        lines.save(settings);
    }
}

}  // namespace


// Started with a list and NOWARN (any case), Tallymark reads, sorts and saves the print file without a
// box and ends by itself.
TEST(TallymarkProgram, NowarnSortsAListAndEnds) {
    const common::platform::testing::FreshHome home;
    const QString h = QString::fromStdString(home.paths.home);
    const std::string list = h.toStdString() + "/list.txt";
    {
        std::ofstream out(list, std::ios::binary);
        out << "Name,Company,Address,City,State,ZIP,Tray,Group,Endorsement\n";
        for (int i = 0; i < 12; ++i) out << "Name " << i << ",,1 Main St,Columbus,OH,4321" << i % 10 << "-1234,,,\n";
    }
    const ProgramRun run = runUnattended(home, {QString::fromStdString(list), "nowarn"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    common::LineList printFile;
    printFile.load(h.toStdString() + "/.local/share/Tallymark/tmprint");
    EXPECT_EQ(printFile.get(1), "12");  // pieces
    EXPECT_EQ(printFile.get(2), "0");   // rejects

    // The fresh home got its folders and settings files.
    const std::string settings = h.toStdString() + "/.local/share/Tallymark/tables/";
    for (const char* name : {"mailtype.dat", "mailer.dat", "per.dat", "extras.dat", "prefs.dat", "statement.dat",
                             "fonts.dat", "zonechrt.dat"})
        EXPECT_TRUE(common::platform::fileExists(settings + name)) << name;
    EXPECT_TRUE(common::platform::folderExists(h.toStdString() + "/.local/share/Tallymark/mailers"));
}

// A list named from the folder the program is started in is read there, and the sort is
// written back into that same file.
TEST(TallymarkProgram, AListNamedFromTheStartingFolderIsSortedInPlace) {
    const common::platform::testing::FreshHome home;
    const std::string folder = home.paths.home + "/mail";
    common::platform::makeFolders(folder);
    std::string before = "Name,Company,Address,City,State,ZIP,Tray,Group,Endorsement\n";
    for (int i = 0; i < 12; ++i)
        before += "Name " + std::to_string(i) + ",,1 Main St,Columbus,OH,4321" + std::to_string(i % 10) + "-1234,,,\n";
    common::platform::writeFileAtomic(folder + "/list.txt", before);

    const ProgramRun run = runUnattended(home, {"list.txt", "NOWARN"}, "", {}, folder);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    common::LineList printFile;
    printFile.load(home.paths.home + "/.local/share/Tallymark/tmprint");
    EXPECT_EQ(printFile.get(1), "12");
    const common::LineList after = common::LineList::fromText(common::platform::readFile(folder + "/list.txt"));
    ASSERT_EQ(after.count(), 13u);
    EXPECT_NE(after.toText(), before);
    EXPECT_FALSE(common::platform::fileExists(home.paths.documents + "/list.txt"));
}

// The main job's home: the sample list sorted with the mailer that the script fills in as
// a user would in Mailer Information. Every tray's tag carries its ZIP and its barcode, and
// no word of the tags overprints another or leaves its card.
TEST(TallymarkProgram, TheMainJobsSampleMailerCompletesEveryTag) {
    const common::platform::testing::FreshHome home;
    ASSERT_NO_FATAL_FAILURE(makeMainJobHome(home));
    const std::string print = home.root + "/print";
    const ProgramRun run =
        runUnattended(home, {QString::fromStdString(home.paths.documents + "/Tallymark Sample.xls"), "NOWARN"}, print);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    common::LineList mailer;
    mailer.load(home.paths.appDataRoot + "/Tallymark/tables/mailer.dat");
    EXPECT_EQ(mailer.get(3), "43215");
    EXPECT_EQ(mailer.get(7), "123456");

    const std::string tags = print + "/Tallymark Tray Tags.pdf";
    const auto words = common::testing::readPdfWords(tags);
    ASSERT_EQ(words.failure, "");
    // A tag whose label has no ZIP (a mixed-ADC tray of a mailer without an entry post
    // office is labelled "MXD " alone) has no key and no barcode.
    long tagsWithoutKey = 0;
    std::set<std::string> keys;
    for (const auto& w : words.words) {
        tagsWithoutKey += w.text == "Tray";
        if (w.text.size() == 10 && w.text.find_first_not_of("0123456789") == std::string::npos) {
            keys.insert("I2/5:" + w.text);
            --tagsWithoutKey;
        }
    }
    EXPECT_GT(keys.size(), 0u);
    EXPECT_EQ(tagsWithoutKey, 0) << "a tag without its key";
    const auto scanned = common::testing::scanPdf(tags);
    EXPECT_EQ(std::set<std::string>(scanned.begin(), scanned.end()), keys) << "every key carries its barcode";
    EXPECT_EQ(common::testing::overprintedWords(words), std::vector<std::string>());
    EXPECT_EQ(common::testing::wordsOffCards(words, {54, 306}, 36, 252, 144), std::vector<std::string>());
}

// Unattended, settings edited by hand so that the instructions and the tags cannot be
// printed: the batch says why, prints the other reports and the run fails.
TEST(TallymarkProgram, UnattendedRunThatRefusesReportsFails) {
    struct Case {
        std::vector<SettingsEdit> edits;
        const char* said;
        std::vector<const char*> leftOut;
    } cases[] = {
        // Intelligent Mail tags without the Mailer ID.
        {{{"fonts.dat", 7, "2"}, {"mailer.dat", 7, ""}},
         "You must fill in your USPS Mailer ID and your company name",
         {"Tallymark Tray Tags.pdf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        const common::platform::testing::FreshHome home;
        ASSERT_NO_FATAL_FAILURE(makeMainJobHome(home));
        // The first start writes the settings files; the second sorts with them edited.
        const std::string print = home.root + "/print";
        const QString list = QString::fromStdString(home.paths.documents + "/Tallymark Sample.xls");
        ASSERT_EQ(runUnattended(home, {list, "NOWARN"}, home.root + "/first").exitCode, 0);
        editSettings(home, c.edits);

        const ProgramRun run = runUnattended(home, {list, "NOWARN"}, print);
        EXPECT_EQ(run.exitCode, 1) << run.errors;
        EXPECT_NE(run.errors.find(c.said), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find("Tallymark sorted Tallymark Sample.xls, but could not print the reports of the sort."),
                  std::string::npos)
            << run.errors;
        EXPECT_TRUE(common::platform::fileExists(print + "/Tallymark Qualification Report.pdf"));
        for (const char* name : c.leftOut) EXPECT_FALSE(common::platform::fileExists(print + "/" + name)) << name;
    }
}

// Unattended, settings edited by hand into values their lines cannot hold end the start
// with exit 1, the message said once (a damaged number was said at the start and again by
// the sort) and no abort (a 20-digit advertising percentage overflowed the postage).
TEST(TallymarkProgram, UnattendedStartOnDamagedSettingsFailsSayingSoOnce) {
    struct Case {
        std::vector<SettingsEdit> edits;
        const char* said;
    } cases[] = {
        {{{"mailtype.dat", 7, "x"}}, "The settings file mailtype.dat is damaged: its line 8 should hold a number from 1 to 1000000."},
        {{{"mailtype.dat", 7, ""}}, "The settings file mailtype.dat is damaged: its line 8 should hold a number from 1 to 1000000."},
        {{{"fonts.dat", 2, "0"}}, "The settings file fonts.dat is damaged: its line 3 should hold a number from 1 to 15."},
        {{{"mailtype.dat", 1, "2"}, {"mailtype.dat", 3, "2"}, {"mailtype.dat", 4, "1"}, {"mailtype.dat", 5, "4.48"},
          {"per.dat", 2, "99999999999999999999"}},
         "The settings file per.dat is damaged: its line 3 should hold a number from 0 to 100."},
        {{{"mailer.dat", 7, "123456 "}}, "The settings file mailer.dat is damaged: its line 8 should hold a Mailer ID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        const common::platform::testing::FreshHome home;
        ASSERT_NO_FATAL_FAILURE(makeMainJobHome(home));
        const QString list = QString::fromStdString(home.paths.documents + "/Tallymark Sample.xls");
        editSettings(home, c.edits);
        const ProgramRun run = runUnattended(home, {list, "NOWARN"});
        EXPECT_EQ(run.exitCode, 1) << run.errors;
        const std::size_t at = run.errors.find(c.said);
        EXPECT_NE(at, std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find(c.said, at + 1), std::string::npos) << run.errors;
    }
}

// Unattended, a list that cannot be sorted ends the program with a failure and the
// message on the error output, naming the cause; no box waits for an answer. The last
// line says what became of the list.
TEST(TallymarkProgram, UnattendedRunsThatCannotSortFail) {
    const std::string header = "Name,Company,Address,City,State,ZIP\n";
    std::string shortZips = header;
    for (int i = 0; i < 12; ++i) shortZips += "Name " + std::to_string(i) + ",,1 Main St,Columbus,OH,432\n";
    const char* kNothingSorted = "Tallymark ended without sorting a list.\n";
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;  // written when `make`
        bool make;
        const char* mode;
        std::string said;
        std::string closing;  // the last line
    } cases[] = {
        {"empty file", "list.txt", "", true, "NOSTOP", "because the file is empty", kNothingSorted},
        {"garbage", "list.txt", std::string("\x01\x02\0\xff garbage", 12), true, "NOSTOP", "non-text characters",
         kNothingSorted},
        {"missing path", "missing.txt", "", false, "NOSTOP", "Tallymark could not read missing.txt. It does not exist.",
         kNothingSorted},
        // The reader takes a list without records as nothing read: no box, as for a cancelled open.
        {"header only", "list.txt", header, true, "NOSTOP", "",
         "Tallymark ended without sorting a list: no records were found in list.txt.\n"},
        {"header only, no warnings", "list.txt", header, true, "NOWARN", "",
         "Tallymark ended without sorting a list: no records were found in list.txt.\n"},
        {"every ZIP code rejected, no warnings", "list.txt", shortZips, true, "NOWARN", "",
         "Tallymark ended without sorting a list: it read 12 records from list.txt and rejected 12 for "
         "insufficient zip codes. Note that nonbarcoded mailings of letters and flats, and all parcel mailings, "
         "require complete 5-digit or 9-digit zip codes.\n"},
        {"damaged workbook", "list.xlsx", "PK\x03\x04 not really a workbook", true, "NOSTOP",
         "Tallymark could not read list.xlsx. The workbook \"list.xlsx\" is damaged", kNothingSorted},
    };
    for (const Case& c : cases) {
        const common::platform::testing::FreshHome home;
        const std::string path = home.paths.home + "/" + c.file;
        if (c.make) std::ofstream(path, std::ios::binary) << c.bytes;
        const ProgramRun run = runUnattended(home, {QString::fromStdString(path), c.mode});
        EXPECT_EQ(run.exitCode, 1) << c.name << ": " << run.errors;
        EXPECT_NE(run.errors.find(c.said), std::string::npos) << c.name << ": " << run.errors;
        EXPECT_TRUE(run.errors.ends_with(c.closing)) << c.name << ": " << run.errors;
        EXPECT_EQ(run.errors.find("already open in another application"), std::string::npos) << c.name;
    }

    // Links that lead to no file.
    for (const char* target : {"gone.txt", "loop.txt"}) {
        const common::platform::testing::FreshHome home;
        const std::string link = home.paths.home + "/" + target;
        ASSERT_EQ(::symlink(target == std::string("gone.txt") ? "nowhere.txt" : "loop.txt", link.c_str()), 0);
        const ProgramRun run = runUnattended(home, {QString::fromStdString(link), "NOSTOP"});
        EXPECT_EQ(run.exitCode, 1) << run.errors;
        EXPECT_NE(run.errors.find(std::string("Tallymark could not read ") + target + ". It is a link that leads nowhere"),
                  std::string::npos)
            << run.errors;
    }

    // A folder named like a list, and no list at all.
    const common::platform::testing::FreshHome home;
    const QString folder = QString::fromStdString(home.paths.home) + "/folder.txt";
    QDir().mkpath(folder);
    ProgramRun run = runUnattended(home, {folder, "NOSTOP"});
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    run = runUnattended(home, {});
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_NE(run.errors.find("without a list to sort"), std::string::npos) << run.errors;
}

// Unattended, a pipe or device named as the list is refused at once; a list marked
// read-only, or one whose rewrite passes a file-size limit, is sorted and left as it
// was; each run fails with the cause on the error output.
TEST(TallymarkProgram, UnattendedRunsOnFilesThatCannotBeReadOrWrittenFail) {
    {
        const common::platform::testing::FreshHome home;
        const std::string pipe = home.paths.home + "/list.csv", device = home.paths.home + "/zero.csv";
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        ASSERT_EQ(::symlink("/dev/zero", device.c_str()), 0);
        for (const std::string& path : {pipe, device}) {
            const ProgramRun run = runUnattended(home, {QString::fromStdString(path), "NOSTOP"});
            EXPECT_EQ(run.exitCode, 1) << run.errors;
            EXPECT_NE(run.errors.find(common::platform::fileName(path) +
                                      ". It is a device or a pipe, not a file that holds a list."),
                      std::string::npos)
                << run.errors;
        }
    }
    // Records long enough that the list is the largest file the run writes.
    std::string original = "Name,Company,Address,City,State,ZIP,Tray,Group,Endorsement\n";
    for (int i = 0; i < 70; ++i)
        original += "Name " + std::to_string(i) + std::string(9000, 'n') + ",,1 Main St,Columbus,OH,4321" +
                    std::to_string(i % 10) + "-1234,,,\n";
    const std::size_t limit = original.size() * 2 / 3;
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only" : "file-size limit");
        const common::platform::testing::FreshHome home;
        const std::string list = home.paths.home + "/list.txt";
        std::ofstream(list, std::ios::binary) << original;
        if (readOnly) ::chmod(list.c_str(), 0444);
        const ProgramRun run = runUnattended(home, {QString::fromStdString(list), "NOWARN"}, "", [readOnly, limit] {
            struct rlimit fileSize {};
            fileSize.rlim_cur = fileSize.rlim_max = readOnly ? RLIM_INFINITY : limit;
            ::setrlimit(RLIMIT_FSIZE, &fileSize);
        });
        EXPECT_EQ(run.exitCode, 1) << run.errors;
        const std::string cause = readOnly ? "It is marked read-only."
                                           : "It would be larger than the file-size limit this program runs under "
                                             "allows.";
        EXPECT_NE(run.errors.find("Sorry, Tallymark could not save the sorted list in the file list.txt. " + cause +
                                  " The file has not been changed."),
                  std::string::npos)
            << run.errors;
        // What was done and what was not.
        EXPECT_TRUE(run.errors.ends_with("Tallymark sorted list.txt and printed its reports, but could not write the "
                                         "results back to the list. " +
                                         cause + "\n"))
            << run.errors;
        EXPECT_EQ(common::platform::readFile(list), original);
    }
}

// Unattended, IDATA and a mode the program does not know start the Sort Wizard, whose
// screens nobody answers: nothing is sorted and the run fails.
TEST(TallymarkProgram, UnattendedWizardRunsFail) {
    for (const char* mode : {"IDATA", "idata", "SORT"}) {
        const common::platform::testing::FreshHome home;
        const std::string list = home.paths.home + "/list.txt";
        std::string text = "Name,Company,Address,City,State,ZIP,Tray,Group,Endorsement\n";
        for (int i = 0; i < 12; ++i) text += "Name " + std::to_string(i) + ",,1 Main St,Columbus,OH,43215-1234,,,\n";
        std::ofstream(list, std::ios::binary) << text;
        const ProgramRun run = runUnattended(home, {QString::fromStdString(list), mode});
        EXPECT_EQ(run.exitCode, 1) << mode << ": " << run.errors;
        EXPECT_NE(run.errors.find("The Mailing Categories dialog cannot be answered in an unattended run."),
                  std::string::npos)
            << mode << ": " << run.errors;
        EXPECT_NE(run.errors.find("The Sort Wizard's screens cannot be answered in an unattended run"),
                  std::string::npos)
            << mode;
        EXPECT_NE(run.errors.find("Tallymark ended without sorting a list."), std::string::npos) << mode;
        EXPECT_FALSE(common::platform::fileExists(home.paths.home + "/.local/share/Tallymark/tmprint")) << mode;
        EXPECT_EQ(common::platform::readFile(list), text) << mode;
    }
}

// Unattended, a workbook of several sheets is sorted only from the sheet named after
// NOSTOP: no one can choose in the sheet selector. Otherwise the last line says why
// nothing was sorted, and what to do.
TEST(TallymarkProgram, UnattendedRunsOnAWorkbookOfSeveralSheetsSortTheNamedSheet) {
    std::vector<std::vector<std::string>> rows = {{"Name", "Company", "Address", "City", "State", "ZIP"}};
    for (int i = 0; i < 12; ++i)
        rows.push_back({"Name " + std::to_string(i), "", "1 Main St", "Columbus", "OH", "43215-1234"});
    const std::string book =
        common::platform::testing::xlsxOf({{"Mailing", rows}, {"Notes", {{"Kept by the office"}}}});
    const std::string cannotChoose =
        "Tallymark ended without sorting a list: two-sheets.xlsx has more than one sheet (\"Mailing\" and "
        "\"Notes\"), and an unattended run cannot choose one";
    const std::string nameIt = ". Name the sheet as the third argument after NOSTOP: tallymark LIST NOSTOP SHEET.\n";
    const struct Case {
        QStringList modeAndSheet;
        std::string closing;  // the last line; "" when the list is sorted
    } cases[] = {
        {{"NOWARN"}, cannotChoose + "; NOWARN takes no sheet name" + nameIt},
        {{"NOWARN", "Mailing"}, cannotChoose + "; NOWARN takes no sheet name" + nameIt},
        {{"NOSTOP"}, cannotChoose + nameIt},
        {{"NOSTOP", "List"},
         "Tallymark ended without sorting a list: two-sheets.xlsx has no sheet named \"List\"; its sheets are "
         "\"Mailing\" and \"Notes\". Name one of them as the third argument after NOSTOP.\n"},
        {{"NOSTOP", "mailing"}, ""},
    };
    for (const Case& c : cases) {
        const std::string trace = c.modeAndSheet.join(" ").toStdString();
        const common::platform::testing::FreshHome home;
        const std::string list = home.paths.home + "/two-sheets.xlsx";
        std::ofstream(list, std::ios::binary) << book;
        const ProgramRun run = runUnattended(home, QStringList{QString::fromStdString(list)} + c.modeAndSheet);
        const std::string printFile = home.paths.home + "/.local/share/Tallymark/tmprint";
        if (c.closing.empty()) {
            EXPECT_EQ(run.exitCode, 0) << trace << ": " << run.errors;
            EXPECT_TRUE(common::platform::fileExists(printFile)) << trace;
            continue;
        }
        EXPECT_EQ(run.exitCode, 1) << trace << ": " << run.errors;
        EXPECT_TRUE(run.errors.ends_with(c.closing)) << trace << ": " << run.errors;
        EXPECT_FALSE(common::platform::fileExists(printFile)) << trace;
        EXPECT_EQ(common::platform::readFile(list), book) << trace;
    }
}

// Unattended, reports whose PDF files cannot be written: the message on the error output,
// the batch stops at the first, the list is still sorted and written back, and the
// program fails.
TEST(TallymarkProgram, UnattendedRunThatCannotPrintFails) {
    const common::platform::testing::FreshHome home;
    const std::string h = home.paths.home;
    const std::string list = h + "/list.txt";
    std::string original = "Name,Company,Address,City,State,ZIP,Tray,Group,Endorsement\n";
    for (int i = 0; i < 12; ++i)
        original += "Name " + std::to_string(i) + ",,1 Main St,Columbus,OH,4321" + std::to_string(i % 10) + "-1234,,,\n";
    std::ofstream(list, std::ios::binary) << original;
    std::ofstream(h + "/plain", std::ios::binary) << "not a folder";
    const std::string folder = h + "/plain/print";
    const ProgramRun run = runUnattended(home, {QString::fromStdString(list), "NOWARN"}, folder);
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    const std::string said = "\"Tallymark Postage Statement\" could not be printed: the folder \"" + folder +
                             "\" for its PDF file cannot be made.";
    EXPECT_NE(run.errors.find(said), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("could not be printed"), run.errors.rfind("could not be printed")) << run.errors;
    EXPECT_TRUE(run.errors.ends_with("Tallymark sorted list.txt, but could not print the reports of the sort.\n"))
        << run.errors;
    EXPECT_EQ(run.errors.find("without sorting"), std::string::npos) << run.errors;
    common::LineList printFile;
    printFile.load(h + "/.local/share/Tallymark/tmprint");
    EXPECT_EQ(printFile.get(1), "12");
    EXPECT_NE(common::platform::readFile(list), original);  // written back with its trays
}

// A Periodicals mailing whose advertising percentage no postage amount can carry ends the
// run with exit code 1 and a message that says so, never with an abort.
TEST(TallymarkProgram, AnAmountBeyondTheMoneyRuleEndsWithAMessage) {
    const common::platform::testing::FreshHome home;
    ASSERT_NO_FATAL_FAILURE(makeMainJobHome(home));
    const std::string settings = home.paths.appDataRoot + "/Tallymark/tables/";
    const std::string defaults = QFileInfo(TALLYMARK_EXECUTABLE).dir().filePath("resources/defaultsettings/").toStdString();
    common::LineList mailType, per;
    mailType.load(defaults + "mailtype.dat");
    per.load(defaults + "per.dat");
    mailType.set(1, "2");  // Periodicals
    mailType.set(3, "2");  // flats
    mailType.set(4, "1");  // a weight entered,
    mailType.set(5, "4");  // 4 ounces
    per.set(2, "99999999999999999999");
    mailType.save(settings + "mailtype.dat");
    per.save(settings + "per.dat");
    const ProgramRun run =
        runUnattended(home, {QString::fromStdString(home.paths.documents + "/Tallymark Sample.xls"), "NOWARN"});
    EXPECT_EQ(run.exitCode, 1);
    // Refused where the setting is read, or stopped where the amount is worked out.
    EXPECT_TRUE(run.errors.find("per.dat") != std::string::npos || run.errors.find("is too large") != std::string::npos)
        << run.errors;
}

// A machine with no screen: no display and no platform named. Unattended, the run does its
// whole job there; on the minimal platform too, every report with its text. A run that
// needs someone at a screen says so in one sentence and fails; none ends in an abort.
TEST(TallymarkProgram, RunsOnAMachineWithNoScreen) {
    const std::string needsScreen =
        "Tallymark cannot start: it needs a screen to show its windows, and none was found (neither DISPLAY nor "
        "WAYLAND_DISPLAY is set); start it from a desktop session, or set TALLYMARK_UNATTENDED=1 to run it "
        "unattended with no screen.\n";
    const std::string noFonts =
        "Tallymark cannot start: no font was found on the platform \"offscreen\", so nothing it prints or shows "
        "would have its text; install fonts.\n";
    struct Case {
        const char* name;
        const char* platform;  // nullptr: none named
        bool unattended;
        QStringList arguments;  // after the list
        int exitCode;
        const char* errors;  // the whole error output; nullptr: the run sorted and printed
        bool noFontsInstalled = false;
    } cases[] = {
        {"unattended", nullptr, true, {"NOWARN"}, 0, nullptr},
        {"unattended, NOSTOP", nullptr, true, {"NOSTOP"}, 0, nullptr},
        {"at no screen", nullptr, false, {"NOWARN"}, 1, needsScreen.c_str()},
        {"at no screen, no list", nullptr, false, {}, 1, needsScreen.c_str()},
        {"minimal, unattended", "minimal", true, {"NOWARN"}, 0, nullptr},
        {"minimal, which no one sees", "minimal", false, {"NOSTOP"}, 0, nullptr},
        {"a system without fonts", nullptr, true, {"NOWARN"}, 1, noFonts.c_str(), true},
    };
    const std::string text = [] {
        std::string t = "Name,Company,Address,City,State,ZIP,Tray,Group,Endorsement\n";
        for (int i = 0; i < 12; ++i) t += "Name " + std::to_string(i) + ",,1 Main St,Columbus,OH,43215-1234,,,\n";
        return t;
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const common::platform::testing::FreshHome home;
        const std::string list = home.paths.home + "/list.txt";
        std::ofstream(list, std::ios::binary) << text;
        QProcessEnvironment env = home.environment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", kUnattendedVariable}) env.remove(name);
        if (c.platform) env.insert("QT_QPA_PLATFORM", c.platform);
        if (c.unattended) env.insert(kUnattendedVariable, "1");
        if (c.noFontsInstalled) {
            const std::string config = home.paths.home + "/no-fonts.conf";
            std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << home.paths.home
                                  << "/fc-cache</cachedir></fontconfig>\n";
            env.insert("FONTCONFIG_FILE", QString::fromStdString(config));
        }
        const std::string print = home.paths.home + "/print";
        env.insert("PDF_PRINTER_FOLDER", QString::fromStdString(print));
        const QStringList arguments = c.arguments.isEmpty() ? QStringList() : QStringList{QString::fromStdString(list)} + c.arguments;
        const ProgramRun run = runProgram(env, arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.errors;
        if (c.errors) {
            EXPECT_EQ(run.errors, c.errors);
            EXPECT_EQ(common::platform::readFile(list), text);
            EXPECT_FALSE(common::platform::folderExists(print) && !QDir(QString::fromStdString(print)).isEmpty());
            continue;
        }
        EXPECT_NE(common::platform::readFile(list), text) << "the list was not written back";
        const QStringList pdfs = QDir(QString::fromStdString(print)).entryList({"*.pdf"});
        EXPECT_EQ(pdfs.size(), 4) << pdfs.join(", ").toStdString();
        for (const QString& pdf : pdfs) {
            const common::testing::PdfWords words = common::testing::readPdfWords(print + "/" + pdf.toStdString());
            EXPECT_EQ(words.failure, "") << pdf.toStdString();
            EXPECT_FALSE(words.words.empty()) << pdf.toStdString() << " has no text";
        }
    }
}
