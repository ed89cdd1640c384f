// Implements the Qt UI seam: message boxes, file dialogs, event processing and opening URLs.
#include "common/platform/qt_ui.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <QSysInfo>
#include <memory>

#include "common/platform/form_dialog.h"
#include "common/platform/open_warn_dlog.h"

namespace common::platform {

// Each "\r\n" pair and each lone "\r" becomes one "\n", and a lone "\n" passes through unchanged.
// For example, "A\r\nB\rC" gives "A\nB\nC".
std::string QtUi::displayText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            // This skips the "\n" of a CR-LF pair, which would otherwise add a second, blank line.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The filter is read as alternating name and pattern parts. A trailing name with no patterns fails
// the i + 1 test and is dropped, so "Text|*.txt|Odd" gives "Text (*.txt)". An empty filter splits
// into one part and gives "".
std::string QtUi::qtFilter(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(';');
        for (QString& p : patterns)
            if (p == "*.*") p = "*";
        out << parts[i] + " (" + patterns.join(' ') + ")";
    }
    return out.join(";;").toStdString();
}

namespace {

// A message box is as narrow as its text, and a window manager cuts a title wider than that.
void widenToTitle(QMessageBox& box) {
    // When the box's layout is not a grid, the box is left as it is.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    // The spacer takes a new row under every other item and spans all the columns. Its Minimum
    // policy keeps the box at least as wide as the title while still letting it grow.
    grid->addItem(new QSpacerItem(FormDialog::captionWidth(box.windowTitle()), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// The open dialog, whose "file not found" box shows the dialog's title whole.
class OpenDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    void accept() override {
        // The first selected file that is missing stops the accept: the warning shows and the
        // dialog stays open for another choice. Only when every file passes does the base accept
        // close it.
        for (const QString& file : selectedFiles()) {
            // Qt also reads a name starting with "$" as an environment variable: its own check.
            if (QFileInfo::exists(file) || QFileInfo(file).fileName().startsWith('$')) continue;
            QMessageBox box(QMessageBox::Warning, windowTitle(),
                            QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was given.")
                                .arg(QFileInfo(file).fileName()),
                            QMessageBox::Ok, this);
            widenToTitle(box);
            box.exec();
            return;
        }
        QFileDialog::accept();
    }
};

}  // namespace

QWidget* QtUi::boxParent() const {
    // A box raised from a dialog belongs to that dialog: over the main window, a window
    // manager would raise the main window over the dialog with it.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return parent_;
}

Answer QtUi::message(MsgKind kind, const std::string& text, Buttons buttons) {
    QMessageBox box(boxParent());
    box.setWindowTitle(QString::fromStdString(title_));
    box.setText(QString::fromStdString(displayText(text)));
    // Plain text shows any markup characters in the message exactly as typed.
    box.setTextFormat(Qt::PlainText);
    widenToTitle(box);
    switch (kind) {
        case MsgKind::Warning: box.setIcon(QMessageBox::Warning); break;
        case MsgKind::Error: box.setIcon(QMessageBox::Critical); break;
        case MsgKind::Information: box.setIcon(QMessageBox::Information); break;
    }
    switch (buttons) {
        case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case Buttons::NoOk: box.setStandardButtons(QMessageBox::No | QMessageBox::Ok); break;
        case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    }
    // Only Yes or Ok can become the default button here, and defaultAnswer decides which one.
    box.setDefaultButton(defaultAnswer(buttons) == Answer::Yes ? QMessageBox::Yes : QMessageBox::Ok);
    switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Cancel: return Answer::Cancel;
        case QMessageBox::Ok: return Answer::Ok;
        default:
            // Closed without a button: the safe answer of each kind.
            if (buttons == Buttons::YesNo || buttons == Buttons::NoOk) return Answer::No;
            if (buttons == Buttons::OkCancel) return Answer::Cancel;
            return Answer::Ok;
    }
}

std::optional<std::string> QtUi::openFileName(const FileDialogRequest& r) {
    std::unique_ptr<TOpenWarnDlog> notice;
    if (!r.notice.empty()) {
        // The notice is its own window, shown before the open dialog appears. The unique_ptr
        // destroys it on every return from this function.
        notice = std::make_unique<TOpenWarnDlog>(QString::fromStdString(r.notice), parent_);
        notice->show();
    }
    OpenDialog dlg(boxParent(), QString::fromStdString(r.title), QString::fromStdString(r.directory),
                   QString::fromStdString(qtFilter(r.filter)));
    dlg.setFileMode(QFileDialog::ExistingFile);
    // A list may be kept in a hidden folder or be one itself.
    dlg.setFilter(dlg.filter() | QDir::Hidden);
    // A cancel or an empty selection gives nullopt. In ExistingFile mode only one file can be
    // picked, so the first selected file is the answer.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return dlg.selectedFiles().first().toStdString();
}

std::optional<std::string> QtUi::saveFileName(const FileDialogRequest& r) {
    QFileDialog dlg(boxParent(), QString::fromStdString(r.title), QString::fromStdString(r.directory),
                    QString::fromStdString(qtFilter(r.filter)));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QString::fromStdString(r.defaultSuffix));
    // This option is the inverse of the request's flag: confirmOverwrite false turns the
    // confirmation off.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return dlg.selectedFiles().first().toStdString();
}

void QtUi::processEvents() { QCoreApplication::processEvents(); }

// A nested event loop handles events until the timer quits it. Because the timer's context is the
// loop, the quit cannot reach a loop that is already gone.
void QtUi::waitForTick(int intervalMs) {
    QEventLoop loop;
    QTimer::singleShot(intervalMs, &loop, &QEventLoop::quit);
    loop.exec();
}

std::string QtUi::systemVersionText() const { return QSysInfo::productVersion().toStdString(); }

bool QtUi::watched() const {
    const QString platform = QGuiApplication::platformName();
    // The offscreen and minimal platforms show no window to anyone; every other platform name
    // counts as watched.
    return platform != "offscreen" && platform != "minimal";
}

void QtUi::openUrl(const std::string& urlOrPath, std::function<void()> failed) {
    // The failed callback is handed on to the opener, which decides when to call it.
    opener_.open(urlOrPath, std::move(failed));
}

}  // namespace common::platform
