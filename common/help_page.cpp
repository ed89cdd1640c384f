// Opens a help page or a web page, warning with the page's file or address when no program can show it.
#include "common/help_page.h"

namespace common {

namespace {

// `page` is a "help page" or a "web page"; `where` says how the user finds it.
void openPage(platform::Ui& ui, const std::string& target, const std::string& page, const std::string& where) {
    ui.openUrl(target, [&ui, text = "Sorry, the " + page +
                                    " could not be opened: no program to show web pages was found. You can open it "
                                    "in a web browser yourself; " + where + "."] { platform::showWarning(ui, text); });
}

}  // namespace

void openHelpPage(platform::Ui& ui, const std::string& path) {
    openPage(ui, path, "help page", "it is the file \"" + path + "\"");
}

void openWebPage(platform::Ui& ui, const std::string& address) {
    openPage(ui, address, "web page", "its address is \"" + address + "\"");
}

}  // namespace common
