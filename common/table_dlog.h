#pragma once
// The sheet selector: shown when a workbook list has more than one sheet; a double-click
// on a sheet's name chooses it, Cancel chooses nothing.

#include "common/platform/form_dialog.h"
#include <string>
#include <vector>

#include "common/platform/ui.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace common {

// What the dialog shows and what the user chose, without widgets.
class TableSelectorModel {
public:
    // FormShow: for a workbook list the captions name sheets and the rows list them
    // (row r holds sheet r + 1); other kinds keep the design texts and an empty grid.
    void formShow(const std::string& kind, const std::vector<std::string>& sheetNames);
    // TablesGridDblClick on row (0-based): false while the dialog stays open (an empty
    // row); true when it closes with that sheet chosen.
    bool doubleClick(int row);
    // CancelBtnClick: closes without a choice.
    void cancel();
    // Closes without a choice because no one is there to make it (an unattended run).
    void leaveUnanswered();

    std::string caption = "Table Selector";
    std::string label1 = "The database you selected has more than one table.";
    std::string label2 = "Double-click on the table you would like to sort:";
    std::vector<std::string> rows;

    // The choice: sheet number from 1 and its name; 0 and "" for none.
    int sheetIndex = 0;
    std::string sheetName;
    // The selector last closed without anyone to answer it.
    bool unanswered = false;

private:
    bool workbook_ = false;
};

class TTableDlog : public common::platform::FormDialog, public platform::ModalDialog, public platform::Confirmable {
    Q_OBJECT
public:
    explicit TTableDlog(QWidget* parent = nullptr);

    TableSelectorModel& model() { return model_; }
    std::string dialogName() const override { return "TTableDlog"; }
    std::string title() const override { return model_.caption; }
    // Shows the model as it stands (the caller ran formShow) and waits for the choice.
    int execModal() override;
    // No one can say which sheet is meant: the run chooses none.
    int confirmUnattended() override;
    std::string unattendedText() const override;

    QTableWidget* TablesGrid = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Shows the model's texts and rows in the widgets.
    void showModel();

public slots:
    void TablesGridDblClick(int row);
    void CancelBtnClick();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    TableSelectorModel model_;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
};

}  // namespace common
