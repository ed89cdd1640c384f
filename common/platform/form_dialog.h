#pragma once
// The base of every dialog of both programs. Escape and the window's close box act as
// the dialog's Cancel button (so the caller sees modal result 2 and the dialog does what
// its Cancel does), Return and keypad Enter press the dialog's default button as its form
// names it, the window is never narrower than its caption (unless the caption is cut to
// the window), and never shorter than its wrapped texts need.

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
    // The fonts a title is measured in: the wider of the window manager's title font, as
    // the platform reports it, and ours, for a window that must hold its whole title; ours
    // alone for a caption cut to its window, which the reported font (often larger than
    // the one the bar really uses) would cut while the bar has room.
    enum class TitleFonts { Widest, Ours };
    // The width a window needs for its whole title, as the title bar shows it, with room
    // for the bar's own buttons.
    static int captionWidth(const QString& caption, TitleFonts fonts = TitleFonts::Widest);
    // For a caption cut to the window's width (a list's path): the window keeps the width
    // its contents give it, whatever the caption.
    void fitCaptionToWidth() { captionFitsWidth_ = true; }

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
    bool captionFitsWidth_ = false;
    std::vector<FocusDefault> focusDefaults_;
    QPushButton* standingDefault_ = nullptr;
};

}  // namespace common::platform
