#include "ostrand/imb/imb_setup_dlog.h"

#include "common/dialog_fit.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace ostrand {

namespace {

struct RadioDef {
    const char* name;
    const char* caption;
    int row, column;
};

QGroupBox* group(const char* name, const char* title) {
    auto* g = new QGroupBox(QString::fromUtf8(title));
    g->setObjectName(name);
    return g;
}

// The group's buttons in a grid of rows and columns, as the form arranges them.
template <std::size_t N>
void radios(QGroupBox* box, const RadioDef (&defs)[N], std::array<QRadioButton*, N>& out) {
    auto* grid = new QGridLayout(box);
    for (std::size_t i = 0; i < N; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(defs[i].caption), box);
        r->setObjectName(defs[i].name);
        grid->addWidget(r, defs[i].row, defs[i].column);
        out[i] = r;
    }
}

QCheckBox* check(const char* name, const char* caption) {
    auto* c = new QCheckBox(QString::fromUtf8(caption));
    c->setObjectName(name);
    return c;
}

}  // namespace

TImbSetUpDlog::TImbSetUpDlog(ImbSetupModel& model, QWidget* parent) : FormDialog(parent), model_(model) {
    formDialog(*this, "ImbSetUpDlog", "Intelligent Barcode Setup");

    auto* title = heading(this, "Label3", "Intelligent Mail Barcode Setup", 14);
    title->setAlignment(Qt::AlignCenter);
    auto* intro = namedLabel(this, "Label2",
                             "This information must be accurate to get correct Intelligent Mail Barcodes.");
    intro->setStyleSheet("color: navy;");
    intro->setAlignment(Qt::AlignCenter);
    auto* mailerLabel = plainLabel(this, "Label1", "Enter your USPS Mailer ID:");
    MailerID = digitEdit(this, "MailerID", 9);

    auto* classBox = group("mailClass", "Choose your class of mail:");
    const RadioDef classDefs[] = {{"firstClass", "First Class", 0, 0},
                                    {"StandardClass", "Standard Class", 1, 0},
                                    {"PeriodicalClass", "Periodical Class", 0, 1},
                                    {"BoundPrinted", "Bound Printed", 1, 1}};
    radios(classBox, classDefs, classRadios);

    auto* serviceBox = group("service", "Choose your IMB service option:");
    const RadioDef serviceDefs[] = {
        {"Basic", "Basic Service", 0, 0}, {"Full", "Full Service", 1, 0}, {"Nonauto", "Nonautomation", 0, 1}};
    radios(serviceBox, serviceDefs, serviceRadios);

    auto* saveBox = group("SaveMode", "Where should barcodes be saved?");
    const RadioDef saveDefs[] = {{"AddToFile", "Add them to my file.", 0, 0},
                                   {"SeparateFile", "Create a separate file of barcodes.", 1, 0}};
    radios(saveBox, saveDefs, saveModeRadios);

    FileName = group("FileName", "Name of barcodes-only file, if chosen:");
    const RadioDef nameDefs[] = {{"PresetName", "Name the file \"barcode.txt\".", 0, 0},
                                   {"AskForName", "Ask for a file name.", 1, 0}};
    radios(FileName, nameDefs, fileNameRadios);

    oels = check("oels", "Check if mailng flats using OELs.");
    IMBTracing = check("IMBTracing", "Check if using IMB Tracing.");

    auto* acsBox = group("acsType", "Choose your address correction type:");
    const RadioDef acsDefs[] = {{"NoACS", "No Address Corrections", 0, 0},
                                  {"ManualACS", "Manual Corrections - printed endorsement", 1, 0},
                                  {"TraditionalACS", "Traditional - keyline above address", 2, 0},
                                  {"OneCodeACS", "One-Code - tracking in barcode, no keyline", 3, 0},
                                  {"FullServiceACS", "Full-Service - One-Code +full-service IMB", 4, 0}};
    radios(acsBox, acsDefs, acsRadios);

    notification = group("notification", "Choose your address notification option:");
    const RadioDef notDefs[] = {{"ASR1", "Address Service Requested - Option 1", 0, 0},
                                  {"ASR2", "Address Service Requested - Option 2", 1, 0},
                                  {"CSR1", "Change Service Requested - Option1", 2, 0},
                                  {"CSR2", "Change Service Requested - Option 2", 3, 0},
                                  {"RSR2", "Return Service Requested - Option 2", 4, 0},
                                  {"TRSR2", "Temporary Return Svc. Req. - Option 2", 5, 0}};
    radios(notification, notDefs, notificationRadios);

    SecureDestruction = check("SecureDestruction", "Check if using Secure Destruction. (USPS pre-approval required.)");

    auto* serialBox = group("serialType", "Chose your mailpiece serial number option:");
    const RadioDef serialDefs[] = {
        {"UniqueAddress",
         "Unique serial for each address in each mailing (req. for full-service over 10,000 pcs.)", 0, 0},
        {"UniqueMailing", "One unique serial per mailing  (ok for full-service <10K pcs., or any basic-service)", 1,
         0},
        {"SerialsInFile", "Use serials that are in my address file. (You must manually meet full-service reqs.)", 2,
         0}};
    radios(serialBox, serialDefs, serialRadios);

    serialLabel = plainLabel(this, "serialLabel", "First serial number for this mailing:");
    serialNo = digitEdit(this, "serialNo", 9);

    HelpBtn = namedButton(this, "HelpBtn", "Help");
    cancelBtn = namedButton(this, "cancelBtn", "Cancel");
    nextBtn = namedButton(this, "nextBtn", "Next");

    auto* mailerRow = new QHBoxLayout;
    mailerRow->addStretch();
    mailerRow->addWidget(mailerLabel);
    mailerRow->addWidget(MailerID);
    mailerRow->addStretch();

    auto* left = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(classBox), static_cast<QWidget*>(serviceBox),
                       static_cast<QWidget*>(saveBox), static_cast<QWidget*>(FileName),
                       static_cast<QWidget*>(oels), static_cast<QWidget*>(IMBTracing)})
        left->addWidget(w);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(acsBox);
    right->addWidget(notification);
    right->addWidget(SecureDestruction);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    auto* serialRow = new QHBoxLayout;
    serialRow->addWidget(serialLabel);
    serialRow->addWidget(serialNo);
    serialRow->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(HelpBtn);
    buttons->addWidget(cancelBtn);
    buttons->addWidget(nextBtn);

    auto* form = new QVBoxLayout(this);
    form->addWidget(title);
    form->addWidget(intro);
    form->addLayout(mailerRow);
    form->addLayout(columns);
    form->addWidget(serialBox);
    form->addLayout(serialRow);
    form->addLayout(buttons);
    // The serial label's longest text decides its width, so a later text is not cut.
    serialLabel->setMinimumWidth(serialLabel->sizeHint().width());
    common::fitToText(*this);

    setTabOrder(MailerID, serialNo);
    setTabOrder(serialNo, HelpBtn);
    setTabOrder(HelpBtn, cancelBtn);
    setTabOrder(cancelBtn, nextBtn);
    setTabOrder(nextBtn, IMBTracing);
    setTabOrder(IMBTracing, oels);

    // The change handlers act on the user's own clicks only.
    auto onToggle = [this](QRadioButton* r, auto action) {
        connect(r, &QRadioButton::toggled, this, [this, action](bool on) {
            if (!on || updating_) return;
            action();
            showModel();
        });
    };
    for (int i = 0; i < 4; ++i) onToggle(classRadios[i], [this, i] { model_.chooseClass(i); });
    for (int i = 0; i < 3; ++i) onToggle(serviceRadios[i], [this, i] { model_.chooseService(i); });
    for (int i = 0; i < 2; ++i) onToggle(saveModeRadios[i], [this, i] { model_.chooseSaveMode(i); });
    for (int i = 0; i < 2; ++i) onToggle(fileNameRadios[i], [this, i] { model_.chooseFileName(i); });
    for (int i = 0; i < 5; ++i) onToggle(acsRadios[i], [this, i] { model_.chooseAcs(i); });
    for (int i = 0; i < 6; ++i) onToggle(notificationRadios[i], [this, i] { model_.chooseNotification(i); });
    for (int i = 0; i < 3; ++i) onToggle(serialRadios[i], [this, i] { model_.chooseSerialOption(i); });
    auto onCheck = [this](QCheckBox* c, auto action) {
        connect(c, &QCheckBox::toggled, this, [this, action](bool on) {
            if (updating_) return;
            action(on);
            showModel();
        });
    };
    onCheck(oels, [this](bool on) { model_.setOels(on); });
    onCheck(IMBTracing, [this](bool on) { model_.setTracing(on); });
    onCheck(SecureDestruction, [this](bool on) { model_.setSecureDestruction(on); });
    connect(MailerID, &QLineEdit::textEdited, this, [this](const QString& t) { model_.MailerID = t.toStdString(); });
    connect(serialNo, &QLineEdit::textEdited, this, [this](const QString& t) { model_.serialNo = t.toStdString(); });

    connect(nextBtn, &QPushButton::clicked, this, &TImbSetUpDlog::nextBtnClick);
    connect(cancelBtn, &QPushButton::clicked, this, &TImbSetUpDlog::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TImbSetUpDlog::HelpBtnClick);
    setCancelButton(cancelBtn);
    defaultWhileFocused(nextBtn, {HelpBtn});
    defaultWhileFocused(cancelBtn);
}

void TImbSetUpDlog::showModel() {
    updating_ = true;
    const ImbSetupModel& m = model_;
    MailerID->setText(QString::fromStdString(m.MailerID));
    serialNo->setText(QString::fromStdString(m.serialNo));
    serialNo->setEnabled(m.serialNoEnabled);
    serialLabel->setText(QString::fromStdString(m.serialLabel));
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
    notification->setEnabled(m.notification.boxEnabled);
    FileName->setEnabled(m.FileName.boxEnabled);
    oels->setChecked(m.oels);
    IMBTracing->setChecked(m.IMBTracing);
    SecureDestruction->setChecked(m.SecureDestruction);
    SecureDestruction->setEnabled(m.SecureDestructionEnabled);
    updating_ = false;
}

int TImbSetUpDlog::execModal() {
    showModel();
    MailerID->setFocus();
    return exec();
}

int TImbSetUpDlog::confirmUnattended() {
    return model_.next() ? common::platform::mrOk : common::platform::mrCancel;
}

void TImbSetUpDlog::nextBtnClick() {
    if (model_.next()) done(common::platform::mrOk);
}

void TImbSetUpDlog::CancelBtnClick() { done(common::platform::mrCancel); }

void TImbSetUpDlog::HelpBtnClick() { model_.help(); }

}  // namespace ostrand
