#include "tallymark/startup/prefs_model.h"

namespace tallymark {

void PrefsModel::load() {
    focusControl = "rejectRpt";
    const auto& p = state.settings.PrefsSettings;
    rejectRpt.setText(p.get(1));
    PrefOutput.setText(p.get(2));
    savename.setText(p.get(3));
    OutFormat.setText(p.get(4));
    zip9only.setText(p.get(5));
    optionalOrigin.checked = p.get(12) == "t";
    FSSFacility.checked = p.get(13) == "t";
}

void PrefsModel::setUp() {
    savename.enabled = OutFormat.enabled = PrefOutput.is(1);
}

void PrefsModel::PrefOutputClick(int code) {
    PrefOutput.set(code);
    setUp();
}

bool PrefsModel::confirm() {
    return commitSettings(state.settings.PrefsSettings, kPrefsLines, "prefs.dat", [&](common::LineList& p) {
        p.set(1, std::to_string(rejectRpt.get()));
        p.set(2, std::to_string(PrefOutput.get()));
        p.set(3, std::to_string(savename.get()));
        p.set(4, std::to_string(OutFormat.get()));
        p.set(5, std::to_string(zip9only.get()));
        p.set(12, optionalOrigin.checked ? "t" : "f");
        p.set(13, FSSFacility.checked ? "t" : "f");
    });
}

}  // namespace tallymark
