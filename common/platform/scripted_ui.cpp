// Implements the test UI seam: records boxes, answers from queues and fails on the unexpected.
#include "common/platform/scripted_ui.h"

#include <gtest/gtest.h>

namespace common::platform {

// A box with only an OK button takes no queued answer. Any other box takes the front answer. With
// the queue empty the test fails but goes on: it gets Cancel for OK/Cancel and No for any other
// set of buttons. Every box is recorded with the answer it got.
Answer ScriptedUi::message(MsgKind kind, const std::string& text, Buttons buttons) {
    Answer a = Answer::Ok;
    if (buttons != Buttons::Ok) {
        if (answers_.empty()) {
            ADD_FAILURE() << "Unexpected question: " << text;
            a = buttons == Buttons::OkCancel ? Answer::Cancel : Answer::No;
        } else {
            a = answers_.front();
            answers_.pop_front();
        }
    }
    messages.push_back({kind, text, buttons, a});
    return a;
}

// The request is recorded before the queue is checked, so an unexpected dialog still shows in
// openRequests. A queued nullopt comes back as a cancel and does not fail the test.
std::optional<std::string> ScriptedUi::openFileName(const FileDialogRequest& request) {
    openRequests.push_back(request);
    if (openPaths_.empty()) {
        ADD_FAILURE() << "Unexpected open dialog: " << request.title;
        return std::nullopt;
    }
    auto p = openPaths_.front();
    openPaths_.pop_front();
    return p;
}

std::optional<std::string> ScriptedUi::saveFileName(const FileDialogRequest& request) {
    saveRequests.push_back(request);
    if (savePaths_.empty()) {
        ADD_FAILURE() << "Unexpected save dialog: " << request.title;
        return std::nullopt;
    }
    auto p = savePaths_.front();
    savePaths_.pop_front();
    return p;
}

// Each dialog name has its own first-in, first-out queue of handlers. A name with no handler left
// fails the test and returns mrCancel.
int ScriptedUi::showModal(ModalDialog& dialog) {
    const std::string name = dialog.dialogName();
    modalShown.push_back(name);
    auto it = modals_.find(name);
    if (it == modals_.end() || it->second.empty()) {
        ADD_FAILURE() << "Unexpected dialog: " << name;
        return mrCancel;
    }
    auto handler = std::move(it->second.front());
    it->second.pop_front();
    return handler(dialog);
}

PrintDialogResult ScriptedUi::printDialog(Printer& printer, PrintRequest& request) {
    // The preset is recorded before a confirmed answer overwrites the request. chosen and
    // onPrinter apply only when the result is Ok.
    printDialogs.push_back(request);
    if (printAnswers_.empty()) {
        ADD_FAILURE() << "Unexpected print dialog";
        return PrintDialogResult::Cancelled;
    }
    PrintAnswer a = std::move(printAnswers_.front());
    printAnswers_.pop_front();
    if (a.result == PrintDialogResult::Ok) {
        if (a.chosen) request = *a.chosen;
        if (a.onPrinter) a.onPrinter(printer);
    }
    return a.result;
}

void ScriptedUi::showPrinting(int page, bool* cancelled) {
    // The n-th showing is the one the test clicks Cancel on.
    printingPages.push_back(page);
    // cancelAt_ of 0 cancels nothing. printingPages is never cleared, so the count runs over the
    // whole test, and a null cancelled pointer is left alone.
    if (cancelAt_ > 0 && static_cast<int>(printingPages.size()) == cancelAt_ && cancelled) *cancelled = true;
}

std::vector<std::string> ScriptedUi::texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
}

bool ScriptedUi::allUsed() const {
    if (!answers_.empty() || !openPaths_.empty() || !savePaths_.empty() || !printAnswers_.empty()) return false;
    // Used modal queues stay in the map as empty deques, so each one is checked rather than the
    // map's size.
    for (const auto& [name, q] : modals_)
        if (!q.empty()) return false;
    return true;
}

}  // namespace common::platform
