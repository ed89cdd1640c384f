// Gives every dialog its Escape, close-box, Return and Enter behaviour and fits its caption and wrapped text.
#include "common/platform/form_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "common/platform/ui.h"

namespace common::platform {

void FormDialog::reject() {
    // A Cancel button wired to reject() itself must not press itself again.
    if (!cancelButton_ || rejecting_) {
        done(mrCancel);
        return;
    }
    if (!cancelButton_->isEnabled() || !cancelButton_->isVisible()) return;
    rejecting_ = true;
    cancelButton_->click();
    rejecting_ = false;
}

void FormDialog::defaultWhileFocused(QPushButton* button, std::vector<QWidget*> companions) {
    companions.insert(companions.begin(), button);
    for (QWidget* w : companions) w->installEventFilter(this);
    focusDefaults_.push_back({button, std::move(companions)});
}

void FormDialog::setStandingDefault(QPushButton* button) {
    standingDefault_ = button;
    applyFocusDefault();
}

bool FormDialog::choosesDefault() const { return !focusDefaults_.empty() || standingDefault_; }

void FormDialog::applyFocusDefault() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != this) focus = focusWidget();
    QPushButton* chosen = standingDefault_;
    for (const FocusDefault& rule : focusDefaults_)
        if (std::find(rule.holders.begin(), rule.holders.end(), focus) != rule.holders.end()) chosen = rule.button;
    for (QPushButton* b : findChildren<QPushButton*>()) {
        // A box opened over this dialog is a child of it: its buttons keep their own defaults.
        if (b->window() != this) continue;
        // A focused button must not press itself on Return unless the rule says so, and
        // Qt must not fall back on a default of its own when the focus moves on.
        b->setAutoDefault(false);
        if (b != chosen) b->setDefault(false);
    }
    if (chosen) chosen->setDefault(true);
}

bool FormDialog::eventFilter(QObject* watched, QEvent* event) {
    if (choosesDefault() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The focus widget is already the new one when FocusOut arrives.
        applyFocusDefault();
    }
    return QDialog::eventFilter(watched, event);
}

QString FormDialog::shownTitle(const QString& caption) {
#if defined(Q_OS_MACOS)
    return caption;
#else
    const QString name = QGuiApplication::applicationDisplayName();
    if (caption.isEmpty()) return name;
    if (name.isEmpty() || caption.endsWith(name)) return caption;
    return caption + QStringLiteral(" \u2014 ") + name;
#endif
}

int FormDialog::captionWidth(const QString& caption, TitleFonts fonts) {
    std::vector<QFont> measured = {QApplication::font()};
    if (fonts == TitleFonts::Widest) measured.push_back(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    int text = 0;
    for (QFont font : measured) {
        font.setBold(true);
        text = std::max(text, QFontMetrics(font).horizontalAdvance(shownTitle(caption)));
    }
    // The title bar's icon, its three buttons and their margins, with room to spare for a
    // window manager whose title font is a little wider than ours.
    constexpr int kTitleBarChrome = 150;
    return text + kTitleBarChrome;
}

void FormDialog::fitCaption() {
    if (captionFitsWidth_) return;
    int needed = captionWidth(windowTitle());
    // A caption longer than the screen (a deep path) cannot show whole; the window stays on the screen.
    if (const QScreen* s = screen()) needed = std::min(needed, s->availableGeometry().width());
    if (width() >= needed) return;
    // A layout that fixes the window at its contents' size would undo the widening.
    if (layout() && layout()->sizeConstraint() == QLayout::SetFixedSize) {
        layout()->setSizeConstraint(QLayout::SetMinimumSize);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    setMinimumWidth(needed);
    int height = this->height();
    if (layout() && layout()->hasHeightForWidth()) height = std::max(height, layout()->totalHeightForWidth(needed));
    resize(needed, height);
}

void FormDialog::fitWrappedText() {
    // A top-level window is sized to its layout's plain minimum; word-wrapped labels may
    // need more height at the width it got, and the layout would then overlap its rows.
    QLayout* lay = layout();
    if (!lay || !lay->hasHeightForWidth() || lay->sizeConstraint() == QLayout::SetFixedSize) return;
    const int needed = lay->totalHeightForWidth(width());
    if (needed <= height()) return;
    setMinimumHeight(needed);
    resize(width(), needed);
}

void FormDialog::keyPressEvent(QKeyEvent* event) {
    // The default follows the focus as it is now, also where no focus event came (a
    // window that was never activated).
    if (choosesDefault() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        applyFocusDefault();
    QDialog::keyPressEvent(event);
}

void FormDialog::showEvent(QShowEvent* event) {
    if (choosesDefault()) applyFocusDefault();
    fitCaption();
    fitWrappedText();
    QDialog::showEvent(event);
}

}  // namespace common::platform
