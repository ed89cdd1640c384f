#pragma once
// What a program's logic asks of its application object.

namespace common {

class Shell {
public:
    virtual ~Shell() = default;
    // Asks the application to terminate once control returns to the event loop.
    virtual void quitApplication() = 0;
};

// For runs without windows (tests, benchmarks): counts what was asked.
class NullShell : public Shell {
public:
    void quitApplication() override { ++quits; }
    int quits = 0;
};

}  // namespace common
