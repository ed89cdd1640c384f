#pragma once
// The dBase tables the tests of both programs build in memory.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace common::testing {

struct DbfField {
    std::string name;
    int length;
};

// A table: its header for `fields`, the records as given (each starting with its
// deletion flag), and the end-of-file mark. The header may tell another record length or
// count than the records have, as damaged tables do.
struct DbfTable {
    std::vector<DbfField> fields;
    std::vector<std::string> records;
    int recordLength = 0;                     // 0: the flag and the fields' lengths
    std::optional<std::uint32_t> recordCount;  // none: the records given
    bool endMark = true;

    std::string bytes() const {
        int length = recordLength;
        if (length == 0) {
            length = 1;
            for (const auto& f : fields) length += f.length;
        }
        const std::uint32_t count = recordCount.value_or(static_cast<std::uint32_t>(records.size()));
        const int headerLength = 32 + 32 * static_cast<int>(fields.size()) + 1;
        std::string out(32, '\0');
        out[0] = 0x03;
        for (int b = 0; b < 4; ++b) out[4 + b] = static_cast<char>((count >> (8 * b)) & 0xFF);
        out[8] = static_cast<char>(headerLength & 0xFF);
        out[9] = static_cast<char>(headerLength >> 8);
        out[10] = static_cast<char>(length & 0xFF);
        out[11] = static_cast<char>(length >> 8);
        for (const auto& f : fields) {
            std::string d(32, '\0');
            for (std::size_t i = 0; i < f.name.size() && i < 11; ++i) d[i] = f.name[i];
            d[11] = 'C';
            d[16] = static_cast<char>(f.length);
            out += d;
        }
        out.push_back('\x0D');
        for (const auto& r : records) out += r;
        if (endMark) out.push_back('\x1A');
        return out;
    }
};

// A record: its deletion flag, then each value cut or padded with blanks to its field.
inline std::string dbfRecord(const std::vector<DbfField>& fields, const std::vector<std::string>& values,
                             bool deleted = false) {
    std::string out(1, deleted ? '*' : ' ');
    for (std::size_t k = 0; k < fields.size(); ++k) {
        std::string v = k < values.size() ? values[k] : "";
        v.resize(static_cast<std::size_t>(fields[k].length), ' ');
        out += v;
    }
    return out;
}

}  // namespace common::testing
