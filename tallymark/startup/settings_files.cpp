#include "tallymark/startup/settings_files.h"

#include "common/platform/files.h"
#include "common/text.h"
#include "tallymark/settings/settings_upgrades.h"

namespace tallymark {

using common::LineList;

void installdefaults(State& s, const std::string& name) {
    const std::string target = s.folders.SettingsFolder + name;
    if (common::platform::fileExists(target)) return;
    LineList list;
    list.load(s.folders.DefaultsFolder + name);
    list.save(target);
}

void installtables(State& s, const std::string& name) {
    LineList source;
    source.load(s.folders.TableFolder + name);
    const std::string target = s.folders.SettingsFolder + name;
    if (common::platform::fileExists(target)) {
        LineList current;
        current.load(target);
        if (sameEdition(current, source)) return;
    }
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
    s.settings.TagFontSettings.save(folder + "fonts.dat");

    const std::size_t loaded = st.count();
    upgradeStatementLayout(st);
    if (movePublicationLines(st, per, loaded)) per.save(folder + "per.dat");
    // Always rewritten.
    st.save(folder + "statement.dat");
}

}  // namespace tallymark
