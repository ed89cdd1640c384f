// Tests of the Qt seam's windows: which window a box opens over, titles shown whole, paths as captions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <map>
#include <optional>

#include "common/platform/form_dialog.h"
#include "common/platform/qt_ui.h"

using namespace common::platform;

namespace {

struct ShownBox {
    QWidget* parent = nullptr;
    QString title;
    int width = 0;
};

// Closes the next message box once it is up and notes what it showed.
void closeNextBox(std::optional<ShownBox>& seen) {
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen = ShownBox{box->parentWidget(), box->windowTitle(), box->width()};
        box->accept();
    });
}

}  // namespace

// A box raised while a dialog is up opens over that dialog, not over the main window that
// a window manager would then raise over the dialog; with no dialog up, over the main window.
TEST(QtUiWindows, ABoxOpensOverTheDialogThatRaisedIt) {
    QWidget main;
    QtUi ui("Ostrand");
    ui.setParentWindow(&main);
    FormDialog dialog;  // as the programs' dialogs are: no parent of their own
    new QVBoxLayout(&dialog);
    std::optional<ShownBox> seen;
    QTimer::singleShot(0, [&] {
        closeNextBox(seen);
        showWarning(ui, "Sorry, the serial number cannot be 0.");
        dialog.accept();
    });
    dialog.exec();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->parent, &dialog);

    seen.reset();
    closeNextBox(seen);
    showWarning(ui, "No dialog is up.");
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->parent, &main);
}

// Return and keypad Enter answer a box with its default button, the answer an unattended
// run gives: Yes of Yes and No, OK beside No or Cancel.
TEST(QtUiWindows, ReturnAndEnterAnswerABoxWithItsDefaultButton) {
    QtUi ui("Ostrand");
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Return, Qt::NoModifier},
                                                              {Qt::Key_Enter, Qt::KeypadModifier}};
    const std::pair<Buttons, Answer> boxes[] = {{Buttons::Ok, Answer::Ok},
                                                {Buttons::YesNo, Answer::Yes},
                                                {Buttons::NoOk, Answer::Ok},
                                                {Buttons::OkCancel, Answer::Ok}};
    for (const auto& [buttons, answer] : boxes) {
        EXPECT_EQ(defaultAnswer(buttons), answer) << "unattended, " << static_cast<int>(buttons);
        for (const auto& [key, modifiers] : keys) {
            // Init-captures: clang 14 cannot capture structured bindings by name.
            QTimer::singleShot(0, [key = key, modifiers = modifiers] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key, modifiers);
                if (box->isVisible()) box->done(-1);
            });
            EXPECT_EQ(ui.message(MsgKind::Information, "Sort anyway?", buttons), answer)
                << static_cast<int>(buttons) << " " << key;
        }
    }
}

// The open dialog's own box for a name that names no file shows the dialog's title whole.
TEST(QtUiWindows, FileNotFoundBoxShowsTheOpenDialogsTitleWhole) {
    QGuiApplication::setApplicationDisplayName("Tallymark");
    QTemporaryDir dir;
    QtUi ui("Tallymark");
    FileDialogRequest request;
    request.title = "Find the mailing list you wish to verify";
    request.filter = "All Files|*.*";
    request.directory = dir.path().toStdString();
    std::optional<ShownBox> seen;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->selectFile("no such list.csv");
        closeNextBox(seen);
        QMetaObject::invokeMethod(dlg, "accept", Qt::DirectConnection);
        // The name names no file: the dialog stays open.
        EXPECT_TRUE(dlg->isVisible());
        dlg->reject();
    });
    EXPECT_FALSE(ui.openFileName(request).has_value());
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->title, QString::fromStdString(request.title));
    EXPECT_GE(seen->width, FormDialog::captionWidth(seen->title));
    QGuiApplication::setApplicationDisplayName(QString());
}

// "All Files" lists every file: a list named without an extension, a hidden folder one may
// keep lists in, and a hidden file; another filter keeps to its own kind.
TEST(QtUiWindows, AllFilesListsEveryFileHiddenOnesToo) {
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir(root).mkdir(".lists");
    const QStringList files = {"mailing", ".lists/mailing.csv", ".old.csv", "mailing.xls"};
    for (const QString& name : files) {
        QFile file(root + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QtUi ui("Ostrand");
    FileDialogRequest request;
    request.title = "Find the mailing list";
    request.filter = "All Files|*.*|Excel|*.xls;*.xlsx";
    request.directory = root.toStdString();
    std::map<QString, QStringList> listed;  // by the filter chosen
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        auto* model = dlg->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        // Every file known to the model at once, not as its reading in the background
        // finds them; choosing a filter then sorts out what the dialog lists.
        for (const QString& name : files) model->index(root + "/" + name);
        QCoreApplication::processEvents();
        QStringList filters = dlg->nameFilters();
        std::reverse(filters.begin(), filters.end());
        for (const QString& filter : filters) {
            dlg->selectNameFilter(filter);
            QCoreApplication::processEvents();
            const QModelIndex folder = model->index(root);
            QStringList& names = listed[filter.section(' ', 0, 0)];
            for (int row = 0; row < model->rowCount(folder); ++row) names << model->fileName(model->index(row, 0, folder));
            names.sort();
        }
        dlg->reject();
    });
    EXPECT_FALSE(ui.openFileName(request).has_value());
    EXPECT_EQ(listed["All"], (QStringList{".lists", ".old.csv", "mailing", "mailing.xls"}));
    EXPECT_EQ(listed["Excel"], (QStringList{".lists", "mailing.xls"}));
}
