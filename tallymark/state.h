#pragma once
// Everything Tallymark keeps between commands: one object, owned by the program (or a
// test). Each subsystem's part is a layer below it; a routine takes the layer of its
// own folder, and start-up, which sits on top, takes the whole.

#include <optional>
#include <string>

#include "common/list_state.h"
#include "tallymark/statements/statements_layer.h"

namespace tallymark {

// Where the version server is; a setting of the installation, not of the mailing.
struct VersionServer {
    std::string baseUrl;   // "http://host" or "https://host:port"; empty: no check
    std::string password;  // the 12-character text the server expects
    int timeoutMs = 10000;
};

// How far the last sort command got, for the line an unattended run ends with.
struct SortRunSummary {
    bool read = false;     // a list was read (its records counted)
    std::string listName;  // its file name, without its folder
    // A workbook of several sheets from which no sheet was read, and why.
    std::optional<common::NoSheetChosen> noSheet;
    int records = 0, rejected = 0;
    bool zip4Needed = false;  // the mailing is of barcoded letters or flats: its ZIPs need +4
    bool sorted = false;
    bool writeFailed = false;
    std::string writeCause;  // why the write-back failed, as a sentence; "" when unknown
};

struct State : StatementsLayer {
    bool startupFailed = false;
    bool tablesCreated = false;

    VersionServer versionServer;
    // Splash state: 2 starting, 0 splash, 1 About box, 100 ending.
    int welcomeTag = 2;

    // What the program returns when it ends: 0 only when an unattended run did its job.
    int exitCode = 0;
    SortRunSummary lastSort;
};

}  // namespace tallymark
