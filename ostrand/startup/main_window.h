#pragma once
// Ostrand's main window: the menu bar, and the controls that serve as the progress
// display while a list is barcoded.

#include "common/progress_window.h"
#include "ostrand/state.h"

namespace ostrand {

class TMainWindow : public common::ProgressWindow, public Shell {
    Q_OBJECT
public:
    explicit TMainWindow(State& state);

    void quitApplication() override { requestQuit(); }

    // Opens HelpFolder + page with the system's default handler.
    void helpReader(const std::string& page);

signals:
    void aboutRequested();

public slots:
    void About2Click();
    void Quit1Click();
    void pagesetupClick() { showPageSetup(); }
    // The commands pump events while they work: Quit or closing the window takes effect
    // when the command has ended.
    void AddBarcodestoaFile1Click();
    void OneAddressataTime1Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    State& state_;
};

}  // namespace ostrand
