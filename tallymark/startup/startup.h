#pragma once
// Tallymark's start-up sequence: version texts, folders, command-line mode and what to do next.
#include <string>

#include "common/platform/user_paths.h"
#include "tallymark/state.h"

namespace tallymark {

// What start-up leaves for the program to do once every window exists.
enum class StartupAction {
    End,         // start-up failed: the program ends
    Splash,      // interactive start: the splash shows for 5 seconds
    SortWizard,  // "IDATA"
    SortDriver,  // "NOSTOP" or "NOWARN"
};

// Fixes the version texts and the table change date.
void setProgramTexts(State& s);
// Builds every folder path; TableFolder by the clock and tablesSwitchDate.
void buildFolders(State& s, const common::platform::UserPaths& paths);
std::string tableFolderFor(const std::string& resourcesFolder, const QDateTime& now, const QDateTime& switchDate);

// The whole start-up sequence. On failure the program has been ended.
StartupAction firstRoutine(State& s, const common::platform::UserPaths& paths);

// The splash's "Version" caption.
std::string versionCaption(const State& s);

}  // namespace tallymark
