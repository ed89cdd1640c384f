// Keys in the barcoding dialogs as a user presses them: Escape is Cancel (with what
// Cancel does afterwards), Return presses only the button the form makes default, and
// each dialog fits a small screen with its whole caption.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/tests/dialog_checks.h"
#include "ostrand/imb/imb_setup_dlog.h"
#include "ostrand/imb/list_opening.h"
#include "ostrand/imb/single_code_dlog.h"
#include "ostrand/imb/verify_imb_dlog.h"
#include "ostrand/startup/app.h"
#include "ostrand/startup/commands.h"
#include "ostrand/startup/tests/ostrand_fixture.h"

using namespace ostrand;
using common::platform::ModalDialog;
using common::platform::mrCancel;
using common::platform::mrOk;
using common::testing::pressOnceShown;
using ostrand::testing::OstrandFixture;

namespace {

struct KeysFixture : OstrandFixture {
    KeysFixture() {
        start();
        setRunSettings();
    }
};

// The dialog that the seam is asked to show, run for real with `key` pressed in it.
std::function<int(ModalDialog&)> pressing(Qt::Key key, std::vector<common::testing::KeyedDialog>* seen = nullptr,
                                          std::function<void(QDialog&)> before = {}) {
    return [key, seen, before](ModalDialog& m) {
        auto& d = dynamic_cast<QDialog&>(m);
        const auto shown = pressOnceShown(d, [&m] { return m.execModal(); }, key, [&] {
            if (before) before(d);
        });
        if (seen) seen->push_back(shown);
        return shown.result;
    };
}

const char* kList = "Name,Street,Zip\nAnn,1 Main St,123456789\nBo,2 Oak St,234567890\n";
}  // namespace

TEST(DialogKeys, EscapeInFieldIdentificationLeavesTheListAndCounterAlone) {
    KeysFixture f;
    const std::string list = f.documents() + "list.txt";
    f.writeText(list, kList);
    const std::string serial = f.state.OstrandPrefsSettings.get(prefs_line::kSerialCounter);
    f.ui.onModal("TImbSetUpDlog", [](ModalDialog& m) { return dynamic_cast<TImbSetUpDlog&>(m).confirmUnattended(); });
    f.ui.openWith(list);
    std::vector<common::testing::KeyedDialog> seen;
    f.ui.onModal("TVerifyIMBDlog", pressing(Qt::Key_Escape, &seen));
    AddBarcodestoaFile1Click(f.state);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].result, mrCancel);
    EXPECT_EQ(f.readText(list), kList);
    EXPECT_EQ(f.readLines(f.dataFolder() + "prefs.dat").get(prefs_line::kSerialCounter), serial);
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_TRUE(f.ui.allUsed());
}

TEST(DialogKeys, EscapeInImbSetupEndsAHandoffRun) {
    const common::testing::ProgramName program("Ostrand");
    OstrandFixture f;
    f.writeHandoff("\t654321\tFAL\t0\t0\t0\t-1\t4\t5\t-1\t/l.txt\t");
    f.start();
    const common::LineList before = f.state.OstrandPrefsSettings;
    std::vector<common::testing::KeyedDialog> seen;
    f.ui.onModal("TImbSetUpDlog", pressing(Qt::Key_Escape, &seen));
    AddBarcodestoaFile1Click(f.state);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].result, mrCancel);
    EXPECT_EQ(f.shell.quits, 1);
    EXPECT_EQ(f.readLines(f.dataFolder() + "prefs.dat"), before);
    common::testing::expectFitsScreen(seen[0], "TImbSetUpDlog");
}

// One dialog shown round after round, as the program keeps it: Return in an edit or with
// the focus on Help or Next presses Next, on Cancel it presses Cancel.
TEST(DialogKeys, ReturnInImbSetup) {
    KeysFixture f;
    ImbSetupModel m(f.state);
    TImbSetUpDlog dlg(m);
    const std::pair<QWidget*, int> rounds[] = {
        {dlg.MailerID, mrOk}, {dlg.HelpBtn, mrOk},      {dlg.cancelBtn, mrCancel}, {dlg.serialNo, mrOk},
        {dlg.nextBtn, mrOk},  {dlg.cancelBtn, mrCancel}, {dlg.HelpBtn, mrOk},
    };
    for (const auto& [focus, result] : rounds) {
        m.Tag = 1;
        m.FormShow();
        const auto shown = pressOnceShown(dlg, [&] { return dlg.execModal(); }, Qt::Key_Return,
                                          [&, w = focus] { w->setFocus(); });
        EXPECT_EQ(shown.result, result) << focus->objectName().toStdString();
    }
    EXPECT_TRUE(f.ui.openedUrls.empty());
}

TEST(DialogKeys, ReturnInTheReplyCodeEditsKeepsThem) {
    const common::testing::ProgramName program("Ostrand");
    KeysFixture f;
    SingleCodeModel m(f.state);
    m.Tag = 1;
    m.FormShow();
    TsingleCodeDlog dlg(m);
    QString zip;
    auto shown = pressOnceShown(dlg, [&] { return dlg.execModal(); }, Qt::Key_Return, [&] {
        dlg.Zip->setFocus();
        QTest::keyClicks(dlg.Zip, "12345");
    });
    EXPECT_EQ(shown.result, -1);
    EXPECT_EQ(dlg.Zip->text(), "12345");
    EXPECT_TRUE(f.ui.openedUrls.empty());
    common::testing::expectFitsScreen(shown, "TsingleCodeDlog");

    // The dialog has no Cancel: Escape leaves it as Close does, keeping the choices.
    auto escaped = pressOnceShown(dlg, [&] { return dlg.execModal(); });
    EXPECT_EQ(escaped.result, mrOk);
    EXPECT_TRUE(dlg.isHidden());
}

TEST(DialogKeys, FieldIdentificationKeys) {
    const common::testing::ProgramName program("Ostrand");
    KeysFixture f;
    const std::string path = f.documents() + "list.txt";
    f.writeText(path, kList);
    measureList(f.state, path);
    identifyColumns(f.state);
    fillListTransfer(f.state);
    VerifyImbModel m(f.state);
    m.Tag = 1;
    m.FormShow();
    TVerifyIMBDlog dlg(m);
    // Return in a choice box presses neither prev, Help nor Clear Selections.
    const auto columns = m.boxes;
    auto inBox = pressOnceShown(dlg, [&] { return dlg.execModal(); }, Qt::Key_Return);
    EXPECT_EQ(inBox.result, -1);
    EXPECT_TRUE(f.ui.openedUrls.empty());
    for (std::size_t b = 0; b < columns.size(); ++b) EXPECT_EQ(m.boxes[b].selected, columns[b].selected) << b;
    common::testing::expectFitsScreen(inBox, "TVerifyIMBDlog");

    ASSERT_NE(m.boxes[fbZip9].selected, -1);
    auto onClear = pressOnceShown(dlg, [&] { return dlg.execModal(); }, Qt::Key_Return, [&] { dlg.ClearBtn->setFocus(); });
    EXPECT_EQ(onClear.result, -1);
    EXPECT_EQ(m.boxes[fbZip9].selected, -1);
}

// The reply code's print dialog: Escape prints nothing, and its short caption shows whole
// beside the program's name.
TEST(DialogKeys, ReplyCodePrintDialog) {
    const common::testing::ProgramName program("Ostrand");
    QtPrintService print(common::platform::RunSettings{}, false);
    QString title;
    int width = 0;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        width = dialog->width();
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(print.printDialog().has_value());
    EXPECT_EQ(title, "Print");
    EXPECT_GE(width, common::testing::captionRoom(title));
}
