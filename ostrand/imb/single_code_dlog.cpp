// Lays out the single reply barcode dialog, draws the code's bars and passes on typing and clicks.
#include "ostrand/imb/single_code_dlog.h"

#include "common/dialog_fit.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <utility>

namespace ostrand {

namespace {

// The bars of the code as they print: trackers, ascenders, descenders and full bars.
class BarsView : public QWidget {
public:
    // The view keeps a reference to the model's barcode string rather than a copy, so each repaint
    // shows whatever the model holds at that moment. For the same reason the model must outlive
    // this widget.
    BarsView(const std::string& bars, QWidget* parent) : QWidget(parent), bars_(bars) {
        setObjectName("bars");
    }
    // The width is one 3-pixel pitch per bar plus 2 pixels, and the height of 12 covers the rows 0
    // to 10 that the bars use. For 65 bars that gives 3 × 65 + 2 = 197 by 12.
    QSize sizeHint() const override { return {kPitch * static_cast<int>(kImbBarCount) + 2, 12}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        // An empty barcode, meaning no valid code yet, leaves the view blank.
        if (bars_.empty()) return;
        QPainter p(this);
        p.setPen(QPen(Qt::red, 1));
        for (std::size_t i = 0; i < bars_.size(); ++i) {
            // Bar i sits at x = 1 + 3i, so the last of 65 bars lands at x = 193, inside the
            // 197-pixel width.
            const int x = 1 + kPitch * static_cast<int>(i);
            // A bar starts as a tracker spanning rows 3 to 7. 'A' extends it up to row 0, 'D'
            // extends it down to row 10, and 'F' does both. Any other letter stays a tracker.
            int top = 3, bottom = 7;
            switch (bars_[i]) {
                case 'A': top = 0; break;
                case 'D': bottom = 10; break;
                case 'F': top = 0, bottom = 10; break;
                default: break;
            }
            p.drawLine(x, top, x, bottom);
        }
    }

private:
    static constexpr int kPitch = 3;
    // This is a reference into the model, not an owned string.
    const std::string& bars_;
};

}  // namespace

// The order matters. The widgets exist before arrange() lays them out, the dialog is sized to its
// text only once the layout is complete, and the signals are connected last.
TsingleCodeDlog::TsingleCodeDlog(SingleCodeModel& model, QWidget* parent) : FormDialog(parent), model_(model) {
    formDialog(*this, "singleCodeDlog", "Create a Single Reply Mail Barcode");
    QGroupBox* replyBox = makeReplyTypeBox();
    const CodeLabels labels = makeCodeFields();
    makeButtons();
    arrange(replyBox, labels);
    common::fitToText(*this);
    setTabs();
    connectControls();
}

QGroupBox* TsingleCodeDlog::makeReplyTypeBox() {
    auto* box = new QGroupBox("What type of reply mail are you sending?", this);
    box->setObjectName("ReplyType");
    auto* boxGrid = new QGridLayout(box);
    const struct {
        const char* name;
        const char* caption;
        int row, column;
    } defs[] = {{"BusinessReplyBtn", "Business Reply", 0, 0},
                 {"QualifiedReplyBtn", "Qualified Business Reply", 1, 0},
                 {"PermitReplyBtn", "Permit Reply", 2, 0},
                 {"CourtesyReplyBtn", "Courtesy Reply", 0, 1},
                 {"MeteredReplyBtn", "Metered Reply", 1, 1}};
    // The index i doubles as the ReplyType value, both here and in showModel, so the order of defs
    // must follow the order of the ReplyType enumerators.
    for (int i = 0; i < 5; ++i) {
        auto* r = new QRadioButton(defs[i].caption, box);
        r->setObjectName(defs[i].name);
        boxGrid->addWidget(r, defs[i].row, defs[i].column);
        replyRadios[i] = r;
        // toggled fires for the button being switched off as well as the one switched on. Only the
        // switch-on is passed to the model, and changes made by showModel itself are ignored
        // through updating_.
        connect(r, &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on || updating_) return;
            model_.chooseReplyType(static_cast<ReplyType>(i));
            showModel();
        });
    }
    MIDbased = new QCheckBox("Check if using MID-based option", box);
    MIDbased->setObjectName("MIDbased");
    boxGrid->addWidget(MIDbased, 2, 1);

    return box;
}

TsingleCodeDlog::CodeLabels TsingleCodeDlog::makeCodeFields() {
    CodeLabels f;
    f.mailerLabel = plainLabel(this, "Label2", "USPS Mailer ID (9 or 6 digits):");
    mailerID = digitEdit(this, "mailerID", 9);
    imbtracing = new QCheckBox("Check if using IMB Tracing", this);
    imbtracing->setObjectName("imbtracing");
    f.zipLabel = plainLabel(this, "ZipLabel", "9-digit zip code:");
    Zip = digitEdit(this, "Zip", 5);
    f.dash = plainLabel(this, "DashLabel", "-");
    zip4 = digitEdit(this, "zip4", 4);
    f.dpLabel = plainLabel(this, "Label1", "2-digit Delivery-Point Code:");
    dp = digitEdit(this, "dp", 2);
    // Edits as wide as the digits they take, with room for the frame.
    const std::pair<QLineEdit*, int> widths[] = {{mailerID, 9}, {Zip, 5}, {zip4, 4}, {dp, 2}};
    // Each edit is as wide as its digit count plus two extra '0' characters, plus 8 pixels for the
    // frame. The 2-digit dp edit, for example, gets the advance of "0000" plus 8.
    for (auto [edit, digits] : widths)
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(digits + 2, QLatin1Char('0'))) + 8);
    f.sequenceLabel = plainLabel(this, "SequenceLabel", "Barcode characters:");
    barcode = new QLineEdit(this);
    barcode->setObjectName("barcode");
    barcode->setReadOnly(true);
    barcode->setFont(QFont("Arial Narrow", 10));
    // The read-only field is made at least as wide as 67 'F' characters in the narrow font, so all
    // 65 letters fit.
    barcode->setMinimumWidth(barcode->fontMetrics().horizontalAdvance(QString(static_cast<qsizetype>(kImbBarCount) + 2, QLatin1Char('F'))));
    f.barcodeLabel = plainLabel(this, "barcodelabel", "Barcode:");
    // The model's barcode string is handed over by reference, and showModel() repaints the view
    // after each change.
    bars_ = new BarsView(model_.barcode, this);
    f.copyinfo = namedLabel(this, "copyinfo",
                            "To copy, copy the set of 65 letters from the \"barcode characters\" box, paste them "
                            "into your document, then change their font to Quillet12, set at 12 pt.");
    return f;
}

void TsingleCodeDlog::makeButtons() {
    HelpBtn = namedButton(this, "HelpBtn", "Help");
    ClearBtn = namedButton(this, "ClearBtn", "Clear");
    PrintBtn = namedButton(this, "PrintBtn", "Print Code");
    // Print starts disabled, and showModel() later sets it from the model's PrintBtnEnabled.
    PrintBtn->setEnabled(false);
    CloseBtn = namedButton(this, "CloseBtn", "Close");
}

void TsingleCodeDlog::arrange(QGroupBox* box, const CodeLabels& f) {
    auto* mailerRow = new QHBoxLayout;
    mailerRow->addWidget(f.mailerLabel);
    mailerRow->addWidget(mailerID);
    mailerRow->addSpacing(12);
    mailerRow->addWidget(imbtracing);
    mailerRow->addStretch();
    auto* zipRow = new QHBoxLayout;
    zipRow->addWidget(f.zipLabel);
    zipRow->addWidget(Zip);
    zipRow->addWidget(f.dash);
    zipRow->addWidget(zip4);
    zipRow->addSpacing(12);
    zipRow->addWidget(f.dpLabel);
    zipRow->addWidget(dp);
    zipRow->addStretch();
    auto* barsRow = new QHBoxLayout;
    barsRow->addWidget(f.barcodeLabel);
    barsRow->addWidget(bars_);
    barsRow->addStretch();
    auto* buttons = new QHBoxLayout;
    // The four buttons sit in one row in the order Help, Clear, Print Code, Close.
    for (QPushButton* b : {HelpBtn, ClearBtn, PrintBtn, CloseBtn}) buttons->addWidget(b);

    auto* form = new QVBoxLayout(this);
    form->addWidget(box);
    form->addLayout(mailerRow);
    form->addLayout(zipRow);
    form->addWidget(f.sequenceLabel);
    form->addWidget(barcode);
    form->addLayout(barsRow);
    form->addWidget(f.copyinfo);
    form->addStretch();
    form->addLayout(buttons);
}

void TsingleCodeDlog::setTabs() {
    setTabOrder(mailerID, Zip);
    setTabOrder(Zip, zip4);
    setTabOrder(zip4, dp);
    setTabOrder(dp, ClearBtn);
    setTabOrder(ClearBtn, PrintBtn);
    setTabOrder(PrintBtn, CloseBtn);
}

void TsingleCodeDlog::connectControls() {
    // Plain calls, not a pointer-to-member call in one shared slot: GCC's null check of such
    // a call reads the object from its virtual-call path only and reports a null pointer.
    connect(mailerID, &QLineEdit::textEdited, this, &TsingleCodeDlog::mailerIDEdited);
    connect(Zip, &QLineEdit::textEdited, this, &TsingleCodeDlog::ZipEdited);
    connect(zip4, &QLineEdit::textEdited, this, &TsingleCodeDlog::zip4Edited);
    connect(dp, &QLineEdit::textEdited, this, &TsingleCodeDlog::dpEdited);
    // The check boxes use toggled, which also fires for setChecked calls from showModel. The
    // updating_ test keeps those calls from echoing back into the model.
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
    // The dialog has no Cancel: Escape leaves it as Close does.
    setCancelButton(CloseBtn);
    // Each button becomes the default button while it has focus.
    for (QPushButton* b : {HelpBtn, ClearBtn, PrintBtn, CloseBtn}) defaultWhileFocused(b);
}

void TsingleCodeDlog::showModel() {
    // updating_ stays true for as long as the widgets are being set from the model, so the radio
    // and check-box slots ignore the toggles this causes.
    updating_ = true;
    const SingleCodeModel& m = model_;
    for (int i = 0; i < 5; ++i) replyRadios[i]->setChecked(static_cast<ReplyType>(i) == m.replyType);
    MIDbased->setChecked(m.MIDbased);
    imbtracing->setChecked(m.imbtracing);
    auto text = [](QLineEdit* e, const std::string& t) {
        // The text is replaced only when it differs. An edit the user is typing in already matches
        // the model, so it keeps its cursor position instead of having setText reset it.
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
    // The repaint is scheduled after the model is shown, so the bars view draws the barcode the
    // model now holds.
    bars_->update();
}

// textEdited fires only for the user's typing, not for setText, so the showModel() call below
// cannot loop back into this slot.
void TsingleCodeDlog::mailerIDEdited(const QString& t) {
    model_.setMailerID(t.toStdString());
    showModel();
}

void TsingleCodeDlog::ZipEdited(const QString& t) {
    model_.setZip(t.toStdString());
    showModel();
}

void TsingleCodeDlog::zip4Edited(const QString& t) {
    model_.setZip4(t.toStdString());
    showModel();
}

void TsingleCodeDlog::dpEdited(const QString& t) {
    model_.setDp(t.toStdString());
    showModel();
}

int TsingleCodeDlog::execModal() {
    // The widgets are filled from the model before the dialog runs, since the constructor leaves
    // them at their defaults.
    showModel();
    mailerID->setFocus();
    return exec();
}

void TsingleCodeDlog::ClearBtnClick() {
    model_.clearFields();
    showModel();
    // After Clear, focus moves to the ZIP edit.
    Zip->setFocus();
}

void TsingleCodeDlog::PrintBtnClick() { model_.printCode(); }

void TsingleCodeDlog::CloseBtnClick() {
    model_.close();
    // The model saves its choices before the dialog ends with mrOk.
    done(common::platform::mrOk);
}

void TsingleCodeDlog::HelpBtnClick() { model_.help(); }

}  // namespace ostrand
