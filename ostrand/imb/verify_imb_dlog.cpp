// Lays out the barcoding field identification dialog and passes the user's choices to the model.
#include "ostrand/imb/verify_imb_dlog.h"

#include "common/field_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>

namespace ostrand {

namespace {

// One field box and the grid row where its caption goes.
struct PlacedBox {
    common::FieldBoxDef def;
    int row;
    bool captionAbove;  // a long caption takes the whole row above its box
};

// Rows within GroupBox1 (read boxes) or within GroupBox2 (written boxes).
const PlacedBox kReadBoxes[] = {
    {{fbZip9, "zip9", "zipLabel", "Complete Zip Code:"}, 1, false},
    {{fbZip5, "zip5", "Zip5Label", "First 5 Digits:"}, 3, false},
    {{fbZip4, "zip4", "Zip4Label", "Last 4 Digits:"}, 4, false},
    {{fbDp, "dp", "dpLabel",
      "(For best results): 2-Digit Delivery Point Field, or 3-Digit Delivery Point with Check Digit:"},
     5,
     true},
    {{fbAddress, "address", "addressLabel", "OR:     Address Field:"}, 7, false},
    {{fbSerialRead, "serialread", "serialreadlabel", "Serial Number Field:"}, 9, false},
    {{fbOel, "OEL", "LabelOEL", "Optional Endorsement (OEL) Field:"}, 10, false},
};
// Row 0 of GroupBox2 holds OutfieldsLabel and row 3 holds barcodeBlank, so these boxes use rows 1
// and 2.
const PlacedBox kWrittenBoxes[] = {
    {{fbBarcode, "barcode", "barcodeLabel", "Barcode Field:"}, 1, false},
    {{fbSerialWrite, "serialwrite", "serialwritelabel", "Serial Number Field:"}, 2, false},
};

}  // namespace

// Builds the widgets in focus order. The introduction goes on top. Below it, the read group takes
// the left half, and the written group and record selector share the right half with a stretch
// between them. The command buttons go at the bottom.
TVerifyIMBDlog::TVerifyIMBDlog(VerifyImbModel& model, QWidget* parent) : FormDialog(parent), model_(model) {
    styleDialog();
    // Made in the order the focus passes through them.
    const std::vector<QWidget*> top = introduction();
    QGroupBox* read = readGroup();
    QGroupBox* written = writeGroup();
    QGroupBox* selector = recordSelector();
    QHBoxLayout* buttons = commandButtons();

    auto* right = new QVBoxLayout;
    right->addWidget(written);
    right->addStretch();
    right->addWidget(selector);
    auto* columns = new QHBoxLayout;
    // Both columns get a stretch factor of 1, so they share the width equally.
    columns->addWidget(read, 1);
    columns->addLayout(right, 1);
    // Creating the layout with this as parent makes it the dialog's own layout.
    auto* form = new QVBoxLayout(this);
    for (QWidget* w : top) form->addWidget(w);
    form->addLayout(columns);
    form->addLayout(buttons);

    // The six buttons and the model are handed to connectFieldButtons together with showModel, so
    // the dialog can be redrawn from the model.
    common::connectFieldButtons(*this, model_, {prevbtn, nextbtn, HelpBtn, ClearBtn, CancelBtn, okBtn},
                                [this] { showModel(); });
}

void TVerifyIMBDlog::styleDialog() {
    formDialog(*this, "VerifyIMBDlog");
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xEC, 0xE9, 0xD8));
    setPalette(pal);
    // Without auto-fill the widget would not paint the Window colour set above behind its
    // children.
    setAutoFillBackground(true);
}

// Returns the heading labels in top-to-bottom order. fileTypeLabel is kept as a member because
// showModel sets its text.
std::vector<QWidget*> TVerifyIMBDlog::introduction() {
    auto* title = heading(this, "Label7", kTitle, 14);
    title->setAlignment(Qt::AlignCenter);
    auto* intro = namedLabel(this, "Label2",
                             "On this screen, you will tell Ostrand where to find the information it needs in your "
                             "mailing list file, and where to put the information it saves.");
    intro->setStyleSheet("color: navy;");
    intro->setAlignment(Qt::AlignCenter);
    auto* found = namedLabel(this, "Label1",
                             "Ostrand has figured out the following information about the file you have selected:");
    fileTypeLabel = namedLabel(this, "fileTypeLabel", "");
    fileTypeLabel->setAlignment(Qt::AlignCenter);
    auto* explain = namedLabel(
        this, "ExplainLabel",
        "Ostrand has guessed which fields to use in your mailing list file, as shown below.  If it has "
        "guessed correctly, click Finish.  Otherwise, use the drop-down menus below to select the correct "
        "fields from your mailing list file.  ");
    auto* zipNote = namedLabel(
        this, "Label3",
        "Note that Ostrand can read your zip codes either from a single field containing the entire zip "
        "code, or from two separate fields containing the first five digits and the last four digits. ");
    return {title, intro, found, fileTypeLabel, explain, zipNote};
}

// With captionAbove, the caption spans both columns of its row and the combo goes to column 1 of
// the next row, so the following box has to start one row further down. For example, the delivery
// point caption fills row 5, its combo sits in row 6, and the address box uses row 7.
void TVerifyIMBDlog::placeBox(const common::FieldBoxDef& def, int row, bool captionAbove, QWidget* group,
                              QGridLayout* grid) {
    // Each combo gets showModel as its callback, the same one the buttons get.
    auto [label, combo] = makeBox(*this, model_, def, group, [this] { showModel(); });
    label->setWordWrap(true);
    if (captionAbove) {
        grid->addWidget(label, row, 0, 1, 2);
        grid->addWidget(combo, row + 1, 1);
    } else {
        grid->addWidget(label, row, 0);
        grid->addWidget(combo, row, 1);
    }
}

// Rows 0, 2 and 8 hold fixed labels. The rows in kReadBoxes leave those rows free.
QGroupBox* TVerifyIMBDlog::readGroup() {
    auto* group = new QGroupBox(this);
    group->setObjectName("GroupBox1");
    auto* grid = new QGridLayout(group);
    grid->addWidget(
        namedLabel(group, "Label17", "These are fields in your data file that contain information that Ostrand will read:"),
        0, 0, 1, 2);
    grid->addWidget(namedLabel(group, "Label14", "OR:"), 2, 0);
    grid->addWidget(
        namedLabel(group, "Label12", "(if you don't have delivery point codes and none of your addresses have unit numbers)"),
        8, 0, 1, 2);
    for (const PlacedBox& b : kReadBoxes) placeBox(b.def, b.row, b.captionAbove, group, grid);
    return group;
}

QGroupBox* TVerifyIMBDlog::writeGroup() {
    // GroupBox2 is kept as a member because showModel hides the whole group when the model has no
    // output fields.
    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName("GroupBox2");
    auto* grid = new QGridLayout(GroupBox2);
    OutfieldsLabel = namedLabel(GroupBox2, "OutfieldsLabel",
                                "These are fields that Ostrand will fill in. MAKE SURE they do not contain data that "
                                "you do not want to erase.");
    grid->addWidget(OutfieldsLabel, 0, 0, 1, 2);
    barcodeBlank = namedLabel(GroupBox2, "barcodeBlank", "(If left blank, new fields will be added.)");
    grid->addWidget(barcodeBlank, 3, 0, 1, 2);
    for (const PlacedBox& b : kWrittenBoxes) placeBox(b.def, b.row, b.captionAbove, GroupBox2, grid);
    return GroupBox2;
}

QGroupBox* TVerifyIMBDlog::recordSelector() {
    auto* selector = new QGroupBox("Record Selector:", this);
    selector->setObjectName("GroupBox3");
    auto* grid = new QGridLayout(selector);
    grid->addWidget(plainLabel(selector, "Label4", "Record being viewed:"), 0, 0);
    CurrentRecordLabel = plainLabel(selector, "CurrentRecordLabel", "");
    grid->addWidget(CurrentRecordLabel, 0, 1);
    prevbtn = namedButton(selector, "prevbtn", "prev");
    // prev starts disabled. showModel later sets both buttons from prevEnabled and nextEnabled.
    prevbtn->setEnabled(false);
    grid->addWidget(prevbtn, 1, 0);
    nextbtn = namedButton(selector, "nextbtn", "next");
    grid->addWidget(nextbtn, 1, 1);
    return selector;
}

QHBoxLayout* TVerifyIMBDlog::commandButtons() {
    HelpBtn = namedButton(this, "HelpBtn", "Help");
    ClearBtn = namedButton(this, "ClearBtn", "Clear Selections");
    CancelBtn = namedButton(this, "CancelBtn", "Cancel");
    okBtn = namedButton(this, "okBtn", "Finish");
    auto* buttons = new QHBoxLayout;
    // The leading stretch pushes the four buttons to the right edge, in the order Help, Clear,
    // Cancel, Finish.
    buttons->addStretch();
    for (QPushButton* b : {HelpBtn, ClearBtn, CancelBtn, okBtn}) buttons->addWidget(b);
    return buttons;
}

// Copies the model's texts, visibility and button states into the widgets. It is called on each
// model change and before each showing.
void TVerifyIMBDlog::showModel() {
    const VerifyImbModel& m = model_;
    common::showListCaption(*this, m.caption);
    fileTypeLabel->setText(QString::fromStdString(m.fileTypeLabel));
    CurrentRecordLabel->setText(QString::fromStdString(m.currentRecordLabel));
    barcodeBlank->setText(QString::fromStdString(m.barcodeBlank));
    barcodeBlank->setVisible(m.barcodeBlankVisible);
    OutfieldsLabel->setVisible(m.outfieldsVisible);
    GroupBox2->setVisible(m.outfieldsVisible);
    prevbtn->setEnabled(m.prevEnabled);
    nextbtn->setEnabled(m.nextEnabled);
    showBoxes(m.boxes);
    // Each caption is hidden together with its combo, so a hidden field leaves no label behind.
    for (int b = 0; b < kVerifyImbBoxCount; ++b) {
        boxes[b]->setVisible(m.boxes[b].visible);
        labels[b]->setVisible(m.boxes[b].visible);
    }
}

int TVerifyIMBDlog::execModal() {
    // Sized to the list's entries on view, as each showing starts. Measuring the text loads
    // the fonts: a run that only confirms the dialog never does.
    showModel();
    common::fitFieldDialog(*this);
    // Focus starts on the complete Zip Code box, the first of the read boxes.
    boxes[fbZip9]->setFocus();
    return exec();
}

// Delegates to common::confirmFieldsUnattended with the model and never shows or lays out the
// dialog.
int TVerifyIMBDlog::confirmUnattended() { return common::confirmFieldsUnattended(model_); }

}  // namespace ostrand
