// Finds the user's folders and a program's resources folder beside the executable or in a bundle.
#include "common/platform/user_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "common/platform/files.h"

namespace common::platform {

namespace {
// Drops every trailing "/" but keeps a lone "/" whole, so "/home/u//" becomes "/home/u" and the
// root stays "/"; an empty string stays empty.
std::string stripSlash(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}
// Compares the last tail.size() bytes one by one after tolower, so "/contents/macos" matches
// "/Contents/MacOS".
bool endsWithNoCase(const std::string& s, const std::string& tail) {
    if (s.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) !=
            std::tolower(static_cast<unsigned char>(tail[i])))
            return false;
    return true;
}
}  // namespace

UserPaths systemUserPaths() {
    UserPaths p;
    p.home = stripSlash(QDir::homePath().toStdString());
    p.documents = stripSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString());
    // Qt gives an empty path when it knows no Documents location; the usual folder under home is
    // used instead.
    if (p.documents.empty()) p.documents = p.home + "/Documents";
#ifdef Q_OS_MACOS
    p.appDataRoot = p.home + "/Library/Application Support";
#else
    p.appDataRoot = stripSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString());
    if (p.appDataRoot.empty()) p.appDataRoot = p.home + "/.local/share";
#endif
    p.executableDir = stripSlash(QCoreApplication::applicationDirPath().toStdString());
    return p;
}

// Tried in order: bundle, folder beside the executable, install tree's share folder. For example,
// "/Apps/X.app/Contents/MacOS/" is stripped and becomes "/Apps/X.app/Contents/Resources/" with no
// check that it exists.
std::string resourcesFolderFor(const std::string& executableDir, const std::string& program) {
    const std::string dir = stripSlash(executableDir);
    // Only the bundle's own Contents/MacOS is replaced, never a user folder of that name.
    const std::string bundleTail = "/Contents/MacOS";
    if (endsWithNoCase(dir, bundleTail))
        return dir.substr(0, dir.size() - bundleTail.size()) + "/Contents/Resources/";
    const std::string beside = dir + "/resources/";
    if (folderExists(beside)) return beside;
    const std::string shared = dir + "/../share/" + program + "/resources/";
    if (folderExists(shared)) return shared;
    // When neither folder exists, the beside path is still returned, so callers get a path even if
    // it is missing.
    return beside;
}

}  // namespace common::platform
