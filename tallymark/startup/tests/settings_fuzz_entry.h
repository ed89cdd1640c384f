#pragma once
// Damaged settings files and print files run through their readers; shared by the fuzz
// target and the test that runs it over mutated inputs.

#include <cstddef>
#include <cstdint>
#include <string>

namespace tallymark::testing {

// The bytes as the print file tmprint, read for a reprint ("complete" and "labels").
// Returns "" when every read either refused the file or loaded consistent tables.
std::string runPrintFileReader(const std::uint8_t* data, std::size_t size, const std::string& folder);

// The bytes split at NUL bytes into mailtype.dat, mailer.dat, per.dat, extras.dat,
// prefs.dat, fonts.dat and statement.dat (in that order; missing ones are the defaults),
// then migrated, turned into tray capacities, checked by the sort and used for a print
// file. Returns "" when all of it ended soundly.
std::string runSettingsReaders(const std::uint8_t* data, std::size_t size, const std::string& folder);

// The first byte chooses the reader (even: print file, odd: settings), the rest is its input.
std::string runSettingsFuzzInput(const std::uint8_t* data, std::size_t size, const std::string& folder);

}  // namespace tallymark::testing
