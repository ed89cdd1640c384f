// Builds the shared setup dialog window: groups, radios, checks and edits bound to the model.
#include "tallymark/startup/setup_dlog_view.h"

#include <algorithm>

#include <QApplication>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/dialog_fit.h"

namespace tallymark {

using namespace common::platform;

namespace {
// Converts with Qt's UTF-8 reading of the std::string.
QString q(const std::string& s) { return QString::fromStdString(s); }

QPushButton* button(QWidget* parent, const char* name, const char* text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // The button with the focus is the default button while it has it.
    b->setAutoDefault(true);
    return b;
}
}  // namespace

// Every button is created here and sync later decides which show; derived windows fill body() with
// their controls, and the view function set last lets the model's execModal run this window,
// replacing the one FirstShownView installed.
SetupDlogView::SetupDlogView(SetupDialog& model, const char* objectName, const char* title, const char* subtitle,
                             QWidget* parent)
    : FormDialog(parent), model_(model) {
    setObjectName(objectName);
    setWindowTitle(q(model.title()));
    // Only the title hint is given with CustomizeWindowHint, so the title bar has no close button
    // and Cancel is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* outer = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    heading->setObjectName("Label7");
    QFont f("Arial", 14);
    f.setBold(true);
    heading->setFont(f);
    heading->setStyleSheet("color: navy;");
    heading->setAlignment(Qt::AlignCenter);
    outer->addWidget(heading);
    if (subtitle && *subtitle) {
        auto* sub = new QLabel(subtitle, this);
        sub->setObjectName("Label10");
        sub->setWordWrap(true);
        sub->setAlignment(Qt::AlignCenter);
        outer->addWidget(sub);
    }
    body_ = new QVBoxLayout;
    outer->addLayout(body_);
    outer->addStretch();
    auto* row = new QHBoxLayout;
    HelpBtn = button(this, "HelpBtn", "Help");
    CancelBtn = button(this, "CancelBtn", "Cancel");
    backBtn = button(this, "backBtn", "Back");
    nextBtn = button(this, "nextBtn", "Next");
    okBtn = button(this, "okBtn", "OK");
    row->addWidget(HelpBtn);
    row->addStretch();
    for (auto* b : {CancelBtn, backBtn, nextBtn, okBtn}) row->addWidget(b);
    outer->addLayout(row);

    connect(HelpBtn, &QPushButton::clicked, this, [this] { model_.HelpBtnClick(); });
    // Cancel closes at once without running the model's checks; Back, Next and OK all go through
    // press.
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    setCancelButton(CancelBtn);
    connect(backBtn, &QPushButton::clicked, this, [this] { press(mrBack); });
    // Next and OK both close with mrOk; sync shows only one of them.
    connect(nextBtn, &QPushButton::clicked, this, [this] { press(mrOk); });
    connect(okBtn, &QPushButton::clicked, this, [this] { press(mrOk); });
    model_.view = [this] { return run(); };
}

// With view cleared, the model's execModal falls back to mrCancel once this window is gone.
SetupDlogView::~SetupDlogView() { model_.view = nullptr; }

// Redraws even when the dialog stays open, since confirm may have changed the model; the window
// closes only for a result other than mrNone.
void SetupDlogView::press(int modalResult) {
    const int r = model_.press(modalResult);
    sync();
    if (r != mrNone) done(r);
}

// FormShow runs before sizing so the first measurement sees loaded controls; later showings reuse
// the size measured then.
int SetupDlogView::run() {
    model_.FormShow();
    sync();
    if (!sized_) {
        fitToEveryState();
        fitted_ = size();
        sized_ = true;
    } else {
        // Shown again, it opens as it was first shown, whatever a window manager made of it.
        resize(fitted_);
    }
    // The focus control is looked up by object name; when no child has that name the focus is left
    // where Qt puts it.
    if (QWidget* w = findChild<QWidget*>(q(model_.focusControl))) w->setFocus();
    return exec();
}

void SetupDlogView::fitToEveryState() {
    QLayout* lay = layout();
    // The width starts at 480 so no state can shrink the dialog below it; the height starts at 0
    // and only grows.
    int width = 480, height = 0;
    bool visited = false;
    // A nested layout takes a change only when its window is visible: the window is shown,
    // off the screen, while it is measured.
    setAttribute(Qt::WA_DontShowOnScreen);
    show();
    auto measure = [&](const std::function<void(int&, int&)>& take) {
        visitStates([&] {
            visited = true;
            sync();
            // Four rounds of posted layout requests let changes settle through nested layouts
            // before the sizes are read.
            for (int depth = 0; depth < 4; ++depth) QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            lay->activate();
            take(width, height);
        });
    };
    // The widest state first, then the tallest at that width.
    measure([this](int& w, int&) { w = std::max({w, sizeHint().width(), minimumSizeHint().width()}); });
    // Height is taken at the width chosen in the first pass, using height-for-width when the
    // layout has it, so wrapped labels get their rows.
    measure([this, lay](int& w, int& h) {
        h = std::max({h, sizeHint().height(), lay->hasHeightForWidth() ? lay->totalHeightForWidth(w) : 0});
    });
    hide();
    setAttribute(Qt::WA_DontShowOnScreen, false);
    // visitStates has changed the model, so it is loaded afresh with the Tag that matches the
    // current buttons; when no state was visited nothing was changed and no reload happens.
    if (visited) {
        model_.Tag = model_.wizardButtons ? 2 : 1;
        model_.FormShow();
        sync();
    }
    common::fitToText(*this, width);
    // The height is raised only, never lowered below what fitToText left.
    if (height > this->height()) {
        setMinimumHeight(height);
        resize(this->width(), height);
    }
}

// In the wizard Back shows only if the dialog has one, and Next replaces OK as the default button;
// then every bound control redraws in the order it was added.
void SetupDlogView::sync() {
    const bool wizard = model_.wizardButtons;
    backBtn->setVisible(wizard && model_.hasBack());
    nextBtn->setVisible(wizard);
    nextBtn->setText(q(model_.nextCaption()));
    okBtn->setVisible(!wizard);
    (wizard ? nextBtn : okBtn)->setDefault(true);
    for (auto& f : syncs_) f();
}

QGroupBox* SetupDlogView::group(QBoxLayout* into, const char* name, const char* caption) {
    auto* g = new QGroupBox(caption, this);
    g->setObjectName(name);
    into->addWidget(g);
    return g;
}

// Each radio button's id is its index, the same code RadioGroup uses, so the group must have at
// least as many buttons as names: g[i] uses at() and throws past the end.
void SetupDlogView::radios(QBoxLayout* into, RadioGroup& g, std::vector<const char*> names,
                           std::function<void(int)> onClick, bool sideBySide) {
    QBoxLayout* lay = sideBySide ? static_cast<QBoxLayout*>(new QHBoxLayout) : new QVBoxLayout;
    into->addLayout(lay);
    auto* buttons = new QButtonGroup(this);
    std::vector<QRadioButton*> rs;
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto* r = new QRadioButton(this);
        r->setObjectName(names[i]);
        // A line's height also while the model leaves its caption empty, so the dialog
        // keeps its height when a caption comes.
        r->setText("X");
        r->setMinimumHeight(r->sizeHint().height());
        r->setText(QString());
        lay->addWidget(r);
        buttons->addButton(r, static_cast<int>(i));
        rs.push_back(r);
        // clicked fires only on the user's clicks, not on setChecked in sync, so redraws do not
        // call back into the model.
        connect(r, &QRadioButton::clicked, this, [this, onClick, i] {
            onClick(static_cast<int>(i));
            changed();
        });
    }
    if (sideBySide) lay->addStretch();
    addSync([&g, rs, buttons] {
        // Exclusivity is lifted while buttons are set, since an exclusive group cannot uncheck all
        // its buttons and a selection of -1 must leave none checked.
        buttons->setExclusive(false);
        for (std::size_t i = 0; i < rs.size(); ++i) {
            const QSignalBlocker block(rs[i]);
            const Control& c = g[static_cast<int>(i)];
            rs[i]->setText(q(c.caption));
            rs[i]->setEnabled(c.enabled && g.enabled);
            rs[i]->setVisible(c.visible);
            rs[i]->setChecked(g.selected == static_cast<int>(i));
        }
        buttons->setExclusive(true);
    });
}

// The box does not write c.checked itself; onClick must update the model, and the following sync
// shows c.checked.
QCheckBox* SetupDlogView::check(QBoxLayout* into, Control& c, const char* name, std::function<void(bool)> onClick) {
    auto* b = new QCheckBox(this);
    b->setObjectName(name);
    into->addWidget(b);
    connect(b, &QCheckBox::clicked, this, [this, onClick](bool on) {
        onClick(on);
        changed();
    });
    addSync([&c, b] {
        const QSignalBlocker block(b);
        b->setText(q(c.caption));
        b->setChecked(c.checked);
        b->setEnabled(c.enabled);
        b->setVisible(c.visible);
    });
    return b;
}

QLineEdit* SetupDlogView::edit(QBoxLayout* into, Control& c, const char* name, const char* pattern, int maxLength,
                               std::function<void()> onEdit) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    if (maxLength > 0) e->setMaxLength(maxLength);
    // An empty or null pattern sets no validator; the validator is parented to the edit, and a
    // maxLength of 0 or less keeps Qt's default.
    if (pattern && *pattern) e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
    into->addWidget(e);
    // textEdited fires only for typing, not for setText, so the text reaches c.text before onEdit
    // and the sync does not echo back.
    connect(e, &QLineEdit::textEdited, this, [this, &c, onEdit](const QString& t) {
        c.text = t.toStdString();
        if (onEdit) onEdit();
        changed();
    });
    addSync([&c, e] {
        const QSignalBlocker block(e);
        // Text is set only when it differs, so the cursor is not moved while the user types.
        if (e->text() != q(c.text)) e->setText(q(c.text));
        e->setEnabled(c.enabled);
        e->setVisible(c.visible);
    });
    return e;
}

QLabel* SetupDlogView::label(QBoxLayout* into, const char* name, const char* text) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setWordWrap(true);
    into->addWidget(l);
    return l;
}

// The label follows the control's caption and visibility only; its enabled flag is not shown.
QLabel* SetupDlogView::boundLabel(QBoxLayout* into, Control& c, const char* name) {
    auto* l = label(into, name, "");
    addSync([&c, l] {
        l->setText(q(c.caption));
        l->setVisible(c.visible);
    });
    return l;
}

}  // namespace tallymark
