// Builds the shared pieces of the field dialogs: clearing labels, named buttons, choice boxes and the list's caption.
#include "common/field_dialog.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

#include "common/choice_fit.h"
#include "common/list_caption.h"

namespace common {

void ClearLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    emit doubleClicked();
}

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent) {
    // The width is the box's own rule (sizeHint), not Qt's measure of the entries; the box
    // takes what room its column has beyond it.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int ChoiceBox::textRoom(int width) const {
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.rect = QRect(0, 0, width, QComboBox::sizeHint().height());
    // The chosen entry is drawn one pixel inside the edit field on either side.
    constexpr int kLabelInset = 2;
    return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).width() -
           kLabelInset;
}

int ChoiceBox::chrome() const {
    constexpr int kAnyWidth = 400;
    return kAnyWidth - textRoom(kAnyWidth);
}

// Never narrower than it asks, within the cap its dialog set: a layout that shares its room
// out by stretch factors would otherwise cut an entry the dialog has made room for.
QSize ChoiceBox::minimumSizeHint() const {
    QSize hint = QComboBox::minimumSizeHint();
    hint.setWidth(std::max(fontMetrics().horizontalAdvance(QString::fromUtf8(kNotNeeded)) + chrome(),
                           std::min(askedWidth_, widthCap_)));
    return hint;
}

QSize ChoiceBox::sizeHint() const {
    QSize hint = QComboBox::sizeHint();
    hint.setWidth(minimumSizeHint().width());
    return hint;
}

void ChoiceBox::setWidthCap(int cap) {
    if (cap == widthCap_) return;
    widthCap_ = cap;
    updateGeometry();
}

void ChoiceBox::fitEntries() {
    // Whole pixels, rounded up: a text is whole in a room at least this wide.
    const QFontMetricsF metrics(font());
    const auto widthOf = [&metrics](const QString& text) {
        return static_cast<int>(std::ceil(metrics.horizontalAdvance(text)));
    };
    std::vector<int> widths;
    widths.reserve(static_cast<std::size_t>(count()));
    for (int i = 0; i < count(); ++i) widths.push_back(widthOf(itemText(i)));
    const QScreen* on = screen();
    const int screenWidth = on ? on->availableGeometry().width() : QWIDGETSIZE_MAX;
    const int asked = closedBoxWidth(
        widths, currentIndex(),
        {widthOf(QString::fromUtf8(kNotNeeded)), chrome(), screenWidth, isVisible() ? askedWidth_ : 0});
    if (asked != askedWidth_) {
        askedWidth_ = asked;
        updateGeometry();
    }
    // The list's scroll bar takes room from its entries once there are more than it shows.
    const int scrollBar = count() > maxVisibleItems() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view()) : 0;
    const int dialogWidth = window()->width();
    const ChoiceFit fit = fitChoice(widths, currentIndex(), {width(), textRoom(width()), chrome() + scrollBar, dialogWidth});
    // The frame Qt puts around the list widens for long entries on its own; here it opens
    // to fit.listWidth and never past the dialog.
    int frame = 0;
    if (QWidget* popup = view()->parentWidget(); popup && popup != this) {
        frame = popup->width() - popup->contentsRect().width();
        if (const QLayout* layout = popup->layout())
            frame += layout->contentsMargins().left() + layout->contentsMargins().right();
        popup->setMaximumWidth(dialogWidth);
    }
    view()->setMinimumWidth(fit.listWidth - frame);
    for (int i = 0; i < count(); ++i) {
        const QVariant tip = fit.entryCut[static_cast<std::size_t>(i)] ? QVariant(itemText(i)) : QVariant();
        if (itemData(i, Qt::ToolTipRole) != tip) setItemData(i, tip, Qt::ToolTipRole);
    }
    setToolTip(fit.boxCut ? currentText() : QString());
}

void ChoiceBox::showPopup() {
    fitEntries();
    QComboBox::showPopup();
}

void ChoiceBox::paintEvent(QPaintEvent*) {
    // As QComboBox paints itself, but an entry wider than its room ends in an ellipsis, so
    // that a cut value never passes for a whole one.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    opt.currentText = fontMetrics().elidedText(opt.currentText, Qt::ElideRight, textRoom(width()));
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

void ChoiceBox::resizeEvent(QResizeEvent* event) {
    QComboBox::resizeEvent(event);
    fitEntries();
}

namespace {

// Lays out every widget below `w` before `w` itself, so that a width a box newly asks for
// reaches the window's size hint now rather than at the event loop's next turn.
void settleLayouts(QWidget& w) {
    for (QObject* child : w.children())
        if (auto* c = qobject_cast<QWidget*>(child); c && !c->isWindow()) settleLayouts(*c);
    if (QLayout* layout = w.layout()) {
        layout->invalidate();
        layout->activate();
    }
}

}  // namespace

void fitFieldDialog(QDialog& d) {
    QLayout* layout = d.layout();
    if (!layout) return;
    const QList<ChoiceBox*> boxes = d.findChildren<ChoiceBox*>();
    const auto widthWithCap = [&](int cap) {
        for (ChoiceBox* b : boxes) b->setWidthCap(cap);
        settleLayouts(d);
        return std::max(d.sizeHint().width(), d.minimumSizeHint().width());
    };
    const QScreen* screen = d.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const int frame = d.frameGeometry().width() - d.width();
    const int room = available.width() - frame;
    int width = widthWithCap(QWIDGETSIZE_MAX);
    if (width > room) {
        // The widest all boxes may be with the dialog on the screen: a box too wide for it
        // gives way, and those beside it keep their entries whole where they can.
        int fits = 0, over = 0;
        for (const ChoiceBox* b : boxes) over = std::max(over, b->sizeHint().width());
        while (over - fits > 1) {
            const int cap = fits + (over - fits) / 2;
            (widthWithCap(cap) <= room ? fits : over) = cap;
        }
        width = widthWithCap(fits);
    }
    const bool onView = d.isVisible();
    if (onView) width = std::max(width, d.width());
    int height = std::max(d.sizeHint().height(), d.minimumSizeHint().height());
    if (layout->hasHeightForWidth()) height = std::max(height, layout->totalHeightForWidth(width));
    if (onView) height = std::max(height, d.height());
    d.setMinimumSize(width, height);
    d.resize(width, height);
    if (onView && screen) {
        // Grown to the right, it is moved back onto the screen.
        const int left = d.frameGeometry().left();
        const int shift = std::max(available.left() - left, std::min(0, available.right() + 1 - (left + width + frame)));
        if (shift != 0) d.move(d.x() + shift, d.y());
    }
}

ListCaption::ListCaption(platform::FormDialog& dialog) : QObject(&dialog), dialog_(dialog) {
    dialog.fitCaptionToWidth();
    dialog.installEventFilter(this);
}

void ListCaption::show(const std::string& path) {
    path_ = path;
    fit();
}

bool ListCaption::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &dialog_ && event->type() == QEvent::Resize) fit();
    return QObject::eventFilter(watched, event);
}

void ListCaption::fit() {
    // Before it is first sized, the dialog will be as wide as its contents ask.
    const int width = dialog_.testAttribute(Qt::WA_Resized) || dialog_.isVisible()
                          ? dialog_.width()
                          : std::max(dialog_.sizeHint().width(), dialog_.minimumWidth());
    const std::string caption = listCaption(path_, [width](const std::string& c) {
        return platform::FormDialog::captionWidth(QString::fromStdString(c), platform::FormDialog::TitleFonts::Ours) <=
               width;
    });
    dialog_.setWindowTitle(QString::fromStdString(caption));
}

QPushButton* namedButton(QWidget* parent, const char* name, const char* text) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(name);
    b->setAutoDefault(true);
    return b;
}

QLabel* namedLabel(QWidget* parent, const char* name, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

void showListCaption(platform::FormDialog& dialog, const std::string& path) {
    auto* caption = dialog.findChild<ListCaption*>(QString(), Qt::FindDirectChildrenOnly);
    if (!caption) caption = new ListCaption(dialog);
    caption->show(path);
}

void showChoiceBox(ChoiceBox& combo, const std::vector<std::string>& items, int selected, bool enabled) {
    const QSignalBlocker block(&combo);
    combo.clear();
    for (const auto& item : items) combo.addItem(QString::fromStdString(item));
    combo.setCurrentIndex(selected);
    combo.setEnabled(enabled);
    combo.fitEntries();
}

}  // namespace common
