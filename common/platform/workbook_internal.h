#pragma once
// What the workbook sources share: the two readers' entry points and the .xls writer.

#include <memory>
#include <string>
#include <vector>

#include "common/platform/workbook.h"

namespace common::platform::wb {

// `bytes` is the whole file; `path` names it in messages.
std::unique_ptr<Workbook> openXlsx(const std::string& path, std::string bytes);
std::unique_ptr<Workbook> openXls(const std::string& path, std::string bytes);

// The file name of `path` in quotes, for messages.
std::string quotedName(const std::string& path);

// A workbook to be written as BIFF8 (.xls). Cells hold text, numbers with a number format,
// booleans or error codes.
struct Biff8Cell {
    enum class Kind : unsigned char { Empty, Text, Number, Bool, Error };
    Kind kind = Kind::Empty;
    unsigned char code = 0;  // Bool: 0/1; Error: the BIFF error code
    unsigned short format = 0;  // index into Biff8Book::formats; 0 is General
    double number = 0;
    std::string text;  // UTF-8
};

struct Biff8Sheet {
    std::string name;
    std::vector<std::vector<Biff8Cell>> rows;  // row 1 first
};

struct Biff8Book {
    std::vector<std::string> formats{"General"};  // number format codes
    std::vector<Biff8Sheet> sheets;
    bool date1904 = false;
    int activeSheet = 0;  // 0-based
};

// The Workbook stream of a BIFF8 file. Throws WorkbookError when the book does not fit
// (more than 65536 rows or 256 columns, or a text longer than 32767 characters).
std::string writeBiff8Stream(const Biff8Book& book);
// A compound file holding `workbookStream` as its "Workbook" stream. Throws WorkbookError.
std::string wrapInCompoundFile(const std::string& workbookStream);

}  // namespace common::platform::wb
