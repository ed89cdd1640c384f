#pragma once
// A started installation for the setup dialogs, with the dialogs' models and helpers to
// script them through the UI seam.

#include <functional>

#include "startup_fixture.h"
#include "tallymark/startup/extras_model.h"
#include "tallymark/startup/mail_type_model.h"
#include "tallymark/startup/mailer_info_model.h"
#include "tallymark/startup/periodical_model.h"
#include "tallymark/startup/prefs_model.h"
#include "tallymark/startup/tag_fonts_model.h"

namespace tallymark::testing {

// Only what the dialogs use: the default settings, a zone master file and the help
// folder; no start-up run, so a table of cases can afford one fixture a case.
struct SetupFixture {
    QTemporaryDir tmp;
    std::string root = tmp.path().toStdString() + "/";
    common::platform::ScriptedUi ui;
    common::platform::FixedClock clock{QDateTime(QDate(2016, 7, 1), QTime(0, 0))};
    FakeHttp http;
    NullShell shell;
    common::ProgressDisplay progress;
    State state;

    SetupFixture() {
        namespace fs = std::filesystem;
        state.services = {&ui, &clock, &http, &shell, &progress};
        auto& f = state.folders;
        f.SettingsFolder = root + "settings/";
        f.TableFolder = root + "tables/";
        f.HelpFolder = root + "help/";
        fs::create_directories(f.SettingsFolder);
        const std::string defaults = std::string(TM_SOURCE_DIR) + "/resources/defaultsettings/";
        auto& st = state.settings;
        const std::pair<common::LineList*, const char*> files[] = {
            {&st.MailTypeSettings, "mailtype.dat"}, {&st.MailerSettings, "mailer.dat"},
            {&st.PeriodicalSettings, "per.dat"},    {&st.ExtrasSettings, "extras.dat"},
            {&st.PrefsSettings, "prefs.dat"},       {&st.TagFontSettings, "fonts.dat"}};
        for (const auto& [list, name] : files) {
            fs::copy_file(defaults + name, f.SettingsFolder + name);
            list->load(f.SettingsFolder + name);
        }
        std::vector<std::string> chart(1001, "1");
        chart[0] = "000";
        st.LocalZoneChart = common::LineList(chart);
        StartupFixture::write(f.TableFolder + "zonefile.dat",
                              {"ED201601 demo", zoneRow("012", '3'), zoneRow("432", '5')});
    }
    std::string settingsFolder() const { return state.folders.SettingsFolder; }
    common::LineList saved(const std::string& file) const { return StartupFixture::read(settingsFolder() + file); }
    // The files as saved pass the check of the next start.
    void expectSavedFilesLoad() const {
        Settings next;
        next.MailTypeSettings = saved("mailtype.dat");
        next.MailerSettings = saved("mailer.dat");
        next.PeriodicalSettings = saved("per.dat");
        next.ExtrasSettings = saved("extras.dat");
        next.PrefsSettings = saved("prefs.dat");
        next.TagFontSettings = saved("fonts.dat");
        next.StatementInfo = StartupFixture::read(std::string(TM_SOURCE_DIR) + "/resources/defaultsettings/statement.dat");
        EXPECT_NO_THROW(next.checkLines());
    }

    // Shows a model as its caller would: Tag 1 (menu) or 2 (wizard), then the showing.
    template <class M>
    M& shown(M& m, int tag = 1) {
        m.Tag = tag;
        m.FormShow();
        return m;
    }

    // A scripted showing: the dialog loads, work runs on it, then the button is pressed.
    template <class M>
    void script(const std::string& name, int result, std::function<void(M&)> work = {}) {
        ui.onModal(name, [result, work](common::platform::ModalDialog& d) {
            auto& m = dynamic_cast<M&>(d);
            m.FormShow();
            if (work) work(m);
            if (result == common::platform::mrCancel) return result;
            return m.press(result);
        });
    }
};

}  // namespace tallymark::testing
