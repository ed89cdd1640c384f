// Lays out the mailer-setup chooser window and passes its input to the chooser.
#include "tallymark/statements/cust_select_dlog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallymark {

using namespace common::platform;

// Builds the window top to bottom: the header, the list of rows, the name row and a centred pair
// of buttons. Each widget is made with new and ends up owned by the dialog through the layouts set
// on it. The model is only referenced, so it must outlive the dialog.
TCustSelectDlog::TCustSelectDlog(MailerSetupChooser& model, QWidget* parent) : FormDialog(parent), model_(model) {
    setObjectName("CustSelectDlog");
    // With CustomizeWindowHint and only WindowTitleHint, the title bar shows no close, minimise or
    // maximise button, so the window is left through its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setStyleSheet("QDialog { background: #ECE9D8; }");
    auto* outer = new QVBoxLayout(this);
    header = new QLabel(QString::fromStdString(model_.header));
    outer->addWidget(header);
    TablesGrid = new QListWidget;
    TablesGrid->setObjectName("TablesGrid");
    TablesGrid->setMinimumSize(217, 153);
    TablesGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(TablesGrid, 1);
    auto* nameRow = new QHBoxLayout;
    mailerLabel = new QLabel("Mailer name:");
    saveName = new QLineEdit;
    saveName->setObjectName("saveName");
    saveName->setMinimumWidth(148);
    nameRow->addWidget(mailerLabel);
    nameRow->addWidget(saveName, 1);
    outer->addLayout(nameRow);
    auto* buttons = new QHBoxLayout;
    CancelBtn = new QPushButton("Cancel");
    okBtn = new QPushButton("OK");
    buttons->addStretch(1);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(okBtn);
    buttons->addStretch(1);
    outer->addLayout(buttons);
    // Whichever of the two has the focus is the default button.
    CancelBtn->setAutoDefault(true);
    okBtn->setAutoDefault(true);

    connect(CancelBtn, &QPushButton::clicked, this, [this] { finish(mrCancel); });
    setCancelButton(CancelBtn);
    // The list row and the typed name are copied into the model before ok() decides. The result it
    // returns goes to finish, where mrNone keeps the window open. A double click takes the same
    // path through doubleClick().
    connect(okBtn, &QPushButton::clicked, this, [this] {
        takeInput();
        finish(model_.ok());
    });
    connect(TablesGrid, &QListWidget::itemDoubleClicked, this, [this] {
        takeInput();
        finish(model_.doubleClick());
    });
}

// currentRow() is -1 when no row is current, and that value reaches the model as it is.
void TCustSelectDlog::takeInput() {
    model_.selectedRow = TablesGrid->currentRow();
    model_.saveName = saveName->text().toStdString();
}

void TCustSelectDlog::finish(int modalResult) {
    // The edit is refilled from the model first, so a name the model changed shows even when the
    // window stays open.
    saveName->setText(QString::fromStdString(model_.saveName));
    if (modalResult == mrCancel) model_.cancel();
    if (modalResult != mrNone) done(modalResult);
}

// formShow() runs before any widget reads the model, so the title, header, rows and name all come
// from its state for this showing.
void TCustSelectDlog::prepareShow() {
    model_.formShow();
    setWindowTitle(QString::fromStdString(model_.title()));
    header->setText(QString::fromStdString(model_.header));
    mailerLabel->setVisible(model_.nameVisible);
    saveName->setVisible(model_.nameVisible);
    saveName->setText(QString::fromStdString(model_.saveName));
    TablesGrid->clear();
    for (const std::string& row : model_.rows) TablesGrid->addItem(QString::fromStdString(row));
    if (!model_.rows.empty()) TablesGrid->setCurrentRow(model_.selectedRow);
    // OK is the default at every showing: the focus starts where the choice is made, not
    // on the button that closed the chooser the last time.
    (model_.nameVisible ? static_cast<QWidget*>(saveName) : TablesGrid)->setFocus();
    okBtn->setDefault(true);
}

// Any result other than mrOk calls cancel(), whatever closed the window.
int TCustSelectDlog::execModal() {
    prepareShow();
    const int r = exec();
    if (r != mrOk) model_.cancel();
    return r;
}

}  // namespace tallymark
