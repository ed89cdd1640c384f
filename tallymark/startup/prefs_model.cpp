#include "tallymark/startup/prefs_model.h"

#include "common/text.h"

namespace tallymark {

namespace {
// A stored code that is not one of the group's leaves the buttons as they were.
void setCode(RadioGroup& g, const std::string& line) {
    if (auto v = common::parseInt(line)) g.set(static_cast<int>(*v));
}
}  // namespace

void PrefsModel::load() {
    focusControl = "rejectRpt";
    const auto& p = state.settings.PrefsSettings;
    setCode(rejectRpt, p.get(1));
    setCode(PrefOutput, p.get(2));
    setCode(savename, p.get(3));
    setCode(OutFormat, p.get(4));
    setCode(zip9only, p.get(5));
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
