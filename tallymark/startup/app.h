#pragma once
// Tallymark's program entry and the commands start-up runs after the splash or in a mode.
#include <functional>

#include "common/platform/user_paths.h"
#include "tallymark/state.h"

namespace tallymark {

// The environment variable that makes a run unattended: no box waits for an answer (each
// is answered as its default button would be and its text goes to the error output),
// and the exit code says whether the run did its job.
inline constexpr const char* kUnattendedVariable = "TALLYMARK_UNATTENDED";

// The commands that start-up may run from the command line or the splash.
struct StartupCommands {
    std::function<void()> versionCheck;
    std::function<void()> sortWizard;  // TMainWindow.SortWizard1Click
    std::function<void()> sortDriver;  // TMainWindow.SortOneFileClick
};

// After the splash's 5 seconds: the version check (when asked for), then the end of a
// failed start-up or, with two or more arguments, the Sort Wizard.
void splashTimerActions(State& s, const StartupCommands& c);
// Once every window exists, in a mode start: the version check (when asked for), then
// the wizard ("IDATA") or the sort driver ("NOSTOP", "NOWARN").
void modeActions(State& s, const StartupCommands& c, bool wizard);

// The program entry: creates the windows, runs start-up and the event loop.
int runTallymark(int argc, char** argv);

}  // namespace tallymark
