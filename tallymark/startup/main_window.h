#pragma once
// Tallymark's main window: the menu bar, and the controls that serve as the progress
// display while a list is read, sorted or saved.

#include <memory>

#include "common/progress_window.h"
#include "tallymark/shell.h"
#include "tallymark/startup/sort_driver.h"
#include "tallymark/state.h"
#include "tallymark/statements/statement_caller.h"

namespace tallymark {

class Statement3602Model;

class TMainWindow : public common::ProgressWindow, public Shell {
    Q_OBJECT
public:
    explicit TMainWindow(State& state);
    ~TMainWindow() override;

    void quitApplication() override { requestQuit(); }

    // Opens HelpFolder + page with the system's default handler.
    void helpReader(const std::string& page);
    // The report and write-back steps the sort and verify commands call.
    void setSortHooks(SortHooks hooks) { sortHooks_ = std::move(hooks); }
    // The statement information dialogs, made once; the Sort Wizard's statement step
    // opens them through StatementInformationCaller with wizardStep 1.
    StatementDialogs& statementDialogs() { return statementDialogs_; }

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
    void StatementInfo1Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    State& state_;
    SortHooks sortHooks_;
    std::unique_ptr<Statement3602Model> statement3602Model_;
    StatementDialogs statementDialogs_;
};

}  // namespace tallymark
