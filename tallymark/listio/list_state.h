#pragma once
// What the list reader knows of the list being read: the list both programs read, with
// Tallymark's eleven columns and the transfer lines it shares with the Field
// Identification dialog.

#include <memory>
#include <string>

#include "common/line_list.h"
#include "common/list_state.h"
#include "common/platform/file_holds.h"

namespace tallymark {

// The eleven columns of the list: 0-based field numbers, -1 for none. Indexed in the
// order of the transfer lines 4 to 14.
struct ListColumns : common::ColumnMap<ListColumns, 11> {
    int zipColumn = -1;
    int zip5Column = -1;
    int zip4Column = -1;
    int cityColumn = -1;
    int stateColumn = -1;
    int cityStateColumn = -1;
    int sortColumn = -1;
    int trayColumn = -1;
    int groupColumn = -1;
    int endorsementColumn = -1;
    int countyColumn = -1;

    void clear() { *this = ListColumns{}; }
    bool operator==(const ListColumns&) const = default;
};

// Transfer lines between the list reader and the Field Identification dialog.
using common::kTransferFields;
using common::kTransferFirstColumn;
using common::kTransferKind;
using common::kTransferPath;
using common::kTransferRecords;
inline constexpr int kTransferMode = 15, kTransferLineCount = 16;

struct ListState : common::ListState {
    ListState() : common::ListState(common::TextEncoding::Ansi) {}

    // Rows of the sheet that are read: trailing empty rows are left out in memory.
    int inputSheetRows = 0;

    std::string inputFilePath;
    // The list held from reading it until it is replaced (or the run ends).
    std::unique_ptr<common::platform::ListHold> inputHold;
    // Line 1 of a text list with a header line.
    std::string mergeHeaderLine;

    ListColumns columns;
    // The 16 transfer lines (kind, path, records, fields, 11 columns, mode).
    common::LineList transferLines;
    // The path of the last list chosen when it was read and holds no records (a header
    // line only, say); "" otherwise.
    std::string emptyListPath;
    // Why the last write-back failed, as a sentence for the user; "" when it did not, or
    // when nothing more is known than that it failed.
    std::string writeFailure;
};

}  // namespace tallymark
