#pragma once
// Everything Tallymark keeps between commands: one object, owned by the program (or a
// test), passed by reference to every routine.

#include <cstdint>
#include <string>
#include <vector>

#include "common/platform/clock.h"
#include "common/platform/http.h"
#include "common/platform/printer.h"
#include "common/platform/programs.h"
#include "common/platform/ui.h"
#include "common/progress_display.h"
#include "common/shell.h"
#include "tallymark/listio/list_state.h"
#include "tallymark/listio/piece_table.h"
#include "tallymark/presort/presort_state.h"
#include "tallymark/presort/sort_tables.h"
#include "tallymark/presort/sorting_tables.h"
#include "tallymark/prices/price_state.h"
#include "tallymark/prices/price_tables.h"
#include "tallymark/reports/report_state.h"
#include "tallymark/settings/settings.h"
#include "tallymark/statements/statement_state.h"

namespace tallymark {

using common::NullShell;
using common::Shell;

struct Folders {
    std::string ResourcesFolder, HelpFolder, BitmapsFolder, DefaultsFolder, TableFolder;
    std::string DataFolder, SettingsFolder, MailersFolder, DocumentsFolder;
};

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

// Where the version server is; a setting of the installation, not of the mailing.
struct VersionServer {
    std::string baseUrl;   // "http://host" or "https://host:port"; empty: no check
    std::string password;  // the 12-character text the server expects
    int timeoutMs = 10000;
};

struct State {
    Services services;
    common::platform::Ui& ui() const { return *services.ui; }

    // Program-wide texts.
    std::string programVersion;
    std::string releaseDate;
    QDateTime tablesSwitchDate;
    bool startupFailed = false;
    bool tablesCreated = false;

    // The command line after the program path.
    std::vector<std::string> arguments;
    std::string argument(std::size_t n) const { return n >= 1 && n <= arguments.size() ? arguments[n - 1] : ""; }

    Folders folders;
    VersionServer versionServer;
    // Splash state: 2 starting, 0 splash, 1 About box, 100 ending.
    int welcomeTag = 2;

    Settings settings;
    SortingTables sortingTables;
    PriceTables priceTables;
    TrayCapacities trayCapacities;

    PieceTable pieces;
    PieceCounters counters;
    SortTables sort;

    // Each subsystem keeps its own values in its own part.
    ListState list;
    PresortState presort;
    PriceState prices;
    ReportsState reports;
    StatementState statements;

    // 1 while the after-sort batch prints.
    uint8_t freshSortFlag = 0;

    // What the program returns when it ends: 0 only when an unattended run did its job.
    int exitCode = 0;
};

}  // namespace tallymark
