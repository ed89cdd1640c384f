// .xlsx: a zip of XML parts. A sheet is scanned as it unpacks into compact cell columns;
// the small parts are read as trees. An edited sheet is written again from its own bytes,
// rows in their new order with only the changed cells rewritten, and every other part is
// copied from the original archive untouched.

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>

#include "common/platform/files.h"
#include "common/platform/workbook_format.h"
#include "common/platform/workbook_internal.h"
#include "common/platform/workbook_xlsx_anchors.h"
#include "common/platform/workbook_xlsx_package.h"
#include "common/platform/workbook_xlsx_sheet.h"
#include "common/platform/workbook_xlsx_styles.h"
#include "common/platform/xml_scan.h"
#include "common/platform/zip_rewrite.h"

namespace common::platform::wb {

namespace {


// ---- names and references


std::string prefixOf(pugi::xml_node n) {
    const char* colon = std::strchr(n.name(), ':');
    return colon ? std::string(n.name(), size_t(colon - n.name() + 1)) : std::string();
}

// The value of the attribute whose local name is `local` and that carries a prefix
// (the relationship id "r:id", whatever the prefix is called).
const char* prefixedAttribute(pugi::xml_node n, std::string_view local) {
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
        const char* colon = std::strchr(a.name(), ':');
        if (colon && std::string_view(colon + 1) == local && std::strncmp(a.name(), "xmlns", 5) != 0)
            return a.value();
    }
    return "";
}

bool parseIntSlowly(std::string_view s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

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

std::string colName(int col) {
    std::string s;
    while (col > 0) {
        int rem = (col - 1) % 26;
        s.insert(s.begin(), char('A' + rem));
        col = (col - 1) / 26;
    }
    return s;
}

// ---- text escapes of spreadsheet strings ("_x000D_" for characters XML cannot hold)

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool escapeAt(std::string_view s, size_t i, unsigned& code) {
    if (i + 7 > s.size() || s[i] != '_' || s[i + 1] != 'x' || s[i + 6] != '_') return false;
    code = 0;
    for (size_t k = i + 2; k < i + 6; ++k) {
        int h = hexValue(s[k]);
        if (h < 0) return false;
        code = code * 16 + unsigned(h);
    }
    return true;
}

std::string decodeEscapes(std::string_view s) {
    if (s.find("_x") == std::string_view::npos) return std::string(s);
    std::u16string units;
    std::string out;
    size_t i = 0;
    auto flush = [&] {
        if (!units.empty()) out += utf16ToUtf8(units);
        units.clear();
    };
    while (i < s.size()) {
        unsigned code;
        if (escapeAt(s, i, code)) {
            units.push_back(char16_t(code));
            i += 7;
        } else {
            flush();
            out += s[i++];
        }
    }
    flush();
    return out;
}

class StringWriter : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
    std::string out;
};

}  // namespace

namespace xlsx {

pugi::xml_node child(pugi::xml_node n, std::string_view local) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (is(c, local)) return c;
    return {};
}

// "AB12" -> column 28, row 12. A reference without a row ("AB") gives row 0; without a
// column ("12") gives column 0.
bool parseRef(std::string_view s, int& col, int& row) {
    size_t i = 0;
    col = 0;
    row = 0;
    if (i < s.size() && s[i] == '$') ++i;
    while (i < s.size() && ((s[i] >= 'A' && s[i] <= 'Z') || (s[i] >= 'a' && s[i] <= 'z'))) {
        col = col * 26 + ((s[i] | 0x20) - 'a' + 1);
        if (col > kMaxCols) return false;
        ++i;
    }
    if (i < s.size() && s[i] == '$') ++i;
    if (i == s.size()) return col > 0;
    if (!parseInt(s.substr(i), row)) return false;
    return row >= 1 && row <= kMaxRows;
}

std::string cellRef(int col, int row) { return colName(col) + std::to_string(row); }

std::string encodeEscapes(std::string_view s) {
    std::string out;
    char buf[8];
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned code;
        if ((c < 0x20 && c != '\t' && c != '\n') || (c == '_' && escapeAt(s, i, code))) {
            std::snprintf(buf, sizeof buf, "_x%04X_", unsigned(c));
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out;
}

std::string serialize(const pugi::xml_document& doc) {
    StringWriter w;
    doc.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(w.out);
}

}  // namespace xlsx

namespace {

using namespace xlsx;


// The text of a string item (<si> or <is>, just started): its <t>, or the <t> of each
// rich-text run; phonetic runs are not part of the text. Escapes are left for the caller.
void readStringItem(XmlScanner& x, std::string& raw) {
    const size_t level = x.depth();
    for (;;) {
        const XmlScanner::Token t = x.next();
        if (t == XmlScanner::Token::Start) {
            // A run is entered for its <t>; anything else (run properties, phonetics) is passed over.
            if (x.name() == "t")
                x.appendElementText(raw);
            else if (x.name() != "r")
                x.skipElement();
        } else if ((t == XmlScanner::Token::End && x.depth() < level) || t == XmlScanner::Token::Eof) {
            return;
        }
    }
}

// ---- the common shapes of cells and string items, read straight from bytes that hold them
// whole. Each reader gives up (false) on anything else, and the caller then reads the same
// bytes token by token: whatever that finds wrong is reported as ever.

struct Cursor {
    std::string_view s;
    size_t p = 0;
    bool atEnd() const { return p >= s.size(); }
    // At "</", or at the end.
    bool atEndTag() const { return p >= s.size() || (p + 1 < s.size() && s[p + 1] == '/'); }
    // At a comment, CDATA, a processing instruction or a '<' that ends the bytes.
    bool atOther() const { return p + 1 >= s.size() || s[p + 1] == '!' || s[p + 1] == '?'; }
};

std::string_view localOf(std::string_view qname) {
    // Names are short: a plain loop beats a call to memchr.
    for (size_t i = 0; i < qname.size(); ++i)
        if (qname[i] == ':') return qname.substr(i + 1);
    return qname;
}

// Passes over character data up to the next '<': text between elements is not read.
void skipText(Cursor& c) {
    while (c.p < c.s.size() && c.s[c.p] != '<') ++c.p;
}

// The attributes a cell is read by; the first of each name counts, as for the scanner.
struct CellAttrs {
    std::string_view r, s, t;
    bool hasR = false, hasS = false, hasT = false;
};

// The close of a start tag at p, '>' or "/>", passed over, with whether the element is
// empty; Bad for a '/' without its '>'.
enum class TagClose { None, Closed, Bad };
TagClose readTagClose(const char*& p, const char* end, bool& empty) {
    if (*p == '>') {
        empty = false;
        ++p;
        return TagClose::Closed;
    }
    if (*p != '/') return TagClose::None;
    if (p + 1 >= end || p[1] != '>') return TagClose::Bad;
    empty = true;
    p += 2;
    return TagClose::Closed;
}

// A start tag at c.p (its '<' not followed by '/', '!' or '?'), checked as the scanner checks
// one: its qualified name, the cell attributes when asked for, and whether it is empty.
bool readTag(Cursor& c, std::string_view& qname, CellAttrs* attrs, bool& empty) {
    const char* const base = c.s.data();
    const char* const end = base + c.s.size();
    const char* p = base + c.p + 1;
    const char* const start = p;
    while (p < end && XmlScanner::isNameChar(*p)) ++p;
    if (p == start) return false;
    qname = std::string_view(start, size_t(p - start));
    for (;;) {
        const char* const before = p;
        while (p < end && XmlScanner::isSpace(*p)) ++p;
        if (p >= end) return false;
        const TagClose ending = readTagClose(p, end, empty);
        if (ending == TagClose::Bad) return false;
        if (ending == TagClose::Closed) break;
        if (p == before) return false;
        const char* const an = p;
        while (p < end && XmlScanner::isNameChar(*p)) ++p;
        if (p == an) return false;
        const std::string_view aname(an, size_t(p - an));
        while (p < end && XmlScanner::isSpace(*p)) ++p;
        if (p >= end || *p != '=') return false;
        ++p;
        while (p < end && XmlScanner::isSpace(*p)) ++p;
        if (p >= end || (*p != '"' && *p != '\'')) return false;
        const char q = *p++;
        const char* close = p;
        while (close < end && *close != q) {
            if (*close == '<') return false;
            ++close;
        }
        if (close >= end) return false;
        const std::string_view value(p, size_t(close - p));
        p = close + 1;
        if (!attrs) continue;
        // A one-letter local name: "r", "s" or "t", perhaps with a prefix, never "xmlns:".
        const size_t n = aname.size();
        if (n != 1 && (n < 2 || aname[n - 2] != ':' || aname.find(':') != n - 2 || aname.substr(0, 5) == "xmlns"))
            continue;
        switch (aname[n - 1]) {
            case 'r': if (!attrs->hasR) attrs->r = value, attrs->hasR = true; break;
            case 's': if (!attrs->hasS) attrs->s = value, attrs->hasS = true; break;
            case 't': if (!attrs->hasT) attrs->t = value, attrs->hasT = true; break;
            default: break;
        }
    }
    c.p = size_t(p - base);
    return true;
}

// The usual cell tag read quickly: "<c", then attributes " r", " s" or " t" each after one
// space with its value in double quotes, then ">" or "/>". False, with nothing read, for any
// other shape (readTag then reads it).
bool readUsualCellTag(Cursor& c, CellAttrs& a, bool& empty) {
    const char* const base = c.s.data();
    const char* const end = base + c.s.size();
    const char* p = base + c.p;
    if (end - p < 3 || p[1] != 'c') return false;
    CellAttrs read;
    for (p += 2;;) {
        if (p >= end) return false;
        const TagClose ending = readTagClose(p, end, empty);
        if (ending == TagClose::Bad) return false;
        if (ending == TagClose::Closed) break;
        if (end - p < 5 || p[0] != ' ' || p[2] != '=' || p[3] != '"') return false;
        const char* const v = p + 4;
        const char* close = v;
        while (close < end && *close != '"' && *close != '<') ++close;
        if (close >= end || *close != '"') return false;
        const std::string_view value(v, size_t(close - v));
        switch (p[1]) {
            case 'r': if (!read.hasR) read.r = value, read.hasR = true; break;
            case 's': if (!read.hasS) read.s = value, read.hasS = true; break;
            case 't': if (!read.hasT) read.t = value, read.hasT = true; break;
            default: return false;
        }
        p = close + 1;
    }
    a = read;
    c.p = size_t(p - base);
    return true;
}

// The end tag of `qname` at c.p.
bool readEndTag(Cursor& c, std::string_view qname) {
    const std::string_view s = c.s;
    size_t p = c.p;
    if (s.size() - p < qname.size() + 3 || s[p] != '<' || s[p + 1] != '/') return false;
    p += 2;
    // Names are short: a plain loop beats a call to memcmp.
    for (char ch : qname)
        if (s[p++] != ch) return false;
    while (p < s.size() && XmlScanner::isSpace(s[p])) ++p;
    if (p >= s.size() || s[p] != '>') return false;
    c.p = p + 1;
    return true;
}

// Passes over character data up to the next '<'; whether it holds no reference and no
// carriage return, so that it reads as it stands.
bool skipPlainText(Cursor& c) {
    bool plain = true;
    for (; c.p < c.s.size(); ++c.p) {
        const char ch = c.s[c.p];
        if (ch == '<') break;
        if (ch == '&' || ch == '\r') plain = false;
    }
    return plain;
}

// The content of an element that holds text only, appended decoded; the cursor is just past
// its start tag and ends past its end tag.
bool readTextContent(Cursor& c, std::string_view qname, std::string* out) {
    const size_t start = c.p;
    skipText(c);
    if (out) XmlScanner::appendDecoded(c.s.substr(start, c.p - start), *out);
    return readEndTag(c, qname);
}

// The <t> elements of a string item, up to its end tag or the end of `c`; false for rich
// text runs, phonetics or anything else the general reader must see.
bool readPlainItem(Cursor& c, std::string& raw) {
    for (;;) {
        skipText(c);
        if (c.atEndTag()) return true;
        if (c.atOther()) return false;
        std::string_view qname;
        bool empty = false;
        if (!readTag(c, qname, nullptr, empty) || localOf(qname) != "t") return false;
        if (!empty && !readTextContent(c, qname, &raw)) return false;
    }
}

// A string item (just started) of plain text, read straight and consumed; false, with
// nothing consumed, for any other.
bool readPlainStringItem(XmlScanner& x, std::string& raw) {
    if (x.startedEmpty()) {
        x.next();
        return true;
    }
    std::string_view content;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt == 1 && !x.rawContent(content)) return false;
        Cursor c{x.ahead()};
        const size_t had = raw.size();
        if (readPlainItem(c, raw) && !c.atEnd()) {
            const size_t at = c.p;
            if (readEndTag(c, x.qualifiedName())) {
                x.skipAhead(at, c.p - at);
                return true;
            }
        }
        raw.resize(had);
    }
    return false;
}


class XlsxWorkbook final : public Workbook {
public:
    XlsxWorkbook(const std::string& path, std::string bytes)
        : name_(quotedName(path)), zipBytes_(std::move(bytes)) {
        ZipReader zip(zipBytes_, name_);
        loadWorkbook(zip);
    }

    WorkbookFormat format() const override { return WorkbookFormat::Xlsx; }
    int sheetCount() const override { return int(sheets_.size()); }

    void setActiveSheet(int sheet) override {
        if (sheet < 1 || sheet > sheetCount())
            throw WorkbookError("The workbook " + name_ + " has no sheet " + std::to_string(sheet) + ".");
        active_ = sheet - 1;
    }
    int activeSheet() const override { return active_ + 1; }
    std::string activeSheetName() const override { return sheets_[size_t(active_)].name; }

    int rowCount() const override {
        const ReadSheet* r = readSheet();
        if (!r) return 0;
        if (const EditSheet* e = editSheet()) return usedRange(*e, *r).first;
        return r->usedRows;
    }
    int colCount() const override {
        const ReadSheet* r = readSheet();
        if (!r) return 0;
        if (const EditSheet* e = editSheet()) return usedRange(*e, *r).second;
        return r->usedCols;
    }

    int lastRowWithText(int cols) const override {
        const ReadSheet* r = readSheet();
        if (!r) return 0;
        if (const EditSheet* e = editSheet()) {
            for (auto row = e->rows.rbegin(); row != e->rows.rend(); ++row) {
                bool text = false;
                forEachValue(*e, *r, *row, [&](int col, const ReadCell* c, const CellEdit* ed) {
                    // An edit's text is never empty: an empty one clears the cell.
                    if (col <= cols && (ed || !textOf(*r, *c).empty())) text = true;
                });
                if (text) return row->row;
            }
            return 0;
        }
        for (size_t i = r->rows.size(); i-- > 0;)
            for (std::uint32_t k = r->rows[i].first; k < r->end(i); ++k)
                if (r->cells[k].col <= cols && !textOf(*r, r->cells[k]).empty()) return r->rows[i].row;
        return 0;
    }

    std::string cellText(int row, int col) const override {
        const ReadSheet* rs = readSheet();
        if (!rs) return "";
        if (const EditSheet* e = editSheet()) {
            const EditRow* r = findRow(*e, row);
            if (!r) return "";
            if (const CellEdit* ed = findEdit(*r, col))
                return ed->clear ? std::string() : std::string(editText(*e, *ed));
            if (r->origin < 0) return "";
            const ReadCell* c = rs->find(rs->spans[size_t(r->origin)].row, col);
            return c ? textOf(*rs, *c) : std::string();
        }
        const ReadCell* c = rs->find(row, col);
        return c ? textOf(*rs, *c) : std::string();
    }

    void setCellText(int row, int col, const std::string& text) override {
        if (row < 1 || row > kMaxRows || col < 1 || col > kMaxCols)
            throw WorkbookError("The cell at row " + std::to_string(row) + ", column " + std::to_string(col) +
                                " is outside the sheet.");
        EditSheet& e = writableSheet();
        e.dirty = true;
        e.rangeValid = false;
        auto it = e.rows.begin() + std::ptrdiff_t(lowerRow(e.rows, row));
        if (it == e.rows.end() || it->row != row) {
            if (text.empty()) return;
            it = e.rows.insert(it, EditRow{row, -1, {}});
        }
        EditRow& r = *it;
        auto ed = std::lower_bound(r.edits.begin(), r.edits.end(), col, [](const CellEdit& c, int v) { return c.col < v; });
        if (ed == r.edits.end() || ed->col != col) {
            // The cell as read loses its formula.
            if (r.origin >= 0) dropFormula(e, r, col);
            ed = r.edits.insert(ed, CellEdit{std::uint16_t(col), text.empty(), false, 0, 0});
            if (text.empty()) return;
        } else if (text.empty()) {
            ed->clear = true;
            return;
        } else {
            ed->recreated = ed->recreated || ed->clear;
        }
        ed->clear = false;
        ed->offset = std::uint32_t(e.pool.size());
        ed->length = std::uint32_t(text.size());
        e.pool += text;
    }

    void deleteRows(int first, int last) override {
        if (first < 1 || last < first)
            throw WorkbookError("Rows " + std::to_string(first) + " to " + std::to_string(last) +
                                " cannot be deleted.");
        EditSheet& e = writableSheet();
        freezeFormulas(e);
        auto lo = e.rows.begin() + std::ptrdiff_t(lowerRow(e.rows, first));
        auto hi = std::lower_bound(lo, e.rows.end(), last + 1, [](const EditRow& r, int v) { return r.row < v; });
        auto next = e.rows.erase(lo, hi);
        const int count = last - first + 1;
        for (auto it = next; it != e.rows.end(); ++it) it->row -= count;
        moveAnchored(e, [&] { return rowsDeleted(first, last); });
        e.dirty = e.renumber = true;
        e.rangeValid = false;
    }

    void insertRowCopies(int source, int before, int count) override {
        if (source < 1 || before < 1 || count < 0 || source > kMaxRows || before > kMaxRows)
            throw WorkbookError("Row " + std::to_string(source) + " cannot be copied before row " +
                                std::to_string(before) + ".");
        if (count == 0) return;
        EditSheet& e = writableSheet();
        const ReadSheet& rs = *readSheet();
        // Rows that hold no value (formatting alone) may be pushed off the sheet's end.
        int lastRow = 0;
        for (auto r = e.rows.rbegin(); r != e.rows.rend() && lastRow == 0; ++r)
            if (holdsValue(rs, *r)) lastRow = r->row;
        if (std::max(lastRow, before) + count > kMaxRows)
            throw WorkbookError("The sheet " + activeSheetName() + " cannot hold more rows.",
                                "Its sheet \"" + activeSheetName() + "\" holds a value in row " +
                                    std::to_string(lastRow) +
                                    ", so there is no room below the list to put its rows in a new order.");
        freezeFormulas(e);
        const EditRow* src = findRow(e, source);
        const EditRow copy = src ? *src : EditRow{};
        auto pos = e.rows.begin() + std::ptrdiff_t(lowerRow(e.rows, before));
        for (auto it = pos; it != e.rows.end(); ++it) it->row += count;
        if (src) {
            pos = e.rows.insert(pos, size_t(count), copy);
            for (int k = 0; k < count; ++k) pos[k].row = before + k;
        }
        while (!e.rows.empty() && e.rows.back().row > kMaxRows) e.rows.pop_back();
        moveAnchored(e, [&] { return rowsInserted(source, before, count); });
        e.dirty = e.renumber = true;
        e.rangeValid = false;
    }

    void reorderRows(int first, const std::vector<int>& order) override {
        if (order.empty()) return;
        const long long last = first + static_cast<long long>(order.size()) - 1;
        EditSheet& e = writableSheet();
        // Where the copies one at a time would push a row off the sheet's end (or find no
        // room), they are what decides.
        const int lastHeld = e.rows.empty() ? 0 : e.rows.back().row;
        if (first < 1 || std::max<long long>(lastHeld, last + 1) + static_cast<long long>(order.size()) > kMaxRows)
            return Workbook::reorderRows(first, order);
        for (int source : order)
            if (source < 1 || source > last) return Workbook::reorderRows(first, order);
        freezeFormulas(e);
        const size_t lo = lowerRow(e.rows, first), hi = lowerRow(e.rows, int(last) + 1);
        // Each row as it was, moved rather than copied where no later one names it again.
        std::vector<std::int32_t> at(order.size(), -1), uses(hi - lo, 0);
        for (size_t k = 0; k < order.size(); ++k) {
            const size_t i = lowerRow(e.rows, order[k]);
            if (i >= e.rows.size() || e.rows[i].row != order[k]) continue;
            at[k] = std::int32_t(i);
            if (i >= lo) ++uses[i - lo];
        }
        std::vector<EditRow> placed;
        placed.reserve(order.size());
        for (size_t k = 0; k < order.size(); ++k) {
            if (at[k] < 0) continue;
            const size_t i = size_t(at[k]);
            if (i >= lo && --uses[i - lo] == 0)
                placed.push_back(std::move(e.rows[i]));
            else
                placed.push_back(e.rows[i]);
            placed.back().row = first + int(k);
        }
        e.rows.erase(e.rows.begin() + std::ptrdiff_t(lo), e.rows.begin() + std::ptrdiff_t(hi));
        e.rows.insert(e.rows.begin() + std::ptrdiff_t(lo), std::make_move_iterator(placed.begin()),
                      std::make_move_iterator(placed.end()));
        moveAnchored(e, [&] { return rowsReordered(first, order); });
        e.dirty = e.renumber = true;
        e.rangeValid = false;
    }

    using Workbook::save;
    void save(const std::string& path, ListHold* hold) override {
        std::map<std::string, std::string> replaced;
        std::set<std::string> removed;
        for (auto& info : sheets_) {
            if (!info.edit || !info.edit->dirty) continue;
            replaced[info.part] = writeEditedSheet(*info.edit, *info.values);
            if (info.notes)
                for (const NotesPart& p : *info.notes)
                    if (p.changed) replaced[p.name] = p.xml;
        }
        if (dropCalcChain_ && !calcChainPart_.empty()) {
            ZipReader zip(zipBytes_, name_);
            if (zip.has(calcChainPart_)) {
                removed.insert(calcChainPart_);
                removeCalcChainReferences(zip, replaced);
            }
        }
        std::string bytes;
        if (replaced.empty() && removed.empty()) {
            bytes = zipBytes_;
        } else {
            // Copied entry by entry as stored; an archive that writer does not take goes through libzip.
            std::optional<std::string> copied = rewriteStoredZip(zipBytes_, replaced, removed);
            bytes = copied ? std::move(*copied) : rewriteZip(zipBytes_, replaced, removed, name_);
        }
        replaced.clear();
        try {
            writeFileAtomic(path, bytes, hold);
        } catch (const FileError& e) {
            throw WorkbookError(e.what(), e.cause());
        }
        zipBytes_ = std::move(bytes);
        // The saved parts are what the sheets read from now on.
        for (auto& info : sheets_)
            if (info.edit && info.edit->dirty) {
                info.edit.reset();
                info.values.reset();
                info.notes.reset();
            }
        if (!removed.empty()) calcChainPart_.clear();
    }

private:
    struct SheetInfo {
        std::string name;
        std::string part;
        bool worksheet = true;
        std::unique_ptr<ReadSheet> values;  // once read
        std::unique_ptr<EditSheet> edit;    // once edited
        std::unique_ptr<std::vector<NotesPart>> notes;  // once rows moved
    };

    // Rows moved: what the sheet anchors to them goes along. The move is worked out only
    // for a sheet that anchors anything.
    template <class MakeMove>
    void moveAnchored(EditSheet& e, const MakeMove& makeMove) {
        const pugi::xml_node root = e.frame.document_element();
        std::vector<NotesPart>& notes = notesOf(sheets_[size_t(active_)]);
        if (!child(root, "mergeCells") && !child(root, "hyperlinks") && notes.empty()) return;
        const RowMove move = makeMove();
        moveRanges(root, move);
        for (NotesPart& part : notes) {
            try {
                moveNotes(part, move);
            } catch (const XmlScanError& err) {
                throw WorkbookError("The workbook " + name_ + " is damaged: its part " + part.name +
                                    " is not valid XML (" + err.what() + ").");
            }
        }
    }

    // The parts that hold and show the sheet's notes, read when its rows first move.
    std::vector<NotesPart>& notesOf(SheetInfo& info) const {
        if (info.notes) return *info.notes;
        info.notes = std::make_unique<std::vector<NotesPart>>();
        ZipReader zip(zipBytes_, name_);
        const std::string relsPath = relsPathOf(info.part);
        if (!zip.has(relsPath)) return *info.notes;
        for (const auto& [id, rel] : readRels(zip, relsPath, folderOf(info.part))) {
            const bool drawing = typeIs(rel.type, "vmlDrawing");
            if (!drawing && !typeIs(rel.type, "comments") && !typeIs(rel.type, "threadedComment")) continue;
            if (!zip.has(rel.part)) continue;
            info.notes->push_back(NotesPart{rel.part, zip.read(rel.part, kMaxTreePartSize), drawing});
        }
        return *info.notes;
    }

    void loadWorkbook(const ZipReader& zip) {
        std::string& workbookPart = workbookPart_;
        if (zip.has("_rels/.rels")) {
            for (const auto& [id, rel] : readRels(zip, "_rels/.rels", ""))
                if (typeIs(rel.type, "officeDocument")) workbookPart = rel.part;
        }
        if (workbookPart.empty() && zip.has("xl/workbook.xml")) workbookPart = "xl/workbook.xml";
        if (workbookPart.empty() || !zip.has(workbookPart))
            throw wb::unreadable("The file " + name_ + " is not an Excel workbook.");

        std::string relsPath = relsPathOf(workbookPart);
        std::map<std::string, Relationship> rels;
        if (zip.has(relsPath)) rels = readRels(zip, relsPath, folderOf(workbookPart));
        std::string sharedPart, stylesPart;
        for (const auto& [id, rel] : rels) {
            if (typeIs(rel.type, "sharedStrings")) sharedPart = rel.part;
            if (typeIs(rel.type, "styles")) stylesPart = rel.part;
            if (typeIs(rel.type, "calcChain")) calcChainPart_ = rel.part;
        }

        pugi::xml_document wbDoc;
        parsePart(zip, workbookPart, wbDoc);
        pugi::xml_node root = wbDoc.document_element();
        if (!is(root, "workbook")) throw wb::unreadable("The file " + name_ + " is not an Excel workbook.");
        if (pugi::xml_node pr = child(root, "workbookPr")) {
            std::string v = pr.attribute("date1904").value();
            date1904_ = v == "1" || v == "true";
        }
        for (pugi::xml_node sh = child(child(root, "sheets"), "sheet"); sh; sh = sh.next_sibling()) {
            if (!is(sh, "sheet")) continue;
            SheetInfo info;
            info.name = sh.attribute("name").value();
            auto rel = rels.find(prefixedAttribute(sh, "id"));
            if (rel == rels.end() || !zip.has(rel->second.part))
                throw wb::unreadable("The workbook " + name_ + " is damaged: the part of its sheet \"" + info.name +
                                    "\" is missing.");
            info.part = rel->second.part;
            info.worksheet = typeIs(rel->second.type, "worksheet");
            sheets_.push_back(std::move(info));
        }
        if (sheets_.empty()) throw wb::unreadable("The workbook " + name_ + " has no sheets.");

        if (!sharedPart.empty() && zip.has(sharedPart)) loadSharedStrings(zip, sharedPart);
        if (!stylesPart.empty() && zip.has(stylesPart)) styles_.load(zip, stylesPart);
        // The sheet parts are kept compressed in zipBytes_ and parsed when first used.
    }


    void loadSharedStrings(const ZipReader& zip, const std::string& part) {
        std::string xml = zip.read(part, kMaxCellPartSize);
        toUtf8(xml);
        try {
            XmlScanner x(xml);
            std::string raw;
            sharedPool_.reserve(xml.size() / 2);
            sharedStrings_.reserve(xml.size() / 32);
            for (;;) {
                // Items of plain text are read straight, one after another.
                if (x.depth() == 1)
                    while (readSharedStringStraight(x, raw)) {
                    }
                XmlScanner::Token t = x.next();
                if (t == XmlScanner::Token::Eof) break;
                if (t != XmlScanner::Token::Start || x.depth() == 1) continue;
                if (x.depth() != 2 || x.name() != "si") {
                    x.skipElement();
                    continue;
                }
                raw.clear();
                if (!readPlainStringItem(x, raw)) {
                    raw.clear();
                    readStringItem(x, raw);
                }
                addSharedString(raw);
            }
        } catch (const XmlScanError& e) {
            throw wb::unreadable("The workbook " + name_ + " is damaged: its part " + part + " is not valid XML (" +
                                e.what() + ").");
        }
        sharedPool_.shrink_to_fit();
        sharedStrings_.shrink_to_fit();
    }

    void addSharedString(std::string_view raw) {
        const auto at = std::uint32_t(sharedPool_.size());
        if (raw.find("_x") == std::string_view::npos)
            sharedPool_ += raw;
        else
            sharedPool_ += decodeEscapes(raw);
        sharedStrings_.push_back({at, std::uint32_t(sharedPool_.size() - at)});
    }

    // The next <si> inside the shared strings' root, when it is plain text, sound and
    // buffered whole; false, with nothing consumed, for anything else.
    bool readSharedStringStraight(XmlScanner& x, std::string& raw) {
        Cursor c{x.ahead()};
        skipText(c);
        if (c.atEndTag() || c.atOther()) return false;
        std::string_view qname;
        bool empty = false;
        if (!readTag(c, qname, nullptr, empty) || localOf(qname) != "si") return false;
        raw.clear();
        if (!empty) {
            if (!readPlainItem(c, raw) || c.atEnd() || !readEndTag(c, qname)) return false;
        }
        addSharedString(raw);
        x.skipAhead(c.p);
        return true;
    }

    std::string_view sharedString(size_t i) const {
        return std::string_view(sharedPool_).substr(sharedStrings_[i].offset, sharedStrings_[i].length);
    }

    // The active sheet's values as read, on first use; null for a chart sheet. Once the
    // sheet is edited, its edit model says what changed since.
    const ReadSheet* readSheet() const {
        SheetInfo& info = sheets_[size_t(active_)];
        if (!info.worksheet) return nullptr;
        if (!info.values) info.values = readValues(info);
        return info.values.get();
    }

    // Room for what a part of `size` bytes can hold (a cell takes at least 16 of them, a
    // row 32), taken at once: pages never written cost nothing, and growing by copies would.
    static void reserveFor(ReadSheet& s, size_t size) {
        s.cells.reserve(size / 16);
        s.rows.reserve(size / 32);
        s.spans.reserve(size / 32);
    }

    std::unique_ptr<ReadSheet> readValues(const SheetInfo& info) const {
        auto damaged = [&](const std::string& why) {
            return wb::unreadable("The workbook " + name_ + " is damaged: its sheet \"" + info.name + "\" " + why + ".");
        };
        auto s = std::make_unique<ReadSheet>();
        ZipReader zip(zipBytes_, name_);
        try {
            // Parsed as it unpacks; a UTF-16 part (rare) is converted whole first.
            std::string xml;
            std::unique_ptr<ZipPartStream> in;
            std::unique_ptr<XmlScanner> scanner;
            if (zip.startsUtf16(info.part)) {
                xml = zip.read(info.part, kMaxCellPartSize);
                toUtf8(xml);
                s->utf16 = true;
                scanner = std::make_unique<XmlScanner>(xml);
                reserveFor(*s, xml.size());
            } else {
                in = std::make_unique<ZipPartStream>(zip, info.part, kMaxCellPartSize);
                reserveFor(*s, in->size());
                scanner = std::make_unique<XmlScanner>([&in](char* buf, size_t n) { return in->read(buf, n); });
            }
            XmlScanner& x = *scanner;
            if (x.next() != XmlScanner::Token::Start || x.name() != "worksheet") throw damaged("is not a worksheet");
            bool sawData = false;
            for (;;) {
                XmlScanner::Token t = x.next();
                if (t == XmlScanner::Token::Eof) break;
                if (t != XmlScanner::Token::Start) continue;
                if (x.depth() == 2 && x.name() == "sheetData" && !sawData) {
                    sawData = true;
                    s->dataBegin = std::uint32_t(x.offset());
                    readSheetData(x, *s, damaged);
                    s->dataEnd = std::uint32_t(x.tokenOffset());
                } else {
                    x.skipElement();
                }
            }
            if (!sawData) throw damaged("has no cell data");
        } catch (const XmlScanError& e) {
            throw wb::unreadable("The workbook " + name_ + " is damaged: its part " + info.part +
                                " is not valid XML (" + e.what() + ").");
        }
        return s;
    }

    // A cell's parts as read, kept from cell to cell so their buffers are reused. The type
    // and the value are read through the views: into the part's bytes when those need no
    // decoding, else into the strings here.
    struct CellText {
        std::string value, inlineText, type;
        std::string_view typeView, valueView;
        bool hasValue = false, hasInline = false;
        bool valueOwned = false;
    };

    template <class Damaged>
    void readSheetData(XmlScanner& x, ReadSheet& s, const Damaged& damaged) const {
        const size_t level = x.depth();
        int lastRow = 0;
        CellText text;
        for (;;) {
            while (readRowStraight(x, s, lastRow, text)) {
            }
            XmlScanner::Token t = x.next();
            if (t == XmlScanner::Token::End && x.depth() < level) return;
            if (t != XmlScanner::Token::Start) continue;
            if (x.name() != "row") {
                x.skipElement();
                continue;
            }
            readRow(x, s, lastRow, text, damaged);
        }
    }

    // The next row, from its start tag on, when it is of the usual shape, sound and buffered
    // whole; false, with nothing consumed, for anything else.
    bool readRowStraight(XmlScanner& x, ReadSheet& s, int& lastRow, CellText& text) const {
        const std::string_view bytes = x.ahead();
        Cursor c{bytes};
        skipText(c);
        if (c.atEndTag() || c.atOther()) return false;
        const size_t begin = c.p;
        std::string_view qname;
        CellAttrs a;
        bool empty = false;
        if (!readTag(c, qname, &a, empty) || localOf(qname) != "row") return false;
        int row = lastRow + 1;
        if ((a.hasR && !parseInt(a.r, row)) || row <= lastRow || row > kMaxRows) return false;
        RowSpan span{row, std::uint32_t(x.offset() + begin), 0};
        const auto first = std::uint32_t(s.cells.size());
        if (!empty) {
            const size_t poolSize = s.pool.size();
            const int usedCols = s.usedCols;
            size_t contentSize = 0, endSize = 0;
            if (!readRowContent(bytes.substr(c.p), qname, s, span, text, contentSize, endSize)) {
                s.cells.resize(first);
                s.pool.resize(poolSize);
                s.usedCols = usedCols;
                return false;
            }
            c.p += contentSize + endSize;
        }
        lastRow = row;
        if (s.cells.size() > first) {
            s.rows.push_back({row, first});
            s.usedRows = row;
        }
        span.end = std::uint32_t(x.offset() + c.p);
        s.spans.push_back(span);
        x.skipAhead(c.p);
        return true;
    }

    // One <row>: its cells with a value go to the store, its span always.
    template <class Damaged>
    void readRow(XmlScanner& x, ReadSheet& s, int& lastRow, CellText& text, const Damaged& damaged) const {
        int row = lastRow + 1;
        std::string_view attr;
        if (x.attribute("r", attr) && !parseInt(attr, row)) throw damaged("has a bad row number");
        if (row <= lastRow || row > kMaxRows) throw damaged("has its rows out of order");
        lastRow = row;
        RowSpan span{row, std::uint32_t(x.tokenOffset()), 0};
        const auto first = std::uint32_t(s.cells.size());
        // The row's bytes are read straight when they are of the usual shape; else the
        // scanner walks them token by token from its start tag, as before. A row that runs
        // past the bytes buffered is tried again once it is buffered whole.
        bool read = false;
        if (x.startedEmpty()) {
            x.next();
            read = true;
        }
        std::string_view content;
        for (int attempt = 0; attempt < 2 && !read; ++attempt) {
            if (attempt == 1 && !x.rawContent(content)) break;
            const size_t poolSize = s.pool.size();
            const int usedCols = s.usedCols;
            size_t contentSize = 0, endSize = 0;
            if (readRowContent(x.ahead(), x.qualifiedName(), s, span, text, contentSize, endSize)) {
                x.skipAhead(contentSize, endSize);
                read = true;
            } else {
                s.cells.resize(first);
                s.pool.resize(poolSize);
                s.usedCols = usedCols;
                span = RowSpan{row, span.begin, 0};
            }
        }
        if (!read) readRowTokens(x, s, span, text, damaged);
        if (s.cells.size() > first) {
            s.rows.push_back({row, first});
            s.usedRows = row;
        }
        span.end = std::uint32_t(x.offset());
        s.spans.push_back(span);
    }

    template <class Damaged>
    void readRowTokens(XmlScanner& x, ReadSheet& s, RowSpan& span, CellText& text, const Damaged& damaged) const {
        std::string_view attr;
        const size_t rowLevel = x.depth();
        int lastCol = 0;
        for (;;) {
            XmlScanner::Token u = x.next();
            if (u == XmlScanner::Token::End && x.depth() < rowLevel) break;
            if (u != XmlScanner::Token::Start) continue;
            if (x.name() != "c") {
                x.skipElement();
                continue;
            }
            int col = lastCol + 1, r = 0;
            if (x.attribute("r", attr) && (!parseRef(attr, col, r) || col == 0))
                throw damaged("has a bad cell reference");
            if (col <= lastCol) throw damaged("has its cells out of order");
            lastCol = col;
            if (!span.minCol) span.minCol = std::uint16_t(col);
            span.maxCol = std::uint16_t(col);
            ReadCell cell{};
            cell.col = std::uint16_t(col);
            if (x.attribute("s", attr)) std::from_chars(attr.data(), attr.data() + attr.size(), cell.style);
            if (readCellText(x, text)) span.formula = true;
            if (!storeCell(s, text, cell)) continue;
            s.cells.push_back(cell);
            s.usedCols = std::max(s.usedCols, col);
        }
    }

    // The cells of a row, when every one is of the usual shape (a <c> holding <v>, <f> or an
    // <is> of plain text) and sound, and its end tag; false for anything else.
    // `bytes` run from just past the row's start tag; its content's size and its end tag's
    // are given back.
    bool readRowContent(std::string_view bytes, std::string_view rowName, ReadSheet& s, RowSpan& span, CellText& text,
                        size_t& contentSize, size_t& endSize) const {
        Cursor c{bytes};
        int lastCol = 0;
        for (;;) {
            skipText(c);
            if (c.atEnd()) return false;
            if (c.atEndTag()) {
                const size_t at = c.p;
                if (!readEndTag(c, rowName)) return false;
                contentSize = at;
                endSize = c.p - at;
                return true;
            }
            if (c.atOther()) return false;
            std::string_view qname = "c";
            CellAttrs a;
            bool empty = false;
            if (!readUsualCellTag(c, a, empty) && (!readTag(c, qname, &a, empty) || localOf(qname) != "c")) return false;
            int col = lastCol + 1, r = 0;
            if (a.hasR && (!parseRef(a.r, col, r) || col == 0)) return false;
            if (col <= lastCol) return false;
            lastCol = col;
            if (!span.minCol) span.minCol = std::uint16_t(col);
            span.maxCol = std::uint16_t(col);
            ReadCell cell{};
            cell.col = std::uint16_t(col);
            if (a.hasS) std::from_chars(a.s.data(), a.s.data() + a.s.size(), cell.style);
            text.typeView = a.t;
            text.valueView = {};
            text.hasValue = text.hasInline = text.valueOwned = false;
            text.inlineText.clear();
            if (!empty) {
                bool formula = false;
                if (!readCellContent(c, qname, text, formula)) return false;
                if (formula) span.formula = true;
            }
            if (!storeCell(s, text, cell)) continue;
            s.cells.push_back(cell);
            s.usedCols = std::max(s.usedCols, col);
        }
    }

    // The children of a <c> after its start tag, and its end tag.
    static bool readCellContent(Cursor& c, std::string_view cellName, CellText& text, bool& formula) {
        for (;;) {
            skipText(c);
            if (c.atEnd()) return false;
            if (c.atEndTag()) return readEndTag(c, cellName);
            if (c.atOther()) return false;
            std::string_view qname = "v";
            bool empty = false;
            // Most children are a plain <v>.
            if (c.s.compare(c.p, 3, "<v>") == 0)
                c.p += 3;
            else if (!readTag(c, qname, nullptr, empty))
                return false;
            const std::string_view local = localOf(qname);
            if (local == "v") {
                if (!empty) {
                    const size_t start = c.p;
                    const bool plain = skipPlainText(c);
                    const std::string_view raw = c.s.substr(start, c.p - start);
                    if (!text.hasValue && plain) {
                        text.valueView = raw;
                    } else {
                        // A second <v> adds to the first, as the scanner reads them.
                        if (!text.valueOwned) text.value.assign(text.valueView);
                        text.valueOwned = true;
                        XmlScanner::appendDecoded(raw, text.value);
                        text.valueView = text.value;
                    }
                    if (!readEndTag(c, qname)) return false;
                }
                text.hasValue = true;
            } else if (local == "is") {
                text.hasInline = true;
                if (!empty && !(readPlainItem(c, text.inlineText) && readEndTag(c, qname))) return false;
            } else if (local == "f") {
                formula = true;
                if (!empty && !readTextContent(c, qname, nullptr)) return false;
            } else {
                return false;
            }
        }
    }

    // The type, value and inline text of the <c> element the scanner stands on; true when
    // it holds a formula.
    static bool readCellText(XmlScanner& x, CellText& text) {
        // Kept past the scanner's next token, which may move its buffer.
        std::string_view typeAttr;
        x.attribute("t", typeAttr);
        text.type.assign(typeAttr);
        text.hasValue = text.hasInline = false;
        text.value.clear();
        text.inlineText.clear();
        bool formula = false;
        const size_t cellLevel = x.depth();
        for (;;) {
            XmlScanner::Token k = x.next();
            if (k == XmlScanner::Token::End && x.depth() < cellLevel) break;
            if (k != XmlScanner::Token::Start) continue;
            if (x.name() == "v") {
                text.hasValue = true;
                x.appendElementText(text.value);
            } else if (x.name() == "is") {
                text.hasInline = true;
                readStringItem(x, text.inlineText);
            } else {
                if (x.name() == "f") formula = true;
                x.skipElement();
            }
        }
        text.typeView = text.type;
        text.valueView = text.value;
        return formula;
    }

    // The cell's kind and value by its type; false for a cell that holds no value.
    bool storeCell(ReadSheet& s, const CellText& text, ReadCell& cell) const {
        const std::string_view type = text.typeView;
        const std::string_view value = text.valueView;
        if (type == "inlineStr") {
            if (!text.hasInline) return false;
            cell.kind = CellKind::Text;
            cell.text = s.keep(decodeEscapes(text.inlineText));
        } else if (!text.hasValue) {
            return false;
        } else if (type == "s") {
            int idx = -1;
            if (!parseInt(value, idx) || idx < 0 || size_t(idx) >= sharedStrings_.size()) return false;
            cell.kind = CellKind::Shared;
            cell.index = std::uint32_t(idx);
        } else if (type == "b") {
            cell.kind = CellKind::Bool;
            cell.index = value == "1" || value == "true" ? 1 : 0;
        } else if (type == "str") {
            cell.kind = CellKind::Text;
            cell.text = s.keep(value);
        } else if (value.empty()) {
            return false;
        } else if (type == "e") {
            cell.kind = CellKind::Text;
            cell.text = s.keep(value);
        } else if (type == "d") {
            cell.kind = CellKind::Date;
            cell.text = s.keep(value);
        } else {
            double number = 0;
            auto res = std::from_chars(value.data(), value.data() + value.size(), number);
            if (res.ec == std::errc() && res.ptr == value.data() + value.size()) {
                cell.kind = CellKind::Number;
                cell.number = number;
            } else {
                cell.kind = CellKind::Text;
                cell.text = s.keep(value);
            }
        }
        return true;
    }

    std::string textOf(const ReadSheet& s, const ReadCell& c) const {
        switch (c.kind) {
            case CellKind::Shared: return std::string(sharedString(c.index));
            case CellKind::Number: return formatNumber(c.number, styles_.format(c.style), date1904_);
            case CellKind::Bool: return c.index ? "TRUE" : "FALSE";
            case CellKind::Text: return std::string(s.textOf(c.text));
            case CellKind::Date: return styles_.isoDateText(s.textOf(c.text), c.style);
        }
        return "";
    }


    const EditSheet* editSheet() const { return sheets_[size_t(active_)].edit.get(); }

    // The active sheet's edit model, made on its first edit: the rows as read, and the part
    // without its rows as a small tree for what lies around them.
    EditSheet& writableSheet() {
        const ReadSheet* rs = readSheet();
        if (!rs) throw WorkbookError("The sheet \"" + activeSheetName() + "\" of " + name_ + " holds no cells.");
        SheetInfo& info = sheets_[size_t(active_)];
        if (info.edit) return *info.edit;
        auto e = std::make_unique<EditSheet>();
        {
            ZipReader zip(zipBytes_, name_);
            e->xml = zip.read(info.part, kMaxCellPartSize);
        }
        if (rs->utf16) toUtf8(e->xml);
        std::string frame = e->xml.substr(0, rs->dataBegin);
        frame.append(e->xml, rs->dataEnd, std::string::npos);
        pugi::xml_parse_result res = e->frame.load_buffer(frame.data(), frame.size(), kParseOptions, pugi::encoding_utf8);
        if (!res)
            throw wb::unreadable("The workbook " + name_ + " is damaged: its part " + info.part + " is not valid XML (" +
                                res.description() + ").");
        if (rs->utf16)
            for (pugi::xml_node n = e->frame.first_child(); n; n = n.next_sibling())
                if (n.type() == pugi::node_declaration && n.attribute("encoding")) n.attribute("encoding").set_value("UTF-8");
        e->prefix = prefixOf(e->frame.document_element());
        // Room for a copy of every row, as a reorder makes them, without moving them all.
        e->rows.reserve(2 * rs->spans.size() + 1);
        for (size_t i = 0; i < rs->spans.size(); ++i) e->rows.push_back(EditRow{rs->spans[i].row, std::int32_t(i), {}});
        info.edit = std::move(e);
        return *info.edit;
    }

    // Where row `row` is or would go. Rows are mostly numbered without gaps: the place its
    // number points to is tried first.
    static size_t lowerRow(const std::vector<EditRow>& rows, int row) {
        if (!rows.empty()) {
            const long guess = long(row) - rows.front().row;
            if (guess >= 0 && size_t(guess) < rows.size() && rows[size_t(guess)].row == row) return size_t(guess);
            if (rows.back().row < row) return rows.size();
        }
        return size_t(std::lower_bound(rows.begin(), rows.end(), row, [](const EditRow& r, int v) { return r.row < v; }) -
                      rows.begin());
    }

    static const EditRow* findRow(const EditSheet& e, int row) {
        const size_t at = lowerRow(e.rows, row);
        return at < e.rows.size() && e.rows[at].row == row ? &e.rows[at] : nullptr;
    }

    static bool holdsValue(const ReadSheet& rs, const EditRow& r) {
        for (const CellEdit& ed : r.edits)
            if (!ed.clear) return true;
        if (r.origin < 0) return false;
        auto [first, last] = rs.cellsOf(rs.spans[size_t(r.origin)].row);
        for (const ReadCell* c = first; c != last; ++c)
            if (!findEdit(r, c->col)) return true;
        return false;
    }

    static const CellEdit* findEdit(const EditRow& r, int col) {
        for (const CellEdit& ed : r.edits)
            if (ed.col == col) return &ed;
        return nullptr;
    }
    static std::string_view editText(const EditSheet& e, const CellEdit& ed) {
        return std::string_view(e.pool).substr(ed.offset, ed.length);
    }

    // Whether the cell at `col` of a row as read holds a formula, and the formula's type.
    static bool cellFormula(const EditSheet& e, const RowSpan& span, int col, std::string_view& type) {
        XmlScanner x(std::string_view(e.xml).substr(span.begin, span.end - span.begin));
        x.next();
        int lastCol = 0;
        for (;;) {
            const XmlScanner::Token t = x.next();
            if (t == XmlScanner::Token::End && x.depth() == 0) return false;
            if (t != XmlScanner::Token::Start) continue;
            if (x.name() != "c") {
                x.skipElement();
                continue;
            }
            int c = lastCol + 1, r = 0;
            std::string_view ref;
            if (x.attribute("r", ref)) parseRef(ref, c, r);
            lastCol = c;
            if (c != col) {
                x.skipElement();
                continue;
            }
            for (;;) {
                const XmlScanner::Token u = x.next();
                if (u == XmlScanner::Token::End && x.depth() < 2) return false;
                if (u == XmlScanner::Token::Start && x.depth() == 3 && x.name() == "f") {
                    type = {};
                    x.attribute("t", type);
                    return true;
                }
            }
        }
    }

    // Calls f(col, cell as read, edit) for each cell of an edited row that holds a value:
    // a cell set since (the edit) or one as read that no edit touched.
    template <class F>
    static void forEachValue(const EditSheet&, const ReadSheet& rs, const EditRow& r, F&& f) {
        for (const CellEdit& ed : r.edits)
            if (!ed.clear) f(int(ed.col), static_cast<const ReadCell*>(nullptr), &ed);
        if (r.origin < 0) return;
        auto [first, last] = rs.cellsOf(rs.spans[size_t(r.origin)].row);
        for (const ReadCell* c = first; c != last; ++c)
            if (!findEdit(r, c->col)) f(int(c->col), c, static_cast<const CellEdit*>(nullptr));
    }

    std::pair<int, int> usedRange(const EditSheet& ce, const ReadSheet& rs) const {
        EditSheet& e = const_cast<EditSheet&>(ce);
        if (!e.rangeValid) {
            e.usedRows = e.usedCols = 0;
            for (const auto& r : e.rows)
                forEachValue(e, rs, r, [&](int col, const ReadCell*, const CellEdit*) {
                    e.usedRows = std::max(e.usedRows, r.row);
                    e.usedCols = std::max(e.usedCols, col);
                });
            e.rangeValid = true;
        }
        return {e.usedRows, e.usedCols};
    }

    // A cell as read losing its formula: a shared formula takes the formulas of its whole
    // group along, so then every formula of the sheet becomes its value.
    void dropFormula(EditSheet& e, const EditRow& r, int col) {
        const RowSpan& span = readSheet()->spans[size_t(r.origin)];
        std::string_view type;
        if (!span.formula || !cellFormula(e, span, col, type)) return;
        dropCalcChain_ = true;
        if (type == "shared") freezeFormulas(e);
    }

    // Rows are moved: formulas would point at the wrong cells, so each keeps the value it
    // showed.
    void freezeFormulas(EditSheet& e) {
        e.dirty = true;
        if (e.frozen) return;
        e.frozen = true;
        const ReadSheet& rs = *readSheet();
        for (const auto& r : e.rows)
            if (r.origin >= 0 && rs.spans[size_t(r.origin)].formula) {
                dropCalcChain_ = true;
                break;
            }
    }
    // Formulas were removed: the calculation chain would name cells without formulas.
    void removeCalcChainReferences(const ZipReader& zip, std::map<std::string, std::string>& replaced) const {
        const std::string types = "[Content_Types].xml";
        if (zip.has(types)) {
            pugi::xml_document doc;
            parsePart(zip, types, doc);
            pugi::xml_node root = doc.document_element();
            for (pugi::xml_node o = root.first_child(); o;) {
                pugi::xml_node next = o.next_sibling();
                if (is(o, "Override") && resolveTarget("", o.attribute("PartName").value()) == calcChainPart_)
                    root.remove_child(o);
                o = next;
            }
            replaced[types] = serialize(doc);
        }
        // The workbook's relationships name the chain.
        const std::string relsPath = relsPathOf(workbookPart_);
        if (zip.has(relsPath)) {
            pugi::xml_document doc;
            parsePart(zip, relsPath, doc);
            pugi::xml_node root = doc.document_element();
            for (pugi::xml_node r = root.first_child(); r;) {
                pugi::xml_node next = r.next_sibling();
                if (is(r, "Relationship") && typeIs(r.attribute("Type").value(), "calcChain")) root.remove_child(r);
                r = next;
            }
            replaced[relsPath] = serialize(doc);
        }
    }

    std::string name_;
    std::string zipBytes_;
    std::string workbookPart_;
    mutable std::vector<SheetInfo> sheets_;
    std::vector<TextRef> sharedStrings_;  // in sharedPool_
    std::string sharedPool_;
    CellStyles styles_;
    std::string calcChainPart_;
    bool date1904_ = false;
    bool dropCalcChain_ = false;
    int active_ = 0;
};

}  // namespace

std::unique_ptr<Workbook> openXlsx(const std::string& path, std::string bytes) {
    return std::make_unique<XlsxWorkbook>(path, std::move(bytes));
}

}  // namespace common::platform::wb
