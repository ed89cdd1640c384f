#pragma once
// The welcome window both programs open with: the program's name and version on teal.
// Shown as the splash it closes itself after 5 seconds; shown again from the menu it
// is the About box, closed by its OK button.

#include <QDialog>
#include <QSize>
#include <QTimer>
#include <string>

class QLabel;
class QPushButton;

namespace common {

// How one program's welcome window looks.
struct WelcomeLook {
    const char* objectName;
    const char* program;         // the large title
    const char* titleName;       // the title's object name; null for none
    int titlePoints;
    QSize designSize;            // in design units, scaled by 1.333
    const char* tagline;         // under the version; null for none
    Qt::Alignment okAlignment;   // where the About box's OK button sits
    bool clickStopsTimer;        // a click on the splash also cancels what its timer starts
};

class WelcomeDlog : public QDialog {
    Q_OBJECT
public:
    WelcomeDlog(const WelcomeLook& look, QWidget* parent);

    QTimer Timer;
    QLabel* Version = nullptr;
    QPushButton* okBtn = nullptr;

    // Shows the window: as the splash with the 5-second timer, as the About box with its
    // OK button. An unwatched splash stays hidden and its timer fires at once.
    void FormShow();

signals:
    // The splash's 5 seconds are over: the program goes on with its start.
    void splashTimedOut();

public slots:
    void TimerTimer();
    void okBtnClick();

protected:
    void mousePressEvent(QMouseEvent* e) override;

    // True when the window is to show as the About box rather than the splash.
    virtual bool showsAsAbout() const = 0;
    // False where no one can see the splash (offscreen, unattended): no pause then.
    virtual bool watched() const = 0;
    virtual void beforeShow() {}
    // The window was closed by a click or OK.
    virtual void dismissed() {}

private:
    const bool clickStopsTimer_;
};

}  // namespace common
