#pragma once
// The splash window; the same window later serves as the About box.

#include <QDialog>
#include <QTimer>

#include "tallymark/state.h"

class QLabel;
class QPushButton;

namespace tallymark {

class TWelcomeDlog : public QDialog {
    Q_OBJECT
public:
    TWelcomeDlog(State& state, QWidget* parent);

    QTimer Timer;
    QLabel* Version = nullptr;
    QPushButton* okBtn = nullptr;

    // Shows the window; as the splash (Tag 0) it starts the 5-second timer.
    void FormShow();

signals:
    // The splash's timer ran out: the program runs the version check and the wizard.
    void splashTimedOut();

public slots:
    void TimerTimer();
    void okBtnClick();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    State& state_;
};

}  // namespace tallymark
