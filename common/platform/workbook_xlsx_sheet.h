#pragma once
// The active sheet of an .xlsx as read (its values in compact columns, and where each row
// lies in the part) and as edited (its rows in their new order, with the cells set or
// emptied since), and the writer that turns an edited sheet back into the part's XML.

#include <algorithm>
#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace common::platform::wb::xlsx {

inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxCols = 16384;

// The first child element whose local name is `local`.
pugi::xml_node child(pugi::xml_node n, std::string_view local);
// "AB12" -> column 28, row 12. A reference without a row ("AB") gives row 0; without a
// column ("12") gives column 0.
bool parseRef(std::string_view s, int& col, int& row);
std::string cellRef(int col, int row);
// A text with the characters XML cannot hold written as "_x000D_" escapes, and back.
std::string encodeEscapes(std::string_view s);
std::string decodeEscapes(std::string_view s);
// A document as UTF-8 without added whitespace or declaration.
std::string serialize(const pugi::xml_document& doc);

// A whole decimal int, as an attribute gives it.
bool parseIntSlowly(std::string_view s, int& out);
inline bool parseInt(std::string_view s, int& out) {
    // Most are a few plain digits (row numbers, string indexes): no call for those.
    if (!s.empty() && s.size() <= 9) {
        int v = 0;
        size_t i = 0;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) v = v * 10 + (s[i] - '0');
        if (i == s.size()) {
            out = v;
            return true;
        }
    }
    return parseIntSlowly(s, out);
}

// The namespaces a part's own elements are read in, given its root element's: that one
// (whatever URI its writer gave it), none (as some writers leave them) and the spreadsheet
// main namespace, transitional or strict. Another's elements are not the part's, whatever
// their local names.
std::vector<std::string> partNamespaces(std::string_view root);

// ---- the read model: only the values, in compact columns

enum class CellKind : unsigned char { Shared, Number, Bool, Text, Date };

struct TextRef {
    std::uint32_t offset, length;  // in the sheet's text pool
};

struct ReadCell {
    std::uint16_t col;
    CellKind kind;
    std::uint32_t style;
    union {
        double number;
        std::uint32_t index;  // shared string, or 0/1 for a boolean
        TextRef text;
    };
};
static_assert(sizeof(ReadCell) == 16);

struct ReadRow {
    int row;
    std::uint32_t first;  // its cells are cells[first .. next row's first)
};

// Where a <row> element lies in the sheet's part, for a rewrite that copies it.
struct RowSpan {
    int row;
    std::uint32_t begin, end;            // byte offsets in the part as UTF-8
    std::uint16_t minCol = 0, maxCol = 0;  // of its <c> elements, with a value or not; 0 for none
    bool formula = false;                // a cell holds a formula
};

struct ReadSheet {
    std::vector<ReadRow> rows;  // rows that hold a value, in order
    std::vector<ReadCell> cells;
    std::string pool;
    int usedRows = 0;
    int usedCols = 0;
    std::vector<RowSpan> spans;  // every row element, in order
    std::uint32_t dataBegin = 0, dataEnd = 0;  // the content of <sheetData>
    // The namespace prefixes bound there, and the sheet's own namespaces, for a row read
    // again apart from the part.
    std::vector<std::pair<std::string, std::string>> namespaces;
    std::vector<std::string> home;
    bool utf16 = false;

    std::uint32_t end(size_t r) const { return r + 1 < rows.size() ? rows[r + 1].first : std::uint32_t(cells.size()); }
    TextRef keep(std::string_view text) {
        TextRef ref{std::uint32_t(pool.size()), std::uint32_t(text.size())};
        pool += text;
        return ref;
    }
    std::string_view textOf(TextRef ref) const { return std::string_view(pool).substr(ref.offset, ref.length); }

    // The index in `rows` of `row`, or rows.size(). Rows are mostly numbered without gaps:
    // the place the number points to is tried before a search.
    size_t rowIndex(int row) const {
        if (rows.empty()) return 0;
        const long guess = long(row) - rows.front().row;
        if (guess >= 0 && size_t(guess) < rows.size() && rows[size_t(guess)].row == row) return size_t(guess);
        auto r = std::lower_bound(rows.begin(), rows.end(), row, [](const ReadRow& x, int v) { return x.row < v; });
        return r != rows.end() && r->row == row ? size_t(r - rows.begin()) : rows.size();
    }

    const ReadCell* find(int row, int col) const {
        const size_t r = rowIndex(row);
        if (r == rows.size() || col < 1 || col > kMaxCols) return nullptr;
        const ReadCell* first = cells.data() + rows[r].first;
        const ReadCell* last = cells.data() + end(r);
        if (first == last) return nullptr;
        // Likewise columns: mostly one cell each from the row's first.
        const long guess = long(col) - first->col;
        if (guess >= 0 && guess < last - first && first[guess].col == col) return first + guess;
        auto c = std::lower_bound(first, last, col, [](const ReadCell& x, int v) { return x.col < v; });
        return c != last && c->col == col ? c : nullptr;
    }
    // The cells of `row` that hold a value.
    std::pair<const ReadCell*, const ReadCell*> cellsOf(int row) const {
        const size_t r = rowIndex(row);
        if (r == rows.size()) return {nullptr, nullptr};
        return {cells.data() + rows[r].first, cells.data() + end(r)};
    }
};

// ---- the edit model: the rows in their new order, each the row it was read as (or a new
// one) with the cells set or cleared since. The sheet is written out from the part's bytes.

struct CellEdit {
    std::uint16_t col;
    bool clear;      // the cell was emptied
    bool recreated;  // set again after it was emptied
    std::uint32_t offset, length;  // the text, in EditSheet::pool
};

struct EditRow {
    int row;
    std::int32_t origin;  // index into ReadSheet::spans; -1 for a new row
    std::vector<CellEdit> edits;  // by column
};

struct EditSheet {
    std::string xml;            // the part as read (UTF-8)
    pugi::xml_document frame;   // the part without its rows
    std::string prefix;         // of the sheet's element names ("" or "x:")
    std::vector<EditRow> rows;  // in row order
    std::string pool;
    bool dirty = false;
    bool renumber = false;  // row and cell references must be rewritten
    bool frozen = false;    // formulas are replaced by their values
    bool rangeValid = false;
    int usedRows = 0;
    int usedCols = 0;
};

// The edited sheet's part: its own bytes outside the rows, and the rows in their order.
std::string writeEditedSheet(const EditSheet& e, const ReadSheet& rs);

}  // namespace common::platform::wb::xlsx
