#pragma once
// Ostrand's start-up: version texts, folders, first-run copies, its two settings files
// with the migration of older layouts, and the reading of Tallymark's hand-off file.

#include <optional>
#include <string>
#include <vector>

#include "common/platform/user_paths.h"
#include "ostrand/imb/tracking_code.h"
#include "ostrand/settings.h"
#include "ostrand/state.h"

namespace ostrand {

// A hand-off file counts when it was modified at most this many seconds ago.
inline constexpr long long kHandoffFreshSeconds = 60;

void setProgramTexts(State& s);
// Every folder path from the user's folders and the executable's folder.
void buildFolders(State& s, const common::platform::UserPaths& paths);
// "Version 3.6.7 - Updated July 2016".
std::string versionCaption(const State& s);

// Folders, first-run copies and the working directory. False when the data folder could
// not be made: the error has been shown and the program must end.
bool initialization(State& s, const common::platform::UserPaths& paths);

// Character tables, settings files with their migrations, the secondary-unit words and
// the hand-off.
void setupfiles(State& s);

// The three migration steps of prefs.dat; each step that changes the list saves it.
void migratePrefsSettings(State& s, std::size_t loadedLineCount);

// Reads DataFolder + "tmostr" when it is fresh, filling HandoffFields and handoffMode.
void HandoffToOstrand(State& s);
// The 12 fields of a hand-off line: split at TAB only, missing fields empty, text after
// field 11 ignored.
std::vector<std::string> splitHandoffLine(const std::string& line);

// Frees the settings and the hand-off, then asks the application to end.
void EndApplication(State& s);

}  // namespace ostrand
