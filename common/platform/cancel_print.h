#pragma once
// The "Printing" dialog: not modal, shows the page being laid out; its Cancel button
// only raises the flag that the reports read at their page steps.

#include <QDialog>

class QLabel;
class QPushButton;

namespace common::platform {

class TCancelPrint : public QDialog {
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
