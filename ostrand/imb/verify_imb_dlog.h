#pragma once
// The field identification dialog of a barcoding run: shows a VerifyImbModel and
// forwards the user's choices.

#include "common/platform/form_dialog.h"
#include <QLabel>
#include <array>

#include "common/field_dialog.h"
#include "common/platform/ui.h"
#include "ostrand/imb/dialog_support.h"
#include "ostrand/imb/verify_imb_model.h"

class QComboBox;
class QGroupBox;

namespace ostrand {

class TVerifyIMBDlog : public common::platform::FormDialog, public common::platform::ModalDialog, public Confirmable {
    Q_OBJECT
public:
    explicit TVerifyIMBDlog(VerifyImbModel& model, QWidget* parent = nullptr);

    VerifyImbModel& model() { return model_; }
    std::string dialogName() const override { return "TVerifyIMBDlog"; }
    // Shows the model (the caller ran its FormShow) and waits for Finish or Cancel.
    int execModal() override;
    int confirmUnattended() override;
    void showModel();

    std::array<QComboBox*, kVerifyImbBoxCount> boxes{};
    std::array<common::ClearLabel*, kVerifyImbBoxCount> labels{};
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
    VerifyImbModel& model_;
};

}  // namespace ostrand
