#pragma once
// The seam for the "NOWARN" mode: nobody is there to answer, so a box is written to
// standard error and answered as its default button would be; all else goes through.

#include <iostream>

#include "common/platform/ui.h"

namespace tallymark {

class NoWaitUi : public common::platform::Ui {
public:
    explicit NoWaitUi(common::platform::Ui& inner) : inner_(inner) {}

    common::platform::Answer message(common::platform::MsgKind, const std::string& text,
                                     common::platform::Buttons buttons) override {
        std::cerr << "Tallymark: " << text << '\n';
        return buttons == common::platform::Buttons::YesNo ? common::platform::Answer::Yes
                                                           : common::platform::Answer::Ok;
    }
    std::optional<std::string> openFileName(const common::platform::FileDialogRequest& r) override {
        return inner_.openFileName(r);
    }
    std::optional<std::string> saveFileName(const common::platform::FileDialogRequest& r) override {
        return inner_.saveFileName(r);
    }
    int showModal(common::platform::ModalDialog& d) override { return inner_.showModal(d); }
    void processEvents() override { inner_.processEvents(); }
    void waitForTick(int intervalMs) override { inner_.waitForTick(intervalMs); }
    bool openUrl(const std::string& urlOrPath) override { return inner_.openUrl(urlOrPath); }

private:
    common::platform::Ui& inner_;
};

}  // namespace tallymark
