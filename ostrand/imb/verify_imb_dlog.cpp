#include "ostrand/imb/verify_imb_dlog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QSignalBlocker>

namespace ostrand {

namespace {

struct BoxSpec {
    int box;
    const char* name;
    const char* labelName;
    const char* caption;
    int labelX, labelY, labelW, labelH;
    int x, y, w;
};

// Places within the form (read boxes) or within GroupBox2 (written boxes).
const BoxSpec kReadBoxes[] = {
    {fbZip9, "zip9", "zipLabel", "Complete Zip Code:", 23, 240, 115, 17, 140, 236, 103},
    {fbZip5, "zip5", "Zip5Label", "First 5 Digits:", 56, 264, 82, 17, 140, 260, 103},
    {fbZip4, "zip4", "Zip4Label", "Last 4 Digits:", 56, 288, 82, 17, 140, 284, 103},
    {fbDp, "dp", "dpLabel",
     "(For best results): 2-Digit Delivery Point Field, or 3-Digit Delivery Point with Check Digit:", 23, 316, 223,
     37, 138, 349, 103},
    {fbAddress, "address", "addressLabel", "OR:     Address Field:", 23, 377, 113, 17, 138, 373, 103},
    {fbSerialRead, "serialread", "serialreadlabel", "Serial Number Field:", 23, 442, 113, 17, 138, 438, 103},
    {fbOel, "OEL", "LabelOEL", "Optional Endorsement (OEL) Field:", 23, 463, 113, 30, 138, 465, 103},
};
const BoxSpec kWrittenBoxes[] = {
    {fbBarcode, "barcode", "barcodeLabel", "Barcode Field:", 7, 70, 95, 17, 109, 65, 115},
    {fbSerialWrite, "serialwrite", "serialwritelabel", "Serial Number Field:", 7, 98, 100, 17, 109, 94, 115},
};

}  // namespace

void BoxLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    emit doubleClicked();
}

TVerifyIMBDlog::TVerifyIMBDlog(VerifyImbModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    setObjectName("VerifyIMBDlog");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(500, 540);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xEC, 0xE9, 0xD8));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* title = namedLabel(this, "Label7", "Field Identification for this File");
    QFont tf("Arial", 14);
    tf.setBold(true);
    title->setFont(tf);
    title->setStyleSheet("color: navy;");
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(100, 4, 300, 22);
    auto* intro = namedLabel(this, "Label2",
                             "On this screen, you will tell Ostrand where to find the information it needs in your "
                             "mailing list file, and where to put the information it saves.");
    intro->setStyleSheet("color: navy;");
    intro->setAlignment(Qt::AlignCenter);
    intro->setGeometry(57, 27, 385, 33);
    namedLabel(this, "Label1",
               "Ostrand has figured out the following information about the file you have selected:")
        ->setGeometry(19, 62, 460, 15);
    fileTypeLabel = namedLabel(this, "fileTypeLabel", "");
    fileTypeLabel->setAlignment(Qt::AlignCenter);
    fileTypeLabel->setGeometry(17, 78, 466, 15);
    namedLabel(this, "ExplainLabel",
               "Ostrand has guessed which fields to use in your mailing list file, as shown below.  If it has "
               "guessed correctly, click Finish.  Otherwise, use the drop-down menus below to select the correct "
               "fields from your mailing list file.  ")
        ->setGeometry(19, 100, 470, 50);
    namedLabel(this, "Label3",
               "Note that Ostrand can read your zip codes either from a single field containing the entire zip "
               "code, or from two separate fields containing the first five digits and the last four digits. ")
        ->setGeometry(19, 150, 470, 35);

    auto* group1 = new QGroupBox(this);
    group1->setObjectName("GroupBox1");
    group1->setGeometry(8, 184, 245, 313);
    namedLabel(this, "Label17", "These are fields in your data file that contain information that Ostrand will read:")
        ->setGeometry(19, 195, 231, 36);
    namedLabel(this, "Label14", "OR:")->setGeometry(23, 276, 30, 13);
    namedLabel(this, "Label12",
               "(if you don't have delivery point codes and none of your addresses have unit numbers)")
        ->setGeometry(23, 396, 223, 40);

    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setGeometry(259, 184, 232, 145);
    OutfieldsLabel = namedLabel(GroupBox2, "OutfieldsLabel",
                                "These are fields that Ostrand will fill in. MAKE SURE they do not contain data that "
                                "you do not want to erase.");
    OutfieldsLabel->setGeometry(7, 11, 215, 50);
    barcodeBlank = namedLabel(GroupBox2, "barcodeBlank", "(If left blank, new fields will be added.)");
    barcodeBlank->setGeometry(7, 117, 219, 26);

    auto makeBox = [this](const BoxSpec& def, QWidget* parent) {
        auto* label = new BoxLabel(QString::fromUtf8(def.caption), parent);
        label->setObjectName(def.labelName);
        label->setWordWrap(true);
        label->setGeometry(def.labelX, def.labelY, def.labelW, def.labelH);
        auto* combo = new QComboBox(parent);
        combo->setObjectName(def.name);
        combo->setMaxVisibleItems(20);
        combo->setGeometry(def.x, def.y, def.w, 21);
        boxes[def.box] = combo;
        labels[def.box] = label;
        const int b = def.box;
        // activated fires only for the user's own choices.
        connect(combo, &QComboBox::activated, this, [this, b](int item) {
            model_.choose(b, item);
            showModel();
        });
        connect(label, &BoxLabel::doubleClicked, this, [this, b] {
            model_.clearBox(b);
            showModel();
        });
    };
    for (const BoxSpec& def : kReadBoxes) makeBox(def, this);
    for (const BoxSpec& def : kWrittenBoxes) makeBox(def, GroupBox2);

    auto* selector = new QGroupBox("Record Selector:", this);
    selector->setObjectName("GroupBox3");
    selector->setGeometry(259, 416, 232, 81);
    namedLabel(selector, "Label4", "Record being viewed:")->setGeometry(20, 22, 115, 15);
    CurrentRecordLabel = namedLabel(selector, "CurrentRecordLabel", "");
    CurrentRecordLabel->setGeometry(142, 22, 85, 15);
    prevbtn = namedButton(selector, "prevbtn", "prev");
    prevbtn->setGeometry(38, 46, 59, 22);
    prevbtn->setEnabled(false);
    nextbtn = namedButton(selector, "nextbtn", "next");
    nextbtn->setGeometry(135, 46, 59, 22);

    HelpBtn = namedButton(this, "HelpBtn", "Help");
    HelpBtn->setGeometry(78, 504, 77, 27);
    ClearBtn = namedButton(this, "ClearBtn", "Clear Selections");
    ClearBtn->setGeometry(186, 504, 95, 27);
    CancelBtn = namedButton(this, "CancelBtn", "Cancel");
    CancelBtn->setGeometry(298, 504, 77, 27);
    okBtn = namedButton(this, "okBtn", "Finish");
    okBtn->setGeometry(402, 504, 77, 27);

    connect(prevbtn, &QPushButton::clicked, this, &TVerifyIMBDlog::prevbtnClick);
    connect(nextbtn, &QPushButton::clicked, this, &TVerifyIMBDlog::nextbtnClick);
    connect(ClearBtn, &QPushButton::clicked, this, &TVerifyIMBDlog::ClearBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TVerifyIMBDlog::HelpBtnClick);
    connect(okBtn, &QPushButton::clicked, this, &TVerifyIMBDlog::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TVerifyIMBDlog::CancelBtnClick);
}

void TVerifyIMBDlog::showModel() {
    const VerifyImbModel& m = model_;
    setWindowTitle(QString::fromStdString(m.caption));
    fileTypeLabel->setText(QString::fromStdString(m.fileTypeLabel));
    CurrentRecordLabel->setText(QString::fromStdString(m.currentRecordLabel));
    barcodeBlank->setText(QString::fromStdString(m.barcodeBlank));
    barcodeBlank->setVisible(m.barcodeBlankVisible);
    OutfieldsLabel->setVisible(m.outfieldsVisible);
    GroupBox2->setVisible(m.outfieldsVisible);
    prevbtn->setEnabled(m.prevEnabled);
    nextbtn->setEnabled(m.nextEnabled);
    for (int b = 0; b < kVerifyImbBoxCount; ++b) {
        const ImbChoiceBox& box = m.boxes[b];
        QComboBox* combo = boxes[b];
        const QSignalBlocker block(combo);
        combo->clear();
        for (const auto& item : box.items) combo->addItem(QString::fromStdString(item));
        combo->setCurrentIndex(box.selected);
        combo->setEnabled(box.enabled);
        combo->setVisible(box.visible);
        labels[b]->setVisible(box.visible);
    }
}

int TVerifyIMBDlog::execModal() {
    showModel();
    boxes[fbZip9]->setFocus();
    return exec();
}

int TVerifyIMBDlog::confirmUnattended() {
    if (model_.finish()) return common::platform::mrOk;
    model_.cancel();
    return common::platform::mrCancel;
}

void TVerifyIMBDlog::prevbtnClick() {
    model_.prev();
    showModel();
}

void TVerifyIMBDlog::nextbtnClick() {
    model_.next();
    showModel();
}

void TVerifyIMBDlog::ClearBtnClick() {
    model_.clearSelections();
    showModel();
}

void TVerifyIMBDlog::HelpBtnClick() { model_.help(); }

void TVerifyIMBDlog::OKBtnClick() {
    if (model_.finish()) done(common::platform::mrOk);
}

void TVerifyIMBDlog::CancelBtnClick() {
    model_.cancel();
    done(common::platform::mrCancel);
}

}  // namespace ostrand
