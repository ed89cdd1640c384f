// Builds the shared pieces of the field dialogs: clearing labels, named buttons and choice boxes.
#include "common/field_dialog.h"

#include <QSignalBlocker>
#include <algorithm>

namespace common {

void ClearLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    emit doubleClicked();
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
    const int width = std::max(dialog.sizeHint().width(), dialog.isVisible() ? dialog.width() : 0);
    dialog.setWindowTitle(platform::FormDialog::pathCaption(QString::fromStdString(path), width));
}

void showChoiceBox(QComboBox& combo, const std::vector<std::string>& items, int selected, bool enabled) {
    const QSignalBlocker block(&combo);
    combo.clear();
    for (const auto& item : items) combo.addItem(QString::fromStdString(item));
    combo.setCurrentIndex(selected);
    combo.setEnabled(enabled);
}

}  // namespace common
