// Answers every box of an unattended run as its default button would and logs its text.
#include "common/platform/unattended_ui.h"

#include <ostream>

#include "common/platform/qt_ui.h"

namespace common::platform {

Answer UnattendedUi::message(MsgKind, const std::string& text, Buttons buttons) {
    log_ << QtUi::displayText(text) << "\n" << std::flush;
    return defaultAnswer(buttons);
}

int UnattendedUi::showModal(ModalDialog& dialog) {
    if (auto* c = dynamic_cast<Confirmable*>(&dialog)) {
        const std::string text = c->unattendedText();
        if (!text.empty()) log_ << text << "\n" << std::flush;
        return c->confirmUnattended();
    }
    log_ << "The " << dialog.title() << " dialog cannot be answered in an unattended run.\n" << std::flush;
    return mrCancel;
}

}  // namespace common::platform
