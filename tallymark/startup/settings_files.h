#pragma once
// Supplying missing settings files and bringing older layouts up to date.

#include <string>

#include "common/platform/files.h"
#include "tallymark/state.h"

namespace tallymark {

// A file that comes with the program could not be read: the installation is damaged,
// not the user's folder. what() names the file and what is wrong with it.
class MissingResource : public common::platform::FileError {
public:
    using FileError::FileError;
};

// Copies DefaultsFolder + name to SettingsFolder + name when the latter is missing;
// an existing file is never touched. Throws MissingResource when the default cannot be
// read, FileError when the copy cannot be saved.
void installdefaults(State& s, const std::string& name);

// Copies TableFolder + name to SettingsFolder + name when the latter is missing, empty,
// or its line 0 differs from the former's. A zone chart already built for the mailer's
// ZIP code from this edition of the tables stays: start-up would rebuild the copy into
// the same file. Throws MissingResource when the bundled copy cannot be read, FileError
// otherwise.
void installtables(State& s, const std::string& name);

// Steps 1-5 of the migration: mailtype.dat (saved). Throws FileError when a save fails.
void migrateMailType(State& s);
// Steps 7-11: per.dat, prefs.dat, fonts.dat and statement.dat (all saved).
void migrateOtherSettings(State& s);

}  // namespace tallymark
