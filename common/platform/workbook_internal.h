#pragma once
// What the workbook sources share: the two readers' entry points and the .xls writer.

#include <cstdint>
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
// A workbook refused for its size: the sentence is also the cause shown to the user.
WorkbookError tooLarge(const std::string& sentence);
// A workbook that cannot be read as one (damaged, empty, protected, not a workbook): the
// sentence is also the cause shown to the user in place of the usual guesses.
WorkbookError unreadable(const std::string& sentence);

// A workbook to be written as BIFF8 (.xls). Cells hold text, numbers with a number format,
// booleans or error codes.
struct Biff8Cell {
    enum class Kind : unsigned char { Empty, Text, Number, Bool, Error };
    // Where a cell read from a BIFF8 file came from, so that a save can copy it as it was.
    enum class Raw : unsigned char {
        None,    // written from its value
        Record,  // records [rawAt, rawAt + rawLen) of the source stream (a formula with its
                 // shared formula and text result, a text with its CONTINUE records ...)
        MulRk,   // the 6-byte entry (format, value) of a MULRK record at rawAt
        Blank,   // a cell with a format and no value
    };
    static constexpr uint16_t kNoXf = 0xFFFF;

    // The small members first: a sheet holds many cells, and this order packs them tight.
    Kind kind = Kind::Empty;
    unsigned char code = 0;  // Bool: 0/1; Error: the BIFF error code
    unsigned short format = 0;  // index into Biff8Book::formats; 0 is General
    Raw raw = Raw::None;
    uint16_t xf = kNoXf;  // the cell's format record in the source, if any
    uint32_t rawAt = 0, rawLen = 0;
    double number = 0;
    std::string text;  // UTF-8
};

// Where a row of a sheet read from a BIFF8 file came from.
struct Biff8RowSource {
    int32_t origin = -1;       // its 0-based row in the source; -1 for a new row
    uint32_t rowRecordAt = 0;  // its ROW record in the source stream; 0 for none
};

struct Biff8Sheet {
    std::string name;
    std::vector<std::vector<Biff8Cell>> rows;  // row 1 first
    // Of a sheet read from a BIFF8 file: its substream, the source of each row (as many as
    // `rows`), and whether anything on it changed since.
    uint32_t streamAt = 0;
    std::vector<Biff8RowSource> rowSources;
    size_t readRows = 0;  // the rows it had as read
    bool edited = false;
};

struct Biff8Book {
    std::vector<std::string> formats{"General"};  // number format codes
    std::vector<Biff8Sheet> sheets;
    bool date1904 = false;
    int activeSheet = 0;  // 0-based
};

// What a save of a BIFF8 workbook keeps of the file it was read from.
struct Biff8Source {
    std::string stream;          // the Workbook stream
    uint32_t globalsEnd = 0;     // just past the globals' EOF record
    uint32_t sstAt = 0;          // the SST record, 0 when there is none
    uint32_t sstUnique = 0;      // the strings it holds
    uint32_t xfCount = 0;        // XF records
    // The compound file's other streams (summaries, macros ...), by their path of names.
    struct Entry {
        std::vector<std::string> path;
        bool storage = false;
        std::string data;
    };
    std::vector<Entry> others;
};

// What a workbook stream's records were: BIFF8 or older, and whether a save can copy them
// (a BIFF8 stream whose string table was read whole and whose sheets each have their own
// substream).
struct BiffStreamRead {
    bool biff8 = true;
    bool editable = false;
};
// Reads a whole workbook stream, Excel 97 (BIFF8) or Excel 5.0/95 (BIFF5), into `book`;
// `name` names the workbook in messages. Throws WorkbookError for a damaged or protected
// workbook.
BiffStreamRead readBiffStream(const std::string& stream, const std::string& name, Biff8Book& book,
                              Biff8Source& source);

// Throws WorkbookError when the book does not fit BIFF8 (more than 65536 rows or 256
// columns, or a text longer than 32767 characters).
void checkBiff8Fits(const Biff8Book& book);
// The Workbook stream of a BIFF8 file. Throws WorkbookError when the book does not fit.
std::string writeBiff8Stream(const Biff8Book& book);
// The Workbook stream of `book` edited from `source`: every record that holds no changed
// cell is copied byte for byte; the sheets that changed get a new cell table. "" when the
// source's sheets cannot be found where its records say. Throws WorkbookError when the
// book does not fit.
std::string editBiff8Stream(const Biff8Book& book, const Biff8Source& source);
// A compound file holding `workbookStream` as its "Workbook" stream, and `others`.
// Throws WorkbookError.
std::string wrapInCompoundFile(const std::string& workbookStream, const std::vector<Biff8Source::Entry>& others = {});

// BIFF8 text: 8-bit when every character fits, else UTF-16LE.
struct Biff8Chars {
    bool wide = false;
    size_t count = 0;
    std::string bytes;
};
Biff8Chars encodeBiff8(const std::string& utf8);

// The shared string table cut into records at character boundaries (at most 8224 bytes
// each), and where every `dsst`-th string starts (record, offset in its body). With
// `header`, the first record starts with the counts; without, all are CONTINUE records.
class Biff8SstWriter {
public:
    Biff8SstWriter(bool header, uint32_t total, uint32_t unique, uint32_t dsst, uint32_t firstIndex);
    void add(const Biff8Chars& s);
    // Every record's body, and the marks.
    std::vector<std::string> finish();
    const std::vector<std::pair<size_t, size_t>>& marks() const { return marks_; }

private:
    void flush();
    uint32_t dsst_;
    uint32_t index_;
    std::string cur_;
    std::vector<std::string> records_;
    std::vector<std::pair<size_t, size_t>> marks_;
};

}  // namespace common::platform::wb
