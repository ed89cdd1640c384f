// Tests of Ostrand's main window: its menus, help pages and progress display.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <stdexcept>

#include "common/platform/fake_opener.h"
#include "common/platform/program_edge.h"
#include "ostrand/imb/single_code.h"
#include "ostrand/startup/main_window.h"
#include "ostrand/startup/tests/ostrand_fixture.h"

using namespace ostrand;
using ostrand::testing::OstrandFixture;

// Checks the menu order, each item's object name and caption, the Help pages opened in trigger
// order, that each page exists in the source's help folder, and that Quit reaches the shell.
TEST(OstrandMainWindow, MenusAndHelpPages) {
    OstrandFixture f;
    // start() runs initialization and setupfiles, so folders.HelpFolder is set before the window
    // is built.
    f.start();
    TMainWindow w(f.state);
    EXPECT_EQ(w.windowTitle(), "Ostrand");
    QStringList menus;
    for (QAction* a : w.menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"Ostrand", "File", "Barcodes For Addresses", "Barcoded Tags/Placards",
                                  "Instructions/Help"}));
    const std::pair<const char*, const char*> items[] = {
        {"About2", "About Ostrand"},
        {"Quit1", "Quit"},
        {"pagesetup", "Page Setup"},
        {"AddBarcodestoaFile1", "Add Barcodes to a File of Addresses"},
        {"OneAddressataTime1", "Create a Single Reply Mail Barcode"},
        {"StandardTags1", "Create and Print Traditional Tags"},
        {"IntelligentTags1", "Create and Print Intelligent Mail Tags"},
        {"ContainerPlacards1", "Create and Print Container Placards"},
        {"SetTagFonts1", "Set Tag Size and Fonts"},
        {"Contents1", "Table of Contents"},
        {"ForAsciiCsvMailMergeorOtherTextFiles1", "For Comma-sep, Tab-sep (.csv, .txt, .tab) "},
        {"FordBaseFiles1", "For dBase Files (.dbf)"},
        {"ForExcelWorksheets1", "For Excel Worksheets"},
        {"ForFilemakerProFiles1", "For Filemaker Pro Users"},
        {"Bulkmail101", "Bulkmail 101"},
    };
    for (const auto& [name, caption] : items) {
        // The lookup goes by the object names buildMenus sets, so a renamed item fails here before
        // its caption is compared.
        QAction* a = w.action(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text().toStdString(), caption);
    }
    for (const char* name : {"Contents1", "ForAsciiCsvMailMergeorOtherTextFiles1", "FordBaseFiles1",
                             "ForExcelWorksheets1", "ForFilemakerProFiles1", "Bulkmail101"})
        w.action(name)->trigger();
    const std::string help = f.state.folders.HelpFolder;
    EXPECT_EQ(f.ui.openedUrls, (std::vector<std::string>{help + "contents.html", help + "ascii.html",
                                                         help + "dbase.html", help + "excel.html", help + "fmp.html",
                                                         help + "bulkmail.html"}));
    // Only the file name of each opened page is checked against the resources in the source tree.
    // A page name changed in buildMenus but not on disk fails here.
    for (const auto& page : f.ui.openedUrls)
        EXPECT_TRUE(common::platform::fileExists(std::string(TM_SOURCE_DIR) + "/resources/ostrand/help/" +
                                                 common::platform::fileName(page)))
            << page;

    w.action("Quit1")->trigger();
    EXPECT_EQ(f.shell.quits, 1);
}

// With no program to show web pages, the Help menu's warning names the page's file.
TEST(OstrandMainWindow, HelpWithoutABrowserNamesThePagesFile) {
    OstrandFixture f;
    f.start();
    // The scripted UI now fails every open, but it still records the URL it was asked for.
    f.ui.opensUrls = false;
    TMainWindow w(f.state);
    w.action("Bulkmail101")->trigger();
    const std::string page = f.state.folders.HelpFolder + "bulkmail.html";
    EXPECT_EQ(f.ui.openedUrls, std::vector<std::string>{page});
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].kind, common::platform::MsgKind::Warning);
    EXPECT_EQ(f.ui.messages[0].text,
              "Sorry, the help page could not be opened: no program to show web pages was found. You can open it in a "
              "web browser yourself; it is the file \"" + page + "\".");
}

// The system's opener may be there and still find no program to show a page: its failure,
// which it reports after the command, brings the warning too, from the Help menu and from
// a dialog's Help button; a page it shows brings none.
TEST(OstrandMainWindow, AnOpenerThatCouldNotShowThePageIsHeardFrom) {
    // A nonzero exit code makes the fake opener fail. With 0 it succeeds and no warning may
    // appear.
    for (int exitCode : {3, 0}) {
        OstrandFixture f;
        f.start();
        common::platform::testing::FakeOpener opener(exitCode);
        common::platform::testing::BoxNotingQtUi ui("Ostrand");
        ui.urlOpener().setProgram(opener.program());
        f.state.services.ui = &ui;
        TMainWindow w(f.state);
        w.action("Contents1")->trigger();
        SingleCodeModel reply(f.state);
        reply.help();
        // The opener reports its result after the command has returned, so the boxes are only
        // complete after this wait.
        common::platform::testing::waitForOpeners(ui.urlOpener());
        const std::string h = f.state.folders.HelpFolder;
        EXPECT_EQ(opener.pagesGiven(), (std::vector<std::string>{h + "contents.html", h + "reply.html"}));
        std::vector<std::string> warned;
        for (const auto& page : opener.pagesGiven())
            warned.push_back("Sorry, the help page could not be opened: no program to show web pages was found. You "
                             "can open it in a web browser yourself; it is the file \"" + page + "\".");
        // The two warnings may arrive in either order. Since "contents.html" sorts before
        // "reply.html", warned is already in sorted order.
        std::sort(ui.boxes.begin(), ui.boxes.end());
        EXPECT_EQ(ui.boxes, exitCode == 0 ? std::vector<std::string>{} : warned) << exitCode;
    }
}

TEST(OstrandMainWindow, ProgressDisplayShowsTheModel) {
    OstrandFixture f;
    // No start() is needed: the progress display only uses the window's controls.
    TMainWindow w(f.state);
    auto& p = w.progress();
    p.windowVisible = true;
    p.TopLabel = {"Calculating Barcodes For", true};
    p.BottomLabel = {"list.txt", true};
    p.image2Visible = true;
    // Setting the model's fields changes nothing on screen until refresh().
    p.refresh();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.BottomLabel->text(), "list.txt");
    EXPECT_TRUE(w.Image2->isVisible());
    p.hideAll();
    // Where the menus live in this window it stays open, its progress controls hidden.
    EXPECT_EQ(w.isVisible(), !TMainWindow::globalMenuBar());
    // isVisibleTo reads the control's own hidden state, whether or not the window itself is shown.
    EXPECT_FALSE(w.Image2->isVisibleTo(&w));
    EXPECT_FALSE(w.BottomLabel->isVisibleTo(&w));
}

// An exception a command lets out (here from a dialog's handler; of a kind that is no
// std::exception too) is reported with what the program was doing, and the run ends with 1.
TEST(OstrandMainWindow, AnExceptionInACommandEndsTheRunWithItsReport) {
    OstrandFixture f;
    f.start();
    TMainWindow w(f.state);
    common::platform::ProgramEdge edge("Ostrand", &f.ui);
    std::vector<int> ends;
    // setEnd records each exit code instead of ending the test process.
    edge.setEnd([&](int code) { ends.push_back(code); });
    w.setProgramEdge(edge);
    // The overflow_error's message is carried word for word into the first report.
    f.ui.onModal("TImbSetUpDlog", [](common::platform::ModalDialog&) -> int {
        throw std::overflow_error("The amount -41688000000000000000.0000 is too large.");
    });
    // An int is not a std::exception, so the second report has no message and names the command by
    // its menu caption.
    f.ui.onModal("TTagFontsDlg", [](common::platform::ModalDialog&) -> int { throw 42; });
    w.action("AddBarcodestoaFile1")->trigger();
    // The failed command must have ended, or the next trigger would wait for it and never show its
    // own report.
    EXPECT_FALSE(w.commandRunning());
    w.action("SetTagFonts1")->trigger();
    EXPECT_EQ(f.ui.texts(),
              (std::vector<std::string>{
                  "Sorry, Ostrand stopped while barcoding a list because of an error it did not expect: The amount "
                  "-41688000000000000000.0000 is too large. Please contact us for help resolving this.",
                  "Sorry, Ostrand stopped while carrying out \"Set Tag Size and Fonts\" because of an error of a kind "
                  "it did not expect. Please contact us for help resolving this."}));
    // Each of the two failures ends the run with exit code 1.
    EXPECT_EQ(ends, (std::vector<int>{1, 1}));
}
