#include "tallymark/startup/welcome_dlog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "tallymark/startup/shared_tables.h"
#include "tallymark/startup/startup.h"

namespace tallymark {

TWelcomeDlog::TWelcomeDlog(State& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName("WelcomeDlog");
    setWindowTitle("Welcome");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(static_cast<int>(375 * 1.333 + 0.5), static_cast<int>(201 * 1.333 + 0.5));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 128));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel("Tallymark", this);
    QFont tf = title->font();
    tf.setPointSize(36);
    tf.setBold(true);
    title->setFont(tf);
    title->setAlignment(Qt::AlignCenter);
    Version = new QLabel(QString::fromStdString(versionCaption(state_)), this);
    Version->setObjectName("Version");
    QFont vf = Version->font();
    vf.setBold(true);
    Version->setFont(vf);
    Version->setAlignment(Qt::AlignCenter);
    okBtn = new QPushButton("OK", this);
    okBtn->setObjectName("okBtn");
    okBtn->setDefault(true);
    okBtn->hide();
    layout->addWidget(title);
    layout->addWidget(Version);
    layout->addWidget(okBtn, 0, Qt::AlignCenter);

    Timer.setSingleShot(true);
    Timer.setInterval(5000);
    connect(&Timer, &QTimer::timeout, this, &TWelcomeDlog::TimerTimer);
    connect(okBtn, &QPushButton::clicked, this, &TWelcomeDlog::okBtnClick);
}

void TWelcomeDlog::FormShow() {
    Version->setText(QString::fromStdString(versionCaption(state_)));
    okBtn->setVisible(state_.welcomeTag != 0);
    show();
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    // The splash's pause is for a person watching: unseen, its timer fires at once.
    if (state_.welcomeTag == 0) Timer.start(state_.ui().watched() ? 5000 : 0);
}

void TWelcomeDlog::TimerTimer() {
    Timer.stop();
    hide();
    emit splashTimedOut();
}

void TWelcomeDlog::mousePressEvent(QMouseEvent*) {
    Timer.stop();
    hide();
    if (state_.startupFailed) EndApplication(state_);
}

void TWelcomeDlog::okBtnClick() {
    hide();
    if (state_.startupFailed) EndApplication(state_);
}

}  // namespace tallymark
