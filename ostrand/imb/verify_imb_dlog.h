#pragma once
// The field identification dialog of a barcoding run: shows a VerifyImbModel and
// forwards the user's choices.

#include "common/platform/form_dialog.h"
#include <QLabel>
#include <array>
#include <vector>

#include "common/field_dialog.h"
#include "common/platform/ui.h"
#include "ostrand/imb/dialog_support.h"
#include "ostrand/imb/verify_imb_model.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;

namespace ostrand {

class TVerifyIMBDlog : public common::platform::FormDialog,
                       public common::platform::ModalDialog,
                       public Confirmable,
                       public common::FieldChoiceBoxes<kVerifyImbBoxCount> {
    Q_OBJECT
public:
    explicit TVerifyIMBDlog(VerifyImbModel& model, QWidget* parent = nullptr);

    VerifyImbModel& model() { return model_; }
    std::string dialogName() const override { return "TVerifyIMBDlog"; }
    // Its heading: the title bar shows the list's path.
    std::string title() const override { return kTitle; }
    static constexpr const char* kTitle = "Field Identification for this File";
    // Shows the model (the caller ran its FormShow) and waits for Finish or Cancel.
    int execModal() override;
    int confirmUnattended() override;
    void showModel();

    QLabel* fileTypeLabel = nullptr;
    QLabel* CurrentRecordLabel = nullptr;
    QLabel* barcodeBlank = nullptr;
    QLabel* OutfieldsLabel = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* prevbtn = nullptr;
    QPushButton* nextbtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* ClearBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* okBtn = nullptr;

private:
    void styleDialog();
    // The title and the explanations above the boxes, top to bottom.
    std::vector<QWidget*> introduction();
    QGroupBox* readGroup();
    QGroupBox* writeGroup();
    QGroupBox* recordSelector();
    QHBoxLayout* commandButtons();
    // A box with its caption beside it, or on the whole row above it.
    void placeBox(const common::FieldBoxDef& def, int row, bool captionAbove, QWidget* group, QGridLayout* grid);

    VerifyImbModel& model_;
};

}  // namespace ostrand
