#pragma once
// Tallymark's main window: the menu bar, and the controls that serve as the progress
// display while a list is read, sorted or saved.

#include "common/progress_window.h"
#include "tallymark/shell.h"
#include "tallymark/startup/sort_driver.h"
#include "tallymark/state.h"

namespace tallymark {

class TMainWindow : public common::ProgressWindow, public Shell {
    Q_OBJECT
public:
    explicit TMainWindow(State& state);

    void quitApplication() override { requestQuit(); }

    // Opens HelpFolder + page with the system's default handler.
    void helpReader(const std::string& page);
    // The report and write-back steps the sort and verify commands call.
    void setSortHooks(SortHooks hooks) { sortHooks_ = std::move(hooks); }

signals:
    void aboutRequested();

public slots:
    void About2Click();
    void QuitClick();
    void pagesetupClick() { showPageSetup(); }
    // A run pumps events while it works: a second run started meanwhile is ignored, and
    // Quit or closing the window takes effect when the run has ended.
    void SortOneFileClick();
    void VerifyWOSortingClick();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    State& state_;
    SortHooks sortHooks_;
};

}  // namespace tallymark
