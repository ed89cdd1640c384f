#include "tallymark/startup/shared_tables.h"

#include "common/platform/files.h"
#include "tallymark/presort/table_shape.h"
#include "tallymark/startup/settings_files.h"
#include "tallymark/startup/tray_capacities.h"
#include "tallymark/presort/zone_chart.h"

namespace tallymark {

namespace {

const char* kNotInstalledFirst = "Tallymark was not installed properly.";
const char* kNotInstalledLast = "Tallymark will close. Please uninstall Tallymark and start with a fresh copy.";
const std::string kNotInstalled = std::string(kNotInstalledFirst) + " " + kNotInstalledLast;

// Every file the tables come from, so that a damaged installation stops here rather
// than in the middle of a sort.
bool installationComplete(const State& s) {
    for (const char* f : kSortingTableFiles)
        if (!common::platform::fileExists(s.folders.TableFolder + f)) return false;
    return common::platform::fileExists(s.folders.TableFolder + kZoneMasterFile);
}

}  // namespace

void setupfiles(State& s) {
    if (!installationComplete(s)) {
        common::platform::showError(s.ui(), kNotInstalled);
        s.startupFailed = true;
        return;
    }
    // Every table starts empty.
    s.settings.clear();
    s.sortingTables.clear();
    s.pieces = {};
    s.sort = {};
    s.tablesCreated = true;

    std::string stamp;
    common::LineList* lists[] = {&s.settings.MailTypeSettings, &s.settings.MailerSettings,
                                 &s.settings.PeriodicalSettings, &s.settings.ExtrasSettings,
                                 &s.settings.PrefsSettings, &s.settings.TagFontSettings, &s.settings.StatementInfo};
    try {
        s.sortingTables.load(s.folders.TableFolder);
        s.settings.LocalZoneChart.load(s.folders.SettingsFolder + kZoneChartFile);
        for (std::size_t i = 0; i < 7; ++i) lists[i]->load(s.folders.SettingsFolder + kSettingsFiles[i]);
        stamp = zoneFileStamp(s.folders.TableFolder);
    } catch (const DamagedTable& e) {
        common::platform::showError(s.ui(), std::string(kNotInstalledFirst) + " " + e.what() + " " + kNotInstalledLast);
        s.startupFailed = true;
        return;
    } catch (const common::platform::FileError&) {
        common::platform::showError(s.ui(), kNotInstalled);
        s.startupFailed = true;
        return;
    }

    loadAllPriceTables(s.priceTables);

    try {
        // A file of no lines is of no layout: upgraded, it would come back as fresh
        // settings, and an emptied fonts.dat would start the tray serials again at 1.
        for (std::size_t i = 0; i < 7; ++i)
            if (lists[i]->empty()) throw common::SettingsDamaged::emptied(kSettingsFiles[i]);
        migrateMailType(s);
        migrateOtherSettings(s);
        // The files that are never rewritten are still read at their full length.
        s.settings.MailerSettings.padTo(kMailerLines);
        s.settings.ExtrasSettings.padTo(kExtrasLines);
        s.settings.checkChoices();
        setuptraysizes(s);
    } catch (const common::SettingsDamaged& e) {
        common::platform::showError(s.ui(), e.what());
        s.startupFailed = true;
        return;
    } catch (const common::platform::FileError&) {
        common::platform::showError(
            s.ui(),
            "Sorry, Tallymark is unable to save some of the necessary tables and cannot continue. It is likely that "
            "the Tallymark folder in your Application Support folder is locked or marked read-only, perhaps because "
            "you upgraded your Mac OS. Please contact us for help resolving this.");
        s.startupFailed = true;
        return;
    }
    // Zone chart check.
    const std::string& zip = s.settings.MailerSettings.zip();
    if (!zip.empty()) {
        const ZoneChartFile& chart = s.settings.LocalZoneChart;
        if (!chart.builtFor(stamp, zip)) installLocalZoneChart(s);
    }

    // The piece and sort tables hold their row 0 only.
    s.pieces.reset(true);
    s.sort.reset();
}

void FreeTables(State& s) {
    s.settings.clear();
    s.sortingTables.clear();
    s.priceTables = {};
    s.pieces = {};
    s.sort = {};
    s.tablesCreated = false;
}

void EndApplication(State& s) {
    FreeTables(s);
    s.welcomeTag = 100;
    if (s.services.shell) s.services.shell->quitApplication();
}

}  // namespace tallymark
