/*
 * Implements the platform Ui so that nothing blocks or asks. Every message box returns Ok, both
 * file dialogs return no name, and every modal dialog returns mrCancel. Event processing and tick
 * waits return at once, and openUrl reports success without opening anything.
 */
#pragma once
// The seam for benchmarks: every box answers OK, no dialog shows, nothing waits.

#include "common/platform/ui.h"

namespace bench {

class QuietUi : public common::platform::Ui {
public:
    common::platform::Answer message(common::platform::MsgKind, const std::string&,
                                     common::platform::Buttons) override {
        return common::platform::Answer::Ok;
    }
    std::optional<std::string> openFileName(const common::platform::FileDialogRequest&) override { return {}; }
    std::optional<std::string> saveFileName(const common::platform::FileDialogRequest&) override { return {}; }
    int showModal(common::platform::ModalDialog&) override { return common::platform::mrCancel; }
    void processEvents() override {}
    void waitForTick(int) override {}
    bool openUrl(const std::string&) override { return true; }
};

}  // namespace bench
