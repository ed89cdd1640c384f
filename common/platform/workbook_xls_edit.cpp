// Saving an .xls workbook that was read from a BIFF8 file: the file's own records are
// copied byte for byte (fonts, formats, widths, names, drawings, formulas), and only what
// holds changed cells is made anew: the cell table of each changed sheet with its row
// index, the strings added to the shared string table, and the stream offsets that move.

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "common/platform/workbook_internal.h"

namespace common::platform::wb {

namespace {

using Kind = Biff8Cell::Kind;
using Raw = Biff8Cell::Raw;

constexpr unsigned kBof = 0x0809, kEof = 0x000A, kContinue = 0x003C;
constexpr unsigned kSst = 0x00FC, kExtSst = 0x00FF, kBoundSheet = 0x0085;
constexpr unsigned kIndex = 0x020B, kDimensions = 0x0200, kDefColWidth = 0x0055, kDbCell = 0x00D7;
constexpr unsigned kFormula = 0x0006, kRow = 0x0208;
constexpr unsigned kHlink = 0x01B8, kHlinkTooltip = 0x0800;
constexpr unsigned kDefaultXf = 15;  // the default cell format of every Excel file
constexpr size_t kMaxRecord = 8224;
constexpr size_t kRowsPerBlock = 32;

unsigned get16(const std::string& s, size_t at) { return unsigned(uint8_t(s[at]) | (uint8_t(s[at + 1]) << 8)); }
uint32_t get32(const std::string& s, size_t at) { return uint32_t(get16(s, at)) | (uint32_t(get16(s, at + 2)) << 16); }
void set16(std::string& s, size_t at, unsigned v) {
    s[at] = char(v & 0xFF);
    s[at + 1] = char((v >> 8) & 0xFF);
}
void set32(std::string& s, size_t at, uint32_t v) {
    set16(s, at, v & 0xFFFF);
    set16(s, at + 2, v >> 16);
}
void put16(std::string& s, unsigned v) {
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}
void put32(std::string& s, uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}
void putRecord(std::string& out, unsigned type, const std::string& body) {
    put16(out, type);
    put16(out, unsigned(body.size()));
    out += body;
}

// The records of the source stream, walked one at a time.
struct Walker {
    const std::string& s;
    size_t pos;
    unsigned type = 0;
    size_t at = 0, len = 0;  // the record's start and body length
    bool next() {
        if (pos + 4 > s.size()) return false;
        at = pos;
        type = get16(s, pos);
        len = get16(s, pos + 2);
        if (pos + 4 + len > s.size()) return false;
        pos += 4 + len;
        return true;
    }
    size_t end() const { return at + 4 + len; }
};

bool inCellTable(unsigned type) {
    switch (type) {
        case 0x0208:  // ROW
        case 0x0201:  // BLANK
        case 0x00BE:  // MULBLANK
        case 0x0203:  // NUMBER
        case 0x027E:  // RK
        case 0x00BD:  // MULRK
        case 0x00FD:  // LABELSST
        case 0x0204:  // LABEL
        case 0x00D6:  // RSTRING
        case 0x0205:  // BOOLERR
        case 0x0006:  // FORMULA
        case 0x0207:  // STRING
        case 0x04BC:  // SHRFMLA
        case 0x0221:  // ARRAY
        case 0x0236:  // TABLE
        case 0x00D7:  // DBCELL
            return true;
        default: return false;
    }
}

// The size of the formula token at `p` with its id, or 0 when it is not understood (a
// shared or table formula's pointer, a token BIFF8 does not have) or cut short.
size_t tokenSize(const std::string& rgce, size_t p) {
    const unsigned t = uint8_t(rgce[p]);
    size_t size = 0;
    if (t >= 0x03 && t <= 0x16) {
        size = 0;  // operators, parentheses, a missing argument
    } else if (t == 0x17) {  // a text
        if (p + 3 > rgce.size()) return 0;
        size = 2 + size_t(uint8_t(rgce[p + 1])) * ((rgce[p + 2] & 1) ? 2 : 1);
    } else if (t == 0x19) {  // attributes; a CHOOSE carries its jump table
        if (p + 4 > rgce.size()) return 0;
        size = 3;
        if (rgce[p + 1] & 0x04) size += 2 * (size_t(get16(rgce, p + 2)) + 1);
    } else if (t == 0x1C || t == 0x1D) {
        size = 1;
    } else if (t == 0x1E) {
        size = 2;
    } else if (t == 0x1F) {
        size = 8;
    } else if (t >= 0x20 && t < 0x80) {
        switch ((t & 0x1F) | 0x20) {
            case 0x20: size = 7; break;  // an array (its values follow the tokens)
            case 0x21: case 0x29: size = 2; break;  // a function
            case 0x22: size = 3; break;  // a function with a variable count
            case 0x23: case 0x24: case 0x2A: case 0x2C: size = 4; break;  // a name, references
            case 0x25: case 0x2B: case 0x2D: size = 8; break;  // areas
            case 0x26: case 0x27: case 0x28: case 0x39: case 0x3A: case 0x3C: size = 6; break;
            case 0x3B: case 0x3D: size = 10; break;
            default: return 0;
        }
    } else {
        return 0;
    }
    return p + 1 + size <= rgce.size() ? 1 + size : 0;
}

unsigned tokenBase(unsigned t) { return t >= 0x20 && t < 0x80 ? ((t & 0x1F) | 0x20) : t; }

// Moves the relative row references of a formula's tokens by `delta` rows, as a copy of
// the formula to a row `delta` further down reads. False when a token is not understood
// or a reference would leave the sheet.
bool shiftRows(std::string& rgce, int delta) {
    auto move = [&](size_t rowAt, size_t colAt) {
        if (!(get16(rgce, colAt) & 0x8000)) return true;  // an absolute row
        const int row = int(get16(rgce, rowAt)) + delta;
        if (row < 0 || row > 0xFFFF) return false;
        set16(rgce, rowAt, unsigned(row));
        return true;
    };
    for (size_t p = 0; p < rgce.size();) {
        const size_t size = tokenSize(rgce, p);
        if (size == 0) return false;
        bool ok = true;
        switch (tokenBase(uint8_t(rgce[p]))) {
            case 0x24: ok = move(p + 1, p + 3); break;                          // a reference
            case 0x25: ok = move(p + 1, p + 5) && move(p + 3, p + 7); break;    // an area
            case 0x3A: ok = move(p + 3, p + 5); break;                          // ... on another sheet
            case 0x3B: ok = move(p + 3, p + 7) && move(p + 5, p + 9); break;
            default: break;
        }
        if (!ok) return false;
        p += size;
    }
    return true;
}

// The tokens of a shared formula as the formula of the cell at (row, col) alone: its
// offsets from the cell become references. False when a token is not understood or is
// a kind of reference a shared formula does not hold.
bool unshare(std::string& rgce, unsigned row, unsigned col) {
    auto place = [&](size_t rowAt, size_t colAt) {
        unsigned r = get16(rgce, rowAt), c = get16(rgce, colAt);
        if (c & 0x8000) r = (row + unsigned(int16_t(r))) & 0xFFFF;
        if (c & 0x4000) c = (c & 0xFF00) | ((col + unsigned(int8_t(c & 0xFF))) & 0xFF);
        set16(rgce, rowAt, r);
        set16(rgce, colAt, c);
    };
    for (size_t p = 0; p < rgce.size();) {
        const size_t size = tokenSize(rgce, p);
        if (size == 0) return false;
        const unsigned t = uint8_t(rgce[p]);
        switch (tokenBase(t)) {
            case 0x2C:  // an offset to a cell
                rgce[p] = char(t - 0x08);
                place(p + 1, p + 3);
                break;
            case 0x2D:  // ... to an area
                rgce[p] = char(t - 0x08);
                place(p + 1, p + 5);
                place(p + 3, p + 7);
                break;
            // References of its own stay as they are only when they are absolute.
            case 0x24: if (get16(rgce, p + 3) & 0xC000) return false; break;
            case 0x25: if ((get16(rgce, p + 5) | get16(rgce, p + 7)) & 0xC000) return false; break;
            case 0x3A: if (get16(rgce, p + 5) & 0xC000) return false; break;
            case 0x3B: if ((get16(rgce, p + 7) | get16(rgce, p + 9)) & 0xC000) return false; break;
            default: break;
        }
        p += size;
    }
    return true;
}

// How one cell of a changed sheet is written.
class CellWriter {
public:
    CellWriter(const Biff8Sheet& sheet, const Biff8Source& source) : sheet_(sheet), src_(source.stream) {
        // The shared formulas of the sheet in the file, by the cell they start at.
        Walker w{src_, sheet.streamAt};
        int depth = -1;
        while (w.next()) {
            if (w.type == kBof) ++depth;
            if (w.type == kEof && depth-- == 0) break;
            if (depth == 0 && w.type == 0x04BC && w.len >= 10)
                shared_[(uint32_t(get16(src_, w.at + 4)) << 8) | uint8_t(src_[w.at + 8])] = w.at;
        }
    }

    // The cell's own records at row `row`, or an empty string when it is written from its
    // value. A formula whose row moved has its relative references moved with it, as a
    // sort moves them; one that cannot follow (a shared or table formula, one whose shared
    // formula is gone) is written as the value it showed.
    std::string records(size_t row, const Biff8Cell& cell) const {
        if (cell.raw == Raw::MulRk) {
            std::string body;
            put16(body, unsigned(row));
            put16(body, 0);  // the column, below
            body += src_.substr(cell.rawAt, 6);
            std::string out;
            putRecord(out, 0x027E, body);  // RK
            return out;
        }
        if (cell.raw != Raw::Record || cell.rawLen < 10) return "";
        std::string out = src_.substr(cell.rawAt, cell.rawLen);
        set16(out, 4, unsigned(row));
        if (get16(out, 0) != kFormula || get16(out, 2) < 22) return out;
        const int origin = sheet_.rowSources[row].origin;
        if (origin < 0) return "";
        const int delta = int(row) - origin;
        const size_t cce = get16(out, 4 + 20);
        if (4 + 22 + cce > 4 + get16(out, 2)) return "";
        const unsigned first = cce > 0 ? uint8_t(out[4 + 22]) : 0;
        if (first == 0x01 || first == 0x02) {  // part of a shared or table formula
            if (cce < 5) return "";
            const unsigned anchorRow = get16(out, 4 + 23), anchorCol = get16(out, 4 + 25);
            if (delta == 0 && anchorKept(anchorRow, anchorCol)) return out;
            if (first == 0x02) return "";
            return unshared(out, unsigned(origin), anchorRow, anchorCol, delta);
        }
        if (delta == 0) return out;
        std::string rgce = out.substr(4 + 22, cce);
        if (!shiftRows(rgce, delta)) return "";
        out.replace(4 + 22, cce, rgce);
        return out;
    }

private:
    // A cell's records with its part of a shared formula made a formula of its own, which
    // then moves by `delta` rows; "" when that cannot be done.
    std::string unshared(const std::string& records, unsigned origin, unsigned anchorRow, unsigned anchorCol,
                         int delta) const {
        auto it = shared_.find((uint32_t(anchorRow) << 8) | (anchorCol & 0xFF));
        if (it == shared_.end()) return "";
        const size_t at = it->second;
        const size_t len = get16(src_, at + 2);
        const unsigned col = get16(records, 6);
        // The range it covers must hold the cell.
        if (origin < get16(src_, at + 4) || origin > get16(src_, at + 6) || col < uint8_t(src_[at + 8]) ||
            col > uint8_t(src_[at + 9]))
            return "";
        const size_t cce = get16(src_, at + 4 + 8);
        if (10 + cce > len) return "";
        std::string rgce = src_.substr(at + 4 + 10, cce);
        if (!unshare(rgce, origin, col) || !shiftRows(rgce, delta)) return "";
        std::string body = records.substr(4, 20);
        set16(body, 14, get16(body, 14) & ~0x0008u);  // no longer shared
        put16(body, unsigned(rgce.size()));
        body += rgce;
        body += src_.substr(at + 4 + 10 + cce, len - 10 - cce);  // the array values it names
        if (body.size() > kMaxRecord) return "";
        std::string out;
        putRecord(out, kFormula, body);
        // Its text result goes on with it; the shared formula stays with its first cell.
        for (size_t p = 4 + get16(records, 2); p + 4 <= records.size();) {
            const unsigned t = get16(records, p);
            const size_t n = 4 + get16(records, p + 2);
            if (t != 0x04BC && t != 0x0221 && t != 0x0236) out.append(records, p, n);
            p += n;
        }
        return out;
    }

    // Whether the cell at (row, col) is still the formula that carries the shared or table
    // formula, in its own place.
    bool anchorKept(unsigned row, unsigned col) const {
        if (row >= sheet_.rows.size() || sheet_.rowSources[row].origin != int(row)) return false;
        const auto& cells = sheet_.rows[row];
        if (col >= cells.size()) return false;
        const Biff8Cell& a = cells[col];
        if (a.raw != Raw::Record || get16(src_, a.rawAt) != kFormula) return false;
        // Its records go on with the SHRFMLA, ARRAY or TABLE record.
        const size_t next = a.rawAt + 4 + get16(src_, a.rawAt + 2);
        if (next + 4 > size_t(a.rawAt) + a.rawLen) return false;
        const unsigned t = get16(src_, next);
        return t == 0x04BC || t == 0x0221 || t == 0x0236;
    }

    const Biff8Sheet& sheet_;
    const std::string& src_;
    std::unordered_map<uint32_t, size_t> shared_;  // (row << 8 | col) -> its SHRFMLA record
};

// The texts the changed cells need in the shared string table, after the file's own.
class NewStrings {
public:
    explicit NewStrings(uint32_t first) : first_(first) {}
    uint32_t index(const std::string& text) {
        ++uses_;
        auto [it, added] = index_.emplace(text, first_ + uint32_t(texts_.size()));
        if (added) texts_.push_back(&it->first);
        return it->second;
    }
    const std::vector<const std::string*>& texts() const { return texts_; }
    uint32_t uses() const { return uses_; }

private:
    uint32_t first_;
    uint32_t uses_ = 0;
    std::unordered_map<std::string, uint32_t> index_;
    std::vector<const std::string*> texts_;
};

// What the cell table of a changed sheet spans, and the rows it writes.
struct CellTable {
    uint32_t firstRow = 0, lastRow = 0;  // rows that hold cells, [first, last)
    size_t firstCol = 0, lastCol = 0;    // ... and columns
    std::vector<size_t> rows;            // rows with a ROW record to write
};

class SheetWriter {
public:
    SheetWriter(const Biff8Sheet& sheet, const Biff8Source& source, NewStrings& strings, unsigned defaultXf)
        : sheet_(sheet), src_(source.stream), cells_(sheet, source), strings_(strings), defaultXf_(defaultXf) {}

    // Works out every cell's records first: the strings they add must be known before
    // the globals are written.
    void prepare() {
        const size_t rowCount = std::min<size_t>(sheet_.rows.size(), 65536);
        rowRecords_.assign(rowCount, {});
        for (size_t r = 0; r < rowCount; ++r) {
            const auto& row = sheet_.rows[r];
            auto& out = rowRecords_[r];
            size_t first = SIZE_MAX, last = 0;
            for (size_t c = 0; c < row.size() && c < 256; ++c) {
                std::string rec = cellRecords(r, row[c]);
                if (rec.empty()) continue;
                set16(rec, 6, unsigned(c));
                out.cells += rec;
                first = std::min(first, c);
                last = c + 1;
                if (!hasCells_) {
                    table_.firstRow = uint32_t(r);
                    table_.firstCol = c;
                }
                hasCells_ = true;
                table_.lastRow = uint32_t(r + 1);
                table_.firstCol = std::min(table_.firstCol, c);
                table_.lastCol = std::max(table_.lastCol, c + 1);
            }
            out.firstCol = first == SIZE_MAX ? 0 : first;
            out.lastCol = last;
            if (!out.cells.empty() || sheet_.rowSources[r].rowRecordAt) table_.rows.push_back(r);
        }
    }

    // The sheet's substream, copied record by record from `at` in the source up to its end
    // or to `end` (where the next one starts), written at the end of `out` (whose size is
    // the stream position). A substream cut short there gets its end. Returns where the
    // source's substream ended.
    size_t write(size_t at, size_t end, std::string& out) {
        written_ = true;
        Walker w{src_, at};
        int depth = -1;
        bool dropping = false, tableDone = false, ended = false;
        size_t indexAt = 0, defColWidthAt = 0;
        while (w.pos < end && w.next() && w.end() <= end) {
            if (w.type == kBof) ++depth;
            if (depth > 0) {  // an embedded chart, whole
                out.append(src_, w.at, w.end() - w.at);
                if (w.type == kEof) --depth;
                continue;
            }
            if (inCellTable(w.type) || (dropping && w.type == kContinue)) {
                dropping = true;
                if (!tableDone) writeTable(out);
                tableDone = true;
                continue;
            }
            dropping = false;
            switch (w.type) {
                case kIndex:
                    indexAt = out.size();
                    putRecord(out, kIndex, std::string(16 + 4 * blockCount(), '\0'));
                    break;
                case kDimensions: {
                    std::string body;
                    put32(body, table_.firstRow);
                    put32(body, table_.lastRow);
                    put16(body, unsigned(table_.firstCol));
                    put16(body, unsigned(table_.lastCol));
                    put16(body, 0);
                    putRecord(out, kDimensions, body);
                    if (!tableDone) writeTable(out);
                    tableDone = true;
                    break;
                }
                case 0x023E:  // WINDOW2: the cell table lies before it
                case kEof:
                    if (!tableDone) writeTable(out);
                    tableDone = true;
                    out.append(src_, w.at, w.end() - w.at);
                    break;
                case kDefColWidth:
                    defColWidthAt = out.size();
                    out.append(src_, w.at, w.end() - w.at);
                    break;
                case kHlink:
                    w.pos = links(w.at, end, out);
                    break;
                default: out.append(src_, w.at, w.end() - w.at);
            }
            if (w.type == kEof) {
                ended = true;
                break;
            }
        }
        if (!ended) {
            if (!tableDone) writeTable(out);
            putRecord(out, kEof, "");
        }
        if (indexAt) {
            set32(out, indexAt + 4 + 4, table_.firstRow);
            set32(out, indexAt + 4 + 8, table_.lastRow);
            set32(out, indexAt + 4 + 12, uint32_t(defColWidthAt));
            for (size_t i = 0; i < dbCells_.size() && i < blockCount(); ++i)
                set32(out, indexAt + 4 + 16 + 4 * i, uint32_t(dbCells_[i]));
        }
        return ended ? w.pos : end;
    }

private:
    struct RowOut {
        std::string cells;
        size_t firstCol = 0, lastCol = 0;
    };

    size_t blockCount() const { return (table_.rows.size() + kRowsPerBlock - 1) / kRowsPerBlock; }

    // Where the rows of the source went: a row's first new place, and its further copies.
    void placeRows() {
        if (placed_) return;
        placed_ = true;
        firstPlace_.assign(sheet_.readRows, -1);
        for (size_t r = 0; r < sheet_.rowSources.size(); ++r) {
            const int32_t o = sheet_.rowSources[r].origin;
            if (o < 0 || size_t(o) >= firstPlace_.size()) continue;
            if (firstPlace_[size_t(o)] < 0)
                firstPlace_[size_t(o)] = int32_t(r);
            else
                copies_.push_back({unsigned(o), unsigned(r)});
        }
        std::sort(copies_.begin(), copies_.end());
    }

    // The new place of source row `row`, -1 when it is gone; rows below those read stay.
    int32_t placeOf(unsigned row) const { return row < firstPlace_.size() ? firstPlace_[row] : int32_t(row); }

    // A hyperlink at `at` (with the CONTINUE records and the tooltip that follow it) written
    // where its rows went: with each copy of a row it lies in, and over several rows as one
    // link for each run of them that stays together. Returns where it ended in the source.
    size_t links(size_t at, size_t end, std::string& out) {
        placeRows();
        Walker w{src_, at};
        w.next();
        size_t tooltipAt = 0;
        for (Walker n{src_, w.end()}; n.next() && n.end() <= end && (n.type == kContinue || n.type == kHlinkTooltip);) {
            w.pos = n.pos;
            if (n.type == kHlinkTooltip) {
                if (n.len >= 10) tooltipAt = n.at;
                break;
            }
        }
        const size_t groupEnd = w.pos;
        if (get16(src_, at + 2) < 8) {
            out.append(src_, at, groupEnd - at);
            return groupEnd;
        }
        const unsigned first = get16(src_, at + 4), last = get16(src_, at + 6);
        if (first > last) {
            out.append(src_, at, groupEnd - at);
            return groupEnd;
        }
        std::vector<std::pair<unsigned, unsigned>> runs;
        if (first == last) {
            if (placeOf(first) >= 0) runs.push_back({unsigned(placeOf(first)), unsigned(placeOf(first))});
            auto c = std::lower_bound(copies_.begin(), copies_.end(), std::pair{first, 0u});
            for (; c != copies_.end() && c->first == first; ++c) runs.push_back({c->second, c->second});
        } else {
            for (unsigned r = first; r <= last && r < 0x10000; ++r) {
                const int32_t to = placeOf(r);
                if (to < 0) continue;
                if (!runs.empty() && runs.back().second + 1 == unsigned(to))
                    ++runs.back().second;
                else
                    runs.push_back({unsigned(to), unsigned(to)});
            }
        }
        for (const auto& [top, bottom] : runs) {
            const size_t linkAt = out.size();
            out.append(src_, at, groupEnd - at);
            set16(out, linkAt + 4, top);
            set16(out, linkAt + 6, bottom);
            if (tooltipAt) {
                set16(out, linkAt + (tooltipAt - at) + 6, top);
                set16(out, linkAt + (tooltipAt - at) + 8, bottom);
            }
        }
        return groupEnd;
    }

    std::string cellRecords(size_t row, const Biff8Cell& cell) {
        std::string kept = cells_.records(row, cell);
        if (!kept.empty()) return kept;
        const unsigned xf = cell.xf != Biff8Cell::kNoXf ? cell.xf : defaultXf_;
        std::string body;
        put16(body, unsigned(row));
        put16(body, 0);
        put16(body, xf);
        std::string out;
        switch (cell.kind) {
            case Kind::Empty:
                // A cleared cell keeps its own format, as a spreadsheet's clearing does.
                if (cell.xf == Biff8Cell::kNoXf || cell.xf == kDefaultXf) return "";
                putRecord(out, 0x0201, body);  // BLANK
                break;
            case Kind::Text:
                put32(body, strings_.index(cell.text));
                putRecord(out, 0x00FD, body);  // LABELSST
                break;
            case Kind::Number: {
                uint64_t bits;
                std::memcpy(&bits, &cell.number, sizeof bits);
                put32(body, uint32_t(bits));
                put32(body, uint32_t(bits >> 32));
                putRecord(out, 0x0203, body);  // NUMBER
                break;
            }
            case Kind::Bool:
            case Kind::Error:
                body += char(cell.code);
                body += char(cell.kind == Kind::Error ? 1 : 0);
                putRecord(out, 0x0205, body);  // BOOLERR
                break;
        }
        return out;
    }

    std::string rowRecord(size_t r) const {
        const RowOut& row = rowRecords_[r];
        std::string body;
        if (const uint32_t at = sheet_.rowSources[r].rowRecordAt) {
            body = src_.substr(at + 4, 16);
        } else {
            body.assign(16, '\0');
            set16(body, 6, 0x00FF);   // the default height
            set16(body, 12, 0x0100);  // a bit every ROW record sets
            set16(body, 14, kDefaultXf);
        }
        set16(body, 0, unsigned(r));
        set16(body, 2, unsigned(row.firstCol));
        set16(body, 4, unsigned(row.lastCol));
        std::string out;
        putRecord(out, kRow, body);
        return out;
    }

    void writeTable(std::string& out) {
        for (size_t b = 0; b < table_.rows.size(); b += kRowsPerBlock) {
            const size_t end = std::min(table_.rows.size(), b + kRowsPerBlock);
            const size_t firstRowAt = out.size();
            for (size_t i = b; i < end; ++i) out += rowRecord(table_.rows[i]);
            std::string offsets;
            size_t from = firstRowAt + 4 + 16;  // the end of the first ROW record
            for (size_t i = b; i < end; ++i) {
                const size_t start = out.size();
                put16(offsets, unsigned(start - from));
                from = start;
                out += rowRecords_[table_.rows[i]].cells;
            }
            dbCells_.push_back(out.size());
            std::string body;
            put32(body, uint32_t(out.size() - firstRowAt));
            putRecord(out, kDbCell, body + offsets);
        }
    }

    const Biff8Sheet& sheet_;
    const std::string& src_;
    CellWriter cells_;
    NewStrings& strings_;
    unsigned defaultXf_;
    std::vector<RowOut> rowRecords_;
    CellTable table_;
    bool hasCells_ = false;
    bool written_ = false;
    bool placed_ = false;
    std::vector<int32_t> firstPlace_;
    std::vector<std::pair<unsigned, unsigned>> copies_;  // (source row, new row), sorted

public:
    bool written() const { return written_; }
    std::vector<size_t> dbCells_;
};

// The globals with the new strings added to the shared string table (its counts raised,
// its index, EXTSST, extended); `boundSheets` gets where each BOUNDSHEET record lies.
std::string writeGlobals(const Biff8Source& src, const NewStrings& strings, std::vector<size_t>& boundSheets) {
    const std::string& s = src.stream;
    const auto& added = strings.texts();
    std::string out;
    uint32_t dsst = 8;
    std::vector<std::string> extra;  // CONTINUE records with the added strings
    std::vector<std::pair<size_t, size_t>> marks;
    auto addStrings = [&](bool header) {
        const uint32_t unique = src.sstUnique + uint32_t(added.size());
        if (header) dsst = std::max<uint32_t>(8, (unique + 127) / 128);
        Biff8SstWriter w(header, strings.uses(), unique, dsst, src.sstUnique);
        for (const std::string* t : added) w.add(encodeBiff8(*t));
        extra = w.finish();
        marks = w.marks();
    };
    // Writes the extra records and returns where each starts.
    auto putExtra = [&](unsigned firstType) {
        std::vector<size_t> starts;
        for (size_t i = 0; i < extra.size(); ++i) {
            starts.push_back(out.size());
            putRecord(out, i == 0 ? firstType : kContinue, extra[i]);
        }
        return starts;
    };
    // The file's index buckets hold `dsst` strings each; the added strings go on so.
    for (Walker x{s, 0}; x.next() && x.at < src.globalsEnd;)
        if (x.type == kExtSst && x.len >= 2) dsst = std::max(1u, get16(s, x.at + 4));
    std::vector<size_t> extraStarts;
    Walker w{s, 0};
    bool inSst = false;
    while (w.next() && w.at < src.globalsEnd) {
        if (inSst && w.type == kContinue) {
            out.append(s, w.at, w.end() - w.at);
            continue;
        }
        if (inSst) {  // the end of the file's own table
            inSst = false;
            if (!added.empty()) extraStarts = putExtra(kContinue);
        }
        if (w.at == src.sstAt && w.type == kSst) {
            const size_t at = out.size();
            out.append(s, w.at, w.end() - w.at);
            set32(out, at + 4, get32(out, at + 4) + strings.uses());
            set32(out, at + 8, src.sstUnique + uint32_t(added.size()));
            inSst = true;
            if (!added.empty()) addStrings(false);
            continue;
        }
        if (w.type == kExtSst && !extra.empty() && w.len >= 2) {
            // The file's own buckets still hold: nothing before the table moved.
            std::string body = s.substr(w.at + 4, w.len);
            for (const auto& [record, offset] : marks) {
                if (body.size() + 8 > kMaxRecord) break;
                put32(body, uint32_t(extraStarts[record] + 4 + offset));
                put16(body, unsigned(4 + offset));
                put16(body, 0);
            }
            putRecord(out, kExtSst, body);
            continue;
        }
        if (w.type == kEof && !src.sstAt && !added.empty()) {  // a file without strings gets a table
            addStrings(true);
            extraStarts = putExtra(kSst);
            std::string body;
            put16(body, dsst);
            for (const auto& [record, offset] : marks) {
                put32(body, uint32_t(extraStarts[record] + 4 + offset));
                put16(body, unsigned(4 + offset));
                put16(body, 0);
            }
            putRecord(out, kExtSst, body);
        }
        if (w.type == kBoundSheet && w.len >= 4) boundSheets.push_back(out.size());
        out.append(s, w.at, w.end() - w.at);
    }
    return out;
}

// Copies s[from, end) as it is, with the stream positions in the INDEX record of each
// substream there moved to where they now lie.
void copyRecords(const std::string& s, size_t from, size_t end, std::string& out) {
    if (from >= end) return;
    const size_t outAt = out.size();
    const int64_t delta = int64_t(outAt) - int64_t(from);
    out.append(s, from, end - from);
    int depth = 0;
    for (Walker w{s, from}; w.pos < end && w.next() && w.end() <= end;) {
        if (w.type == kBof) ++depth;
        const size_t recordAt = w.at - from + outAt;
        if (depth == 1 && w.type == kIndex && w.len >= 16)
            for (size_t p = 12; p + 4 <= w.len; p += 4)
                if (p >= 16 || get32(out, recordAt + 4 + p) != 0)
                    set32(out, recordAt + 4 + p, uint32_t(int64_t(get32(out, recordAt + 4 + p)) + delta));
        if (w.type == kEof) --depth;
    }
}

}  // namespace

std::string editBiff8Stream(const Biff8Book& book, const Biff8Source& source) {
    checkBiff8Fits(book);
    const std::string& s = source.stream;
    const unsigned defaultXf = source.xfCount > kDefaultXf ? kDefaultXf : 0;

    // The changed sheets first: the texts they add go into the globals.
    NewStrings strings(source.sstUnique);
    std::unordered_map<uint32_t, SheetWriter> changed;
    for (const auto& sheet : book.sheets)
        if (sheet.edited) {
            auto [it, added] = changed.try_emplace(sheet.streamAt, sheet, source, strings, defaultXf);
            if (added) it->second.prepare();
        }

    std::vector<size_t> boundSheets;
    std::string out = writeGlobals(source, strings, boundSheets);
    // Most of the stream is copied as it was: room for it at once, not record by record.
    out.reserve(s.size() + s.size() / 8);

    // Then every substream where it now starts: each runs from where its sheet record says
    // it starts to where the next one starts, whatever its own records say.
    std::vector<size_t> starts;
    for (size_t at : boundSheets) {
        const size_t from = get32(out, at + 4);
        if (from >= source.globalsEnd && from + 4 <= s.size() && get16(s, from) == kBof) starts.push_back(from);
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    std::unordered_map<uint32_t, uint32_t> movedTo;
    copyRecords(s, source.globalsEnd, starts.empty() ? s.size() : starts.front(), out);
    for (size_t i = 0; i < starts.size(); ++i) {
        const size_t at = starts[i], end = i + 1 < starts.size() ? starts[i + 1] : s.size();
        movedTo[uint32_t(at)] = uint32_t(out.size());
        size_t rest = at;
        if (auto it = changed.find(uint32_t(at)); it != changed.end()) rest = it->second.write(at, end, out);
        copyRecords(s, rest, end, out);
    }
    // A changed sheet whose substream the walk did not meet cannot be edited in place.
    for (const auto& [at, sheet] : changed)
        if (!sheet.written()) return "";
    for (size_t at : boundSheets) {
        auto it = movedTo.find(get32(out, at + 4));
        if (it != movedTo.end()) set32(out, at + 4, it->second);
    }
    if (out.size() < 4096) out.append(4096 - out.size(), '\0');
    return out;
}

}  // namespace common::platform::wb
