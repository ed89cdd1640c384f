// Builds a statement dialog window: the form page with an edit over each field, legend and buttons.
#include "tallymark/statements/statement_dlog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "tallymark/statements/form_page_drawing.h"

namespace tallymark {

namespace {

// Each edit look gets one fill colour here, and the legend swatches call the same function, so a
// box on the page always matches its key. The white after the switch covers any value outside the
// four cases.
QColor styleColour(EditStyle s) {
    switch (s) {
    case EditStyle::Pink: return QColor(0xFF, 0xC0, 0xC0);
    case EditStyle::SkyBlue: return QColor(0xA6, 0xCA, 0xF0);
    case EditStyle::Purple: return QColor(0xC0, 0x90, 0xFF);
    case EditStyle::Plain: return Qt::white;
    }
    return Qt::white;
}

const char* kNavy = "color: #000080;";

}  // namespace

// The image is 765 by 990 pixels, which is 8.5 by 11 inches at 90 per inch. That is the size
// makeFormPage gives the page widget, so a page laid at its top left lines up with the edits
// placed by their field coordinates.
QImage dialogPageImage(const std::function<void(FormPageDrawing&)>& draw) {
    QImage page(765, 990, QImage::Format_RGB32);
    page.fill(Qt::white);
    common::platform::ImageCanvas canvas(page, 90);
    FormPageDrawing drawing(canvas.canvas(), 0, 0, 1, 1, 90);
    draw(drawing);
    return page;
}

// The widget is named after its field and placed at the field's pixel box on the page widget.
StatementEdit::StatementEdit(const EditField& s, QWidget* parent) : QLineEdit(parent), field(s) {
    setObjectName(QString::fromUtf8(s.name.data(), static_cast<int>(s.name.size())));
    setGeometry(s.x, s.y, s.w, s.h);
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    QFont f("Arial");
    f.setBold(true);
    // A QFont holds either a point or a pixel size, so the pixel size set next replaces this one.
    // A field 12 pixels high gets 11-pixel type, and one 5 high gets the floor of 6.
    f.setPointSize(s.pointSize);
    // The boxes are as small as the form's; the type is fitted to them by pixels.
    f.setPixelSize(std::max(6, s.h - 1));
    setFont(f);
    // Any kind other than Text is a check edit: it shows a centred mark and can neither be typed
    // into nor take focus, and its clicks reach the model through mousePressEvent instead.
    if (s.kind != EditKind::Text) {
        setReadOnly(true);
        setFocusPolicy(Qt::NoFocus);
        setAlignment(Qt::AlignCenter);
    }
}

// This brings the widget into line with the model's EditState; showModel calls it for every edit
// after each change.
void StatementEdit::showState(const EditState& e) {
    setVisible(e.visible);
    // The text is replaced only when it differs, because QLineEdit::setText moves the cursor to
    // the end and clears the undo history, which would disturb typing.
    if (text().toStdString() != e.text) setText(QString::fromStdString(e.text));
    const QColor back = styleColour(e.style);
    // Hidden text is drawn in the box colour, so the value stays in the edit but cannot be seen.
    const QColor fore = e.hiddenText ? back : QColor(Qt::black);
    setStyleSheet(QString("QLineEdit { background: %1; color: %2; border: none; padding: 0px; "
                          "selection-background-color: #0000CD; }")
                      .arg(back.name(), fore.name()));
    // A text edit that is not focusable turns read-only with an arrow cursor, while a focusable
    // one takes both tab and click focus.
    if (field.kind == EditKind::Text) {
        setFocusPolicy(e.focusable ? Qt::StrongFocus : Qt::NoFocus);
        setReadOnly(!e.focusable);
        setCursor(e.focusable ? Qt::IBeamCursor : Qt::ArrowCursor);
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void StatementEdit::mousePressEvent(QMouseEvent* e) {
    // A left press on a check edit only emits clicked and returns before QLineEdit sees it, so no
    // cursor, selection or focus follows. Every other press goes on to the base class.
    if (field.kind != EditKind::Text && e->button() == Qt::LeftButton) {
        emit clicked(field);
        return;
    }
    QLineEdit::mousePressEvent(e);
}

// The window is built once here; the edits get their content later, from prepareShow and
// showModel.
StatementDlog::StatementDlog(StatementDialogModel& model, std::string name, QWidget* parent)
    : FormDialog(parent), model_(model), name_(std::move(name)) {
    setWindowTitle(StatementDialogModel::kWindowTitle);
    // With CustomizeWindowHint and only WindowTitleHint, the title bar has no close button, so the
    // dialog is left through its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setStyleSheet("QDialog { background: #ECE9D8; }");

    auto* outer = new QVBoxLayout(this);
    addHeading(outer);
    outer->addLayout(makeLegend());
    // The stretch of 1 gives the form page all the height the window has beyond the heading,
    // legend and button row.
    outer->addWidget(makeFormPage(), 1);
    outer->addLayout(makeButtonRow());
    connectButtons();
}

void StatementDlog::addHeading(QVBoxLayout* outer) {
    auto* title = new QLabel("Information for the Completed Postage Statement");
    QFont tf("Arial", 14);
    tf.setBold(true);
    title->setFont(tf);
    title->setStyleSheet(kNavy);
    title->setAlignment(Qt::AlignHCenter);
    outer->addWidget(title);
    for (const char* s : {"The information on this screen will be used to fill in your postage statement.",
                          "Use the scroll bar on the right side of the form to see the entire form."}) {
        auto* l = new QLabel(s);
        l->setStyleSheet(kNavy);
        l->setAlignment(Qt::AlignHCenter);
        outer->addWidget(l);
    }
}

QHBoxLayout* StatementDlog::makeLegend() {
    auto* legend = new QHBoxLayout;
    // Plain has no key; only the Purple entry's long wording wraps.
    const std::pair<EditStyle, const char*> keys[] = {
        {EditStyle::Pink, "Required information"},
        {EditStyle::SkyBlue, "Optional information"},
        {EditStyle::Purple, "Information that Tallymark will calculate and fill in."}};
    for (auto [style, text] : keys) {
        auto* swatch = new QFrame;
        swatch->setFixedSize(53, 14);
        swatch->setStyleSheet(QString("background: %1; border: 1px solid black;").arg(styleColour(style).name()));
        auto* l = new QLabel(text);
        l->setStyleSheet(kNavy);
        l->setWordWrap(style == EditStyle::Purple);
        legend->addWidget(swatch);
        legend->addWidget(l, 1);
    }
    return legend;
}

// The page widget has the same fixed size as dialogPageImage. The label for the drawn form is
// created before the edits, and Qt stacks later siblings above earlier ones, so the edits lie over
// the picture.
QScrollArea* StatementDlog::makeFormPage() {
    scrollBox = new QScrollArea;
    scrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget;
    page->setFixedSize(765, 990);
    pageImage = new QLabel(page);
    pageImage->setGeometry(0, 0, 765, 990);
    addEdits(page);
    scrollBox->setWidget(page);
    // The minimum width holds the whole page, the always-on vertical bar and both frame edges, so
    // the turned-off horizontal bar is never needed. For example, a 17-pixel bar and a 1-pixel
    // frame give 784.
    scrollBox->setMinimumWidth(765 + scrollBox->verticalScrollBar()->sizeHint().width() + 2 * scrollBox->frameWidth());
    scrollBox->setMinimumHeight(400);
    return scrollBox;
}

// One StatementEdit is made for each model field and kept in edits under the field's name. Each
// edit gets the model's filter and is wired back to the model.
void StatementDlog::addEdits(QWidget* page) {
    std::vector<StatementEdit*> order;
    for (const EditField& f : model_.fields()) {
        auto* e = new StatementEdit(f, page);
        edits.emplace(std::string(f.name), e);
        // Only fields with a tab number of zero or more join the tab chain.
        if (f.tab >= 0) order.push_back(e);
        const EditFilter& filter = model_.filter(f.name);
        if (!filter.allowed.empty()) {
            // The allowed characters become an escaped character class repeated any number of
            // times. For example, "0123456789." gives [0123456789\.]*, so "12.5" is accepted and
            // "12a" is refused.
            QString pattern = "[" + QRegularExpression::escape(QString::fromStdString(filter.allowed)) + "]*";
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
        }
        // A maximum length of zero means no limit, so QLineEdit's default length is kept.
        if (filter.maxLength > 0) e->setMaxLength(filter.maxLength);
        // textEdited fires only for the user's changes, not for setText in showState, so showing
        // the model's text does not feed back into the model.
        connect(e, &QLineEdit::textEdited, this, [this, e](const QString& t) {
            model_.setText(e->field.name, t.toStdString());
            // The whole model is shown again, so any change setText makes to other edits or
            // buttons appears at once.
            showModel();
        });
        connect(e, &StatementEdit::clicked, this, [this](const EditField& s) {
            model_.click(s.name);
            showModel();
        });
    }
    // The edits are sorted by tab number and then chained pair by pair. Tabs 3, 1 and 2 give the
    // order 1, 2, 3 and two setTabOrder calls.
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->field.tab < b->field.tab; });
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

QHBoxLayout* StatementDlog::makeButtonRow() {
    auto* buttons = new QHBoxLayout;
    auto* hint = new QLabel(
        "If you prepare mail for more than one mailer, you can save each one's info so you don't need to re-enter "
        "it:");
    hint->setWordWrap(true);
    hint->setStyleSheet(kNavy);
    buttons->addWidget(hint, 1);
    saveBtn = new QPushButton("Save Info");
    retrieveBtn = new QPushButton("Retrieve Info");
    HelpBtn = new QPushButton("Help");
    CancelBtn = new QPushButton("Cancel");
    backBtn = new QPushButton("Back");
    nextBtn = new QPushButton("Next");
    OKBtn = new QPushButton("OK");
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::VLine);
    buttons->addWidget(saveBtn);
    buttons->addWidget(retrieveBtn);
    buttons->addWidget(rule);
    for (QPushButton* b : {HelpBtn, CancelBtn, backBtn, nextBtn, OKBtn}) buttons->addWidget(b);
    // Return presses the default button, which the model chooses as the focus moves.
    buttonIds_ = {{saveBtn, DialogButton::SaveInfo}, {retrieveBtn, DialogButton::RetrieveInfo},
                  {HelpBtn, DialogButton::Help},     {CancelBtn, DialogButton::Cancel},
                  {backBtn, DialogButton::Back},     {nextBtn, DialogButton::Next},
                  {OKBtn, DialogButton::OK}};
    for (QPushButton* b : {saveBtn, retrieveBtn, HelpBtn, CancelBtn, backBtn, nextBtn, OKBtn}) {
        // With autoDefault off, Qt does not make a focused button the default on its own. Only
        // showDefaultButton marks one, as the model says, and the event filter reports focus moves
        // to the model.
        b->setAutoDefault(false);
        b->installEventFilter(this);
    }
    return buttons;
}

void StatementDlog::connectButtons() {
    // The buttons that change the model are followed by showModel. Cancel closes at once with
    // mrCancel and runs no checks. Next and OK both confirm with mrOk, and Back with mrBack.
    connect(saveBtn, &QPushButton::clicked, this, [this] {
        model_.saveInfo();
        showModel();
    });
    connect(retrieveBtn, &QPushButton::clicked, this, [this] {
        model_.retrieveInfo();
        showModel();
    });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { model_.help(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(common::platform::mrCancel); });
    setCancelButton(CancelBtn);
    connect(backBtn, &QPushButton::clicked, this, [this] { confirm(common::platform::mrBack); });
    connect(nextBtn, &QPushButton::clicked, this, [this] { confirm(common::platform::mrOk); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { confirm(common::platform::mrOk); });
}

// The window handle exists only once the dialog is shown, so its Expose events are filtered from
// here.
void StatementDlog::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    if (QWindow* w = windowHandle()) w->installEventFilter(this);
}

bool StatementDlog::eventFilter(QObject* watched, QEvent* event) {
    // An expose can come more than once in a showing, and shownOnScreen is reached each time;
    // whether a notice is due is the model's decision.
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        // A box of this showing opens over the dialog once the dialog is on screen; from
        // the loop, not from inside the window system's event.
        QTimer::singleShot(0, this, [this] {
            // The zero-delay timer runs from the event loop; the visibility check skips the call
            // if the dialog closed in the meantime.
            if (isVisible()) model_.shownOnScreen();
        });
    }
    // When focus moves between two buttons, Qt sends FocusOut to the old one before FocusIn to the
    // new one. The model therefore sees None and then the new button, and ends with the new
    // button's default.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        auto it = buttonIds_.find(watched);
        if (it != buttonIds_.end()) {
            model_.focusButton(event->type() == QEvent::FocusIn ? it->second : DialogButton::None);
            showDefaultButton();
        }
    }
    // Every event is passed on, so this filter never swallows one.
    return FormDialog::eventFilter(watched, event);
}

void StatementDlog::showDefaultButton() {
    for (const auto& [widget, id] : buttonIds_)
        static_cast<QPushButton*>(widget)->setDefault(model_.defaultButton == id);
}

void StatementDlog::setPage(const QImage& page, int top) {
    // top moves the picture down within the page widget, and the label takes the image's own size.
    pageImage->setGeometry(0, top, page.width(), page.height());
    pageImage->setPixmap(QPixmap::fromImage(page));
}

void StatementDlog::showModel() {
    for (auto& [name, e] : edits) e->showState(model_.edit(name));
    OKBtn->setVisible(model_.okVisible);
    nextBtn->setVisible(model_.nextVisible);
    backBtn->setVisible(model_.backVisible);
    // Save Info needs a chooser; Retrieve Info needs a chooser and the model's leave.
    saveBtn->setEnabled(model_.chooser != nullptr);
    retrieveBtn->setEnabled(model_.chooser != nullptr && model_.retrieveEnabled);
}

// The order matters: formShow sets the model for this showing, including focusEdit. Then the page
// is redrawn, the edits and buttons follow the model, and the default is marked. Focus comes last
// so it lands on an edit that is already shown; an unknown focusEdit leaves focus where Qt puts
// it.
void StatementDlog::prepareShow() {
    model_.formShow();
    refreshPage();
    showModel();
    showDefaultButton();
    auto it = edits.find(model_.focusEdit);
    if (it != edits.end()) it->second->setFocus();
}

int StatementDlog::execModal() {
    // The widgets are brought up to date before exec, so the dialog's first paint already shows
    // the model.
    prepareShow();
    return exec();
}

void StatementDlog::confirm(int modalResult) {
    // showModel runs even when the dialog stays open, so the looks the checks change are seen.
    // mrNone keeps the dialog open; any other result closes it with that value.
    const int r = model_.confirm(modalResult);
    showModel();
    if (r != common::platform::mrNone) done(r);
}

}  // namespace tallymark
