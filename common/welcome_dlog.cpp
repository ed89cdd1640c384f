// Builds the welcome window, closing it after 5 seconds as a splash or by OK as the About box.
#include "common/welcome_dlog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/progress_display.h"

namespace common {

namespace {
int scaled(int units) { return static_cast<int>(units * 1.333 + 0.5); }
}  // namespace

WelcomeDlog::WelcomeDlog(const WelcomeLook& look, QWidget* parent)
    : QDialog(parent), clickStopsTimer_(look.clickStopsTimer) {
    setObjectName(look.objectName);
    setWindowTitle("Welcome");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(scaled(look.designSize.width()), scaled(look.designSize.height()));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kTeal);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(look.program, this);
    if (look.titleName) title->setObjectName(look.titleName);
    QFont tf = title->font();
    tf.setPointSize(look.titlePoints);
    tf.setBold(true);
    title->setFont(tf);
    title->setAlignment(Qt::AlignCenter);
    Version = new QLabel(this);
    Version->setObjectName("Version");
    QFont vf = Version->font();
    vf.setBold(true);
    Version->setFont(vf);
    Version->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addWidget(Version);
    if (look.tagline) {
        auto* tagline = new QLabel(look.tagline, this);
        tagline->setObjectName("Label1");
        tagline->setAlignment(Qt::AlignCenter);
        layout->addWidget(tagline);
    }
    okBtn = new QPushButton("OK", this);
    okBtn->setObjectName("okBtn");
    okBtn->setDefault(true);
    okBtn->hide();
    layout->addWidget(okBtn, 0, look.okAlignment);

    Timer.setSingleShot(true);
    Timer.setInterval(5000);
    connect(&Timer, &QTimer::timeout, this, &WelcomeDlog::TimerTimer);
    connect(okBtn, &QPushButton::clicked, this, &WelcomeDlog::okBtnClick);
}

void WelcomeDlog::FormShow() {
    beforeShow();
    const bool about = showsAsAbout();
    okBtn->setVisible(about);
    // A splash no one can see is not even laid out (that measures every text in every
    // font): its timer fires at once.
    if (!about && !watched()) {
        Timer.start(0);
        return;
    }
    show();
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    // The splash's pause is for a person watching: unseen, its timer fires at once.
    if (!about) Timer.start(watched() ? 5000 : 0);
}

void WelcomeDlog::TimerTimer() {
    Timer.stop();
    hide();
    emit splashTimedOut();
}

void WelcomeDlog::mousePressEvent(QMouseEvent*) {
    if (clickStopsTimer_) Timer.stop();
    hide();
    dismissed();
}

void WelcomeDlog::okBtnClick() {
    hide();
    dismissed();
}

}  // namespace common
