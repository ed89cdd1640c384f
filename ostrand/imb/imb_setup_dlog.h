#pragma once
// The Intelligent Barcode Setup dialog: shows an ImbSetupModel and forwards the user's
// clicks and typing to it.

#include "common/platform/form_dialog.h"
#include <array>

#include "common/platform/ui.h"
#include "ostrand/imb/dialog_support.h"
#include "ostrand/imb/imb_setup_model.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace ostrand {

class TImbSetUpDlog : public common::platform::FormDialog, public common::platform::ModalDialog, public Confirmable {
    Q_OBJECT
public:
    explicit TImbSetUpDlog(ImbSetupModel& model, QWidget* parent = nullptr);

    ImbSetupModel& model() { return model_; }
    std::string dialogName() const override { return "TImbSetUpDlog"; }
    std::string title() const override { return windowTitle().toStdString(); }
    // Shows the model (the caller ran its FormShow) and waits for Next or Cancel.
    int execModal() override;
    int confirmUnattended() override;
    void showModel();

    QLineEdit* MailerID = nullptr;
    QLineEdit* serialNo = nullptr;
    QLabel* serialLabel = nullptr;
    QCheckBox* oels = nullptr;
    QCheckBox* IMBTracing = nullptr;
    QCheckBox* SecureDestruction = nullptr;
    QGroupBox* notification = nullptr;
    QGroupBox* FileName = nullptr;
    std::array<QRadioButton*, 4> classRadios{};
    std::array<QRadioButton*, 3> serviceRadios{};
    std::array<QRadioButton*, 2> saveModeRadios{};
    std::array<QRadioButton*, 2> fileNameRadios{};
    std::array<QRadioButton*, 5> acsRadios{};
    std::array<QRadioButton*, 6> notificationRadios{};
    std::array<QRadioButton*, 3> serialRadios{};
    QPushButton* HelpBtn = nullptr;
    QPushButton* cancelBtn = nullptr;
    QPushButton* nextBtn = nullptr;

public slots:
    void nextBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();

private:
    // Each control forwards the user's own changes to the model.
    void connectControls();

    // Sizes the window to its text before it is first shown.
    void fitOnce();

    ImbSetupModel& model_;
    bool fitted_ = false;
    bool updating_ = false;
};

}  // namespace ostrand
