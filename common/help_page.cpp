// Opens a help page, warning with the page's file when no program can show it.
#include "common/help_page.h"

namespace common {

void openHelpPage(platform::Ui& ui, const std::string& path) {
    if (ui.openUrl(path)) return;
    platform::showWarning(ui, "Sorry, the help page could not be opened: no program to show web pages was found. "
                              "You can open it in a web browser yourself; it is the file \"" +
                                  path + "\".");
}

}  // namespace common
