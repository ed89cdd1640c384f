#pragma once
// Setting up and freeing the shared tables at start and end, and the start-up error texts.

#include <string>
#include "tallymark/listio/work_tables.h"
#include "tallymark/state.h"

namespace tallymark {

// Creates, loads and seeds every shared table at start-up; sets startupFailed when the
// sorting tables or settings cannot be read.
void setupfiles(State& s);
// The start-up error boxes: a file of the installation that is missing or damaged, and a
// settings file that cannot be saved. `problem` names the file and says what is wrong.
std::string notInstalledMessage(const std::string& problem);
std::string unableToSaveMessage(const std::string& problem);
// Releases every table; safe after a start-up that never created them.
void FreeTables(State& s);
// Frees the tables, marks the splash as ending and asks the application to terminate.
void EndApplication(State& s);

}  // namespace tallymark
