/*
 * Builds Ostrand's main window: a teal central area holding two hidden progress labels and two
 * image labels, and a menu bar whose items forward to this window's slots. The About, Quit, Page
 * Setup and the two barcode commands are connected here. The four tag and placard items are
 * created but not connected. The help items open pages from the shared State's help folder.
 * WindowProgress copies its progress model into the same label widgets, so the window doubles as
 * the run's progress display. Quit and closing the window both go through EndApplication on the
 * shared State.
 */
#include "ostrand/imb/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>

#include "ostrand/imb/commands.h"
#include "ostrand/imb/startup.h"

namespace ostrand {

namespace {

// Layout units are scaled by 1.333 and rounded to the nearest pixel; e.g. the window's 472 by 251
// becomes 629.2 + 0.5 → 629 by 334.6 + 0.5 → 335.
constexpr double kScale = 1.333;
int scaled(int units) { return static_cast<int>(units * kScale + 0.5); }

// Labels start hidden and show only when a progress refresh sets them visible; white bold text is
// set so it reads on the teal background.
QLabel* progressLabel(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(13);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setStyleSheet("color: white;");
    l->setGeometry(scaled(x), scaled(y), scaled(w), scaled(h));
    l->hide();
    return l;
}

// Only the position is scaled; the pixmap and label keep `size` pixels, so Image1 is 200 pixels
// square at any scale.
QLabel* imageLabel(QWidget* parent, const char* name, int x, int y, int size) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    QPixmap pm(size, size);
    pm.fill(common::kTeal);
    l->setPixmap(pm);
    l->setGeometry(scaled(x), scaled(y), size, size);
    return l;
}

}  // namespace

TMainWindow::TMainWindow(State& state) : state_(state) {
    setObjectName("MainWindow");
    setWindowTitle("Ostrand");
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    auto* central = new QWidget(this);
    central->setObjectName("Layout1");
    // Auto-fill is needed for the palette's window colour to be painted at all.
    central->setAutoFillBackground(true);
    QPalette pal = central->palette();
    pal.setColor(QPalette::Window, common::kTeal);
    central->setPalette(pal);
    TopLabel = progressLabel(central, "TopLabel", "Calculating Barcodes For", 240, 32, 196, 16);
    BottomLabel = progressLabel(central, "BottomLabel", "", 224, 171, 228, 46);
    Image1 = imageLabel(central, "Image1", 6, 49, 200);
    Image2 = imageLabel(central, "Image2", 288, 74, 100);
    // Image2 stays hidden until a refresh sets image2Visible.
    Image2->hide();
    setCentralWidget(central);
    resize(scaled(472), scaled(251));
    buildMenus();
}

// The object name is what action() later looks the item up by.
QAction* TMainWindow::addItem(QMenu* menu, const char* objectName, const char* caption) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(objectName);
    return a;
}

// findChild gives nullptr when no action has that object name.
QAction* TMainWindow::action(const QString& objectName) const { return findChild<QAction*>(objectName); }

void TMainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* app = bar->addMenu("Ostrand");
    QAction* about = addItem(app, "About2", "About Ostrand");
    // The About and Quit roles let Qt move these items into the platform's application menu where
    // there is one.
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, &TMainWindow::About2Click);
    QAction* quit = addItem(app, "Quit1", "Quit");
    quit->setShortcut(QKeySequence::Quit);
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, this, &TMainWindow::Quit1Click);

    QMenu* file = bar->addMenu("File");
    connect(addItem(file, "pagesetup", "Page Setup"), &QAction::triggered, this, &TMainWindow::pagesetupClick);

    QMenu* barcodes = bar->addMenu("Barcodes For Addresses");
    connect(addItem(barcodes, "AddBarcodestoaFile1", "Add Barcodes to a File of Addresses"), &QAction::triggered,
            this, &TMainWindow::AddBarcodestoaFile1Click);
    connect(addItem(barcodes, "OneAddressataTime1", "Create a Single Reply Mail Barcode"), &QAction::triggered, this,
            &TMainWindow::OneAddressataTime1Click);

    // The tag and placard commands belong to the tags subsystem.
    QMenu* tags = bar->addMenu("Barcoded Tags/Placards");
    // No slot is connected to these four items in this window.
    addItem(tags, "StandardTags1", "Create and Print Traditional Tags");
    addItem(tags, "IntelligentTags1", "Create and Print Intelligent Mail Tags");
    addItem(tags, "ContainerPlacards1", "Create and Print Container Placards");
    addItem(tags, "SetTagFonts1", "Set Tag Size and Fonts");

    QMenu* help = bar->addMenu("Instructions/Help");
    // The page name is copied into a std::string captured by value, so each connection keeps its
    // own copy of it.
    auto page = [this](QAction* a, const char* name) {
        const std::string p = name;
        connect(a, &QAction::triggered, this, [this, p] { helpReader(p); });
    };
    page(addItem(help, "Contents1", "Table of Contents"), "contents.html");
    QMenu* steps = help->addMenu("Step-by-Step");
    steps->setObjectName("StepbyStep1");
    page(addItem(steps, "ForAsciiCsvMailMergeorOtherTextFiles1", "For Comma-sep, Tab-sep (.csv, .txt, .tab) "),
         "ascii.html");
    page(addItem(steps, "FordBaseFiles1", "For dBase Files (.dbf)"), "dbase.html");
    page(addItem(steps, "ForExcelWorksheets1", "For Excel Worksheets"), "excel.html");
    page(addItem(steps, "ForFilemakerProFiles1", "For Filemaker Pro Users"), "fmp.html");
    page(addItem(help, "Bulkmail101", "Bulkmail 101"), "bulkmail.html");
}

// Image1 is always shown; Image2, the cursor and the window follow the model's flags, with the
// window's visibility applied last.
void WindowProgress::refresh() {
    auto label = [](QLabel* w, const Label& l) {
        w->setText(QString::fromStdString(l.text));
        w->setVisible(l.visible);
    };
    label(window_.TopLabel, TopLabel);
    label(window_.BottomLabel, BottomLabel);
    window_.Image1->setPixmap(QPixmap::fromImage(Image1));
    window_.Image1->setVisible(true);
    window_.Image2->setPixmap(QPixmap::fromImage(Image2));
    window_.Image2->setVisible(image2Visible);
    if (busyCursor)
        window_.setCursor(Qt::WaitCursor);
    else
        window_.unsetCursor();
    window_.setVisible(windowVisible);
}

// Queued, so the quit runs once control returns to the event loop rather than inside the current
// handler.
void TMainWindow::quitApplication() { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); }

// HelpFolder is joined to the page as is, so it has to end in a path separator.
void TMainWindow::helpReader(const std::string& page) { state_.ui().openUrl(state_.folders.HelpFolder + page); }

void TMainWindow::About2Click() {
    // welcomeTag is set before the signal so whatever handles aboutRequested sees it.
    state_.welcomeTag = 1;
    emit aboutRequested();
}

void TMainWindow::Quit1Click() { EndApplication(state_); }

// The printer is made afresh each time, so the dialog always opens on Letter with one-inch
// margins, and what is chosen lives only in this local printer.
void TMainWindow::pagesetupClick() {
    QPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch);
    QPageSetupDialog dlg(&printer, this);
    dlg.exec();
}

void TMainWindow::AddBarcodestoaFile1Click() { ostrand::AddBarcodestoaFile1Click(state_); }

void TMainWindow::OneAddressataTime1Click() { ostrand::OneAddressataTime1Click(state_); }

void TMainWindow::closeEvent(QCloseEvent* e) {
    // EndApplication runs before the event is accepted, the same path as the Quit item.
    EndApplication(state_);
    e->accept();
}

}  // namespace ostrand
