#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "common/platform/qt_ui.h"
#include "common/platform/scripted_ui.h"

using namespace common::platform;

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

TEST(QtUi, FilterAndParagraphs) {
    EXPECT_EQ(QtUi::qtFilter("All Files|*.*|Excel|*.XLS;*.XLSX"), "All Files (*.*);;Excel (*.XLS *.XLSX)");
    EXPECT_EQ(QtUi::displayText("a\r\rb"), "a\n\nb");
}
