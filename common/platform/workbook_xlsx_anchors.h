#pragma once
// What an .xlsx sheet anchors to its rows besides cells (merged ranges, hyperlinks, notes),
// moved with the rows as a spreadsheet moves them.

#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

namespace common::platform::wb::xlsx {

// Where the rows of a sheet go in one edit: rows [first, last] go to to[row - first] (0: the
// row is gone), the rows below `last` move by `below`, those above `first` stay. `copies`
// names each further place of a row that is copied (old row, new row), sorted.
struct RowMove {
    int first = 1, last = 0;
    std::vector<int> to;
    int below = 0;
    bool widen = false;  // an insertion: a range it cuts through grows, as a spreadsheet's does
    std::vector<std::pair<int, int>> copies;

    int operator()(int row) const {
        if (row < first) return row;
        if (row > last) return row + below;
        return to[size_t(row - first)];
    }
};

RowMove rowsDeleted(int first, int last);
// `count` copies of row `source` (numbered as before) put before row `before`.
RowMove rowsInserted(int source, int before, int count);
// Row first + k becomes what row order[k] was; rows of [first, first + order.size()) not
// named are gone.
RowMove rowsReordered(int first, const std::vector<int>& order);

// Moves the merged ranges and hyperlinks of a sheet (the root of its part without rows).
// Whatever lies within one row goes with it and with each copy of it. A range over several
// rows stays whole where its rows stay together in order; else a merge is dropped and a
// link stays on each run of its cells that stay together.
void moveRanges(pugi::xml_node root, const RowMove& move);

// A part that shows or holds a sheet's notes, edited as text so that the rest stays as it
// was: a comments part (cells named by `ref`) or a drawing (note shapes anchored to rows).
struct NotesPart {
    std::string name;
    std::string xml;
    bool drawing = false;
    bool changed = false;
};

// Moves each note with its row to the row's first place; a note of a row that is gone goes
// with it. Throws XmlScanError when the part is not well-formed.
void moveNotes(NotesPart& part, const RowMove& move);

}  // namespace common::platform::wb::xlsx
