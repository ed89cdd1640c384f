// Tests that confirming a statement dialog after one change rewrites only that line of statement.dat.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "common/platform/clock.h"
#include "common/platform/files.h"
#include "common/platform/scripted_ui.h"
#include "tallymark/state.h"
#include "tallymark/statements/statement3541_model.h"
#include "tallymark/statements/statement3600_model.h"
#include "tallymark/statements/statement3602_model.h"
#include "tallymark/statements/statement3605_model.h"

namespace tallymark::testing {
namespace {

// A statement.dat as a mailer keeps it: every line filled in with a value each dialog
// reads back as it is (dates padded, choice words of their sets, a future mailing date).
const char* const kStatementDat[] = {
    "",           "Acme Mailers", "1 Main St",      "Springfield IL 62701", "217-555-0100", "Springfield",
    "imprint",    "123",          "correct",        "06",                   "01",           "2016",
    "Pat Doe",    "217-555-0101", "07/20/2016",     ".402",                 "NP-1",         "ncoa",
    "pat@acme.test", "CAPS-9",    "CRID-1",         "Agent Co",             "2 Side St",    "Peoria IL 61602",
    "CRID-2",     "309-555-0102", "Owner Inc",      "3 Back Rd",            "Urbana IL 61801", "NP-2",
    "CRID-3",     "FA",           "7",              "X",                    "10.5",         "05",
    "02",         "2016",         "X",              "stamp",                "1.00",         "2.00",
    "Loyalty",    "Handling",     "P-44",           "agent@acme.test",      "PUB-1",        "Morning",
    "Spring 2016", "Farm News",   "12.34",          "1234",                 "y",            "n",
    "Lee Roe",    "X",            "X",              "12",
};

using Open = std::function<std::unique_ptr<StatementDialogModel>(State&)>;

// Wraps a model type in an Open, so each case row names the dialog it builds without a lambda of
// its own; M must be constructible from a State& and convertible to StatementDialogModel.
template <class M>
Open opener() {
    // Each call builds a fresh model over the state it is given, so no model is shared between
    // cases.
    return [](State& s) -> std::unique_ptr<StatementDialogModel> { return std::make_unique<M>(s); };
}

// One case: the dialog to open under a mail class, a single edit to make, and the zero-based index
// of the statement.dat line that edit must rewrite, with the exact text that line must then hold.
struct RoundTrip {
    const char* dialog;
    const char* mailClass;  // mailtype.dat line 1
    Open open;
    const char* edit;
    const char* typed;  // nullptr: the edit is clicked
    // Zero-based index into kStatementDat; for example, 37 is the "2016" year line and 10 is the
    // "01" day line.
    std::size_t line;
    // Can differ from what was typed: "17" is stored as "2017" and "9" as "09", and clicking
    // sig_con stores "" where the file held "X".
    const char* stored;
};

// Confirming a dialog after one change rewrites statement.dat with that line alone changed.
TEST(StatementRoundTrip, OneChangedFieldChangesOneLineOfTheFile) {
    // Clicked cases rewrite a choice line: postage_meter turns index 6 from "imprint" into
    // "meter", and sig_con empties index 56.
    const RoundTrip cases[] = {
        {"3602", "0", opener<Statement3602Model>(), "agent_name", "New Agent", 21, "New Agent"},
        {"3602", "0", opener<Statement3602Model>(), "holder_email_long", "pat@new.test", 18, "pat@new.test"},
        {"3602", "0", opener<Statement3602Model>(), "stats_year", "17", 37, "2017"},
        {"3600", "1", opener<Statement3600Model>(), "postage_meter", nullptr, 6, "meter"},
        {"3600", "1", opener<Statement3600Model>(), "ssf", "new stamp", 39, "new stamp"},
        {"3605", "4", opener<Statement3605Model>(), "hpu", "15", 57, "15"},
        {"3605", "4", opener<Statement3605Model>(), "sig_con", nullptr, 56, ""},
        {"3541", "2", opener<Statement3541Model>(), "pub_no", "PUB-2", 46, "PUB-2"},
        {"3541", "2", opener<Statement3541Model>(), "cass_day", "9", 10, "09"},
    };
    // Every line ends in "\n", the last one too, and the expected text built below follows the
    // same rule.
    std::string original;
    for (const char* line : kStatementDat) original += std::string(line) + "\n";
    for (const RoundTrip& c : cases) {
        // Failures are labelled with the dialog and the edit, because all cases run inside one
        // test.
        SCOPED_TRACE(std::string(c.dialog) + " " + c.edit);
        // Each case gets a fresh temporary directory, so it starts from the unedited file and not
        // from the previous case's output.
        QTemporaryDir dir;
        common::platform::ScriptedUi ui;
        // The clock is pinned before the mailing date held at index 14, so that date stays in the
        // future whatever day the test runs.
        common::platform::FixedClock clock(QDateTime(QDate(2016, 7, 15), QTime(9, 0)));
        State s;
        s.services.ui = &ui;
        s.services.clock = &clock;
        // Folder strings end in "/" because the file path below is built by plain concatenation.
        s.folders.SettingsFolder = dir.path().toStdString() + "/";
        s.folders.MailersFolder = dir.path().toStdString() + "/mailers/";
        auto& mt = s.settings.MailTypeSettings;
        mt.padTo(13, "0");
        mt.set(1, c.mailClass);
        const std::string path = s.folders.SettingsFolder + "statement.dat";
        // The file is written to disk and then loaded into StatementInfo, so the dialog starts
        // from the same text that the final comparison reads back.
        common::platform::writeFileAtomic(path, original);
        s.settings.StatementInfo.load(path);

        // Calls run in dialog order: build, tag, show, one edit, then confirm.
        std::unique_ptr<StatementDialogModel> m = c.open(s);
        m->tag = 1;
        m->formShow();
        if (c.typed)
            m->setText(c.edit, c.typed);
        else
            m->click(c.edit);
        // An ASSERT ends the whole test at the first refused confirm, so later cases do not run;
        // the failure output shows the last message the scripted UI recorded.
        ASSERT_EQ(m->confirm(common::platform::mrOk), common::platform::mrOk) << ui.messages.back().text;

        // The expected file is the original with only index c.line replaced, so any other line
        // that changes on save fails the comparison; for example, the 3541 cass_day case expects
        // only "01" to become "09".
        std::string expected;
        for (std::size_t i = 0; i < std::size(kStatementDat); ++i)
            expected += std::string(i == c.line ? c.stored : kStatementDat[i]) + "\n";
        EXPECT_EQ(common::platform::readFile(path), expected);
    }
}

}  // namespace
}  // namespace tallymark::testing
