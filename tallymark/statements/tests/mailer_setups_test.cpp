// Tests of saved mailer setups: save, retrieve, damaged or vanished files, names and the chooser.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>

#include "common/platform/clock.h"
#include "common/platform/files.h"
#include "common/platform/scripted_ui.h"
#include "tallymark/state.h"
#include "tallymark/statements/mailer_setups.h"
#include "tallymark/statements/statement3602_model.h"
#include "tallymark/statements/statement_info.h"

namespace tallymark::testing {
namespace {

using common::platform::Answer;
using common::platform::ModalDialog;
using common::platform::mrCancel;
using common::platform::mrNone;
using common::platform::mrOk;

// Each test gets a fresh temporary folder with settings/ and settings/mailers/, a scripted UI and
// a fixed clock, both wired into one State.
class MailerSetupTest : public ::testing::Test {
protected:
    // The members s, ui and clock are declared before chooser, so s exists when chooser is built
    // from it, and the pointers stored in s stay valid for its life.
    MailerSetupTest() : clock(QDateTime(QDate(2016, 7, 15), QTime(9, 0))), chooser(s) {
        s.services.ui = &ui;
        s.services.clock = &clock;
        root = dir.path().toStdString() + "/";
        s.folders.SettingsFolder = root + "settings/";
        s.folders.MailersFolder = root + "settings/mailers/";
        // The mailers folder exists from the start, so a save needs no folder of its own;
        // FailedSaveIsReported removes it to make a save fail.
        QDir().mkpath(QString::fromStdString(s.folders.MailersFolder));
        auto& mt = s.settings.MailTypeSettings;
        mt.padTo(13, "0");
        auto& info = s.settings.StatementInfo;
        info.padTo(kStatementInfoLines);
        info.set(1, "Acme Mailers");
        info.set(6, "imprint");
        info.set(14, "07/20/2016");
        info.set(44, "agent permit kept");
    }
    // Writes the lines as name.dat in the mailers folder; the chooser lists setups by that ending.
    void writeSetup(const std::string& name, const std::vector<std::string>& lines) {
        common::LineList l(lines);
        l.save(s.folders.MailersFolder + name + ".dat");
    }
    // Each call replaces the previous model with a new one, so the dialog shows the information as
    // it now stands in s.
    Statement3602Model& open() {
        model = std::make_unique<Statement3602Model>(s);
        model->chooser = &chooser;
        model->tag = 1;
        model->formShow();
        return *model;
    }
    // The next showing of the chooser: shown, then worked by the given steps.
    void nextChooser(std::function<int(MailerSetupChooser&)> work) {
        // The handler shows the chooser before running the test's steps, so its title, header and
        // rows are filled, and it returns the steps' result as the dialog's result.
        ui.onModal("TCustSelectDlog", [work](ModalDialog& d) {
            auto& c = dynamic_cast<MailerSetupChooser&>(d);
            c.formShow();
            return work(c);
        });
    }
    // Relative paths of every regular file under the folder, sorted, so two listings compare equal
    // only when they hold the same files.
    std::vector<std::string> filesUnder(const std::string& folder) {
        std::vector<std::string> out;
        for (auto& e : std::filesystem::recursive_directory_iterator(folder))
            if (e.is_regular_file()) out.push_back(std::filesystem::relative(e.path(), folder).string());
        std::sort(out.begin(), out.end());
        return out;
    }

    QTemporaryDir dir;
    std::string root;
    common::platform::ScriptedUi ui;
    common::platform::FixedClock clock;
    State s;
    MailerSetupChooser chooser;
    std::unique_ptr<Statement3602Model> model;
};

TEST_F(MailerSetupTest, SaveWritesTheWholeInformationAndEnablesRetrieve) {
    auto& m = open();
    EXPECT_FALSE(m.retrieveEnabled);  // empty mailers folder
    m.setText("holder_name", "Beta Press");
    nextChooser([](MailerSetupChooser& c) {
        EXPECT_EQ(c.title(), "Save Mailer Setup");
        EXPECT_EQ(c.header, "Save this mailer setup as:");
        EXPECT_TRUE(c.nameVisible);
        EXPECT_TRUE(c.rows.empty());
        c.saveName = "Beta";
        return c.ok();
    });
    m.saveInfo();
    EXPECT_TRUE(m.retrieveEnabled);
    common::LineList saved;
    saved.load(s.folders.MailersFolder + "Beta.dat");
    // The setup holds all 58 lines, not only those the dialog edits.
    ASSERT_EQ(saved.count(), 58u);
    EXPECT_EQ(saved[1], "Beta Press");
    EXPECT_EQ(saved[44], "agent permit kept");  // lines of no edit of this dialog go along
    // Saving a setup writes only to the mailers folder, never to statement.dat in settings.
    EXPECT_FALSE(common::platform::fileExists(s.folders.SettingsFolder + "statement.dat"));
}

TEST_F(MailerSetupTest, RetrieveReplacesTheInformationButKeepsTheMailingDate) {
    std::vector<std::string> lines(58);
    lines[1] = "Gamma Co";
    lines[6] = "meter";
    // The file carries an older date. After the retrieve, the date typed into the dialog must
    // still be there.
    lines[14] = "01/01/2015";
    writeSetup("Gamma", lines);
    auto& m = open();
    EXPECT_TRUE(m.retrieveEnabled);
    m.setText("mailing_date", "07/22/2016");
    nextChooser([](MailerSetupChooser& c) {
        EXPECT_EQ(c.title(), "Retrieve Mailer Setup");
        EXPECT_EQ(c.header, "Select the mailer setup to load:");
        EXPECT_FALSE(c.nameVisible);
        EXPECT_EQ(c.rows, std::vector<std::string>{"Gamma"});
        c.selectedRow = 0;
        return c.ok();
    });
    m.retrieveInfo();
    EXPECT_EQ(s.settings.StatementInfo.get(1), "Gamma Co");
    EXPECT_EQ(m.edit("holder_name").text, "Gamma Co");
    EXPECT_EQ(m.edit("postage_meter").text, "X");
    EXPECT_EQ(m.edit("postage_imprint").text, "");
    EXPECT_TRUE(m.edit("affixed_correct").visible);  // SetUp ran for the meter mark
    EXPECT_EQ(m.edit("mailing_date").text, "07/22/2016");
    EXPECT_FALSE(common::platform::fileExists(s.folders.SettingsFolder + "statement.dat"));
}

TEST_F(MailerSetupTest, ShortOldSetupIsPaddedAndMigratedOnRetrieve) {
    std::vector<std::string> lines(40);
    lines[1] = "Old Co";
    lines[6] = "1";    // meter in the number codes of the old layout
    lines[15] = "40";  // cents
    lines[17] = "2";   // acs
    writeSetup("Old", lines);
    auto& m = open();
    nextChooser([](MailerSetupChooser& c) { return c.ok(); });
    m.retrieveInfo();
    const auto& info = s.settings.StatementInfo;
    // After migration the short file has the same line count as a full setup.
    EXPECT_EQ(info.count(), 58u);
    EXPECT_EQ(info[6], "meter");
    EXPECT_EQ(info[15], "0.40");
    EXPECT_EQ(info[17], "acs");
    EXPECT_EQ(m.edit("move_acs").text, "X");
}

TEST_F(MailerSetupTest, RetrieveOfAVanishedSetupDoesNothing) {
    writeSetup("Gone", std::vector<std::string>(58, "x"));
    auto& m = open();
    // The file is removed after the chooser has listed it, so the chosen setup is gone by the time
    // it is loaded. The retrieve then changes nothing and shows no message, unlike a damaged file.
    nextChooser([this](MailerSetupChooser& c) {
        std::filesystem::remove(s.folders.MailersFolder + "Gone.dat");
        return c.ok();
    });
    m.retrieveInfo();
    EXPECT_EQ(s.settings.StatementInfo.get(1), "Acme Mailers");
    EXPECT_TRUE(ui.messages.empty());
}

// A setup that is there but cannot be read is not taken for a missing one: the mailer is
// told, and the information on the screen stays as it was.
TEST_F(MailerSetupTest, RetrieveOfADamagedSetupSaysSoAndLoadsNothing) {
    // Too large to be a setup, one whose payment line holds no payment and one whose
    // address-matching day is no day.
    std::vector<std::string> badChoice(58, "");
    badChoice[1] = "Other Mailers";
    badChoice[6] = "cash";
    std::vector<std::string> badDate = badChoice;
    badDate[6] = "imprint";
    badDate[10] = "1x";
    // Each name is paired with the cause its warning must contain. The cause for the oversized
    // file is empty, so only the shared text is checked for it.
    const std::pair<const char*, std::string> damaged[] = {
        {"Damaged", ""},
        {"BadChoice", "BadChoice.dat is damaged: its line 7 should hold one of"},
        {"BadDate", "BadDate.dat is damaged: its line 11 should hold the day of the CASS date in digits"}};
    writeSetup("Damaged", std::vector<std::string>(58, "x"));
    // Larger than any file of the programs (sparse: no disk is spent on it).
    std::filesystem::resize_file(s.folders.MailersFolder + "Damaged.dat",
                                 common::platform::kMaxListFileBytes + 1);
    writeSetup("BadChoice", badChoice);
    writeSetup("BadDate", badDate);
    for (const auto& [name, cause] : damaged) {
        SCOPED_TRACE(name);
        ui.messages.clear();
        auto& m = open();
        nextChooser([name = std::string(name)](MailerSetupChooser& c) {
            // Picks the row by name, because the chooser lists all three setups.
            c.selectedRow = static_cast<int>(std::find(c.rows.begin(), c.rows.end(), name) - c.rows.begin());
            return c.ok();
        });
        m.retrieveInfo();
        // Both the stored information and the edit on screen keep the fixture's holder name.
        EXPECT_EQ(s.settings.StatementInfo.get(1), "Acme Mailers");
        EXPECT_EQ(m.edit("holder_name").text, "Acme Mailers");
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].kind, common::platform::MsgKind::Warning);
        const std::string& text = ui.messages[0].text;
        EXPECT_NE(text.find("could not read the mailer setup in " + s.folders.MailersFolder + name +
                            ".dat. The file is damaged or cannot be read"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(cause), std::string::npos) << text;
    }
}

TEST_F(MailerSetupTest, ExistingNameAsksBeforeReplacingAndCaseCounts) {
    writeSetup("Acme", std::vector<std::string>(58, "old"));
    // Tag 2 is the saving chooser, as the double-click test also shows.
    chooser.Tag = 2;
    chooser.formShow();
    chooser.saveName = "Acme";
    // Cancel to the replace question keeps the chooser open, with no result and the typed name
    // still there.
    ui.answer(Answer::Cancel);
    EXPECT_EQ(chooser.ok(), mrNone);
    EXPECT_EQ(ui.messages.back().text, "A mailer setup named Acme already exists. Do you want to replace that setup?");
    EXPECT_TRUE(chooser.result.empty());
    EXPECT_EQ(chooser.saveName, "Acme");

    ui.answer(Answer::Ok);
    EXPECT_EQ(chooser.ok(), mrOk);
    EXPECT_EQ(chooser.result, s.folders.MailersFolder + "Acme.dat");

    // A second replace question would show up as one more message than this count.
    const std::size_t asked = ui.messages.size();
    chooser.saveName = "ACME";
    // ACME is taken without a question, so a name that differs only by case counts as new.
    EXPECT_EQ(chooser.ok(), mrOk);
    EXPECT_EQ(ui.messages.size(), asked);
    EXPECT_EQ(chooser.result, s.folders.MailersFolder + "ACME.dat");
}

TEST_F(MailerSetupTest, EmptyNameStaysOpenWithTheTagsMessage) {
    chooser.Tag = 1;
    chooser.formShow();
    EXPECT_EQ(chooser.ok(), mrNone);
    EXPECT_EQ(ui.messages.back().text, "Please select a mailer.");
    chooser.Tag = 2;
    chooser.formShow();
    chooser.saveName = "";
    EXPECT_EQ(chooser.ok(), mrNone);
    EXPECT_EQ(ui.messages.back().text, "Please select a mailer or enter a new mailer name.");
    EXPECT_TRUE(chooser.result.empty());
}

// Each formShow lists the folder again, so a removed file leaves the grid, and OK with no rows
// does not close the chooser.
TEST_F(MailerSetupTest, EmptyFolderClearsTheGrid) {
    writeSetup("Delta", std::vector<std::string>(58));
    chooser.Tag = 1;
    chooser.formShow();
    EXPECT_EQ(chooser.rows.size(), 1u);
    std::filesystem::remove(s.folders.MailersFolder + "Delta.dat");
    chooser.formShow();
    EXPECT_TRUE(chooser.rows.empty());
    EXPECT_EQ(chooser.ok(), mrNone);
}

// Only regular files ending in .dat are listed, sorted and without the ending. The text file and
// the directory named sub.dat are left out, and Alpha comes first though it was written second.
TEST_F(MailerSetupTest, GridListsOnlySetupFilesWithoutTheirEnding) {
    writeSetup("Zeta", {});
    writeSetup("Alpha", {});
    common::platform::writeFileAtomic(s.folders.MailersFolder + "notes.txt", "x");
    std::filesystem::create_directory(s.folders.MailersFolder + "sub.dat");
    chooser.Tag = 1;
    chooser.formShow();
    EXPECT_EQ(chooser.rows, (std::vector<std::string>{"Alpha", "Zeta"}));
}

TEST_F(MailerSetupTest, DoubleClickLoadsOrCopiesTheName) {
    writeSetup("Epsilon", std::vector<std::string>(58));
    chooser.Tag = 2;
    chooser.formShow();
    chooser.saveName = "typed";
    chooser.selectedRow = 0;
    // In the saving chooser a double click only copies the row's name over the typed one; in the
    // loading chooser it returns that setup's path.
    EXPECT_EQ(chooser.doubleClick(), mrNone);  // saving: the name is only copied
    EXPECT_EQ(chooser.saveName, "Epsilon");
    EXPECT_TRUE(chooser.result.empty());

    chooser.Tag = 1;
    chooser.formShow();
    EXPECT_EQ(chooser.doubleClick(), mrOk);
    EXPECT_EQ(chooser.result, s.folders.MailersFolder + "Epsilon.dat");
}

TEST_F(MailerSetupTest, HostileNamesAreRefusedAndNothingIsWritten) {
    const std::vector<std::string> before = filesUnder(root);
    // Blank, parent and hidden names, both kinds of path separator, a drive-style colon, and tab
    // or newline characters.
    const char* names[] = {"   ", "../outside", "..", ".hidden", "a/b", "/tmp/abs", "a\\b", "c:d", "tab\there",
                           "line\nbreak"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto& m = open();
        nextChooser([name](MailerSetupChooser& c) {
            c.saveName = name;
            const int r = c.ok();
            EXPECT_EQ(r, mrNone);
            EXPECT_TRUE(c.result.empty());
            // A refused name keeps the dialog open (mrNone), so the handler cancels it to let
            // saveInfo return.
            return r == mrNone ? mrCancel : r;
        });
        m.saveInfo();
        EXPECT_FALSE(m.retrieveEnabled);
    }
    // No refused name leaves any file anywhere under the temporary root.
    EXPECT_EQ(filesUnder(root), before);
    EXPECT_NE(ui.messages.back().text.find("cannot be used as a mailer name"), std::string::npos);
    // A name with blanks and other punctuation is a plain file name.
    EXPECT_FALSE(mailerNameProblem("Smith & Sons, Inc. #2"));
}

// Save Info runs none of the confirm checks, but what it stores must read back: an amount
// that is no amount is refused before anything is written or taken into the information.
TEST_F(MailerSetupTest, SaveRefusesWhatCouldNotBeRetrieved) {
    auto& m = open();
    // With the meter and neither marks set, an affixed_per of 1.4 is refused by the save check.
    m.click("postage_meter");
    m.click("affixed_neither");
    m.setText("affixed_per", "1.4");
    m.setText("stats_year", "17");
    auto saveAsHalf = [&] {
        nextChooser([](MailerSetupChooser& c) {
            c.saveName = "Half";
            return c.ok();
        });
        m.saveInfo();
    };
    saveAsHalf();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "The postage amount affixed to each piece must be numbers with a decimal point, like .402 or 1.40 .");
    EXPECT_FALSE(common::platform::fileExists(s.folders.MailersFolder + "Half.dat"));
    EXPECT_EQ(s.settings.StatementInfo.get(37), "");

    // Half filled in, with what the edits take, it is saved and retrieved whole.
    ui.messages.clear();
    m.setText("affixed_per", "");
    m.setText("incentive_amt", "12.50");
    saveAsHalf();
    EXPECT_TRUE(ui.messages.empty());
    s.settings.StatementInfo.set(1, "changed since");
    nextChooser([](MailerSetupChooser& c) { return c.ok(); });
    m.retrieveInfo();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(s.settings.StatementInfo.get(1), "Acme Mailers");
    // The two-digit year typed as 17 is stored as 2017.
    EXPECT_EQ(s.settings.StatementInfo.get(37), "2017");
    EXPECT_EQ(s.settings.StatementInfo.get(40), "12.50");
}

TEST_F(MailerSetupTest, FailedSaveIsReported) {
    // With no mailers folder the write fails. Retrieve stays disabled, and the message names the
    // full path of the file.
    std::filesystem::remove_all(s.folders.MailersFolder);
    auto& m = open();
    nextChooser([](MailerSetupChooser& c) {
        c.saveName = "Acme";
        return c.ok();
    });
    m.saveInfo();
    EXPECT_FALSE(m.retrieveEnabled);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.messages.back().text.find("could not save the mailer setup in " + s.folders.MailersFolder + "Acme.dat"),
              std::string::npos);
}

}  // namespace
}  // namespace tallymark::testing
