#pragma once
// The records of the list being barcoded, whatever its kind, as the column guess, the
// field identification dialog and the barcoding run read them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/list_records.h"
#include "ostrand/state.h"

namespace ostrand {

// Positions (0-based) and widths of the fields Ostrand reads from a Pave record.
inline constexpr std::size_t kPaveKeptLength = 108;
inline constexpr std::size_t kPaveZip5At = 97, kPaveZip4At = 102, kPaveDpAt = 106;

// The field names of a list that has them: the header line of a text list (a merge
// header split as such), a dBase table's field names. False for other kinds.
bool listFieldNames(const ListState& list, std::vector<std::string>& fields);

// Record r (from 1) as written in the list: the r-th line after any header line (line
// r - 1 of a list without one), the r-th dBase record (deleted ones included, fields
// untrimmed), row r of the sheet, or the r-th Pave record. False when there is none.
bool listRecord(const ListState& list, int r, std::vector<std::string>& fields);

using common::textRecordLine;

// The four fields of a Pave record: characters 1-108, the ZIP, the +4 and the
// delivery point.
void paveFields(std::string_view record, std::vector<std::string>& fields);

// The raw bytes of dBase record r (from 1), flag byte first; empty past the end.
std::string_view dbfRecord(const ListState& list, int r);
// Byte offset of field `column` (0-based) within a record, after the flag byte.
std::size_t dbfFieldOffset(const ListState& list, int column);

}  // namespace ostrand
