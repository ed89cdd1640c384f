// Reads numbers from Tallymark's hand-off fields and saves Ostrand's settings.
#include "ostrand/settings.h"

#include "common/platform/files.h"
#include "common/text.h"

namespace ostrand {

std::optional<int> handoffNumber(const State& s, int field) {
    const auto n = common::parseInt(s.HandoffFields.get(static_cast<std::size_t>(field)));
    if (!n || *n < -1 || *n > 1000000) return std::nullopt;
    return static_cast<int>(*n);
}

bool savePrefs(State& s) {
    const std::string path = s.folders.OstrandDataFolder + "prefs.dat";
    try {
        s.OstrandPrefsSettings.save(path);
        return true;
    } catch (const common::platform::FileError&) {
        common::platform::showWarning(s.ui(), "Sorry, Ostrand could not save its settings in " + path +
                                ". The folder may be locked or marked read-only.");
        return false;
    }
}

}  // namespace ostrand
