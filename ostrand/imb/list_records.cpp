// Reads field names and records of the list being barcoded from text, dBase, sheet or fixed lines.
#include "ostrand/imb/list_records.h"

#include "common/dbase.h"
#include "common/list_records.h"

namespace ostrand {

namespace {

// Returns empty when `at` is at or past the end; otherwise substr clamps `length`, so a short
// record yields a truncated piece rather than failing.
std::string piece(std::string_view s, std::size_t at, std::size_t length) {
    if (at >= s.size()) return {};
    return std::string(s.substr(at, length));
}

}  // namespace

// Always leaves exactly four fields. A record only 104 characters long gives the whole ZIP, a
// two-character +4 and an empty delivery point.
void paveFields(std::string_view record, std::vector<std::string>& fields) {
    fields.resize(4);
    fields[0] = piece(record, 0, kPaveKeptLength);
    fields[1] = piece(record, kPaveZip5At, 5);
    fields[2] = piece(record, kPaveZip4At, 4);
    fields[3] = piece(record, kPaveDpAt, 2);
}

// Record r starts at header length + (r - 1) * record length; e.g. header 322 and length 50 put
// record 3 at byte 422. Empty for r below 1, a non-positive length, or a record that would run
// past the bytes held, so a truncated file ends the list early.
std::string_view dbfRecord(const ListState& list, int r) {
    if (r < 1 || list.dbfRecordLength <= 0) return {};
    const std::size_t at = static_cast<std::size_t>(list.dbfHeaderLength) +
                           static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(list.dbfRecordLength);
    if (at + static_cast<std::size_t>(list.dbfRecordLength) > list.dbfBytes.size()) return {};
    return std::string_view(list.dbfBytes).substr(at, static_cast<std::size_t>(list.dbfRecordLength));
}

// Starts at 1 to skip the flag byte and adds entries 1 through `column` of DbfFieldLengths. With
// entries [_, 10, 5], column 2 gives 1 + 10 + 5 = 16. The loop stops at the vector's end, so a
// column past the table gets the offset after every known width.
std::size_t dbfFieldOffset(const ListState& list, int column) {
    std::size_t offset = 1;
    for (int k = 1; k <= column && k < static_cast<int>(list.DbfFieldLengths.size()); ++k)
        offset += static_cast<std::size_t>(list.DbfFieldLengths[k]);
    return offset;
}

// Sheets and Pave lists report no names and leave `fields` untouched.
bool listFieldNames(const ListState& list, std::vector<std::string>& fields) {
    if (common::isTextKind(list.inputKind)) return common::headerFieldNames(list, fields, common::kOstrandTextRules);
    if (list.inputKind == common::kKindDbase) {
        fields = list.dbfFieldNames;
        return true;
    }
    return false;
}

// Each kind has its own record source; an unknown kind gives false.
bool listRecord(const ListState& list, int r, std::vector<std::string>& fields) {
    const std::string& kind = list.inputKind;
    if (common::isTextKind(kind)) return common::textRecord(list, r, fields, common::kOstrandTextRules);
    if (kind == common::kKindDbase) {
        const std::string_view raw = dbfRecord(list, r);
        if (raw.empty()) return false;
        fields.clear();
        common::cutDbfFields(raw, list.DbfFieldLengths, list.fieldCount - 1, fields);
        return true;
    }
    // The sheet reader is given the measured record count as its bound.
    if (kind == common::kKindExcel) return common::sheetRecord(list, r, list.recordCount, fields);
    if (kind == common::kKindPave) {
        // Line 0 is the header record.
        if (r < 1 || static_cast<std::size_t>(r) >= list.textLines.size()) return false;
        paveFields(list.textLines[static_cast<std::size_t>(r)], fields);
        return true;
    }
    return false;
}

}  // namespace ostrand
