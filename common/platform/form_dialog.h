#pragma once
// The base of every dialog of both programs. Escape and the window's close box act as
// the dialog's Cancel button (so the caller sees modal result 2 and the dialog does what
// its Cancel does), Return and keypad Enter press the dialog's default button as its form
// names it, the window is never narrower than its caption, and never shorter than its
// wrapped texts need.

#include <QDialog>
#include <vector>

class QAbstractButton;
class QPushButton;

namespace common::platform {

class FormDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // The button Escape and the close box press. Without one they close the dialog with
    // modal result 2; while it is disabled they do nothing.
    void setCancelButton(QAbstractButton* button) { cancelButton_ = button; }

    // Makes `button` the default button (the one Return and keypad Enter press) while it or
    // one of `companions` has the focus.
    void defaultWhileFocused(QPushButton* button, std::vector<QWidget*> companions = {});
    // The button Return presses while the focus is on none of the buttons named above (in
    // an edit, say): the form's OK or Next. Without one, Return there presses nothing.
    void setStandingDefault(QPushButton* button);

    void reject() override;

    // The title bar's text for a caption: Qt adds " — " and the program's name after it
    // everywhere but on macOS, unless the caption already ends with that name.
    static QString shownTitle(const QString& caption);
    // The width a window needs for its whole title, as the title bar shows it, with room
    // for the bar's own buttons.
    static int captionWidth(const QString& caption);
    // A path as a caption whose title fits a window `width` wide: the whole path when it
    // fits, else the file's name whole after as much of its folder as fits, cut at the front.
    static QString pathCaption(const QString& path, int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct FocusDefault {
        QPushButton* button;
        std::vector<QWidget*> holders;  // the button and its companions
    };
    bool choosesDefault() const;
    void applyFocusDefault();
    void fitCaption();
    void fitWrappedText();

    QAbstractButton* cancelButton_ = nullptr;
    bool rejecting_ = false;
    std::vector<FocusDefault> focusDefaults_;
    QPushButton* standingDefault_ = nullptr;
};

}  // namespace common::platform
