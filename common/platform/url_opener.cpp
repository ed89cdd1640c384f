// Starts the system's opener for a page and reports its failure from the event loop.
#include "common/platform/url_opener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <memory>
#include <vector>

namespace common::platform {

namespace {

// On these systems the toolkit's service only says whether the opener could be started,
// not whether it found a program to show the page: the opener is started here instead.
std::string systemOpener() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID) && !defined(Q_OS_IOS)
    return "xdg-open";
#else
    return {};
#endif
}

QUrl urlOf(const QString& s) { return s.startsWith('/') ? QUrl::fromLocalFile(s) : QUrl(s); }

// Openers still running when the program ends are left to run: ending one could end the
// browser it keeps in the foreground. Kept here so they are not taken for leaks.
std::vector<QProcess*>& leftRunning() {
    static auto* processes = new std::vector<QProcess*>;
    return *processes;
}

}  // namespace

UrlOpener::UrlOpener() : program_(systemOpener()) {}

UrlOpener::~UrlOpener() {
    for (QProcess* p : openers()) {
        if (p->state() == QProcess::NotRunning) continue;
        p->disconnect();
        p->setParent(nullptr);
        leftRunning().push_back(p);
    }
}

QList<QProcess*> UrlOpener::openers() const { return owner_.findChildren<QProcess*>(Qt::FindDirectChildrenOnly); }

void UrlOpener::open(const std::string& urlOrPath, std::function<void()> failed) {
    const QString target = QString::fromStdString(urlOrPath);
    const QString program =
        program_.empty() ? QString() : QStandardPaths::findExecutable(QString::fromStdString(program_));
    if (program.isEmpty()) {
        if (!QDesktopServices::openUrl(urlOf(target))) failed();
        return;
    }
    auto* p = new QProcess(&owner_);
    p->setProgram(program);
    p->setArguments({target});
    p->setStandardInputFile(QProcess::nullDevice());
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    auto report = std::make_shared<std::function<void()>>(std::move(failed));
    QObject::connect(p, &QProcess::finished, &owner_, [p, report](int code, QProcess::ExitStatus status) {
        p->deleteLater();
        if (status != QProcess::NormalExit || code != 0) (*report)();
    });
    QObject::connect(p, &QProcess::errorOccurred, &owner_, [p, report](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        p->deleteLater();
        (*report)();
    });
    p->start();
}

}  // namespace common::platform
