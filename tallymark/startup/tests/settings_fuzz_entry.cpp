// Runs damaged settings files and print files through their readers and checks what they leave.
#include "tallymark/startup/tests/settings_fuzz_entry.h"

#include <fstream>
#include <vector>

#include "common/platform/files.h"
#include "common/platform/quiet_ui.h"
#include "tallymark/presort/presort_driver.h"
#include "tallymark/presort/print_file.h"
#include "tallymark/startup/settings_files.h"
#include "tallymark/startup/tray_capacities.h"

namespace tallymark::testing {

namespace {

// One QuietUi is shared by every State made here; runSettingsReaders compares its message count
// before and after start-up to tell whether damage was reported.
common::platform::QuietUi& quietUi() {
    static common::platform::QuietUi ui;
    return ui;
}

// A "labels" read (the tag reprint) loads the containers only.
std::string checkTables(const State& s, bool complete) {
    const SortTables& t = s.sort;
    const PresortState& ps = s.presort;
    if (s.counters.pieceCount < 0 || s.counters.rejectCount < 0 || s.counters.rejectCount > s.counters.pieceCount)
        return "counters";
    if (t.containerLevel.size() != static_cast<std::size_t>(ps.nextContainer)) return "container rows";
    if (!complete) return {};
    if (t.packageLevel.size() != static_cast<std::size_t>(ps.nextPackage)) return "package rows";
    if (s.pieces.pieceZipKey.size() != static_cast<std::size_t>(s.counters.pieceCount) + 1) return "piece rows";
    for (std::size_t p = 1; p < t.packageContainer.size(); ++p)
        if (t.packageContainer[p] < 0 || t.packageContainer[p] >= ps.nextContainer) return "package's container";
    for (std::size_t g = 1; g < t.zipGroupPackage.size(); ++g)
        if (t.zipGroupPackage[g] < -1 || t.zipGroupPackage[g] >= ps.nextPackage) return "group's package";
    return {};
}

// Data goes straight into the folder and settings into its tables subfolder, which is created so
// the readers can write there.
State freshState(const std::string& folder) {
    State s;
    s.services.ui = &quietUi();
    s.folders.DataFolder = folder + "/";
    s.folders.SettingsFolder = folder + "/tables/";
    common::platform::makeFolders(s.folders.SettingsFolder);
    return s;
}

// Fallback contents in the same order as the lists in runSettingsReaders, used when the input runs
// out of NUL-separated pieces.
const std::vector<std::vector<std::string>> kDefaults = {
    {"", "0", "0", "0", "0", "", "1", "50", "0", "70", "1", "1", "0"},
    {"", "COLUMBUS", "OH", "43215", "0", "My Company", "", "123456"},
    std::vector<std::string>(13, ""),
    std::vector<std::string>(13, "f"),
    {"", "0", "0", "0", "1", "0", "t", "t", "t", "t", "", "t", "t", "t"},
    {"", "Arial", "14", "14", "12", "12", "12", "0", "1", "f"},
    std::vector<std::string>(58, ""),
};

}  // namespace

// Each mode starts from a fresh state and rewrites the print file; a read that returns false
// counts as a proper refusal.
std::string runPrintFileReader(const std::uint8_t* data, std::size_t size, const std::string& folder) {
    for (const char* mode : {"complete", "labels"}) {
        State s = freshState(folder);
        std::ofstream(s.folders.DataFolder + kPrintFile, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        s.pieces.reset(false);
        s.sort.reset();
        if (!readTables(s, mode)) continue;
        if (std::string problem = checkTables(s, std::string(mode) == "complete"); !problem.empty()) return std::string(mode) + ": " + problem;
        if (s.presort.firstTrayNumber < 0 || s.presort.firstTrayNumber > kMaxStoredTraySerial)
            return std::string(mode) + ": first tray out of range";
    }
    return {};
}

std::string runSettingsReaders(const std::uint8_t* data, std::size_t size, const std::string& folder) {
    State s = freshState(folder);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    common::LineList* lists[] = {&s.settings.MailTypeSettings, &s.settings.MailerSettings,
                                 &s.settings.PeriodicalSettings, &s.settings.ExtrasSettings,
                                 &s.settings.PrefsSettings,     &s.settings.TagFontSettings,
                                 &s.settings.StatementInfo};
    std::size_t from = 0;
    for (std::size_t i = 0; i < 7; ++i) {
        // A piece is read while from is still within the bytes, so a trailing NUL yields one more,
        // empty list. For "A\0", list 0 gets "A", list 1 an empty list, and the rest the defaults.
        if (from <= bytes.size()) {
            const std::size_t end = std::min(bytes.find('\0', from), bytes.size());
            *lists[i] = common::LineList::fromText(bytes.substr(from, end - from));
            from = end + 1;
        } else {
            *lists[i] = common::LineList(kDefaults[i]);
        }
    }
    // Any message added during start-up means the settings were reported damaged.
    const int before = quietUi().messages;
    migrateMailType(s);
    setuptraysizes(s);
    migrateOtherSettings(s);
    const TrayCapacities& t = s.trayCapacities;
    for (int32_t v : {t.flatTrayMinimum, t.flatTrayCapacity, t.letterTrayCapacity, t.letterTrayFullCount,
                      t.shortTrayCapacity, t.shortTrayFullCount, t.emmTrayCapacity, t.emmTrayFullCount,
                      t.packageMaxPieces})
        if (v < 0) return "a negative capacity";
    if (s.settings.MailTypeSettings.count() < kMailTypeLines || s.settings.PrefsSettings.count() < kPrefsLines ||
        s.settings.StatementInfo.count() < kStatementLines || s.settings.PeriodicalSettings.count() < kPeriodicalLines)
        return "a settings list shorter than its layout";
    bool damaged = quietUi().messages != before;

    // A sort either refuses these settings or can save its print file with them.
    if (sortRefusal(s)) return {};
    if (damaged) return "damaged settings reported at start-up but accepted by the sort";
    s.pieces.reset(false);
    s.sort.reset();
    // Between zero and four containers, chosen by the input size; for example, size 7 gives
    // nextContainer 3, so two rows are appended.
    s.presort.nextContainer = 1 + static_cast<int32_t>(size % 5);
    for (int32_t c = 1; c < s.presort.nextContainer; ++c) s.sort.appendContainer({"ADC", "", "S", "", 0, "None"});
    s.presort.nextPackage = 1;
    s.presort.mailType = MailType::SAF;
    try {
        saveTables(s);
    } catch (const common::SettingsDamaged&) {
        return "a print file refused for settings the sort accepted";
    }
    return {};
}

std::string runSettingsFuzzInput(const std::uint8_t* data, std::size_t size, const std::string& folder) {
    // An empty input has no selector byte and counts as sound.
    if (size == 0) return {};
    return data[0] % 2 == 0 ? runPrintFileReader(data + 1, size - 1, folder)
                            : runSettingsReaders(data + 1, size - 1, folder);
}

}  // namespace tallymark::testing
