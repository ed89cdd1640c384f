#pragma once
// The seam for tests: records every box word for word, answers questions and file
// dialogs from queues, and fails the test on anything nobody expected.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/platform/ui.h"

namespace common::platform {

struct RecordedMessage {
    MsgKind kind;
    std::string text;
    Buttons buttons;
    Answer answer;
};

class ScriptedUi : public Ui {
public:
    // Queue the answer to the next question (a box with more than an OK button).
    void answer(Answer a) { answers_.push_back(a); }
    // Queue the result of the next open or save dialog (nothing = cancelled).
    void openWith(std::optional<std::string> path) { openPaths_.push_back(std::move(path)); }
    void saveWith(std::optional<std::string> path) { savePaths_.push_back(std::move(path)); }
    // Queue how the next showing of the named dialog goes: the handler may work the
    // dialog (its model) and returns the modal result.
    void onModal(const std::string& dialogName, std::function<int(ModalDialog&)> handler) {
        modals_[dialogName].push_back(std::move(handler));
    }

    // Queue how the next print dialog goes: its result and, when confirmed, the pages and
    // copies chosen (nothing: the preset stands) and what else the user chose there on the
    // printer (another printer, a file to print to).
    void onPrintDialog(PrintDialogResult r, std::optional<PrintRequest> chosen = std::nullopt,
                       std::function<void(Printer&)> onPrinter = {}) {
        printAnswers_.push_back({r, chosen, std::move(onPrinter)});
    }
    // The Cancel button of the Printing dialog is clicked at its n-th showing (counted
    // over the whole test, from 1).
    void cancelPrintingAtShowing(int n) { cancelAt_ = n; }

    Answer message(MsgKind kind, const std::string& text, Buttons buttons) override;
    std::optional<std::string> openFileName(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileName(const FileDialogRequest& request) override;
    int showModal(ModalDialog& dialog) override;
    void processEvents() override {
        ++eventPumps;
        if (duringWait) duringWait();
    }
    void waitForTick(int intervalMs) override {
        ticks.push_back(intervalMs);
        if (duringWait) duringWait();
    }
    bool watched() const override { return watchedScreen; }
    std::string systemVersionText() const override { return systemVersion; }
    void openUrl(const std::string& urlOrPath, std::function<void()> failed) override {
        openedUrls.push_back(urlOrPath);
        if (!opensUrls) failed();
    }

    PrintDialogResult printDialog(Printer& printer, PrintRequest& request) override;
    void showPrinting(int page, bool* cancelled) override;
    void closePrinting() override { ++printingClosed; }

    // Texts of all boxes in order.
    std::vector<std::string> texts() const;
    // True when every queued answer, path and dialog handler was used.
    bool allUsed() const;

    std::vector<RecordedMessage> messages;
    std::vector<FileDialogRequest> openRequests, saveRequests;
    std::vector<std::string> modalShown;
    std::vector<std::string> openedUrls;
    std::vector<int> ticks;
    int eventPumps = 0;
    // Whether a person is taken to watch the windows.
    bool watchedScreen = true;
    std::string systemVersion = "14.5";
    // False: the system has no program to open what openUrl is given.
    bool opensUrls = true;
    // Runs where the real seam would dispatch events: what a user does meanwhile.
    std::function<void()> duringWait;
    std::vector<PrintRequest> printDialogs;  // the presets, in order
    std::vector<int> printingPages;          // every page the Printing dialog showed
    int printingClosed = 0;

private:
    std::deque<Answer> answers_;
    std::deque<std::optional<std::string>> openPaths_, savePaths_;
    std::map<std::string, std::deque<std::function<int(ModalDialog&)>>> modals_;
    struct PrintAnswer {
        PrintDialogResult result;
        std::optional<PrintRequest> chosen;
        std::function<void(Printer&)> onPrinter;
    };
    std::deque<PrintAnswer> printAnswers_;
    int cancelAt_ = 0;
};

}  // namespace common::platform
