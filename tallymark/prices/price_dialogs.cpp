// Builds the read-only price dialog pages and runs them from the Postage Rates menu.
#include "tallymark/prices/price_dialogs.h"

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/help_page.h"
#include "tallymark/prices/prices_layer.h"

namespace tallymark {
namespace {

// Column heads and caption rows use this centred label; it is parented to the group box, so Qt
// deletes it with the dialog.
QLabel* caption(const std::string& text, QWidget* parent) {
    auto* l = new QLabel(QString::fromStdString(text), parent);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

// Lays out one PricePage in a single grid inside the group box: head lines first, then the data
// rows, then the extras. The button row goes below the grid. page_ keeps its own copy of the page,
// so it does not depend on the caller's vector of pages.
TrateDlog::TrateDlog(PricesLayer& s, const PricePage& page, QWidget* parent)
    : FormDialog(parent), state_(s), page_(page) {
    setObjectName(QString::fromStdString(page.formName));
    setWindowTitle("Prices");
    setModal(true);
    // A page without closeBox keeps its title bar but loses the close button, so Help, Cancel and
    // the OK button are the way out.
    if (!page.closeBox) setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setStyleSheet("QDialog { background-color: #ECE9D8; }");

    auto* outer = new QVBoxLayout(this);
    auto* Bevel1 = new QGroupBox(QString::fromStdString(page.groupTitle), this);
    Bevel1->setObjectName("Bevel1");
    QFont bold = Bevel1->font();
    bold.setBold(true);
    Bevel1->setFont(bold);
    outer->addWidget(Bevel1);

    auto* grid = new QGridLayout;
    QFont plain = font();
    // A read-only price field, numbered in the order it is made.
    auto field = [&](const std::string& text, const QFont& f) {
        auto* e = new QLineEdit(QString::fromStdString(text), Bevel1);
        // The number is taken before push_back, so fields are named Edit1, Edit2, … in creation
        // order, running across the data rows and then the extras.
        e->setObjectName(QString("Edit%1").arg(fields.size() + 1));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setFont(f);
        // As wide as its price, not as an edit's usual width: a page has up to ten columns.
        const QFontMetrics m = e->fontMetrics();
        // The width is at least that of "00000.000", so short prices such as "0.5" still line up
        // in columns; a longer text widens its own field.
        const int textWidth = std::max(m.horizontalAdvance("00000.000"), m.horizontalAdvance(e->text()));
        e->setFixedWidth(textWidth + 16);
        fields.push_back(e);
        return e;
    };
    int row = 0;
    // The row title sits in column 0 of the first head line; the heads themselves start at column
    // 1.
    if (!page.rowTitle.empty()) grid->addWidget(new QLabel(QString::fromStdString(page.rowTitle), Bevel1), row, 0);
    for (const auto& line : page.heads) {
        int col = 1;
        // Each head covers h.span columns, and a head with empty text still moves col on. For
        // example, {"Machinable",2},{"Automation",4} puts Automation at column 3, spanning columns
        // 3 to 6.
        for (const auto& h : line) {
            if (!h.text.empty()) grid->addWidget(caption(h.text, Bevel1), row, col, 1, h.span);
            col += h.span;
        }
        ++row;
    }
    for (const auto& r : page.rows) {
        auto* label = new QLabel(QString::fromStdString(r.label), Bevel1);
        label->setFont(plain);
        grid->addWidget(label, row, 0);
        int col = 1;
        for (const auto& f : r.fields) {
            // A nullopt entry adds no widget but still moves col on, so later prices stay under
            // their heads. A row marked captions shows its texts as centred labels instead of
            // read-only fields, which works as a second set of heads.
            if (f && r.captions) {
                grid->addWidget(caption(*f, Bevel1), row, col);
            } else if (f) {
                grid->addWidget(field(*f, plain), row, col);
            }
            ++col;
        }
        ++row;
    }
    for (const auto& [text, value] : page.extras) {
        // An extra's label spans columns 0–2, right-aligned, and its value goes in column 3 in the
        // group box's bold font. An extra always gets a field, even when its text is empty or "0".
        grid->addWidget(new QLabel(QString::fromStdString(text), Bevel1), row, 0, 1, 3, Qt::AlignRight);
        grid->addWidget(field(value, Bevel1->font()), row, 3);
        ++row;
    }
    Bevel1->setLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    HelpBtn = new QPushButton("Help", this);
    CancelBtn = new QPushButton("Cancel", this);
    OKBtn = new QPushButton(QString::fromStdString(page.okText), this);
    HelpBtn->setObjectName("HelpBtn");
    CancelBtn->setObjectName("CancelBtn");
    OKBtn->setObjectName("OKBtn");
    // Return activates the button that last took the focus.
    for (auto* b : {HelpBtn, CancelBtn, OKBtn}) {
        b->setAutoDefault(true);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    connect(HelpBtn, &QPushButton::clicked, this, &TrateDlog::HelpBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(common::platform::mrCancel); });
    setCancelButton(CancelBtn);
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(common::platform::mrOk); });
    // The dialog takes the size of its contents and cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

int TrateDlog::execModal() {
    // Each run makes OK the default button and gives it the focus, so Return moves straight on to
    // the next page.
    OKBtn->setDefault(true);
    OKBtn->setFocus();
    const int r = exec();
    // The close box ends the run like Cancel.
    return r == common::platform::mrOk ? r : common::platform::mrCancel;
}

void TrateDlog::HelpBtnClick() { common::openHelpPage(state_.ui(), state_.folders.HelpFolder + "ratecharts.html"); }

void showPriceRun(PricesLayer& s, PriceRun run, QWidget* parent) {
    // All pages are built up front from the current tables. One dialog per page is shown in order,
    // and the loop returns at the first page not ended with OK. OK on the last page (Finish)
    // simply ends the loop.
    for (const PricePage& page : priceRunPages(s.priceTables, run)) {
        TrateDlog dlg(s, page, parent);
        if (s.ui().showModal(dlg) != common::platform::mrOk) return;
    }
}

}  // namespace tallymark
