#pragma once
// The steps of opening a mailing list that both programs take alike: the kind a file's
// extension names, the busy cursor, a dBase table's layout and a workbook's sheet.

#include <optional>
#include <string>
#include <vector>

#include "common/dbase.h"
#include "common/list_state.h"
#include "common/platform/ui.h"
#include "common/platform/workbook.h"
#include "common/progress_display.h"

namespace common {

// The list kind named by the file's extension, in any letter case: "dBase" (.DBF, .DBT),
// "Access" (.MDB), "Access2007" (.ACCDB), "Excel" (.XLS, .XLSX), "Pave" (.SET); "" for
// any other file, which is read as text.
std::string kindByExtension(const std::string& path);

// Shows or hides the busy cursor of the progress display, when there is one.
void setBusy(ProgressDisplay* progress, bool busy);

// Reads a dBase table's layout. On a problem the busy cursor goes off, a warning names it
// (records too long for `program`, or `unreadableMessage` for a missing, unreadable or
// damaged table) and the result is false.
bool measureDbase(platform::Ui& ui, ProgressDisplay* progress, const std::string& program, const std::string& path,
                  const std::string& unreadableMessage, DbfLayout& layout);

// The sheet a workbook list is read from, and its size.
struct WorkbookSheet {
    int index = 0;     // from 1
    std::string name;  // "" when none was chosen
    bool named = false;  // chosen by the name asked for
    int fieldCount = 0;
    int recordCount = 0;  // the last row with text: trailing empty rows are no records
    // Set when the workbook has several sheets and none was chosen.
    std::optional<NoSheetChosen> noSheet;
};

// Warns when the workbook is older than Excel 97, then chooses its sheet: the only one;
// else the one named `wanted` (in any letter case), when it is not ""; else the one the
// user picks in the sheet dialog (the busy cursor is off meanwhile). The chosen sheet is
// left active and measured; the file is not changed. Throws platform::WorkbookError.
WorkbookSheet measureWorkbook(platform::Ui& ui, ProgressDisplay* progress, const std::string& program,
                              platform::Workbook& wb, const std::string& path, const std::string& wanted);

// Sheet names for a message: each in quotes, the last joined with "and".
std::string sheetNamesText(const std::vector<std::string>& names);

}  // namespace common
