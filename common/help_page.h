#pragma once
// Opens a help page or a web page, or says where it is when nothing can show it.

#include <string>

#include "common/platform/ui.h"

namespace common {

// Opens the help page at `path` with the system's default handler. When the system reports
// that it could not show it (no program to show web pages), a warning names the page's
// file so the user can open it.
void openHelpPage(platform::Ui& ui, const std::string& path);

// Opens the web page at `address` in the default browser; when the system reports that it
// could not show it, a warning names the address.
void openWebPage(platform::Ui& ui, const std::string& address);

}  // namespace common
