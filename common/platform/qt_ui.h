#pragma once
// The UI seam on Qt: message boxes, file and print dialogs, and the event loop.
#include "common/platform/ui.h"
#include "common/platform/url_opener.h"

class QWidget;

namespace common::platform {

class TCancelPrint;

// The real seam: Qt message boxes, file dialogs and event loop.
class QtUi : public Ui {
public:
    explicit QtUi(std::string appTitle) : title_(std::move(appTitle)) {}
    // Dialogs are centred over this window when set.
    void setParentWindow(QWidget* w) { parent_ = w; }

    Answer message(MsgKind kind, const std::string& text, Buttons buttons) override;
    std::optional<std::string> openFileName(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileName(const FileDialogRequest& request) override;
    int showModal(ModalDialog& dialog) override { return dialog.execModal(); }
    void processEvents() override;
    void waitForTick(int intervalMs) override;
    void openUrl(const std::string& urlOrPath, std::function<void()> failed) override;
    bool watched() const override;
    std::string systemVersionText() const override;
    PrintDialogResult printDialog(Printer& printer, PrintRequest& request) override;
    void showPrinting(int page, bool* cancelled) override;
    void closePrinting() override;
    void pageSetup() override;

    // The opener of files and web addresses, which tests give a stand-in.
    UrlOpener& urlOpener() { return opener_; }

    // "All Files|*.*|Excel|*.XLS;*.XLSX" in Qt's "All Files (*);;Excel (*.XLS *.XLSX)": "*.*"
    // names every file, as it does where it comes from, also one without an extension.
    static std::string qtFilter(const std::string& filter);
    // Carriage-return paragraphs as the toolkit's line breaks.
    static std::string displayText(const std::string& text);

private:
    // The window a box or a dialog of the seam opens over: the dialog the user is in, else
    // the main window.
    QWidget* boxParent() const;
    std::string title_;
    QWidget* parent_ = nullptr;
    TCancelPrint* printing_ = nullptr;  // made at the first report, owned by parent_ or leaked at exit
    UrlOpener opener_;
};

}  // namespace common::platform
