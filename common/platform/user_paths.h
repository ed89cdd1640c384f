#pragma once
// Where a program finds the user's folders and its own resources. Tests build one
// pointing into a temporary folder.

#include <string>

namespace common::platform {

struct UserPaths {
    std::string home;          // the user's home folder, no trailing "/"
    std::string documents;     // the user's Documents folder, no trailing "/"
    std::string appDataRoot;   // parent of the per-program data folders, no trailing "/"
    std::string executableDir; // folder of the running executable, no trailing "/"
};

// The platform's standard locations: on macOS ~/Library/Application Support and
// ~/Documents; elsewhere the XDG data and documents folders.
UserPaths systemUserPaths();

// The folder that holds what comes with a program, ending in "/": inside a macOS bundle
// the bundle's Contents/Resources, elsewhere the resources folder beside the executable
// (build tree) or in the install tree's share folder.
std::string resourcesFolderFor(const std::string& executableDir, const std::string& program);

}  // namespace common::platform
