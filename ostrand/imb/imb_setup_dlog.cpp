// Lays out the Intelligent Barcode Setup dialog and passes its clicks and typing to the model.
#include "ostrand/imb/imb_setup_dlog.h"

#include "common/dialog_fit.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace ostrand {

namespace {

// One radio button of a group: its object name, its caption and its cell in the group's grid. The
// index the model receives is the definition's position in its array, not its cell. So First Class
// at (0,0) is index 0 and Periodical Class at (0,1) is index 2.
struct RadioDef {
    const char* name;
    const char* caption;
    int row, column;
};

// The box is made without a parent. It joins the dialog, which then owns it, when arrange installs
// the form layout on the dialog.
QGroupBox* group(const char* name, const char* title) {
    auto* g = new QGroupBox(QString::fromUtf8(title));
    g->setObjectName(name);
    return g;
}

// The group's buttons in a grid of rows and columns, as the form arranges them.
template <std::size_t N>
void radios(QGroupBox* box, const RadioDef (&defs)[N], std::array<QRadioButton*, N>& out) {
    // The grid is set on the box, so every button becomes the box's child. Qt makes radio buttons
    // with one parent mutually exclusive, and that keeps each group to one checked button. N is
    // taken from the definitions array and must equal the size of `out`, so a group's definition
    // count is checked when compiling.
    auto* grid = new QGridLayout(box);
    for (std::size_t i = 0; i < N; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(defs[i].caption), box);
        r->setObjectName(defs[i].name);
        grid->addWidget(r, defs[i].row, defs[i].column);
        out[i] = r;
    }
}

// Like group, the check box has no parent until the form layout is set on the dialog.
QCheckBox* check(const char* name, const char* caption) {
    auto* c = new QCheckBox(QString::fromUtf8(caption));
    c->setObjectName(name);
    return c;
}

// The parts of the form that only its layout needs.
struct SetupParts {
    // These pointers are held only while the constructor runs. The widgets they point at belong to
    // the dialog once arrange has placed them.
    QLabel* title = nullptr;
    QLabel* intro = nullptr;
    QLabel* mailerLabel = nullptr;
    QGroupBox* classBox = nullptr;
    QGroupBox* serviceBox = nullptr;
    QGroupBox* saveBox = nullptr;
    QGroupBox* acsBox = nullptr;
    QGroupBox* serialBox = nullptr;
};

// The title, the note on accuracy and the Mailer ID.
void makeHeading(TImbSetUpDlog& d, SetupParts& p) {
    p.title = heading(&d, "Label3", "Intelligent Mail Barcode Setup", 14);
    p.title->setAlignment(Qt::AlignCenter);
    p.intro = namedLabel(&d, "Label2", "This information must be accurate to get correct Intelligent Mail Barcodes.");
    p.intro->setStyleSheet("color: navy;");
    p.intro->setAlignment(Qt::AlignCenter);
    p.mailerLabel = plainLabel(&d, "Label1", "Enter your USPS Mailer ID:");
    // MailerID is kept on the dialog because showModel and connectControls use it; the three
    // labels above it are kept only in SetupParts.
    d.MailerID = digitEdit(&d, "MailerID", 9);
}

// Class, service, where barcodes go, the barcodes file's name, OELs and tracing.
void makeLeftColumn(TImbSetUpDlog& d, SetupParts& p) {
    p.classBox = group("mailClass", "Choose your class of mail:");
    const RadioDef classDefs[] = {{"firstClass", "First Class", 0, 0},
                                  {"StandardClass", "Standard Class", 1, 0},
                                  {"PeriodicalClass", "Periodical Class", 0, 1},
                                  {"BoundPrinted", "Bound Printed", 1, 1}};
    radios(p.classBox, classDefs, d.classRadios);

    p.serviceBox = group("service", "Choose your IMB service option:");
    const RadioDef serviceDefs[] = {
        {"Basic", "Basic Service", 0, 0}, {"Full", "Full Service", 1, 0}, {"Nonauto", "Nonautomation", 0, 1}};
    // Basic, Full and Nonautomation give indexes 0, 1 and 2, the values the model compares with
    // isFull and isNonauto.
    radios(p.serviceBox, serviceDefs, d.serviceRadios);

    p.saveBox = group("SaveMode", "Where should barcodes be saved?");
    const RadioDef saveDefs[] = {{"AddToFile", "Add them to my file.", 0, 0},
                                 {"SeparateFile", "Create a separate file of barcodes.", 1, 0}};
    // AddToFile is index 0 and SeparateFile index 1; the model enables the FileName box only at
    // index 1.
    radios(p.saveBox, saveDefs, d.saveModeRadios);

    // FileName and notification are dialog members, unlike the other boxes, because showModel
    // enables or disables these two boxes as a whole.
    d.FileName = group("FileName", "Name of barcodes-only file, if chosen:");
    const RadioDef nameDefs[] = {{"PresetName", "Name the file \"barcode.txt\".", 0, 0},
                                 {"AskForName", "Ask for a file name.", 1, 0}};
    radios(d.FileName, nameDefs, d.fileNameRadios);

    d.oels = check("oels", "Check if mailng flats using OELs.");
    d.IMBTracing = check("IMBTracing", "Check if using IMB Tracing.");
}

// Address correction, notification and secure destruction.
void makeRightColumn(TImbSetUpDlog& d, SetupParts& p) {
    p.acsBox = group("acsType", "Choose your address correction type:");
    const RadioDef acsDefs[] = {{"NoACS", "No Address Corrections", 0, 0},
                                {"ManualACS", "Manual Corrections - printed endorsement", 1, 0},
                                {"TraditionalACS", "Traditional - keyline above address", 2, 0},
                                {"OneCodeACS", "One-Code - tracking in barcode, no keyline", 3, 0},
                                {"FullServiceACS", "Full-Service - One-Code +full-service IMB", 4, 0}};
    // The five options give indexes 0 to 4. The model ranks them in that order when it needs
    // Traditional or higher for secure destruction.
    radios(p.acsBox, acsDefs, d.acsRadios);

    d.notification = group("notification", "Choose your address notification option:");
    const RadioDef notDefs[] = {{"ASR1", "Address Service Requested - Option 1", 0, 0},
                                {"ASR2", "Address Service Requested - Option 2", 1, 0},
                                {"CSR1", "Change Service Requested - Option1", 2, 0},
                                {"CSR2", "Change Service Requested - Option 2", 3, 0},
                                {"RSR2", "Return Service Requested - Option 2", 4, 0},
                                {"TRSR2", "Temporary Return Svc. Req. - Option 2", 5, 0}};
    // Six options give indexes 0 to 5; the model disables the last one, index 5, for Standard and
    // Bound Printed.
    radios(d.notification, notDefs, d.notificationRadios);

    d.SecureDestruction =
        check("SecureDestruction", "Check if using Secure Destruction. (USPS pre-approval required.)");
}

// The serial number option, the first serial and the buttons.
void makeSerialAndButtons(TImbSetUpDlog& d, SetupParts& p) {
    p.serialBox = group("serialType", "Chose your mailpiece serial number option:");
    const RadioDef serialDefs[] = {
        {"UniqueAddress",
         "Unique serial for each address in each mailing (req. for full-service over 10,000 pcs.)", 0, 0},
        {"UniqueMailing", "One unique serial per mailing  (ok for full-service <10K pcs., or any basic-service)", 1,
         0},
        {"SerialsInFile", "Use serials that are in my address file. (You must manually meet full-service reqs.)", 2,
         0}};
    // Index 2, serials in the file, makes the model disable the serial number edit.
    radios(p.serialBox, serialDefs, d.serialRadios);

    // The label is created with its longest text, so fitOnce can measure it before showModel swaps
    // in the shorter text the model may give.
    d.serialLabel = plainLabel(&d, "serialLabel", "First serial number for this mailing:");
    d.serialNo = digitEdit(&d, "serialNo", 9);

    d.HelpBtn = namedButton(&d, "HelpBtn", "Help");
    d.cancelBtn = namedButton(&d, "cancelBtn", "Cancel");
    d.nextBtn = namedButton(&d, "nextBtn", "Next");
}

// Equal stretches on both sides keep the widgets together in the middle of the row.
QHBoxLayout* centredRow(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* w : widgets) row->addWidget(w);
    row->addStretch();
    return row;
}

// The two columns of groups side by side.
QHBoxLayout* columnsLayout(TImbSetUpDlog& d, const SetupParts& p) {
    auto* left = new QVBoxLayout;
    // The casts give the braced list one element type, QWidget*, because it mixes group boxes and
    // check boxes.
    for (QWidget* w :
         {static_cast<QWidget*>(p.classBox), static_cast<QWidget*>(p.serviceBox), static_cast<QWidget*>(p.saveBox),
          static_cast<QWidget*>(d.FileName), static_cast<QWidget*>(d.oels), static_cast<QWidget*>(d.IMBTracing)})
        left->addWidget(w);
    // The trailing stretch keeps this column's widgets at the top when the other column is taller.
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(p.acsBox);
    right->addWidget(d.notification);
    right->addWidget(d.SecureDestruction);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    return columns;
}

void arrange(TImbSetUpDlog& d, const SetupParts& p) {
    auto* serialRow = new QHBoxLayout;
    serialRow->addWidget(d.serialLabel);
    serialRow->addWidget(d.serialNo);
    serialRow->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(d.HelpBtn);
    buttons->addWidget(d.cancelBtn);
    buttons->addWidget(d.nextBtn);

    // Passing the dialog as parent installs this layout on it. This reparents to the dialog every
    // widget placed in it and in its nested layouts, including those added before this line.
    auto* form = new QVBoxLayout(&d);
    form->addWidget(p.title);
    form->addWidget(p.intro);
    form->addLayout(centredRow({p.mailerLabel, d.MailerID}));
    form->addLayout(columnsLayout(d, p));
    // The serial group sits under both columns and spans the full width.
    form->addWidget(p.serialBox);
    form->addLayout(serialRow);
    form->addLayout(buttons);
}

// These calls chain seven widgets in this sequence: Mailer ID, serial, Help, Cancel, Next,
// tracing, OELs. The radio buttons and group boxes are not placed by them.
void setTabs(TImbSetUpDlog& d) {
    QWidget::setTabOrder(d.MailerID, d.serialNo);
    QWidget::setTabOrder(d.serialNo, d.HelpBtn);
    QWidget::setTabOrder(d.HelpBtn, d.cancelBtn);
    QWidget::setTabOrder(d.cancelBtn, d.nextBtn);
    QWidget::setTabOrder(d.nextBtn, d.IMBTracing);
    QWidget::setTabOrder(d.IMBTracing, d.oels);
}

}  // namespace

// The steps run in this order because arrange, setTabs and connectControls all read the pointers
// the make functions fill. The controls are not filled from the model here; that happens when
// execModal calls showModel.
TImbSetUpDlog::TImbSetUpDlog(ImbSetupModel& model, QWidget* parent) : FormDialog(parent), model_(model) {
    formDialog(*this, "ImbSetUpDlog", "Intelligent Barcode Setup");
    SetupParts parts;
    makeHeading(*this, parts);
    makeLeftColumn(*this, parts);
    makeRightColumn(*this, parts);
    makeSerialAndButtons(*this, parts);
    arrange(*this, parts);
    setTabs(*this);
    connectControls();
}

void TImbSetUpDlog::connectControls() {
    // The change handlers act on the user's own clicks only.
    auto onToggle = [this](QRadioButton* r, auto action) {
        connect(r, &QRadioButton::toggled, this, [this, action](bool on) {
            // toggled fires for the button being unchecked as well as the one being checked, so
            // only the checked one acts. updating_ is true while showModel sets buttons, so those
            // programmatic changes do not reach the model a second time.
            if (!on || updating_) return;
            action();
            // A rule may change other choices, for example Full Service moving One-Code ACS (index
            // 3) to Full-Service (index 4). The whole form is therefore redrawn from the model
            // after each change.
            showModel();
        });
    };
    // The loop counts equal the array sizes 4, 3, 2, 2, 5, 6 and 3. Each inner lambda captures its
    // own copy of i, the button's index in its group.
    for (int i = 0; i < 4; ++i) onToggle(classRadios[i], [this, i] { model_.chooseClass(i); });
    for (int i = 0; i < 3; ++i) onToggle(serviceRadios[i], [this, i] { model_.chooseService(i); });
    for (int i = 0; i < 2; ++i) onToggle(saveModeRadios[i], [this, i] { model_.chooseSaveMode(i); });
    for (int i = 0; i < 2; ++i) onToggle(fileNameRadios[i], [this, i] { model_.chooseFileName(i); });
    for (int i = 0; i < 5; ++i) onToggle(acsRadios[i], [this, i] { model_.chooseAcs(i); });
    for (int i = 0; i < 6; ++i) onToggle(notificationRadios[i], [this, i] { model_.chooseNotification(i); });
    for (int i = 0; i < 3; ++i) onToggle(serialRadios[i], [this, i] { model_.chooseSerialOption(i); });
    auto onCheck = [this](QCheckBox* c, auto action) {
        // Unlike the radio handler, both states act here, because unchecking a check box is itself
        // a choice.
        connect(c, &QCheckBox::toggled, this, [this, action](bool on) {
            if (updating_) return;
            action(on);
            showModel();
        });
    };
    onCheck(oels, [this](bool on) { model_.setOels(on); });
    onCheck(IMBTracing, [this](bool on) { model_.setTracing(on); });
    onCheck(SecureDestruction, [this](bool on) { model_.setSecureDestruction(on); });
    // textEdited is emitted only for the user's edits, not for setText in showModel, so these two
    // need no updating_ check. The text is stored without running any rule or redrawing the form.
    connect(MailerID, &QLineEdit::textEdited, this, [this](const QString& t) { model_.MailerID = t.toStdString(); });
    connect(serialNo, &QLineEdit::textEdited, this, [this](const QString& t) { model_.serialNo = t.toStdString(); });

    connect(nextBtn, &QPushButton::clicked, this, &TImbSetUpDlog::nextBtnClick);
    connect(cancelBtn, &QPushButton::clicked, this, &TImbSetUpDlog::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TImbSetUpDlog::HelpBtnClick);
    setCancelButton(cancelBtn);
    defaultWhileFocused(nextBtn, {HelpBtn});
    defaultWhileFocused(cancelBtn);
    setStandingDefault(nextBtn);
}

void TImbSetUpDlog::showModel() {
    // Set for the whole redraw because every setChecked and setText below may emit signals that
    // the handlers would otherwise pass back to the model.
    updating_ = true;
    const ImbSetupModel& m = model_;
    MailerID->setText(QString::fromStdString(m.MailerID));
    serialNo->setText(QString::fromStdString(m.serialNo));
    serialNo->setEnabled(m.serialNoEnabled);
    serialLabel->setText(QString::fromStdString(m.serialLabel));
    // Each widget array has the same size as its model group (4, 3, 2, 2, 5, 6, 3), so
    // group.enabled[i] stays in range. Checking the model's button unchecks its sibling, as the
    // buttons are exclusive.
    auto show = [](auto& widgets, const auto& group) {
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            widgets[i]->setChecked(static_cast<int>(i) == group.index);
            widgets[i]->setEnabled(group.enabled[i]);
        }
    };
    show(classRadios, m.mailClass);
    show(serviceRadios, m.service);
    show(saveModeRadios, m.SaveMode);
    show(fileNameRadios, m.FileName);
    show(acsRadios, m.acsType);
    show(notificationRadios, m.notification);
    show(serialRadios, m.serialType);
    // Whole-box enabling follows the buttons. A disabled box disables all its buttons, whatever
    // their own flags.
    notification->setEnabled(m.notification.boxEnabled);
    FileName->setEnabled(m.FileName.boxEnabled);
    oels->setChecked(m.oels);
    IMBTracing->setChecked(m.IMBTracing);
    SecureDestruction->setChecked(m.SecureDestruction);
    SecureDestruction->setEnabled(m.SecureDestructionEnabled);
    updating_ = false;
}

void TImbSetUpDlog::fitOnce() {
    // Measuring the text loads the fonts: a run that only confirms the dialog never does.
    if (fitted_) return;
    // Set first, so a second execModal on the same dialog skips fitting.
    fitted_ = true;
    // The serial label's longest text (the one it is made with) decides its width, so a
    // later text is not cut.
    serialLabel->setMinimumWidth(serialLabel->sizeHint().width());
    common::fitToText(*this);
}

int TImbSetUpDlog::execModal() {
    // fitOnce runs before showModel, so the serial label is measured while it still holds its
    // construction text, the longest it takes.
    fitOnce();
    showModel();
    MailerID->setFocus();
    return exec();
}

int TImbSetUpDlog::confirmUnattended() {
    // The model's checks and saving run without the dialog being shown. A failed check has already
    // shown its warning and gives mrCancel.
    return model_.next() ? common::platform::mrOk : common::platform::mrCancel;
}

void TImbSetUpDlog::nextBtnClick() {
    // When next fails, the model has shown its warning and the dialog stays open for a correction.
    if (model_.next()) done(common::platform::mrOk);
}

void TImbSetUpDlog::CancelBtnClick() { done(common::platform::mrCancel); }

void TImbSetUpDlog::HelpBtnClick() { model_.help(); }

}  // namespace ostrand
