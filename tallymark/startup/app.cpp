// Runs Tallymark on Qt and carries out the start-up commands after the splash or in a mode.
#include "tallymark/startup/app.h"

#include <QApplication>
#include <QTimer>
#include <iostream>

#include "common/platform/files.h"
#include "common/platform/programs.h"
#include "common/platform/qt_program.h"
#include "tallymark/reports/master_print.h"
#include "tallymark/listio/handoffs.h"
#include "tallymark/listio/list_writers.h"
#include "tallymark/startup/main_window.h"
#include "tallymark/startup/setup_dialog_set.h"
#include "tallymark/startup/shared_tables.h"
#include "tallymark/startup/sort_driver.h"
#include "tallymark/startup/startup.h"
#include "tallymark/startup/version_check.h"
#include "tallymark/startup/welcome_dlog.h"
#include "tallymark/statements/batch_rows.h"

namespace tallymark {

void splashTimerActions(State& s, const StartupCommands& c) {
    if (s.welcomeTag == 0 && s.settings.PrefsSettings.checkVersionAtStart() && c.versionCheck) c.versionCheck();
    if (s.startupFailed) {
        EndApplication(s);
        return;
    }
    if (s.arguments.size() > 1 && c.sortWizard) c.sortWizard();
}

void modeActions(State& s, const StartupCommands& c, bool wizard) {
    if (s.settings.PrefsSettings.checkVersionAtStart() && c.versionCheck) c.versionCheck();
    if (wizard) {
        if (c.sortWizard) c.sortWizard();
    } else if (c.sortDriver) {
        c.sortDriver();
    }
}

namespace {

// The run from the windows' creation to the end of the event loop; returns the exit code
// once every window, table and file of the run is gone.
int runOn(common::platform::QtProgram& program) {
    State state;
    state.arguments = program.arguments;
    common::platform::QtUi& ui = program.qtUi;
    const common::platform::RunSettings& run = program.run;
    // Every mode shows what it does not leave out; only a run no one answers takes each
    // box's default.
    const bool batch = program.seam.unattended();
    // Unattended, the run fails unless the sort driver says it did its job: a wizard left at
    // a screen nobody answers, or a mode the program does not know, sorted nothing.
    if (batch) state.exitCode = 1;
    common::platform::QtHttpClient http;
    state.services.ui = &program.seam.ui();
    state.services.clock = &program.clock;
    state.services.http = &http;
    common::platform::SystemProgramLauncher launcher;
    state.services.launcher = &launcher;
    state.presort.savetransaction = [](PresortLayer& s) { savetransaction(s); };

    const auto printer = common::platform::defaultPrinter(run);
    state.services.printer = printer.get();

    TMainWindow mainWindow(state);
    mainWindow.setOnScreen(ui.watched());
    mainWindow.setProgramEdge(program.edge);
    SortHooks hooks;
    hooks.MasterPrint = [](State& s) { MasterPrint(s, batchReports(s)); };
    hooks.PrintReport = [](State& s, int kind) { PrintReport(s, kind); };
    hooks.OutFile = [](State& s, ReportsPrinted printed) { return OutFile(s, printed); };
    mainWindow.setSortHooks(hooks);
    state.services.shell = &mainWindow;
    state.services.progress = &mainWindow.progress();
    ui.setParentWindow(&mainWindow);

    const StartupAction action = firstRoutine(state, common::platform::systemUserPaths());
    if (action == StartupAction::End) return 1;

    TWelcomeDlog welcome(state, &mainWindow);
    mainWindow.progress().hideAll();

    StartupCommands commands;
    commands.versionCheck = [&] { program.edge.guard("checking for a new version", [&] { versionCheck(state); }); };
    SetupDialogSet setupDialogs(state, mainWindow);
    // The sort driver ends the program itself in the unattended modes.
    commands.sortWizard = [&] {
        program.edge.guard("going through the Sort Wizard", [&] { setupDialogs.SortWizard1Click(); });
    };
    commands.sortDriver = [&] { mainWindow.SortOneFileClick(); };

    QObject::connect(&mainWindow, &TMainWindow::aboutRequested, &welcome, &TWelcomeDlog::FormShow);
    QObject::connect(&welcome, &TWelcomeDlog::splashTimedOut, [&] {
        splashTimerActions(state, commands);
        // Unattended, nothing may wait for a menu command that no one will give.
        if (batch && state.welcomeTag != 100) {
            std::cerr << "Tallymark was started unattended without a list to sort; give the list's path and NOSTOP "
                         "or NOWARN.\n";
            state.exitCode = 1;
            EndApplication(state);
        }
    });

    if (action == StartupAction::Splash) {
        welcome.FormShow();
    } else {
        const bool wizard = action == StartupAction::SortWizard;
        QTimer::singleShot(0, [&, wizard] { modeActions(state, commands, wizard); });
    }
    const int rc = program.exec();
    FreeTables(state);
    if (rc != 0) return rc;
    const int code = state.startupFailed ? 1 : state.exitCode;
    // Some refusals of the reader say nothing (a list without records); the log still ends
    // with a word on the outcome.
    if (batch && code != 0) {
        if (state.arguments.size() > 1 && !sortsWithoutStopping(state.startMode()))
            std::cerr << "The Sort Wizard's screens cannot be answered in an unattended run; give the list's path "
                         "and NOSTOP or NOWARN to sort it with the saved settings.\n";
        std::cerr << (state.startupFailed ? std::string("Tallymark ended without sorting a list.")
                                          : closingLine(state))
                  << "\n";
    }
    return code;
}

}  // namespace

int runTallymark(int argc, char** argv) {
    // Argument 1 is the list to read.
    common::platform::QtProgram program("Tallymark", argc, argv, kUnattendedVariable, 1);
    return program.finish(program.guarded([&] { return runOn(program); }));
}

}  // namespace tallymark
