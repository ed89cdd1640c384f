#pragma once
// The records of an open list, whatever its kind, as the column guess and the Field
// Identification dialog look at them.

#include <memory>
#include <string>
#include <vector>

#include "common/dbase.h"
#include "tallymark/listio/list_state.h"

namespace tallymark {

class ListRecords {
public:
    virtual ~ListRecords() = default;
    // The field names of a text list with a header line or a dBase table; false for
    // kinds without a field list.
    virtual bool fieldList(std::vector<std::string>& fields) = 0;
    // Record r from 1: the r-th line after any header line, the r-th dBase record
    // (deleted ones included, untrimmed), row r of the sheet. False when there is none.
    virtual bool record(int r, std::vector<std::string>& fields) = 0;
};

// The records of the list in `list` (kind, counts, lines, dBase layout or workbook as
// the list reader measured them); nothing for kinds without records.
std::unique_ptr<ListRecords> makeListRecords(ListState& list, const std::string& path);

}  // namespace tallymark
