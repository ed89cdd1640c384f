// Lays out the Mail Type, tag, placard and Tag Fonts dialogs and passes typing and clicks on.
#include "ostrand/tags/tag_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <tuple>

namespace ostrand {

using common::platform::mrCancel;
using common::platform::mrOk;

namespace {

// Converts with QString::fromStdString, which reads the bytes as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

// The contents choices of a combo box, refilled only when the list changed, and the
// current choice (none for an empty one).
void showChoices(QComboBox* box, const std::vector<std::string>& choices, const std::string& current) {
    // The box is cleared and refilled only when its items differ from the new list. clear() and
    // addItems() fire currentIndexChanged, and both callers ignore that signal while updating_ is
    // set.
    QStringList items;
    for (const auto& c : choices) items << q(c);
    QStringList shown;
    for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
    if (shown != items) {
        box->clear();
        box->addItems(items);
        // The floor of 1 keeps an empty list from setting zero visible items.
        box->setMaxVisibleItems(std::max(1, static_cast<int>(items.size())));
    }
    // indexOf gives -1 when the current choice is not in the list, for example "" or a choice the
    // new list lacks. Index -1 leaves the box with nothing selected.
    box->setCurrentIndex(items.indexOf(q(current)));
}

// Lays the buttons out left to right in the order given. The returned layout has no parent until
// the caller adds it.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    for (QPushButton* b : buttons) row->addWidget(b);
    return row;
}

// Tag and placard dialogs end through Close only: Escape presses it, and each of the four
// buttons is the default button while it has the focus. They have no standing default:
// Return in a field must neither print nor close what is being typed.
void closesOnEscape(common::platform::FormDialog& d, std::initializer_list<QPushButton*> buttons) {
    // The last button passed becomes the cancel button, so callers must list Close last, as both
    // of them do.
    for (QPushButton* b : buttons) d.defaultWhileFocused(b);
    d.setCancelButton(*(buttons.end() - 1));
}

}  // namespace

// ---- Mail Type

namespace {

// The rows of the mail-type grid, their captions and the names of their Parcels labels
// (Open and Distribute has none), and the grid's columns.
const char* const kTypeRows[] = {"First Class", "Standard", "Periodicals", "Open and Distribute",
                                 "Bound Printed Matter"};
// Indexed by the same row number as kTypeRows. kParcelsLabels follows that order too, and its
// empty entry at the Open and Distribute row names no label.
const char* const kTypeRowCaptions[] = {
    "First Class:", "Standard:", "Periodicals:", "Open and Distribute:", "Bound Printed Matter:"};
const char* const kParcelsLabels[] = {"FCMParcelsLabel", "StdParcelsLabel", "PerParcelsLabel", "", "BPMParcelsLabel"};
const char* const kTypeColumns[] = {"Letters", "Flats", "Parcels"};
// These row numbers index kTypeRows and must move with any change to its order.
constexpr int kOpenAndDistributeRow = 3;
constexpr int kPeriodicalsRow = 2;

}  // namespace

// group_ must exist before makeMailTypeGrid, which adds every mail-type radio to it. nextBtn must
// be set before connectControls, which wires and defaults it.
TmailclassDlog::TmailclassDlog(MailTypeModel& model, QWidget* parent) : FormDialog(parent), model_(model) {
    formDialog(*this, "mailclassDlog", "Mail Type");
    auto* top = new QVBoxLayout(this);
    top->addWidget(heading(this, "Label1", "Choose the type of mail you are sending:", 12));

    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    top->addLayout(makeMailTypeGrid());
    top->addLayout(makeMailerFields());

    auto* help = namedButton(this, "HelpBtn", "Help");
    auto* cancel = namedButton(this, "cancelBtn", "Cancel");
    nextBtn = namedButton(this, "nextBtn", "Next");
    top->addLayout(buttonRow({help, cancel, nextBtn}));
    connectControls(help, cancel);
}

QGridLayout* TmailclassDlog::makeMailTypeGrid() {
    auto* grid = new QGridLayout;
    int gridRow = 0;
    // Each of the five mail rows takes two grid rows: column captions at gridRow, and the row
    // caption and radio cells at gridRow + 1. For example, Periodicals (r = 2) fills grid rows 4
    // and 5.
    for (int r = 0; r < 5; ++r) {
        grid->addLayout(makeRowCaption(r), gridRow + 1, 0);
        for (int col = 0; col < 3; ++col) addTypeCell(grid, r, col, gridRow);
        gridRow += 2;
    }
    return grid;
}

// A row's caption in bold, with the Periodical and Newspaper choice under Periodicals.
QVBoxLayout* TmailclassDlog::makeRowCaption(int r) {
    // Only the Open and Distribute caption gets an object name and goes into controls, so
    // showModel can hide it by name. The other captions are always shown.
    auto* rowLabel = plainLabel(this, r == kOpenAndDistributeRow ? "OpenDistLabel" : "", kTypeRowCaptions[r]);
    QFont bold = rowLabel->font();
    bold.setBold(true);
    rowLabel->setFont(bold);
    if (r == kOpenAndDistributeRow) controls["OpenDistLabel"] = rowLabel;
    auto* rowLabelBox = new QVBoxLayout;
    rowLabelBox->addWidget(rowLabel);
    if (r == kPeriodicalsRow) {
        // per and news get their own group. Otherwise, as sibling radios of this dialog, they
        // would share auto-exclusivity with each other and fall outside group_'s exclusivity rules
        // in the wrong way. Their own group lets one of them stay checked alongside the chosen
        // mail type.
        auto* pair = new QButtonGroup(this);
        per = new QRadioButton("Periodical", this);
        per->setObjectName("per");
        news = new QRadioButton("Newspaper", this);
        news->setObjectName("news");
        pair->addButton(per);
        pair->addButton(news);
        rowLabelBox->addWidget(per);
        rowLabelBox->addWidget(news);
    }
    rowLabelBox->addStretch();
    return rowLabelBox;
}

// The mail types of row r in column col, under the column's caption.
void TmailclassDlog::addTypeCell(QGridLayout* grid, int r, int col, int gridRow) {
    // Scans the whole radio table for each cell and keeps the radios of row r that belong to
    // column col. The cell layout is added even when it holds no radio.
    auto* cell = new QVBoxLayout;
    bool any = false;
    for (const MailTypeRadio& radio : mailTypeRadios()) {
        if (std::string(radio.row) != kTypeRows[r]) continue;
        // A radio with an empty column goes only into the first column (Letters). For example,
        // column "" matches at col 0 but not at col 1, and "Flats" matches only at col 1.
        const bool inColumn = *radio.column ? std::string(radio.column) == kTypeColumns[col] : col == 0;
        if (!inColumn) continue;
        auto* b = new QRadioButton(radio.caption, this);
        b->setObjectName(radio.name);
        // The radio's code is its id in group_ and its key in radios. readBack and showModel both
        // find the chosen type through that code.
        group_->addButton(b, radio.code);
        radios[radio.code] = b;
        cell->addWidget(b);
        any = true;
    }
    cell->addStretch();
    // Column captions appear only over cells that hold a radio, and never in the Open and
    // Distribute row. The Parcels caption is named and registered so showModel can hide it with
    // its row.
    if (any && r != kOpenAndDistributeRow) {
        auto* colLabel = plainLabel(this, col == 2 ? kParcelsLabels[r] : "", kTypeColumns[col]);
        if (col == 2) controls[kParcelsLabels[r]] = colLabel;
        grid->addWidget(colLabel, gridRow, col + 1);
    }
    grid->addLayout(cell, gridRow + 1, col + 1);
}

// The mailer's city and state, company and Mailer ID.
QGridLayout* TmailclassDlog::makeMailerFields() {
    auto* fields = new QGridLayout;
    auto* cityLabel = namedLabel(this, "Label2", "Mailer City State:");
    originCitystate = new QLineEdit(this);
    originCitystate->setObjectName("originCitystate");
    auto* coLabel = namedLabel(this, "MailerCoLabel", "Mailer Company:");
    originName = new QLineEdit(this);
    originName->setObjectName("originName");
    auto* idLabel = namedLabel(this, "MailerIDLabel", "USPS Mailer ID#:");
    mailerID = digitEdit(this, "mailerID", 9);
    // Registering a widget in controls lets showModel show or hide it through
    // model_.visible(name). The city and state field and its label are not registered, so they are
    // always shown.
    controls["MailerCoLabel"] = coLabel;
    controls["originName"] = originName;
    controls["MailerIDLabel"] = idLabel;
    controls["mailerID"] = mailerID;
    fields->addWidget(cityLabel, 0, 0);
    fields->addWidget(coLabel, 0, 1);
    fields->addWidget(idLabel, 0, 2);
    fields->addWidget(originCitystate, 1, 0);
    fields->addWidget(originName, 1, 1);
    fields->addWidget(mailerID, 1, 2);
    return fields;
}

void TmailclassDlog::connectControls(QPushButton* help, QPushButton* cancel) {
    // textEdited fires only on user edits, not on setText, so writing the upper-cased text back
    // does not call this again. Both cursor positions are saved first because setText moves the
    // cursor to the end.
    for (QLineEdit* e : {originCitystate, originName})
        connect(e, &QLineEdit::textEdited, this, [this] {
            readBack();
            model_.allcaps();
            const int a = originCitystate->cursorPosition(), b = originName->cursorPosition();
            originCitystate->setText(q(model_.originCitystate));
            originName->setText(q(model_.originName));
            originCitystate->setCursorPosition(a);
            originName->setCursorPosition(b);
        });
    connect(help, &QPushButton::clicked, this, [this] { model_.HelpBtnClick(); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // Escape presses Cancel, while Return anywhere presses Next as the standing default, unlike
    // the tag and placard dialogs.
    setCancelButton(cancel);
    for (QPushButton* b : {help, cancel, nextBtn}) defaultWhileFocused(b);
    setStandingDefault(nextBtn);
    // The form is read into the model before the check. The dialog closes only when
    // model_.nextBtnClick returns mrOk, and otherwise stays open with what was typed.
    connect(nextBtn, &QPushButton::clicked, this, [this] {
        readBack();
        if (model_.nextBtnClick() == mrOk) done(mrOk);
    });
}

void TmailclassDlog::readBack() {
    // checkedId gives -1 when no radio is checked, and that is stored as 0.
    model_.checkedCode = group_->checkedId() > 0 ? group_->checkedId() : 0;
    model_.news = news->isChecked();
    model_.originCitystate = originCitystate->text().toStdString();
    model_.originName = originName->text().toStdString();
    model_.mailerID = mailerID->text().toStdString();
}

void TmailclassDlog::showModel() {
    // Each radio's table entry is found by code, with the last match winning, to get the name its
    // visibility is looked up by. The caption text comes from the model.
    for (auto& [code, b] : radios) {
        const MailTypeRadio* r = nullptr;
        for (const MailTypeRadio& x : mailTypeRadios())
            if (x.code == code) r = &x;
        b->setVisible(model_.visible(r->name));
        b->setText(q(model_.caption(code)));
    }
    for (auto& [name, w] : controls) w->setVisible(model_.visible(name));
    // An exclusive group will not uncheck its checked button. Turning exclusivity off lets every
    // radio be unchecked when checkedCode matches none of them.
    group_->setExclusive(false);
    for (auto& [code, b] : radios) b->setChecked(code == model_.checkedCode);
    group_->setExclusive(true);
    (model_.news ? news : per)->setChecked(true);
    originCitystate->setText(q(model_.originCitystate));
    originName->setText(q(model_.originName));
    mailerID->setText(q(model_.mailerID));
    // Shown and hidden radios and labels change the dialog's natural size.
    adjustSize();
}

int TmailclassDlog::execModal() {
    // The form is filled from the model each time before the dialog opens.
    showModel();
    originCitystate->setFocus();
    return exec();
}

// Runs Next's check on the model as it stands, without reading the form back first.
int TmailclassDlog::confirmUnattended() { return model_.nextBtnClick() == mrOk ? mrOk : mrCancel; }

// ---- Tray and sack tags

TtagsDlog::TtagsDlog(TagsModel& model, QWidget* parent) : FormDialog(parent), model_(model) {
    formDialog(*this, "tagsDlog", "Tag Information");
    auto* top = new QVBoxLayout(this);
    top->addWidget(heading(this, "Label1", "Enter information for up to 10 tags:", 12));
    auto* grid = new QGridLayout;
    // Column headers sit in grid row 0, so tag rows start at grid row 1.
    for (auto [name, text, column] : {std::tuple{"Label2", "Top Line of Tag\n(including destination and zip)", 1},
                                      std::tuple{"Contents", "Sort Level\n(determines 2nd line of tag)", 2}}) {
        QLabel* l = plainLabel(this, name, text);
        l->setAlignment(Qt::AlignCenter);
        grid->addWidget(l, 0, column, Qt::AlignCenter);
    }
    auto* secondHead = new QVBoxLayout;
    // Column 3 carries three header labels. showModel shows whichever ones the model's flags call
    // for.
    LabelCR = plainLabel(this, "LabelCR", "Carrier Rte. Code");
    labelOrSch = plainLabel(this, "labelOrSch", "or Scheme Ltr.");
    labelSch = plainLabel(this, "labelSch", "Scheme Letter");
    for (QLabel* l : {LabelCR, labelOrSch, labelSch}) secondHead->addWidget(l, 0, Qt::AlignCenter);
    grid->addLayout(secondHead, 0, 3);
    auto* trayHead = new QVBoxLayout;
    LabelTray = plainLabel(this, "LabelTray", "Tray or");
    LabelSack = plainLabel(this, "LabelSack", "Sack #");
    trayHead->addWidget(LabelTray, 0, Qt::AlignCenter);
    trayHead->addWidget(LabelSack, 0, Qt::AlignCenter);
    grid->addLayout(trayHead, 0, 4);
    // Object names number the rows from 1 ("dest1", "contents1", ...), while the arrays and the
    // model index them from 0.
    for (int r = 0; r < kTagRows; ++r) {
        const std::string n = std::to_string(r + 1);
        auto* label = plainLabel(this, "", ("Tag " + n).c_str());
        grid->addWidget(label, r + 1, 0);
        dest[r] = new QLineEdit(this);
        dest[r]->setObjectName(q("dest" + n));
        dest[r]->setMinimumWidth(dest[r]->fontMetrics().horizontalAdvance("SAN FRANCISCO CA 94107"));
        contents[r] = new QComboBox(this);
        contents[r]->setObjectName(q("contents" + n));
        contents[r]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        second[r] = new QLineEdit(this);
        second[r]->setObjectName(q("second" + n));
        // Starts disabled. showModel then enables each row's field from row.secondEnabled.
        second[r]->setEnabled(false);
        second[r]->setMaximumWidth(second[r]->fontMetrics().horizontalAdvance("WWWWWW"));
        // The length given here is replaced on every redraw by model_.trayMaxLength.
        tray[r] = digitEdit(this, ("tray" + n).c_str(), 8);
        tray[r]->setMaximumWidth(tray[r]->fontMetrics().horizontalAdvance("000000000"));
        grid->addWidget(dest[r], r + 1, 1);
        grid->addWidget(contents[r], r + 1, 2);
        grid->addWidget(second[r], r + 1, 3);
        grid->addWidget(tray[r], r + 1, 4);
        // Each edit goes to the model, and then the whole dialog is redrawn from it. Anything the
        // model derives, such as enabled fields, the caption or the print button, therefore
        // follows each keystroke.
        connect(dest[r], &QLineEdit::textEdited, this, [this, r](const QString& t) {
            model_.setDest(r, t.toStdString());
            showModel();
        });
        connect(second[r], &QLineEdit::textEdited, this, [this, r](const QString& t) {
            model_.setSecond(r, t.toStdString());
            showModel();
        });
        connect(tray[r], &QLineEdit::textEdited, this, [this, r](const QString& t) {
            model_.setTray(r, t.toStdString());
            showModel();
        });
        // showModel refills and reselects the box, which fires this signal. Without the updating_
        // guard, the model would receive a passing empty or stale choice in the middle of a
        // redraw. Index -1 is passed as "".
        connect(contents[r], &QComboBox::currentIndexChanged, this, [this, r](int i) {
            if (updating_) return;
            model_.setContents(r, i < 0 ? "" : contents[r]->itemText(i).toStdString());
            showModel();
        });
    }
    top->addLayout(grid);
    HelpBtn = namedButton(this, "HelpBtn", "Help");
    clearBtn = namedButton(this, "clearBtn", "Clear");
    printBtn = namedButton(this, "printBtn", "Print Tags");
    CloseBtn = namedButton(this, "CloseBtn", "Close");
    top->addLayout(buttonRow({HelpBtn, clearBtn, printBtn, CloseBtn}));
    connect(HelpBtn, &QPushButton::clicked, this, [this] { model_.HelpBtnClick(); });
    // Resets the model, redraws every row and returns focus to the first destination.
    connect(clearBtn, &QPushButton::clicked, this, [this] {
        model_.clearBtnClick();
        showModel();
        dest[0]->setFocus();
    });
    // Printing leaves the dialog open, so more tags can be typed and printed.
    connect(printBtn, &QPushButton::clicked, this, [this] { model_.printBtnClick(); });
    // Close ends the dialog with mrOk. There is no cancel result.
    connect(CloseBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    closesOnEscape(*this, {HelpBtn, clearBtn, printBtn, CloseBtn});
}

void TtagsDlog::showModel() {
    // updating_ stays set for the whole redraw so the combo boxes' signals are ignored.
    updating_ = true;
    setWindowTitle(q(model_.caption));
    for (int r = 0; r < kTagRows; ++r) {
        const TagRow& row = model_.rows[r];
        // A field is rewritten only when its text differs from the model's. setText would move the
        // cursor to the end, so text the model keeps as typed leaves the cursor in place.
        if (dest[r]->text() != q(row.dest)) dest[r]->setText(q(row.dest));
        if (second[r]->text() != q(row.second)) second[r]->setText(q(row.second));
        if (tray[r]->text() != q(row.tray)) tray[r]->setText(q(row.tray));
        second[r]->setEnabled(row.secondEnabled);
        tray[r]->setVisible(model_.trayVisible);
        // Set on every redraw, because the model can change the limit.
        tray[r]->setMaxLength(model_.trayMaxLength);
        showChoices(contents[r], model_.contentsItems, row.contents);
    }
    // The tray header labels hide along with the tray column.
    LabelTray->setVisible(model_.trayVisible);
    LabelSack->setVisible(model_.trayVisible);
    LabelCR->setVisible(model_.LabelCR);
    labelOrSch->setVisible(model_.labelOrSch);
    labelSch->setVisible(model_.labelSch);
    printBtn->setEnabled(model_.printBtnEnabled);
    updating_ = false;
}

int TtagsDlog::execModal() {
    showModel();
    // Sized after showModel, since the hidden headers and tray fields change the layout.
    adjustSize();
    dest[0]->setFocus();
    return exec();
}

int TtagsDlog::confirmUnattended() {
    // Prints only when the model enables printing, and returns mrOk either way.
    if (model_.printBtnEnabled) model_.printBtnClick();
    return mrOk;
}

// ---- Container placards

TplacardsDlog::TplacardsDlog(PlacardsModel& model, QWidget* parent) : FormDialog(parent), model_(model) {
    formDialog(*this, "placardsDlog", "Tag Information");
    auto* top = new QVBoxLayout(this);
    top->addWidget(heading(this, "Label1", "Enter information for your placard:", 12));
    auto* form = new QFormLayout;
    dest1 = new QLineEdit(this);
    dest1->setObjectName("dest1");
    // The width fits the sample text plus a few more characters.
    dest1->setMinimumWidth(dest1->fontMetrics().horizontalAdvance("SAN FRANCISCO CA 94107 XX"));
    contents1 = new QComboBox(this);
    contents1->setObjectName("contents1");
    contents1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    placard1 = new QLineEdit(this);
    placard1->setObjectName("placard1");
    placard1->setMaximumWidth(placard1->fontMetrics().horizontalAdvance("WWWWWWWWWWWW"));
    form->addRow(namedLabel(this, "Label2", "Top line of placard (including destination and zip):"), dest1);
    form->addRow(namedLabel(this, "Contents", "Sort level of container (will determine 2nd line):"), contents1);
    form->addRow(namedLabel(this, "LabelTray", "Container ID number (assigned by mailer):"), placard1);
    top->addLayout(form);
    // Starts empty. Each showModel sets its text from model_.LabelID().
    LabelID = namedLabel(this, "LabelID", "");
    top->addWidget(LabelID);
    top->addWidget(namedLabel(this, "Label3", "Information for mailer area of placard:"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    top->addWidget(Memo1);
    periodicalwarn =
        namedLabel(this, "periodicalwarn", "Placards for Periodical Class mailings must be printed on pink paper.");
    QFont bold = periodicalwarn->font();
    bold.setBold(true);
    periodicalwarn->setFont(bold);
    periodicalwarn->setStyleSheet("color: deeppink");
    top->addWidget(periodicalwarn, 0, Qt::AlignCenter);
    HelpBtn = namedButton(this, "HelpBtn", "Help");
    clearBtn = namedButton(this, "clearBtn", "Clear");
    printBtn = namedButton(this, "printBtn", "Print Placard");
    CloseBtn = namedButton(this, "CloseBtn", "Close");
    top->addLayout(buttonRow({HelpBtn, clearBtn, printBtn, CloseBtn}));

    // showModel may rewrite the field when the model changes what was typed, which moves the
    // cursor to the end. The saved position is put back afterwards.
    connect(dest1, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = dest1->cursorPosition();
        model_.setDest(t.toStdString());
        showModel();
        dest1->setCursorPosition(pos);
    });
    connect(placard1, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = placard1->cursorPosition();
        model_.setPlacard(t.toStdString());
        showModel();
        placard1->setCursorPosition(pos);
    });
    // Guarded for the same reason as the tag rows: showModel's refill and reselect fire this
    // signal.
    connect(contents1, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (updating_) return;
        model_.setContents(i < 0 ? "" : contents1->itemText(i).toStdString());
        showModel();
    });
    // textChanged also fires on setPlainText, hence the guard. The model gets one string per line,
    // for example "A\nB" gives {"A", "B"} and "A\n" gives {"A", ""}. Empty text gives no lines
    // rather than one empty line.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (updating_) return;
        model_.Memo1.clear();
        const QString text = Memo1->toPlainText();
        if (!text.isEmpty())
            for (const QString& l : text.split('\n')) model_.Memo1.push_back(l.toStdString());
    });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { model_.HelpBtnClick(); });
    connect(clearBtn, &QPushButton::clicked, this, [this] {
        model_.clearBtnClick();
        showModel();
        dest1->setFocus();
    });
    connect(printBtn, &QPushButton::clicked, this, [this] { model_.printBtnClick(); });
    connect(CloseBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    closesOnEscape(*this, {HelpBtn, clearBtn, printBtn, CloseBtn});
}

void TplacardsDlog::showModel() {
    updating_ = true;
    // Fields are rewritten only when they differ from the model, so the cursor does not jump while
    // typing.
    if (dest1->text() != q(model_.dest1)) dest1->setText(q(model_.dest1));
    if (placard1->text() != q(model_.placard1)) placard1->setText(q(model_.placard1));
    placard1->setMaxLength(model_.placardMaxLength);
    showChoices(contents1, model_.contentsItems, model_.contents);
    LabelID->setText(q(model_.LabelID()));
    QString memo;
    // Joins the lines with "\n", so {"A", "B"} becomes "A\nB", the inverse of the split in the
    // textChanged handler.
    for (std::size_t i = 0; i < model_.Memo1.size(); ++i) memo += (i ? "\n" : "") + q(model_.Memo1[i]);
    // setPlainText would reset the cursor and fire textChanged, so the memo is replaced only when
    // its text differs.
    if (Memo1->toPlainText() != memo) Memo1->setPlainText(memo);
    periodicalwarn->setVisible(model_.periodicalwarn);
    printBtn->setEnabled(model_.printBtnEnabled);
    updating_ = false;
}

int TplacardsDlog::execModal() {
    showModel();
    adjustSize();
    dest1->setFocus();
    return exec();
}

int TplacardsDlog::confirmUnattended() {
    // Prints only when the model enables printing, and returns mrOk either way.
    if (model_.printBtnEnabled) model_.printBtnClick();
    return mrOk;
}

// ---- Tag fonts

TTagFontsDlg::TTagFontsDlg(TagFontsModel& model, QWidget* parent) : FormDialog(parent), model_(model) {
    formDialog(*this, "TagFontsDlg", "Tag Fonts");
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    top->addLayout(left);
    QLabel* title = heading(this, "Label2", "Set Tag Size and Fonts", 14);
    title->setWordWrap(false);
    left->addWidget(title, 0, Qt::AlignCenter);
    auto* intro = namedLabel(this, "Label1", "These settings determine how the tray and sack tags are printed.");
    intro->setStyleSheet("color: navy");
    left->addWidget(intro);
    // The order fixes the meaning of the sizes indices. Indices 0 to 2 are the two-inch tag's
    // left, right and bottom texts, and 3 and 4 are the one-inch sack tag's left and right.
    const char* names[] = {"trayleftfont", "trayrightfont", "traybtmfont", "sackleftfont", "sackrightfont"};
    for (int i = 0; i < 5; ++i) sizes[i] = digitEdit(this, names[i], 3);
    auto* group5 = new QGroupBox("Set font sizes:", this);
    group5->setObjectName("GroupBox5");
    auto* g5 = new QVBoxLayout(group5);
    auto* group2 = new QGroupBox("2\" Traditional Tray/Sack Tag:", group5);
    group2->setObjectName("GroupBox2");
    auto* g2 = new QGridLayout(group2);
    // The left and right sizes sit above the row of bars and the bottom size below it, mirroring
    // where each text prints around the barcode.
    g2->addWidget(sizes[0], 0, 0);
    g2->addWidget(sizes[1], 0, 1);
    auto* bars = namedLabel(group2, "", "|||||||||||||||||||||||||");
    g2->addWidget(bars, 1, 0, 1, 2);
    g2->addWidget(sizes[2], 2, 0);
    g5->addWidget(group2);
    auto* group3 = new QGroupBox("1\" Traditional Sack Tag:", group5);
    group3->setObjectName("GroupBox3");
    auto* g3 = new QHBoxLayout(group3);
    g3->addWidget(sizes[3]);
    g3->addWidget(sizes[4]);
    g5->addWidget(group3);
    left->addWidget(group5);
    auto* group1 = new QGroupBox("Size of Traditional Sack Tags", this);
    group1->setObjectName("GroupBox1");
    auto* g1 = new QVBoxLayout(group1);
    // Both radios share group1 as parent, so auto-exclusivity keeps exactly one size chosen.
    sackTagSize1 = new QRadioButton("1\" High - Older Tags", group1);
    sackTagSize1->setObjectName("sackTagSize1");
    sackTagSize2 = new QRadioButton("2\" High - Newer - Like Tray Tags", group1);
    sackTagSize2->setObjectName("sackTagSize2");
    g1->addWidget(sackTagSize1);
    g1->addWidget(sackTagSize2);
    left->addWidget(group1);
    auto* group6 = new QGroupBox(this);
    group6->setObjectName("GroupBox6");
    auto* g6 = new QVBoxLayout(group6);
    drawbox = new QCheckBox("Draw cutting box around tag", group6);
    drawbox->setObjectName("drawbox");
    g6->addWidget(drawbox);
    left->addWidget(group6);
    left->addStretch();

    auto* right = new QVBoxLayout;
    top->addLayout(right);
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName("Memo1");
    memo->setReadOnly(true);
    memo->setPlainText(
        "HELP FOR SETTING TAG FONTS\n\n"
        "Postal rules set the size and style of each line printed on a tray or sack tag.\n\n"
        "A traditional tray tag needs three sizes: the text above the barcode, the upper right corner and the line "
        "below the barcode. A one-inch sack tag needs two: its left and its right text.\n\n"
        "These sizes do not apply to Intelligent Mail tags, which are printed with fixed sizes and only in the "
        "two-inch format.\n\n"
        "Traditional sack tags are either one inch high (older tags) or two inches high, like tray tags.\n\n"
        "Change fonts and sizes only when the post office advises you to.\n\n"
        "DRAW CUTTING BOX AROUND TAG:\n"
        "Tray tags fit business-card stock for laser or ink-jet printers (Avery 5371 or 8371): two columns of five "
        "cards on a sheet, with 1/2-inch margins at top and bottom and 3/4-inch margins left and right. The cutting "
        "box helps when you print tags on plain sheets and cut them yourself.");
    // Wide enough for about 44 characters of help text per line.
    memo->setMinimumWidth(memo->fontMetrics().horizontalAdvance(QString(44, 'n')));
    right->addWidget(memo);
    auto* cancel = namedButton(this, "cancelBtn", "Cancel");
    okBtn = namedButton(this, "okBtn", "OK");
    auto* buttons = buttonRow({cancel, okBtn});
    // The leading stretch pushes Cancel and OK to the right edge.
    buttons->insertStretch(0);
    right->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    setCancelButton(cancel);
    for (QPushButton* b : {cancel, okBtn}) defaultWhileFocused(b);
    // Return presses OK unless another button has the focus.
    setStandingDefault(okBtn);
    // The form is read into the model first. The dialog closes only when model_.OKBtnClick returns
    // mrOk.
    connect(okBtn, &QPushButton::clicked, this, [this] {
        readBack();
        if (model_.OKBtnClick() == mrOk) done(mrOk);
    });
}

void TTagFontsDlg::readBack() {
    // Sizes are passed as typed text, and the model's OKBtnClick does the judging.
    for (int i = 0; i < 5; ++i) model_.sizes[i] = sizes[i]->text().toStdString();
    model_.sackTagSize1 = sackTagSize1->isChecked();
    model_.drawbox = drawbox->isChecked();
}

void TTagFontsDlg::showModel() {
    for (int i = 0; i < 5; ++i) sizes[i]->setText(q(model_.sizes[i]));
    (model_.sackTagSize1 ? sackTagSize1 : sackTagSize2)->setChecked(true);
    drawbox->setChecked(model_.drawbox);
}

int TTagFontsDlg::execModal() {
    showModel();
    adjustSize();
    sizes[0]->setFocus();
    return exec();
}

// Runs OK's check on the model's current values, without reading the form back first.
int TTagFontsDlg::confirmUnattended() { return model_.OKBtnClick() == mrOk ? mrOk : mrCancel; }

}  // namespace ostrand
