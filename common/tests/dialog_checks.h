#pragma once
// For dialog tests: a dialog shown as its caller shows it, measured once it is up, then
// left with a key press as a user would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QLayout>
#include <QMessageBox>
#include <QAbstractButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/platform/form_dialog.h"

namespace common::testing {

// The smallest screen the programs are used on, and the title bar a window manager puts
// above a dialog on it.
inline constexpr int kScreenWidth = 1366, kScreenHeight = 768, kTitleBarHeight = 30;

// The program whose dialogs a test shows, named as the program names itself at start:
// the title bar shows that name after every caption.
class ProgramName {
public:
    explicit ProgramName(const char* name) : before_(QGuiApplication::applicationDisplayName()) {
        QGuiApplication::setApplicationDisplayName(QString::fromUtf8(name));
    }
    ~ProgramName() { QGuiApplication::setApplicationDisplayName(before_); }
    ProgramName(const ProgramName&) = delete;
    ProgramName& operator=(const ProgramName&) = delete;

private:
    QString before_;
};

// What the title bar of a Linux desktop shows for a caption: the caption, an em dash and
// the program's name.
inline QString shownTitle(const QString& caption) {
    const QString program = QGuiApplication::applicationDisplayName();
    return caption.endsWith(program) ? caption : caption + QString::fromUtf8(" \xE2\x80\x94 ") + program;
}

// The width a caption needs in a title bar: the bold text shown beside the window icon and
// the minimize, maximize and close buttons with their margins (130 pixels under a common
// window manager); never more than the screen, which a deep path's caption cannot fit.
inline int captionRoom(const QString& caption) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int room = QFontMetrics(bold).horizontalAdvance(shownTitle(caption)) + 130;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? std::min(room, screen->availableGeometry().width()) : room;
}

struct KeyedDialog {
    QSize size;
    QSize least;  // the smallest the dialog can be, whatever the test screen allows
    QString caption;
    int wrappedHeight = 0;  // the height the layout needs at the dialog's width
    int result = -1;
};

// Runs `exec` (which shows `dialog` modally), presses `key` in the focused control once
// the dialog is up, and closes it with -1 when the key left it open. Both steps belong to
// this showing only: a dialog shown again must not be closed by a step left over from the
// showing before.
inline KeyedDialog pressOnceShown(QDialog& dialog, std::function<int()> exec, Qt::Key key = Qt::Key_Escape,
                                  std::function<void()> before = {},
                                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    KeyedDialog out;
    auto showing = std::make_shared<bool>(true);
    QTimer::singleShot(0, &dialog, [&, showing] {
        if (!*showing) return;
        if (before) before();
        out.size = dialog.size();
        out.least = dialog.minimumSize().expandedTo(dialog.minimumSizeHint());
        out.caption = dialog.windowTitle();
        if (QLayout* lay = dialog.layout(); lay && lay->hasHeightForWidth())
            out.wrappedHeight = lay->totalHeightForWidth(dialog.width());
        QWidget* focus = dialog.focusWidget();
        QTest::keyClick(focus ? focus : &dialog, key, modifiers);
        QTimer::singleShot(0, &dialog, [&dialog, showing] {
            if (*showing && dialog.isVisible()) dialog.done(-1);
        });
    });
    out.result = exec();
    *showing = false;
    return out;
}

// The two keys that press a dialog's or a box's default button.
struct DefaultKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};
inline const DefaultKey kDefaultKeys[] = {{Qt::Key_Return, Qt::NoModifier, "Return"},
                                          {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"}};

// Which of the dialog's own buttons `key`, pressed with the focus on `focus` (nullptr: where
// the showing put it), clicked; nullptr for none. The dialog is shown by `exec` and closed
// afterwards if it stayed open.
inline QAbstractButton* buttonPressedBy(QDialog& dialog, std::function<int()> exec, QWidget* focus,
                                        const DefaultKey& key) {
    QAbstractButton* pressed = nullptr;
    std::vector<QMetaObject::Connection> watching;
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        if (b->window() == &dialog)
            watching.push_back(QObject::connect(b, &QAbstractButton::clicked, [&pressed, b] {
                if (!pressed) pressed = b;
            }));
    pressOnceShown(
        dialog, std::move(exec), key.key, [focus] {
            if (focus) focus->setFocus();
        },
        key.modifiers);
    for (const auto& c : watching) QObject::disconnect(c);
    return pressed;
}

// Whether `key` closes the message box that `raise` opens from inside the shown dialog
// (as a click on the dialog's button does). The box is activated first, as a window manager
// activates a new window, so the focus leaves the dialog. A box the key left open is
// closed here, so the test goes on.
inline bool keyClosesBoxOver(QDialog& dialog, std::function<int()> exec, std::function<void()> raise,
                             const DefaultKey& key) {
    struct Seen {
        bool box = false, closed = false;
    };
    auto seen = std::make_shared<Seen>();
    // Looks for the box at each turn of the loop, for a bounded number of turns.
    auto answer = std::make_shared<std::function<void(int)>>();
    *answer = [seen, next = std::weak_ptr(answer), &dialog, key](int turns) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || QApplication::activeWindow() != box) {
            if (box) box->activateWindow();
            if (turns > 0)
                QTimer::singleShot(0, &dialog, [next, turns] {
                    if (auto f = next.lock()) (*f)(turns - 1);
                });
            return;
        }
        seen->box = true;
        EXPECT_EQ(box->parentWidget(), &dialog) << "the box opens over the dialog that raised it";
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key.key, key.modifiers);
        seen->closed = !box->isVisible();
        if (!seen->closed) box->done(QMessageBox::Cancel);
    };
    QTimer::singleShot(0, &dialog, [&, answer] {
        QTimer::singleShot(0, &dialog, [answer] { (*answer)(100); });
        raise();
        dialog.done(-1);
    });
    exec();
    EXPECT_TRUE(seen->box) << "no box was raised and activated";
    return seen->closed;
}

// The dialog with its title bar fits the screen, its caption shows whole, and it is tall
// enough that its rows do not overlap.
inline void expectFitsScreen(const KeyedDialog& d, const std::string& name) {
    EXPECT_LE(d.size.width(), kScreenWidth) << name;
    EXPECT_LE(d.size.height() + kTitleBarHeight, kScreenHeight) << name;
    EXPECT_LE(d.least.width(), kScreenWidth) << name;
    EXPECT_LE(d.least.height() + kTitleBarHeight, kScreenHeight) << name;
    EXPECT_GE(d.size.height(), d.wrappedHeight) << name;
    EXPECT_GE(d.size.width(), captionRoom(d.caption))
        << name << ": " << d.caption.toStdString();
}

}  // namespace common::testing
