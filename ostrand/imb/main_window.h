#pragma once
// Ostrand's main window: the menu bar, and the controls that serve as the progress
// display while a list is barcoded. Hidden between runs.

#include <QLabel>
#include <QMainWindow>

#include "common/progress_display.h"
#include "ostrand/state.h"

class QAction;
class QMenu;

namespace ostrand {

class TMainWindow;

// The progress display of the main window: refresh() shows the model in the widgets.
class WindowProgress : public common::ProgressDisplay {
public:
    explicit WindowProgress(TMainWindow& w) : window_(w) {}
    void refresh() override;

private:
    TMainWindow& window_;
};

class TMainWindow : public QMainWindow, public Shell {
    Q_OBJECT
public:
    explicit TMainWindow(State& state);

    void quitApplication() override;
    WindowProgress& progress() { return progress_; }

    // Opens HelpFolder + page with the system's default handler.
    void helpReader(const std::string& page);

    QAction* action(const QString& objectName) const;
    QLabel* TopLabel = nullptr;
    QLabel* BottomLabel = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;

signals:
    void aboutRequested();

public slots:
    void About2Click();
    void Quit1Click();
    void pagesetupClick();
    void AddBarcodestoaFile1Click();
    void OneAddressataTime1Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QAction* addItem(QMenu* menu, const char* objectName, const char* caption);
    void buildMenus();
    State& state_;
    WindowProgress progress_{*this};
};

}  // namespace ostrand
