#pragma once
// The print-selection dialog: shows a PrintSelectModel and forwards the user's actions.

#include "common/platform/form_dialog.h"

#include "common/platform/ui.h"
#include "tallymark/reports/print_select_model.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tallymark {

class TPrintSelectDlog : public common::platform::FormDialog, public common::platform::ModalDialog {
    Q_OBJECT
public:
    explicit TPrintSelectDlog(PrintSelectModel& model, QWidget* parent = nullptr);

    PrintSelectModel& model() { return model_; }
    std::string dialogName() const override { return "TPrintSelectDlog"; }
    std::string title() const override { return model_.caption; }
    // Shows the model (the caller ran its FormShow); OK when Print was clicked.
    int execModal() override;
    void showModel();

    QGroupBox *PrinterSelect = nullptr, *PrintRange = nullptr, *CopyBox = nullptr, *ReportSelect = nullptr;
    QLabel* printerName = nullptr;
    QComboBox* printerlist = nullptr;
    QPushButton* setupbtn = nullptr;
    QRadioButton *AllPages = nullptr, *SomePages = nullptr;
    QLineEdit *FromPage = nullptr, *ToPage = nullptr;
    QComboBox* Copies = nullptr;
    QCheckBox *statement = nullptr, *SortReport = nullptr, *QualReport = nullptr, *TagReport = nullptr;
    QLabel *NoQualLabel = nullptr, *pdfwarninglabel = nullptr;
    QPushButton *CancelBtn = nullptr, *OKBtn = nullptr;

private:
    // The controls, group by group, then their arrangement and their events.
    void makePrinterGroup();
    void makeReportGroup();
    void makeRangeGroup();
    void makeCopiesGroup();
    void makeButtons();
    void arrange();
    void connectControls();
    // Widgets back into the model before the dialog closes.
    void readBack();
    PrintSelectModel& model_;
};

}  // namespace tallymark
