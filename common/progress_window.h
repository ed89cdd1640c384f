#pragma once
// The main window both programs share the shape of: a teal form whose labels and
// pictures serve as the progress display, and the menu bar. Positions are given in the
// form's design units and scaled by 1.333.

#include <QLabel>
#include <QMainWindow>
#include <functional>
#include <string>

#include "common/platform/program_edge.h"
#include "common/progress_display.h"

class QAction;
class QMenu;

namespace common {

class ProgressWindow : public QMainWindow {
    Q_OBJECT
public:
    ProgressWindow(const QString& title, int designWidth, int designHeight);

    // The model the long runs write; refresh() shows it in the controls below.
    ProgressDisplay& progress() { return display_; }
    QAction* action(const QString& objectName) const;

    QLabel* TopLabel = nullptr;
    QLabel* BottomLabel = nullptr;
    QLabel* Stckr = nullptr;  // only where the window has a level sticker
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;

    // True where the menus live in a menu bar of their own (macOS), so the window can
    // hide between runs; elsewhere it stays open with its progress controls hidden.
    static bool globalMenuBar();
    static int scaled(int designUnits);

    // False where no one can see the window (an offscreen screen): the display model still
    // follows the run, but the window is neither shown nor painted and no picture is drawn.
    void setOnScreen(bool onScreen) {
        onScreen_ = onScreen;
        display_.drawsPictures = onScreen;
    }

    // Runs a command that pumps events while it works (a sort, a barcoding run); `doing`
    // says what the program does meanwhile ("sorting the list"). A second command chosen
    // meanwhile is ignored; a quit asked meanwhile waits for its end, so nothing is freed
    // under a running command. With the program's edge set, an exception the command lets
    // out is reported there as a fault in what it was doing.
    void runCommand(const std::string& doing, const std::function<void()>& command);
    void setProgramEdge(platform::ProgramEdge& edge) { edge_ = &edge; }
    platform::ProgramEdge* programEdge() const { return edge_; }
    bool commandRunning() const { return running_; }
    // Quit or close: `end` runs now, or once the running command has ended.
    void quitWhenIdle(std::function<void()> end);

protected:
    QLabel* addLabel(const char* name, const QString& text, QRect design, int points, bool white);
    QLabel* addImage(const char* name, QPoint design, int size);
    QAction* addItem(QMenu* menu, const char* objectName, const char* caption);
    // Ends the event loop once control returns to it.
    static void requestQuit();

private:
    class Display : public ProgressDisplay {
    public:
        explicit Display(ProgressWindow& w) : w_(w) {}
        void refresh() override;

    private:
        // A picture is handed to its label (which scales it once) only when it changed.
        void showImage(QLabel* label, const QImage& image, qint64& shown);
        ProgressWindow& w_;
        qint64 image1Shown_ = 0, image2Shown_ = 0;
    };
    QWidget* layout1_ = nullptr;
    bool onScreen_ = true;
    bool running_ = false;
    platform::ProgramEdge* edge_ = nullptr;
    std::function<void()> pendingQuit_;
    Display display_{*this};
};

}  // namespace common
