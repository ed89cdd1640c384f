#pragma once
// The mailing list as both programs read it: its kind, encoding, workbook or dBase
// layout, decoded lines and size, the column map's shape and the transfer lines the
// field identification dialog reads. Each program adds what only it keeps.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/dbase.h"
#include "common/line_list.h"
#include "common/platform/workbook.h"
#include "common/text_records.h"

namespace common {

// A program's columns: N named ints, 0-based field numbers, -1 for none, declared in the
// order of the transfer lines. Derived holds the ints and nothing else.
template <class Derived, int N>
struct ColumnMap {
    static constexpr int kCount = N;

    int& operator[](int i) { return first()[i]; }
    int operator[](int i) const { return first()[i]; }
    int highest() const {
        int h = -1;
        for (int i = 0; i < kCount; ++i) h = std::max(h, (*this)[i]);
        return h;
    }
    bool operator==(const ColumnMap&) const = default;

private:
    int* first() {
        static_assert(sizeof(Derived) == N * sizeof(int));
        return reinterpret_cast<int*>(static_cast<Derived*>(this));
    }
    const int* first() const {
        static_assert(sizeof(Derived) == N * sizeof(int));
        return reinterpret_cast<const int*>(static_cast<const Derived*>(this));
    }
};

// Transfer lines between a list opening and its field identification dialog: kind,
// path, records, fields, then the columns from this line on.
inline constexpr int kTransferKind = 0, kTransferPath = 1, kTransferRecords = 2, kTransferFields = 3,
                     kTransferFirstColumn = 4;

// Why a workbook of several sheets gave no sheet to read.
enum class NoSheetCause {
    Cancelled,     // the user left the sheet selector without a choice
    NoneNamed,     // no one could choose in the selector (an unattended run), and the run named no sheet
    NamedMissing,  // no one could choose in the selector, and the workbook has no sheet of the name the run gave
};

struct NoSheetChosen {
    NoSheetCause cause = NoSheetCause::Cancelled;
    std::string named;                // the sheet the run named; "" for none
    std::vector<std::string> sheets;  // the workbook's sheets, in order
};

struct ListState {
    explicit ListState(TextEncoding firstEncoding) : inputEncoding(firstEncoding) {}

    // One of the kinds of common/text_records.h; empty while no list is open.
    std::string inputKind;
    // Kept after the run: every later read of the same list decodes with it.
    TextEncoding inputEncoding;
    // The text list began with a UTF-8 byte-order mark (not part of its first line).
    bool inputByteOrderMark = false;
    // The text list's first line break, kept when the list is written back.
    std::string inputLineEnd = "\n";

    // A workbook list: the open workbook and its chosen sheet (from 1; "" for none).
    std::unique_ptr<platform::Workbook> inputWorkbook;
    int inputSheetIndex = 0;
    std::string inputSheetName;
    // Why no sheet was taken, when none was.
    std::optional<NoSheetChosen> inputNoSheet;

    // dBase: field lengths by field number 1..n (entry 0 unused), names and the layout.
    std::vector<int> DbfFieldLengths;
    std::vector<std::string> dbfFieldNames;
    int dbfHeaderLength = 0;
    int dbfRecordLength = 0;

    // The decoded lines of a text list, read once at opening.
    TextLines textLines;

    // The last list measured: records to read and fields a record.
    int recordCount = 0;
    int fieldCount = 0;
};

// The transfer lines of a measured list: kind, path, records, fields and each column.
template <class Columns>
void fillTransferLines(LineList& t, const ListState& list, const std::string& path, const Columns& columns) {
    t.clear();
    t.append(list.inputKind);
    t.append(path);
    t.append(std::to_string(list.recordCount));
    t.append(std::to_string(list.fieldCount));
    for (int k = 0; k < Columns::kCount; ++k) t.append(std::to_string(columns[k]));
}

}  // namespace common
