// Builds the sheet selector and its model: sheet names listed, double-click chooses, Cancel none.
#include "common/table_dlog.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/dialog_fit.h"
#include "common/text_records.h"

namespace common {

void TableSelectorModel::formShow(const std::string& kind, const std::vector<std::string>& sheetNames) {
    // Clears any earlier choice and the unanswered flag first, so a reused model never reports a
    // sheet from its last showing.
    cancel();
    rows.clear();
    workbook_ = kind == kKindExcel;
    // For any other kind the rows stay empty, so every double-click is refused and only Cancel
    // closes the dialog.
    if (!workbook_) return;
    caption = "Sheet Selector";
    label1 = "The Excel file you selected has more than one sheet.";
    label2 = "Double-click on the sheet you would like to use:";
    rows = sheetNames;
}

bool TableSelectorModel::doubleClick(int row) {
    // Out-of-range or blank rows return false and the dialog stays open.
    if (row < 0 || row >= static_cast<int>(rows.size()) || rows[row].empty()) return false;
    if (workbook_) {
        // Rows count from 0 and sheets from 1: a double-click on row 2 of "Jan", "Feb", "Mar"
        // gives sheetIndex 3 and sheetName "Mar".
        sheetIndex = row + 1;
        sheetName = rows[row];
    }
    return true;
}

void TableSelectorModel::cancel() {
    sheetIndex = 0;
    sheetName.clear();
    unanswered = false;
}

void TableSelectorModel::leaveUnanswered() {
    // cancel() resets unanswered, so the flag must be set after it, not before.
    cancel();
    unanswered = true;
}

TTableDlog::TTableDlog(QWidget* parent) : FormDialog(parent) {
    setObjectName("TableDlog");
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setWordWrap(true);
    TablesGrid = new QTableWidget(this);
    TablesGrid->setObjectName("TablesGrid");
    TablesGrid->setColumnCount(1);
    TablesGrid->horizontalHeader()->hide();
    TablesGrid->verticalHeader()->hide();
    TablesGrid->horizontalHeader()->setStretchLastSection(true);
    TablesGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TablesGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    TablesGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    // In a dialog a focused button is the default button while it has the focus.
    CancelBtn->setAutoDefault(true);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(TablesGrid);
    layout->addWidget(CancelBtn, 0, Qt::AlignRight);
    // The filter lets eventFilter turn Enter on the grid into a choice.
    TablesGrid->installEventFilter(this);
    // The column is dropped: the grid has one column, and the row alone names the sheet.
    connect(TablesGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { TablesGridDblClick(row); });
    connect(CancelBtn, &QPushButton::clicked, this, &TTableDlog::CancelBtnClick);
    setCancelButton(CancelBtn);
    // Shows the model's design texts until the caller's formShow and execModal replace them.
    showModel();
}

void TTableDlog::showModel() {
    setWindowTitle(QString::fromStdString(model_.caption));
    Label1->setText(QString::fromStdString(model_.label1));
    Label2->setText(QString::fromStdString(model_.label2));
    // setRowCount drops rows beyond the new count, and setItem then gives each remaining row a
    // fresh item, which the table owns.
    TablesGrid->setRowCount(static_cast<int>(model_.rows.size()));
    for (int r = 0; r < static_cast<int>(model_.rows.size()); ++r)
        TablesGrid->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(model_.rows[r])));
}

int TTableDlog::execModal() {
    // The caller fills the model after construction, so it is shown again before the dialog is
    // sized and run.
    showModel();
    fitToText(*this);
    // Returns the code passed to done(): mrOk after a chosen sheet, mrCancel after Cancel.
    return exec();
}

int TTableDlog::confirmUnattended() {
    // No widget is shown: the model holds no choice and has unanswered set, and the caller sees a
    // cancel.
    model_.leaveUnanswered();
    return platform::mrCancel;
}

std::string TTableDlog::unattendedText() const {
    // For example, the two label texts followed by one indented line per row: "...\n...\n  Jan\n
    // Feb".
    std::string text = model_.label1 + "\n" + model_.label2;
    for (const std::string& row : model_.rows) text += "\n  " + row;
    return text;
}

bool TTableDlog::eventFilter(QObject* watched, QEvent* e) {
    // Enter in the grid on a chosen sheet takes it, as a double-click does; otherwise it
    // goes on to the dialog's default button as before.
    if (watched == TablesGrid && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !TablesGrid->selectedItems().isEmpty()) {
            TablesGridDblClick(TablesGrid->currentRow());
            // Returning true consumes the key so the dialog does nothing more with it; the model
            // can still refuse a blank row and leave the dialog open.
            return true;
        }
    }
    return FormDialog::eventFilter(watched, e);
}

void TTableDlog::TablesGridDblClick(int row) {
    // A refused row leaves the dialog open with no result.
    if (model_.doubleClick(row)) done(platform::mrOk);
}

void TTableDlog::CancelBtnClick() {
    // The choice is cleared before closing, so the model never holds a sheet alongside a cancel
    // result.
    model_.cancel();
    done(platform::mrCancel);
}

}  // namespace common
