// Installs missing settings files and tables from the bundled copies and migrates older layouts.
#include "tallymark/startup/settings_files.h"

#include <algorithm>

#include "common/platform/files.h"
#include "common/text.h"
#include "tallymark/presort/zone_chart.h"
#include "tallymark/settings/settings_upgrades.h"

namespace tallymark {

using common::LineList;

namespace {

LineList loadResource(const std::string& path) {
    LineList list;
    try {
        list.load(path);
    } catch (const common::platform::FileError& e) {
        throw MissingResource(e.cause().empty() ? common::platform::problemSentence(e)
                                                : "The file " + path + " cannot be read. " + e.cause(),
                              e.cause());
    }
    return list;
}

}  // namespace

void installdefaults(State& s, const std::string& name) {
    const std::string target = s.folders.SettingsFolder + name;
    // Another run starting at the same time may have made the file of the tray serials and
    // given serials from it: it is looked for again under the data folder's hold.
    const common::CounterFile serials = traySerialFile(s.folders);
    if (target == serials.path) {
        if (!common::platform::fileExists(target))
            common::CounterHold(serials).install(loadResource(s.folders.DefaultsFolder + name));
        return;
    }
    if (common::platform::fileExists(target)) return;
    loadResource(s.folders.DefaultsFolder + name).save(target);
}

namespace {

// True when the user's zone chart is what start-up would make of the bundled copy: built
// for the ZIP code in the user's mailer.dat from this edition of the master zone file, and
// as long as a rebuild of the copy would be. Copying it over and rebuilding would give the
// same file again.
bool zoneChartStillBuilt(const State& s, const LineList& current, const LineList& bundled) {
    const std::string mailerFile = s.folders.SettingsFolder + "mailer.dat";
    if (current.count() != std::max(bundled.count(), kZoneChartLines) || !common::platform::fileExists(mailerFile))
        return false;
    try {
        MailerFile mailer;
        mailer.load(mailerFile);
        const std::string zip = mailer.zip();
        return !zip.empty() && ZoneChartFile(current).builtFor(zoneFileStamp(s.folders.TableFolder), zip);
    } catch (const common::platform::FileError&) {
        return false;  // the copy is made, and what cannot be read is reported where it is loaded
    }
}

}  // namespace

void installtables(State& s, const std::string& name) {
    const LineList source = loadResource(s.folders.TableFolder + name);
    const std::string target = s.folders.SettingsFolder + name;
    if (common::platform::fileExists(target)) {
        LineList current;
        current.load(target);
        if (sameEdition(current, source)) return;
        if (name == kZoneChartFile && zoneChartStillBuilt(s, current, source)) return;
    }
    if (name == kZoneChartFile)
        if (const std::size_t line = firstLineWithoutZone(source))
            throw MissingResource("The file " + s.folders.TableFolder + name + " is damaged: its line " +
                                  std::to_string(line + 1) + " holds \"" + source.get(line) +
                                  "\", where a zone chart holds a zone 1 to 9, or 0 for none.");
    source.save(target);
}

void migrateMailType(State& s) {
    MailTypeFile& mt = s.settings.MailTypeSettings;
    const std::string file = s.folders.SettingsFolder + "mailtype.dat";
    upgradeMailTypeLayout(mt, s.settings.PeriodicalSettings, s.settings.MailerSettings);
    mt.save(file);
    if (upgradeTrayLines(mt)) mt.save(file);
}


void migrateOtherSettings(State& s) {
    PeriodicalFile& per = s.settings.PeriodicalSettings;
    StatementFile& st = s.settings.StatementInfo;
    const std::string& folder = s.folders.SettingsFolder;

    upgradePeriodicalLayout(per);
    per.save(folder + "per.dat");
    upgradePrefsLayout(s.settings.PrefsSettings);
    s.settings.PrefsSettings.save(folder + "prefs.dat");
    upgradeTagFontLayout(s.settings.TagFontSettings);
    // With the tray serial as it is on disk: another run may have given serials since this
    // one loaded the file.
    common::saveCounterFile(traySerialFile(s.folders), s.settings.TagFontSettings);

    const std::size_t loaded = st.count();
    upgradeStatementLayout(st);
    if (movePublicationLines(st, per, loaded)) per.save(folder + "per.dat");
    // Always rewritten.
    st.save(folder + "statement.dat");
}

}  // namespace tallymark
