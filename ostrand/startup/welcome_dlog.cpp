// Builds Ostrand's splash window, which loads the settings and later serves as the About box.
#include "ostrand/startup/welcome_dlog.h"

#include <QLabel>

#include "ostrand/startup/startup.h"

namespace ostrand {

namespace {
// A click hides the splash at once; its timer still starts a hand-off run.
const common::WelcomeLook kLook{"welcomeDlog", "Ostrand", "Image1", 30, QSize(221, 204),
                                "Intelligent Mail barcodes for your mailing lists", Qt::AlignRight, false};
}  // namespace

TwelcomeDlog::TwelcomeDlog(State& state, QWidget* parent) : WelcomeDlog(kLook, parent), state_(state) {
    Version->setText(QString::fromStdString(versionCaption(state_)));
    setupfiles(state_);
}

}  // namespace ostrand
