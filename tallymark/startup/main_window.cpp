#include "tallymark/startup/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QVBoxLayout>

#include "tallymark/startup/shared_tables.h"

namespace tallymark {

namespace {
using common::kTeal;
constexpr double kScale = 1.333;

QLabel* progressLabel(QWidget* parent, const char* name, int points) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(points);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet("color: white;");
    l->hide();
    return l;
}

QLabel* imageLabel(QWidget* parent, const char* name, int size) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    QPixmap pm(size, size);
    pm.fill(kTeal);
    l->setPixmap(pm);
    l->setFixedSize(size, size);
    l->hide();
    return l;
}
}  // namespace

TMainWindow::TMainWindow(State& state) : state_(state) {
    setObjectName("MainWindow");
    setWindowTitle("Tallymark");
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    auto* central = new QWidget(this);
    central->setObjectName("Layout1");
    central->setAutoFillBackground(true);
    QPalette pal = central->palette();
    pal.setColor(QPalette::Window, kTeal);
    central->setPalette(pal);
    auto* layout = new QVBoxLayout(central);
    TopLabel = progressLabel(central, "TopLabel", 13);
    Image1 = imageLabel(central, "Image1", 200);
    Image2 = imageLabel(central, "Image2", 100);
    Stckr = progressLabel(central, "Stckr", 32);
    Stckr->setStyleSheet("");
    BottomLabel = progressLabel(central, "BottomLabel", 13);
    layout->addWidget(TopLabel);
    layout->addWidget(Image1, 0, Qt::AlignCenter);
    layout->addWidget(Image2, 0, Qt::AlignCenter);
    layout->addWidget(Stckr);
    layout->addWidget(BottomLabel);
    setCentralWidget(central);
    resize(static_cast<int>(458 * kScale + 0.5), static_cast<int>(283 * kScale + 0.5));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    buildMenus();
}

QAction* TMainWindow::addItem(QMenu* menu, const char* objectName, const char* caption) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(objectName);
    return a;
}

QAction* TMainWindow::action(const QString& objectName) const { return findChild<QAction*>(objectName); }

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
    addItem(sort, "SortOneFile", "Sort But Skip Mailing Setup Screens");
    addItem(sort, "VerifyWOSorting", "Verify Without Sorting");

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
}

void WindowProgress::refresh() {
    auto label = [](QLabel* w, const Label& l) {
        w->setText(QString::fromStdString(l.text));
        w->setVisible(l.visible);
    };
    label(window_.TopLabel, TopLabel);
    label(window_.BottomLabel, BottomLabel);
    label(window_.Stckr, Stckr);
    window_.Image1->setPixmap(QPixmap::fromImage(Image1));
    window_.Image1->setVisible(image1Visible);
    window_.Image2->setPixmap(QPixmap::fromImage(Image2));
    window_.Image2->setVisible(image2Visible);
    if (busyCursor)
        window_.setCursor(Qt::WaitCursor);
    else
        window_.unsetCursor();
    // Without a global menu bar the menus live in this window, so it stays open between
    // runs with only its progress controls hidden.
    window_.setVisible(windowVisible || !TMainWindow::globalMenuBar());
}

bool TMainWindow::globalMenuBar() {
#ifdef Q_OS_MACOS
    return true;
#else
    return false;
#endif
}

void TMainWindow::quitApplication() { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); }

void TMainWindow::helpReader(const std::string& page) { state_.ui().openUrl(state_.folders.HelpFolder + page); }

void TMainWindow::About2Click() {
    state_.welcomeTag = 1;
    emit aboutRequested();
}

void TMainWindow::QuitClick() { EndApplication(state_); }

void TMainWindow::pagesetupClick() {
    QPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch);
    QPageSetupDialog dlg(&printer, this);
    dlg.exec();
}

void TMainWindow::closeEvent(QCloseEvent* e) {
    EndApplication(state_);
    e->accept();
}

}  // namespace tallymark
