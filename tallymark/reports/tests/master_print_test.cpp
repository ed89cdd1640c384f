// Tests of the print batch: order of reports per copy, skips, refused printouts and saved choices.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "common/platform/printer.h"
#include "tallymark/reports/master_print.h"
#include "tallymark/reports/print_frame.h"
#include "tallymark/reports/print_select_dlog.h"
#include "tallymark/reports/report_start.h"
#include "tallymark/reports/tests/reports_fixture.h"

namespace tallymark {
namespace {

using common::platform::ModalDialog;
using common::platform::mrCancel;
using common::platform::mrOk;
using common::platform::PrintDialogResult;
using common::platform::PrintRequest;
using testing::ReportsFixture;

// Stand-in reports: each records its name and uses the pages it is given.
std::vector<std::string>* g_printed = nullptr;
int g_pagesEach = 1;
const char* const kNames[] = {"statement", "instructions", "qualification", "tags"};
// Line is the preference line of the report's box (6 to 9), and each instantiation is a distinct
// function the batch table can point to.
template <int Line>
void fakeReport(ReportsLayer& s, int kind) {
    // Resetting here makes every copy restart its numbering: with two copies of four one-page
    // reports, the second copy again reads "statement 1 from page 1", "instructions 1 from page
    // 2".
    if (Line == 6) s.reports.pageNumber = 0;  // the statement counts its own pages from 1
    g_printed->push_back(std::string(kNames[Line - 6]) + " " + std::to_string(kind) + " from page " +
                         std::to_string(s.reports.pageNumber + 1));
    // The batch reads this shared page number to tell where the next report starts and whether the
    // last page of the range has been reached.
    s.reports.pageNumber += g_pagesEach;
}
// Gives the job title that the batch's one print dialog shows when this report prints first.
template <int Line>
std::string fakeTitle(const ReportsLayer&) {
    return std::string(kNames[Line - 6]) + " job";
}
// Order here is print order; the second and third columns are the report and its job title.
const std::vector<BatchReport> kRows = {{BatchReportKind::Statement, fakeReport<6>, fakeTitle<6>},
                                        {BatchReportKind::Instructions, fakeReport<7>, fakeTitle<7>},
                                        {BatchReportKind::Qualification, fakeReport<8>, fakeTitle<8>},
                                        {BatchReportKind::Tags, fakeReport<9>, fakeTitle<9>}};

// Each test builds its own Batch, so the printed lines, the global pointer and the page count
// start fresh.
struct Batch : ReportsFixture {
    std::vector<std::string> printed;
    Batch() {
        g_printed = &printed;
        g_pagesEach = 1;
        state.presort.mailType = MailType::SNML;
        // The argument list holds only the list file; tests that push a second argument ("nowarn",
        // "NOSTOP") register no selection-dialog response.
        state.arguments = {"list.xls"};
    }
    ~Batch() { g_printed = nullptr; }
    void prefs(const std::string& tfff) {
        for (int i = 0; i < 4; ++i) state.settings.PrefsSettings.set(6 + i, std::string(1, tfff[i]));
    }
    // Reads back what the batch wrote to prefs.dat, so tests check the saved choices rather than
    // the settings in memory.
    common::LineList savedPrefs() const {
        common::LineList l;
        l.load(state.folders.SettingsFolder + "prefs.dat");
        return l;
    }
};

TEST(MasterPrint, EveryCopyPrintsTheSelectedReportsInOrder) {
    Batch b;
    b.prefs("tttt");
    PrintSelectModel seen;
    // Copies the model while the dialog is open, because afterwards the batch sets the shared
    // model back, as the checks on m show.
    b.ui.onModal("TPrintSelectDlog", [&](ModalDialog& d) {
        seen = static_cast<TPrintSelectDlog&>(d).model();
        return mrOk;
    });
    // The request is from page, to page, copies: two copies of the whole range.
    b.ui.onPrintDialog(PrintDialogResult::Ok, PrintRequest{1, 9999, 2});
    MasterPrint(b.state, kRows);
    EXPECT_EQ(b.printed, (std::vector<std::string>{
                             "statement 1 from page 1", "instructions 1 from page 2", "qualification 1 from page 3",
                             "tags 1 from page 4", "statement 1 from page 1", "instructions 1 from page 2",
                             "qualification 1 from page 3", "tags 1 from page 4"}));
    // The selection as the batch showed it, and its plain state afterwards.
    EXPECT_EQ(seen.caption, "Sorting is complete. Ready to print reports.");
    EXPECT_EQ(seen.CancelBtnCaption, "Skip Printing");
    EXPECT_TRUE(seen.ReportSelectVisible && seen.QualReportVisible && seen.TagReportVisible && seen.statement);
    EXPECT_FALSE(seen.NoQualLabelVisible || seen.PrintRangeVisible || seen.CopyBoxVisible);
    EXPECT_EQ(seen.Copies.front(), "1");
    const auto& m = b.state.reports.PrintSelectDlog;
    EXPECT_EQ(m.CancelBtnCaption, "Cancel");
    EXPECT_FALSE(m.ReportSelectVisible || m.pdfwarninglabelVisible);
    // One print dialog covers all four reports and both copies.
    EXPECT_EQ(b.ui.printDialogs.size(), 1u);
    // Choices accepted in the selection dialog are written to the settings file.
    EXPECT_EQ(b.savedPrefs().get(6), "t");
}

// Each case sets the mail type, the preference string, an optional argument, the last page and the
// pages per report, then checks what printed and which job the single print dialog named;
// first-class parcels print neither the qualification report nor the tags.
TEST(MasterPrint, SkipsAndGates) {
    struct Case {
        const char* name;
        std::string code, prefs, arg;
        int lastPage, pagesEach;
        std::vector<std::string> printed;
        // The job the batch's print dialog is for: the report that prints first.
        std::string firstJob;
    } cases[] = {
        {"first-class parcels",
         "FMP",
         "tttt",
         "",
         9999,
         1,
         {"statement 1 from page 1", "instructions 1 from page 2"},
         "statement job"},
        {"last page reached by the statement", "SNML", "tttt", "", 3, 3, {"statement 1 from page 1"}, "statement job"},
        {"gate between reports",
         "SNML",
         "fttt",
         "",
         2,
         1,
         {"instructions 1 from page 1", "qualification 1 from page 2"},
         "instructions job"},
        {"unselected reports",
         "SNML",
         "ftft",
         "nowarn",
         9999,
         1,
         {"instructions 1 from page 1", "tags 1 from page 2"},
         "instructions job"},
        {"first-class parcels take no qualification report", "FMP", "fftt", "", 9999, 1, {}, ""},
        {"tags alone", "SNML", "ffft", "", 9999, 1, {"tags 1 from page 1"}, "tags job"},
    };
    for (const auto& c : cases) {
        Batch b;
        b.state.presort.mailType = mailTypeOf(c.code);
        b.prefs(c.prefs);
        // With "nowarn" no selection response is queued and allUsed still has to hold, so the
        // batch prints from the saved choices; otherwise an OK response stands in for the user.
        if (!c.arg.empty())
            b.state.arguments.push_back(c.arg);
        else
            b.ui.onModal("TPrintSelectDlog", [](ModalDialog&) { return mrOk; });
        // In "last page reached by the statement" three pages against a range ending at 3 leave
        // nothing after the statement; in "gate between reports" one page each against a last page
        // of 2 lets two reports print and stops before the tags.
        g_pagesEach = c.pagesEach;
        b.ui.onPrintDialog(PrintDialogResult::Ok, PrintRequest{1, c.lastPage, 1});
        MasterPrint(b.state, kRows);
        EXPECT_EQ(b.printed, c.printed) << c.name;
        // Even when nothing prints, as for first-class parcels with only qualification and tags
        // chosen, one print dialog is shown, with an empty job title.
        ASSERT_EQ(b.ui.printDialogs.size(), 1u) << c.name;
        EXPECT_EQ(b.ui.printDialogs[0].jobTitle, c.firstJob) << c.name;
        // Hidden boxes keep their choice.
        EXPECT_EQ(b.savedPrefs().get(9), c.prefs.substr(3, 1)) << c.name;
        // Every queued UI response must have been used.
        EXPECT_TRUE(b.ui.allUsed()) << c.name;
    }
}

// A report whose document the printer could not take (it has said why) ends the batch,
// copies included.
void refusedReport(ReportsLayer& s, int kind) {
    // Prints as the instructions report before it flags the failure, so its line appears and then
    // nothing follows: no qualification, no tags and no second copy of the two asked for.
    fakeReport<7>(s, kind);
    s.reports.printFailed = true;
}

TEST(MasterPrint, APrintoutThePrinterCannotTakeEndsTheBatch) {
    Batch b;
    b.prefs("tttt");
    b.state.arguments.push_back("NOSTOP");
    b.ui.onPrintDialog(PrintDialogResult::Ok, PrintRequest{1, 9999, 2});
    MasterPrint(b.state, {{BatchReportKind::Statement, fakeReport<6>},
                          {BatchReportKind::Instructions, refusedReport},
                          {BatchReportKind::Qualification, fakeReport<8>},
                          {BatchReportKind::Tags, fakeReport<9>}});
    EXPECT_EQ(b.printed, (std::vector<std::string>{"statement 1 from page 1", "instructions 1 from page 2"}));
    // The failure flag is left set after the batch ends.
    EXPECT_TRUE(b.state.reports.printFailed);
}

TEST(MasterPrint, AnEarlierFailedPrintoutDoesNotStopTheNextBatch) {
    Batch b;
    b.prefs("tfft");
    b.state.arguments.push_back("NOSTOP");
    // A failure left from an earlier run does not stop this one, and the batch clears the flag, as
    // the last check shows.
    b.state.reports.printFailed = true;
    b.ui.onPrintDialog(PrintDialogResult::Ok, PrintRequest{1, 9999, 1});
    MasterPrint(b.state, kRows);
    EXPECT_EQ(b.printed, (std::vector<std::string>{"statement 1 from page 1", "tags 1 from page 2"}));
    EXPECT_FALSE(b.state.reports.printFailed);
}

// A settings file that cannot be written is said, and the batch still prints.
TEST(MasterPrint, AnUnwritableSettingsFileIsSaidAndTheBatchStillPrints) {
    Batch b;
    b.prefs("tfff");
    b.state.arguments.push_back("NOSTOP");
    // A directory made at the settings file's path makes writing that file fail.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(b.state.folders.SettingsFolder + "prefs.dat")));
    b.ui.onPrintDialog(PrintDialogResult::Ok, PrintRequest{1, 9999, 1});
    MasterPrint(b.state, kRows);
    // Exactly one message, and it names the file; the statement still prints.
    ASSERT_EQ(b.ui.messages.size(), 1u);
    EXPECT_NE(b.ui.messages[0].text.find("prefs.dat"), std::string::npos) << b.ui.messages[0].text;
    EXPECT_EQ(b.printed, (std::vector<std::string>{"statement 1 from page 1"}));
}

// Skip Printing: nothing printed, and the settings file stays as it was.
TEST(MasterPrint, SkipPrintingPrintsNothingAndSavesNothing) {
    Batch b;
    b.prefs("tttt");
    // Cancel is the Skip Printing button.
    b.ui.onModal("TPrintSelectDlog", [](ModalDialog&) { return mrCancel; });
    MasterPrint(b.state, kRows);
    EXPECT_TRUE(b.printed.empty());
    EXPECT_EQ(b.ui.printDialogs.size(), 0u);
    // The settings file is never created, so choices are saved only on OK.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(b.state.folders.SettingsFolder + "prefs.dat")));
}

// Every box cleared: the choices are saved, and no print dialog follows.
TEST(MasterPrint, EveryBoxClearedSavesTheChoicesAndPrintsNothing) {
    Batch b;
    b.prefs("tttt");
    b.ui.onModal("TPrintSelectDlog", [](ModalDialog& d) {
        auto& m = static_cast<TPrintSelectDlog&>(d).model();
        m.statement = m.SortReport = m.QualReport = m.TagReport = false;
        return mrOk;
    });
    MasterPrint(b.state, kRows);
    EXPECT_TRUE(b.printed.empty());
    // Unlike the first-class parcel case in SkipsAndGates, a selection with every box cleared
    // shows no print dialog at all.
    EXPECT_EQ(b.ui.printDialogs.size(), 0u);
    const auto saved = b.savedPrefs();
    EXPECT_EQ(saved.get(6) + saved.get(7) + saved.get(8) + saved.get(9), "ffff");
}

// No printer: the choices are saved, the warning, nothing printed.
TEST(MasterPrint, NoPrinterWarnsAndPrintsNothing) {
    Batch b;
    b.prefs("tfff");
    b.state.arguments.push_back("NOSTOP");
    // NoPrinter makes the print dialog fail; only the fixed no-printer text is shown.
    b.ui.onPrintDialog(PrintDialogResult::NoPrinter);
    MasterPrint(b.state, kRows);
    EXPECT_TRUE(b.printed.empty());
    EXPECT_EQ(b.ui.texts(), std::vector<std::string>{kNoDefaultPrinter});
    // The choices were saved before the print dialog was reached.
    EXPECT_EQ(b.savedPrefs().get(6), "t");
}

TEST(MasterPrint, CancelledPrintDialogPrintsNothing) {
    Batch b;
    b.prefs("tfff");
    b.state.arguments.push_back("NOSTOP");
    b.ui.onPrintDialog(PrintDialogResult::Cancelled);
    MasterPrint(b.state, kRows);
    EXPECT_TRUE(b.printed.empty());
}

TEST(PrintSelection, FromAboveToComesBack) {
    Batch b;
    b.prefs("tfff");
    int shows = 0;
    auto typeRange = [&](const char* from, const char* to) {
        return [&shows, from, to](ModalDialog& d) {
            auto& m = static_cast<TPrintSelectDlog&>(d).model();
            ++shows;
            // Each show starts with an empty From field, so the second show does not see the
            // refused "5".
            EXPECT_EQ(m.FromPage, "");  // emptied on every show
            m.FromPageTyping(from);
            m.ToPageTyping(to);
            return mrOk;
        };
    };
    // Responses are used in the order queued: first a range with From above To, then "2x" with an
    // empty To.
    b.ui.onModal("TPrintSelectDlog", typeRange("5", "2"));
    b.ui.onModal("TPrintSelectDlog", typeRange("2x", ""));
    TPrintSelectDlog dlg(b.state.reports.PrintSelectDlog);
    // The first range is refused with the message and the dialog is shown again; the second is
    // accepted and setup returns 1.
    EXPECT_EQ(printSetUp(b.state, dlg), 1);
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(b.ui.texts(), std::vector<std::string>{"\"From\" page cannot be higher than \"To\" page."});
    const auto& m = b.state.reports.PrintSelectDlog;
    // "2x" keeps only "2", and an empty To becomes 9999, with the range switched to some pages.
    EXPECT_EQ(m.FromPage, "2");
    EXPECT_EQ(m.ToPage, "9999");
    EXPECT_TRUE(m.SomePages);
    EXPECT_FALSE(m.AllPages);
}

TEST(ReportStart, BatchOrAlone) {
    Batch b;
    auto& u = b.state.reports.Printout;
    // Right after a sort, a report printed alone is refused, while in the batch it takes the range
    // 1 to 999 and one copy.
    b.state.freshSortFlag = 1;
    EXPECT_FALSE(reportStart(b.state, u, false, "Job"));
    EXPECT_TRUE(reportStart(b.state, u, true, "Job"));
    EXPECT_EQ((std::vector<int>{u.fromPage, u.toPage, u.copies}), (std::vector<int>{1, 999, 1}));

    // With no fresh sort the print dialog decides the range: from 2, to 5, three copies.
    b.state.freshSortFlag = 0;
    b.ui.onPrintDialog(PrintDialogResult::Ok, PrintRequest{2, 5, 3});
    EXPECT_TRUE(reportStart(b.state, u, false, "Tallymark Qualification Report"));
    EXPECT_EQ((std::vector<int>{u.fromPage, u.toPage, u.copies}), (std::vector<int>{2, 5, 3}));
    // The dialog is offered 9999 as its last page.
    EXPECT_EQ(b.ui.printDialogs.back().toPage, 9999);
    // Alone, the dialog is for the report's own job.
    EXPECT_EQ(b.ui.printDialogs.back().jobTitle, "Tallymark Qualification Report");
    b.ui.onPrintDialog(PrintDialogResult::Cancelled);
    EXPECT_FALSE(reportStart(b.state, u, true, "Job"));
    // Set here so the test can see that a missing printer turns the busy cursor off before the
    // warning.
    b.progress.busyCursor = true;
    b.ui.onPrintDialog(PrintDialogResult::NoPrinter);
    EXPECT_FALSE(reportStart(b.state, u, true, "Job"));
    EXPECT_FALSE(b.progress.busyCursor);
    EXPECT_EQ(b.ui.texts(), std::vector<std::string>{kNoDefaultPrinter});
}

TEST(PrintSelection, DialogShowsTheModel) {
    Batch b;
    auto& m = b.state.reports.PrintSelectDlog;
    // After FormShow with a one-printer list the printer chooser is hidden, as checked below.
    m.FormShow({"Laser"}, "Laser");
    m.ReportSelectVisible = m.SortReportVisible = true;
    m.NoQualLabelVisible = true;
    m.SortReport = true;
    TPrintSelectDlog dlg(m);
    // Copies the model's flags into the widgets; isVisibleTo is used because the dialog itself is
    // never shown.
    dlg.showModel();
    EXPECT_FALSE(dlg.PrinterSelect->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.PrintRange->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.SortReport->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.SortReport->isChecked());
    EXPECT_FALSE(dlg.QualReport->isVisibleTo(&dlg));
    // With its flag set, the no-qualification label shows in place of the qualification box.
    EXPECT_TRUE(dlg.NoQualLabel->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.OKBtn->isDefault());
    EXPECT_EQ(dlg.OKBtn->text(), "Print");
    // The advice names the choice this platform's print dialog has for PDF files.
    const QString advice = dlg.pdfwarninglabel->text();
    // The advice is built from the platform's own print-to-file choice, so its wording differs
    // from platform to platform.
    EXPECT_TRUE(advice.contains(QString::fromStdString("please use \"" + common::platform::printToFileChoice() + "\"")))
        << advice.toStdString();
    EXPECT_FALSE(advice.contains("preview")) << advice.toStdString();
}

}  // namespace
}  // namespace tallymark
