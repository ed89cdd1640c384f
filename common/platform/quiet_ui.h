#pragma once
// A seam for fuzzing and benchmarks: every box is answered with its first button and no
// dialog shows.

#include "common/platform/ui.h"

namespace common::platform {

class QuietUi : public Ui {
public:
    Answer message(MsgKind, const std::string&, Buttons) override {
        ++messages;
        return Answer::Ok;
    }
    std::optional<std::string> openFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFileName(const FileDialogRequest&) override { return std::nullopt; }
    int showModal(ModalDialog&) override { return mrCancel; }
    void processEvents() override {}
    void waitForTick(int) override {}
    void openUrl(const std::string&, std::function<void()>) override {}

    int messages = 0;
};

}  // namespace common::platform
