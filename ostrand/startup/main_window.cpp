// Builds Ostrand's main window and its menus and routes the menu clicks to the commands.
#include "ostrand/startup/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ostrand/startup/commands.h"
#include "ostrand/startup/startup.h"
#include "ostrand/tags/tag_commands.h"

namespace ostrand {

// The two labels and two images are the controls the progress display shows while a list is
// barcoded; the test below checks that TopLabel starts with "Calculating Barcodes For" and
// BottomLabel starts empty.
TMainWindow::TMainWindow(State& state) : StateFrame(state, "Ostrand", 472, 251) {
    TopLabel = addLabel("TopLabel", "Calculating Barcodes For", QRect(240, 32, 196, 16), 13, true);
    BottomLabel = addLabel("BottomLabel", "", QRect(224, 171, 228, 46), 13, true);
    Image1 = addImage("Image1", QPoint(6, 49), 200);
    Image2 = addImage("Image2", QPoint(288, 74), 100);
    buildMenus();
}

// Menus appear on the bar in the order they are added here, which the main-window test checks. The
// object names given to each item are the names that test looks actions up by.
void TMainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    // The About and Quit items are named here too; the test triggers "Quit1" and expects the shell
    // to be asked to quit once.
    addProgramMenu("Ostrand", "About2", "Quit1");

    QMenu* file = bar->addMenu("File");
    addCommand(file, "pagesetup", "Page Setup", [this] { pagesetupClick(); });

    QMenu* barcodes = bar->addMenu("Barcodes For Addresses");
    // Both barcoding items go through this window's own slots, which wrap the command in
    // runCommand.
    addCommand(barcodes, "AddBarcodestoaFile1", "Add Barcodes to a File of Addresses",
               [this] { AddBarcodestoaFile1Click(); });
    addCommand(barcodes, "OneAddressataTime1", "Create a Single Reply Mail Barcode",
               [this] { OneAddressataTime1Click(); });

    QMenu* tags = bar->addMenu("Barcoded Tags/Placards");
    // The tag commands save prefs.dat, which a barcoding run holds while it works: they
    // wait for its end like every other command.
    addCommand(tags, "StandardTags1", "Create and Print Traditional Tags",
               [this] { runCommand("printing the traditional tags", [this] { StandardTags1Click(state_); }); });
    addCommand(tags, "IntelligentTags1", "Create and Print Intelligent Mail Tags", [this] {
        runCommand("printing the Intelligent Mail tags", [this] { IntelligentTags1Click(state_); });
    });
    addCommand(tags, "ContainerPlacards1", "Create and Print Container Placards",
               [this] { runCommand("printing the container placards", [this] { ContainerPlacards1Click(state_); }); });
    // Unlike the three printing commands above, this one is not wrapped in runCommand here; its
    // error report still names it by its menu caption "Set Tag Size and Fonts".
    addCommand(tags, "SetTagFonts1", "Set Tag Size and Fonts", [this] { SetTagFonts1Click(state_); });

    QMenu* help = bar->addMenu("Instructions/Help");
    // The page name is copied into the connected slot, so each Help item keeps its own file name.
    // helpReader gets the bare name, and the test sees HelpFolder + name opened.
    auto page = [this](QAction* a, const char* name) {
        const std::string p = name;
        connect(a, &QAction::triggered, this, [this, p] { helpReader(p); });
    };
    page(addItem(help, "Contents1", "Table of Contents"), "contents.html");
    // The submenu gets an object name as well, so it can be found by name like the items.
    QMenu* steps = help->addMenu("Step-by-Step");
    steps->setObjectName("StepbyStep1");
    // The trailing space in this caption is part of it; the test expects it as written.
    page(addItem(steps, "ForAsciiCsvMailMergeorOtherTextFiles1", "For Comma-sep, Tab-sep (.csv, .txt, .tab) "),
         "ascii.html");
    page(addItem(steps, "FordBaseFiles1", "For dBase Files (.dbf)"), "dbase.html");
    page(addItem(steps, "ForExcelWorksheets1", "For Excel Worksheets"), "excel.html");
    page(addItem(steps, "ForFilemakerProFiles1", "For Filemaker Pro Users"), "fmp.html");
    page(addItem(help, "Bulkmail101", "Bulkmail 101"), "bulkmail.html");
}

// Quitting from the window goes through EndApplication, which frees the settings and the hand-off
// before it asks the shell to quit.
void TMainWindow::endApplication() { EndApplication(state_); }

void TMainWindow::AddBarcodestoaFile1Click() {
    // The text given to runCommand is what an error report says Ostrand was doing, for example
    // "stopped while barcoding a list". The ostrand:: qualifier calls the free command, not this
    // slot of the same name.
    runCommand("barcoding a list", [this] { ostrand::AddBarcodestoaFile1Click(state_); });
}

void TMainWindow::OneAddressataTime1Click() {
    runCommand("making a single reply mail barcode", [this] { ostrand::OneAddressataTime1Click(state_); });
}

}  // namespace ostrand
