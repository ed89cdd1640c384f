#pragma once
// The edge of a program's run: no exception thrown by a command, a dialog's handler,
// start-up or the event loop goes past it. One that reaches it is a fault of the program:
// it is reported with what the program was doing, and the run ends with exit code 1,
// never with an abort.

#include <QApplication>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/ui.h"

namespace common::platform {

class ProgramEdge {
public:
    // `program` names the program in the report; `ui` is the seam it goes through (the
    // error output while there is none).
    explicit ProgramEdge(std::string program, Ui* ui = nullptr);

    void setUi(Ui* ui) { ui_ = ui; }
    // How the run ends after a fault; by default every event loop is left with the code.
    void setEnd(std::function<void(int)> end) { end_ = std::move(end); }

    // Runs `body` as the program doing `what` ("sorting the list"): an exception that
    // leaves it is reported as a fault there. Nested, the innermost names what was done.
    void guard(const std::string& what, const std::function<void()>& body);
    // The program's whole run: an exception that leaves `body` is reported as a fault and
    // gives exit code 1; otherwise body's code, or 1 after a fault the run went on from.
    int run(const std::function<int()>& body);
    // What the program does outside every guard ("starting up", "ending"; "" while it waits
    // in the event loop).
    void setOutside(std::string what) { outside_ = std::move(what); }
    // Reports the exception being handled (call it inside a catch block) as a fault in what
    // the program is doing now, and ends the run.
    void fault();

    bool faulted() const { return faulted_; }
    // What the program is doing now; "" when nothing is named.
    std::string doing() const { return doing_.empty() ? outside_ : doing_.back(); }
    // The report of `e` reaching the edge while the program was doing `what`.
    std::string message(const std::exception_ptr& e, const std::string& what) const;

private:
    std::string program_;
    Ui* ui_;
    std::function<void(int)> end_;
    std::vector<std::string> doing_;
    std::string outside_;
    bool faulted_ = false;
    bool reporting_ = false;
};

// The application of a program's run: an exception that an event handler lets out is
// stopped at the edge instead of running through Qt, which cannot pass one on.
class ProgramApplication : public QApplication {
public:
    ProgramApplication(int& argc, char** argv, ProgramEdge& edge) : QApplication(argc, argv), edge_(edge) {}
    bool notify(QObject* receiver, QEvent* event) override;
    ProgramEdge& edge() { return edge_; }

private:
    ProgramEdge& edge_;
};

}  // namespace common::platform
