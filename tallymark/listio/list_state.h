#pragma once
// What the list reader knows of the list being read: its kind, encoding, workbook,
// columns and the transfer lines it shares with the Field Identification dialog.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/line_list.h"
#include "common/platform/workbook.h"
#include "common/text_records.h"

namespace tallymark {

// The eleven columns of the list: 0-based field numbers, -1 for none. Indexed in the
// order of the transfer lines 4 to 14.
struct ListColumns {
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

    static constexpr int kCount = 11;
    int& operator[](int i) { return (&zipColumn)[i]; }
    int operator[](int i) const { return (&zipColumn)[i]; }
    void clear() { *this = ListColumns{}; }
    int highest() const {
        int h = -1;
        for (int i = 0; i < kCount; ++i) h = std::max(h, (*this)[i]);
        return h;
    }
    bool operator==(const ListColumns&) const = default;
};

// Transfer lines between the list reader and the Field Identification dialog.
inline constexpr int kTransferKind = 0, kTransferPath = 1, kTransferRecords = 2, kTransferFields = 3,
                     kTransferFirstColumn = 4, kTransferMode = 15, kTransferLineCount = 16;

struct ListState {
    // One of the kinds of common/text_records.h; empty while no list is open.
    std::string inputKind;
    // Kept after the run: every later read of the same list decodes with it.
    common::TextEncoding inputEncoding = common::TextEncoding::Ansi;
    // The text list began with a UTF-8 byte-order mark (not part of its first line).
    bool inputByteOrderMark = false;
    // The text list's first line break, kept when the list is written back.
    std::string inputLineEnd = "\n";

    // A workbook list stays open, its sheet active, until the work tables are emptied.
    std::unique_ptr<common::platform::Workbook> inputWorkbook;
    int inputSheetIndex = 0;  // from 1
    std::string inputSheetName;
    // Rows of the sheet that are read: trailing empty rows are left out in memory.
    int inputSheetRows = 0;

    std::string inputFilePath;
    // Line 1 of a text list with a header line.
    std::string mergeHeaderLine;

    ListColumns columns;
    // The 16 transfer lines (kind, path, records, fields, 11 columns, mode).
    common::LineList transferLines;

    // The last list measured: records to read and fields a record.
    int recordCount = 0;
    int fieldCount = 0;

    // dBase: field lengths by field number 1..n (entry 0 unused), and the layout.
    std::vector<int> DbfFieldLengths;
    std::vector<std::string> dbfFieldNames;
    int dbfHeaderLength = 0;
    int dbfRecordLength = 0;

    // The decoded lines of the text list being read, loaded once per read.
    common::TextLines textLines;
};

}  // namespace tallymark
