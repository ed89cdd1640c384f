#pragma once
// The window of the mailer-setup chooser; every rule lives in MailerSetupChooser.

#include "common/platform/form_dialog.h"

#include "tallymark/statements/mailer_setups.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tallymark {

class TCustSelectDlog : public common::platform::FormDialog, public common::platform::ModalDialog {
    Q_OBJECT
public:
    TCustSelectDlog(MailerSetupChooser& model, QWidget* parent = nullptr);

    std::string dialogName() const override { return "TCustSelectDlog"; }
    std::string title() const override { return model_.title(); }
    int execModal() override;
    // The show sequence and the widgets brought up to date, without entering the loop.
    void prepareShow();

    QLabel* header = nullptr;
    QListWidget* TablesGrid = nullptr;
    QLabel* mailerLabel = nullptr;
    QLineEdit* saveName = nullptr;
    QPushButton *CancelBtn = nullptr, *okBtn = nullptr;

private:
    void takeInput();
    void finish(int modalResult);
    MailerSetupChooser& model_;
};

}  // namespace tallymark
