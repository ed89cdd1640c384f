#pragma once
// The Field Identification dialog: shows a VerifyModel and forwards the user's actions.

#include "common/platform/form_dialog.h"
#include <QLabel>
#include <array>

#include "common/field_dialog.h"
#include "common/platform/ui.h"
#include "tallymark/listio/verify_model.h"

class QComboBox;
class QPushButton;

namespace tallymark {

class TVerifyDlog : public common::platform::FormDialog,
                    public common::platform::ModalDialog,
                    public common::platform::Confirmable,
                    public common::FieldChoiceBoxes<kVerifyBoxCount> {
    Q_OBJECT
public:
    TVerifyDlog(VerifyModel& model, QWidget* parent = nullptr);

    VerifyModel& model() { return model_; }
    std::string dialogName() const override { return "TVerifyDlog"; }
    // Its title until the list's path takes its place.
    std::string title() const override { return kTitle; }
    static constexpr const char* kTitle = "Field Identification";
    // Shows the model (the caller ran its formShow) and returns OK or Cancel.
    int execModal() override;
    // OK on the columns as they stand; a refusal cancels, as no one can correct them.
    int confirmUnattended() override;
    // Shows the model's current state in the widgets.
    void showModel();

    QLabel* fileTypeLabel = nullptr;
    QLabel* CurrentRecordLabel = nullptr;
    QPushButton* prevbtn = nullptr;
    QPushButton* nextBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* ClearBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* OKBtn = nullptr;

private:
    VerifyModel& model_;
};

}  // namespace tallymark
