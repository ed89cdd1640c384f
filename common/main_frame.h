#pragma once
// The frame of both programs' main windows: the progress window, the program's menu
// with its About and Quit items, help pages, and a close that waits for a running
// command. Each program adds its menus and says how it ends.

#include <functional>
#include <string>

#include "common/platform/ui.h"
#include "common/progress_window.h"
#include "common/shell.h"

namespace common {

class MainFrame : public ProgressWindow, public Shell {
    Q_OBJECT
public:
    using ProgressWindow::ProgressWindow;

    void quitApplication() override { requestQuit(); }

    // Opens the help folder's page with the system's default handler; says where it is
    // when nothing can show it.
    void helpReader(const std::string& page);
    // Runs the command of the menu item captioned `caption`: with the program's edge set,
    // an exception it lets out is a fault in carrying it out. Commands that pump events
    // run inside it through runCommand, which names what they do.
    void runMenuItem(const std::string& caption, const std::function<void()>& command);

signals:
    void aboutRequested();

public slots:
    // The About item: the welcome window is shown again as the About box.
    void aboutClick();
    // Quit takes effect when a running command has ended.
    void quitClick();

protected:
    // The program's menu: "About <program>" and Quit, with the item names given.
    QMenu* addProgramMenu(const char* program, const char* aboutName, const char* quitName);
    // A menu item whose command runs through runMenuItem.
    QAction* addCommand(QMenu* menu, const char* name, const char* caption, std::function<void()> command);
    void closeEvent(QCloseEvent* e) override;

    virtual platform::Ui& frameUi() = 0;
    virtual std::string helpFolder() const = 0;
    // Marks the welcome window as the About box before it is shown.
    virtual void markAboutBox() = 0;
    // Ends the program as its Quit does.
    virtual void endApplication() = 0;
};

// The frame over a program's state, which gives the frame its UI seam (ui()), help folder
// (folders.HelpFolder) and welcome window's mark (welcomeTag, 1 for the About box).
template <class State>
class StateFrame : public MainFrame {
public:
    StateFrame(State& state, const QString& title, int designWidth, int designHeight)
        : MainFrame(title, designWidth, designHeight), state_(state) {}

protected:
    platform::Ui& frameUi() override { return state_.ui(); }
    std::string helpFolder() const override { return state_.folders.HelpFolder; }
    void markAboutBox() override { state_.welcomeTag = 1; }

    State& state_;
};

}  // namespace common
