#pragma once
// Supplying missing settings files and bringing older layouts up to date.

#include <string>

#include "tallymark/state.h"

namespace tallymark {

// Copies DefaultsFolder + name to SettingsFolder + name when the latter is missing;
// an existing file is never touched. Throws FileError.
void installdefaults(State& s, const std::string& name);

// Copies TableFolder + name to SettingsFolder + name when the latter is missing, empty,
// or its line 0 differs from the former's. A zone chart already built for the mailer's
// ZIP code from this edition of the tables stays: start-up would rebuild the copy into
// the same file. Throws FileError.
void installtables(State& s, const std::string& name);

// Steps 1-5 of the migration: mailtype.dat (saved). Throws FileError when a save fails.
void migrateMailType(State& s);
// Steps 7-11: per.dat, prefs.dat, fonts.dat and statement.dat (all saved).
void migrateOtherSettings(State& s);

}  // namespace tallymark
