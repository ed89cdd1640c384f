// Starts Ostrand: folders, first-run copies, settings with their migration, and Tallymark's hand-off.
#include "ostrand/startup/startup.h"

#include <cstdlib>

#include "common/handoff_fields.h"
#include "common/platform/files.h"
#include "common/settings_number.h"
#include "common/text.h"
#include "ostrand/imb/delivery_point.h"
#include "ostrand/imb/encoder.h"

namespace ostrand {

using namespace common::platform;

namespace {

// What a missing fonts.dat or prefs.dat stands for: the files of a fresh installation.
const std::vector<std::string> kDefaultTagFonts = {"", "Arial", "14", "14", "12", "12", "12", "0", "f"};
const std::vector<std::string> kDefaultPrefs = {"",  "",  "0", "0", "", "", "101", "", "",  "",  "1", "1", "0",
                                                "0", "f", "f", "0", "0", "f", "0", "",  "", "0", "f", "f"};

// Loads a settings file; false when there is none to read. A file of no lines is of no
// layout: rebuilt, an emptied prefs.dat would come back with other choices than a fresh
// one, so it is reported instead.
bool loadSettings(common::LineList& list, const std::string& path) {
    try {
        list.load(path);
    } catch (const FileError&) {
        return false;
    }
    if (list.empty()) throw common::SettingsDamaged::emptied(path.substr(path.find_last_of('/') + 1));
    return true;
}

// Copies a settings file from the defaults when the user has none yet.
void copyDefault(State& s, const char* name) {
    const std::string target = s.folders.OstrandDataFolder + name;
    const std::string source = s.folders.DefaultsFolder + name;
    if (fileExists(target) || !fileExists(source)) return;
    try {
        common::LineList lines;
        lines.load(source);
        // Another run starting at the same time may have made prefs.dat and given serials
        // from it: it is looked for again under the data folder's hold.
        const common::CounterFile serials = serialCounterFile(s.folders);
        if (target == serials.path)
            common::CounterHold(serials).install(lines);
        else
            lines.save(target);
    } catch (const FileError&) {
        // The start-up below then works from built-in values.
    }
}

}  // namespace

void setProgramTexts(State& s) {
    s.programVersion = "3.6.7";
    s.releaseDate = "July 2016";
}

void buildFolders(State& s, const UserPaths& paths) {
    Folders& f = s.folders;
    f.ResourcesFolder = resourcesFolderFor(paths.executableDir, "ostrand") + "ostrand/";
    f.HelpFolder = f.ResourcesFolder + "help/";
    f.DefaultsFolder = f.ResourcesFolder + "defaultsettings/";
    f.OstrandDataFolder = paths.appDataRoot + "/Ostrand/";
    f.DataFolder = paths.appDataRoot + "/Tallymark/";
    f.DocumentsFolder = paths.documents + "/";
}

std::string versionCaption(const State& s) { return "Version " + s.programVersion + " - Updated " + s.releaseDate; }

bool initialization(State& s, const UserPaths& paths) {
    setProgramTexts(s);
    buildFolders(s, paths);

    const std::string& data = s.folders.OstrandDataFolder;
    if (!folderExists(data) && !makeFolders(data)) {
        showError(s.ui(), "Sorry, Ostrand is unable to create the directory " + data + " and cannot continue." +
                              " Please contact us for help resolving this.");
        s.startupFailed = true;
        return false;
    }
    copyDefault(s, "fonts.dat");
    copyDefault(s, "prefs.dat");

    const std::string sample = "Ostrand Sample.xls";
    const std::string target = s.folders.DocumentsFolder + sample;
    const std::string source = s.folders.ResourcesFolder + sample;
    // A home without a Documents folder gets one, so the sample has somewhere to go.
    if (!folderExists(s.folders.DocumentsFolder)) makeFolders(s.folders.DocumentsFolder);
    if (!fileExists(target) && fileExists(source)) {
        try {
            copyFile(source, target);
        } catch (const FileError&) {
            // A sample that cannot be copied is not worth stopping for.
        }
    }
    return true;
}

void migratePrefsSettings(State& s, std::size_t loadedLineCount) {
    PrefsFile& p = s.OstrandPrefsSettings;
    if (p.upgradeLayout(loadedLineCount)) savePrefs(s);
    if (p.resetYesNoNotification()) savePrefs(s);
    if (p.swapOldSerialOptions()) savePrefs(s);
}

void setupfiles(State& s) {
    codewordtochartable();

    const std::string& folder = s.folders.OstrandDataFolder;
    try {
        s.OstrandPrefsSettings.clear();
        if (!loadSettings(s.OstrandPrefsSettings, folder + "prefs.dat")) {
            // Neither the user's file nor a copy: the bundled defaults, or the same built in.
            if (!loadSettings(s.OstrandPrefsSettings, s.folders.DefaultsFolder + "prefs.dat"))
                s.OstrandPrefsSettings = common::LineList(kDefaultPrefs);
            savePrefs(s);
        }
        migratePrefsSettings(s, s.OstrandPrefsSettings.count());
        s.OstrandPrefsSettings.checkValues();

        s.OstrandTagFontSettings.clear();
        if (!loadSettings(s.OstrandTagFontSettings, folder + "fonts.dat"))
            s.OstrandTagFontSettings = common::LineList(kDefaultTagFonts);
        if (s.OstrandTagFontSettings.count() == 7) s.OstrandTagFontSettings.append("0");
        if (s.OstrandTagFontSettings.count() == 8) s.OstrandTagFontSettings.append("f");
        s.OstrandTagFontSettings.checkValues();
    } catch (const common::SettingsDamaged& e) {
        showError(s.ui(), e.what());
        s.startupFailed = true;
        return;
    }

    s.SecondaryDesignators = makeSecondaryDesignators();
    HandoffToOstrand(s);
}

std::vector<std::string> splitHandoffLine(const std::string& line) {
    // Tallymark separates the fields with TABs only; a "|" may be part of a path.
    return common::splitHandoffFields(line, handoff_field::kCount);
}

void HandoffToOstrand(State& s) {
    s.handoffLines.clear();
    s.HandoffFields.clear();
    s.handoffMode = false;
    const std::string path = s.folders.DataFolder + "tmostr";
    const auto modified = modificationTime(path);
    if (!modified) return;
    const long long age = s.services.clock->now().toSecsSinceEpoch() - *modified;
    if (std::llabs(age) > kHandoffFreshSeconds) return;
    try {
        s.handoffLines.load(path);
    } catch (const FileError&) {
        return;
    }
    if (s.handoffLines.empty()) return;
    s.HandoffFields = common::LineList(splitHandoffLine(s.handoffLines.at(0)));
    s.handoffMode = true;
}

void EndApplication(State& s) {
    s.list.release();
    s.SecondaryDesignators.clear();
    s.OstrandPrefsSettings.clear();
    s.OstrandTagFontSettings.clear();
    s.handoffLines.clear();
    s.HandoffFields.clear();
    if (s.services.shell) s.services.shell->quitApplication();
}

}  // namespace ostrand
