// Builds Tallymark's main window and menus and runs each menu command.
#include "tallymark/startup/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "common/help_page.h"
#include "tallymark/prices/price_dialogs.h"
#include "tallymark/reports/reprints.h"
#include "tallymark/reports/sorting_lists.h"
#include "tallymark/startup/shared_tables.h"
#include "tallymark/statements/statement_print.h"

namespace tallymark {

const char* const kPriceListAddress = "https://pe.usps.com/text/dmm300/Notice123.htm";

// The menu items of the postal sorting lists, in the order of their kinds, 1 to 19.
const char* const kSortingListItems[19] = {
    "Pnt3DigitSacks", "PntSchemeSacks", "N3digitSchemeBundles2",
    "PntSCFSacks", "PntADCSacks", "ADCLabelsFirstClass",
    "ADCLabelsPeriodicals1", "PntAADCSacks", "Pnt1stClAA",
    "PntNDCASFEntry", "PntNonNDCASFEntry", "NonNDCASFPeriodicals1",
    "MixedADCFlatsStandard2", "MixedADCFlatsPeriodicals2", "OMXEntry2",
    "OMXDestinations2", "PntNDCLabels", "PntASFLabels",
    "PeriodicalZones2",
};

// The labels and images are placed before the menus are built; each one is found later by the name
// given as its first argument.
TMainWindow::TMainWindow(State& state) : StateFrame(state, "Tallymark", 458, 283) {
    TopLabel = addLabel("TopLabel", "", QRect(213, 40, 196, 16), 13, true);
    BottomLabel = addLabel("BottomLabel", "", QRect(205, 192, 228, 46), 13, true);
    Image1 = addImage("Image1", QPoint(6, 43), 200);
    Image2 = addImage("Image2", QPoint(277, 74), 100);
    Stckr = addLabel("Stckr", "", QRect(287, 108, 33, 32), 32, false);
    buildMenus();
}

// Items made with commandItem run through runMenuCommand, which looks up the function registered
// for the same name with setCommand. So each setCommand name must match its item's name exactly.
void TMainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    addProgramMenu("Tallymark", "About2", "Quit");

    QMenu* file = bar->addMenu("File");
    commandItem(file, "PrintPostageStatement1", "Print Postage Statement");
    setCommand("PrintPostageStatement1",
               [this] { runCommand("printing the postage statement", [this] { PrintPostageStatement1Click(state_); }); });
    commandItem(file, "PrintInstructions1", "Print Mail Preparation Instructions");
    commandItem(file, "PrintQualificationReport1", "Print Price Qualification Report");
    commandItem(file, "PntTags1", "Print Tray/Sack Tags");
    setCommand("PrintInstructions1", [this] {
        runCommand("printing the Mail Preparation Instructions", [this] { PrintInstructions1Click(state_); });
    });
    setCommand("PntTags1", [this] { runCommand("printing the tray and sack tags", [this] { PntTags1Click(state_); }); });
    setCommand("PrintQualificationReport1", [this] {
        runCommand("printing the Price Qualification Report", [this] { PrintQualificationReport1Click(state_); });
    });
    file->addSeparator();
    addCommand(file, "pagesetup", "Page Setup", [this] { pagesetupClick(); });

    QMenu* sort = bar->addMenu("Sort Your File");
    commandItem(sort, "SortWizard1", "Sort Wizard");
    sort->addSeparator();
    // The two sorting items are connected straight to member slots, so they bypass the commands_
    // lookup and its not-available message.
    connect(addItem(sort, "SortOneFile", "Sort But Skip Mailing Setup Screens"), &QAction::triggered, this,
            &TMainWindow::SortOneFileClick);
    connect(addItem(sort, "VerifyWOSorting", "Verify Without Sorting"), &QAction::triggered, this,
            &TMainWindow::VerifyWOSortingClick);

    QMenu* settings = bar->addMenu("Settings");
    commandItem(settings, "MailType1", "Mail Categories");
    commandItem(settings, "MailerInformation", "Mailer Information");
    commandItem(settings, "Periodicals1", "Periodicals Settings");
    commandItem(settings, "ExtraParcelServices", "Extra Services for Parcels");
    commandItem(settings, "StatementInfo1", "Statement Information");
    commandItem(settings, "Preferences", "Preferences");
    commandItem(settings, "SetTagFonts1", "Tag Style and Fonts");

    QMenu* rates = bar->addMenu("Postage Rates");
    const char* const runs[][2] = {
        {"StandardRates", "Standard Class Prices"},
        {"FirstClassRates", "First Class Prices"},
        {"PeriodicalRates", "Periodical Class Prices"},
        {"BoundPrintedMatterRates", "Bound Printed Matter Prices"},
        {"ParcelSelectLightweightRates", "Parcel Select Lightweight Prices"},
        {"ExtraServicesPrices", "Extra Parcel Services Prices"}};
    // The row index is cast to PriceRun, so the rows must stay in the order of that enumeration's
    // values 0 to 5.
    for (int i = 0; i < 6; ++i) {
        commandItem(rates, runs[i][0], runs[i][1]);
        setCommand(runs[i][0], [this, i] { showPriceRun(state_, static_cast<PriceRun>(i), this); });
    }
    commandItem(rates, "CompletePriceList", "Complete USPS Price List (Web)");
    setCommand("CompletePriceList", [this] { common::openWebPage(state_.ui(), kPriceListAddress); });

    QMenu* help = bar->addMenu("Instructions/Help");
    // The file name is captured by value, so each help item opens its own page after this function
    // returns.
    auto page = [this](QMenu* m, const char* name, const char* caption, std::string file) {
        commandItem(m, name, caption);
        setCommand(name, [this, file] { helpReader(file); });
    };
    page(help, "Contents1", "Table of Contents", "contents.html");
    QMenu* steps = help->addMenu("Step-by-Step");
    steps->setObjectName("StepbyStep1");
    page(steps, "ForAscii1", "For Comma-sep, Tab-sep (.csv, .txt, .tab)", "ascii.html");
    page(steps, "FordBaseUsers1", "For dBase Files (.dbf)", "dbase.html");
    page(steps, "ForExcelFiles1", "For Excel Files (.xls, .xlsx)", "excel.html");
    page(steps, "ForFilemakerProUsers1", "For Filemaker Pro Files", "fmp.html");
    page(help, "Bulkmail101", "Bulkmail 101", "bulkmail.html");
    help->addSeparator();
    QMenu* lists = help->addMenu("Print Postal Sorting Lists");
    lists->setObjectName("PrintSortingLists1");
    // Kind k uses entry k - 1 of both kSortingListItems and kSortingLists, so the two arrays must
    // list the kinds in the same order.
    for (int kind = 1; kind <= 19; ++kind) {
        const char* name = kSortingListItems[kind - 1];
        commandItem(lists, name, kSortingLists[static_cast<std::size_t>(kind - 1)].menuItem);
        setCommand(name, [this, kind] { PrintListsClick(kind); });
    }
}

QAction* TMainWindow::commandItem(QMenu* menu, const char* name, const char* caption) {
    QAction* a = addItem(menu, name, caption);
    const std::string item = name;
    // The name is copied into a std::string so the connected lambda holds its own text rather than
    // the caller's pointer.
    connect(a, &QAction::triggered, this, [this, item] { runMenuCommand(item); });
    return a;
}

void TMainWindow::runMenuCommand(const std::string& item) {
    QAction* a = action(item.c_str());
    // The caption comes from the action's current text, falling back to the item name when no
    // action has that name.
    const std::string caption = a ? a->text().toStdString() : item;
    auto it = commands_.find(item);
    // A registered but empty function counts as no command, so such an item shows the
    // not-available message instead of running.
    if (it != commands_.end() && it->second) {
        runMenuItem(caption, it->second);
        return;
    }
    common::platform::showInformation(state_.ui(),
                                      "\"" + caption + "\" is not available yet in this version of Tallymark.");
}

void TMainWindow::pagesetupClick() { state_.ui().pageSetup(); }

void TMainWindow::PrintListsClick(int kind) {
    runCommand("printing a postal sorting list", [this, kind] {
        // The fresh-sort flag is cleared before the list is printed, inside the wrapped command.
        state_.freshSortFlag = 0;
        PrintLists(state_, kind);
    });
}

void TMainWindow::endApplication() { EndApplication(state_); }

void TMainWindow::SortOneFileClick() {
    // The free function of the same name is called with the namespace qualifier, so this member
    // does not call itself.
    runCommand("sorting the list", [this] { tallymark::SortOneFileClick(state_, sortHooks_); });
}

void TMainWindow::VerifyWOSortingClick() {
    runCommand("verifying the list", [this] { tallymark::VerifyWOSortingClick(state_, sortHooks_); });
}

}  // namespace tallymark
