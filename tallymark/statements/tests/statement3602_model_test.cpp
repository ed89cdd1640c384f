// Tests of the Standard Mail statement dialog's rules, checks, marks and write-back.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/platform/clock.h"
#include "common/platform/scripted_ui.h"
#include "tallymark/startup/sort_wizard.h"
#include "tallymark/statements/statement3602_model.h"
#include "tallymark/startup/statement_setup.h"
#include "tallymark/statements/statement_info.h"

namespace tallymark::testing {
namespace {

using common::platform::mrBack;
using common::platform::mrNone;
using common::platform::mrOk;

// Each test gets a fresh temporary settings folder, a scripted UI that records messages instead of
// showing them, and a clock fixed at 9:00 on 15 July 2016, so every date the model judges or fills
// in is measured against that day. The mailers folder is named but never created.
class Statement3602Test : public ::testing::Test {
protected:
    Statement3602Test() : clock(QDateTime(QDate(2016, 7, 15), QTime(9, 0))) {
        s.services.ui = &ui;
        s.services.clock = &clock;
        s.folders.SettingsFolder = dir.path().toStdString() + "/";
        s.folders.MailersFolder = dir.path().toStdString() + "/mailers/";
        s.folders.HelpFolder = "/help/";
        auto& mt = s.settings.MailTypeSettings;
        mt.padTo(13);
        mt.set(1, "0");
        mt.set(2, "0");
        mt.set(3, "0");
        mt.set(11, "0");
        auto& info = s.settings.StatementInfo;
        info.padTo(kStatementInfoLines);
        const std::pair<int, const char*> lines[] = {
            {1, "Acme Mailers"}, {2, "1 Main St"},  {3, "Springfield IL 62701"}, {4, "217-555-0100"},
            {5, "Springfield"},  {6, "imprint"},    {7, "123"},                  {8, "correct"},
            {9, "06"},           {10, "01"},        {11, "2016"},                {12, "Pat Doe"},
            {13, "217-555-0101"}, {14, "07/20/2016"}, {15, ".402"},              {17, "ncoa"},
            {18, "pat@acme.test"}, {39, "stamp"},   {52, "y"},                   {53, "n"}};
        for (auto [n, v] : lines) info.set(n, v);
    }
    // Each call builds a new model from the fixture's current settings, so loops and table cases
    // start clean. The old model is destroyed, so a reference returned by an earlier call must not
    // be used after the next one. Tag 1 makes formShow load the stored lines.
    Statement3602Model& open(int tag = 1) {
        model = std::make_unique<Statement3602Model>(s);
        model->tag = tag;
        model->formShow();
        return *model;
    }
    // Returns an empty string when nothing was shown, which lets tests compare against the message
    // of the first failing check.
    std::string lastMessage() const { return ui.messages.empty() ? "" : ui.messages.back().text; }

    QTemporaryDir dir;
    common::platform::ScriptedUi ui;
    common::platform::FixedClock clock;
    State s;
    std::unique_ptr<Statement3602Model> model;
};

TEST_F(Statement3602Test, CommercialPageShowsLongEmailAndNoNonprofitNumbers) {
    auto& m = open();
    EXPECT_FALSE(m.nonprofitPage);
    EXPECT_FALSE(m.edit("holder_nonprofit").visible);
    EXPECT_FALSE(m.edit("owner_nonprofit").visible);
    EXPECT_TRUE(m.edit("holder_email_long").visible);
    EXPECT_FALSE(m.edit("holder_email_short").visible);
    EXPECT_EQ(m.edit("holder_email_long").text, "pat@acme.test");
    EXPECT_TRUE(m.okVisible);
    EXPECT_FALSE(m.nextVisible || m.backVisible);
    EXPECT_FALSE(m.retrieveEnabled);  // no mailers folder yet
    EXPECT_EQ(m.tag, 0);
    EXPECT_EQ(m.focusEdit, "holder_name");
    // Word and yes/no lines become marks.
    EXPECT_EQ(m.edit("postage_imprint").text, "X");
    EXPECT_EQ(m.edit("move_ncoa").text, "X");
    EXPECT_EQ(m.edit("move_acs").text, "");
    EXPECT_EQ(m.edit("political_yes").text, "X");
    EXPECT_EQ(m.edit("election_no").text, "X");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Statement3602Test, NonprofitHolderNumberRequiredOnlyWithoutTheOwners) {
    s.settings.MailTypeSettings.set(2, "1");
    auto& m = open(2);
    EXPECT_TRUE(m.nonprofitPage);
    EXPECT_TRUE(m.edit("holder_email_short").visible);
    EXPECT_EQ(m.edit("holder_email_short").text, "pat@acme.test");
    EXPECT_TRUE(m.nextVisible && m.backVisible && !m.okVisible);
    EXPECT_EQ(m.edit("holder_nonprofit").style, EditStyle::Pink);
    EXPECT_EQ(m.confirm(mrOk), mrNone);
    EXPECT_EQ(lastMessage(),
              "The nonprofit authorization number of the permit holder or of the mail owner must be filled in if you "
              "want to use nonprofit rates. You selected nonprofit rates on the Mail Categories screen.");
    m.setText("owner_nonprofit", "998877");
    EXPECT_EQ(m.edit("holder_nonprofit").style, EditStyle::SkyBlue);
    EXPECT_EQ(m.confirm(mrBack), mrBack);
    EXPECT_EQ(s.settings.StatementInfo[29], "998877");
    EXPECT_EQ(s.settings.StatementInfo[18], "pat@acme.test");
}

TEST_F(Statement3602Test, CassEditsFollowBarcodingAndSize) {
    struct Case {
        const char *size, *barcoding;
        bool visible;
        EditStyle style;
        bool ssf;
    } cases[] = {{"0", "0", true, EditStyle::Pink, false},
                 {"0", "1", false, EditStyle::Pink, false},
                 {"3", "0", true, EditStyle::SkyBlue, true},
                 {"4", "0", true, EditStyle::SkyBlue, true}};
    for (const Case& c : cases) {
        s.settings.MailTypeSettings.set(3, c.size);
        s.settings.MailTypeSettings.set(11, c.barcoding);
        auto& m = open();
        EXPECT_EQ(m.edit("cass_year").visible, c.visible) << c.size << c.barcoding;
        EXPECT_EQ(m.edit("cass_year").style, c.style) << c.size << c.barcoding;
        EXPECT_EQ(m.edit("ssf").visible, c.ssf) << c.size << c.barcoding;
    }
    EXPECT_EQ(model->edit("ssf").text, "stamp");
}

// Starting from "imprint" and "correct", none of these edits is shown. Clicking meter clears the
// imprint mark because the payment marks exclude each other. Choosing lowest reveals the amount,
// due and pc edits, with the amount purple and its text hidden. Choosing neither makes the amount
// pink and focusable.
TEST_F(Statement3602Test, AffixedPostageLayoutFollowsTheMarks) {
    auto& m = open();
    for (const char* n : {"affixed_correct", "affixed_pc", "affixed_per", "permit_due"})
        EXPECT_FALSE(m.edit(n).visible) << n;
    m.click("postage_meter");
    EXPECT_EQ(m.edit("postage_imprint").text, "");
    EXPECT_TRUE(m.edit("affixed_lowest").visible);
    EXPECT_FALSE(m.edit("affixed_per").visible);  // "correct" still marked
    m.click("affixed_lowest");
    EXPECT_EQ(m.edit("affixed_correct").text, "");
    EXPECT_TRUE(m.edit("affixed_per").visible && m.edit("permit_due").visible && m.edit("affixed_pc").visible);
    EXPECT_EQ(m.edit("affixed_per").style, EditStyle::Purple);
    EXPECT_TRUE(m.edit("affixed_per").hiddenText);
    m.click("affixed_neither");
    EXPECT_EQ(m.edit("affixed_per").style, EditStyle::Pink);
    EXPECT_TRUE(m.edit("affixed_per").focusable);
}

TEST_F(Statement3602Test, LowestKeepsTheStoredAmountNeitherChecksIt) {
    auto& m = open();
    m.click("postage_precancel");
    m.click("affixed_lowest");
    m.setText("affixed_per", "junk");
    EXPECT_EQ(m.confirm(mrOk), mrOk);
    EXPECT_EQ(s.settings.StatementInfo[15], ".402");
    EXPECT_EQ(s.settings.StatementInfo[6], "precancel");
    EXPECT_EQ(s.settings.StatementInfo[8], "lowest");
    m.click("affixed_neither");
    EXPECT_EQ(m.confirm(mrOk), mrNone);
    EXPECT_EQ(lastMessage(),
              "The postage amount affixed to each piece must be numbers with a decimal point, like .402 or 1.40 .");
    m.setText("affixed_per", "");
    EXPECT_EQ(m.confirm(mrOk), mrNone);
    EXPECT_EQ(lastMessage(), "The postage amount affixed to each piece must be filled in.");
    m.setText("affixed_per", "1.40");
    EXPECT_EQ(m.confirm(mrOk), mrOk);
    EXPECT_EQ(s.settings.StatementInfo[15], "1.40");
}

// Every checked edit is emptied first. Each confirm then reports the earliest check still failing,
// and that edit is restored before the next confirm, so the messages must come out exactly in this
// order.
TEST_F(Statement3602Test, ChecksRunInOrderAndTheFirstFailureIsShown) {
    auto& m = open();
    // Empty everything the checks look at, then fill them one by one in check order.
    const std::pair<const char*, const char*> steps[] = {
        {"holder_name", "The name of the permit holder must be filled in."},
        {"holder_address", "The address of the permit holder must be filled in."},
        {"holder_citystzip", "The city, state and zip of the permit holder must be filled in."},
        {"holder_phone", "The phone number of the permit holder must be filled in."},
        {"postoffice", "The post office of mailing must be filled in."},
        {"mailing_date", "The date of mailing must be filled in."},
        {"permit_no", "The permit number must be filled in."},
        {"signature_name", "The name of the person signing the form must be filled in."},
        {"signature_phone", "The phone number of the person signing the form must be filled in."}};
    std::map<std::string, std::string> kept;
    for (auto [edit, msg] : steps) {
        kept[edit] = m.edit(edit).text;
        m.setText(edit, "");
    }
    for (auto [edit, msg] : steps) {
        EXPECT_EQ(m.confirm(mrOk), mrNone);
        EXPECT_EQ(lastMessage(), msg);
        m.setText(edit, kept[edit]);
    }
    EXPECT_EQ(m.confirm(mrOk), mrOk);
}

// Each case opens a fresh model, so only its own change fails. Assigning .text directly clears a
// mark without the side effects of click. The incentive type is filled in the 10000000.00 case so
// that only the upper limit fails.
TEST_F(Statement3602Test, MarkAndAmountChecks) {
    struct Case {
        std::function<void(Statement3602Model&)> change;
        const char* message;
    } cases[] = {
        {[](auto& m) { m.setText("mailing_date", "13/45/2016"); },
         "The mailing date you have entered is an invalid date. It should look like mm/dd/yyyy or be in the date "
         "format your computer uses (like dd/mm/yy), if different."},
        {[](auto& m) { m.edit("postage_imprint").text = ""; }, "The type of postage must be filled in."},
        {[](auto& m) { m.edit("move_ncoa").text = ""; }, "The move update method must be filled in."},
        {[](auto& m) {
             m.click("postage_meter");
             m.edit("affixed_correct").text = "";
         },
         "The price at which postage affixed must be filled in."},
        {[](auto& m) { m.setText("incentive_amt", "5"); },
         "The incentive amount must be numbers with a decimal point, like .402 or 1.40 ."},
        {[](auto& m) { m.setText("incentive_amt", "5.00"); },
         "If you enter an incentive amount, you must list the type of incentive in the space provided in the "
         "signature area."},
        {[](auto& m) { m.setText("fee_amt", "1.2.34"); },
         "The fee amount must be numbers with a decimal point, like .402 or 1.40 ."},
        {[](auto& m) { m.setText("fee_amt", "2.00"); },
         "If you enter an fee amount, you must list the type of fee in the space provided in the signature area."},
        {[](auto& m) { m.setText("cass_year", "2015"); }, nullptr},
        // Amounts and the percentage are checked by the rule start-up reads the file with.
        {[](auto& m) {
             m.setText("incentive_amt", "10000000.00");
             m.setText("incentive_type", "bulk");
         },
         "The incentive amount cannot be more than 9999999.99 ."},
        {[](auto& m) { m.setText("sample_percent", "150"); },
         "The sample percentage must be a number from 0 to 100, like 5 or 2.5 ."},
        {[](auto& m) { m.setText("sample_percent", "1.2.3"); },
         "The sample percentage must be a number from 0 to 100, like 5 or 2.5 ."},
    };
    // A null message stands for the CASS year case: a year of 2015 is refused with a message that
    // begins "For barcoded mailings".
    for (const Case& c : cases) {
        auto& m = open();
        c.change(m);
        EXPECT_EQ(m.confirm(mrOk), mrNone);
        if (c.message) EXPECT_EQ(lastMessage(), c.message);
        else EXPECT_EQ(lastMessage().rfind("For barcoded mailings", 0), 0u);
    }
}

TEST_F(Statement3602Test, WriteBackPadsDatesAndLeavesOtherLinesAlone) {
    s.settings.StatementInfo.set(44, "agent permit of another form");
    auto& m = open();
    m.setText("cass_month", "7");
    m.setText("cass_day", "4");
    m.setText("cass_year", "16");
    m.setText("stats_year", "6");
    m.click("dvd");
    EXPECT_EQ(m.confirm(mrOk), mrOk);
    const auto& info = s.settings.StatementInfo;
    EXPECT_EQ(info[9], "07");
    EXPECT_EQ(info[10], "04");
    EXPECT_EQ(info[11], "2016");
    EXPECT_EQ(m.edit("cass_month").text, "07");
    EXPECT_EQ(info[37], "2006");
    EXPECT_EQ(info[38], "X");
    EXPECT_EQ(info[39], "stamp");
    EXPECT_EQ(info[44], "agent permit of another form");
    EXPECT_EQ(info[52], "y");
    EXPECT_EQ(info[53], "n");
    common::LineList saved;
    saved.load(s.folders.SettingsFolder + "statement.dat");
    EXPECT_EQ(saved, info);
    EXPECT_NO_THROW(info.checkLines());  // what the dialog stores, start-up reads back
}

// Typed while it was asked for, then hidden by another choice: a text no check passed
// never reaches the file, which start-up would refuse.
TEST_F(Statement3602Test, AmountLeftInTheHiddenEditKeepsTheStoredOne) {
    auto& m = open();
    m.click("postage_meter");
    m.click("affixed_neither");
    m.setText("affixed_per", "1.4");
    m.click("affixed_correct");
    EXPECT_EQ(m.confirm(mrOk), mrOk);
    EXPECT_EQ(s.settings.StatementInfo[15], ".402");
    m.click("affixed_neither");
    m.setText("affixed_per", "1.40");
    m.click("affixed_correct");
    EXPECT_EQ(m.confirm(mrOk), mrOk);
    EXPECT_EQ(s.settings.StatementInfo[15], "1.40");
}

TEST_F(Statement3602Test, HiddenCassDateIsNeitherCheckedNorWritten) {
    s.settings.MailTypeSettings.set(11, "1");
    auto& m = open();
    m.setText("cass_month", "");
    EXPECT_EQ(m.confirm(mrOk), mrOk);
    EXPECT_EQ(s.settings.StatementInfo[9], "06");
}

// The stored date, 07/14/2016, is a day before the clock. The edit shows today in the short date
// format, and confirm stores that text.
TEST_F(Statement3602Test, PastMailingDateShowsTodayAndConfirmStoresIt) {
    s.settings.StatementInfo.set(14, "07/14/2016");
    auto& m = open();
    EXPECT_EQ(m.edit("mailing_date").text, shortDateText(QDate(2016, 7, 15)));
    EXPECT_EQ(m.confirm(mrOk), mrOk);
    EXPECT_EQ(s.settings.StatementInfo[14], shortDateText(QDate(2016, 7, 15)));
}

// The settings folder now names a subfolder that does not exist, so saving fails. confirm returns
// mrNone, leaving the dialog open, and reports the failure.
TEST_F(Statement3602Test, FailedSaveKeepsTheDialogOpen) {
    s.folders.SettingsFolder += "missing/";
    auto& m = open();
    EXPECT_EQ(m.confirm(mrOk), mrNone);
    EXPECT_NE(lastMessage().find("could not save the statement information"), std::string::npos);
}

// The notice speaks of the dialog: it waits until the dialog is on screen, once a showing.
TEST_F(Statement3602Test, DemoCompanyNoticeOnEveryShowingOnceItIsOnScreen) {
    s.settings.StatementInfo.set(1, "My Company");
    for (int showing = 1; showing <= 2; ++showing) {
        auto& m = open();
        EXPECT_EQ(ui.messages.size(), static_cast<std::size_t>(showing - 1)) << "before the dialog is up";
        m.shownOnScreen();
        m.shownOnScreen();
        ASSERT_EQ(ui.messages.size(), static_cast<std::size_t>(showing));
    }
    EXPECT_EQ(ui.messages[0].text,
              "When you first run this software, this screen starts out with demo information for a make-believe "
              "company.\r\rTo use this software for a real mailing, please be sure to replace all of the demo "
              "information with the correct information for your organization.");
    // A showing that keeps what was typed (no Tag) loads nothing and says nothing.
    model->formShow();
    // The tag is 0 after the last open, so this showing reloads nothing and the message count
    // stays at two.
    model->shownOnScreen();
    EXPECT_EQ(ui.messages.size(), 2u);
}

// A second formShow with tag 0 keeps the typed name. help opens stateinfo.html under the help
// folder.
TEST_F(Statement3602Test, ShowingWithoutTagKeepsWhatWasTyped) {
    auto& m = open();
    m.setText("holder_name", "typed");
    m.formShow();  // tag is 0 now
    EXPECT_EQ(m.edit("holder_name").text, "typed");
    m.help();
    EXPECT_EQ(ui.openedUrls, std::vector<std::string>{"/help/stateinfo.html"});
}


// Stands in for the dialog window. execModal records the tag it was opened with, shows the page
// and confirms as if OK were pressed, returning the model's result.
class FakeWindow : public common::platform::ModalDialog {
public:
    explicit FakeWindow(StatementDialogModel& m) : model(m) {}
    std::string dialogName() const override { return "window"; }
    std::string title() const override { return "Window"; }
    int execModal() override {
        seenTags.push_back(model.tag);
        model.formShow();
        return model.confirm(mrOk);
    }
    StatementDialogModel& model;
    std::vector<int> seenTags;
};

// statementDialog hands out the setup only for class 0. The caller with 1 opens the page with tag
// 2, showing Next and no OK; the caller with 0 opens it with tag 1, showing OK. Both calls return
// 1, and the setup's Tag ends at 0.
TEST_F(Statement3602Test, WizardAndMenuOpenItWithTheirTags) {
    Statement3602Model m(s);
    FakeWindow window(m);
    StatementSetup setup(s, "Tstatement3602dlog", m, &window);
    SetupDialogs d;
    d.statementDialog = [&](int cls) -> SetupDialog* { return cls == 0 ? &setup : nullptr; };
    ui.onModal("Tstatement3602dlog", [](common::platform::ModalDialog& dlg) { return dlg.execModal(); });
    ui.onModal("Tstatement3602dlog", [](common::platform::ModalDialog& dlg) { return dlg.execModal(); });
    EXPECT_EQ(StatementInformationCaller(s, d, 1), 1);
    EXPECT_TRUE(m.nextVisible && !m.okVisible);
    EXPECT_EQ(StatementInformationCaller(s, d, 0), 1);
    EXPECT_TRUE(m.okVisible);
    EXPECT_EQ(window.seenTags, (std::vector<int>{2, 1}));
    EXPECT_EQ(setup.Tag, 0);
}

}  // namespace
}  // namespace tallymark::testing
