// Reads numbers from Tallymark's hand-off fields and saves Ostrand's settings.
#include "ostrand/settings.h"

#include "common/platform/files.h"
#include "common/text.h"

namespace ostrand {

std::optional<int> handoffNumber(const State& s, int field) {
    // Example: "7" gives 7; "-2", "1000001" or text that is not a number gives nothing. -1 passes.
    const auto n = common::parseInt(s.HandoffFields.get(static_cast<std::size_t>(field)));
    if (!n || *n < -1 || *n > 1000000) return std::nullopt;
    return static_cast<int>(*n);
}

common::CounterFile serialCounterFile(const Folders& f) {
    // The counter's path and folder, its line in prefs.dat and the file's line count.
    return {f.OstrandDataFolder + PrefsFile::kFile, f.OstrandDataFolder, prefs_line::kSerialCounter,
            prefs_line::kLineCount};
}

bool savePrefs(State& s, const common::CounterHold& hold, const std::optional<std::string>& counter) {
    try {
        hold.save(s.OstrandPrefsSettings, counter);
        return true;
    } catch (const common::platform::FileError&) {
        return false;
    }
}

void tellPrefsNotSaved(State& s) {
    common::platform::showWarning(s.ui(), "Sorry, Ostrand could not save its settings in " +
                                              serialCounterFile(s.folders).path +
                                              ". The folder may be locked or marked read-only.");
}

bool savePrefs(State& s, const std::optional<std::string>& counter) {
    // The hold ends before a box waits for the user.
    const bool saved = savePrefs(s, common::CounterHold(serialCounterFile(s.folders)), counter);
    // The warning names prefs.dat's path in the data folder.
    if (!saved) tellPrefsNotSaved(s);
    return saved;
}

}  // namespace ostrand
