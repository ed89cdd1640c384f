#pragma once
// What Ostrand's Qt dialogs share: the confirmation of an unattended run, and the small
// widget helpers that give controls their names.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "common/field_dialog.h"
#include "common/platform/ui.h"

namespace ostrand {

using common::platform::Confirmable;

using common::namedButton;

using common::namedLabel;

// A label kept on one line.
inline QLabel* plainLabel(QWidget* parent, const char* name, const char* text) {
    auto* l = namedLabel(parent, name, text);
    l->setWordWrap(false);
    return l;
}

// A dialog's title line: bold Arial in navy.
inline QLabel* heading(QWidget* parent, const char* name, const char* text, int pointSize) {
    auto* l = namedLabel(parent, name, text);
    QFont f("Arial", pointSize);
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet("color: navy");
    return l;
}

// A dialog with a title bar and no close or resize buttons: it ends through its own buttons.
inline void formDialog(QDialog& d, const char* name, const char* title = nullptr) {
    d.setObjectName(name);
    if (title) d.setWindowTitle(QString::fromUtf8(title));
    d.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

// An edit that takes typed digits only, up to maxLength of them.
inline QLineEdit* digitEdit(QWidget* parent, const char* name, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString("[0-9]{0,%1}").arg(maxLength)), e));
    return e;
}

}  // namespace ostrand
