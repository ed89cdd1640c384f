// Tests of the opener of pages: an opener that reports it could not show a page is heard
// from, one that shows it or is still showing it is not, and none at all is a failure.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QProcess>
#include <fstream>

#include "common/platform/fake_opener.h"

using namespace common::platform;
using common::platform::testing::BoxNotingQtUi;
using common::platform::testing::FakeOpener;
using common::platform::testing::waitForOpeners;

// The opener's end comes after the call, through the event loop: non-zero ("no method
// available") and a missing opener are failures, 0 is a page shown. Files go to the
// opener as their paths, web addresses as they are.
TEST(UrlOpener, ReportsAnOpenerThatCouldNotShowThePage) {
    const std::string file = "/usr/share/help pages/contents.html";
    const std::string web = "https://pe.usps.com/text/dmm300/Notice123.htm";
    for (int exitCode : {3, 4, 0}) {
        FakeOpener opener(exitCode);
        QtUi ui("Tallymark");
        ui.urlOpener().setProgram(opener.program());
        int failures = 0;
        ui.openUrl(file, [&] { ++failures; });
        ui.openUrl(web, [&] { ++failures; });
        waitForOpeners(ui.urlOpener());
        EXPECT_EQ(opener.pagesGiven(), (std::vector<std::string>{file, web})) << exitCode;  // sorted
        EXPECT_EQ(failures, exitCode == 0 ? 0 : 2) << exitCode;
    }
    QtUi ui("Tallymark");
    ui.urlOpener().setProgram("/nonexistent/opener");
    int failures = 0;
    ui.openUrl(file, [&] { ++failures; });
    EXPECT_EQ(failures, 1);
}

namespace {

// An opener that keeps running, as one does that keeps its browser in the foreground, until
// the test writes to its fifo "release"; then it ends with success.
struct RunningOpener {
    RunningOpener() { EXPECT_EQ(mkfifo(release().c_str(), 0600), 0); }
    std::string release() const { return opener.folder() + "release"; }
    void letEnd() const { std::ofstream(release()) << "done\n"; }
    FakeOpener opener{0, "read line < \"$(dirname \"$0\")/release\""};
};

}  // namespace

// Nothing waits on a browser that started: the call returns with the opener still running,
// and a running opener is no failure.
TEST(UrlOpener, AnOpenerStillRunningHasShownThePage) {
    RunningOpener running;
    QtUi ui("Ostrand");
    ui.urlOpener().setProgram(running.opener.program());
    int failures = 0;
    ui.openUrl("/help/contents.html", [&] { ++failures; });
    const QList<QProcess*> openers = ui.urlOpener().openers();
    ASSERT_EQ(openers.size(), 1);
    EXPECT_NE(openers[0]->state(), QProcess::NotRunning);
    EXPECT_EQ(failures, 0);
    running.letEnd();
    waitForOpeners(ui.urlOpener());
    EXPECT_EQ(failures, 0);
}

// The program's end does not end an opener that still runs: that could end the browser.
TEST(UrlOpener, AnOpenerOutlivesTheProgramsSeam) {
    RunningOpener running;
    QProcess* left = nullptr;
    int failures = 0;
    {
        QtUi ui("Ostrand");
        ui.urlOpener().setProgram(running.opener.program());
        ui.openUrl("/help/contents.html", [&] { ++failures; });
        ASSERT_EQ(ui.urlOpener().openers().size(), 1);
        left = ui.urlOpener().openers()[0];
    }
    running.letEnd();
    ASSERT_TRUE(left->waitForFinished(-1));
    EXPECT_EQ(left->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(left->exitCode(), 0);
    EXPECT_EQ(failures, 0);
}
