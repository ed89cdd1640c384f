#pragma once
// A fresh installation and home folder in a temporary directory, and an Ostrand State
// wired to scripted services.

#include <QDateTime>
#include <filesystem>
#include <optional>
#include <string>

#include "common/line_list.h"
#include "common/platform/files.h"
#include "common/platform/fresh_home.h"
#include "common/platform/printer.h"
#include "common/platform/scripted_ui.h"
#include "common/platform/user_paths.h"
#include "ostrand/startup/startup.h"
#include "ostrand/state.h"

namespace ostrand::testing {

struct OstrandFixture : common::platform::testing::FreshHome {
    common::platform::ScriptedUi ui;
    common::platform::FixedClock clock{QDateTime(QDate(2016, 7, 1), QTime(12, 0))};
    NullShell shell;
    common::platform::RecordingPrinter printer;
    State state;

    OstrandFixture() {
        state.services = {&ui, &clock, &shell, nullptr, &printer};
        installResources();
    }

    std::string resources() const { return paths.executableDir + "/resources/ostrand/"; }
    std::string dataFolder() const { return paths.appDataRoot + "/Ostrand/"; }
    std::string tallymarkFolder() const { return paths.appDataRoot + "/Tallymark/"; }
    std::string documents() const { return paths.documents + "/"; }

    // The default settings as they come with the program.
    void installResources() {
        namespace fs = std::filesystem;
        fs::create_directories(resources() + "defaultsettings");
        for (const auto& e : fs::directory_iterator(std::string(TM_SOURCE_DIR) + "/resources/ostrand/defaultsettings"))
            fs::copy_file(e.path(), resources() + "defaultsettings/" + e.path().filename().string());
    }

    // Initialization and settings, as the program does before its splash.
    void start() {
        ASSERT_TRUE(initialization(state, paths));
        setupfiles(state);
    }

    static void writeText(const std::string& path, const std::string& text) {
        common::platform::makeFolders(std::filesystem::path(path).parent_path().string());
        common::platform::writeFileAtomic(path, text);
    }
    static std::string readText(const std::string& path) { return common::platform::readFile(path); }
    static void writeLines(const std::string& path, const std::vector<std::string>& lines) {
        common::platform::makeFolders(std::filesystem::path(path).parent_path().string());
        common::LineList(lines).save(path);
    }
    static common::LineList readLines(const std::string& path) {
        common::LineList l;
        l.load(path);
        return l;
    }

    // A hand-off file written `ageSeconds` before the fixture's clock.
    void writeHandoff(const std::string& line, long long ageSeconds = 5) {
        const std::string path = tallymarkFolder() + "tmostr";
        writeText(path, line + "\n");
        const std::chrono::sys_seconds when{std::chrono::seconds(clock.now().toSecsSinceEpoch() - ageSeconds)};
        std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(when));
    }

    // prefs.dat lines for a run: barcodes into the list, Mailer ID, serial option and
    // counter, First-Class basic without ACS (service type 300).
    void setRunSettings(const std::string& mailerId = "123456", const std::string& serialOption = "0",
                        const std::string& counter = "1") {
        common::LineList& p = state.OstrandPrefsSettings;
        p.set(prefs_line::kSaveMode, "0");
        p.set(prefs_line::kFileName, "0");
        p.set(prefs_line::kMailerId, mailerId);
        p.set(prefs_line::kSerialCounter, counter);
        p.set(prefs_line::kMailClass, "0");
        p.set(prefs_line::kImbService, "0");
        p.set(prefs_line::kAcsType, "0");
        p.set(prefs_line::kImbTracing, "f");
        p.set(prefs_line::kOels, "f");
        p.set(prefs_line::kSerialOption, serialOption);
        p.set(prefs_line::kNotification, "0");
        p.set(prefs_line::kSecureDestruction, "f");
        // Saved too, as the IMb setup dialog saves them: a run reads its counter again.
        if (common::platform::folderExists(state.folders.OstrandDataFolder))
            p.save(state.folders.OstrandDataFolder + "prefs.dat");
    }
};

}  // namespace ostrand::testing
