#include "tallymark/startup/app.h"

#include <QApplication>
#include <QTimer>

#include "common/platform/programs.h"
#include "common/platform/qt_ui.h"
#include "tallymark/listio/handoffs.h"
#include "tallymark/listio/list_writers.h"
#include "tallymark/startup/main_window.h"
#include "tallymark/startup/shared_tables.h"
#include "tallymark/startup/startup.h"
#include "tallymark/startup/version_check.h"
#include "tallymark/startup/welcome_dlog.h"

namespace tallymark {

void splashTimerActions(State& s, const StartupCommands& c) {
    if (s.welcomeTag == 0 && s.settings.PrefsSettings.get(11) == "t" && c.versionCheck) c.versionCheck();
    if (s.startupFailed) {
        EndApplication(s);
        return;
    }
    if (s.arguments.size() > 1 && c.sortWizard) c.sortWizard();
}

void modeActions(State& s, const StartupCommands& c, bool wizard) {
    if (s.settings.PrefsSettings.get(11) == "t" && c.versionCheck) c.versionCheck();
    if (wizard) {
        if (c.sortWizard) c.sortWizard();
    } else if (c.sortDriver) {
        c.sortDriver();
    }
}

int runTallymark(int argc, char** argv) {
    QApplication::setApplicationName("Tallymark");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Tallymark");
    QApplication::setQuitOnLastWindowClosed(false);

    State state;
    for (int i = 1; i < argc; ++i) state.arguments.emplace_back(argv[i]);
    common::platform::QtUi ui("Tallymark");
    common::platform::SystemClock clock;
    common::platform::QtHttpClient http;
    state.services.ui = &ui;
    state.services.clock = &clock;
    state.services.http = &http;
    common::platform::SystemProgramLauncher launcher;
    state.services.launcher = &launcher;
    state.presort.savetransaction = [](State& s) { savetransaction(s); };

    TMainWindow mainWindow(state);
    state.services.shell = &mainWindow;
    state.services.progress = &mainWindow.progress();
    ui.setParentWindow(&mainWindow);

    const StartupAction action = firstRoutine(state, common::platform::systemUserPaths());
    if (action == StartupAction::End) return 1;

    SortHooks hooks;
    hooks.OutFile = [](State& s) { OutFile(s); };
    mainWindow.setSortHooks(hooks);

    TWelcomeDlog welcome(state, &mainWindow);
    mainWindow.progress().hideAll();

    StartupCommands commands;
    commands.versionCheck = [&] { versionCheck(state); };
    // The wizard is not built yet: started from the command line it only ends the program.
    // The sort driver ends it itself in the unattended modes.
    commands.sortWizard = [&] { EndApplication(state); };
    commands.sortDriver = [&] { mainWindow.SortOneFileClick(); };

    QObject::connect(&mainWindow, &TMainWindow::aboutRequested, &welcome, &TWelcomeDlog::FormShow);
    QObject::connect(&welcome, &TWelcomeDlog::splashTimedOut, [&] { splashTimerActions(state, commands); });

    if (action == StartupAction::Splash) {
        welcome.FormShow();
    } else {
        const bool wizard = action == StartupAction::SortWizard;
        QTimer::singleShot(0, [&, wizard] { modeActions(state, commands, wizard); });
    }
    const int rc = app.exec();
    FreeTables(state);
    return rc;
}

}  // namespace tallymark
