#pragma once
// For tests: a fresh home folder in a temporary directory, the user's folders inside it,
// and the environment under which a program finds exactly those folders (its own HOME
// and XDG folders) and shows its windows offscreen.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/platform/user_paths.h"

namespace common::platform::testing {

// Sets (or, without a value, removes) a variable of this process's environment for the
// object's life, then puts back what was there, so no test leaves it to the next.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(const char* name, std::optional<QByteArray> value);
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    QByteArray name_;
    std::optional<QByteArray> old_;
};

struct FreshHome {
    // The program's own folder is `executableDir`; by default "app" in the temporary directory.
    explicit FreshHome(const std::string& executableDir = {});

    // This process's environment with the fresh home's variables, for a program started here.
    QProcessEnvironment environment() const;
    // Puts the fresh home's variables into this process's own environment, for the programs
    // it starts by itself, until the fresh home ends.
    void enter() const;

    QTemporaryDir tmp;
    std::string root;  // the temporary directory, no trailing "/"
    UserPaths paths;   // home, Documents (made) and the data folders under root + "/home"

private:
    mutable std::vector<std::unique_ptr<ScopedEnvironmentVariable>> entered_;
};

}  // namespace common::platform::testing
