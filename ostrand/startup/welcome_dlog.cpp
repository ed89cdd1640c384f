#include "ostrand/startup/welcome_dlog.h"

#include <QLabel>
#include <QPushButton>

#include "ostrand/startup/startup.h"

namespace ostrand {

namespace {
int scaled(int units) { return static_cast<int>(units * 1.333 + 0.5); }
}  // namespace

TwelcomeDlog::TwelcomeDlog(State& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName("welcomeDlog");
    setWindowTitle("Welcome");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(scaled(221), scaled(204));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, common::kTeal);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    auto* title = new QLabel("Ostrand", this);
    title->setObjectName("Image1");
    QFont tf = title->font();
    tf.setPointSize(30);
    tf.setBold(true);
    title->setFont(tf);
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(0, scaled(30), width(), scaled(60));
    Version = new QLabel(this);
    Version->setObjectName("Version");
    QFont vf = Version->font();
    vf.setBold(true);
    Version->setFont(vf);
    Version->setAlignment(Qt::AlignCenter);
    Version->setGeometry(0, scaled(122), width(), scaled(16));
    auto* maker = new QLabel("Intelligent Mail barcodes for your mailing lists", this);
    maker->setObjectName("Label1");
    maker->setAlignment(Qt::AlignCenter);
    maker->setGeometry(0, scaled(138), width(), scaled(16));
    okBtn = new QPushButton("OK", this);
    okBtn->setObjectName("okBtn");
    okBtn->setDefault(true);
    okBtn->setGeometry(scaled(177), scaled(159), scaled(40), scaled(22));
    okBtn->hide();

    Timer1.setSingleShot(true);
    Timer1.setInterval(5000);
    connect(&Timer1, &QTimer::timeout, this, &TwelcomeDlog::Timer1Timer);
    connect(okBtn, &QPushButton::clicked, this, &TwelcomeDlog::okBtnClick);

    Version->setText(QString::fromStdString(versionCaption(state_)));
    setupfiles(state_);
}

void TwelcomeDlog::FormShow() {
    okBtn->setVisible(state_.welcomeTag != 0);
    show();
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    // The splash's pause is for a person watching: unseen, its timer fires at once.
    if (state_.welcomeTag == 0) Timer1.start(state_.ui().watched() ? 5000 : 0);
}

void TwelcomeDlog::Timer1Timer() {
    Timer1.stop();
    hide();
    emit splashTimedOut();
}

// A click hides the splash at once; its timer still starts a hand-off run.
void TwelcomeDlog::mousePressEvent(QMouseEvent*) { hide(); }

void TwelcomeDlog::okBtnClick() { hide(); }

}  // namespace ostrand
