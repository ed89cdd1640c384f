// Tests that an exception never goes past a program's edge: from a command, from an event
// handler inside or outside one, or from start-up, it is reported with what the program
// was doing and the run ends with exit code 1.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <stdexcept>

#include "common/platform/program_edge.h"
#include "common/platform/scripted_ui.h"

namespace common::platform {
namespace {

constexpr const char* kTooLarge = "The amount -41688000000000000000.0000 is too large.";

// What the run's edge saw: the texts reported and the code the run was ended with.
struct EdgeFixture {
    ScriptedUi ui;
    ProgramEdge& edge = static_cast<ProgramApplication*>(qApp)->edge();
    std::vector<int> ends;
    QEventLoop* loop = nullptr;

    EdgeFixture() {
        edge = ProgramEdge("Tallymark", &ui);
        edge.setEnd([this](int code) {
            ends.push_back(code);
            if (loop) loop->exit(code);
        });
    }
    ~EdgeFixture() { edge = ProgramEdge("Tallymark"); }

    // Runs the event loop until the edge ends the run; a handler queued before throws.
    int runEvents() {
        QEventLoop l;
        loop = &l;
        const int code = l.exec();
        loop = nullptr;
        return code;
    }
};

std::string report(const std::string& doing, const std::string& cause) {
    return "Sorry, Tallymark stopped" + (doing.empty() ? "" : " while " + doing) + " because of " + cause +
           " Please contact us for help resolving this.";
}

struct Thrown {
    const char* what;
    std::function<void()> raise;
    std::string cause;
};

std::vector<Thrown> thrownKinds() {
    return {
        {"overflow", [] { throw std::overflow_error(kTooLarge); },
         std::string("an error it did not expect: ") + kTooLarge},
        {"no period", [] { throw std::out_of_range("vector::_M_range_check"); },
         "an error it did not expect: vector::_M_range_check."},
        {"not a std::exception", [] { throw 42; }, "an error of a kind it did not expect."},
    };
}

// An event handler that throws while no command runs: the application stops it, reports it
// and ends the run with 1; nothing goes on through the event loop.
TEST(ProgramEdge, AnEventHandlersExceptionEndsTheRunWithItsReport) {
    for (const Thrown& t : thrownKinds()) {
        SCOPED_TRACE(t.what);
        EdgeFixture f;
        QTimer::singleShot(0, t.raise);
        EXPECT_EQ(f.runEvents(), 1);
        EXPECT_EQ(f.ends, std::vector<int>{1});
        EXPECT_TRUE(f.edge.faulted());
        EXPECT_EQ(f.ui.texts(), std::vector<std::string>{report("", t.cause)});
        ASSERT_EQ(f.ui.messages.size(), 1u);
        EXPECT_EQ(f.ui.messages[0].kind, MsgKind::Error);
    }
}

// A dialog's handler that throws inside a command's own event loop is reported as a fault
// in that command (the innermost one named), and the command's frames are not torn down.
TEST(ProgramEdge, AHandlerInsideACommandIsReportedAsAFaultInIt) {
    EdgeFixture f;
    bool commandWentOn = false;
    f.edge.guard("printing the statement", [&] {
        f.edge.guard("sorting the list", [&] {
            QTimer::singleShot(0, [] { throw std::overflow_error(kTooLarge); });
            EXPECT_EQ(f.runEvents(), 1);
            commandWentOn = true;
        });
    });
    EXPECT_TRUE(commandWentOn);
    EXPECT_EQ(f.ui.texts(),
              std::vector<std::string>{report("sorting the list", std::string("an error it did not expect: ") + kTooLarge)});
    EXPECT_EQ(f.ends, std::vector<int>{1});
    EXPECT_EQ(f.edge.doing(), "");
}

// The whole run: what start-up throws ends it with 1 and its report; a run that went on
// after a fault still ends with 1; a run without one ends with its own code.
TEST(ProgramEdge, TheRunsExitCode) {
    for (const Thrown& t : thrownKinds()) {
        SCOPED_TRACE(t.what);
        EdgeFixture f;
        f.edge.setOutside("starting up");
        EXPECT_EQ(f.edge.run([&] {
            t.raise();
            return 0;
        }),
                  1);
        EXPECT_EQ(f.ui.texts(), std::vector<std::string>{report("starting up", t.cause)});
    }
    EdgeFixture f;
    EXPECT_EQ(f.edge.run([] { return 3; }), 3);
    EXPECT_EQ(f.edge.run([&] {
        f.edge.guard("barcoding a list", [] { throw std::runtime_error("no more room"); });
        return 0;
    }),
              1);
    EXPECT_EQ(f.ui.texts(), std::vector<std::string>{report("barcoding a list", "an error it did not expect: no more room.")});
}

}  // namespace
}  // namespace common::platform

// The tests run inside a program's application, as the programs do.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    common::platform::ProgramEdge edge("Tallymark");
    common::platform::ProgramApplication app(argc, argv, edge);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
