#pragma once
// The single reply-mail barcode dialog: shows a SingleCodeModel, draws its bars and
// forwards typing and clicks.

#include "common/platform/form_dialog.h"
#include <array>

#include "common/platform/ui.h"
#include "ostrand/imb/dialog_support.h"
#include "ostrand/imb/single_code.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace ostrand {

class TsingleCodeDlog : public common::platform::FormDialog, public common::platform::ModalDialog {
    Q_OBJECT
public:
    explicit TsingleCodeDlog(SingleCodeModel& model, QWidget* parent = nullptr);

    SingleCodeModel& model() { return model_; }
    std::string dialogName() const override { return "TsingleCodeDlog"; }
    std::string title() const override { return windowTitle().toStdString(); }
    int execModal() override;
    void showModel();

    std::array<QRadioButton*, 5> replyRadios{};
    QCheckBox* MIDbased = nullptr;
    QCheckBox* imbtracing = nullptr;
    QLineEdit* mailerID = nullptr;
    QLineEdit* Zip = nullptr;
    QLineEdit* zip4 = nullptr;
    QLineEdit* dp = nullptr;
    QLineEdit* barcode = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* ClearBtn = nullptr;
    QPushButton* PrintBtn = nullptr;
    QPushButton* CloseBtn = nullptr;

public slots:
    void ClearBtnClick();
    void PrintBtnClick();
    void CloseBtnClick();
    void HelpBtnClick();

private:
    // The labels only the layout needs.
    struct CodeLabels {
        QLabel* mailerLabel = nullptr;
        QLabel* zipLabel = nullptr;
        QLabel* dash = nullptr;
        QLabel* dpLabel = nullptr;
        QLabel* sequenceLabel = nullptr;
        QLabel* barcodeLabel = nullptr;
        QLabel* copyinfo = nullptr;
    };
    QGroupBox* makeReplyTypeBox();
    // The Mailer ID, ZIP and delivery-point edits, the barcode characters and bars.
    CodeLabels makeCodeFields();
    void makeButtons();
    void arrange(QGroupBox* replyBox, const CodeLabels& labels);
    void setTabs();
    // The edits, boxes and buttons forward the user's own changes to the model.
    void connectControls();

    void mailerIDEdited(const QString& t);
    void ZipEdited(const QString& t);
    void zip4Edited(const QString& t);
    void dpEdited(const QString& t);

    SingleCodeModel& model_;
    QWidget* bars_ = nullptr;
    bool updating_ = false;
};

}  // namespace ostrand
