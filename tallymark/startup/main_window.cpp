#include "tallymark/startup/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

#include "tallymark/reports/sorting_lists.h"
#include "tallymark/startup/shared_tables.h"

namespace tallymark {

namespace {
// The menu items of the sorting lists, kinds 1 to 19.
const char* const kSortingListHandlers[] = {
    "Pnt3DigitSacks",         "PntSchemeSacks",         "N3digitSchemeBundles2",  "PntSCFSacks",
    "PntADCSacks",            "ADCLabelsFirstClass",    "ADCLabelsPeriodicals1",  "PntAADCSacks",
    "Pnt1stClAA",             "PntNDCASFEntry",         "PntNonNDCASFEntry",      "NonNDCASFPeriodicals1",
    "MixedADCFlatsStandard2", "MixedADCFlatsPeriodicals2", "OMXEntry2",           "OMXDestinations2",
    "PntNDCLabels",           "PntASFLabels",           "PeriodicalZones2"};
}  // namespace

TMainWindow::TMainWindow(State& state) : ProgressWindow("Tallymark", 458, 283), state_(state) {
    TopLabel = addLabel("TopLabel", "", QRect(213, 40, 196, 16), 13, true);
    BottomLabel = addLabel("BottomLabel", "", QRect(205, 192, 228, 46), 13, true);
    Image1 = addImage("Image1", QPoint(6, 43), 200);
    Image2 = addImage("Image2", QPoint(277, 74), 100);
    Stckr = addLabel("Stckr", "", QRect(287, 108, 33, 32), 32, false);
    buildMenus();
}

void TMainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* app = bar->addMenu("Tallymark");
    QAction* about = addItem(app, "About2", "About Tallymark");
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, &TMainWindow::About2Click);
    QAction* quit = addItem(app, "Quit", "Quit");
    quit->setShortcut(QKeySequence::Quit);
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, this, &TMainWindow::QuitClick);

    QMenu* file = bar->addMenu("File");
    addItem(file, "PrintPostageStatement1", "Print Postage Statement");
    addItem(file, "PrintInstructions1", "Print Mail Preparation Instructions");
    addItem(file, "PrintQualificationReport1", "Print Price Qualification Report");
    addItem(file, "PntTags1", "Print Tray/Sack Tags");
    file->addSeparator();
    connect(addItem(file, "pagesetup", "Page Setup"), &QAction::triggered, this, &TMainWindow::pagesetupClick);

    QMenu* sort = bar->addMenu("Sort Your File");
    addItem(sort, "SortWizard1", "Sort Wizard");
    sort->addSeparator();
    connect(addItem(sort, "SortOneFile", "Sort But Skip Mailing Setup Screens"), &QAction::triggered, this,
            &TMainWindow::SortOneFileClick);
    connect(addItem(sort, "VerifyWOSorting", "Verify Without Sorting"), &QAction::triggered, this,
            &TMainWindow::VerifyWOSortingClick);

    QMenu* settings = bar->addMenu("Settings");
    addItem(settings, "MailType1", "Mail Categories");
    addItem(settings, "MailerInformation", "Mailer Information");
    addItem(settings, "Periodicals1", "Periodicals Settings");
    addItem(settings, "ExtraParcelServices", "Extra Services for Parcels");
    addItem(settings, "StatementInfo1", "Statement Information");
    addItem(settings, "Preferences", "Preferences");
    addItem(settings, "SetTagFonts1", "Tag Style and Fonts");

    QMenu* rates = bar->addMenu("Postage Rates");
    addItem(rates, "StandardRates", "Standard Class Prices");
    addItem(rates, "FirstClassRates", "First Class Prices");
    addItem(rates, "PeriodicalRates", "Periodical Class Prices");
    addItem(rates, "BoundPrintedMatterRates", "Bound Printed Matter Prices");
    addItem(rates, "ParcelSelectLightweightRates", "Parcel Select Lightweight Prices");
    addItem(rates, "ExtraServicesPrices", "Extra Parcel Services Prices");
    addItem(rates, "CompletePriceList", "Complete USPS Price List (Web)");

    QMenu* help = bar->addMenu("Instructions/Help");
    addItem(help, "Contents1", "Table of Contents");
    QMenu* steps = help->addMenu("Step-by-Step");
    steps->setObjectName("StepbyStep1");
    addItem(steps, "ForAscii1", "For Comma-sep, Tab-sep (.csv, .txt, .tab)");
    addItem(steps, "FordBaseUsers1", "For dBase Files (.dbf)");
    addItem(steps, "ForExcelFiles1", "For Excel Files (.xls, .xlsx)");
    addItem(steps, "ForFilemakerProUsers1", "For Filemaker Pro Files");
    addItem(help, "Bulkmail101", "Bulkmail 101");
    help->addSeparator();
    QMenu* lists = help->addMenu("Print Postal Sorting Lists");
    lists->setObjectName("PrintSortingLists1");
    for (int kind = 1; kind <= static_cast<int>(kSortingLists.size()); ++kind)
        connect(addItem(lists, kSortingListHandlers[kind - 1], kSortingLists[kind - 1].menuItem), &QAction::triggered,
                this, [this, kind] { PrintListsClick(kind); });
}

void TMainWindow::pagesetupClick() {
    if (state_.services.printer)
        state_.ui().pageSetup(*state_.services.printer);
    else
        showPageSetup();
}

void TMainWindow::PrintListsClick(int kind) {
    if (running_) return;
    running_ = true;
    state_.freshSortFlag = 0;
    PrintLists(state_, kind);
    running_ = false;
}

void TMainWindow::helpReader(const std::string& page) { state_.ui().openUrl(state_.folders.HelpFolder + page); }

void TMainWindow::About2Click() {
    state_.welcomeTag = 1;
    emit aboutRequested();
}

void TMainWindow::SortOneFileClick() {
    if (running_) return;
    running_ = true;
    tallymark::SortOneFileClick(state_, sortHooks_);
    running_ = false;
}

void TMainWindow::VerifyWOSortingClick() {
    if (running_) return;
    running_ = true;
    tallymark::VerifyWOSortingClick(state_, sortHooks_);
    running_ = false;
}

void TMainWindow::QuitClick() { EndApplication(state_); }

void TMainWindow::closeEvent(QCloseEvent* e) {
    EndApplication(state_);
    e->accept();
}

}  // namespace tallymark
