// Loads the preferences, follows the output choice and checks and saves them.
#include "tallymark/startup/prefs_model.h"

namespace tallymark {

// Load leaves the enabled flags alone; afterShow calls setUp once the values are in place.
void PrefsModel::load() {
    focusControl = "rejectRpt";
    const auto& p = state.settings.PrefsSettings;
    // Each group's first button is the line's "0".
    rejectRpt.set(p.printRejects() ? 0 : 1);
    PrefOutput.setChoice(p.output());
    // This mapping is inverted: asking for a name selects the second button (1).
    savename.set(p.askForName() ? 1 : 0);
    OutFormat.set(p.commaDelimited() ? 0 : 1);
    zip9only.set(p.rejectWithoutZip4() ? 0 : 1);
    optionalOrigin.checked = p.localThreeDigit();
    FSSFacility.checked = p.fssFacilitySacks();
}

void PrefsModel::setUp() {
    // Only "separate file" (index 1) enables the name and format groups. "Sort" and "don't save"
    // disable both.
    savename.enabled = OutFormat.enabled = PrefOutput.is(1);
}

void PrefsModel::PrefOutputClick(int code) {
    PrefOutput.set(code);
    setUp();
}

bool PrefsModel::confirm() {
    // Each group is saved with the same index meaning that load uses, so reloading restores the
    // same buttons.
    return commitSettings(state.settings.PrefsSettings, kPrefsLines, "prefs.dat", [&](PrefsFile& p) {
        p.setPrintRejects(rejectRpt.get() == 0);
        p.setOutput(PrefOutput.choice<SortOutput>());
        p.setAskForName(savename.get() == 1);
        p.setCommaDelimited(OutFormat.get() == 0);
        p.setRejectWithoutZip4(zip9only.get() == 0);
        p.setLocalThreeDigit(optionalOrigin.checked);
        p.setFssFacilitySacks(FSSFacility.checked);
    });
}

}  // namespace tallymark
