#include "tallymark/startup/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

#include "tallymark/prices/price_dialogs.h"
#include "tallymark/startup/shared_tables.h"
#include "tallymark/statements/statement3602_dlog.h"

namespace tallymark {

TMainWindow::TMainWindow(State& state) : ProgressWindow("Tallymark", 458, 283), state_(state) {
    TopLabel = addLabel("TopLabel", "", QRect(213, 40, 196, 16), 13, true);
    BottomLabel = addLabel("BottomLabel", "", QRect(205, 192, 228, 46), 13, true);
    Image1 = addImage("Image1", QPoint(6, 43), 200);
    Image2 = addImage("Image2", QPoint(277, 74), 100);
    Stckr = addLabel("Stckr", "", QRect(287, 108, 33, 32), 32, false);
    statement3602Model_ = std::make_unique<Statement3602Model>(state_);
    auto* dlog3602 = new Tstatement3602dlog(*statement3602Model_, this);
    statementDialogs_ = {statement3602Model_.get(), dlog3602};
    buildMenus();
}

TMainWindow::~TMainWindow() = default;

void TMainWindow::StatementInfo1Click() { StatementInformationCaller(state_, statementDialogs_, 0); }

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
    connect(addItem(settings, "StatementInfo1", "Statement Information"), &QAction::triggered, this,
            &TMainWindow::StatementInfo1Click);
    addItem(settings, "Preferences", "Preferences");
    addItem(settings, "SetTagFonts1", "Tag Style and Fonts");

    QMenu* rates = bar->addMenu("Postage Rates");
    const std::pair<const char*, const char*> runs[] = {
        {"StandardRates", "Standard Class Prices"},
        {"FirstClassRates", "First Class Prices"},
        {"PeriodicalRates", "Periodical Class Prices"},
        {"BoundPrintedMatterRates", "Bound Printed Matter Prices"},
        {"ParcelSelectLightweightRates", "Parcel Select Lightweight Prices"},
        {"ExtraServicesPrices", "Extra Parcel Services Prices"}};
    for (int i = 0; i < 6; ++i)
        connect(addItem(rates, runs[i].first, runs[i].second), &QAction::triggered, this,
                [this, i] { showPriceRun(state_, static_cast<PriceRun>(i), this); });
    connect(addItem(rates, "CompletePriceList", "Complete USPS Price List (Web)"), &QAction::triggered, this,
            [this] { openUspsPriceList(state_); });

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
}

void TMainWindow::helpReader(const std::string& page) { state_.ui().openUrl(state_.folders.HelpFolder + page); }

void TMainWindow::About2Click() {
    state_.welcomeTag = 1;
    emit aboutRequested();
}

void TMainWindow::SortOneFileClick() {
    runCommand([this] { tallymark::SortOneFileClick(state_, sortHooks_); });
}

void TMainWindow::VerifyWOSortingClick() {
    runCommand([this] { tallymark::VerifyWOSortingClick(state_, sortHooks_); });
}

void TMainWindow::QuitClick() {
    quitWhenIdle([this] { EndApplication(state_); });
}

void TMainWindow::closeEvent(QCloseEvent* e) {
    QuitClick();
    // The window stays while a run still uses it; the program ends after the run.
    if (commandRunning())
        e->ignore();
    else
        e->accept();
}

}  // namespace tallymark
