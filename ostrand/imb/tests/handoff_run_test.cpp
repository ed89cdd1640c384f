// A hand-off from Tallymark starts a barcoding run of the list it names, and Ostrand
// quits afterwards: through the program's logic with scripted dialogs, and through the
// real executable.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "common/handoff_fields.h"
#include "common/platform/file_holds.h"
#include "common/platform/files.h"
#include "common/platform/workbook.h"
#include "common/text_records.h"
#include "ostrand/startup/app.h"
#include "ostrand/startup/commands.h"
#include "ostrand/imb/encoder.h"
#include "ostrand/imb/imb_setup_dlog.h"
#include "ostrand/imb/verify_imb_dlog.h"
#include "ostrand/startup/tests/ostrand_fixture.h"

using namespace ostrand;
using common::platform::ModalDialog;
using common::platform::mrOk;
using common::platform::testing::FreshHome;
using ostrand::testing::OstrandFixture;

namespace {

const char* kList = "Name,Address,Zip,Zip4\nAnn,123 Main St,12345,6789\nBo,12 Elm St Apt 5,23456,7890\n";

std::string expectedList(const std::string& mailerId, const std::string& serviceType) {
    auto bars = [&](const std::string& serial, const std::string& routing) {
        return encodeImb("00" + serviceType + mailerId + serial, routing).value_or("?");
    };
    return "Name,Address,Zip,Zip4,barcode,serial\n"
           "Ann,123 Main St,12345,6789,\"" + bars("000000001", "12345678923") + "\",\"000000001\"\n"
           "Bo,12 Elm St Apt 5,23456,7890,\"" + bars("000000002", "23456789005") + "\",\"000000002\"\n";
}

}  // namespace

TEST(HandoffRun, BarcodesTheNamedListAndQuits) {
    OstrandFixture f;
    const std::string list = f.documents() + "sorted list.txt";
    f.writeText(list, kList);
    // Tallymark's fields: Mailer ID, mail type, full service, output and file choices,
    // the ZIP columns (none, 2, 3), no endorsement column, the list, no sheet.
    f.writeHandoff("\t654321\tFAL\t1\t0\t0\t-1\t2\t3\t-1\t" + list + "\t");
    f.start();
    ASSERT_TRUE(f.state.handoffMode);
    f.setRunSettings("111111");
    f.state.OstrandPrefsSettings.set(prefs_line::kSaveMode, "1");  // the run still writes into the list

    f.ui.onModal("TImbSetUpDlog", [](ModalDialog& d) {
        auto& m = dynamic_cast<TImbSetUpDlog&>(d).model();
        EXPECT_EQ(m.MailerID, "654321");
        EXPECT_EQ(m.service.index, isFull);
        return m.next() ? int(mrOk) : int(common::platform::mrCancel);
    });
    f.ui.onModal("TVerifyIMBDlog", [](ModalDialog& d) {
        auto& m = dynamic_cast<TVerifyIMBDlog&>(d).model();
        EXPECT_EQ(m.columns.zip5Column, 2);
        EXPECT_EQ(m.columns.zip4Column, 3);
        return m.finish() ? int(mrOk) : int(common::platform::mrCancel);
    });
    Timer1Timer(f.state);

    // First-Class, full service, no ACS: service type 260.
    EXPECT_EQ(f.readText(list), expectedList("654321", "260"));
    EXPECT_EQ(f.shell.quits, 1);
    EXPECT_TRUE(f.ui.allUsed());
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].text.substr(0, 46), "2 barcodes have been added to sorted list.txt.");
}

// Two runs on one data folder: the serials the other run gave after this one started are
// not given again, whatever this run saved of prefs.dat meanwhile: its start-up save landing
// late, or the IMb setup's Next with the serial left as shown. A serial the user typed in
// the setup is theirs.
TEST(HandoffRun, SerialsGivenByAnotherRunAreNotGivenAgain) {
    enum Meanwhile { WhileFieldsAreChecked, BeforeStartupSave, WhileSetupIsOpen, WhileSetupIsOpenUserTypes };
    struct Case {
        Meanwhile when;
        long long first;
    };
    for (const Case c : {Case{WhileFieldsAreChecked, 41}, Case{BeforeStartupSave, 41}, Case{WhileSetupIsOpen, 41},
                         Case{WhileSetupIsOpenUserTypes, 500}}) {
        SCOPED_TRACE(c.when);
        OstrandFixture f;
        const std::string list = f.documents() + "sorted list.txt";
        f.writeText(list, kList);
        f.writeHandoff("\t654321\tFAL\t0\t0\t0\t-1\t2\t3\t-1\t" + list + "\t");
        f.start();
        f.setRunSettings("654321");
        const std::string prefs = f.dataFolder() + "prefs.dat";
        // The other run gives serials 1 to 40.
        auto otherRun = [&] {
            common::LineList other = OstrandFixture::readLines(prefs);
            other.set(prefs_line::kSerialCounter, "41");
            other.save(prefs);
        };
        if (c.when == BeforeStartupSave) {
            // This run read a file whose serial options were still to be swapped; its
            // upgrade is saved after the other run's serials.
            f.state.OstrandPrefsSettings.set(prefs_line::kMigrationMarker, "1");
            otherRun();
            migratePrefsSettings(f.state, prefs_line::kLineCount);
            EXPECT_EQ(OstrandFixture::readLines(prefs).get(prefs_line::kMigrationMarker), "");
            EXPECT_EQ(OstrandFixture::readLines(prefs).get(prefs_line::kSerialCounter), "41");
        }
        f.ui.onModal("TImbSetUpDlog", [&](ModalDialog& d) {
            auto& m = dynamic_cast<TImbSetUpDlog&>(d).model();
            if (c.when == WhileSetupIsOpen || c.when == WhileSetupIsOpenUserTypes) otherRun();
            if (c.when == WhileSetupIsOpenUserTypes) m.serialNo = "500";
            return m.next() ? int(mrOk) : int(common::platform::mrCancel);
        });
        f.ui.onModal("TVerifyIMBDlog", [&](ModalDialog& d) {
            if (c.when == WhileFieldsAreChecked) otherRun();
            return dynamic_cast<TVerifyIMBDlog&>(d).model().finish() ? int(mrOk) : int(common::platform::mrCancel);
        });
        Timer1Timer(f.state);
        const std::string written = f.readText(list);
        auto serial = [](long long n) {
            const std::string digits = std::to_string(n);
            return ",\"" + std::string(9 - digits.size(), '0') + digits + "\"\n";
        };
        EXPECT_NE(written.find(serial(c.first)), std::string::npos) << written;
        EXPECT_NE(written.find(serial(c.first + 1)), std::string::npos) << written;
        EXPECT_EQ(OstrandFixture::readLines(prefs).get(prefs_line::kSerialCounter), std::to_string(c.first + 2));
    }
}

TEST(HandoffRun, StaleHandoffStartsNothing) {
    OstrandFixture f;
    f.writeHandoff("\t654321\tFAL\t1\t0\t0\t-1\t2\t3\t-1\t/nowhere.txt\t", 61);
    f.start();
    Timer1Timer(f.state);
    EXPECT_TRUE(f.ui.modalShown.empty());
    EXPECT_EQ(f.shell.quits, 0);
}

namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string errors;
};

// A real program started unattended in a fresh home with `arguments`; `variable` is the
// one that makes it unattended. `inChild` runs in the started process before the program
// (a file-size limit, say).
// `screen` changes the environment that shows its windows (none by default: offscreen).
std::unique_ptr<QProcess> startUnattended(const FreshHome& home, const char* executable, const char* variable,
                                          const QStringList& arguments, const std::function<void()>& inChild = {},
                                          const std::function<void(QProcessEnvironment&)>& screen = {}) {
    auto program = std::make_unique<QProcess>();
    QProcessEnvironment env = home.environment();
    env.insert(variable, "1");
    env.insert("PDF_PRINTER_FOLDER", QString::fromStdString(home.paths.home + "/print"));
    if (screen) screen(env);
    program->setProcessEnvironment(env);
    if (inChild) program->setChildProcessModifier(inChild);
    program->start(executable, arguments);
    EXPECT_TRUE(program->waitForStarted(10000));
    return program;
}

// Ostrand on `handoff`, Tallymark's hand-off file (none when empty).
std::unique_ptr<QProcess> startOstrand(const FreshHome& home, const std::string& handoff,
                                       const std::function<void()>& inChild = {}) {
    if (!handoff.empty()) OstrandFixture::writeText(home.paths.appDataRoot + "/Tallymark/tmostr", handoff);
    return startUnattended(home, OSTRAND_EXECUTABLE, kUnattendedVariable, {}, inChild);
}

// Tallymark sorting `list` without asking.
std::unique_ptr<QProcess> startTallymark(const FreshHome& home, const std::string& list) {
    return startUnattended(home, TALLYMARK_EXECUTABLE, "TALLYMARK_UNATTENDED", {QString::fromStdString(list), "NOWARN"});
}

// The started program must end by itself.
ProgramRun finish(QProcess& program) {
    const bool ended = program.waitForFinished(60000);
    if (!ended) program.kill();
    EXPECT_TRUE(ended) << "the program did not end by itself";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    return {program.exitCode(), program.readAllStandardError().toStdString()};
}

ProgramRun runProgram(const FreshHome& home, const std::string& handoff, const std::function<void()>& inChild = {}) {
    return finish(*startOstrand(home, handoff, inChild));
}
}  // namespace

TEST(HandoffRun, TheProgramRunsAHandoffUnattendedAndEnds) {
    const FreshHome home;
    const std::string list = home.paths.documents + "/list.txt";
    OstrandFixture::writeText(list, kList);

    const ProgramRun run = runProgram(home, "\t654321\tFAL\t0\t0\t0\t-1\t2\t3\t-1\t" + list + "\t\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    // The default settings: Mailer ID from the hand-off, First-Class basic without ACS.
    EXPECT_EQ(OstrandFixture::readText(list), expectedList("654321", "300"));
    EXPECT_NE(run.errors.find("2 barcodes have been added to list.txt."), std::string::npos) << run.errors;
    const common::LineList prefs = OstrandFixture::readLines(home.paths.appDataRoot + "/Ostrand/prefs.dat");
    EXPECT_EQ(prefs.get(prefs_line::kMailerId), "654321");
    EXPECT_EQ(prefs.get(prefs_line::kSerialCounter), "3");
}

// A machine with no screen: no display and no platform named. Unattended, the hand-off
// is barcoded there, and on the minimal platform, which no one sees, even without the
// variable; a run that needs someone at a screen says so in one sentence and fails.
TEST(HandoffRun, RunsOnAMachineWithNoScreen) {
    struct Case {
        const char* name;
        const char* platform;  // nullptr: none named
        bool unattended;
        int exitCode;
    } cases[] = {
        {"unattended", nullptr, true, 0},
        {"at no screen", nullptr, false, 1},
        {"minimal, which no one sees", "minimal", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FreshHome home;
        const std::string list = home.paths.documents + "/list.txt";
        OstrandFixture::writeText(list, kList);
        OstrandFixture::writeText(home.paths.appDataRoot + "/Tallymark/tmostr",
                                  "\t654321\tFAL\t0\t0\t0\t-1\t2\t3\t-1\t" + list + "\t\n");
        const ProgramRun run = finish(*startUnattended(home, OSTRAND_EXECUTABLE, kUnattendedVariable, {}, {},
                                                       [&](QProcessEnvironment& env) {
                                                           for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY",
                                                                                    "WAYLAND_DISPLAY", kUnattendedVariable})
                                                               env.remove(name);
                                                           if (c.platform) env.insert("QT_QPA_PLATFORM", c.platform);
                                                           if (c.unattended) env.insert(kUnattendedVariable, "1");
                                                       }));
        EXPECT_EQ(run.exitCode, c.exitCode) << run.errors;
        if (c.exitCode == 0) {
            EXPECT_EQ(OstrandFixture::readText(list), expectedList("654321", "300"));
        } else {
            EXPECT_EQ(run.errors,
                      "Ostrand cannot start: it needs a screen to show its windows, and none was found (neither "
                      "DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session, or set "
                      "OSTRAND_UNATTENDED=1 to run it unattended with no screen.\n");
            EXPECT_EQ(OstrandFixture::readText(list), kList);
        }
    }
}

// A rewrite of the list that passes a file-size limit fails as a write does: the list is
// kept, the message given and the run fails.
TEST(HandoffRun, AFileSizeLimitFailsTheRewriteOfTheList) {
    const FreshHome home;
    const std::string list = home.paths.documents + "/list.txt";
    const std::string original = "Name,Address,Zip,Zip4\nAnn" + std::string(3000, 'n') +
                                 ",123 Main St,12345,6789\nBo,12 Elm St Apt 5,23456,7890\n";
    OstrandFixture::writeText(list, original);
    const rlim_t limit = original.size() + 100;
    const ProgramRun run = runProgram(home, "\t654321\tFAL\t0\t0\t0\t-1\t2\t3\t-1\t" + list + "\t\n", [limit] {
        struct rlimit fileSize {};
        fileSize.rlim_cur = fileSize.rlim_max = limit;
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
    });
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_NE(run.errors.find("Sorry, Ostrand could not save the barcodes in the file list.txt."), std::string::npos)
        << run.errors;
    EXPECT_EQ(OstrandFixture::readText(list), original);
}

// An unattended run that adds no barcodes ends by itself with a failure, its messages on
// the error output.
TEST(HandoffRun, TheProgramFailsWhenNoBarcodesAreAdded) {
    struct Case {
        const char* name;
        const char* listBytes;  // nullptr: no list handed over at all
        const char* said;
    } cases[] = {
        {"empty list", "", "because the file is empty"},
        {"header only", "Name,Address,Zip,Zip4\n", "Ostrand found no records in list.txt, so it made no barcodes."},
        {"no usable ZIP code", "Name,Address,Zip,Zip4\nAnn,1 Main St,bad,\n", "1 record had a blank or improper"},
        {"missing list", "", "Ostrand could not read list.txt. It does not exist."},
        {"no hand-off", nullptr, "nothing to barcode"},
    };
    for (const Case& c : cases) {
        const FreshHome home;
        const std::string list = home.paths.documents + "/list.txt";
        if (c.listBytes && std::string(c.name) != "missing list") OstrandFixture::writeText(list, c.listBytes);
        const ProgramRun run =
            runProgram(home, c.listBytes ? "\t654321\tFAL\t0\t0\t0\t-1\t2\t3\t-1\t" + list + "\t\n" : "");
        EXPECT_EQ(run.exitCode, 1) << c.name << ": " << run.errors;
        EXPECT_NE(run.errors.find(c.said), std::string::npos) << c.name << ": " << run.errors;
    }
}

// A list another run holds (Tallymark sorting it) is neither read nor written: the run
// says which list is in use and fails.
TEST(HandoffRun, AListInUseByAnotherRunIsLeftAlone) {
    const FreshHome home;
    const std::string list = home.paths.documents + "/list.txt";
    OstrandFixture::writeText(list, kList);
    const common::platform::ListHold tallymark(list);
    const ProgramRun run = runProgram(home, "\t654321\tFAL\t0\t0\t0\t-1\t2\t3\t-1\t" + list + "\t\n");
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_NE(run.errors.find("The list \"" + tallymark.file() + "\" is in use by another program"), std::string::npos)
        << run.errors;
    EXPECT_EQ(OstrandFixture::readText(list), kList);
}

namespace {

// A comma list of `records` records, the ZIP+4 in field 5 and an empty barcode field;
// `extra` more records make another program's version of it.
std::string manyRecords(int records, int extra = 0) {
    std::string text = "ID,Name,Address,City,State,Zip,Barcode\n";
    for (int i = 0; i < records + extra; ++i) {
        const std::string n = std::to_string(i);
        const std::string plus4 = std::to_string(1000 + i % 9000);
        text += n + ",N" + n + "," + std::to_string(100 + i % 9000) + " Main St,Columbus,OH,432" +
                (i % 35 + 1 < 10 ? "0" : "") + std::to_string(i % 35 + 1) + "-" + plus4 + ",\n";
    }
    return text;
}

std::string handoffOf(const std::string& list) { return "\t654321\tFAL\t0\t0\t0\t5\t-1\t-1\t-1\t" + list + "\t\n"; }

// The data lines that carry a bar string.
int barcodedLines(const std::string& list) {
    static const std::regex bars("\"[ADFT]{65}\"");
    int n = 0;
    for (const std::string& line : common::splitLines(list)) n += std::regex_search(line, bars) ? 1 : 0;
    return n;
}

std::string procFile(qint64 pid, const std::string& name) { return "/proc/" + std::to_string(pid) + "/" + name; }

// The state letter of process `pid` ("R", "S", "T" stopped, "Z" ended); "" when it is gone.
std::string processState(qint64 pid) {
    std::ifstream stat(procFile(pid, "stat"));
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t name = all.rfind(") ");
    return name == std::string::npos ? "" : all.substr(name + 2, 1);
}

// Process `pid` has `file` open with an advisory lock on it: it holds the list.
bool holds(qint64 pid, const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator e(procFile(pid, "fd"), ec), end; !ec && e != end; e.increment(ec)) {
        std::error_code linkError;
        if (fs::read_symlink(e->path(), linkError).string() != file) continue;
        std::ifstream info(procFile(pid, "fdinfo/" + e->path().filename().string()));
        for (std::string line; std::getline(info, line);)
            if (line.starts_with("lock:") && line.find("FLOCK") != std::string::npos) return true;
    }
    return false;
}

// Stops `program` (SIGSTOP) once it holds `file`: true when it is stopped holding it,
// false when it ended first. The bound only keeps a broken program from hanging the test.
bool pauseHolding(QProcess& program, const std::string& file) {
    const qint64 pid = program.processId();
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    auto going = [&] {
        const std::string state = processState(pid);
        return !state.empty() && state != "Z" && std::chrono::steady_clock::now() < bound;
    };
    while (!holds(pid, file))
        if (!going()) return false;
    ::kill(pid, SIGSTOP);
    while (processState(pid) != "T")
        if (!going()) return false;
    return holds(pid, file);
}

constexpr int kManyRecords = 20000;

}  // namespace

// Two programs meet on one list without timing: an Ostrand run is paused once it holds
// the list, and a second run, Ostrand or Tallymark (each with its own data folder), is
// started on the list meanwhile. The second says which list is in use and fails without
// touching it; the first, let go on, writes its barcodes into the list.
TEST(HandoffRun, ARunHoldingTheListKeepsASecondRunOff) {
    enum Second { SecondOstrand, Tallymark };
    for (const Second second : {SecondOstrand, Tallymark}) {
        SCOPED_TRACE(second == Tallymark ? "Tallymark second" : "Ostrand second");
        const FreshHome firstHome, secondHome;
        const std::string list = firstHome.paths.documents + "/list.csv";
        const std::string original = manyRecords(kManyRecords);
        OstrandFixture::writeText(list, original);
        const std::string held = std::filesystem::canonical(list).string();

        const std::unique_ptr<QProcess> first = startOstrand(firstHome, handoffOf(list));
        ASSERT_TRUE(pauseHolding(*first, held)) << "the first run ended without holding the list";
        const ProgramRun refused = finish(
            second == Tallymark ? *startTallymark(secondHome, list) : *startOstrand(secondHome, handoffOf(list)));
        EXPECT_EQ(OstrandFixture::readText(list), original);
        ::kill(first->processId(), SIGCONT);
        const ProgramRun done = finish(*first);

        EXPECT_EQ(refused.exitCode, 1) << refused.errors;
        EXPECT_NE(refused.errors.find(std::string(second == Tallymark ? "Tallymark" : "Ostrand") +
                                      " could not read list.csv. The list \"" + held +
                                      "\" is in use by another program, which may be changing it."),
                  std::string::npos)
            << refused.errors;
        EXPECT_EQ(done.exitCode, 0) << done.errors;
        EXPECT_NE(done.errors.find(std::to_string(kManyRecords) + " barcodes have been added to list.csv."),
                  std::string::npos)
            << done.errors;
        EXPECT_EQ(barcodedLines(OstrandFixture::readText(list)), kManyRecords);
    }
}

// A list another program replaces while the run holds it (paused) is kept as that program
// left it: the run says so and fails.
TEST(HandoffRun, AListChangedWhileTheRunHoldsItIsKept) {
    const FreshHome home;
    const std::string list = home.paths.documents + "/list.csv";
    OstrandFixture::writeText(list, manyRecords(kManyRecords));
    const std::unique_ptr<QProcess> run = startOstrand(home, handoffOf(list));
    ASSERT_TRUE(pauseHolding(*run, std::filesystem::canonical(list).string()))
        << "the run ended without holding the list";
    const std::string theirs = manyRecords(kManyRecords, 1);
    common::platform::writeFileAtomic(list, theirs);
    ::kill(run->processId(), SIGCONT);
    const ProgramRun done = finish(*run);
    EXPECT_EQ(done.exitCode, 1) << done.errors;
    EXPECT_NE(done.errors.find("Sorry, Ostrand could not save the barcodes in the file list.csv. It was changed by "
                               "another program since it was read, so it is kept as that program left it."),
              std::string::npos)
        << done.errors;
    EXPECT_EQ(OstrandFixture::readText(list), theirs);
}

// A list whose name holds a line break or a TAB is handed over whole.
TEST(HandoffRun, AListNameWithALineBreakIsHandedOverWhole) {
    const FreshHome home;
    const std::string list = home.paths.documents + "/new\nlist\t1.txt";
    OstrandFixture::writeText(list, kList);
    const std::vector<std::string> fields = {"", "654321", "FAL", "0", "0", "0", "-1", "2", "3", "-1", list, ""};
    const ProgramRun run = runProgram(home, common::joinHandoffFields(fields) + "\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(OstrandFixture::readText(list), expectedList("654321", "300"));
}

// The bundled sample list, handed over as Tallymark hands it after a sort of Standard
// barcoded letters (its ZIP column, no endorsement), is barcoded into its own empty
// Barcode and Serial columns, which Ostrand finds by their names; nothing else in it changes.
TEST(HandoffRun, TheBundledSampleIsBarcodedIntoItsOwnColumns) {
    const FreshHome home;
    const std::string list = home.paths.documents + "/Tallymark Sample.xls";
    common::platform::copyFile(std::string(TM_SOURCE_DIR) + "/resources/Tallymark Sample.xls", list);
    using Rows = std::vector<std::vector<std::string>>;
    const auto cells = [&list] {
        const auto book = common::platform::Workbook::open(list);
        Rows rows(static_cast<std::size_t>(book->rowCount()));
        for (int r = 1; r <= book->rowCount(); ++r)
            for (int c = 1; c <= book->colCount(); ++c) rows[static_cast<std::size_t>(r - 1)].push_back(book->cellText(r, c));
        return rows;
    };
    const Rows before = cells();

    const ProgramRun run = runProgram(home, "\t654321\tSAL\t0\t0\t0\t5\t-1\t-1\t-1\t" + list + "\tTallymark Sample\n");
    EXPECT_EQ(run.errors.find("cannot proceed"), std::string::npos) << run.errors;
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    const Rows after = cells();
    ASSERT_EQ(after.size(), before.size());
    ASSERT_EQ(before.at(0).size(), 11u);
    EXPECT_EQ(before[0][9], "Barcode");
    EXPECT_EQ(before[0][10], "Serial");
    EXPECT_EQ(after[0], before[0]);
    std::size_t barcoded = 0;
    for (std::size_t r = 1; r < after.size(); ++r) {
        ASSERT_EQ(after[r].size(), 11u) << "row " << r + 1;
        EXPECT_EQ(std::vector<std::string>(after[r].begin(), after[r].begin() + 9),
                  std::vector<std::string>(before[r].begin(), before[r].begin() + 9))
            << "row " << r + 1;
        EXPECT_TRUE(before[r][9].empty() && before[r][10].empty()) << "row " << r + 1;
        if (after[r][9].empty()) continue;
        ++barcoded;
        EXPECT_EQ(after[r][9].find_first_not_of("ADTF"), std::string::npos) << after[r][9];
        EXPECT_EQ(after[r][9].size(), 65u);
        EXPECT_EQ(after[r][10], std::string(9 - std::to_string(barcoded).size(), '0') + std::to_string(barcoded));
    }
    EXPECT_NE(run.errors.find(std::to_string(barcoded) + " barcodes have been added"), std::string::npos) << run.errors;
    EXPECT_GT(barcoded, after.size() * 9 / 10);
}
