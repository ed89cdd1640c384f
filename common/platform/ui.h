#pragma once
// The one seam through which the programs show anything modal or wait on the event
// loop. The Qt implementation serves the real programs; the scripted one serves tests.

#include <functional>
#include <optional>
#include <string>

namespace common::platform {

class Printer;

// Pages and copies of a print job, as the print dialog is preset and read back.
struct PrintRequest {
    int fromPage = 1, toPage = 9999, copies = 1;
    // The job the dialog is for (a batch's first): printed to a file, it is offered a file
    // named after it.
    std::string jobTitle = {};
};
enum class PrintDialogResult { Ok, Cancelled, NoPrinter };

enum class MsgKind { Warning, Error, Information };
enum class Buttons { Ok, YesNo, NoOk, OkCancel };
enum class Answer { Ok, Cancel, Yes, No };

// The answer of a box's default button, the one Return presses: the accepting one of each
// pair. An unattended run answers every box with it.
inline Answer defaultAnswer(Buttons buttons) { return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok; }

// Modal results as the dialogs return them.
enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrBack = 4 };

// Paragraphs of a message are separated by two carriage returns.
inline constexpr const char* CR = "\r";
inline constexpr const char* CRCR = "\r\r";

struct FileDialogRequest {
    std::string title;
    // Pairs of a description and its patterns, separated by "|":
    // "All Files|*.*|Excel|*.XLS;*.XLSX".
    std::string filter;
    std::string directory;
    std::string defaultSuffix;     // save dialogs: appended when the name has none
    bool confirmOverwrite = true;  // save dialogs
    // Open dialogs: the caption of the notice shown beside the dialog while it runs;
    // empty for none.
    std::string notice;
};

// The system version whose open dialog may list no files: the list openings show their
// notice beside the open dialog there.
inline bool openNoticeNeeded(const std::string& systemVersion) {
    return systemVersion.find("10.9") != std::string::npos;
}

// A dialog that can be shown modally; implemented by every Qt dialog class.
class ModalDialog {
public:
    virtual ~ModalDialog() = default;
    // The dialog's class name ("TVerifyDlog"), by which tests script it.
    virtual std::string dialogName() const = 0;
    // The dialog's title as its title bar shows it ("Mailing Categories"), by which a
    // message names it to the user.
    virtual std::string title() const = 0;
    // Shows the dialog and returns its modal result once it closes.
    virtual int execModal() = 0;
};

// A dialog that an unattended run confirms as its default button would, without
// showing it. Returns the modal result.
class Confirmable {
public:
    virtual ~Confirmable() = default;
    virtual int confirmUnattended() = 0;
    // What the dialog would have shown, for the run's log; empty for nothing.
    virtual std::string unattendedText() const { return {}; }
};

class Ui {
public:
    virtual ~Ui() = default;

    // A message box; boxes with one OK button return Answer::Ok.
    virtual Answer message(MsgKind kind, const std::string& text, Buttons buttons) = 0;
    // Open and save dialogs; nothing when the user cancels.
    virtual std::optional<std::string> openFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFileName(const FileDialogRequest& request) = 0;
    virtual int showModal(ModalDialog& dialog) = 0;
    // Lets pending events (repaints, timers) run during long work.
    virtual void processEvents() = 0;
    // Waits, pumping events, until the next tick of a timer of the given interval.
    virtual void waitForTick(int intervalMs) = 0;
    // Opens a file path or a web address with the system's default handler. When the
    // system reports that nothing could show it, `failed` runs: at once, or later from the
    // event loop; nothing waits here on the program that shows it.
    virtual void openUrl(const std::string& urlOrPath, std::function<void()> failed) = 0;
    // False where no one can see the windows (an offscreen screen, an unattended run):
    // the pauses that are there for a person watching are skipped.
    virtual bool watched() const { return true; }
    // The operating system's version text.
    virtual std::string systemVersionText() const { return {}; }

    // The system print dialog for printer, preset from request and read back into it.
    // Where no dialog belongs (a PDF folder printer, a run nobody watches) the preset
    // stands as confirmed; NoPrinter when no printer is set as the default.
    virtual PrintDialogResult printDialog(Printer& printer, PrintRequest& request);
    // The non-modal "Printing" dialog: shows the page number; its Cancel sets *cancelled.
    virtual void showPrinting(int page, bool* cancelled) {
        (void)page;
        (void)cancelled;
    }
    virtual void closePrinting() {}
    // The page-setup dialog, on Letter paper with one-inch margins; nothing reads its result.
    virtual void pageSetup() {}
};

// Shorthands for the common boxes.
inline void showWarning(Ui& ui, const std::string& text) { ui.message(MsgKind::Warning, text, Buttons::Ok); }
inline void showError(Ui& ui, const std::string& text) { ui.message(MsgKind::Error, text, Buttons::Ok); }
inline void showInformation(Ui& ui, const std::string& text) { ui.message(MsgKind::Information, text, Buttons::Ok); }

}  // namespace common::platform
