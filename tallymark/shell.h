#pragma once
// What the program's logic asks of its main window and application object.

namespace tallymark {

class Shell {
public:
    virtual ~Shell() = default;
    // Hides the progress display's five controls, restores the arrow cursor and hides
    // the main window.
    virtual void hideProgressDisplay() = 0;
    // Asks the application to terminate once control returns to the event loop.
    virtual void quitApplication() = 0;
};

// For runs without windows (tests, benchmarks): remembers what was asked.
class NullShell : public Shell {
public:
    void hideProgressDisplay() override { ++hides; }
    void quitApplication() override { ++quits; }
    int hides = 0;
    int quits = 0;
};

}  // namespace tallymark
