#pragma once
// The splash window, whose creation loads every setting; the same window later serves
// as the About box.

#include <QDialog>
#include <QTimer>

#include "ostrand/state.h"

class QLabel;
class QPushButton;

namespace ostrand {

class TwelcomeDlog : public QDialog {
    Q_OBJECT
public:
    // FormCreate: runs setupfiles.
    TwelcomeDlog(State& state, QWidget* parent);

    QTimer Timer1;
    QLabel* Version = nullptr;
    QPushButton* okBtn = nullptr;

    // Shows the window: as the splash (Tag 0) with the 5-second timer, as the About
    // box (Tag 1) with its OK button.
    void FormShow();

signals:
    // The splash's 5 seconds are over: a hand-off run starts.
    void splashTimedOut();

public slots:
    void Timer1Timer();
    void okBtnClick();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    State& state_;
};

}  // namespace ostrand
