// Runs Ostrand on Qt, with the printer service of a running program and the unattended seam.
#include "ostrand/startup/app.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <iostream>

#include "common/platform/files.h"
#include "common/platform/form_dialog.h"
#include "common/platform/qt_program.h"
#include "ostrand/startup/commands.h"
#include "ostrand/imb/dialog_support.h"
#include "ostrand/startup/main_window.h"
#include "ostrand/startup/startup.h"
#include "ostrand/startup/welcome_dlog.h"

namespace ostrand {

using namespace common::platform;

QtPrintService::QtPrintService(RunSettings run, bool unattended) : run_(std::move(run)), unattended_(unattended) {}

bool QtPrintService::printerAvailable() { return printer()->available(); }

std::optional<int> QtPrintService::printDialog() {
    if (unattended_) return 1;
    FormDialog dlg;
    dlg.setWindowTitle("Print");
    auto* form = new QFormLayout(&dlg);
    form->addRow("Pages:", new QLabel("1 to 1", &dlg));
    auto* copies = new QSpinBox(&dlg);
    copies->setObjectName("copies");
    copies->setRange(1, 999);
    copies->setValue(1);
    form->addRow("Copies:", copies);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    form->addRow(buttons);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return copies->value();
}

Printer* QtPrintService::printer() {
    if (!printer_) printer_ = defaultPrinter(run_);
    return printer_.get();
}

namespace {

// The run from the windows' creation to the end of the event loop; returns the exit code
// once every window and file of the run is gone.
int runOn(QtProgram& program) {
    State state;
    state.arguments = program.arguments;
    QtUi& qtUi = program.qtUi;
    const bool batch = program.seam.unattended();
    QtPrintService print(program.run, batch);
    state.services.ui = &program.seam.ui();
    state.services.clock = &program.clock;
    state.services.print = &print;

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
