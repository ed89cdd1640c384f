// Adds the program menu with About and Quit, opens help pages and waits for a running command on close.
#include "common/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

#include "common/help_page.h"

namespace common {

QMenu* MainFrame::addProgramMenu(const char* program, const char* aboutName, const char* quitName) {
    QMenu* app = menuBar()->addMenu(program);
    const std::string aboutCaption = std::string("About ") + program;
    QAction* about = addItem(app, aboutName, aboutCaption.c_str());
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, &MainFrame::aboutClick);
    QAction* quit = addItem(app, quitName, "Quit");
    quit->setShortcut(QKeySequence::Quit);
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, this, &MainFrame::quitClick);
    return app;
}

void MainFrame::helpReader(const std::string& page) { openHelpPage(frameUi(), helpFolder() + page); }

void MainFrame::runMenuItem(const std::string& caption, const std::function<void()>& command) {
    if (platform::ProgramEdge* edge = programEdge())
        edge->guard("carrying out \"" + caption + "\"", command);
    else
        command();
}

QAction* MainFrame::addCommand(QMenu* menu, const char* name, const char* caption, std::function<void()> command) {
    QAction* a = addItem(menu, name, caption);
    const std::string shown = caption;
    connect(a, &QAction::triggered, this, [this, shown, command = std::move(command)] { runMenuItem(shown, command); });
    return a;
}

void MainFrame::aboutClick() {
    markAboutBox();
    emit aboutRequested();
}

void MainFrame::quitClick() {
    quitWhenIdle([this] { endApplication(); });
}

void MainFrame::closeEvent(QCloseEvent* e) {
    quitClick();
    // The window stays while a run still uses it; the program ends after the run.
    if (commandRunning())
        e->ignore();
    else
        e->accept();
}

}  // namespace common
