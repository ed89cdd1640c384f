#pragma once
// What a program's run on Qt starts with: the application named for the program, the
// run settings, the command line, the Qt UI seam with its unattended stand-in, and the
// system clock.

#include <QApplication>
#include <string>
#include <vector>

#include "common/platform/clock.h"
#include "common/platform/qt_ui.h"
#include "common/platform/run_settings.h"
#include "common/platform/unattended_ui.h"

namespace common::platform {

class QtProgram {
public:
    // The application does not end when its last window closes: the program ends itself.
    QtProgram(const char* name, int& argc, char** argv, const char* unattendedVariable);

    QApplication app;
    const RunSettings run;
    // The command line after the program path.
    const std::vector<std::string> arguments;
    QtUi qtUi;
    UnattendedUi unattended;
    SystemClock clock;
};

}  // namespace common::platform
