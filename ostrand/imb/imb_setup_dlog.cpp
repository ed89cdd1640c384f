#include "ostrand/imb/imb_setup_dlog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace ostrand {

namespace {

struct RadioSpec {
    const char* name;
    const char* caption;
    int x, y;
};

QGroupBox* group(QWidget* parent, const char* name, const char* title, int x, int y, int w, int h) {
    auto* g = new QGroupBox(QString::fromUtf8(title), parent);
    g->setObjectName(name);
    g->setGeometry(x, y, w, h);
    return g;
}

template <std::size_t N>
void radios(QGroupBox* box, const RadioSpec (&specs)[N], std::array<QRadioButton*, N>& out, int width = 0) {
    for (std::size_t i = 0; i < N; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(specs[i].caption), box);
        r->setObjectName(specs[i].name);
        r->move(specs[i].x, specs[i].y);
        if (width) r->resize(width, 19);
        else r->adjustSize();
        out[i] = r;
    }
}

QCheckBox* check(QWidget* parent, const char* name, const char* caption, int x, int y, int w, int h) {
    auto* c = new QCheckBox(QString::fromUtf8(caption), parent);
    c->setObjectName(name);
    c->setGeometry(x, y, w, h);
    return c;
}

}  // namespace

TImbSetUpDlog::TImbSetUpDlog(ImbSetupModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    setObjectName("ImbSetUpDlog");
    setWindowTitle("Intelligent Barcode Setup");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(500, 540);

    auto* title = namedLabel(this, "Label3", "Intelligent Mail Barcode Setup");
    QFont tf("Arial", 14);
    tf.setBold(true);
    title->setFont(tf);
    title->setStyleSheet("color: navy;");
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(100, 4, 300, 22);
    auto* intro = namedLabel(this, "Label2",
                             "This information must be accurate to get correct Intelligent Mail Barcodes.");
    intro->setStyleSheet("color: navy;");
    intro->setGeometry(40, 27, 440, 17);
    namedLabel(this, "Label1", "Enter your USPS Mailer ID:")->setGeometry(121, 52, 160, 19);
    MailerID = digitEdit(this, "MailerID", 9);
    MailerID->setGeometry(284, 51, 75, 21);

    auto* classBox = group(this, "mailClass", "Choose your class of mail:", 8, 82, 223, 55);
    const RadioSpec classSpecs[] = {{"firstClass", "First Class", 8, 16},
                                    {"StandardClass", "Standard Class", 8, 32},
                                    {"PeriodicalClass", "Periodical Class", 112, 16},
                                    {"BoundPrinted", "Bound Printed", 112, 32}};
    radios(classBox, classSpecs, classRadios);

    auto* serviceBox = group(this, "service", "Choose your IMB service option:", 8, 147, 223, 54);
    const RadioSpec serviceSpecs[] = {
        {"Basic", "Basic Service", 8, 16}, {"Full", "Full Service", 8, 32}, {"Nonauto", "Nonautomation", 112, 16}};
    radios(serviceBox, serviceSpecs, serviceRadios);

    auto* saveBox = group(this, "SaveMode", "Where should barcodes be saved?", 8, 212, 223, 55);
    const RadioSpec saveSpecs[] = {{"AddToFile", "Add them to my file.", 8, 16},
                                   {"SeparateFile", "Create a separate file of barcodes.", 8, 32}};
    radios(saveBox, saveSpecs, saveModeRadios);

    FileName = group(this, "FileName", "Name of barcodes-only file, if chosen:", 8, 277, 223, 55);
    const RadioSpec nameSpecs[] = {{"PresetName", "Name the file \"barcode.txt\".", 8, 16},
                                   {"AskForName", "Ask for a file name.", 8, 32}};
    radios(FileName, nameSpecs, fileNameRadios);

    oels = check(this, "oels", "Check if mailng flats using OELs.", 16, 338, 223, 19);
    IMBTracing = check(this, "IMBTracing", "Check if using IMB Tracing.", 16, 360, 223, 19);

    auto* acsBox = group(this, "acsType", "Choose your address correction type:", 240, 82, 251, 115);
    const RadioSpec acsSpecs[] = {{"NoACS", "No Address Corrections", 8, 16},
                                  {"ManualACS", "Manual Corrections - printed endorsement", 8, 32},
                                  {"TraditionalACS", "Traditional - keyline above address", 8, 48},
                                  {"OneCodeACS", "One-Code - tracking in barcode, no keyline", 8, 64},
                                  {"FullServiceACS", "Full-Service - One-Code +full-service IMB", 8, 80}};
    radios(acsBox, acsSpecs, acsRadios);

    notification = group(this, "notification", "Choose your address notification option:", 240, 212, 251, 125);
    const RadioSpec notSpecs[] = {{"ASR1", "Address Service Requested - Option 1", 8, 16},
                                  {"ASR2", "Address Service Requested - Option 2", 8, 32},
                                  {"CSR1", "Change Service Requested - Option1", 8, 48},
                                  {"CSR2", "Change Service Requested - Option 2", 8, 64},
                                  {"RSR2", "Return Service Requested - Option 2", 8, 80},
                                  {"TRSR2", "Temporary Return Svc. Req. - Option 2", 8, 96}};
    radios(notification, notSpecs, notificationRadios);

    SecureDestruction = check(this, "SecureDestruction",
                              "Check if using Secure Destruction. (USPS pre-approval required.)", 250, 344, 240, 34);

    auto* serialBox = group(this, "serialType", "Chose your mailpiece serial number option:", 8, 380, 484, 81);
    const RadioSpec serialSpecs[] = {
        {"UniqueAddress",
         "Unique serial for each address in each mailing (req. for full-service over 10,000 pcs.)", 8, 16},
        {"UniqueMailing", "One unique serial per mailing  (ok for full-service <10K pcs., or any basic-service)", 8,
         36},
        {"SerialsInFile", "Use serials that are in my address file. (You must manually meet full-service reqs.)", 8,
         56}};
    radios(serialBox, serialSpecs, serialRadios, 470);

    serialLabel = namedLabel(this, "serialLabel", "First serial number for this mailing:");
    serialLabel->setWordWrap(false);
    serialLabel->setGeometry(20, 468, 200, 18);
    serialNo = digitEdit(this, "serialNo", 9);
    serialNo->setGeometry(225, 467, 75, 21);

    HelpBtn = namedButton(this, "HelpBtn", "Help");
    HelpBtn->setGeometry(201, 504, 77, 27);
    cancelBtn = namedButton(this, "cancelBtn", "Cancel");
    cancelBtn->setGeometry(301, 504, 77, 27);
    nextBtn = namedButton(this, "nextBtn", "Next");
    nextBtn->setGeometry(400, 504, 77, 27);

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
