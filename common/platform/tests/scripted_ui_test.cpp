// Tests of the scripted, unattended and Qt UI seams: answers, logged texts and watched screens.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QGuiApplication>
#include <sstream>

#include "common/platform/qt_ui.h"
#include "common/platform/scripted_ui.h"
#include "common/platform/unattended_ui.h"

using namespace common::platform;

// Every box is recorded in messages, a warning that asks nothing included, with its text kept raw
// with its "\r". A question takes the next answer queued by answer(), and allUsed holds once the
// queue is spent.
TEST(ScriptedUi, RecordsBoxesAndAnswersQuestionsFromTheQueue) {
    ScriptedUi ui;
    ui.answer(Answer::Yes);
    showWarning(ui, "first\r\rsecond");
    EXPECT_EQ(ui.message(MsgKind::Information, "sort anyway?", Buttons::YesNo), Answer::Yes);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "first\r\rsecond");
    EXPECT_EQ(ui.messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(ui.messages[1].buttons, Buttons::YesNo);
    EXPECT_TRUE(ui.allUsed());
}

// A question or open dialog with no answer queued is reported as a non-fatal test failure.
// EXPECT_NONFATAL_FAILURE catches it and checks that its message contains the given text.
TEST(ScriptedUi, AnUnexpectedQuestionFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUi ui;
            ui.message(MsgKind::Information, "really?", Buttons::NoOk);
        },
        "Unexpected question");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUi ui;
            ui.openFileName({});
        },
        "Unexpected open dialog");
}

// The pipe-separated label and pattern pairs become Qt's "Label (patterns)" joined by ";;". "*.*"
// turns into "*" and ";" between patterns into a space, and displayText turns each "\r" into "\n".
TEST(QtUi, FilterAndParagraphs) {
    EXPECT_EQ(QtUi::qtFilter("All Files|*.*|Excel|*.XLS;*.XLSX"), "All Files (*);;Excel (*.XLS *.XLSX)");
    EXPECT_EQ(QtUi::displayText("a\r\rb"), "a\n\nb");
}

namespace {

// This dialog would answer OK if it were ever executed, so an mrCancel result shows the unattended
// seam never executed it.
struct Dialog : ModalDialog {
    std::string dialogName() const override { return "TPlain"; }
    std::string title() const override { return "Plain Settings"; }
    int execModal() override { return mrOk; }
};

// confirmed counts the calls to confirmUnattended, which the test expects exactly once.
struct ConfirmableDialog : Dialog, Confirmable {
    int confirmUnattended() override {
        ++confirmed;
        return mrOk;
    }
    std::string unattendedText() const override { return "Choose a sheet:\n  One"; }
    int confirmed = 0;
};

}  // namespace

// No box of an unattended run waits: each is answered as its default button would be,
// with its text in the log.
TEST(UnattendedUi, AnswersAsTheDefaultButtonAndLogsTheText) {
    // The scripted screen sits under the unattended seam, so the test can check that nothing
    // reaches it but event pumps.
    ScriptedUi screen;
    std::ostringstream log;
    UnattendedUi ui(screen, log);
    EXPECT_EQ(ui.message(MsgKind::Warning, "first\r\rsecond", Buttons::Ok), Answer::Ok);
    EXPECT_EQ(ui.message(MsgKind::Information, "sort anyway?", Buttons::YesNo), Answer::Yes);
    EXPECT_EQ(ui.message(MsgKind::Warning, "go on?", Buttons::NoOk), Answer::Ok);
    EXPECT_EQ(ui.message(MsgKind::Error, "save?", Buttons::OkCancel), Answer::Ok);
    EXPECT_FALSE(ui.openFileName({}).has_value());
    EXPECT_FALSE(ui.saveFileName({}).has_value());

    ConfirmableDialog sheets;
    // A Confirmable dialog is answered by its own confirmUnattended, and its unattendedText goes
    // to the log.
    EXPECT_EQ(ui.showModal(sheets), mrOk);
    EXPECT_EQ(sheets.confirmed, 1);
    Dialog plain;
    // A dialog that cannot confirm itself gets mrCancel, and the log gets a line naming its title.
    EXPECT_EQ(ui.showModal(plain), mrCancel);
    EXPECT_EQ(log.str(), "first\n\nsecond\nsort anyway?\ngo on?\nsave?\nChoose a sheet:\n  One\n"
                         "The Plain Settings dialog cannot be answered in an unattended run.\n");

    // No one watches: the pauses are skipped, the events still run.
    EXPECT_FALSE(ui.watched());
    // Only the pause is skipped: the call still reaches the screen's event pump once and shows it
    // no box.
    ui.processEvents();
    EXPECT_EQ(screen.eventPumps, 1);
    EXPECT_TRUE(screen.messages.empty());
}

// This test holds only when the suite runs on the offscreen platform, which the assertion checks
// first.
TEST(QtUi, AnOffscreenScreenIsNotWatched) {
    ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
    EXPECT_FALSE(QtUi("Test").watched());
}
