// A hand-off from Tallymark starts a barcoding run of the list it names, and Ostrand
// quits afterwards: through the program's logic with scripted dialogs, and through the
// real executable.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <functional>

#include <sys/resource.h>

#include "common/handoff_fields.h"
#include "common/platform/file_holds.h"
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

// The real program, unattended, in a fresh home; `handoff` is Tallymark's hand-off file
// (none when empty).
// `inChild` runs in the started process before the program (a file-size limit, say).
ProgramRun runProgram(const FreshHome& home, const std::string& handoff, const std::function<void()>& inChild = {}) {
    if (!handoff.empty()) OstrandFixture::writeText(home.paths.appDataRoot + "/Tallymark/tmostr", handoff);
    QProcess program;
    QProcessEnvironment env = home.environment();
    env.insert(kUnattendedVariable, "1");
    program.setProcessEnvironment(env);
    if (inChild) program.setChildProcessModifier(inChild);
    program.start(OSTRAND_EXECUTABLE, {});
    EXPECT_TRUE(program.waitForStarted(10000));
    const bool ended = program.waitForFinished(60000);
    if (!ended) program.kill();
    EXPECT_TRUE(ended) << "Ostrand did not end by itself";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    return {program.exitCode(), program.readAllStandardError().toStdString()};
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
