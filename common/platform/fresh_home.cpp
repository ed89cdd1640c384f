// Makes a temporary home folder for tests and the environment that points a program at it.
#include "common/platform/fresh_home.h"

#include <QDir>
#include <QFile>
#include <utility>
#include <vector>

#include "common/platform/files.h"

namespace common::platform::testing {

namespace {

// The variables shared by environment() and enter(): HOME and XDG_CONFIG_HOME under the fresh
// home, XDG_DATA_HOME from appDataRoot, a runtime folder (made again on each call) and Qt's
// offscreen platform.
std::vector<std::pair<QString, QString>> variables(const UserPaths& paths) {
    const QString home = QString::fromStdString(paths.home);
    const QString runtime = home + "/runtime";
    // Qt takes a runtime folder only when it is the user's alone.
    QDir().mkpath(runtime);
    // Mode 0700: owner read, write and search, nothing for group or others.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return {{"HOME", home},
            {"XDG_DATA_HOME", QString::fromStdString(paths.appDataRoot)},
            {"XDG_CONFIG_HOME", home + "/.config"},
            {"XDG_RUNTIME_DIR", runtime},
            {"QT_QPA_PLATFORM", "offscreen"}};
}

}  // namespace

// root is read from tmp, so tmp must stay declared before root; members are initialised in
// declaration order.
FreshHome::FreshHome(const std::string& executableDir) : root(tmp.path().toStdString()) {
    paths.home = root + "/home";
    paths.documents = paths.home + "/Documents";
    paths.appDataRoot = paths.home + "/.local/share";
    paths.executableDir = executableDir.empty() ? root + "/app" : executableDir;
    makeFolders(paths.documents);
}

QProcessEnvironment FreshHome::environment() const {
    // Starts from this process's own environment, so every variable not overridden passes through
    // unchanged.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : variables(paths)) env.insert(name, value);
    return env;
}

void FreshHome::enter() const {
    // Each holder lives in entered_, so every variable set here is put back when the fresh home is
    // destroyed.
    for (const auto& [name, value] : variables(paths))
        entered_.push_back(std::make_unique<ScopedEnvironmentVariable>(name.toUtf8().constData(), value.toUtf8()));
}

ScopedEnvironmentVariable::ScopedEnvironmentVariable(const char* name, std::optional<QByteArray> value)
    : name_(name) {
    // Recorded only when set, so the destructor removes a variable that was unset before rather
    // than leaving it empty.
    if (qEnvironmentVariableIsSet(name)) old_ = qgetenv(name);
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
    if (old_)
        qputenv(name_.constData(), *old_);
    else
        qunsetenv(name_.constData());
}

}  // namespace common::platform::testing
