// Tests of the Sort Wizard's steps and buttons and of the Settings menu's dialog choices.
#include <gtest/gtest.h>

#include <QProcess>

#include "common/platform/fresh_home.h"
#include "setup_fixture.h"
#include "tallymark/startup/sort_wizard.h"

using namespace tallymark;
using namespace common::platform;
using tallymark::testing::SetupFixture;

namespace {

// A statement dialog with nothing to check, standing in for the class's real one.
class FakeStatement : public SetupDialog {
public:
    // The three strings are the dialog name the wizard's handlers are keyed by, its caption and
    // its help page; "TStatementDlog" is the name the test handlers match.
    explicit FakeStatement(State& s) : SetupDialog(s, "TStatementDlog", "Postage Statement Information", "stateinfo.html") {}
    // Counts calls to load(), which the override below increments each time the base class invokes
    // it.
    int loads = 0;

protected:
    void load() override { ++loads; }
    // Returns true unconditionally, so this dialog's own confirmation check never holds the
    // statement step back.
    bool confirm() override { return true; }
};

// Builds every settings dialog model on the fixture's shared state and wires them into one
// SetupDialogs table, which SortWizard and the menu callers read.
struct Wizard : SetupFixture {
    ExtrasModel extras{state};
    // extras is declared above mailType, so it is already constructed when mailType receives its
    // address.
    MailTypeModel mailType{state, &extras};
    MailerInfoModel mailer{state};
    PeriodicalModel periodicals{state};
    PrefsModel prefs{state};
    FakeStatement statement{state};
    SetupDialogs d;
    int sorts = 0;
    bool withStatement = true;

    Wizard() {
        d.MailTypeDlog = &mailType;
        d.MlrInfoDlog = &mailer;
        d.PeriodicalDlog = &periodicals;
        d.ExtrasDlog = &extras;
        d.PrefDlog = &prefs;
        // Ignores the class argument; setting withStatement to false makes the lookup return
        // nullptr, the case the "no statement dialog" rows use to show the step is skipped going
        // forward and going back.
        d.statementDialog = [this](int) -> SetupDialog* { return withStatement ? &statement : nullptr; };
        // Counts sort runs instead of sorting: a finished wizard leaves 1, any cancel leaves 0.
        d.sortDriver = [this] { ++sorts; };
        auto& m = state.settings.MailerSettings;
        // Field 3 is the ZIP, which the mailer dialog requires to have 5 digits (see the Back
        // test), so the default fixture passes that step.
        m.set(3, "43215");
        m.set(7, "123456");
    }
    // Sets fields 1 and 3 of the mail-type settings, the class and size codes the case tables
    // vary, then writes them to disk.
    void category(const std::string& cls, const std::string& size) {
        state.settings.MailTypeSettings.set(1, cls);
        state.settings.MailTypeSettings.set(3, size);
        save();
    }
    // Writes only mailtype.dat; callers that change other mail-type fields afterwards must call
    // this again.
    void save() { state.settings.MailTypeSettings.save(settingsFolder() + "mailtype.dat"); }
    // Queues a plain pass through a dialog (no changes) with the given button.
    void step(const std::string& name, int result) {
        // Registers a handler for the next modal with this name. Cancel is returned as is, without
        // press(), while any other result goes through press(), which can itself return mrNone
        // when a rule fails.
        ui.onModal(name, [result](ModalDialog& dlg) {
            auto& m = dynamic_cast<SetupDialog&>(dlg);
            m.FormShow();
            return result == mrCancel ? result : m.press(result);
        });
    }
};

}  // namespace

TEST(SortWizard, StepSequences) {
    struct Case {
        const char* what;
        std::string cls, size, mode;
        bool statement;
        std::vector<std::pair<std::string, int>> steps;
        int sorts;
    };
    // Each row gives class, size, start mode, whether a statement dialog exists, the expected
    // dialogs with the button pressed in each, and the expected sort count. For example, class "2"
    // inserts TPeriodicalDlog after the mailer, so Back from the statement lands there and a
    // second Back reaches the mailer.
    const Case cases[] = {
        {"letters straight through", "0", "0", "", true,
         {{"TMailTypeDlog", mrOk}, {"TMlrInfoDlog", mrOk}, {"TStatementDlog", mrOk}, {"TPrefDlog", mrOk}}, 1},
        {"letters: back from the statement goes to the mailer", "0", "0", "", true,
         {{"TMailTypeDlog", mrOk}, {"TMlrInfoDlog", mrOk}, {"TStatementDlog", mrBack}, {"TMlrInfoDlog", mrOk},
          {"TStatementDlog", mrOk}, {"TPrefDlog", mrOk}}, 1},
        {"Periodicals: back from the statement to Periodicals Settings", "2", "2", "", true,
         {{"TMailTypeDlog", mrOk}, {"TMlrInfoDlog", mrOk}, {"TPeriodicalDlog", mrOk}, {"TStatementDlog", mrBack},
          {"TPeriodicalDlog", mrBack}, {"TMlrInfoDlog", mrOk}, {"TPeriodicalDlog", mrOk}, {"TStatementDlog", mrOk},
          {"TPrefDlog", mrOk}}, 1},
        {"First-Class parcels: back to Extra Services", "1", "4", "", true,
         {{"TMailTypeDlog", mrOk}, {"TMlrInfoDlog", mrOk}, {"TExtrasDlog", mrOk}, {"TStatementDlog", mrBack},
          {"TExtrasDlog", mrOk}, {"TStatementDlog", mrOk}, {"TPrefDlog", mrOk}}, 1},
        {"back from Preferences", "0", "0", "", true,
         {{"TMailTypeDlog", mrOk}, {"TMlrInfoDlog", mrOk}, {"TStatementDlog", mrOk}, {"TPrefDlog", mrBack},
          {"TStatementDlog", mrOk}, {"TPrefDlog", mrOk}}, 1},
        {"IDATA skips Preferences", "0", "0", "IDATA", true,
         {{"TMailTypeDlog", mrOk}, {"TMlrInfoDlog", mrOk}, {"TStatementDlog", mrOk}}, 1},
        {"cancel in the first step", "0", "0", "", true, {{"TMailTypeDlog", mrCancel}}, 0},
        {"cancel at the mailer", "0", "0", "", true, {{"TMailTypeDlog", mrOk}, {"TMlrInfoDlog", mrCancel}}, 0},
        {"no statement dialog: the step passes forward", "0", "0", "", false,
         {{"TMailTypeDlog", mrOk}, {"TMlrInfoDlog", mrOk}, {"TPrefDlog", mrOk}}, 1},
        {"no statement dialog: and backward", "0", "0", "", false,
         {{"TMailTypeDlog", mrOk}, {"TMlrInfoDlog", mrOk}, {"TPrefDlog", mrBack}, {"TMlrInfoDlog", mrOk},
          {"TPrefDlog", mrOk}}, 1},
    };
    for (const auto& c : cases) {
        // A fresh fixture per row keeps queued handlers, counters and messages from leaking
        // between rows.
        Wizard w;
        w.withStatement = c.statement;
        w.category(c.cls, c.size);
        if (c.cls == "2") w.state.settings.PeriodicalSettings.set(2, "10");
        // This field is changed after category() has already saved, so the save() below is needed
        // for the file to hold it.
        if (c.size == "4") w.state.settings.MailTypeSettings.set(5, "8");
        w.save();
        // The mode is the second program argument after a list file; whenever one is given, the
        // shell is expected to quit once (see the last check).
        if (!c.mode.empty()) w.state.arguments = {"list.xls", c.mode};
        std::vector<std::string> expected;
        for (const auto& [name, result] : c.steps) {
            w.step(name, result);
            expected.push_back(name);
        }
        // Runs the whole wizard synchronously, consuming the queued handlers in order.
        SortWizard(w.state, w.d);
        EXPECT_EQ(w.ui.modalShown, expected) << c.what;
        EXPECT_EQ(w.sorts, c.sorts) << c.what;
        // Fails if any queued step was never shown, i.e. the wizard ended earlier than the row
        // expects.
        EXPECT_TRUE(w.ui.allUsed()) << c.what;
        // Prints the first message text, if there is one, so an unexpected message is visible in
        // the failure.
        EXPECT_TRUE(w.ui.messages.empty()) << c.what << ": " << (w.ui.messages.empty() ? "" : w.ui.messages[0].text);
        EXPECT_EQ(w.shell.quits, c.mode.empty() ? 0 : 1) << c.what;
    }
}

// Records each dialog's Tag before FormShow and its wizardButtons flag after it: the wizard passes
// Tag 2 with wizard buttons, while FormShow leaves Tag at 0.
TEST(SortWizard, TagsAndButtons) {
    Wizard w;
    std::vector<std::pair<int, bool>> seen;
    auto record = [&](ModalDialog& dlg) {
        auto& m = dynamic_cast<SetupDialog&>(dlg);
        seen.emplace_back(m.Tag, false);
        m.FormShow();
        seen.back().second = m.wizardButtons;
        EXPECT_EQ(m.Tag, 0);
        return m.press(mrOk);
    };
    w.ui.onModal("TMailTypeDlog", record);
    w.ui.onModal("TMlrInfoDlog", record);
    w.ui.onModal("TStatementDlog", record);
    w.ui.onModal("TPrefDlog", record);
    SortWizard(w.state, w.d);
    for (const auto& [tag, wizard] : seen) {
        EXPECT_EQ(tag, 2);
        EXPECT_TRUE(wizard);
    }
    // From the menu: Tag 1, the OK button.
    seen.clear();
    w.ui.onModal("TMlrInfoDlog", record);
    // Opened from the menu, the same mailer dialog gets Tag 1, plain OK buttons, and the caller
    // returns 1 after OK.
    EXPECT_EQ(MailerInfoCaller(w.state, w.d, 0), 1);
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{1, false}}));
}

TEST(SortWizard, ClassChosenInTheFirstStepDecidesTheThirdStep) {
    Wizard w;
    w.category("0", "0");
    w.state.settings.PeriodicalSettings.set(2, "10");
    // Starts as letters ("0") but clicks class 2 in the first dialog; that choice alone must make
    // TPeriodicalDlog the third step.
    w.script<MailTypeModel>("TMailTypeDlog", mrOk, [](MailTypeModel& m) {
        m.MailClassClick(2);
        m.stack.text = "50";
        m.sackMax.text = "40";
        m.PcWt.text = "2";
    });
    w.step("TMlrInfoDlog", mrOk);
    w.step("TPeriodicalDlog", mrOk);
    w.step("TStatementDlog", mrOk);
    // Cancelling at Preferences gives no sort, yet the class chosen earlier is already saved.
    w.step("TPrefDlog", mrCancel);
    SortWizard(w.state, w.d);
    EXPECT_TRUE(w.ui.allUsed());
    EXPECT_EQ(w.sorts, 0);
    EXPECT_EQ(w.saved("mailtype.dat").get(1), "2");
}

TEST(SortWizard, BackWithAFailingRuleStaysOnTheDialog) {
    Wizard w;
    // A 3-digit ZIP, so the first Back press fails its rule.
    w.state.settings.MailerSettings.set(3, "432");
    w.step("TMailTypeDlog", mrOk);
    w.ui.onModal("TMlrInfoDlog", [&](ModalDialog& dlg) {
        auto& m = dynamic_cast<MailerInfoModel&>(dlg);
        m.FormShow();
        // press returns mrNone and the warning is shown; the handler then fixes the ZIP and
        // presses Back again, which saves and returns to the mail-type step.
        EXPECT_EQ(m.press(mrBack), mrNone);  // the ZIP has 3 digits: the dialog stays
        m.MlrZipChange("43215");
        return m.press(mrBack);
    });
    w.step("TMailTypeDlog", mrCancel);
    SortWizard(w.state, w.d);
    EXPECT_EQ(w.ui.texts(), std::vector<std::string>{"Sorry, your zip code must have all 5 digits."});
    EXPECT_EQ(w.saved("mailer.dat").get(3), "43215");  // Back saved
    EXPECT_TRUE(w.ui.allUsed());
}

TEST(SortWizard, CancelInTheFirstStepEndsAProgramStartedWithAList) {
    Wizard w;
    // "SORT" as the mode means the program was started with a list, so a cancel in the first step
    // is expected to end it.
    w.state.arguments = {"list.xls", "SORT"};
    w.step("TMailTypeDlog", mrCancel);
    SortWizard(w.state, w.d);
    EXPECT_EQ(w.shell.quits, 1);
    EXPECT_EQ(w.sorts, 0);
}

TEST(SettingsMenu, ExtraServicesOnlyForParcelClassesThatHaveThem) {
    struct Case {
        std::string cls, size;
        bool shown;
    };
    // Shown when class/size is {"0","3"}, for example, but not when it is {"1","3"}; each class
    // has its own set of sizes.
    const Case cases[] = {{"0", "3", true},  {"0", "4", true},  {"1", "4", true},  {"3", "4", true},
                          {"4", "4", true},  {"4", "2", true},  {"0", "0", false}, {"1", "0", false},
                          {"2", "4", false}, {"1", "3", false}, {"3", "2", false}};
    for (const auto& c : cases) {
        Wizard w;
        w.category(c.cls, c.size);
        if (c.shown) w.step("TExtrasDlog", mrCancel);
        // Returns 0 whether the dialog is cancelled or never shown; the hidden cases instead leave
        // exactly one warning.
        EXPECT_EQ(extrasCaller(w.state, w.d, 0), 0);
        EXPECT_EQ(w.ui.modalShown.size(), c.shown ? 1u : 0u) << c.cls << c.size;
        if (!c.shown) {
            ASSERT_EQ(w.ui.messages.size(), 1u);
            EXPECT_EQ(w.ui.messages[0].text, kExtrasNotAvailable);
            EXPECT_EQ(w.ui.messages[0].kind, MsgKind::Warning);
        }
    }
}

TEST(SettingsMenu, StatementDialogByClass) {
    Wizard w;
    std::vector<int> asked;
    // Records the class number each call asks for, so the test can check that the strings "0".."4"
    // arrive as the integers 0..4.
    w.d.statementDialog = [&](int cls) -> SetupDialog* {
        asked.push_back(cls);
        return &w.statement;
    };
    for (const char* cls : {"0", "1", "2", "3", "4"}) {
        w.state.settings.MailTypeSettings.set(1, cls);
        // For each of the five class strings, queues one statement step.
        if (std::string(cls) <= "4" && std::string(cls) != "x") w.step("TStatementDlog", mrOk);
        StatementInformationCaller(w.state, w.d, 0);
    }
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(w.ui.allUsed());
}

TEST(TallymarkProgram, NowarnNeverWaitsOnABox) {
    // A list that is not there makes the reader speak; in NOWARN that goes to standard
    // error and the program ends on its own.
    const common::platform::testing::FreshHome home;
    const QString h = QString::fromStdString(home.paths.home);
    QProcessEnvironment env = home.environment();
    // Removed so that only the NOWARN argument decides how the program reports the unreadable
    // list.
    env.remove("TALLYMARK_UNATTENDED");
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(TALLYMARK_EXECUTABLE, {h + "/no such list.txt", "NOWARN"});
    // Two minutes; a timeout means the program stopped on a message box instead of ending by
    // itself.
    ASSERT_TRUE(p.waitForFinished(120000)) << "the program waited";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    // The reader's complaint must reach standard error, since in NOWARN no box shows it.
    EXPECT_NE(p.readAllStandardError().toStdString().find("could not read"), std::string::npos);
}
