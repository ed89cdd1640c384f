// Tests of the First-Class, Bound Printed Matter, Lightweight and Periodicals statement dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "common/platform/clock.h"
#include "common/platform/scripted_ui.h"
#include "tallymark/state.h"
#include "tallymark/statements/form_statement_dlog.h"
#include "tallymark/statements/statement3541_model.h"
#include "tallymark/statements/statement3600_model.h"
#include "tallymark/statements/statement3602_dlog.h"
#include "tallymark/statements/statement3605_model.h"
#include "tallymark/statements/statement_info.h"

namespace tallymark::testing {
namespace {

using common::platform::mrNone;
using common::platform::mrOk;

// A complete statement information that passes every check of both dialogs.
class OtherStatementDialogsTest : public ::testing::Test {
protected:
    // Pins the clock so date checks and year padding see the same day on every run, and points the
    // state's services at the scripted UI and this clock. It then fills the two setting lists the
    // dialogs read.
    OtherStatementDialogsTest() : clock(QDateTime(QDate(2016, 7, 15), QTime(9, 0))) {
        s.services.ui = &ui;
        s.services.clock = &clock;
        // Both folders sit under the temporary directory, which is removed with the fixture.
        s.folders.SettingsFolder = dir.path().toStdString() + "/";
        s.folders.MailersFolder = dir.path().toStdString() + "/mailers/";
        auto& mt = s.settings.MailTypeSettings;
        mt.padTo(13, "0");
        mt.set(1, "1");
        auto& info = s.settings.StatementInfo;
        // Every statement line up to kStatementInfoLines exists before the chosen ones are set.
        // Lines not in the table, such as 15 or 35, stay empty.
        info.padTo(kStatementInfoLines);
        const std::pair<int, const char*> lines[] = {
            {1, "Acme Mailers"},   {2, "1 Main St"},      {3, "Springfield IL 62701"}, {4, "217-555-0100"},
            {5, "Springfield"},    {6, "meter"},          {7, "123"},                  {8, "correct"},
            {9, "3"},              {10, "1"},             {11, "16"},                  {12, "Pat Doe"},
            {13, "217-555-0101"},  {14, "07/20/2016"},    {16, "NP-1"},                {17, "ncoa"},
            {18, "pat@acme.test"}, {29, "NP-2"},          {33, "10.5"},                {39, "stamp"},
            {55, "X"},             {56, ""},              {57, "12"},                  {49, "Farm News"},
            {51, "1234"},          {48, "Spring 2016"},   {54, "Lee Roe"}};
        for (auto [n, v] : lines) info.set(n, v);
    }
    // Replaces whatever model m held, so a second open in one test builds a fresh model from the
    // current settings. The tests rely on this to reopen a dialog after changing the mail type.
    template <class M>
    M& open(std::unique_ptr<M>& m) {
        m = std::make_unique<M>(s);
        m->tag = 1;
        m->formShow();
        return *m;
    }
    // Returns an empty string when the scripted UI has shown no message.
    std::string lastMessage() const { return ui.messages.empty() ? "" : ui.messages.back().text; }

    // Declaration order matters: dir is built before the constructor body reads its path, and ui
    // and clock exist before s's services point at them.
    QTemporaryDir dir;
    common::platform::ScriptedUi ui;
    common::platform::FixedClock clock;
    State s;
    std::unique_ptr<Statement3600Model> m3600;
    std::unique_ptr<Statement3605Model> m3605;
    std::unique_ptr<Statement3541Model> m3541;
};

TEST_F(OtherStatementDialogsTest, FirstClassNotBarcodedHidesTheDateButRewritesItPadded) {
    s.settings.MailTypeSettings.set(11, "1");
    auto& m = open(m3600);
    EXPECT_FALSE(m.edit("cass_month").visible);
    EXPECT_FALSE(m.edit("ssf").visible);
    m.setText("cass_month", "");  // hidden, so not checked
    m.setText("cass_month", "3");
    EXPECT_EQ(m.confirm(mrOk), mrOk);
    const auto& info = s.settings.StatementInfo;
    EXPECT_EQ(info[9], "03");
    EXPECT_EQ(info[10], "01");
    EXPECT_EQ(info[11], "2016");
    // Lines of the other forms stay as they were.
    EXPECT_EQ(info[16], "NP-1");
    EXPECT_EQ(info[29], "NP-2");
    EXPECT_EQ(info[33], "10.5");
    EXPECT_EQ(info[55], "X");
}

// With the fixture's settings the date is shown and Pink. Leaving the month blank makes confirm
// return mrNone, so the dialog stays open with a message that starts with the quoted text; rfind
// at 0 tests that prefix.
TEST_F(OtherStatementDialogsTest, FirstClassDateRequiredForLettersOptionalForParcels) {
    auto& letters = open(m3600);
    EXPECT_TRUE(letters.edit("cass_month").visible);
    EXPECT_EQ(letters.edit("cass_month").style, EditStyle::Pink);
    letters.setText("cass_month", "");
    EXPECT_EQ(letters.confirm(mrOk), mrNone);
    EXPECT_EQ(lastMessage().rfind("For barcoded mailings, the address matching", 0), 0u);

    s.settings.MailTypeSettings.set(3, "4");
    auto& parcels = open(m3600);
    EXPECT_EQ(parcels.edit("cass_month").style, EditStyle::SkyBlue);
    EXPECT_TRUE(parcels.edit("ssf").visible);
    EXPECT_EQ(parcels.edit("ssf").text, "stamp");
    parcels.setText("cass_month", "");
    parcels.setText("cass_day", "");
    parcels.setText("cass_year", "");
    parcels.setText("ssf", "typed stamp");
    EXPECT_EQ(parcels.confirm(mrOk), mrOk);
    EXPECT_EQ(s.settings.StatementInfo[39], "typed stamp");
}

// All four edits are blanked first. Each confirm then reports the first empty one in the listed
// order, and filling that edit exposes the next.
TEST_F(OtherStatementDialogsTest, FirstClassChecksInOrderWithoutNonprofit) {
    auto& m = open(m3600);
    const std::pair<const char*, const char*> steps[] = {
        {"holder_name", "The name of the permit holder must be filled in."},
        {"postoffice", "The post office of mailing must be filled in."},
        {"permit_no", "The permit number must be filled in."},
        {"signature_phone", "The phone number of the person signing the form must be filled in."},
    };
    for (auto [edit, _] : steps) m.setText(edit, "");
    for (auto [edit, message] : steps) {
        EXPECT_EQ(m.confirm(mrOk), mrNone);
        EXPECT_EQ(lastMessage(), message);
        m.setText(edit, "filled");
    }
    m.click("move_ncoa");
    m.setText("holder_email_long", "new@acme.test");
    EXPECT_EQ(m.confirm(mrOk), mrOk);
    EXPECT_EQ(s.settings.StatementInfo[18], "new@acme.test");
    EXPECT_EQ(s.settings.StatementInfo[6], "meter");
}

TEST_F(OtherStatementDialogsTest, BoundPrintedMatterAlwaysPaysByImprint) {
    s.settings.MailTypeSettings.set(1, "3");
    auto& m = open(m3605);
    EXPECT_EQ(m.edit("postage_imprint").text, "X");
    EXPECT_EQ(m.edit("postage_imprint").style, EditStyle::Plain);
    EXPECT_FALSE(m.edit("postage_meter").visible);
    EXPECT_FALSE(m.edit("postage_precancel").visible);
    EXPECT_FALSE(m.edit("affixed_correct").visible);
    EXPECT_EQ(m.confirm(mrOk), mrOk);
    EXPECT_EQ(s.settings.StatementInfo[6], "imprint");

    // Switched to Lightweight: the other marks come back, set from the line.
    s.settings.MailTypeSettings.set(1, "4");
    s.settings.StatementInfo.set(6, "meter");
    auto& lw = open(m3605);
    EXPECT_TRUE(lw.edit("postage_meter").visible);
    EXPECT_EQ(lw.edit("postage_meter").text, "X");
    EXPECT_EQ(lw.edit("postage_imprint").text, "");
    EXPECT_EQ(lw.edit("postage_imprint").style, EditStyle::Pink);
    EXPECT_TRUE(lw.edit("affixed_correct").visible);
}

TEST_F(OtherStatementDialogsTest, LightweightDialogChecksTheMailingDateAndKeepsOtherLines) {
    s.settings.MailTypeSettings.set(1, "4");
    auto& m = open(m3605);
    EXPECT_TRUE(m.edit("ssf").visible);
    EXPECT_EQ(m.edit("ssf").text, "stamp");
    EXPECT_EQ(m.edit("del_con").text, "X");
    EXPECT_EQ(m.edit("hpu").text, "12");
    m.setText("mailing_date", "13/45/2016");
    EXPECT_EQ(m.confirm(mrOk), mrNone);
    EXPECT_NE(lastMessage().find("The mailing date you have entered is an invalid date."), std::string::npos);
    m.setText("mailing_date", "07/21/2016");
    m.setText("cass_month", "");
    m.setText("cass_day", "");
    m.setText("cass_year", "");  // optional here
    m.click("del_con");
    m.click("sig_con");
    m.setText("ssf", "not stored");
    EXPECT_EQ(m.confirm(mrOk), mrOk);
    const auto& info = s.settings.StatementInfo;
    EXPECT_EQ(info[14], "07/21/2016");
    EXPECT_EQ(info[55], "");
    EXPECT_EQ(info[56], "X");
    EXPECT_EQ(info[39], "stamp");
    EXPECT_EQ(info[17], "ncoa");
    EXPECT_EQ(info[9], "");
}

// Focus starts in the title, and the six required edits are checked in the listed order, as in the
// First-Class test.
TEST_F(OtherStatementDialogsTest, PeriodicalsChecksAndWritesOnlyItsLines) {
    s.settings.MailTypeSettings.set(1, "2");
    auto& m = open(m3541);
    EXPECT_EQ(m.focusEdit, "title");
    EXPECT_TRUE(m.edit("cass_month").visible);
    const std::pair<const char*, const char*> steps[] = {
        {"title", "The title of the publication must be filled in."},
        {"postoffice", "The name of the post office of entry must be filled in."},
        {"postoffice_plus4", "The zip+4 of the post office of entry must be filled in."},
        {"issue_date", "The issue date must be filled in."},
        {"contact_name", "The name of the contact person must be filled in (at the bottom of the form)."},
        {"signature_phone",
         "The phone number of the person signing the form must be filled in (at the bottom of the form)."},
    };
    for (auto [edit, _] : steps) m.setText(edit, "");
    for (auto [edit, message] : steps) {
        EXPECT_EQ(m.confirm(mrOk), mrNone);
        EXPECT_EQ(lastMessage(), message);
        m.setText(edit, edit == std::string("postoffice_plus4") ? "4321" : "any text");
    }
    m.setText("stats_month", "6");
    m.setText("stats_day", "1");
    m.setText("stats_year", "16");
    EXPECT_EQ(m.confirm(mrOk), mrOk);
    const auto& info = s.settings.StatementInfo;
    EXPECT_EQ(info[48], "any text");
    EXPECT_EQ(info[51], "4321");
    EXPECT_EQ(info[35], "06");
    EXPECT_EQ(info[37], "2016");
    EXPECT_EQ(info[9], "03");  // barcoded: the address-matching date is rewritten padded
    // Lines of the other forms stay as they were.
    EXPECT_EQ(info[2], "1 Main St");
    EXPECT_EQ(info[6], "meter");
}

TEST_F(OtherStatementDialogsTest, PeriodicalsNotBarcodedLeavesTheMatchingDate) {
    s.settings.MailTypeSettings.set(1, "2");
    s.settings.MailTypeSettings.set(11, "1");
    auto& m = open(m3541);
    EXPECT_FALSE(m.edit("cass_month").visible);
    m.setText("cass_year", "");
    EXPECT_EQ(m.confirm(mrOk), mrOk);
    EXPECT_EQ(s.settings.StatementInfo[9], "3");
    EXPECT_EQ(s.settings.StatementInfo[11], "16");
}

// Each dialog's page picture must have the given size and more than 5000 dark pixels (gray below
// 128), so a blank page fails. The edit counts fix how many fields each form places.
TEST_F(OtherStatementDialogsTest, DialogsShowTheirFormPage) {
    s.settings.MailTypeSettings.set(1, "1");
    Statement3600Model fc(s);
    FormStatementDlog d3600(fc, kStatement3600Dialog);
    Statement3605Model bpm(s);
    FormStatementDlog d3605(bpm, kStatement3605Dialog);
    Statement3541Model per(s);
    FormStatementDlog d3541(per, kStatement3541Dialog);
    for (StatementDlog* d : std::initializer_list<StatementDlog*>{&d3600, &d3605, &d3541}) {
        const QImage page = d->pageImage->pixmap().toImage();
        ASSERT_EQ(page.size(), QSize(765, 990));
        int ink = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) ink += qGray(page.pixel(x, y)) < 128;
        EXPECT_GT(ink, 5000);
    }
    EXPECT_EQ(d3600.edits.size(), 71u);
    EXPECT_EQ(d3605.edits.size(), 60u);
    EXPECT_EQ(d3541.edits.size(), 57u);
}

// Which button Return presses while each button has the focus: in the 3602 dialog only
// Next and OK take part; in the other three every button does, Save Info and Retrieve
// Info handing the default to Help. With the focus in an edit it presses OK (or Next).
TEST_F(OtherStatementDialogsTest, FocusedButtonChoosesTheDefaultButton) {
    using B = DialogButton;
    // Models alone, without windows, so only the defaultButton logic is exercised.
    Statement3600Model fc(s);
    Statement3605Model bpm(s);
    Statement3541Model per(s);
    Statement3602Model std3602(s);
    const B focus[] = {B::SaveInfo, B::RetrieveInfo, B::Help, B::Cancel, B::Back, B::Next, B::OK, B::None};
    // Focus off the buttons (None) leaves the standing default: OK, as from the menu.
    const B others[] = {B::Help, B::Help, B::Help, B::Cancel, B::Back, B::Next, B::OK, B::OK};
    const B standard[] = {B::None, B::None, B::None, B::None, B::None, B::Next, B::OK, B::OK};
    // The 3602 model is checked against the standard table and the other three against the others
    // table, entry by entry with the focus array.
    for (StatementDialogModel* m : std::initializer_list<StatementDialogModel*>{&fc, &bpm, &per, &std3602}) {
        const B* expected = m == &std3602 ? standard : others;
        for (std::size_t i = 0; i < std::size(focus); ++i) {
            SCOPED_TRACE(i);
            // Coming from Next, so a button that does not take part clears the default.
            m->focusButton(B::Next);
            m->focusButton(focus[i]);
            EXPECT_EQ(m->defaultButton, expected[i]);
        }
    }

    // The window follows as the focus enters and leaves its buttons.
    FormStatementDlog dlg(per, kStatement3541Dialog);
    per.tag = 1;
    dlg.prepareShow();
    auto focusIn = [](QWidget* w) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &in);
    };
    auto focusOut = [](QWidget* w) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &out);
    };
    // Focus on Save Info hands the default to Help, and leaving Save returns it to OK. Cancel
    // takes the default itself until OK gets the focus.
    focusIn(dlg.saveBtn);
    EXPECT_TRUE(dlg.HelpBtn->isDefault());
    EXPECT_FALSE(dlg.saveBtn->isDefault());
    focusOut(dlg.saveBtn);
    EXPECT_FALSE(dlg.HelpBtn->isDefault());
    EXPECT_TRUE(dlg.OKBtn->isDefault());
    focusIn(dlg.CancelBtn);
    EXPECT_TRUE(dlg.CancelBtn->isDefault());
    focusOut(dlg.CancelBtn);
    focusIn(dlg.OKBtn);
    EXPECT_TRUE(dlg.OKBtn->isDefault());
    EXPECT_FALSE(dlg.CancelBtn->isDefault());

    // Focus on Retrieve Info in the 3602 dialog leaves none of the five listed buttons as the
    // default.
    Statement3602Model m3602(s);
    Tstatement3602dlog d3602(m3602);
    focusIn(d3602.retrieveBtn);
    for (QPushButton* b : {d3602.saveBtn, d3602.retrieveBtn, d3602.HelpBtn, d3602.CancelBtn, d3602.nextBtn})
        EXPECT_FALSE(b->isDefault());
}

}  // namespace
}  // namespace tallymark::testing
