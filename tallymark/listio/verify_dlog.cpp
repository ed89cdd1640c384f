// Lays out the Field Identification dialog and passes the user's actions to its model.
#include "tallymark/listio/verify_dlog.h"

#include "common/field_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallymark {

namespace {

using BoxDef = common::FieldBoxDef;

// The read-group boxes, in the order they are placed. Each entry gives a box index, names for the
// combo and its label, and the label text. The constructor adds an "OR:" row after the zip entry
// and after the city-state entry, so reordering this table moves those separators with it.
const BoxDef kReadBoxes[] = {
    {vbZip, "zip", "zipLabel", "Complete Zip Code:"},   {vbZip5, "zip5", "Label3", "First 5 Digits:"},
    {vbZip4, "zip4", "Label7", "Last 4 Digits:"},       {vbCityState, "citystate", "cityStLabel", "City, State:"},
    {vbCity, "city", "cityLabel", "City:"},             {vbState, "state", "stateLabel", "State:"},
    {vbCounty, "county", "countylabel", "County:"},
};
// The fill-group boxes, for fields the program writes into. They are placed one per row, starting
// at row 1 below the group's caption line.
const BoxDef kFillBoxes[] = {
    {vbSort, "sort", "Label10", "Sort Order:"},
    {vbTray, "tray", "Label6", "Tray/Sack # (Optional):"},
    {vbBundle, "bundle", "Label9", "Group/Bundle # (Opt):"},
    {vbOel, "oel", "Label11", "Endorsement (Opt):"},
};

using common::namedButton;
using common::namedLabel;

}  // namespace

// Builds the whole widget tree once. The widgets show nothing of the model until showModel runs,
// which execModal does before exec.
TVerifyDlog::TVerifyDlog(VerifyModel& model, QWidget* parent) : FormDialog(parent), model_(model) {
    setObjectName("VerifyDlog");
    setWindowTitle(kTitle);
    // With only a title hint in a customized frame there are no close or system buttons, so the
    // dialog is left through its Cancel or Finish buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* top = new QVBoxLayout(this);
    auto* title = namedLabel(this, "Label2", "Field Identification for this File");
    QFont f("Arial", 14);
    f.setBold(true);
    title->setFont(f);
    title->setStyleSheet("color: navy;");
    auto* intro = namedLabel(this, "Label8",
                            "On this screen, you will tell Tallymark where to find the information it needs in your "
                            "mailing list file, and where to put the information it saves.");
    intro->setStyleSheet("color: navy;");
    top->addWidget(title);
    top->addWidget(intro);
    top->addWidget(namedLabel(this, "Label1",
                             "Tallymark has figured out the following information about the file you have selected:"));
    // Left empty here; showModel fills it from the model's fileTypeLabel.
    fileTypeLabel = namedLabel(this, "fileTypeLabel", "");
    fileTypeLabel->setAlignment(Qt::AlignCenter);
    top->addWidget(fileTypeLabel);
    top->addWidget(namedLabel(this, "Label12",
                             "Tallymark has guessed at which fields to use in your mailing list file, as shown "
                             "below.  If it has guessed correctly, click Finish.  Otherwise, use the drop-down menus "
                             "below to select the correct fields from your mailing list file."));
    top->addWidget(namedLabel(this, "Label16",
                             "Note that Tallymark can read your zip codes either from a single field containing the "
                             "entire zip code, or from two separate fields containing the first five digits and the "
                             "last four digits. Similarly, city and state can either be in separate fields or "
                             "combined into one field."));

    // Passed to every box and to the button wiring, so that after the model changes the widgets
    // are redrawn from the model's state as a whole.
    const auto refresh = [this] { showModel(); };
    // Captures the constructor's locals by reference, which holds only because it runs inside the
    // constructor. makeBox returns the label and combo for one definition, and they go in columns
    // 0 and 1 of the given row.
    auto placeBox = [&](const BoxDef& def, QWidget* group, QGridLayout* grid, int row) {
        auto [label, combo] = makeBox(*this, model_, def, group, refresh);
        grid->addWidget(label, row, 0);
        grid->addWidget(combo, row, 1);
    };

    auto* middle = new QHBoxLayout;
    auto* readGroup = new QGroupBox(this);
    readGroup->setObjectName("GroupBox1");
    auto* readGrid = new QGridLayout(readGroup);
    readGrid->addWidget(namedLabel(readGroup, "Label4",
                                  "These are fields in your data file that contain information that Tallymark will "
                                  "read."),
                        0, 0, 1, 2);
    // Row 0 holds the group's caption across both columns, so boxes start at row 1. With the "OR:"
    // rows the read grid runs: zip 1, OR 2, zip5 3, zip4 4, citystate 5, OR 6, city 7, state 8,
    // county 9.
    int row = 1;
    for (const BoxDef& def : kReadBoxes) {
        placeBox(def, readGroup, readGrid, row++);
        if (def.box == vbZip) readGrid->addWidget(namedLabel(readGroup, "Label14", "OR:"), row++, 0);
        if (def.box == vbCityState) readGrid->addWidget(namedLabel(readGroup, "Label15", "OR:"), row++, 0);
    }
    middle->addWidget(readGroup);

    auto* right = new QVBoxLayout;
    auto* fillGroup = new QGroupBox(this);
    fillGroup->setObjectName("GroupBox2");
    auto* fillGrid = new QGridLayout(fillGroup);
    fillGrid->addWidget(namedLabel(fillGroup, "Label13",
                                  "These are fields that Tallymark will fill in. MAKE SURE they do not contain data "
                                  "you do not want to erase!"),
                        0, 0, 1, 2);
    // The fill grid restarts at row 1 under its own caption: sort 1, tray 2, bundle 3, oel 4.
    row = 1;
    for (const BoxDef& def : kFillBoxes) placeBox(def, fillGroup, fillGrid, row++);
    right->addWidget(fillGroup);

    auto* selector = new QGroupBox("Record Selector:", this);
    selector->setObjectName("GroupBox4");
    auto* selLayout = new QGridLayout(selector);
    selLayout->addWidget(namedLabel(selector, "Label17", "Record being viewed:"), 0, 0);
    CurrentRecordLabel = namedLabel(selector, "CurrentRecordLabel", "");
    selLayout->addWidget(CurrentRecordLabel, 0, 1);
    prevbtn = namedButton(selector, "prevbtn", "prev");
    // Starts disabled, matching the model's initial prevEnabled. showModel sets it from the model
    // from then on.
    prevbtn->setEnabled(false);
    nextBtn = namedButton(selector, "nextBtn", "next");
    selLayout->addWidget(prevbtn, 1, 0);
    selLayout->addWidget(nextBtn, 1, 1);
    right->addWidget(selector);
    middle->addLayout(right);
    top->addLayout(middle);

    auto* buttons = new QHBoxLayout;
    HelpBtn = namedButton(this, "HelpBtn", "Help");
    ClearBtn = namedButton(this, "ClearBtn", "Clear Selections");
    CancelBtn = namedButton(this, "CancelBtn", "Cancel");
    OKBtn = namedButton(this, "OKBtn", "Finish");
    for (auto* b : {HelpBtn, ClearBtn, CancelBtn, OKBtn}) buttons->addWidget(b);
    top->addLayout(buttons);

    // Connects the navigation and action buttons to the model. refresh is passed along so the
    // widgets can be redrawn after each action.
    common::connectFieldButtons(*this, model_, {prevbtn, nextBtn, HelpBtn, ClearBtn, CancelBtn, OKBtn}, refresh);
}

// Only reads the model and writes widgets, so it can run after any model change. showBoxes fills
// each combo from the model's choice boxes.
void TVerifyDlog::showModel() {
    common::showListCaption(*this, model_.caption);
    fileTypeLabel->setText(QString::fromStdString(model_.fileTypeLabel));
    CurrentRecordLabel->setText(QString::fromStdString(model_.currentRecordLabel));
    prevbtn->setEnabled(model_.prevEnabled);
    nextBtn->setEnabled(model_.nextEnabled);
    showBoxes(model_.boxes);
}

int TVerifyDlog::execModal() {
    showModel();
    common::fitFieldDialog(*this);
    // Focus starts on the complete zip box, the first read field.
    boxes[vbZip]->setFocus();
    return exec();
}

// Confirms from the model alone, without showing or running the dialog.
int TVerifyDlog::confirmUnattended() { return common::confirmFieldsUnattended(model_); }

}  // namespace tallymark
