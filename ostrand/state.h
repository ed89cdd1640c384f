#pragma once
// Everything Ostrand keeps between commands: one object, owned by the program (or a
// test), passed by reference to every routine.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/line_list.h"
#include "common/list_state.h"
#include "common/platform/clock.h"
#include "common/platform/printer.h"
#include "common/platform/ui.h"
#include "common/platform/workbook.h"
#include "common/progress_display.h"
#include "common/shell.h"
#include "common/text_records.h"
#include "ostrand/prefs_file.h"
#include "ostrand/tag_font_file.h"

namespace ostrand {

using common::NullShell;
using common::Shell;

// The outside world as the logic sees it; tests supply scripted or fake ones.
struct Services {
    common::platform::Ui* ui = nullptr;
    common::platform::Clock* clock = nullptr;
    Shell* shell = nullptr;
    common::ProgressDisplay* progress = nullptr;  // null: no window to show progress in
    // The program's printer: the system's, shown in the print dialog, or a PDF folder's.
    common::platform::Printer* printer = nullptr;
};

// Folder paths, each ending in "/".
struct Folders {
    std::string ResourcesFolder, HelpFolder, DefaultsFolder;
    std::string OstrandDataFolder;  // Ostrand's own settings
    std::string DataFolder;         // Tallymark's data folder: only its hand-off file is read
    std::string DocumentsFolder;
};

// The columns of a barcoding run: 0-based field numbers, -1 for none, in the order of
// the transfer lines 4 to 11.
struct ImbColumns : common::ColumnMap<ImbColumns, 8> {
    int zip5Column = -1;
    int zip4Column = -1;
    int zipColumn = -1;
    int deliveryPointColumn = -1;
    int addressColumn = -1;
    int endorsementColumn = -1;
    int barcodeColumn = -1;
    int serialColumn = -1;

    bool operator==(const ImbColumns&) const = default;
};

// Transfer lines between the list opening and the field identification dialog.
using common::kTransferFields;
using common::kTransferFirstColumn;
using common::kTransferKind;
using common::kTransferPath;
using common::kTransferRecords;
inline constexpr int kTransferLineCount = 12;

using WorkbookOpener = std::function<std::unique_ptr<common::platform::Workbook>(const std::string& path)>;

// The mailing list of the current barcoding run: the list both programs read, with the
// whole dBase table as read once at opening and the barcoding run's columns. The hold on
// the list is not kept here but by the run itself (fileReader), so that clearing the list
// state never lets the list go.
struct ListState : common::ListState {
    ListState() : common::ListState(common::TextEncoding::Utf8) {}

    std::string dbfBytes;

    std::string path;
    ImbColumns columns;
    // The 12 transfer lines: kind, path, records, fields and the eight columns.
    common::LineList ListTransfer;

    // How workbooks are opened; empty means common::platform::Workbook::open.
    WorkbookOpener openWorkbook;

    void release() {
        inputWorkbook.reset();
        dbfBytes.clear();
        dbfBytes.shrink_to_fit();
        textLines.clear();
    }
};

struct TagForms;

struct State {
    Services services;
    common::platform::Ui& ui() const { return *services.ui; }

    std::string programVersion;
    std::string releaseDate;

    // The command line after the program path.
    std::vector<std::string> arguments;
    std::string argument(std::size_t n) const { return n >= 1 && n <= arguments.size() ? arguments[n - 1] : ""; }

    Folders folders;
    // Set when the data folder could not be made: the program ends.
    bool startupFailed = false;
    // Splash state: 0 splash, 1 About box.
    int welcomeTag = 0;

    PrefsFile OstrandPrefsSettings;           // prefs.dat
    TagFontFile OstrandTagFontSettings;       // fonts.dat
    common::LineList SecondaryDesignators;

    // Tallymark's hand-off: the file's lines, its first line's 12 fields, and whether a
    // fresh one was read at start-up.
    common::LineList handoffLines;
    common::LineList HandoffFields;
    bool handoffMode = false;

    ListState list;

    // The tag and placard forms, made at their first use and kept until the end.
    std::shared_ptr<TagForms> tagForms;
    // What the program returns when it ends: 0 only when an unattended run did its job.
    int exitCode = 0;
};

}  // namespace ostrand
