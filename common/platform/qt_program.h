#pragma once
// What a program's run on Qt starts with: the application named for the program, the
// run settings, the command line, the seam its boxes go through, and the system clock.

#include <QApplication>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/clock.h"
#include "common/platform/program_edge.h"
#include "common/platform/qt_ui.h"
#include "common/platform/run_seam.h"
#include "common/platform/run_settings.h"
#include "common/platform/screen_choice.h"

// A build with the address or leak sanitizer tears the application down as usual at the
// end of an unattended run, so that the leak check still sees the whole teardown.
#if defined(__SANITIZE_ADDRESS__)
#define TM_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define TM_LEAK_CHECKED 1
#endif
#endif

namespace common::platform {

// Starts Qt on the platform chosen for the run (see screen_choice.h). A run that cannot
// start there is ended with its sentence before Qt is asked; what Qt says while it starts
// is held back, so that a platform it cannot start ends the run with our own sentence
// rather than Qt's abort, and goes out as usual once the application is made.
class QtStart {
public:
    QtStart(const char* name, int& argc, char** argv, const char* unattendedVariable);
    QtStart(const QtStart&) = delete;
    QtStart& operator=(const QtStart&) = delete;
    // Called once the application is made: Qt's messages go out as usual from here on.
    void started();
    // The sentence of a platform the run cannot work on (one that offers no fonts); ""
    // when it can.
    const std::string& refusal() const { return refusal_; }

private:
    std::string program_;
    // The platform named on the command line, with what the run adds to it; argv points here.
    std::string platformArgument_;
    std::string refusal_;
};

class QtProgram {
public:
    // The application does not end when its last window closes: the program ends itself.
    // `pathArgument` (1-based, 0 for none) is the argument that names a file.
    QtProgram(const char* name, int& argc, char** argv, const char* unattendedVariable, int pathArgument = 0);

    // The program's exit code, given once everything else of the run is gone (so every
    // file it wrote is closed). An attended run returns it and the application closes as
    // usual; an unattended one ends here (endProcessNow): tearing the application down would
    // load the whole font configuration only to drop it.
    int finish(int code);

    // The run from start-up to the end: nothing it throws goes past the edge (start-up,
    // the event loop and its handlers, the end); a fault gives exit code 1.
    int guarded(const std::function<int()>& body);
    // The event loop.
    int exec();

    ProgramEdge edge;
    QtStart start;
    ProgramApplication app;
    const RunSettings run;
    // The command line after the program path; see commandLine below.
    const std::vector<std::string> arguments;
    // The screen's own seam; dialogs open over its parent window.
    QtUi qtUi;
    // What the run's boxes and dialogs go through: the screen, or the unattended seam when
    // the run was started unattended or no one can see its windows.
    RunSeam seam;
    SystemClock clock;
};

// The command line after the program path. Argument `pathArgument` (1-based; 0 for none),
// when relative and naming a file in `startFolder` (the folder the program was started
// from), is made absolute there: a user names a file from where they are. Any other
// relative name is left for the program, which looks for it in the Documents folder.
std::vector<std::string> commandLine(int argc, char** argv, int pathArgument, const std::string& startFolder);

// Flushes the standard output streams and ends the process with `code` at once: no
// destructor and no exit handler runs. In a sanitizer build it returns `code` instead, so
// that the leak check still sees the whole teardown.
int endProcessNow(int code);

}  // namespace common::platform
