// Starts another program of the installation from this program's folder, detached.
#include "common/platform/programs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace common::platform {

// The default folder is the executable's own folder. It is read once, when the launcher is made,
// so a later change of the working directory does not move it.
SystemProgramLauncher::SystemProgramLauncher() : folder_(QCoreApplication::applicationDirPath().toStdString()) {}

bool SystemProgramLauncher::startProgram(const std::string& name) {
    // This is reset first, so that a false return, or a bundle opened by the system, leaves
    // lastProcessId at 0 instead of the id from the previous start.
    lastPid_ = 0;
    const QString folder = QString::fromStdString(folder_);
#ifdef Q_OS_MACOS
    // Tallymark.app/Contents/MacOS -> the folder that holds the bundles.
    QString bundleName = QString::fromStdString(name);
    // Only the first character is upper-cased: the name "notes" looks for "Notes.app" three
    // folders above the executable's folder.
    if (!bundleName.isEmpty()) bundleName[0] = bundleName[0].toUpper();
    const QString bundle = QDir(folder + "/../../..").absoluteFilePath(bundleName + ".app");
    // Opening a URL gives no process id, so lastPid_ stays 0 here. When no such bundle folder
    // exists, the search falls through to a plain executable beside this one.
    if (QFileInfo(bundle).isDir()) return QDesktopServices::openUrl(QUrl::fromLocalFile(bundle));
#endif
    const QFileInfo program(QDir(folder).absoluteFilePath(QString::fromStdString(name)));
    if (!program.isFile() || !program.isExecutable()) return false;
    qint64 pid = 0;
    QProcess process;
    process.setProgram(program.absoluteFilePath());
    process.setWorkingDirectory(program.absolutePath());
    // The process is started detached, so it outlives the local QProcess object. The id is kept
    // only when the start succeeds.
    if (!process.startDetached(&pid)) return false;
    lastPid_ = pid;
    return true;
}

}  // namespace common::platform
