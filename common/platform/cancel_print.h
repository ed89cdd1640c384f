#pragma once
// The "Printing" dialog: not modal, shows the page being laid out; its Cancel button
// only raises the flag that the reports read at their page steps.

#include "common/platform/form_dialog.h"

class QLabel;
class QPushButton;

namespace common::platform {

class TCancelPrint : public common::platform::FormDialog {
    Q_OBJECT
public:
    explicit TCancelPrint(QWidget* parent = nullptr);
    void showPage(int page, bool* cancelled);

    QLabel* Page = nullptr;
    QPushButton* OKButton = nullptr;

public slots:
    void OKButtonClick();

private:
    bool* cancelled_ = nullptr;
};

}  // namespace common::platform
