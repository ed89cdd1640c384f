#pragma once
// dBase tables as the list reader reads them: the header, the field descriptors and the
// records, checked before use so that a damaged file is refused rather than overrun.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// Records longer than this refuse the table.
inline constexpr int kDbfMaxRecordLength = 10000;

struct DbfLayout {
    std::uint32_t recordCount = 0;  // deleted records included
    int headerLength = 0;           // offset of the first record
    int recordLength = 0;           // deletion flag included
    std::vector<std::string> names;  // field names in field order
    std::vector<int> lengths;        // by field number 1..n; entry 0 unused
    int fieldCount() const { return static_cast<int>(names.size()); }
};

enum class DbfStatus {
    Ok,
    Unreadable,  // missing, unreadable or damaged
    TooLong,     // records longer than kDbfMaxRecordLength
};

// Reads and checks the header: the descriptors must end at their terminator inside the
// header, the fields must fit the record, and the records the file.
DbfStatus readDbfLayout(const std::string& path, DbfLayout& layout);

// Reads records of a table whose layout was checked.
class DbfRecords {
public:
    DbfRecords() = default;
    ~DbfRecords();
    DbfRecords(const DbfRecords&) = delete;
    DbfRecords& operator=(const DbfRecords&) = delete;

    bool open(const std::string& path, const DbfLayout& layout);
    void close();
    // Record r (from 1), flag byte first; false past the end or on a read error.
    bool read(int r, std::string& raw);
    // The record after the last one read (record 1 first).
    bool next(std::string& raw);

private:
    std::FILE* file_ = nullptr;
    DbfLayout layout_;
    int nextRecord_ = 0;  // the record the file is positioned at, 0 when unknown
    int lastRead_ = 0;
};

// A record is live when its flag byte is a blank.
inline bool dbfRecordLive(std::string_view raw) { return !raw.empty() && raw[0] == ' '; }

// Fields 0 to lastField of a raw record, cut one after another from byte 1 by the field
// lengths (one character a byte); fields past lastField are left empty.
void cutDbfFields(std::string_view raw, const std::vector<int>& lengths, int lastField,
                  std::vector<std::string>& fields);

}  // namespace common
