#pragma once
// Ostrand's settings as the commands read them: the fields of Tallymark's hand-off, and
// saving the settings (prefs.dat's lines are in prefs_file.h).

#include <cstddef>
#include <optional>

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

// Saves OstrandPrefsSettings; a failure is reported and the settings stay in memory.
bool savePrefs(State& s);

}  // namespace ostrand
