// Runs Ostrand on Qt, with the printer of a running program and the unattended seam.
#include "ostrand/startup/app.h"

#include <QApplication>
#include <iostream>

#include "common/platform/files.h"
#include "common/platform/qt_program.h"
#include "ostrand/startup/commands.h"
#include "ostrand/startup/main_window.h"
#include "ostrand/startup/startup.h"
#include "ostrand/startup/welcome_dlog.h"

namespace ostrand {

using namespace common::platform;

namespace {

// The run from the windows' creation to the end of the event loop; returns the exit code
// once every window and file of the run is gone.
int runOn(QtProgram& program) {
    State state;
    state.arguments = program.arguments;
    QtUi& qtUi = program.qtUi;
    const bool batch = program.seam.unattended();
    const auto printer = defaultPrinter(program.run);
    state.services.ui = &program.seam.ui();
    state.services.clock = &program.clock;
    state.services.printer = printer.get();

    TMainWindow mainWindow(state);
    mainWindow.setOnScreen(qtUi.watched());
    mainWindow.setProgramEdge(program.edge);
    state.services.shell = &mainWindow;
    state.services.progress = &mainWindow.progress();
    qtUi.setParentWindow(&mainWindow);

    if (!initialization(state, systemUserPaths())) return 1;
    TwelcomeDlog welcome(state, &mainWindow);
    // Damaged settings were reported by the splash's start-up.
    if (state.startupFailed) return 1;
    mainWindow.progress().hideAll();

    QObject::connect(&mainWindow, &TMainWindow::aboutRequested, &welcome, &TwelcomeDlog::FormShow);
    QObject::connect(&welcome, &TwelcomeDlog::splashTimedOut, [&] {
        mainWindow.runCommand("barcoding the list Tallymark handed over", [&] { Timer1Timer(state); });
        // Unattended, nothing may wait for a menu command that no one will give.
        if (batch && !state.handoffMode) {
            std::cerr << "Ostrand was started unattended without a list handed over from Tallymark; there is "
                         "nothing to barcode.\n";
            state.exitCode = 1;
            EndApplication(state);
        }
    });
    state.welcomeTag = 0;
    welcome.FormShow();
    const int rc = program.exec();
    return rc != 0 ? rc : state.exitCode;
}

}  // namespace

int runOstrand(int argc, char** argv) {
    QtProgram program("Ostrand", argc, argv, kUnattendedVariable);
    return program.finish(program.guarded([&] { return runOn(program); }));
}

}  // namespace ostrand
