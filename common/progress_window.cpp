// Builds the teal main window: scaled labels and pictures, menu items and running a command.
#include "common/progress_window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>

namespace common {

ProgressWindow::ProgressWindow(const QString& title, int designWidth, int designHeight) {
    setObjectName("MainWindow");
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    layout1_ = new QWidget(this);
    layout1_->setObjectName("Layout1");
    layout1_->setAutoFillBackground(true);
    QPalette pal = layout1_->palette();
    pal.setColor(QPalette::Window, kTeal);
    layout1_->setPalette(pal);
    setCentralWidget(layout1_);
    // Design units are scaled the same way as the controls, so a 300 x 150 form becomes 400 x 200.
    resize(scaled(designWidth), scaled(designHeight));
    // The window is centred in the primary screen's free area. Without a screen it keeps its
    // default place.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Adding 0.5 before truncating rounds non-negative units to the nearest pixel: 150 becomes 200.45,
// which gives 200.
int ProgressWindow::scaled(int units) { return static_cast<int>(units * 1.333 + 0.5); }

bool ProgressWindow::globalMenuBar() {
#ifdef Q_OS_MACOS
    return true;
#else
    return false;
#endif
}

QLabel* ProgressWindow::addLabel(const char* name, const QString& text, QRect d, int points, bool white) {
    auto* l = new QLabel(text, layout1_);
    l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(points);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    if (white) l->setStyleSheet("color: white;");
    l->setGeometry(scaled(d.x()), scaled(d.y()), scaled(d.width()), scaled(d.height()));
    // Each control starts hidden; Display::refresh shows it when the model marks it visible.
    l->hide();
    return l;
}

QLabel* ProgressWindow::addImage(const char* name, QPoint d, int size) {
    auto* l = new QLabel(layout1_);
    l->setObjectName(name);
    QPixmap pm(size, size);
    // A teal placeholder fills the picture until the first image arrives. Scaled contents stretch
    // every later pixmap to the scaled square.
    pm.fill(kTeal);
    l->setPixmap(pm);
    l->setScaledContents(true);
    l->setGeometry(scaled(d.x()), scaled(d.y()), scaled(size), scaled(size));
    l->hide();
    return l;
}

QAction* ProgressWindow::addItem(QMenu* menu, const char* objectName, const char* caption) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(objectName);
    return a;
}

QAction* ProgressWindow::action(const QString& objectName) const { return findChild<QAction*>(objectName); }

void ProgressWindow::runCommand(const std::string& doing, const std::function<void()>& command) {
    // A command that pumps events can let a second menu choice arrive; that choice is dropped
    // here.
    if (running_) return;
    running_ = true;
    try {
        if (edge_)
            edge_->guard(doing, command);
        else
            command();
    } catch (...) {
        // The flag is cleared before rethrowing so later commands are not locked out. A pending
        // quit does not run on this path.
        running_ = false;
        throw;
    }
    running_ = false;
    if (pendingQuit_) {
        // The pending quit is moved out and cleared before it is called. It therefore runs once,
        // and a quitWhenIdle it triggers sees no stale request.
        auto end = std::move(pendingQuit_);
        pendingQuit_ = nullptr;
        end();
    }
}

void ProgressWindow::quitWhenIdle(std::function<void()> end) {
    // A later quit asked during the same command replaces the earlier one.
    if (running_)
        pendingQuit_ = std::move(end);
    else
        end();
}

void ProgressWindow::requestQuit() {
    // The quit is queued, so the event loop ends only after the current handler has returned to
    // it.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void ProgressWindow::Display::showImage(QLabel* label, const QImage& image, qint64& shown) {
    // A QImage's cacheKey changes whenever the image is altered, so an untouched picture skips the
    // pixmap conversion and rescale.
    if (image.cacheKey() == shown) return;
    shown = image.cacheKey();
    label->setPixmap(QPixmap::fromImage(image));
}

void ProgressWindow::Display::refresh() {
    // When offscreen, the model keeps changing but no widget is touched.
    if (!w_.onScreen_) return;
    auto show = [](QLabel* w, const Label& l) {
        // Stckr stays null on windows without a level sticker, so null labels are skipped.
        if (!w) return;
        w->setText(QString::fromStdString(l.text));
        w->setVisible(l.visible);
    };
    show(w_.TopLabel, TopLabel);
    show(w_.BottomLabel, BottomLabel);
    show(w_.Stckr, Stckr);
    showImage(w_.Image1, Image1, image1Shown_);
    w_.Image1->setVisible(image1Visible);
    showImage(w_.Image2, Image2, image2Shown_);
    w_.Image2->setVisible(image2Visible);
    if (busyCursor)
        w_.setCursor(Qt::WaitCursor);
    else
        w_.unsetCursor();
    // Without a global menu bar, hiding the window would hide the menus, so it stays shown and
    // only its controls follow the model.
    w_.setVisible(windowVisible || !globalMenuBar());
}

}  // namespace common
