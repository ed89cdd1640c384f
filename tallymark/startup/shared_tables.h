#pragma once
#include "tallymark/listio/work_tables.h"
#include "tallymark/state.h"

namespace tallymark {

// Creates, loads and seeds every shared table at start-up; sets startupFailed when the
// sorting tables or settings cannot be read.
void setupfiles(State& s);
// Releases every table; safe after a start-up that never created them.
void FreeTables(State& s);
// Frees the tables, marks the splash as ending and asks the application to terminate.
void EndApplication(State& s);

}  // namespace tallymark
