#include "tallymark/listio/verify_dlog.h"

#include "common/dialog_fit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tallymark {

namespace {

struct BoxDef {
    int box;
    const char* name;
    const char* labelName;
    const char* caption;
};

const BoxDef kReadBoxes[] = {
    {vbZip, "zip", "zipLabel", "Complete Zip Code:"},   {vbZip5, "zip5", "Label3", "First 5 Digits:"},
    {vbZip4, "zip4", "Label7", "Last 4 Digits:"},       {vbCityState, "citystate", "cityStLabel", "City, State:"},
    {vbCity, "city", "cityLabel", "City:"},             {vbState, "state", "stateLabel", "State:"},
    {vbCounty, "county", "countylabel", "County:"},
};
const BoxDef kFillBoxes[] = {
    {vbSort, "sort", "Label10", "Sort Order:"},
    {vbTray, "tray", "Label6", "Tray/Sack # (Optional):"},
    {vbBundle, "bundle", "Label9", "Group/Bundle # (Opt):"},
    {vbOel, "oel", "Label11", "Endorsement (Opt):"},
};

QLabel* textLabel(QWidget* parent, const char* name, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const char* text) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(name);
    // A focused button is the default button while it has the focus.
    b->setAutoDefault(true);
    return b;
}

}  // namespace

void ClearLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    emit doubleClicked();
}

TVerifyDlog::TVerifyDlog(VerifyModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    setObjectName("VerifyDlog");
    setWindowTitle("Field Identification");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* top = new QVBoxLayout(this);
    auto* title = textLabel(this, "Label2", "Field Identification for this File");
    QFont f("Arial", 14);
    f.setBold(true);
    title->setFont(f);
    title->setStyleSheet("color: navy;");
    auto* intro = textLabel(this, "Label8",
                            "On this screen, you will tell Tallymark where to find the information it needs in your "
                            "mailing list file, and where to put the information it saves.");
    intro->setStyleSheet("color: navy;");
    top->addWidget(title);
    top->addWidget(intro);
    top->addWidget(textLabel(this, "Label1",
                             "Tallymark has figured out the following information about the file you have selected:"));
    fileTypeLabel = textLabel(this, "fileTypeLabel", "");
    fileTypeLabel->setAlignment(Qt::AlignCenter);
    top->addWidget(fileTypeLabel);
    top->addWidget(textLabel(this, "Label12",
                             "Tallymark has guessed at which fields to use in your mailing list file, as shown "
                             "below.  If it has guessed correctly, click Finish.  Otherwise, use the drop-down menus "
                             "below to select the correct fields from your mailing list file."));
    top->addWidget(textLabel(this, "Label16",
                             "Note that Tallymark can read your zip codes either from a single field containing the "
                             "entire zip code, or from two separate fields containing the first five digits and the "
                             "last four digits. Similarly, city and state can either be in separate fields or "
                             "combined into one field."));

    auto makeBox = [&](const BoxDef& def, QWidget* group, QGridLayout* grid, int row) {
        auto* label = new ClearLabel(QString::fromUtf8(def.caption), group);
        label->setObjectName(def.labelName);
        auto* combo = new QComboBox(group);
        combo->setObjectName(def.name);
        combo->setMaxVisibleItems(20);
        grid->addWidget(label, row, 0);
        grid->addWidget(combo, row, 1);
        boxes[def.box] = combo;
        labels[def.box] = label;
        const int b = def.box;
        // activated fires only for the user's own choices.
        connect(combo, &QComboBox::activated, this, [this, b](int item) {
            model_.choose(b, item);
            showModel();
        });
        connect(label, &ClearLabel::doubleClicked, this, [this, b] {
            model_.clearBox(b);
            showModel();
        });
    };

    auto* middle = new QHBoxLayout;
    auto* readGroup = new QGroupBox(this);
    readGroup->setObjectName("GroupBox1");
    auto* readGrid = new QGridLayout(readGroup);
    readGrid->addWidget(textLabel(readGroup, "Label4",
                                  "These are fields in your data file that contain information that Tallymark will "
                                  "read."),
                        0, 0, 1, 2);
    int row = 1;
    for (const BoxDef& def : kReadBoxes) {
        makeBox(def, readGroup, readGrid, row++);
        if (def.box == vbZip) readGrid->addWidget(textLabel(readGroup, "Label14", "OR:"), row++, 0);
        if (def.box == vbCityState) readGrid->addWidget(textLabel(readGroup, "Label15", "OR:"), row++, 0);
    }
    middle->addWidget(readGroup);

    auto* right = new QVBoxLayout;
    auto* fillGroup = new QGroupBox(this);
    fillGroup->setObjectName("GroupBox2");
    auto* fillGrid = new QGridLayout(fillGroup);
    fillGrid->addWidget(textLabel(fillGroup, "Label13",
                                  "These are fields that Tallymark will fill in. MAKE SURE they do not contain data "
                                  "you do not want to erase!"),
                        0, 0, 1, 2);
    row = 1;
    for (const BoxDef& def : kFillBoxes) makeBox(def, fillGroup, fillGrid, row++);
    right->addWidget(fillGroup);

    auto* selector = new QGroupBox("Record Selector:", this);
    selector->setObjectName("GroupBox4");
    auto* selLayout = new QGridLayout(selector);
    selLayout->addWidget(textLabel(selector, "Label17", "Record being viewed:"), 0, 0);
    CurrentRecordLabel = textLabel(selector, "CurrentRecordLabel", "");
    selLayout->addWidget(CurrentRecordLabel, 0, 1);
    prevbtn = button(selector, "prevbtn", "prev");
    prevbtn->setEnabled(false);
    nextBtn = button(selector, "nextBtn", "next");
    selLayout->addWidget(prevbtn, 1, 0);
    selLayout->addWidget(nextBtn, 1, 1);
    right->addWidget(selector);
    middle->addLayout(right);
    top->addLayout(middle);

    auto* buttons = new QHBoxLayout;
    HelpBtn = button(this, "HelpBtn", "Help");
    ClearBtn = button(this, "ClearBtn", "Clear Selections");
    CancelBtn = button(this, "CancelBtn", "Cancel");
    OKBtn = button(this, "OKBtn", "Finish");
    for (auto* b : {HelpBtn, ClearBtn, CancelBtn, OKBtn}) buttons->addWidget(b);
    top->addLayout(buttons);

    connect(prevbtn, &QPushButton::clicked, this, &TVerifyDlog::prevbtnClick);
    connect(nextBtn, &QPushButton::clicked, this, &TVerifyDlog::nextbtnClick);
    connect(ClearBtn, &QPushButton::clicked, this, &TVerifyDlog::ClearBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TVerifyDlog::HelpBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TVerifyDlog::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TVerifyDlog::CancelBtnClick);
}

void TVerifyDlog::showModel() {
    setWindowTitle(QString::fromStdString(model_.caption));
    fileTypeLabel->setText(QString::fromStdString(model_.fileTypeLabel));
    CurrentRecordLabel->setText(QString::fromStdString(model_.currentRecordLabel));
    prevbtn->setEnabled(model_.prevEnabled);
    nextBtn->setEnabled(model_.nextEnabled);
    for (int b = 0; b < kVerifyBoxCount; ++b) {
        const ChoiceBox& box = model_.boxes[b];
        QComboBox* combo = boxes[b];
        const QSignalBlocker block(combo);
        combo->clear();
        for (const auto& item : box.items) combo->addItem(QString::fromStdString(item));
        combo->setCurrentIndex(box.selected);
        combo->setEnabled(box.enabled);
    }
}

int TVerifyDlog::execModal() {
    showModel();
    common::fitToText(*this);
    boxes[vbZip]->setFocus();
    return exec();
}

int TVerifyDlog::confirmUnattended() {
    if (model_.finish()) return common::platform::mrOk;
    model_.cancel();
    return common::platform::mrCancel;
}

void TVerifyDlog::prevbtnClick() {
    model_.prev();
    showModel();
}

void TVerifyDlog::nextbtnClick() {
    model_.next();
    showModel();
}

void TVerifyDlog::ClearBtnClick() {
    model_.clearSelections();
    showModel();
}

void TVerifyDlog::HelpBtnClick() { model_.help(); }

void TVerifyDlog::OKBtnClick() {
    if (model_.finish()) done(common::platform::mrOk);
}

void TVerifyDlog::CancelBtnClick() {
    model_.cancel();
    done(common::platform::mrCancel);
}

}  // namespace tallymark
