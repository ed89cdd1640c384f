#pragma once
// Ostrand's settings as the commands read them: the line map of prefs.dat, the fields of
// Tallymark's hand-off, and saving the settings.

#include <cstddef>
#include <optional>

#include "ostrand/state.h"

namespace ostrand {

// OstrandPrefsSettings lines (those of the tracking code are in tracking_code.h).
namespace prefs_line {
constexpr std::size_t kMigrated = 1;
constexpr std::size_t kSaveMode = 2;       // "0" into the list, "1" a separate file
constexpr std::size_t kFileName = 3;       // "0" Barcode.txt, "1" ask
constexpr std::size_t kTagMailType = 6;
constexpr std::size_t kTagCompany = 7;
constexpr std::size_t kTagCityState = 8;
constexpr std::size_t kSerialCounter = 10;
constexpr std::size_t kOels = 15;
constexpr std::size_t kReplyType = 17;
constexpr std::size_t kReplyTracing = 18;
constexpr std::size_t kSerialOption = 19;  // "0" per piece, "1" per mailing, "2" from the list
constexpr std::size_t kMigrationMarker = 20;
constexpr std::size_t kLastList = 21;
constexpr std::size_t kMidBasedReply = 24;
constexpr std::size_t kLineCount = 25;
}  // namespace prefs_line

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
