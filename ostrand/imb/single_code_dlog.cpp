#include "ostrand/imb/single_code_dlog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>

namespace ostrand {

TsingleCodeDlog::TsingleCodeDlog(SingleCodeModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    setObjectName("singleCodeDlog");
    setWindowTitle("Create a Single Reply Mail Barcode");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(427, 324);

    auto* box = new QGroupBox("What type of reply mail are you sending?", this);
    box->setObjectName("ReplyType");
    box->setGeometry(8, 14, 411, 71);
    const struct {
        const char* name;
        const char* caption;
        int x, y;
    } specs[] = {{"BusinessReplyBtn", "Business Reply", 24, 16},
                 {"QualifiedReplyBtn", "Qualified Business Reply", 24, 32},
                 {"PermitReplyBtn", "Permit Reply", 24, 48},
                 {"CourtesyReplyBtn", "Courtesy Reply", 208, 16},
                 {"MeteredReplyBtn", "Metered Reply", 208, 32}};
    for (int i = 0; i < 5; ++i) {
        auto* r = new QRadioButton(specs[i].caption, box);
        r->setObjectName(specs[i].name);
        r->move(specs[i].x, specs[i].y);
        r->adjustSize();
        replyRadios[i] = r;
        connect(r, &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on || updating_) return;
            model_.chooseReplyType(i);
            showModel();
        });
    }
    MIDbased = new QCheckBox("Check if using MID-based option", box);
    MIDbased->setObjectName("MIDbased");
    MIDbased->setGeometry(208, 48, 193, 19);

    namedLabel(this, "Label2", "USPS Mailer ID (9 or 6 digits):")->setGeometry(15, 96, 155, 17);
    mailerID = digitEdit(this, "mailerID", 9);
    mailerID->setGeometry(170, 91, 65, 21);
    imbtracing = new QCheckBox("Check if using IMB Tracing", this);
    imbtracing->setObjectName("imbtracing");
    imbtracing->setGeometry(240, 92, 177, 19);
    namedLabel(this, "ZipLabel", "9-digit zip code:")->setGeometry(15, 124, 88, 17);
    Zip = digitEdit(this, "Zip", 5);
    Zip->setGeometry(103, 120, 50, 21);
    namedLabel(this, "DashLabel", "-")->setGeometry(158, 124, 8, 17);
    zip4 = digitEdit(this, "zip4", 4);
    zip4->setGeometry(170, 120, 42, 21);
    namedLabel(this, "Label1", "2-digit Delivery-Point Code:")->setGeometry(228, 124, 149, 17);
    dp = digitEdit(this, "dp", 2);
    dp->setGeometry(377, 120, 32, 21);
    namedLabel(this, "SequenceLabel", "Barcode characters:")->setGeometry(15, 151, 150, 15);
    barcode = new QLineEdit(this);
    barcode->setObjectName("barcode");
    barcode->setReadOnly(true);
    barcode->setFont(QFont("Arial Narrow", 10));
    barcode->setGeometry(15, 166, 406, 21);
    namedLabel(this, "barcodelabel", "Barcode:")->setGeometry(15, 195, 50, 13);
    namedLabel(this, "copyinfo",
               "To copy, copy the set of 65 letters from the \"barcode characters\" box, paste them into your "
               "document, then change their font to Quillet12, set at 12 pt.")
        ->setGeometry(15, 212, 401, 35);

    HelpBtn = namedButton(this, "HelpBtn", "Help");
    HelpBtn->setGeometry(30, 285, 75, 26);
    ClearBtn = namedButton(this, "ClearBtn", "Clear");
    ClearBtn->setGeometry(127, 285, 75, 26);
    PrintBtn = namedButton(this, "PrintBtn", "Print Code");
    PrintBtn->setGeometry(224, 285, 75, 26);
    PrintBtn->setEnabled(false);
    CloseBtn = namedButton(this, "CloseBtn", "Close");
    CloseBtn->setGeometry(322, 285, 75, 26);

    setTabOrder(mailerID, Zip);
    setTabOrder(Zip, zip4);
    setTabOrder(zip4, dp);
    setTabOrder(dp, ClearBtn);
    setTabOrder(ClearBtn, PrintBtn);
    setTabOrder(PrintBtn, CloseBtn);

    auto edited = [this](QLineEdit* e, void (SingleCodeModel::*set)(const std::string&)) {
        connect(e, &QLineEdit::textEdited, this, [this, set](const QString& t) {
            (model_.*set)(t.toStdString());
            showModel();
        });
    };
    edited(mailerID, &SingleCodeModel::setMailerID);
    edited(Zip, &SingleCodeModel::setZip);
    edited(zip4, &SingleCodeModel::setZip4);
    edited(dp, &SingleCodeModel::setDp);
    connect(MIDbased, &QCheckBox::toggled, this, [this](bool on) {
        if (updating_) return;
        model_.setMIDbased(on);
        showModel();
    });
    connect(imbtracing, &QCheckBox::toggled, this, [this](bool on) {
        if (updating_) return;
        model_.setTracing(on);
        showModel();
    });
    connect(ClearBtn, &QPushButton::clicked, this, &TsingleCodeDlog::ClearBtnClick);
    connect(PrintBtn, &QPushButton::clicked, this, &TsingleCodeDlog::PrintBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &TsingleCodeDlog::CloseBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TsingleCodeDlog::HelpBtnClick);
}

void TsingleCodeDlog::showModel() {
    updating_ = true;
    const SingleCodeModel& m = model_;
    for (int i = 0; i < 5; ++i) replyRadios[i]->setChecked(i == m.replyType);
    MIDbased->setChecked(m.MIDbased);
    imbtracing->setChecked(m.imbtracing);
    auto text = [](QLineEdit* e, const std::string& t) {
        if (e->text().toStdString() != t) e->setText(QString::fromStdString(t));
    };
    text(mailerID, m.mailerID);
    text(Zip, m.Zip);
    text(zip4, m.zip4);
    text(dp, m.dp);
    text(barcode, m.barcode);
    dp->setEnabled(m.dpEnabled);
    PrintBtn->setEnabled(m.PrintBtnEnabled);
    updating_ = false;
    update();
}

int TsingleCodeDlog::execModal() {
    showModel();
    mailerID->setFocus();
    return exec();
}

void TsingleCodeDlog::ClearBtnClick() {
    model_.clearFields();
    showModel();
    Zip->setFocus();
}

void TsingleCodeDlog::PrintBtnClick() { model_.printCode(); }

void TsingleCodeDlog::CloseBtnClick() {
    model_.close();
    done(common::platform::mrOk);
}

void TsingleCodeDlog::HelpBtnClick() { model_.help(); }

void TsingleCodeDlog::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    if (model_.barcode.empty()) return;
    QPainter p(this);
    p.setPen(QPen(Qt::red, 1));
    for (std::size_t i = 0; i < model_.barcode.size(); ++i) {
        const int x = 68 + 3 * static_cast<int>(i);
        int top = 202, bottom = 206;
        switch (model_.barcode[i]) {
            case 'A': top = 199, bottom = 206; break;
            case 'D': top = 202, bottom = 209; break;
            case 'F': top = 199, bottom = 209; break;
            default: break;
        }
        p.drawLine(x, top, x, bottom);
    }
}

}  // namespace ostrand
