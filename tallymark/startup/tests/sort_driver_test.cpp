// The sort and verify drivers: the minimum-quantity rules and their texts on counts alone,
// then whole runs through the real start-up, list reader and presort on the bundled
// tables, and the real program in an unattended mode.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/line_list.h"
#include "common/platform/files.h"
#include "common/platform/fresh_home.h"
#include "common/platform/scripted_ui.h"
#include "common/tests/barcode_scan.h"
#include "common/tests/pdf_words.h"
#include "tallymark/listio/tests/list_fixture.h"
#include "tallymark/startup/app.h"
#include "tallymark/startup/main_window.h"
#include "tallymark/startup/sort_driver.h"
#include "tallymark/startup/startup.h"
#include "tallymark/startup/tray_capacities.h"

using namespace tallymark;
using common::platform::Answer;
using common::platform::Buttons;
using common::platform::MsgKind;

namespace {

const std::string kQuestion = "\r\rDo you want to sort this mailing anyway?";
const std::string kZip4Note =
    "\r\rNote that barcoded mailings of letters or flats require complete 9-digit zip+4 codes.";
const std::string kFieldsNote =
    "\r\rAlso, make sure you have chosen the correct fields for Tallymark to read, on the Field Identification "
    "Screen which appears after you select your file.";

// MailTypeSettings lines 1, 3, 4, 5 and 11, and how postage is paid.
struct Mailing {
    const char* cls;
    const char* size;
    const char* weightMode;
    const char* ounces;
    const char* barcoding;
    const char* payment = "imprint";
};

constexpr Mailing kFirstClassBarcodedLetters{"1", "0", "0", "", "0"};
constexpr Mailing kFirstClassLetters{"1", "0", "0", "", "1"};
constexpr Mailing kStandardLetters{"0", "0", "0", "", "1"};
constexpr Mailing kStandardBarcodedLetters{"0", "0", "0", "", "0"};
constexpr Mailing kStandardCoSackedFlats{"0", "2", "0", "", "2"};

void applyMailing(State& s, const Mailing& m) {
    common::LineList& mt = s.settings.MailTypeSettings;
    mt.padTo(13);
    mt.set(1, m.cls);
    mt.set(3, m.size);
    mt.set(4, m.weightMode);
    mt.set(5, m.ounces);
    mt.set(11, m.barcoding);
    s.settings.StatementInfo.padTo(58);
    s.settings.StatementInfo.set(6, m.payment);
}

State countsOnly(const Mailing& m, int read, int rejected, int nonbarcoded = 0) {
    State s;
    applyMailing(s, m);
    s.counters.pieceCount = read;
    s.counters.rejectCount = rejected;
    s.counters.nonbarcodedCount = nonbarcoded;
    return s;
}

struct RuleCase {
    const char* name;
    Mailing mailing;
    int read, rejected, nonbarcoded;
    std::string want;
};

TEST(SortDriverRules, MinimumQuantities) {
    const std::string fc = " mailing is too small for First Class presort, which requires 500 pieces per mailing.";
    const std::string bpm =
        " mailing is too small for Bound Printer Matter presort, which requires 300 pieces per mailing.";
    const std::string std200 =
        " mailing is too small for Standard Class presort, which requires 200 pieces or 50 pounds per mailing.";
    const std::string after20 = "After removing 20 pieces with insufficient zip codes, this";
    const std::string combined =
        "In a combined Standard Class mailing of barcoded and nonbarcoded flats, there must be enough barcoded "
        "pieces to meet the minimum without counting the nonbarcoded pieces. This mailing has too few barcoded "
        "pieces for a Standard Class co-sacked mailing, which requires 200 pieces or 50 pounds per mailing.\r\rYou "
        "can prepare this mailing as a nonbarcoded mailing. To do that, click Cancel, and then go back and select "
        "Not Barcoded on the Mailing Settings Screen.\r\rDo you want to sort this mailing anyway, without changing "
        "it to nonbarcoded?";
    const RuleCase cases[] = {
        {"first-class 499", kFirstClassBarcodedLetters, 499, 0, 0, "This" + fc + kQuestion},
        {"first-class 520 less 30, barcoded letters", kFirstClassBarcodedLetters, 520, 30, 0,
         "After removing 30 pieces with insufficient zip codes, this" + fc + kZip4Note + kQuestion},
        {"first-class 520 less 30, not barcoded", kFirstClassLetters, 520, 30, 0,
         "After removing 30 pieces with insufficient zip codes, this" + fc + kQuestion},
        {"first-class 499 read, 10 rejected: fewer read than the minimum", kFirstClassLetters, 499, 10, 0,
         "This" + fc + kQuestion},
        {"first-class 500", kFirstClassBarcodedLetters, 500, 0, 0, ""},
        {"bound printed matter 299 flats", {"3", "2", "0", "", "0"}, 299, 0, 0, "This" + bpm + kQuestion},
        {"bound printed matter parcels 310 less 20: no ZIP+4 note", {"3", "4", "0", "", "0"}, 310, 20, 0,
         after20 + bpm + kQuestion},
        {"bound printed matter 300", {"3", "2", "0", "", "1"}, 300, 0, 0, ""},
        {"standard 150 at 6 ounces: 900 ounces", {"0", "0", "1", "6", "1"}, 150, 0, 0, ""},
        {"standard 150 at 5 ounces: 750 ounces", {"0", "0", "1", "5", "1"}, 150, 0, 0, "This" + std200 + kQuestion},
        {"standard 210 less 20, no weight", kStandardLetters, 210, 20, 0, after20 + std200 + kQuestion},
        {"standard 210 less 20, barcoded letters", kStandardBarcodedLetters, 210, 20, 0,
         after20 + std200 + kZip4Note + kQuestion},
        {"standard barcoded marketing parcels: no ZIP+4 note", {"0", "3", "0", "", "0"}, 210, 20, 0,
         after20 + std200 + kQuestion},
        {"standard 170 read at 5 ounces, 20 rejected: the pieces read weigh enough", {"0", "0", "1", "5", "1"}, 170,
         20, 0, after20 + std200 + kQuestion},
        {"standard weight entered but missing", {"0", "0", "1", "", "1"}, 150, 0, 0, "This" + std200 + kQuestion},
        {"standard 200", kStandardLetters, 200, 0, 0, ""},
        {"first-class other parcels by imprint", {"1", "4", "0", "", "1", "imprint"}, 150, 0, 0,
         "This mailing is too small for First Class Package Services using permit imprint, which requires 200 "
         "pieces or 50 pounds per mailing." +
             kQuestion},
        {"first-class other parcels by meter", {"1", "4", "0", "", "1", "meter"}, 10, 0, 0, ""},
        {"parcel select lightweight 150", {"4", "4", "1", "4", "1"}, 150, 0, 0,
         "This mailing is too small for Parcel Select Lightweight, which requires 200 pieces or 50 pounds per "
         "mailing." +
             kQuestion},
        {"periodicals 1", {"2", "2", "0", "", "1"}, 1, 0, 0, ""},
        {"co-sacked 250 of which 80 nonbarcoded", kStandardCoSackedFlats, 250, 0, 80, combined},
        {"co-sacked 250 of which 50 nonbarcoded", kStandardCoSackedFlats, 250, 0, 50, ""},
        {"co-sacked 170 barcoded at 5 ounces: 850 ounces", {"0", "2", "1", "5", "2"}, 250, 0, 80, ""},
        {"co-sacked below 200 in all: the Standard message", kStandardCoSackedFlats, 150, 0, 20,
         "This" + std200 + kQuestion},
    };
    for (const RuleCase& c : cases)
        EXPECT_EQ(minimumQuantityMessage(countsOnly(c.mailing, c.read, c.rejected, c.nonbarcoded)), c.want) << c.name;
}

TEST(SortDriverRules, NoValidPieces) {
    const std::string removed = "After removing 5 pieces with insufficient zip codes, there were no valid zip codes in the file.";
    const std::string fiveDigit =
        "\r\rNote that nonbarcoded mailings of letters and flats, and all parcel mailings, require complete 5-digit "
        "or 9-digit zip codes.";
    struct Case {
        const char* name;
        Mailing mailing;
        int read;
        std::string want;
    } cases[] = {
        {"no records", kFirstClassBarcodedLetters, 0,
         "There were no records found in this file. Make sure you have chosen a mailing list file in a valid "
         "format.\r\rPlease contact us if you are unable to solve this problem."},
        {"barcoded letters", kFirstClassBarcodedLetters, 5, removed + kZip4Note + kFieldsNote},
        {"nonbarcoded letters", kStandardLetters, 5, removed + fiveDigit + kFieldsNote},
        {"barcoded parcels", {"0", "4", "0", "", "0"}, 5, removed + fiveDigit + kFieldsNote},
    };
    for (const Case& c : cases)
        EXPECT_EQ(noValidPiecesMessage(countsOnly(c.mailing, c.read, c.read)), c.want) << c.name;
}

// ---- Whole runs --------------------------------------------------------------------------

struct Call {
    std::string hook;
    int freshSortFlag;
    int containers;  // sort tables at the call
    int pieces;
};

// resources/ of the source tree holds the bundled tables.
struct DriverRun : common::platform::testing::FreshHome {
    DriverRun() : FreshHome(TM_SOURCE_DIR) {
        s.services = {&ui, &clock, nullptr, &shell, &progress};
        EXPECT_EQ(firstRoutine(s, paths), StartupAction::Splash);
        s.settings.MailerSettings.set(3, "43215");
        hooks.MasterPrint = [this](State& st) { record("MasterPrint", st); };
        hooks.OutFile = [this](State& st) {
            record("OutFile", st);
            return writeBackSucceeds;
        };
        hooks.PrintReport = [this](State& st, int kind) { record("PrintReport " + std::to_string(kind), st); };
    }

    void record(const std::string& hook, const State& st) {
        calls.push_back({hook, st.freshSortFlag, st.presort.nextContainer - 1, st.counters.pieceCount});
    }
    std::vector<std::string> hooksCalled() const {
        std::vector<std::string> names;
        for (const Call& c : calls) names.push_back(c.hook);
        return names;
    }

    void mailing(const Mailing& m) {
        applyMailing(s, m);
        s.settings.MailTypeSettings.set(10, "0");  // machinable
        setuptraysizes(s);
    }

    // A comma list with a header: `valid` pieces on Columbus ZIP+4 codes, then `rejected`
    // pieces on a ZIP code without a post office.
    std::string list(int valid, int rejected) {
        const std::string path = root + "/list.txt";
        std::ofstream out(path, std::ios::binary);
        out << "Name,Company,Address,City,State,ZIP,Tray,Group,Endorsement\n";
        for (int i = 0; i < valid; ++i) {
            const int zip = 43201 + i % 20;
            out << "Name " << i << ",," << i << " Main St,Columbus,OH," << zip << "-1234,,,\n";
        }
        for (int i = 0; i < rejected; ++i) out << "Nobody " << i << ",,1 Nowhere Rd,Nowhere,XX,00099,,,\n";
        return path;
    }

    // The list comes from the open dialog and its columns are confirmed as guessed.
    void chooseInteractively(const std::string& path) {
        s.arguments.clear();
        ui.openWith(path);
        ui.onModal("TVerifyDlog", [](common::platform::ModalDialog&) { return common::platform::mrOk; });
    }

    bool printFileWritten() const { return common::platform::fileExists(s.folders.DataFolder + "tmprint"); }
    bool ended() const { return shell.quits == 1 && s.welcomeTag == 100; }

    // The work tables as the end of every run leaves them (a run that ended the program
    // has freed them; the list and the progress display still show the clearing).
    void expectCleared() const {
        EXPECT_TRUE(s.list.inputKind.empty());
        EXPECT_FALSE(progress.windowVisible);
        if (ended()) return;
        EXPECT_EQ(s.pieces.pieceZipKey, std::vector<int32_t>{0});
        EXPECT_TRUE(s.pieces.pieceText.empty());
        EXPECT_EQ(s.pieces.RejectedZips.size(), 1u);
        EXPECT_EQ(s.sort.containerLevel.size(), 1u);
        EXPECT_EQ(s.sort.packageLevel.size(), 1u);
        EXPECT_EQ(s.sort.zipGroupZip.size(), 1u);
    }

    common::platform::ScriptedUi ui;
    common::platform::FixedClock clock{QDateTime(QDate(2016, 7, 15), QTime(10, 0))};
    NullShell shell;
    common::ProgressDisplay progress;
    State s;
    SortHooks hooks;
    bool writeBackSucceeds = true;
    std::vector<Call> calls;
};

TEST(SortRun, BelowTheMinimumYesSortsPrintsAndWritesBack) {
    DriverRun f;
    f.mailing(kFirstClassBarcodedLetters);
    f.chooseInteractively(f.list(499, 0));
    f.ui.answer(Answer::Yes);
    SortOneFileClick(f.s, f.hooks);

    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].kind, MsgKind::Information);
    EXPECT_EQ(f.ui.messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(f.ui.messages[0].text,
              "This mailing is too small for First Class presort, which requires 500 pieces per mailing." + kQuestion);
    EXPECT_TRUE(f.ui.allUsed());
    EXPECT_TRUE(f.printFileWritten());
    ASSERT_EQ(f.hooksCalled(), (std::vector<std::string>{"MasterPrint", "OutFile"}));
    for (const Call& c : f.calls) {
        EXPECT_EQ(c.freshSortFlag, 1) << c.hook;
        EXPECT_GT(c.containers, 0) << c.hook;  // still this sort's tables
        EXPECT_EQ(c.pieces, 499) << c.hook;
    }
    EXPECT_EQ(f.s.freshSortFlag, 1);
    EXPECT_EQ(f.shell.quits, 0);
    f.expectCleared();
}

TEST(SortRun, NoClearsTheTablesOnly) {
    DriverRun f;
    f.mailing(kFirstClassBarcodedLetters);
    f.chooseInteractively(f.list(490, 30));
    f.ui.answer(Answer::No);
    SortOneFileClick(f.s, f.hooks);

    EXPECT_EQ(f.ui.texts(), (std::vector<std::string>{
                              "After removing 30 pieces with insufficient zip codes, this mailing is too small for "
                              "First Class presort, which requires 500 pieces per mailing." +
                              kZip4Note + kQuestion}));
    EXPECT_TRUE(f.calls.empty());
    EXPECT_FALSE(f.printFileWritten());
    EXPECT_EQ(f.shell.quits, 0);
    f.expectCleared();
}

TEST(SortRun, NowarnSortsWithoutABoxAndEnds) {
    DriverRun f;
    f.mailing(kStandardLetters);
    f.s.arguments = {f.list(10, 0), "nowarn"};
    SortOneFileClick(f.s, f.hooks);

    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_TRUE(f.printFileWritten());
    EXPECT_EQ(f.hooksCalled(), (std::vector<std::string>{"MasterPrint", "OutFile"}));
    EXPECT_TRUE(f.ended());
    EXPECT_TRUE(f.s.settings.MailTypeSettings.empty());  // every table freed
    f.expectCleared();
}

TEST(SortRun, EveryZipRejectedWarnsUnlessNowarnAndEnds) {
    const std::string warning =
        "After removing 5 pieces with insufficient zip codes, there were no valid zip codes in the file." +
        kZip4Note + kFieldsNote;
    for (const char* mode : {"NOSTOP", "NOWARN"}) {
        DriverRun f;
        f.mailing(kFirstClassBarcodedLetters);
        f.s.arguments = {f.list(0, 5), mode};
        SortOneFileClick(f.s, f.hooks);
        const std::vector<std::string> want =
            std::string(mode) == "NOSTOP" ? std::vector<std::string>{warning} : std::vector<std::string>{};
        EXPECT_EQ(f.ui.texts(), want) << mode;
        for (const auto& m : f.ui.messages) EXPECT_EQ(m.kind, MsgKind::Warning);
        EXPECT_TRUE(f.calls.empty()) << mode;
        EXPECT_FALSE(f.printFileWritten()) << mode;
        EXPECT_TRUE(f.ended()) << mode;
        f.expectCleared();
    }
}

TEST(SortRun, PrintOnlyPreferenceSkipsTheWriteBack) {
    DriverRun f;
    f.mailing(kStandardLetters);
    f.s.settings.PrefsSettings.set(2, "2");
    f.s.arguments = {f.list(250, 0), "NOSTOP"};
    SortOneFileClick(f.s, f.hooks);

    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_TRUE(f.printFileWritten());
    EXPECT_EQ(f.hooksCalled(), std::vector<std::string>{"MasterPrint"});
    EXPECT_TRUE(f.ended());
}

TEST(SortRun, RefusedSortPrintsAndWritesNothing) {
    DriverRun f;
    f.mailing({"0", "0", "1", "", "1"});  // weight entered but missing
    f.s.arguments = {f.list(10, 0), "NOWARN"};
    SortOneFileClick(f.s, f.hooks);

    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].text,
              "This mailing cannot be sorted without the weight of one piece. Please enter the weight of each piece "
              "on the Mailing Categories screen, then sort again.");
    EXPECT_TRUE(f.calls.empty());
    EXPECT_FALSE(f.printFileWritten());
    EXPECT_TRUE(f.ended());
    f.expectCleared();
}

TEST(SortRun, NothingReadClearsSilently) {
    DriverRun f;
    f.mailing(kStandardLetters);
    f.ui.openWith(std::nullopt);  // the open dialog cancelled
    SortOneFileClick(f.s, f.hooks);
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.shell.quits, 0);
    f.expectCleared();

    // A list that cannot be read: the reader's own warning, then the unattended run ends.
    f.s.arguments = {f.root + "/missing.txt", "NOSTOP"};
    SortOneFileClick(f.s, f.hooks);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_NE(f.ui.messages[0].text.find("could not read missing.txt"), std::string::npos) << f.ui.messages[0].text;
    EXPECT_TRUE(f.calls.empty());
    EXPECT_TRUE(f.ended());
}

TEST(SortRun, ListWithoutRecordsSaysSo) {
    DriverRun f;
    using tallymark::testing::DbfRow;
    f.mailing(kStandardLetters);
    const std::string path = f.root + "/deleted.dbf";
    std::ofstream(path, std::ios::binary) << tallymark::testing::makeDbf(
        {{"NAME", 10}, {"CITY", 12}, {"ST", 2}, {"ZIP", 10}},
        {DbfRow{true, {"Ann", "Columbus", "OH", "43215"}}, DbfRow{true, {"Bob", "Columbus", "OH", "43215"}}});
    f.s.arguments = {path, "NOSTOP"};
    SortOneFileClick(f.s, f.hooks);
    EXPECT_EQ(f.ui.texts(), (std::vector<std::string>{
                              "There were no records found in this file. Make sure you have chosen a mailing list "
                              "file in a valid format.\r\rPlease contact us if you are unable to solve this problem."}));
    EXPECT_TRUE(f.calls.empty());
    EXPECT_TRUE(f.ended());
    f.expectCleared();
}

TEST(SortRun, VerifyPrintsTheVerificationReportAndNeverEnds) {
    DriverRun f;
    f.mailing(kFirstClassBarcodedLetters);  // far below any minimum: verification has none
    f.s.freshSortFlag = 1;
    f.s.arguments = {f.list(8, 2), "NOWARN"};
    VerifyWOSortingClick(f.s, f.hooks);

    EXPECT_TRUE(f.ui.messages.empty());
    ASSERT_EQ(f.hooksCalled(), std::vector<std::string>{"PrintReport 0"});
    EXPECT_EQ(f.calls[0].freshSortFlag, 0);
    EXPECT_EQ(f.calls[0].pieces, 10);
    EXPECT_EQ(f.calls[0].containers, 0);
    EXPECT_FALSE(f.printFileWritten());
    EXPECT_EQ(f.shell.quits, 0);
    f.expectCleared();
}

TEST(SortRun, VerifyWithNothingReadPrintsNothing) {
    DriverRun f;
    f.s.freshSortFlag = 1;
    f.ui.openWith(std::nullopt);
    VerifyWOSortingClick(f.s, f.hooks);
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.s.freshSortFlag, 1);
    EXPECT_EQ(f.ui.openRequests.at(0).title, "Find the mailing list you wish to verify");
    f.expectCleared();
}

TEST(SortRun, EmptyHooksAreSkipped) {
    DriverRun f;
    f.mailing(kStandardLetters);
    f.s.arguments = {f.list(10, 0), "NOWARN"};
    SortOneFileClick(f.s, SortHooks{});
    EXPECT_TRUE(f.printFileWritten());
    EXPECT_TRUE(f.ended());
}

// A list, setting or table that cannot be used ends the command with its message; a
// fault of the program is not dressed as one and reaches the caller.
TEST(SortRun, OwnErrorsAreReportedAndFaultsAreNot) {
    const auto diskFull = [] { throw common::platform::FileError("Cannot write file \"x\": disk full"); };
    const auto fault = [] { throw std::logic_error("index out of date"); };
    struct Case {
        bool verify;
        std::function<void()> thrown;
        bool reported;
    };
    const Case cases[] = {{false, diskFull, true}, {true, diskFull, true}, {false, fault, false}, {true, fault, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.verify ? "verify" : "sort") + (c.reported ? ", own error" : ", fault"));
        DriverRun f;
        f.mailing(kStandardLetters);
        f.s.arguments = {f.list(10, 0), "NOWARN"};
        f.hooks.MasterPrint = [&c](State&) { c.thrown(); };
        f.hooks.PrintReport = [&c](State&, int) { c.thrown(); };
        const auto run = [&] { c.verify ? VerifyWOSortingClick(f.s, f.hooks) : SortOneFileClick(f.s, f.hooks); };
        if (!c.reported) {
            EXPECT_THROW(run(), std::logic_error);
            EXPECT_TRUE(f.ui.messages.empty());
            continue;
        }
        run();
        ASSERT_EQ(f.ui.messages.size(), 1u);
        EXPECT_EQ(f.ui.messages[0].kind, common::platform::MsgKind::Error);
        EXPECT_EQ(f.ui.messages[0].text, "Cannot write file \"x\": disk full");
        if (!c.verify) EXPECT_EQ(f.s.exitCode, 1);
        f.expectCleared();
    }
}

// ---- The menu ----------------------------------------------------------------------------

TEST(SortRun, MenuItemsRunTheDrivers) {
    DriverRun f;
    TMainWindow w(f.s);
    w.setSortHooks(f.hooks);
    f.ui.openWith(std::nullopt);
    f.ui.openWith(std::nullopt);
    w.action("SortOneFile")->trigger();
    w.action("VerifyWOSorting")->trigger();
    ASSERT_EQ(f.ui.openRequests.size(), 2u);
    EXPECT_EQ(f.ui.openRequests[0].title, "Find the mailing list you wish to sort");
    EXPECT_EQ(f.ui.openRequests[1].title, "Find the mailing list you wish to verify");
    EXPECT_TRUE(f.ui.messages.empty());
}

// The run pumps events while it prints; a command chosen meanwhile must not start a second
// run on the same tables.
TEST(SortRun, NoSecondRunWhileOneIsUnderWay) {
    DriverRun f;
    TMainWindow w(f.s);
    f.mailing(kStandardLetters);
    f.chooseInteractively(f.list(10, 0));
    f.ui.answer(Answer::Yes);
    f.hooks.MasterPrint = [&](State& st) {
        f.record("MasterPrint", st);
        w.action("SortOneFile")->trigger();
        w.action("VerifyWOSorting")->trigger();
    };
    w.setSortHooks(f.hooks);
    w.action("SortOneFile")->trigger();
    EXPECT_EQ(f.ui.openRequests.size(), 1u);
    EXPECT_EQ(f.hooksCalled(), (std::vector<std::string>{"MasterPrint", "OutFile"}));
    EXPECT_TRUE(f.printFileWritten());
}

// Quit and closing the window during a sort take effect once the sort has ended: the
// progress picture's pauses dispatch events, and the tables must outlive the sort.
TEST(SortRun, QuitDuringASortEndsTheProgramAfterIt) {
    DriverRun f;
    TMainWindow w(f.s);
    w.setSortHooks(f.hooks);
    f.mailing(kStandardLetters);
    f.chooseInteractively(f.list(250, 0));
    int waits = 0;
    f.ui.duringWait = [&] {
        ++waits;
        w.action("Quit")->trigger();
        QCloseEvent close;
        QApplication::sendEvent(&w, &close);
        EXPECT_FALSE(close.isAccepted());
        EXPECT_EQ(f.shell.quits, 0);
        EXPECT_FALSE(f.s.settings.MailTypeSettings.empty());
    };
    w.action("SortOneFile")->trigger();
    EXPECT_GT(waits, 0);
    EXPECT_TRUE(f.printFileWritten());
    EXPECT_EQ(f.hooksCalled(), (std::vector<std::string>{"MasterPrint", "OutFile"}));
    EXPECT_TRUE(f.ended());
    EXPECT_TRUE(f.s.settings.MailTypeSettings.empty());

    // Idle, closing the window ends the program at once.
    f.ui.duringWait = nullptr;
    QCloseEvent close;
    QApplication::sendEvent(&w, &close);
    EXPECT_TRUE(close.isAccepted());
    EXPECT_EQ(f.shell.quits, 2);
}

// In the unattended modes the exit code says whether the list was sorted and saved.
TEST(SortRun, UnattendedModesEndWithTheRunsOutcome) {
    struct Case {
        const char* name;
        int valid, rejected;
        int exitCode;
    } cases[] = {
        {"sorted", 10, 0, 0},
        {"every ZIP rejected", 0, 5, 1},
        {"header only", 0, 0, 1},
    };
    for (const Case& c : cases) {
        DriverRun f;
        f.mailing(kStandardLetters);
        f.s.arguments = {f.list(c.valid, c.rejected), "NOWARN"};
        SortOneFileClick(f.s, f.hooks);
        EXPECT_TRUE(f.ended()) << c.name;
        EXPECT_EQ(f.s.exitCode, c.exitCode) << c.name;
    }
}

TEST(SortRun, UnattendedRunOfAMissingListFails) {
    DriverRun f;
    f.mailing(kStandardLetters);
    f.s.arguments = {f.root + "/missing.txt", "NOSTOP"};
    SortOneFileClick(f.s, f.hooks);
    EXPECT_EQ(f.s.exitCode, 1);
}

// Sorted and printed, but the list could not be written back.
TEST(SortRun, UnattendedRunWhoseListWasNotWrittenBackFails) {
    for (const char* mode : {"NOSTOP", "NOWARN"}) {
        DriverRun g;
        g.mailing(kStandardLetters);
        g.writeBackSucceeds = false;
        // NOSTOP still asks about the minimum quantity; the user goes ahead.
        if (std::string(mode) == "NOSTOP") g.ui.answer(common::platform::Answer::Yes);
        g.s.arguments = {g.list(10, 0), mode};
        SortOneFileClick(g.s, g.hooks);
        EXPECT_EQ(g.hooksCalled(), (std::vector<std::string>{"MasterPrint", "OutFile"})) << mode;
        EXPECT_TRUE(g.ended()) << mode;
        EXPECT_EQ(g.s.exitCode, 1) << mode;
    }
}

// Sorted and written back, but a printout the printer could not take: the list is still
// written, and the run fails. A failure left from an earlier run does not count.
TEST(SortRun, UnattendedRunWhosePrintoutFailedFails) {
    for (const bool fails : {true, false}) {
        DriverRun f;
        f.mailing(kStandardLetters);
        f.s.reports.printFailed = true;
        f.hooks.MasterPrint = [&](State& st) {
            f.record("MasterPrint", st);
            if (fails) st.reports.printFailed = true;
        };
        f.s.arguments = {f.list(10, 0), "NOWARN"};
        SortOneFileClick(f.s, f.hooks);
        EXPECT_EQ(f.hooksCalled(), (std::vector<std::string>{"MasterPrint", "OutFile"})) << fails;
        EXPECT_EQ(f.s.exitCode, fails ? 1 : 0) << fails;
    }
}

}  // namespace

// ---- The real program ----------------------------------------------------------------------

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
ProgramRun runUnattended(const common::platform::testing::FreshHome& home, const QStringList& arguments,
                         const std::string& pdfFolder = "", const std::function<void()>& inChild = {},
                         const std::string& startFolder = "") {
    QProcessEnvironment env = home.environment();
    env.insert(kUnattendedVariable, "1");
    env.insert("PDF_PRINTER_FOLDER", QString::fromStdString(pdfFolder.empty() ? home.paths.home + "/print" : pdfFolder));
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
    struct Edit {
        const char* file;
        std::size_t line;
        const char* value;
    };
    struct Case {
        std::vector<Edit> edits;
        const char* said;
        std::vector<const char*> leftOut;
    } cases[] = {
        {{{"fonts.dat", 2, "0"}},
         "The settings file fonts.dat is damaged: its line 3 should hold a number from 1 to 15.",
         {"Tallymark Mail Prep Instructions.pdf", "Tallymark Tray Tags.pdf"}},
        {{{"fonts.dat", 6, "0"}},
         "its line 7 should hold a number from 1 to 13.",
         {"Tallymark Mail Prep Instructions.pdf", "Tallymark Tray Tags.pdf"}},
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
        for (const Edit& e : c.edits) {
            const std::string settings = home.paths.appDataRoot + "/Tallymark/tables/" + e.file;
            common::LineList lines;
            lines.load(settings);
            lines.set(e.line, e.value);
            lines.save(settings);
        }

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
        EXPECT_NE(run.errors.find("TMailTypeDlog cannot be answered in an unattended run."), std::string::npos)
            << mode << ": " << run.errors;
        EXPECT_NE(run.errors.find("The Sort Wizard's screens cannot be answered in an unattended run"),
                  std::string::npos)
            << mode;
        EXPECT_NE(run.errors.find("Tallymark ended without sorting a list."), std::string::npos) << mode;
        EXPECT_FALSE(common::platform::fileExists(home.paths.home + "/.local/share/Tallymark/tmprint")) << mode;
        EXPECT_EQ(common::platform::readFile(list), text) << mode;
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

TEST(SortRun, MailingWithoutPricesIsRefusedBeforeTheSort) {
    DriverRun f;
    f.mailing({"0", "3", "1", "6", "1"});  // Standard marketing parcels of 6 oz
    f.s.settings.MailTypeSettings.set(2, "1");  // at nonprofit prices
    f.s.arguments = {f.list(250, 0), "NOWARN"};
    SortOneFileClick(f.s, f.hooks);

    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].kind, MsgKind::Warning);
    EXPECT_NE(f.ui.messages[0].text.find("Standard Mail nonprofit marketing parcels"), std::string::npos);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_FALSE(f.printFileWritten());
    f.expectCleared();
}
