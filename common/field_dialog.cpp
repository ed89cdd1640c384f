// Builds the shared pieces of the field dialogs: clearing labels, named buttons and choice boxes.
#include "common/field_dialog.h"

#include <QSignalBlocker>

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

void showChoiceBox(QComboBox& combo, const std::vector<std::string>& items, int selected, bool enabled) {
    const QSignalBlocker block(&combo);
    combo.clear();
    for (const auto& item : items) combo.addItem(QString::fromStdString(item));
    combo.setCurrentIndex(selected);
    combo.setEnabled(enabled);
}

}  // namespace common
