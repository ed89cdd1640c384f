// The sort and verify drivers: the minimum-quantity rules and their texts on counts alone,
// then whole runs through the real start-up, list reader and presort on the bundled tables.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/line_list.h"
#include "common/platform/files.h"
#include "common/platform/fresh_home.h"
#include "common/platform/program_edge.h"
#include "common/platform/run_seam.h"
#include "common/platform/scripted_ui.h"
#include "common/table_dlog.h"
#include "tallymark/listio/list_writers.h"
#include "tallymark/listio/tests/list_fixture.h"
#include "tallymark/reports/master_print.h"
#include "tallymark/startup/app.h"
#include "tallymark/startup/main_window.h"
#include "tallymark/startup/sort_driver.h"
#include "tallymark/startup/startup.h"
#include "tallymark/startup/tray_capacities.h"
#include "tallymark/statements/batch_rows.h"

using namespace tallymark;
using common::platform::Answer;
using common::platform::Buttons;
using common::platform::MsgKind;

namespace {

// Closes every below-minimum message; the \r\r pairs are the paragraph breaks these message texts
// use throughout.
const std::string kQuestion = "\r\rDo you want to sort this mailing anyway?";
// Follows the size sentence for barcoded letters or flats when pieces were removed. In the cases
// below, barcoded parcels, bound printed matter parcels and unbarcoded mailings never get it, and
// neither does a barcoded mailing with nothing removed.
const std::string kZip4Note =
    "\r\rNote that barcoded mailings of letters or flats require complete 9-digit zip+4 codes.";
// Ends each message about a list with no usable ZIP codes, after the ZIP+4 or five-digit note.
const std::string kFieldsNote =
    "\r\rAlso, make sure you have chosen the correct fields for Tallymark to read, on the Field Identification "
    "Screen which appears after you select your file.";

// MailTypeSettings lines 1, 3, 4, 5 and 11, and how postage is paid.
struct Mailing {
    // Each field is the raw text for its settings line. The expected messages show cls 1 as First
    // Class, 0 as Standard, 2 as Periodicals, 3 as Bound Printed Matter and 4 as Parcel Select
    // Lightweight.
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
    // A bare State with only settings and counters; no table is read or built, since the message
    // functions are given counts alone.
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

// First Class 520 read less 30 rejected leaves 490, below 500, so the text opens with the removal.
// 499 read is short already and opens with This, even with 10 rejected. Standard weighs only the
// pieces left: 150 at 6 oz is 900 oz, above the 800 oz of 50 lb, and passes; 170 at 5 oz less 20
// is 750 oz and fails.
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
    // Co-sacked flats count barcoded pieces alone. 250 less 80 nonbarcoded is 170, short of 200,
    // which gives the combined text; less 50 leaves exactly 200 and passes; 170 barcoded at 5 oz
    // is 850 oz and passes by weight. 150 in all falls back to the plain Standard message.
    // Periodicals and metered First Class parcels have no minimum.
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
    // Each text is compared whole, and an empty text means the mailing is big enough; the case
    // name labels any failure.
    for (const RuleCase& c : cases)
        EXPECT_EQ(minimumQuantityMessage(countsOnly(c.mailing, c.read, c.rejected, c.nonbarcoded)), c.want) << c.name;
}

// Every piece read is also rejected. With 0 read the no-records text appears instead. Otherwise
// barcoded letters get the ZIP+4 note, while nonbarcoded letters and barcoded parcels get the
// five-digit note, and each then gets the fields note.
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
    // Set to nextContainer less one, so it is 0 when the run made no container, as in a
    // verification.
    int containers;  // sort tables at the call
    int pieces;
};

// resources/ of the source tree holds the bundled tables.
struct DriverRun : common::platform::testing::FreshHome {
    // The fresh home is rooted in the source tree, and the HTTP service is left null. firstRoutine
    // must reach the splash step before any run can start.
    DriverRun() : FreshHome(TM_SOURCE_DIR) {
        s.services = {&ui, &clock, nullptr, &shell, &progress};
        EXPECT_EQ(firstRoutine(s, paths), StartupAction::Splash);
        s.settings.MailerSettings.set(3, "43215");
        hooks.MasterPrint = [this](State& st) { record("MasterPrint", st); };
        // Returns writeBackSucceeds, so a test can make the write-back fail while printing still
        // runs.
        hooks.OutFile = [this](State& st, ReportsPrinted) {
            record("OutFile", st);
            return writeBackSucceeds;
        };
        hooks.PrintReport = [this](State& st, int kind) { record("PrintReport " + std::to_string(kind), st); };
    }

    void record(const std::string& hook, const State& st) {
        // Snapshots the flag, the container count and the piece count at the hook, since the run
        // clears them afterwards.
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
        // setuptraysizes runs last, once the mailing's settings are in place.
        setuptraysizes(s);
    }

    // A comma list with a header: `valid` pieces on Columbus ZIP+4 codes, then `rejected`
    // pieces on a ZIP code without a post office.
    std::string list(int valid, int rejected) {
        const std::string path = root + "/list.txt";
        std::ofstream out(path, std::ios::binary);
        out << "Name,Company,Address,City,State,ZIP,Tray,Group,Endorsement\n";
        for (int i = 0; i < valid; ++i) {
            // i % 20 spreads the valid pieces over 20 ZIP codes, 43201 to 43220, each with +4 of
            // 1234. Every rejected piece uses 00099 in state XX.
            const int zip = 43201 + i % 20;
            out << "Name " << i << ",," << i << " Main St,Columbus,OH," << zip << "-1234,,,\n";
        }
        for (int i = 0; i < rejected; ++i) out << "Nobody " << i << ",,1 Nowhere Rd,Nowhere,XX,00099,,,\n";
        return path;
    }

    // The list comes from the open dialog and its columns are confirmed as guessed.
    void chooseInteractively(const std::string& path) {
        // Clearing the arguments makes the driver ask the open dialog for the list; the column
        // check dialog is then answered OK.
        s.arguments.clear();
        ui.openWith(path);
        ui.onModal("TVerifyDlog", [](common::platform::ModalDialog&) { return common::platform::mrOk; });
    }

    bool printFileWritten() const { return common::platform::fileExists(s.folders.DataFolder + "tmprint"); }
    // A run that ended the program quit the shell exactly once and left welcomeTag at 100.
    bool ended() const { return shell.quits == 1 && s.welcomeTag == 100; }

    // The work tables as the end of every run leaves them (a run that ended the program
    // has freed them; the list and the progress display still show the clearing).
    void expectCleared() const {
        EXPECT_TRUE(s.list.inputKind.empty());
        EXPECT_FALSE(progress.windowVisible);
        // A run that ended the program freed its tables, so only the list and progress checks
        // apply. Otherwise each table is back to a single entry.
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

// 499 First Class pieces are one short of 500, so one Yes/No box appears and Yes sorts anyway.
// Both hooks run while the sort's containers, its 499 pieces and freshSortFlag 1 are still in
// place, and an interactive run does not quit.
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

// 490 valid and 30 rejected pieces make 520 read with 490 left. Answering No runs no hook and
// writes no print file.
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

// Ten Standard pieces are far below 200, yet nowarn in lower case shows no box; the unattended run
// sorts, prints, writes back and ends.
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
    // NOSTOP shows the no-valid-ZIP warning and NOWARN hides it; both end the run without calling
    // any hook.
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
    // Weight mode 1 with no ounces is a damaged setting. Its message shows even under NOWARN, and
    // nothing is sorted.
    f.mailing({"0", "0", "1", "", "1"});  // weight entered but missing
    f.s.arguments = {f.list(10, 0), "NOWARN"};
    SortOneFileClick(f.s, f.hooks);

    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].text,
              common::SettingsDamaged::form("mailtype.dat", 5, "the weight of one piece in ounces, a number above 0 "
                                                               "and at most 1120")
                  .what());
    EXPECT_TRUE(f.calls.empty());
    EXPECT_FALSE(f.printFileWritten());
    EXPECT_TRUE(f.ended());
    f.expectCleared();
}

TEST(SortRun, NothingReadClearsSilently) {
    DriverRun f;
    f.mailing(kStandardLetters);
    // The cancelled dialog ends the command silently and the program keeps running; the same
    // fixture is reused below.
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
    // Both rows are built with the flag set to true, and the file reads as holding no records.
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
    // Eight valid and two rejected pieces give a report that sees all 10 and no container, with
    // freshSortFlag cleared from the 1 set above. NOWARN does not end a verification.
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
    // A cancelled verification leaves freshSortFlag as it was.
    EXPECT_EQ(f.s.freshSortFlag, 1);
    EXPECT_EQ(f.ui.openRequests.at(0).title, "Find the mailing list you wish to verify");
    f.expectCleared();
}

// An empty SortHooks skips every hook without stopping the run.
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
    // A FileError counts as the program's own error: one Error box with its text, and exit code 1
    // for a sort. A logic_error is a fault and leaves the driver with no box shown.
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
        // Both hooks throw, so the sort fails in MasterPrint and the verification fails in
        // PrintReport.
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

// At the program's edge (the window's commands): an exception the sort lets out (an amount
// beyond what the money rule takes, in the print batch) is reported with what the program
// was doing and the run ends with 1; a menu command's, of a kind that is no std::exception,
// likewise.
TEST(SortRun, AFaultEndsTheRunWithItsReport) {
    DriverRun f;
    f.mailing(kStandardLetters);
    f.s.arguments = {f.list(10, 0), "NOWARN"};
    f.hooks.MasterPrint = [](State&) {
        throw std::overflow_error("The amount -41688000000000000000.0000 is too large.");
    };
    // Through the window, the fault is caught at the program edge. The message names what was
    // running, either sorting the list or the menu command's name, and the end callback gets 1
    // each time; a thrown int gets the generic wording.
    TMainWindow w(f.s);
    w.setSortHooks(f.hooks);
    common::platform::ProgramEdge edge("Tallymark", &f.ui);
    std::vector<int> ends;
    edge.setEnd([&](int code) { ends.push_back(code); });
    w.setProgramEdge(edge);
    w.SortOneFileClick();
    // After the fault, no command is left marked as running.
    EXPECT_FALSE(w.commandRunning());
    w.setCommand("Preferences", [] { throw 42; });
    w.runMenuCommand("Preferences");
    EXPECT_EQ(f.ui.texts(),
              (std::vector<std::string>{
                  "Sorry, Tallymark stopped while sorting the list because of an error it did not expect: The amount "
                  "-41688000000000000000.0000 is too large. Please contact us for help resolving this.",
                  "Sorry, Tallymark stopped while carrying out \"Preferences\" because of an error of a kind it did "
                  "not expect. Please contact us for help resolving this."}));
    EXPECT_EQ(ends, (std::vector<int>{1, 1}));
}

// ---- The menu ----------------------------------------------------------------------------

TEST(SortRun, MenuItemsRunTheDrivers) {
    DriverRun f;
    TMainWindow w(f.s);
    w.setSortHooks(f.hooks);
    // One cancelled open dialog is queued for each menu command.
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
    // Triggering both commands from inside the print hook must be ignored, which leaves one open
    // request and a single pair of hooks.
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
    // At each pause in the sort, Quit and a close event are tried: the close is refused, nothing
    // quits and the tables are still loaded.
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
    // Once the sort is over, an idle close is accepted at once. quits reaches 2 because the ended
    // sort already quit once.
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
    // An unattended exit code is 0 only when the list was sorted and saved; no valid ZIP and a
    // header-only list both give 1.
    for (const Case& c : cases) {
        DriverRun f;
        f.mailing(kStandardLetters);
        f.s.arguments = {f.list(c.valid, c.rejected), "NOWARN"};
        SortOneFileClick(f.s, f.hooks);
        EXPECT_TRUE(f.ended()) << c.name;
        EXPECT_EQ(f.s.exitCode, c.exitCode) << c.name;
    }
}

// An unreadable list in NOSTOP mode gives exit code 1.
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
        // The sort and both hooks still run; only OutFile's false result turns the exit code to 1.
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
        // printFailed is set before the run, so the run must reset it; when MasterPrint does not
        // set it again, the exit code is 0.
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

// ---- What a mode shows -------------------------------------------------------------------

// NOWARN leaves out the Field Identification, the print selection, the sort driver's
// warnings and the tag-stock prompt, and nothing else: at a screen someone answers, the
// sheet selector of a two-sheet workbook, the batch's one print dialog and the no-printer
// warning are shown there. A run no one answers (started unattended, or on a screen no one
// can see) shows none of them: each takes its default and its text goes to the log.
TEST(SortRun, NowarnShowsAtAScreenWhatItDoesNotLeaveOut) {
    const std::string noPrinter =
        "Sorry, no printer is selected as default. Please set a default printer in your system preferences and try "
        "again.";
    // The sheet selector, answered by its default: no sheet, so nothing is read.
    const std::string noSheet =
        "The Excel file you selected has more than one sheet.\nDouble-click on the sheet you would like to "
        "use:\n  Notes\n  Members";
    // Each case fixes how the run started, whether anyone watches the screen, a workbook or a text
    // list, and whether a printer is there. It then states what must reach the screen and the log.
    struct Case {
        const char* name;
        bool startedUnattended, watched;
        bool workbook, printer;
        std::vector<std::string> dialogs;  // shown on the screen
        std::size_t printDialogs;          // on the screen
        std::vector<std::string> boxes;    // on the screen
        std::string logged;                // the log, whole
        int exitCode;
    } cases[] = {
        {"at a screen", false, true, true, true, {"TTableDlog"}, 1, {}, "", 0},
        {"at a screen without a printer", false, true, true, false, {"TTableDlog"}, 1, {noPrinter}, "", 1},
        {"started unattended", true, true, true, true, {}, 0, {}, noSheet + "\n", 1},
        {"started unattended without a printer", true, true, false, false, {}, 0, {}, noPrinter + "\n", 1},
        {"on a screen no one sees", false, false, true, true, {}, 0, {}, noSheet + "\n", 1},
        {"on a screen no one sees, a text list", false, false, false, true, {}, 0, {}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverRun f;
        f.mailing(kStandardLetters);
        f.s.settings.MailerSettings.set(5, "My Company");
        f.s.settings.MailerSettings.set(7, "123456");
        common::platform::RecordingPrinter printer;
        printer.isAvailable = c.printer;
        f.s.services.printer = &printer;
        // Here the real MasterPrint and OutFile run on a recording printer in place of the
        // recording hooks.
        f.hooks.MasterPrint = [](State& st) { MasterPrint(st, batchReports(st)); };
        f.hooks.OutFile = [](State& st, ReportsPrinted printed) { return OutFile(st, printed); };
        f.ui.watchedScreen = c.watched;
        std::ostringstream log;
        common::platform::RunSettings run;
        run.unattended = c.startedUnattended;
        common::platform::RunSeam seam(run, f.ui, log);
        // The seam's UI replaces the scripted one, so in a run nobody answers each box and dialog
        // takes its default and its text goes to the log stream.
        f.s.services.ui = &seam.ui();

        std::string list = f.list(10, 0);
        if (c.workbook) {
            list = f.root + "/members.xlsx";
            common::platform::copyFile(TM_SOURCE_DIR "/tallymark/listio/tests/data/members.xlsx", list);
        }
        if (!c.dialogs.empty())
            f.ui.onModal("TTableDlog", [](common::platform::ModalDialog& d) {
                // Double-clicking row 1 picks the second of the listed sheets, Notes and Members;
                // if that returns false, the selector is cancelled.
                return dynamic_cast<common::TTableDlog&>(d).model().doubleClick(1) ? common::platform::mrOk
                                                                                    : common::platform::mrCancel;
            });
        if (c.printDialogs > 0)
            f.ui.onPrintDialog(c.printer ? common::platform::PrintDialogResult::Ok
                                         : common::platform::PrintDialogResult::NoPrinter);
        f.s.arguments = {list, "NOWARN"};
        SortOneFileClick(f.s, f.hooks);

        EXPECT_EQ(f.ui.modalShown, c.dialogs);
        EXPECT_EQ(f.ui.printDialogs.size(), c.printDialogs);
        EXPECT_EQ(f.ui.texts(), c.boxes);
        for (const auto& m : f.ui.messages) EXPECT_EQ(m.kind, MsgKind::Warning);
        EXPECT_EQ(log.str(), c.logged);
        EXPECT_TRUE(f.ui.allUsed());
        // What was read was sorted, printed when a printer was there, and written back.
        EXPECT_EQ(f.printFileWritten(), c.workbook ? !c.startedUnattended && c.watched : true);
        // The printer logs a job exactly when the exit code is 0.
        EXPECT_EQ(printer.log.empty(), c.exitCode != 0);
        EXPECT_TRUE(f.ended());
        EXPECT_EQ(f.s.exitCode, c.exitCode);
    }
}

}  // namespace

TEST(SortRun, MailingWithoutPricesIsRefusedBeforeTheSort) {
    DriverRun f;
    // Standard marketing parcels at nonprofit prices get a warning naming that class, and the
    // mailing is refused before the sort, with no hook and no print file.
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
