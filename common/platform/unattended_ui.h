#pragma once
// The seam of an unattended run: no box waits for anyone. Every box is answered as its
// default button would be and its text goes to the error output; dialogs that can be
// confirmed without a person are, the others are cancelled; open and save dialogs are
// cancelled.

#include <iosfwd>

#include "common/platform/ui.h"

namespace common::platform {

class UnattendedUi : public Ui {
public:
    // `screen` pumps the events; `log` takes the boxes' texts.
    UnattendedUi(Ui& screen, std::ostream& log) : screen_(screen), log_(log) {}

    Answer message(MsgKind kind, const std::string& text, Buttons buttons) override;
    std::optional<std::string> openFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFileName(const FileDialogRequest&) override { return std::nullopt; }
    int showModal(ModalDialog& dialog) override;
    void processEvents() override { screen_.processEvents(); }
    void waitForTick(int intervalMs) override { screen_.waitForTick(intervalMs); }
    void openUrl(const std::string&, std::function<void()> failed) override { failed(); }
    bool watched() const override { return false; }

private:
    Ui& screen_;
    std::ostream& log_;
};

}  // namespace common::platform
