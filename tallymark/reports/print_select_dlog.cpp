// Lays out the print-selection dialog and passes the user's actions to its model.
#include "tallymark/reports/print_select_dlog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/platform/printer.h"

namespace tallymark {

namespace {
// Builds the print-selection dialog from Qt widgets and keeps it in step with a PrintSelectModel.
// The constructor creates the four group boxes and the buttons, arranges them, and connects the
// controls. Each handler passes the action to the model, then showModel repaints every widget from
// the model's fields, so the model decides visibility, checks, lists and captions. execModal shows
// the model once before exec, and Print copies the report checkboxes and the copy choice back into
// the model through readBack before accepting.
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// The widgets must exist before arrange places them and connectControls wires them.
TPrintSelectDlog::TPrintSelectDlog(PrintSelectModel& model, QWidget* parent) : FormDialog(parent), model_(model) {
    setObjectName("PrintSelectDlog");
    // CustomizeWindowHint with only WindowTitleHint gives a title bar without the usual window
    // buttons, and the dialog keeps a fixed size.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    makePrinterGroup();
    makeReportGroup();
    makeRangeGroup();
    makeCopiesGroup();
    makeButtons();
    arrange();
    connectControls();
}

void TPrintSelectDlog::makePrinterGroup() {
    PrinterSelect = new QGroupBox("Printer", this);
    auto* ps = new QVBoxLayout(PrinterSelect);
    printerName = new QLabel(PrinterSelect);
    printerlist = new QComboBox(PrinterSelect);
    // Up to 20 printers are shown before the list scrolls.
    printerlist->setMaxVisibleItems(20);
    setupbtn = new QPushButton("Print Setup", PrinterSelect);
    ps->addWidget(printerName);
    ps->addWidget(printerlist);
    ps->addWidget(setupbtn);
}

void TPrintSelectDlog::makeReportGroup() {
    ReportSelect = new QGroupBox("Select the Reports to Print", this);
    ReportSelect->setObjectName("ReportSelect");
    auto* rs = new QVBoxLayout(ReportSelect);
    statement = new QCheckBox("Postage Statement", ReportSelect);
    statement->setObjectName("statement");
    SortReport = new QCheckBox("Mail Preparation Instructions", ReportSelect);
    SortReport->setObjectName("SortReport");
    QualReport = new QCheckBox("Price Qualification Report", ReportSelect);
    QualReport->setObjectName("QualReport");
    TagReport = new QCheckBox("Tray/Sack Tags", ReportSelect);
    TagReport->setObjectName("TagReport");
    NoQualLabel = new QLabel("No qualification report or sack tags are used for First Class parcel mailings.",
                             ReportSelect);
    NoQualLabel->setObjectName("NoQualLabel");
    NoQualLabel->setWordWrap(true);
    for (QWidget* w : {static_cast<QWidget*>(statement), static_cast<QWidget*>(SortReport),
                       static_cast<QWidget*>(QualReport), static_cast<QWidget*>(TagReport),
                       static_cast<QWidget*>(NoQualLabel)})
        rs->addWidget(w);
}

void TPrintSelectDlog::makeRangeGroup() {
    PrintRange = new QGroupBox("Print Range", this);
    auto* pr = new QGridLayout(PrintRange);
    AllPages = new QRadioButton("All pages", PrintRange);
    SomePages = new QRadioButton("Pages from:", PrintRange);
    FromPage = new QLineEdit(PrintRange);
    ToPage = new QLineEdit(PrintRange);
    for (QLineEdit* e : {FromPage, ToPage})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
    // "All pages" spans the four columns of row 0; row 1 holds "Pages from", both fields and
    // "to:".
    pr->addWidget(AllPages, 0, 0, 1, 4);
    pr->addWidget(SomePages, 1, 0);
    pr->addWidget(FromPage, 1, 1);
    pr->addWidget(new QLabel("to:", PrintRange), 1, 2);
    pr->addWidget(ToPage, 1, 3);
}

void TPrintSelectDlog::makeCopiesGroup() {
    CopyBox = new QGroupBox("Copies", this);
    auto* cb = new QVBoxLayout(CopyBox);
    Copies = new QComboBox(CopyBox);
    cb->addWidget(new QLabel("Number of copies:", CopyBox));
    cb->addWidget(Copies);
}

// The PDF warning and the Cancel and Print buttons, Print the default.
void TPrintSelectDlog::makeButtons() {
    // Printed to a file, each report of the batch goes into a file of its own.
    pdfwarninglabel = new QLabel(
        QString::fromStdString("If you choose more than one report and want to create pdfs, please use \"" +
                               common::platform::printToFileChoice() +
                               "\" when the next print screen appears: each report is saved in a file of its own, "
                               "named after the report, in the folder you choose. "),
        this);
    pdfwarninglabel->setObjectName("pdfwarninglabel");
    pdfwarninglabel->setWordWrap(true);

    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    OKBtn = new QPushButton("Print", this);
    OKBtn->setObjectName("OKBtn");
    // Qt makes a focused push button the default while it has the focus.
    for (QPushButton* b : {CancelBtn, OKBtn, setupbtn}) b->setAutoDefault(true);
    // Print stays the default button whenever no other button has the focus.
    OKBtn->setDefault(true);
}

// The groups two by two, the PDF warning over the copies, the buttons below on the right.
void TPrintSelectDlog::arrange() {
    auto* grid = new QGridLayout;
    grid->addWidget(PrinterSelect, 0, 0);
    grid->addWidget(ReportSelect, 0, 1);
    grid->addWidget(PrintRange, 1, 0);
    grid->addWidget(CopyBox, 1, 1);
    // The warning shares grid cell (1,1) with CopyBox; the model's visibility flags decide which
    // of them shows.
    grid->addWidget(pdfwarninglabel, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelBtn);
    buttons->addSpacing(40);
    buttons->addWidget(OKBtn);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttons);
    // The dialog's fixed size follows its content, so groups hidden by the model shrink it.
    top->setSizeConstraint(QLayout::SetFixedSize);
    // A minimum width of one phrase stops the word-wrapped label from collapsing to a narrow
    // column.
    pdfwarninglabel->setMinimumWidth(fontMetrics().horizontalAdvance("If you choose more than one report"));
}

void TPrintSelectDlog::connectControls() {
    connect(AllPages, &QRadioButton::clicked, this, [this] {
        model_.AllPagesClick();
        showModel();
    });
    connect(SomePages, &QRadioButton::clicked, this, [this] {
        model_.SomePagesClick();
        showModel();
    });
    // textEdited fires only on user edits, not on setText, so showModel's own updates do not loop
    // back into the model.
    connect(FromPage, &QLineEdit::textEdited, this, [this](const QString& t) {
        model_.FromPageTyping(t.toStdString());
        showModel();
    });
    connect(ToPage, &QLineEdit::textEdited, this, [this](const QString& t) {
        model_.ToPageTyping(t.toStdString());
        showModel();
    });
    connect(setupbtn, &QPushButton::clicked, this, [this] {
        model_.setupbtnClick(common::platform::defaultPrinterName());
        showModel();
    });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(common::platform::mrCancel); });
    setCancelButton(CancelBtn);
    // readBack runs before accept, so the model holds the final checks and copy choice when the
    // dialog closes.
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        readBack();
        accept();
    });
}

void TPrintSelectDlog::showModel() {
    const PrintSelectModel& m = model_;
    setWindowTitle(q(m.caption));
    PrinterSelect->setVisible(m.PrinterSelectVisible);
    printerName->setVisible(m.printerNameVisible);
    printerName->setText(q(m.printerName));
    setupbtn->setVisible(m.setupbtnVisible);
    printerlist->setVisible(m.printerlistVisible);
    // Both lists are rebuilt on every repaint and their current index is then set from the model.
    printerlist->clear();
    for (const auto& p : m.printerlist) printerlist->addItem(q(p));
    printerlist->setCurrentIndex(m.printerIndex);
    PrintRange->setVisible(m.PrintRangeVisible);
    AllPages->setChecked(m.AllPages);
    SomePages->setChecked(m.SomePages);
    // The text is replaced only when it differs, so a value the model keeps as typed does not move
    // the cursor.
    if (FromPage->text() != q(m.FromPage)) FromPage->setText(q(m.FromPage));
    if (ToPage->text() != q(m.ToPage)) ToPage->setText(q(m.ToPage));
    CopyBox->setVisible(m.CopyBoxVisible);
    Copies->clear();
    for (const auto& c : m.Copies) Copies->addItem(q(c));
    Copies->setCurrentIndex(m.copiesIndex);
    ReportSelect->setVisible(m.ReportSelectVisible);
    statement->setChecked(m.statement);
    SortReport->setVisible(m.SortReportVisible);
    SortReport->setChecked(m.SortReport);
    QualReport->setVisible(m.QualReportVisible);
    QualReport->setChecked(m.QualReport);
    TagReport->setVisible(m.TagReportVisible);
    TagReport->setChecked(m.TagReport);
    NoQualLabel->setVisible(m.NoQualLabelVisible);
    pdfwarninglabel->setVisible(m.pdfwarninglabelVisible);
    CancelBtn->setText(q(m.CancelBtnCaption));
}

// Only the report checks and the copy choice are read here; the page range and printer reach the
// model through the handlers as they change.
void TPrintSelectDlog::readBack() {
    model_.statement = statement->isChecked();
    model_.SortReport = SortReport->isChecked();
    model_.QualReport = QualReport->isChecked();
    model_.TagReport = TagReport->isChecked();
    model_.copiesIndex = Copies->currentIndex();
}

// The model is shown before exec so the dialog opens in its state; Accepted maps to mrOk and any
// other result to mrCancel.
int TPrintSelectDlog::execModal() {
    showModel();
    OKBtn->setFocus();
    return exec() == QDialog::Accepted ? common::platform::mrOk : common::platform::mrCancel;
}

}  // namespace tallymark
