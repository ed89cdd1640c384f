#pragma once
// The bottom layer of the program's state: what every subsystem may read. Each layer
// above adds its own subsystem's part to the one below, and a routine takes the layer of
// its own folder, so nothing reaches up into a part that belongs above it.

#include <QDateTime>
#include <cstddef>
#include <string>
#include <vector>

#include "common/counter_file.h"
#include "common/platform/clock.h"
#include "common/platform/http.h"
#include "common/platform/printer.h"
#include "common/platform/programs.h"
#include "common/platform/ui.h"
#include "common/progress_display.h"
#include "common/shell.h"
#include "tallymark/settings/command_line.h"
#include "tallymark/settings/settings.h"

namespace tallymark {

using common::NullShell;
using common::Shell;

struct Folders {
    std::string ResourcesFolder, HelpFolder, BitmapsFolder, DefaultsFolder, TableFolder;
    std::string DataFolder, SettingsFolder, MailersFolder, DocumentsFolder;
};

// fonts.dat, whose tray serial every run on the data folder advances.
inline common::CounterFile traySerialFile(const Folders& f) {
    return {f.SettingsFolder + "fonts.dat", f.DataFolder, TagFontFile::kTraySerialLine, TagFontFile::kTraySerialLine + 1};
}

// The outside world as the logic sees it; tests supply scripted or fake ones.
struct Services {
    common::platform::Ui* ui = nullptr;
    common::platform::Clock* clock = nullptr;
    common::platform::HttpClient* http = nullptr;
    Shell* shell = nullptr;
    common::ProgressDisplay* progress = nullptr;
    common::platform::Printer* printer = nullptr;
    common::platform::ProgramLauncher* launcher = nullptr;
};

struct ProgramLayer {
    Services services;
    common::platform::Ui& ui() const { return *services.ui; }

    // Program-wide texts.
    std::string programVersion;
    std::string releaseDate;
    QDateTime tablesSwitchDate;

    // The command line after the program path.
    CommandLine arguments;
    std::string argument(std::size_t n) const { return arguments.argument(n); }
    StartMode startMode() const { return arguments.mode(); }

    Folders folders;

    Settings settings;
    TrayCapacities trayCapacities;
};

}  // namespace tallymark
