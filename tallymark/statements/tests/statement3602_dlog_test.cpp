// Tests that the Standard Mail statement window shows its page and passes clicks to the model.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <vector>

#include "common/platform/clock.h"
#include "common/platform/qt_ui.h"
#include "common/platform/scripted_ui.h"
#include "tallymark/state.h"
#include "tallymark/statements/statement3602_dlog.h"
#include "tallymark/statements/statement_info.h"

namespace tallymark::testing {
namespace {

int inkPixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
}

TEST(Statement3602Dlog, ShowsThePageAndForwardsClicks) {
    QTemporaryDir dir;
    common::platform::ScriptedUi ui;
    common::platform::FixedClock clock(QDateTime(QDate(2016, 7, 15), QTime(9, 0)));
    State s;
    s.services.ui = &ui;
    s.services.clock = &clock;
    s.folders.SettingsFolder = dir.path().toStdString() + "/";
    s.settings.MailTypeSettings.padTo(13);
    s.settings.MailTypeSettings = common::LineList({"", "0", "1", "0", "0", "", "1", "50", "0", "70", "1", "1", "0"});
    s.settings.StatementInfo.padTo(kStatementInfoLines);
    s.settings.StatementInfo.set(6, "imprint");
    Statement3602Model model(s);
    Tstatement3602dlog dlg(model);
    model.tag = 2;
    dlg.prepareShow();
    EXPECT_TRUE(dlg.nextBtn->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.OKBtn->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.edits.at("holder_nonprofit")->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.edits.at("holder_email_long")->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.edits.at("affixed_per")->isVisibleTo(&dlg));
    EXPECT_GT(inkPixels(dlg.pageImage->pixmap().toImage()), 5000);
    EXPECT_EQ(dlg.pageImage->y(), -1);  // the nonprofit page lies a pixel higher

    QTest::mouseClick(dlg.edits.at("postage_meter"), Qt::LeftButton);
    EXPECT_EQ(model.edit("postage_meter").text, "X");
    EXPECT_EQ(dlg.edits.at("postage_imprint")->text(), "");
    EXPECT_TRUE(dlg.edits.at("affixed_correct")->isVisibleTo(&dlg));

    // Typing goes through the filter into the model.
    QTest::keyClicks(dlg.edits.at("cass_month"), "1a2b3");
    EXPECT_EQ(model.edit("cass_month").text, "12");
}

// The notice about the demo company speaks of "this screen": it opens over the statement
// dialog once the dialog is on screen, not over the bare main window before it.
TEST(Statement3602Dlog, DemoCompanyNoticeOpensOverTheDialogOnScreen) {
    QTemporaryDir dir;
    common::platform::FixedClock clock(QDateTime(QDate(2016, 7, 15), QTime(9, 0)));
    QWidget mainWindow;
    common::platform::QtUi ui("Tallymark");
    ui.setParentWindow(&mainWindow);
    State s;
    s.services.ui = &ui;
    s.services.clock = &clock;
    s.folders.SettingsFolder = dir.path().toStdString() + "/";
    s.folders.MailersFolder = dir.path().toStdString() + "/mailers/";
    s.settings.MailTypeSettings = common::LineList({"", "0", "1", "0", "0", "", "1", "50", "0", "70", "1", "1", "0"});
    s.settings.StatementInfo.padTo(kStatementInfoLines);
    s.settings.StatementInfo.set(1, "My Company");
    s.settings.StatementInfo.set(6, "imprint");
    Statement3602Model model(s);
    Tstatement3602dlog dlg(model);

    struct Box {
        QWidget* over;
        bool dialogOnScreen;
        QString text;
    };
    std::vector<Box> boxes;
    // Answers each box as it comes up, for a number of turns of the event loop, then
    // closes the dialog.
    std::function<void(int)> watch = [&](int turns) {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            const QWindow* w = dlg.windowHandle();
            boxes.push_back({box->parentWidget(), dlg.isVisible() && w && w->isExposed(), box->text()});
            box->done(QMessageBox::Ok);
        }
        if (turns == 0) {
            if (dlg.isVisible()) dlg.done(-1);
            return;
        }
        QTimer::singleShot(0, [&watch, turns] { watch(turns - 1); });
    };
    QTimer::singleShot(0, [&watch] { watch(200); });
    model.tag = 1;
    dlg.execModal();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].over, &dlg);
    EXPECT_TRUE(boxes[0].dialogOnScreen);
    EXPECT_TRUE(boxes[0].text.startsWith("When you first run this software")) << boxes[0].text.toStdString();
}

}  // namespace
}  // namespace tallymark::testing
