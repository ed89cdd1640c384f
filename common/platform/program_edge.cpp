// Stops every exception at the program's edge: reports it with what was being done and ends the run with 1.
#include "common/platform/program_edge.h"

#include <iostream>

namespace common::platform {

ProgramEdge::ProgramEdge(std::string program, Ui* ui)
    : program_(std::move(program)), ui_(ui), end_([](int code) { QCoreApplication::exit(code); }) {}

// Actions are stacked so a fault names the innermost one; fault runs inside the handler so the
// current exception is there to report, and the entry is popped after a fault too.
void ProgramEdge::guard(const std::string& what, const std::function<void()>& body) {
    doing_.push_back(what);
    try {
        body();
    } catch (...) {
        fault();
    }
    doing_.pop_back();
}

// A body that throws leaves the code at 1, and any fault reported earlier makes the run end with 1
// even when the body returns 0.
int ProgramEdge::run(const std::function<int()>& body) {
    int code = 1;
    try {
        code = body();
    } catch (...) {
        fault();
    }
    return faulted_ ? 1 : code;
}

// Trailing spaces and newlines are cut and a full stop added unless the cause ends with one: "disk
// full\n" becomes ": disk full.".
std::string ProgramEdge::message(const std::exception_ptr& e, const std::string& what) const {
    std::string text = "Sorry, " + program_ + " stopped";
    if (!what.empty()) text += " while " + what;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        std::string cause = x.what();
        while (!cause.empty() && (cause.back() == ' ' || cause.back() == '\n')) cause.pop_back();
        text += " because of an error it did not expect";
        text += cause.empty() ? "." : ": " + cause + (cause.back() == '.' ? "" : ".");
    } catch (...) {
        text += " because of an error of a kind it did not expect.";
    }
    return text + " Please contact us for help resolving this.";
}

void ProgramEdge::fault() {
    const std::string text = message(std::current_exception(), doing());
    faulted_ = true;
    // A fault while the last one is being reported (in the box's own events) is only logged.
    if (reporting_ || !ui_) {
        std::cerr << text << '\n';
    } else {
        reporting_ = true;
        try {
            showError(*ui_, text);
        } catch (...) {
            std::cerr << text << '\n';
        }
        reporting_ = false;
    }
    // By default this calls QCoreApplication::exit(1).
    if (end_) end_(1);
}

// An exception thrown from an event handler is reported here and the event counts as not handled.
bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        edge_.fault();
        return false;
    }
}

}  // namespace common::platform
