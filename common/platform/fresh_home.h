#pragma once
// For tests: a fresh home folder in a temporary directory, the user's folders inside it,
// and the environment under which a program finds exactly those folders (its own HOME
// and XDG folders) and shows its windows offscreen.

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <string>

#include "common/platform/user_paths.h"

namespace common::platform::testing {

struct FreshHome {
    // The program's own folder is `executableDir`; by default "app" in the temporary directory.
    explicit FreshHome(const std::string& executableDir = {});

    // This process's environment with the fresh home's variables, for a program started here.
    QProcessEnvironment environment() const;
    // Puts the fresh home's variables into this process's own environment, for the programs
    // it starts by itself.
    void enter() const;

    QTemporaryDir tmp;
    std::string root;  // the temporary directory, no trailing "/"
    UserPaths paths;   // home, Documents (made) and the data folders under root + "/home"
};

}  // namespace common::platform::testing
