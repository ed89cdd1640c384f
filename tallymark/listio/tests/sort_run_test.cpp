// A sort's write-back as the programs meet it: a write killed part-way, a list that
// cannot be replaced, and the real Ostrand started from a sort to barcode the list.

#include <QProcess>
#include <QThread>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/platform/file_holds.h"
#include "common/platform/printer.h"
#include "common/platform/programs.h"
#include "common/text_records.h"
#include "tallymark/listio/tests/sort_run_fixture.h"
#include "tallymark/reports/master_print.h"
#include "tallymark/startup/settings_files.h"
#include "tallymark/startup/tag_fonts_model.h"
#include "tallymark/statements/batch_rows.h"

namespace tallymark::testing {
namespace {

using common::platform::Answer;
using common::platform::readFile;

class KilledWrite : public WriterFixture {
protected:
    std::string bigList() const {
        std::string list;
        for (int i = 0; i < 20000; ++i)
            list += "Name " + std::to_string(i) + "\t" + std::to_string(i) + " Main St\t" +
                    std::to_string(43201 + i % 20) + "\n";
        return list;
    }
};

// The writing process: run by the test below in a process of its own, under a file-size
// limit that stops it part-way, as a full disk or a crash would.
TEST_F(KilledWrite, ChildWritesTheList) {
    const QByteArray target = qgetenv("TM_KILLED_WRITE_LIST");
    if (target.isEmpty()) GTEST_SKIP() << "only run by KilledWrite.LeavesTheListAsItWas";
    const std::string p = target.toStdString();
    readSkippingDialog(p);
    std::vector<GroupRow> groups;
    for (int z = 0; z < 20; ++z) groups.push_back({43201 + z, 1000, 0, 1});
    makeTables(s, "SNAF", {container("5DG", "C1", 20000)}, {package(1, "LABEL", 20000)}, groups);
    struct rlimit limit{};
    limit.rlim_cur = limit.rlim_max = bigList().size() / 2;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    writeSortedText(s);
}

TEST_F(KilledWrite, LeavesTheListAsItWas) {
    const std::string list = bigList();
    const std::string p = write("big.txt", list);
    ::chmod(p.c_str(), 0600);  // a private list
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TM_KILLED_WRITE_LIST", QString::fromStdString(p));
    child.setProcessEnvironment(env);
    child.start(QString::fromStdString(std::filesystem::canonical("/proc/self/exe").string()),
                {"--gtest_filter=KilledWrite.ChildWritesTheList"});
    ASSERT_TRUE(child.waitForFinished(120000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "the write was not stopped";
    EXPECT_EQ(readFile(p), list);
    // What the killed write left beside the list is as private as the list.
    int copies = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(p).parent_path())) {
        if (e.path().filename().string()[0] != '.') continue;
        ++copies;
        EXPECT_EQ(e.status().permissions() & std::filesystem::perms::mask,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    EXPECT_EQ(copies, 1);
}

std::string twelveRecords() {
    std::string list = "Name,ZIP\n";
    for (int i = 0; i < 12; ++i) list += "Name " + std::to_string(i) + "," + std::to_string(43201 + i) + "\n";
    return list;
}

// A list its owner marked read-only is read and sorted, and not replaced; the list of a
// name at the system's limit is.
TEST(SortWriteBack, AReadOnlyListIsKeptAndTheTablesAreEmptied) {
    const std::string list = twelveRecords();
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only" : "long name");
        SortRun f;
        const std::string name = readOnly ? std::string("list.txt") : std::string(251, 'n') + ".txt";
        const std::string path = f.documents() + name;
        std::ofstream(path, std::ios::binary) << list;
        if (readOnly) ::chmod(path.c_str(), 0444);
        f.s.arguments = {path};
        f.ui.openWith(path);
        f.ui.onModal("TVerifyDlog", [](common::platform::ModalDialog&) { return common::platform::mrOk; });
        f.ui.answer(Answer::Yes);  // below the minimum: sort anyway
        SortOneFileClick(f.s, f.hooks);
        EXPECT_EQ(f.wrote, !readOnly);
        EXPECT_EQ(readFile(path) == list, readOnly);
        ASSERT_EQ(f.ui.messages.size(), 2u);
        if (readOnly)
            EXPECT_EQ(f.ui.messages[1].text,
                      "Sorry, Tallymark could not save the sorted list in the file " + name +
                          ". It is marked read-only. The file has not been changed. You may correct the problem "
                          "and re-sort the file.");
        EXPECT_EQ(f.s.pieces.pieceZipKey, std::vector<int32_t>{0});
        EXPECT_EQ(f.s.sort.containerLevel.size(), 1u);
        EXPECT_TRUE(f.s.list.inputKind.empty());
    }
}

// Unattended, a list that cannot be replaced ends the program with a failing exit code.
TEST(SortWriteBack, UnattendedAReadOnlyListFails) {
    const std::string list = twelveRecords();
    SortRun g;
    const std::string path = g.documents() + "list.txt";
    std::ofstream(path, std::ios::binary) << list;
    ::chmod(path.c_str(), 0444);
    g.sortQuietly(path);
    EXPECT_FALSE(g.wrote);
    EXPECT_EQ(readFile(path), list);
    EXPECT_EQ(g.s.exitCode, 1);
}

// Two runs on one list: a run that finds the list held by another (Ostrand barcoding it)
// says which list is in use and fails; a list another program wrote while the sort ran is
// not replaced and keeps that program's contents. Neither run reports success then.
TEST(SortWriteBack, AListInUseOrChangedMeanwhileIsNotReplaced) {
    const std::string list = twelveRecords();
    const std::string theirs = list + "Name 12,43213\n";
    enum Other { HoldsIt, WritesItInPlace, ReplacesIt };
    for (const Other other : {HoldsIt, WritesItInPlace, ReplacesIt}) {
        SCOPED_TRACE(other);
        SortRun g;
        const std::string path = g.documents() + "list.txt";
        std::ofstream(path, std::ios::binary) << list;
        std::optional<common::platform::ListHold> otherRun;
        if (other == HoldsIt) otherRun.emplace(path);
        g.hooks.MasterPrint = [&](State&) {
            if (other == WritesItInPlace) std::ofstream(path, std::ios::binary) << theirs;
            if (other == ReplacesIt) common::platform::writeFileAtomic(path, theirs);
        };
        g.sortQuietly(path);
        EXPECT_FALSE(g.wrote);
        EXPECT_EQ(g.s.exitCode, 1);
        EXPECT_EQ(readFile(path), other == HoldsIt ? list : theirs);
        ASSERT_FALSE(g.ui.messages.empty());
        EXPECT_EQ(g.ui.messages.back().text,
                  other == HoldsIt
                      ? "Tallymark could not read list.txt. The list \"" + otherRun->file() +
                            "\" is in use by another program, which may be changing it. Please wait until that "
                            "program has finished with it, then try again."
                      : "Sorry, Tallymark could not save the sorted list in the file list.txt. It was changed by "
                        "another program since it was read, so it is kept as that program left it. The file has not "
                        "been changed. You may correct the problem and re-sort the file.");
        otherRun.reset();
        EXPECT_NO_THROW(common::platform::ListHold{path}) << "the run did not let the list go";
    }
}

// Two runs on one data folder: the serials the other run gave after this one started are
// not given again, whatever this run saved of fonts.dat meanwhile: its start-up save
// landing late, or the Tag Fonts dialog's OK with the serial left as shown. This sort's
// trays follow them. A serial the user typed in Tag Fonts is theirs.
TEST(SortWriteBack, TraySerialsGivenByAnotherRunAreNotGivenAgain) {
    enum Meanwhile { Nothing, StartupSave, TagFontsOk, TagFontsTyped };
    struct Case {
        Meanwhile late;
        long long first;
    };
    for (const Case c : {Case{Nothing, 546}, Case{StartupSave, 546}, Case{TagFontsOk, 546}, Case{TagFontsTyped, 700}}) {
        SCOPED_TRACE(c.late);
        SortRun g;
        const std::string fonts = g.s.folders.SettingsFolder + "fonts.dat";
        auto serialOnDisk = [&] { return common::LineList::fromText(readFile(fonts)).get(8); };
        ASSERT_EQ(g.s.settings.TagFontSettings.nextTraySerial(), 1);
        TagFontsModel dialog(g.s);
        dialog.Tag = 1;
        dialog.FormShow();  // opened before the other run's sort
        EXPECT_EQ(dialog.firsttray.text, "1");
        common::LineList onDisk = common::LineList::fromText(readFile(fonts));
        onDisk.set(8, "546");  // the other run's 545 trays
        onDisk.save(fonts);
        if (c.late == Nothing) {
            // Opened now, the dialog shows the serial the other run left.
            TagFontsModel reopened(g.s);
            reopened.Tag = 1;
            reopened.FormShow();
            EXPECT_EQ(reopened.firsttray.text, "546");
        }
        if (c.late == StartupSave) migrateOtherSettings(g.s);
        if (c.late == TagFontsTyped) dialog.firsttray.text = "700";
        if (c.late == TagFontsOk || c.late == TagFontsTyped) ASSERT_EQ(dialog.press(common::platform::mrOk), common::platform::mrOk);
        EXPECT_EQ(serialOnDisk(), std::to_string(c.first));

        const std::string path = g.documents() + "list.txt";
        std::ofstream(path, std::ios::binary) << twelveRecords();
        g.sortQuietly(path);
        ASSERT_TRUE(g.wrote);
        const auto print = common::splitLines(readFile(g.s.folders.DataFolder + "tmprint"));
        EXPECT_EQ(print.at(0), "First tray " + std::to_string(c.first));
        const int containers = std::stoi(print.at(6)) - 1;
        ASSERT_GE(containers, 1);
        EXPECT_EQ(serialOnDisk(), std::to_string(c.first + containers));
    }
}

// "Sorting is complete" as the user leaves it: Skip Printing (which Escape presses), Print
// with the print dialog cancelled, or Print. The closing message speaks of the reports
// Tallymark just printed only when it printed some.
TEST(SortWriteBack, TheClosingMessageSaysWhetherReportsWerePrinted) {
    using common::platform::ModalDialog;
    using common::platform::PrintDialogResult;
    const std::string lead =
        "Tallymark has sorted the file named \"list.txt\".\r\rYou can now use that file for a mail merge in Word to "
        "print your labels or cards or envelopes. They will be printed in the correct order for bulk mailing and "
        "will match ";
    struct Case {
        const char* how;
        int selection;
        std::optional<PrintDialogResult> printDialog;
        const char* ending;
    };
    const Case cases[] = {
        {"Skip Printing", common::platform::mrCancel, std::nullopt,
         "the reports of this sort. No reports were printed; you can print them from the File menu."},
        {"print dialog cancelled", common::platform::mrOk, PrintDialogResult::Cancelled,
         "the reports of this sort. No reports were printed; you can print them from the File menu."},
        {"printed", common::platform::mrOk, PrintDialogResult::Ok, "the reports Tallymark just printed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        SortRun f;
        common::platform::RecordingPrinter printer;
        f.s.services.printer = &printer;
        f.hooks.MasterPrint = [](State& st) { MasterPrint(st, batchReports(st)); };
        // The instructions alone: no other report asks anything.
        for (int line = 6; line <= 9; ++line) f.s.settings.PrefsSettings.set(line, line == 7 ? "t" : "f");
        const std::string path = f.documents() + "list.txt";
        std::ofstream(path, std::ios::binary) << twelveRecords();
        f.s.arguments = {path};
        f.ui.openWith(path);
        f.ui.onModal("TVerifyDlog", [](ModalDialog&) { return common::platform::mrOk; });
        f.ui.answer(Answer::Yes);  // below the minimum: sort anyway
        f.ui.onModal("TPrintSelectDlog", [&c](ModalDialog&) { return c.selection; });
        if (c.printDialog) f.ui.onPrintDialog(*c.printDialog);
        SortOneFileClick(f.s, f.hooks);
        ASSERT_TRUE(f.wrote);
        EXPECT_TRUE(f.ui.allUsed());
        EXPECT_EQ(printer.log.empty(), c.printDialog != PrintDialogResult::Ok);
        ASSERT_FALSE(f.ui.messages.empty());
        EXPECT_EQ(f.ui.messages.back().text, lead + c.ending);
    }
}

// The list holds barcodes once every data line carries a 65-letter bar string.
bool barcoded(const std::string& path, std::size_t records) {
    static const std::regex bars("\"[ADFT]{65}\"");
    const auto lines = common::splitLines(readFile(path));
    if (lines.size() != records + 1) return false;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (!std::regex_search(lines[i], bars)) return false;
    return true;
}

TEST(ProgramsFromASort, OstrandBarcodesTheListTallymarkSorted) {
    common::platform::SystemProgramLauncher programs(OSTRAND_DIR);
    SortRun f(&programs);
    f.mailing("0", "0");  // Standard barcoded letters: SAL
    // What the started program sees: the same home and data folders, no display, no one
    // to answer its boxes.
    f.enter();
    const common::platform::testing::ScopedEnvironmentVariable unattended("OSTRAND_UNATTENDED", "1");

    const std::string list = f.documents() + "sorted list.txt";
    std::string text = "Name,Address,City,State,ZIP\n";
    const int records = 24;
    for (int i = 0; i < records; ++i)
        text += "Name " + std::to_string(i) + "," + std::to_string(10 + i) + " Main St,Columbus,OH," +
                std::to_string(43201 + i % 12) + "-" + std::to_string(2000 + i) + "\n";
    std::ofstream(list, std::ios::binary) << text;

    f.s.arguments.clear();
    f.ui.openWith(list);
    f.ui.onModal("TVerifyDlog", [](common::platform::ModalDialog&) { return common::platform::mrOk; });
    f.ui.answer(Answer::Yes);  // below the minimum: sort anyway
    f.ui.answer(Answer::Ok);   // add barcodes
    SortOneFileClick(f.s, f.hooks);
    ASSERT_TRUE(f.wrote);
    ASSERT_EQ(f.ui.messages.size(), 2u);
    EXPECT_NE(f.ui.messages[1].text.find("would you like to add barcodes to the file?"), std::string::npos);
    ASSERT_GT(programs.lastProcessId(), 0) << "Ostrand was not started";
    EXPECT_TRUE(common::platform::fileExists(f.s.folders.DataFolder + "tmostr"));

    // Ostrand runs by itself; wait for it to have barcoded the list (or to give up).
    bool done = false;
    for (int waited = 0; waited < 1200 && !done; ++waited) {
        done = barcoded(list, records);
        if (!done) QThread::msleep(100);
    }
    EXPECT_TRUE(done) << readFile(list);
    const auto lines = common::splitLines(readFile(list));
    EXPECT_EQ(lines[0].substr(0, 46), "Name,Address,City,State,ZIP,tray,group,endorse");
}

}  // namespace
}  // namespace tallymark::testing
