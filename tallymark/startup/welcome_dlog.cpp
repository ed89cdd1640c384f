// Builds Tallymark's splash window with its version caption, later shown as the About box.
#include "tallymark/startup/welcome_dlog.h"

#include <QLabel>

#include "tallymark/startup/shared_tables.h"
#include "tallymark/startup/startup.h"

namespace tallymark {

namespace {
const common::WelcomeLook kLook{"WelcomeDlog", "Tallymark", nullptr, 36, QSize(375, 201), nullptr, Qt::AlignCenter, true};
}  // namespace

TWelcomeDlog::TWelcomeDlog(State& state, QWidget* parent) : WelcomeDlog(kLook, parent), state_(state) {
    beforeShow();
}

void TWelcomeDlog::beforeShow() { Version->setText(QString::fromStdString(versionCaption(state_))); }

void TWelcomeDlog::dismissed() {
    if (state_.startupFailed) EndApplication(state_);
}

}  // namespace tallymark
