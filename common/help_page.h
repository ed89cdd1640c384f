#pragma once
// Opens a page of a program's help folder, or says where it is when nothing can show it.

#include <string>

#include "common/platform/ui.h"

namespace common {

// Opens the help page at `path` with the system's default handler. When that fails (no
// program to show web pages), a warning names the page's file so the user can open it.
void openHelpPage(platform::Ui& ui, const std::string& path);

}  // namespace common
