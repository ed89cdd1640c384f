#pragma once
// Ostrand's settings as the commands read them: the fields of Tallymark's hand-off, and
// saving the settings (prefs.dat's lines are in prefs_file.h).

#include <cstddef>
#include <optional>
#include <string>

#include "common/counter_file.h"
#include "ostrand/prefs_file.h"
#include "ostrand/state.h"

namespace ostrand {

// HandoffFields numbers.
namespace handoff_field {
constexpr int kMailerId = 1;
constexpr int kMailTypeCode = 2;
constexpr int kBarcodeType = 3;
constexpr int kOutputChoice = 4;
constexpr int kFileNameChoice = 5;
constexpr int kZipColumn = 6;
constexpr int kZip5Column = 7;
constexpr int kZip4Column = 8;
constexpr int kEndorsementColumn = 9;
constexpr int kListPath = 10;
constexpr int kSheetName = 11;
constexpr int kCount = 12;
}  // namespace handoff_field

// A hand-off field as a whole number; nothing when it is not one (a hand-edited file).
std::optional<int> handoffNumber(const State& s, int field);

// prefs.dat, whose serial counter every run on the data folder advances.
common::CounterFile serialCounterFile(const Folders& f);
// Saves OstrandPrefsSettings under the data folder's hold, its serial counter the one on
// disk now unless `counter` sets it (advanced by a run, typed by the user); a failure is
// reported and the settings stay in memory.
bool savePrefs(State& s, const std::optional<std::string>& counter = std::nullopt);
// The same under a hold the caller has taken already; a failure is not told here, so that
// no box waits while the folder is held: the caller tells it with tellPrefsNotSaved.
bool savePrefs(State& s, const common::CounterHold& hold, const std::optional<std::string>& counter);
void tellPrefsNotSaved(State& s);

}  // namespace ostrand
