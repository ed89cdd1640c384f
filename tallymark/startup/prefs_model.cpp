#include "tallymark/startup/prefs_model.h"

namespace tallymark {

void PrefsModel::load() {
    focusControl = "rejectRpt";
    const auto& p = state.settings.PrefsSettings;
    rejectRpt.setText(p.rejectListing());
    PrefOutput.setText(p.output());
    savename.setText(p.askName());
    OutFormat.setText(p.fileFormat());
    zip9only.setText(p.zip4Only());
    optionalOrigin.checked = p.localThreeDigit();
    FSSFacility.checked = p.fssFacilitySacks();
}

void PrefsModel::setUp() {
    savename.enabled = OutFormat.enabled = PrefOutput.is(1);
}

void PrefsModel::PrefOutputClick(int code) {
    PrefOutput.set(code);
    setUp();
}

bool PrefsModel::confirm() {
    return commitSettings(state.settings.PrefsSettings, kPrefsLines, "prefs.dat", [&](PrefsFile& p) {
        p.setRejectListing(std::to_string(rejectRpt.get()));
        p.setOutput(std::to_string(PrefOutput.get()));
        p.setAskName(std::to_string(savename.get()));
        p.setFileFormat(std::to_string(OutFormat.get()));
        p.setZip4Only(std::to_string(zip9only.get()));
        p.setLocalThreeDigit(optionalOrigin.checked);
        p.setFssFacilitySacks(FSSFacility.checked);
    });
}

}  // namespace tallymark
