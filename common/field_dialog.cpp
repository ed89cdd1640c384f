// Builds the shared pieces of the field dialogs: clearing labels, named buttons, choice boxes and the list's caption.
#include "common/field_dialog.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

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

QSize ChoiceBox::minimumSizeHint() const {
    QSize hint = QComboBox::minimumSizeHint();
    hint.setWidth(fontMetrics().horizontalAdvance(QString::fromUtf8(kNotNeeded)) + chrome());
    return hint;
}

QSize ChoiceBox::sizeHint() const {
    QSize hint = QComboBox::sizeHint();
    hint.setWidth(std::max(askedWidth_, minimumSizeHint().width()));
    return hint;
}

void ChoiceBox::fitEntries() {
    const QFontMetrics metrics = fontMetrics();
    std::vector<int> widths;
    widths.reserve(static_cast<std::size_t>(count()));
    for (int i = 0; i < count(); ++i) widths.push_back(metrics.horizontalAdvance(itemText(i)));
    if (!isVisible()) {
        const QScreen* on = screen();
        const int screenWidth = on ? on->availableGeometry().width() : QWIDGETSIZE_MAX;
        const int asked = closedBoxWidth(widths, metrics.horizontalAdvance(QString::fromUtf8(kNotNeeded)), chrome(),
                                         screenWidth);
        if (asked != askedWidth_) {
            askedWidth_ = asked;
            updateGeometry();
        }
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

void ChoiceBox::resizeEvent(QResizeEvent* event) {
    QComboBox::resizeEvent(event);
    fitEntries();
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
