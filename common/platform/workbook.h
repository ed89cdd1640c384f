#pragma once
// Our spreadsheet layer: open an .xls or .xlsx workbook, read its sheets cell by cell as
// text, edit cells and rows, and save it. Both kinds are edited in place: every part of an
// .xlsx, and every record of an Excel 97 (BIFF8) .xls, that holds no changed cell is
// written back byte for byte (fonts, widths, formulas, other sheets and streams). An
// Excel 5.0/95 workbook is saved as a new BIFF8 workbook with its sheets, cell values and
// number formats only.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/platform/user_error.h"

namespace common::platform {

class ListHold;

// cause() is the reason as a sentence for the user when the reader knows one the user
// can act on (a workbook too large to be read, a pipe named as the list), else "".
class WorkbookError : public UserError {
public:
    explicit WorkbookError(const std::string& what, std::string cause = {})
        : UserError(what), cause_(std::move(cause)) {}
    const std::string& cause() const noexcept { return cause_; }

private:
    std::string cause_;
};

enum class WorkbookFormat {
    Xlsx,      // Excel 2007 and later
    Xls97,     // Excel 97-2003 (BIFF8)
    XlsOlder,  // a workbook from before Excel 97 (BIFF2-5)
};

class Workbook {
public:
    virtual ~Workbook() = default;

    // Opens by content, not by extension. Throws WorkbookError when the file is missing,
    // damaged or not a workbook.
    static std::unique_ptr<Workbook> open(const std::string& path);

    virtual WorkbookFormat format() const = 0;

    // Sheets are numbered from 1; one sheet is active at a time (sheet 1 after opening).
    virtual int sheetCount() const = 0;
    virtual void setActiveSheet(int sheet) = 0;
    virtual int activeSheet() const = 0;
    virtual std::string activeSheetName() const = 0;

    // Of the active sheet: the last row that holds anything, and the number of columns
    // that hold data (the last used column). Rows and columns are numbered from 1. A cell
    // with a value counts, even an empty text; a cell with only formatting, or an empty
    // value, does not.
    // May throw WorkbookError when the sheet's part of an .xlsx is damaged (sheets are
    // read when first used), as may cellText and the write side.
    virtual int rowCount() const = 0;
    virtual int colCount() const = 0;
    // The last row whose cells in columns 1..cols do not all read as empty texts; 0 when
    // there is none. Walks only the cells the sheet holds, never the empty range.
    virtual int lastRowWithText(int cols) const = 0;
    // The cell's content as text, as the cell shows it through its number format
    // ("02134" for 2134 shown as 00000, dates in the cell's date form, General numbers
    // without a needless ".0"), TRUE/FALSE, an error code, or the cached result of a
    // formula; "" for an empty or missing cell.
    virtual std::string cellText(int row, int col) const = 0;

    // Write side. Rows moved by deleteRows or insertRowCopies keep their values. In an
    // .xls a moved formula's relative references move with its row, as a spreadsheet's
    // sort moves them (a shared formula becomes a formula of each cell; an array or table
    // formula, the value it showed); in an .xlsx the formulas of a sheet whose rows move
    // become the values they showed. An overwritten formula is gone. An empty text clears
    // the cell; an .xls cell keeps its format.
    virtual void setCellText(int row, int col, const std::string& text) = 0;
    // Hyperlinks, notes and merged ranges go with the rows they lie on, as a spreadsheet
    // moves them: what lies within one row goes with it (a link or merge also with each copy
    // of it); a range over several rows stays whole where its rows stay together in order,
    // else a merge is dropped and a link stays on each run of its cells that do. Only an
    // .xlsx moves merges and notes; an .xls keeps them where they were.
    // Deletes rows first..last of the active sheet, shifting the rows below up.
    virtual void deleteRows(int first, int last) = 0;
    // Inserts count copies of row `source` before row `before`, shifting rows down.
    virtual void insertRowCopies(int source, int before, int count) = 0;
    // Puts rows first .. first + order.size() - 1 in a new order: row first + k becomes a
    // copy of what row order[k] was (a row above `first` may be named too, a row named
    // twice is there twice, one not named is gone). The result is that of a copy of each
    // named row inserted below the last of them, in order, and then the rows first .. last
    // deleted; the rows below keep their places. Apart from that: a note goes with its row
    // to the row's first place, and a range over several rows that stay together stays.
    virtual void reorderRows(int first, const std::vector<int>& order);
    // Writes the workbook in its own kind to path, aside and renamed over it. Throws
    // WorkbookError (an .xls sheet holds at most 65536 rows and 256 columns).
    void save(const std::string& path) { save(path, nullptr); }
    // The same over a list held since it was read (writeFileAtomic with the hold).
    virtual void save(const std::string& path, ListHold* hold) = 0;
};

}  // namespace common::platform
