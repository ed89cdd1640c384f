#pragma once
// The caption that names a list in its window's title bar, cut to the room the bar has.

#include <functional>
#include <string>

namespace common {

// `path` whole when it fits; else "…/", then as many of its last folders as fit, each
// whole, and the file's name. When not even one folder fits, the name follows "…/" alone,
// however long it is: the name is never cut, and a folder is never cut within its name.
std::string listCaption(const std::string& path, const std::function<bool(const std::string&)>& fits);

}  // namespace common
