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
    // `pathArgument` (1-based, 0 for none) is the argument that names a file.
    QtProgram(const char* name, int& argc, char** argv, const char* unattendedVariable, int pathArgument = 0);

    QApplication app;
    const RunSettings run;
    // The command line after the program path; see commandLine below.
    const std::vector<std::string> arguments;
    QtUi qtUi;
    UnattendedUi unattended;
    SystemClock clock;
};

// The command line after the program path. Argument `pathArgument` (1-based; 0 for none),
// when relative and naming a file in `startFolder` (the folder the program was started
// from), is made absolute there: a user names a file from where they are. Any other
// relative name is left for the program, which looks for it in the Documents folder.
std::vector<std::string> commandLine(int argc, char** argv, int pathArgument, const std::string& startFolder);

}  // namespace common::platform
