// Implements what setup dialogs share: showing, confirming, help, saving and number checks.
#include "tallymark/startup/setup_dialog.h"

#include "common/help_page.h"
#include "common/platform/files.h"
#include "common/text.h"

namespace tallymark {

using namespace common::platform;

// Loads the controls only when the caller set Tag to 1 or 2, and records the button kind from it
// first; resetting Tag to 0 means a later showing with no new Tag keeps what the user typed, while
// afterShow runs at every showing.
void SetupDialog::FormShow() {
    if (Tag == 1 || Tag == 2) {
        wizardButtons = Tag == 2;
        load();
        Tag = 0;
    }
    afterShow();
}

// A failed check gives mrNone, which the view treats as staying open; for example Next pressed
// with a failing check returns mrNone rather than mrOk.
int SetupDialog::press(int modalResult) { return confirm() ? modalResult : mrNone; }

void SetupDialog::HelpBtnClick() { common::openHelpPage(state.ui(), state.folders.HelpFolder + helpPage_); }

bool SetupDialog::askNoOk(const std::string& text) const {
    return state.ui().message(MsgKind::Warning, text, Buttons::NoOk) == Answer::Ok;
}

namespace {

// Runs a save; false when it failed, with the failure told.
bool savedOrTold(const SetupDialog& d, const std::string& name, const std::function<void()>& save) {
    // Only FileError is caught and turned into a warning; any other exception passes out to the
    // caller.
    try {
        save();
    } catch (const FileError& e) {
        showWarning(d.state.ui(), "Sorry, Tallymark could not save your settings in " + name + ": " + e.what());
        return false;
    }
    return true;
}

}  // namespace

bool SetupDialog::saveSettings(const common::LineList& list, const common::LineList&, const std::string& name) const {
    return savedOrTold(*this, name, [&] { list.save(state.folders.SettingsFolder + name); });
}

// The tray serial is passed on as typed only when the user changed its line from what the dialog
// loaded; left as shown, typed stays empty and the saved serial is the one now on disk.
bool SetupDialog::saveSettings(TagFontFile& fonts, const TagFontFile& before, const std::string& name) const {
    const std::size_t line = TagFontFile::kTraySerialLine;
    std::optional<std::string> typed;
    if (fonts.get(line) != before.get(line)) typed = fonts.get(line);
    return savedOrTold(*this, name, [&] { common::saveCounterFile(traySerialFile(state.folders), fonts, typed); });
}

// Empty text is false, and only ASCII 0 to 9 count: "007" is true, while "12a", " 12" and "-1" are
// false.
bool allDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace tallymark
