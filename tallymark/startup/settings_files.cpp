#include "tallymark/startup/settings_files.h"

#include <cmath>

#include "common/platform/files.h"
#include "common/text.h"
#include "tallymark/statements/statement_info.h"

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
        if (!current.empty() && current.at(0) == source.get(0)) return;
    }
    source.save(target);
}

void migrateMailType(State& s) {
    LineList& mt = s.settings.MailTypeSettings;
    LineList& per = s.settings.PeriodicalSettings;
    const LineList& mailer = s.settings.MailerSettings;
    const std::string file = s.folders.SettingsFolder + "mailtype.dat";

    // 1. Machinability and barcoding lines left empty by older versions.
    if (mt.count() > 10 && mt[10].empty()) mt.set(10, "1");
    if (mt.count() > 11 && mt[11].empty()) mt.set(11, "1");

    // 2. The old layout kept one combined code 0-9 in line 1.
    if (mt.count() < 12) {
        mt.padTo(12);
        const auto code = common::parseInt(mt[1]);
        if (code && *code >= 0 && *code <= 9) {
            const long long c = *code;
            if (c == 1 || c == 5) {
                mt.set(10, "1");
            } else if (c >= 6 && c <= 8) {
                if (mt[3] == "2") mt.set(10, per.get(6) != "0" ? "1" : "0");
                const std::string p3 = per.get(3);
                mt.set(2, p3 == "1" ? "2" : p3 == "2" ? "1" : p3);
            } else {
                mt.set(10, "0");
            }
            if (c == 3 || c == 7 || c == 9)
                mt.set(11, "0");
            else if (c == 4 || c == 8)
                mt.set(11, "2");
            else
                mt.set(11, "1");
            if (c == 5) mt.set(3, "3");
            mt.set(1, c <= 5 ? "0" : c <= 8 ? "2" : "1");
        }
        per.set(3, mailer.get(7));
    }

    // 3. Barcode type, basic.
    if (mt.count() < 13) mt.append("0");
    // 4.
    mt.save(file);

    // 5. An older layout kept the tray count in line 6 and pieces per tray in line 7.
    const auto columns = common::parseInt(mt[6]);
    if (columns && *columns > 9) {
        const double d = mt[8] == "1" ? 4.35 : 4.2;
        double old7 = 0;
        try {
            old7 = stackPieces(mt);
        } catch (const common::SettingsDamaged&) {
            // Left as it is: the tray capacities that follow report the damaged line.
            return;
        }
        mt.set(6, "1");
        mt.set(7, std::to_string(static_cast<long long>(std::trunc(old7 / d - 0.0001)) + 1));
        mt.save(file);
    }
}


void migrateOtherSettings(State& s) {
    LineList& per = s.settings.PeriodicalSettings;
    LineList& prefs = s.settings.PrefsSettings;
    LineList& fonts = s.settings.TagFontSettings;
    LineList& st = s.settings.StatementInfo;
    const std::string& folder = s.folders.SettingsFolder;

    // 7. Periodicals: the sack minimum line.
    per.padTo(12);
    if (per.count() < 13) per.append("0");
    per.save(folder + "per.dat");

    // 8. Preferences: a layout of fewer than 12 lines starts from the defaults.
    if (prefs.count() < 12) {
        prefs.padTo(12);
        const char* defaults[] = {nullptr, "0", "0", "0", "1", "0", "t", "t", "t", "t", nullptr, "t"};
        for (int i = 1; i <= 11; ++i)
            if (defaults[i]) prefs.set(i, defaults[i]);
    }
    prefs.padTo(14, "t");
    prefs.save(folder + "prefs.dat");

    // 9. Tag fonts: style, first serial and cutting box, one after the other.
    if (fonts.count() == 7) fonts.append("0");
    if (fonts.count() == 8) fonts.append("1");
    if (fonts.count() == 9) fonts.append("f");
    fonts.save(folder + "fonts.dat");

    // 10. Statement information of an older layout.
    const std::size_t loaded = st.count();
    migrateStatementInfoLayout(st);
    if (loaded == 51) {
        const int from[] = {9, 10, 11, 3};
        const int to[] = {46, 47, 48, 49};
        for (int k = 0; k < 4; ++k)
            if (!per.get(from[k]).empty()) st.set(to[k], per.get(from[k]));
        for (int k = 0; k < 4; ++k) per.set(from[k], "");
        per.save(folder + "per.dat");
    }
    // 11. Always rewritten.
    st.save(folder + "statement.dat");
}

}  // namespace tallymark
