// Tests of Tallymark's main window, menus, progress pictures, splash and timer actions.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "startup_fixture.h"
#include "tallymark/startup/app.h"
#include "tallymark/startup/main_window.h"
#include "tallymark/startup/setup_dialog_set.h"
#include "tallymark/startup/startup.h"
#include "tallymark/startup/welcome_dlog.h"

using namespace tallymark;
using tallymark::testing::StartupFixture;

TEST(MainWindow, MenuBarCaptions) {
    StartupFixture f;
    TMainWindow w(f.state);
    const std::pair<const char*, const char*> items[] = {
        {"About2", "About Tallymark"},
        {"Quit", "Quit"},
        {"PrintPostageStatement1", "Print Postage Statement"},
        {"PrintInstructions1", "Print Mail Preparation Instructions"},
        {"PrintQualificationReport1", "Print Price Qualification Report"},
        {"PntTags1", "Print Tray/Sack Tags"},
        {"pagesetup", "Page Setup"},
        {"SortWizard1", "Sort Wizard"},
        {"SortOneFile", "Sort But Skip Mailing Setup Screens"},
        {"VerifyWOSorting", "Verify Without Sorting"},
        {"MailType1", "Mail Categories"},
        {"MailerInformation", "Mailer Information"},
        {"Periodicals1", "Periodicals Settings"},
        {"ExtraParcelServices", "Extra Services for Parcels"},
        {"StatementInfo1", "Statement Information"},
        {"Preferences", "Preferences"},
        {"SetTagFonts1", "Tag Style and Fonts"},
        {"StandardRates", "Standard Class Prices"},
        {"FirstClassRates", "First Class Prices"},
        {"PeriodicalRates", "Periodical Class Prices"},
        {"BoundPrintedMatterRates", "Bound Printed Matter Prices"},
        {"ParcelSelectLightweightRates", "Parcel Select Lightweight Prices"},
        {"ExtraServicesPrices", "Extra Parcel Services Prices"},
        {"CompletePriceList", "Complete USPS Price List (Web)"},
        {"Contents1", "Table of Contents"},
        {"ForAscii1", "For Comma-sep, Tab-sep (.csv, .txt, .tab)"},
        {"FordBaseUsers1", "For dBase Files (.dbf)"},
        {"ForExcelFiles1", "For Excel Files (.xls, .xlsx)"},
        {"ForFilemakerProUsers1", "For Filemaker Pro Files"},
        {"Bulkmail101", "Bulkmail 101"},
    };
    // action looks each item up by its object name; ASSERT stops the loop before a missing action
    // is dereferenced.
    for (const auto& [name, caption] : items) {
        QAction* a = w.action(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text().toStdString(), caption);
    }
    QStringList menus;
    // The top-level menu titles must appear in exactly this order.
    for (QAction* a : w.menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"Tallymark", "File", "Sort Your File", "Settings", "Postage Rates",
                                  "Instructions/Help"}));
    EXPECT_EQ(w.windowTitle(), "Tallymark");
}

TEST(MainWindow, ProgressDisplayShowsTheModel) {
    StartupFixture f;
    TMainWindow w(f.state);
    // The progress model holds the window's wanted state, and nothing reaches the widgets until
    // refresh.
    auto& p = w.progress();
    p.windowVisible = true;
    p.TopLabel = {"Reading", true};
    p.BottomLabel = {"list.txt", true};
    p.image1Visible = true;
    p.refresh();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.TopLabel->text(), "Reading");
    EXPECT_TRUE(w.TopLabel->isVisible());
    EXPECT_TRUE(w.Image1->isVisible());
    EXPECT_FALSE(w.Image2->isVisible());
    p.hideAll();
    // After hideAll the window itself stays visible only where there is no global menu bar, while
    // its labels and pictures are hidden in both cases.
    EXPECT_EQ(w.isVisible(), !TMainWindow::globalMenuBar());
    // isVisibleTo(&w) judges a child apart from the window's own visibility.
    EXPECT_FALSE(w.TopLabel->isVisibleTo(&w));
    EXPECT_FALSE(w.Image1->isVisibleTo(&w));
}

// A picture is shown as it is at each refresh, also when only its pixels changed.
TEST(MainWindow, ProgressPicturesFollowTheirImages) {
    StartupFixture f;
    TMainWindow w(f.state);
    auto& p = w.progress();
    p.windowVisible = p.image1Visible = p.image2Visible = true;
    // Samples the centre pixel of the picture the label shows.
    auto shownColour = [](QLabel* label) {
        const QImage shown = label->pixmap().toImage();
        return shown.pixelColor(shown.width() / 2, shown.height() / 2);
    };
    // The same Image1 is refilled each time, so refresh must redraw on pixel changes alone;
    // Image2, never filled, keeps kTeal.
    for (const QColor& c : {QColor(Qt::red), QColor(Qt::blue), QColor(Qt::yellow)}) {
        p.Image1.fill(c);
        p.refresh();
        EXPECT_EQ(shownColour(w.Image1), c) << c.name().toStdString();
        EXPECT_EQ(shownColour(w.Image2), common::kTeal);
    }
    // Filling Image2 redraws it and leaves Image1 at its last colour, yellow.
    p.Image2.fill(Qt::green);
    p.refresh();
    EXPECT_EQ(shownColour(w.Image2), QColor(Qt::green));
    EXPECT_EQ(shownColour(w.Image1), QColor(Qt::yellow));
}

// Where no one can see the window, it is neither shown nor changed.
TEST(MainWindow, AWindowNobodyCanSeeStaysHidden) {
    StartupFixture f;
    TMainWindow w(f.state);
    // Off screen, refresh neither shows the window nor copies the label text or picture state into
    // it.
    w.setOnScreen(false);
    auto& p = w.progress();
    p.windowVisible = true;
    p.TopLabel = {"Reading", true};
    p.image1Visible = true;
    p.refresh();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.TopLabel->text(), "");
    EXPECT_FALSE(w.Image1->isVisibleTo(&w));
}

// The progress pictures are drawn only for a window someone can see.
TEST(MainWindow, PicturesAreDrawnOnlyOnScreen) {
    StartupFixture f;
    TMainWindow w(f.state);
    // drawsPictures follows every change of the on-screen state, in both directions.
    EXPECT_TRUE(w.progress().drawsPictures);
    w.setOnScreen(false);
    EXPECT_FALSE(w.progress().drawsPictures);
    w.setOnScreen(true);
    EXPECT_TRUE(w.progress().drawsPictures);
}

TEST(MainWindow, QuitFreesTheTablesAndEnds) {
    StartupFixture f;
    // firstRoutine loads the settings, so the quit has tables to free.
    firstRoutine(f.state, f.paths);
    TMainWindow w(f.state);
    // The shell is set after the window is constructed; the Quit action uses it when triggered,
    // which is counted as one quit.
    f.state.services.shell = &f.shell;
    w.action("Quit")->trigger();
    EXPECT_EQ(f.shell.quits, 1);
    EXPECT_EQ(f.state.welcomeTag, 100);
    // Quitting empties the loaded settings.
    EXPECT_TRUE(f.state.settings.MailTypeSettings.empty());
}

// The Postage Rates items show their price pages from the tables start-up loaded.
TEST(MainWindow, PostageRatesMenuShowsThePricePages) {
    StartupFixture f;
    firstRoutine(f.state, f.paths);
    TMainWindow w(f.state);
    // Each registered page answers Ok. Periodical Class Prices shows its four pages in order, and
    // Bound Printed Matter Prices then shows its single page, which is cancelled.
    for (const char* page : {"TrateDlogP1", "TrateDlogP2", "TrateDlogP3", "TrateDlogP4"})
        f.ui.onModal(page, [](common::platform::ModalDialog&) { return common::platform::mrOk; });
    w.action("PeriodicalRates")->trigger();
    f.ui.onModal("TrateDlogb", [](common::platform::ModalDialog&) { return common::platform::mrCancel; });
    w.action("BoundPrintedMatterRates")->trigger();
    EXPECT_EQ(f.ui.modalShown,
              (std::vector<std::string>{"TrateDlogP1", "TrateDlogP2", "TrateDlogP3", "TrateDlogP4", "TrateDlogb"}));
    // The complete price list opens as a URL rather than as a dialog.
    w.action("CompletePriceList")->trigger();
    EXPECT_EQ(f.ui.openedUrls.back(), "https://pe.usps.com/text/dmm300/Notice123.htm");
    // allUsed checks that every registered answer was consumed.
    EXPECT_TRUE(f.ui.allUsed());
}

TEST(Splash, AboutShowsOkAndNoTimer) {
    StartupFixture f;
    setProgramTexts(f.state);
    TMainWindow w(f.state);
    TWelcomeDlog splash(f.state, &w);
    // About reaches the splash only through this connection to aboutRequested.
    QObject::connect(&w, &TMainWindow::aboutRequested, &splash, &TWelcomeDlog::FormShow);
    w.action("About2")->trigger();
    // Shown from About, the splash waits for its OK button and runs no timer.
    EXPECT_EQ(f.state.welcomeTag, 1);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.okBtn->isVisible());
    EXPECT_FALSE(splash.Timer.isActive());
    EXPECT_EQ(splash.Version->text(), "8.13.7 - Updated June 2016");
    QTest::mouseClick(splash.okBtn, Qt::LeftButton);
    EXPECT_FALSE(splash.isVisible());
}

TEST(Splash, TimerRunsTheCheckAndTheWizardAClickSkipsBoth) {
    for (bool click : {false, true}) {
        StartupFixture f;
        // Two arguments are given, the second being SORT.
        f.state.arguments = {"list.txt", "SORT"};
        firstRoutine(f.state, f.paths);
        int checks = 0, wizards = 0;
        // StartupCommands holds the check, wizard and sort callbacks; sort is left null, since
        // only the check and the wizard are counted.
        StartupCommands commands{[&] { ++checks; }, [&] { ++wizards; }, nullptr};
        TWelcomeDlog splash(f.state, nullptr);
        QObject::connect(&splash, &TWelcomeDlog::splashTimedOut, [&] { splashTimerActions(f.state, commands); });
        splash.FormShow();
        EXPECT_TRUE(splash.Timer.isActive());
        // At start-up the splash runs a 5000 ms timer and hides its OK button.
        EXPECT_EQ(splash.Timer.interval(), 5000);
        EXPECT_FALSE(splash.okBtn->isVisible());
        if (click) {
            // A click on the splash stops the timer and hides it, so neither command runs.
            QTest::mouseClick(&splash, Qt::LeftButton);
            EXPECT_FALSE(splash.Timer.isActive());
        } else {
            // Stopping the timer and calling TimerTimer directly acts as the timeout firing,
            // without a five-second wait.
            splash.Timer.stop();
            splash.TimerTimer();
        }
        EXPECT_FALSE(splash.isVisible());
        EXPECT_EQ(checks, click ? 0 : 1);
        EXPECT_EQ(wizards, click ? 0 : 1);
    }
}

// Where no one can see it, the splash is never shown and the start goes on at once.
TEST(Splash, AnUnwatchedSplashStaysHiddenAndEndsAtOnce) {
    StartupFixture f;
    // With no one watching the screen, the splash stays hidden and its timer runs at interval 0,
    // so it times out on the next pass of the event loop.
    f.ui.watchedScreen = false;
    firstRoutine(f.state, f.paths);
    TWelcomeDlog splash(f.state, nullptr);
    int timedOut = 0;
    QObject::connect(&splash, &TWelcomeDlog::splashTimedOut, [&] { ++timedOut; });
    splash.FormShow();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(splash.Timer.isActive());
    EXPECT_EQ(splash.Timer.interval(), 0);
    // Events are processed until the signal arrives, at most ten passes, rather than running a
    // full event loop.
    for (int i = 0; i < 10 && timedOut == 0; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(timedOut, 1);
    EXPECT_FALSE(splash.isVisible());
}

TEST(Splash, TimerActions) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string line11;
        int tag;
        bool failed;
        int checks, wizards, quits;
    } cases[] = {
        {"one argument: check only", {"list.txt"}, "t", 0, false, 1, 0, 0},
        {"check off", {"list.txt", "x"}, "f", 0, false, 0, 1, 0},
        {"after About the check does not run", {}, "t", 1, false, 0, 0, 0},
        {"a failed start ends the program", {"a", "b"}, "t", 0, true, 1, 0, 1},
    };
    for (const auto& c : cases) {
        StartupFixture f;
        f.state.arguments = c.args;
        f.state.settings.PrefsSettings.set(11, c.line11);
        f.state.welcomeTag = c.tag;
        f.state.startupFailed = c.failed;
        int checks = 0, wizards = 0;
        // The sort callback is null; no row reaches it.
        splashTimerActions(f.state, {[&] { ++checks; }, [&] { ++wizards; }, nullptr});
        EXPECT_EQ(checks, c.checks) << c.name;
        EXPECT_EQ(wizards, c.wizards) << c.name;
        EXPECT_EQ(f.shell.quits, c.quits) << c.name;
    }
}

TEST(Splash, ModeActionsRunTheCheckThenTheCommand) {
    StartupFixture f;
    f.state.settings.PrefsSettings.set(11, "t");
    std::vector<std::string> order;
    StartupCommands c{[&] { order.push_back("check"); }, [&] { order.push_back("wizard"); },
                      [&] { order.push_back("sort"); }};
    modeActions(f.state, c, true);
    modeActions(f.state, c, false);
    EXPECT_EQ(order, (std::vector<std::string>{"check", "wizard", "check", "sort"}));
}

// The setup dialogs' windows are made when their model is first shown, and serve every
// later showing.
TEST(MainWindow, SetupWindowsAreMadeWhenFirstShown) {
    StartupFixture f;
    firstRoutine(f.state, f.paths);
    TMainWindow w(f.state);
    SetupDialogSet set(f.state, w);
    EXPECT_TRUE(w.findChildren<SetupDlogView*>().isEmpty());
    EXPECT_TRUE(w.findChildren<TCustSelectDlog*>().isEmpty());
    for (int showing = 1; showing <= 2; ++showing) {
        // Queued before execModal, the zero-delay timer runs inside the modal loop and presses
        // Escape on the active modal dialog, so execModal returns mrCancel.
        QTimer::singleShot(0, [] {
            if (QWidget* dlg = QApplication::activeModalWidget()) QTest::keyClick(dlg, Qt::Key_Escape);
        });
        set.prefs.Tag = 1;
        EXPECT_EQ(set.prefs.execModal(), common::platform::mrCancel) << showing;
        EXPECT_TRUE(set.PrefDlog.made());
        // After both showings there is still a single TPrefDlog, parented to the main window.
        EXPECT_EQ(w.findChildren<TPrefDlog*>().size(), 1) << showing;
        EXPECT_EQ(set.PrefDlog.window().parent(), &w);
    }
    // Showing the preferences makes no other setup window.
    EXPECT_FALSE(set.MailTypeDlog.made());
    EXPECT_EQ(w.findChildren<SetupDlogView*>().size(), 1);
}

// The statement dialogs' windows are made when one is first shown, not at start-up; the
// same window serves every later showing.
TEST(MainWindow, StatementWindowsAreMadeWhenFirstShown) {
    StartupFixture f;
    TMainWindow w(f.state);
    SetupDialogSet set(f.state, w);
    EXPECT_TRUE(w.findChildren<StatementDlog*>().isEmpty());
    // The dialog name is known before any window exists.
    EXPECT_EQ(set.statement3600dlog.dialogName(), "Tstatement3600dlog");
    EXPECT_FALSE(set.statement3600dlog.made());
    // window() makes the window on its first call, and the second call returns the same object.
    FormStatementDlog& window = set.statement3600dlog.window();
    EXPECT_EQ(window.parent(), &w);
    EXPECT_EQ(&set.statement3600dlog.window(), &window);
    EXPECT_EQ(window.dialogName(), "Tstatement3600dlog");
    EXPECT_EQ(w.findChildren<StatementDlog*>().size(), 1);
    // Making one statement window leaves the other one unmade.
    EXPECT_FALSE(set.statement3602dlog.made());
}
