// Creates and loads the shared tables at start-up, checks installed files and frees them at the end.
#include "tallymark/startup/shared_tables.h"

#include "common/platform/files.h"
#include "tallymark/presort/table_shape.h"
#include "tallymark/startup/settings_files.h"
#include "tallymark/startup/tray_capacities.h"
#include "tallymark/presort/zone_chart.h"

namespace tallymark {

namespace {

// The first file the tables come from that is not there, so that a damaged installation
// stops here rather than in the middle of a sort; "" when every one is.
std::string missingTableFile(const State& s) {
    for (const char* f : kSortingTableFiles)
        if (!common::platform::fileExists(s.folders.TableFolder + f)) return s.folders.TableFolder + f;
    if (!common::platform::fileExists(s.folders.TableFolder + kZoneMasterFile))
        return s.folders.TableFolder + kZoneMasterFile;
    return {};
}

// Start-up ends after the message.
void stop(State& s, const std::string& message) {
    common::platform::showError(s.ui(), message);
    s.startupFailed = true;
}

}  // namespace

std::string notInstalledMessage(const std::string& problem) {
    return "Tallymark was not installed properly. " + problem +
           " Tallymark will close. Please uninstall Tallymark and start with a fresh copy.";
}

std::string unableToSaveMessage(const std::string& problem) {
    return "Sorry, Tallymark is unable to save some of the necessary tables and cannot continue. " + problem +
           " It is likely that the Tallymark folder in your Application Support folder is locked or marked "
           "read-only, perhaps because you upgraded your Mac OS. Please contact us for help resolving this.";
}

void setupfiles(State& s) {
    if (const std::string missing = missingTableFile(s); !missing.empty()) {
        stop(s, notInstalledMessage("The file " + missing + " is missing."));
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
        stop(s, notInstalledMessage(e.what()));
        return;
    } catch (const common::platform::FileError& e) {
        stop(s, notInstalledMessage(common::platform::problemSentence(e)));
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
        s.settings.checkLines();
        setuptraysizes(s);
        // Zone chart check. What a rebuild leaves (a prefix without a master row keeps the
        // zones it had) is what the prices read, so it is checked after the rebuild.
        const std::string& zip = s.settings.MailerSettings.zip();
        if (!zip.empty() && !s.settings.LocalZoneChart.builtFor(stamp, zip)) installLocalZoneChart(s);
        checkLocalZoneChart(s.settings.LocalZoneChart);
    } catch (const DamagedTable& e) {
        stop(s, notInstalledMessage(e.what()));
        return;
    } catch (const common::SettingsDamaged& e) {
        stop(s, e.what());
        return;
    } catch (const common::platform::FileError& e) {
        stop(s, unableToSaveMessage(common::platform::problemSentence(e)));
        return;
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
