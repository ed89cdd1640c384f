// .xlsx: a zip of XML parts. The parts are read with libzip and pugixml; an edited sheet is
// written back as XML and every other part is copied from the original archive untouched.

#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "common/platform/files.h"
#include "common/platform/workbook_format.h"
#include "common/platform/workbook_internal.h"
#include "common/platform/xml_scan.h"

namespace common::platform::wb {

namespace {

constexpr int kMaxRows = 1048576;
constexpr int kMaxCols = 16384;
// What a part may unpack to. A list of 100,000 records with a few dozen fields fits a
// sheet, and its shared strings, well within this; the bound keeps a small archive that
// unpacks to gigabytes from being read at all.
constexpr zip_uint64_t kMaxCellPartSize = 128ull << 20;
// The parts read as a tree (workbook, relationships, styles, content types).
constexpr zip_uint64_t kMaxTreePartSize = 16ull << 20;

// ---- names and references

std::string_view localName(const char* name) {
    const char* colon = std::strchr(name, ':');
    return colon ? std::string_view(colon + 1) : std::string_view(name);
}

bool is(pugi::xml_node n, std::string_view local) {
    return n.type() == pugi::node_element && localName(n.name()) == local;
}

pugi::xml_node child(pugi::xml_node n, std::string_view local) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (is(c, local)) return c;
    return {};
}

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

bool parseInt(std::string_view s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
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

std::string colName(int col) {
    std::string s;
    while (col > 0) {
        int rem = (col - 1) % 26;
        s.insert(s.begin(), char('A' + rem));
        col = (col - 1) / 26;
    }
    return s;
}

std::string cellRef(int col, int row) { return colName(col) + std::to_string(row); }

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

// The text of a string item: its <t>, or the <t> of each rich-text run (phonetic runs
// are not part of the text).
std::string stringItemText(pugi::xml_node si) {
    std::string text;
    for (pugi::xml_node c = si.first_child(); c; c = c.next_sibling()) {
        if (is(c, "t")) {
            text += c.child_value();
        } else if (is(c, "r")) {
            if (pugi::xml_node t = child(c, "t")) text += t.child_value();
        }
    }
    return decodeEscapes(text);
}

// ---- zip access

class ZipReader {
public:
    ZipReader(const std::string& bytes, const std::string& name) : name_(name) {
        zip_error_t err;
        zip_error_init(&err);
        zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &err);
        if (src) {
            za_ = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err);
            if (!za_) zip_source_free(src);
        }
        if (!za_) {
            std::string why = zip_error_strerror(&err);
            zip_error_fini(&err);
            throw WorkbookError("The workbook " + name_ + " is damaged (" + why + ").");
        }
        zip_error_fini(&err);
    }
    ~ZipReader() { zip_discard(za_); }
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool has(const std::string& part) const { return zip_name_locate(za_, part.c_str(), 0) >= 0; }

    // The part unpacked; refused before unpacking when it would be larger than `limit`.
    std::string read(const std::string& part, zip_uint64_t limit) const {
        zip_int64_t idx = zip_name_locate(za_, part.c_str(), 0);
        if (idx < 0) throw WorkbookError("The workbook " + name_ + " is damaged: its part " + part + " is missing.");
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za_, zip_uint64_t(idx), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) throw damaged(part);
        if (st.size > limit)
            throw tooLarge("The workbook " + name_ + " is too large to be read: its part " + part +
                                " unpacks to " + std::to_string((st.size + (1 << 20) - 1) >> 20) +
                                " MB, more than a list of 100,000 records needs (at most " +
                                std::to_string(limit >> 20) + " MB).");
        zip_file_t* f = zip_fopen_index(za_, zip_uint64_t(idx), 0);
        if (!f) throw damaged(part);
        std::string data(size_t(st.size), '\0');
        zip_int64_t got = data.empty() ? 0 : zip_fread(f, data.data(), data.size());
        char extra;
        bool ok = got == zip_int64_t(data.size()) && zip_fread(f, &extra, 1) == 0;
        zip_fclose(f);
        if (!ok) throw damaged(part);
        return data;
    }

private:
    WorkbookError damaged(const std::string& part) const {
        return WorkbookError("The workbook " + name_ + " is damaged: its part " + part + " cannot be read.");
    }
    std::string name_;
    zip_t* za_ = nullptr;
};

// Copies `original` with the parts in `replaced` (name -> content) replaced or added and
// the parts in `removed` left out; unchanged parts are copied as they are stored.
std::string rewriteZip(const std::string& original, const std::map<std::string, std::string>& replaced,
                       const std::set<std::string>& removed, const std::string& name) {
    zip_error_t err;
    zip_error_init(&err);
    auto fail = [&](const std::string& why) {
        zip_error_fini(&err);
        return WorkbookError("The workbook " + name + " could not be written (" + why + ").");
    };
    // libzip owns the copy it edits: it may free or replace that buffer when it writes.
    void* copy = std::malloc(std::max<size_t>(original.size(), 1));
    if (!copy) throw fail("out of memory");
    std::memcpy(copy, original.data(), original.size());
    zip_source_t* src = zip_source_buffer_create(copy, original.size(), 1, &err);
    if (!src) {
        std::free(copy);
        throw fail(zip_error_strerror(&err));
    }
    zip_source_keep(src);
    zip_t* za = zip_open_from_source(src, 0, &err);
    if (!za) {
        std::string why = zip_error_strerror(&err);
        zip_source_free(src);
        throw fail(why);
    }
    auto abandon = [&](const std::string& why) {
        zip_discard(za);
        zip_source_free(src);
        return fail(why);
    };
    for (const auto& [part, data] : replaced) {
        zip_source_t* s = zip_source_buffer(za, data.data(), data.size(), 0);
        if (!s) throw abandon(zip_strerror(za));
        zip_int64_t idx = zip_name_locate(za, part.c_str(), 0);
        bool ok = idx >= 0 ? zip_file_replace(za, zip_uint64_t(idx), s, 0) == 0
                           : zip_file_add(za, part.c_str(), s, ZIP_FL_ENC_UTF_8) >= 0;
        if (!ok) {
            zip_source_free(s);
            throw abandon(zip_strerror(za));
        }
        // The fastest deflate level: a big sheet compresses many times faster than at
        // libzip's default (the best), for a somewhat larger file. Naming the entry's own
        // method would keep that default, so the level goes with "default method".
        idx = zip_name_locate(za, part.c_str(), 0);
        if (idx < 0 || zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_DEFAULT, 1) != 0)
            throw abandon(zip_strerror(za));
    }
    for (const auto& part : removed) {
        zip_int64_t idx = zip_name_locate(za, part.c_str(), 0);
        if (idx >= 0 && zip_delete(za, zip_uint64_t(idx)) != 0) throw abandon(zip_strerror(za));
    }
    if (zip_close(za) != 0) throw abandon(zip_strerror(za));

    std::string out;
    zip_stat_t st;
    zip_stat_init(&st);
    bool ok = zip_source_open(src) == 0;
    if (ok && zip_source_stat(src, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
        out.resize(size_t(st.size));
        ok = zip_source_read(src, out.data(), out.size()) == zip_int64_t(out.size());
    } else {
        ok = false;
    }
    zip_source_close(src);
    zip_source_free(src);
    if (!ok) throw fail("the archive could not be assembled");
    return out;
}

// ---- parts

class StringWriter : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
    std::string out;
};

std::string serialize(const pugi::xml_document& doc) {
    StringWriter w;
    doc.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(w.out);
}

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_declaration;

std::string folderOf(const std::string& part) {
    size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

std::string relsPathOf(const std::string& part) {
    size_t slash = part.rfind('/');
    std::string dir = slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
    std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    return dir + "_rels/" + file + ".rels";
}

// A relationship target as a part name inside the archive.
std::string resolveTarget(const std::string& baseFolder, const std::string& target) {
    std::string path = !target.empty() && target[0] == '/' ? target.substr(1) : baseFolder + target;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        std::string seg = path.substr(start, slash - start);
        if (seg == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!seg.empty() && seg != ".") {
            parts.push_back(seg);
        }
        start = slash + 1;
    }
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
    return out;
}

struct Relationship {
    std::string type;  // the last segment of the type URI: "worksheet", "styles" ...
    std::string part;
};

bool typeIs(const std::string& type, std::string_view last) {
    return type.size() >= last.size() + 1 && type.compare(type.size() - last.size(), last.size(), last) == 0 &&
           type[type.size() - last.size() - 1] == '/';
}

// ---- the sheet model

struct XCell {
    int col;
    pugi::xml_node node;
};

struct XRow {
    int row;
    pugi::xml_node node;
    std::vector<XCell> cells;
};

struct XSheet {
    pugi::xml_document doc;
    std::string prefix;  // of the sheet's element names ("" or "x:")
    pugi::xml_node sheetData;
    std::vector<XRow> rows;  // in row order
    bool dirty = false;
    bool renumber = false;       // row and cell references must be rewritten
    bool formulasFrozen = false;  // formulas were replaced by their values
    bool rangeValid = false;
    int usedRows = 0;
    int usedCols = 0;
};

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

struct ReadSheet {
    std::vector<ReadRow> rows;  // rows that hold a value, in order
    std::vector<ReadCell> cells;
    std::string pool;
    int usedRows = 0;
    int usedCols = 0;

    std::uint32_t end(size_t r) const { return r + 1 < rows.size() ? rows[r + 1].first : std::uint32_t(cells.size()); }
    TextRef keep(std::string_view text) {
        TextRef ref{std::uint32_t(pool.size()), std::uint32_t(text.size())};
        pool += text;
        return ref;
    }
    std::string_view textOf(TextRef ref) const { return std::string_view(pool).substr(ref.offset, ref.length); }
};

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

// A part as UTF-8: a UTF-16 part (with its byte order mark) is converted.
void toUtf8(std::string& xml) {
    if (xml.size() < 2) return;
    const unsigned char b0 = static_cast<unsigned char>(xml[0]), b1 = static_cast<unsigned char>(xml[1]);
    if (!((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF))) return;
    const bool little = b0 == 0xFF;
    std::u16string units;
    units.reserve(xml.size() / 2);
    for (size_t i = 2; i + 1 < xml.size(); i += 2) {
        unsigned char a = static_cast<unsigned char>(xml[i]), b = static_cast<unsigned char>(xml[i + 1]);
        units.push_back(char16_t(little ? a | (b << 8) : (a << 8) | b));
    }
    xml = utf16ToUtf8(units);
}

// Shifts or drops the rows of the ranges in attribute `ref` of the elements `list/item`.
// A deletion of rows first..last (count < 0) drops the ranges that touch them; an insertion
// of count rows before row `first` moves or stretches the ranges below.
void shiftRanges(pugi::xml_node root, std::string_view list, std::string_view item, int first, int last, int count) {
    pugi::xml_node container = child(root, list);
    if (!container) return;
    for (pugi::xml_node n = container.first_child(); n;) {
        pugi::xml_node next = n.next_sibling();
        if (is(n, item)) {
            std::string ref = n.attribute("ref").value();
            size_t colon = ref.find(':');
            std::string a = ref.substr(0, colon), b = colon == std::string::npos ? a : ref.substr(colon + 1);
            int c1, r1, c2, r2;
            if (parseRef(a, c1, r1) && parseRef(b, c2, r2) && r1 > 0 && r2 > 0) {
                bool drop = false;
                if (count < 0) {
                    if (r1 > last) {
                        r1 += count;
                        r2 += count;
                    } else if (r2 >= first) {
                        drop = true;
                    }
                } else if (r1 >= first) {
                    r1 += count;
                    r2 += count;
                } else if (r2 >= first) {
                    r2 += count;
                }
                if (drop) {
                    container.remove_child(n);
                } else {
                    std::string nref = cellRef(c1, r1);
                    if (colon != std::string::npos) nref += ":" + cellRef(c2, r2);
                    n.attribute("ref").set_value(nref.c_str());
                }
            }
        }
        n = next;
    }
    size_t left = 0;
    for (pugi::xml_node n = container.first_child(); n; n = n.next_sibling())
        if (is(n, item)) ++left;
    if (left == 0)
        root.remove_child(container);
    else if (pugi::xml_attribute cnt = container.attribute("count"))
        cnt.set_value(unsigned(left));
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
        if (const ReadSheet* r = readSheet()) return r->usedRows;
        const XSheet* s = sheet();
        if (!s) return 0;
        usedRange(*s);
        return s->usedRows;
    }
    int colCount() const override {
        if (const ReadSheet* r = readSheet()) return r->usedCols;
        const XSheet* s = sheet();
        if (!s) return 0;
        usedRange(*s);
        return s->usedCols;
    }

    int lastRowWithText(int cols) const override {
        if (const ReadSheet* r = readSheet()) {
            for (size_t i = r->rows.size(); i-- > 0;)
                for (std::uint32_t k = r->rows[i].first; k < r->end(i); ++k)
                    if (r->cells[k].col <= cols && !textOf(*r, r->cells[k]).empty()) return r->rows[i].row;
            return 0;
        }
        const XSheet* s = sheet();
        if (!s) return 0;
        for (auto row = s->rows.rbegin(); row != s->rows.rend(); ++row)
            for (const auto& c : row->cells)
                if (c.col <= cols && !textOf(c.node).empty()) return row->row;
        return 0;
    }

    std::string cellText(int row, int col) const override {
        if (const ReadSheet* rs = readSheet()) {
            auto r = std::lower_bound(rs->rows.begin(), rs->rows.end(), row,
                                      [](const ReadRow& x, int v) { return x.row < v; });
            if (r == rs->rows.end() || r->row != row || col < 1 || col > kMaxCols) return "";
            const ReadCell* first = rs->cells.data() + r->first;
            const ReadCell* last = rs->cells.data() + rs->end(size_t(r - rs->rows.begin()));
            auto c = std::lower_bound(first, last, col, [](const ReadCell& x, int v) { return x.col < v; });
            return c != last && c->col == col ? textOf(*rs, *c) : std::string();
        }
        const XSheet* s = sheet();
        if (!s) return "";
        const XRow* r = findRow(*s, row);
        if (!r) return "";
        auto it = std::lower_bound(r->cells.begin(), r->cells.end(), col,
                                   [](const XCell& c, int v) { return c.col < v; });
        if (it == r->cells.end() || it->col != col) return "";
        return textOf(it->node);
    }

    void setCellText(int row, int col, const std::string& text) override {
        if (row < 1 || row > kMaxRows || col < 1 || col > kMaxCols)
            throw WorkbookError("The cell at row " + std::to_string(row) + ", column " + std::to_string(col) +
                                " is outside the sheet.");
        XSheet& s = writableSheet();
        s.dirty = true;
        s.rangeValid = false;
        if (text.empty()) {
            XRow* r = findRow(s, row);
            if (!r) return;
            auto it = std::lower_bound(r->cells.begin(), r->cells.end(), col,
                                       [](const XCell& c, int v) { return c.col < v; });
            if (it == r->cells.end() || it->col != col) return;
            pugi::xml_node c = it->node;
            dropFormula(s, c);
            clearContent(c);
            c.remove_attribute("t");
            if (!c.attribute("s") || std::strcmp(c.attribute("s").value(), "0") == 0) {
                r->node.remove_child(c);
                r->cells.erase(it);
            }
            return;
        }
        XRow& r = ensureRow(s, row);
        pugi::xml_node c = ensureCell(s, r, col);
        dropFormula(s, c);
        clearContent(c);
        if (pugi::xml_attribute t = c.attribute("t"))
            t.set_value("inlineStr");
        else
            c.append_attribute("t").set_value("inlineStr");
        pugi::xml_node isNode = c.append_child((s.prefix + "is").c_str());
        pugi::xml_node t = isNode.append_child((s.prefix + "t").c_str());
        std::string encoded = encodeEscapes(text);
        if (encoded.front() == ' ' || encoded.back() == ' ' || encoded.find_first_of("\t\n") != std::string::npos)
            t.append_attribute("xml:space").set_value("preserve");
        t.text().set(encoded.c_str());
    }

    void deleteRows(int first, int last) override {
        if (first < 1 || last < first)
            throw WorkbookError("Rows " + std::to_string(first) + " to " + std::to_string(last) +
                                " cannot be deleted.");
        XSheet& s = writableSheet();
        freezeFormulas(s);
        auto lo = std::lower_bound(s.rows.begin(), s.rows.end(), first, [](const XRow& r, int v) { return r.row < v; });
        auto hi = std::lower_bound(lo, s.rows.end(), last + 1, [](const XRow& r, int v) { return r.row < v; });
        for (auto it = lo; it != hi; ++it) s.sheetData.remove_child(it->node);
        auto next = s.rows.erase(lo, hi);
        const int count = last - first + 1;
        for (auto it = next; it != s.rows.end(); ++it) it->row -= count;
        pugi::xml_node root = s.doc.document_element();
        shiftRanges(root, "mergeCells", "mergeCell", first, last, -count);
        shiftRanges(root, "hyperlinks", "hyperlink", first, last, -count);
        s.dirty = s.renumber = true;
        s.rangeValid = false;
    }

    void insertRowCopies(int source, int before, int count) override {
        if (source < 1 || before < 1 || count < 0 || source > kMaxRows || before > kMaxRows)
            throw WorkbookError("Row " + std::to_string(source) + " cannot be copied before row " +
                                std::to_string(before) + ".");
        if (count == 0) return;
        XSheet& s = writableSheet();
        // Rows that hold no value (formatting alone) may be pushed off the sheet's end.
        int lastRow = 0;
        for (auto r = s.rows.rbegin(); r != s.rows.rend() && lastRow == 0; ++r)
            if (std::any_of(r->cells.begin(), r->cells.end(), [&](const XCell& c) { return holdsValue(c.node); }))
                lastRow = r->row;
        if (std::max(lastRow, before) + count > kMaxRows)
            throw WorkbookError("The sheet " + activeSheetName() + " cannot hold more rows.",
                                "Its sheet \"" + activeSheetName() + "\" holds a value in row " +
                                    std::to_string(lastRow) +
                                    ", so there is no room below the list to put its rows in a new order.");
        freezeFormulas(s);
        pugi::xml_node srcNode;
        std::vector<int> srcCols;
        if (const XRow* src = findRow(s, source)) {
            srcNode = src->node;
            for (const auto& c : src->cells) srcCols.push_back(c.col);
        }
        auto pos = std::lower_bound(s.rows.begin(), s.rows.end(), before, [](const XRow& r, int v) { return r.row < v; });
        for (auto it = pos; it != s.rows.end(); ++it) it->row += count;
        if (srcNode) {
            size_t at = size_t(pos - s.rows.begin());
            pugi::xml_node anchor = at < s.rows.size() ? s.rows[at].node : pugi::xml_node();
            pugi::xml_node after = at > 0 ? s.rows[at - 1].node : pugi::xml_node();
            std::vector<XRow> copies;
            copies.reserve(size_t(count));
            for (int k = 0; k < count; ++k) {
                pugi::xml_node copy = anchor ? s.sheetData.insert_copy_before(srcNode, anchor)
                                     : after ? s.sheetData.insert_copy_after(srcNode, after)
                                             : s.sheetData.append_copy(srcNode);
                after = copy;
                XRow row{before + k, copy, {}};
                size_t i = 0;
                for (pugi::xml_node c = copy.first_child(); c && i < srcCols.size(); c = c.next_sibling())
                    if (is(c, "c")) row.cells.push_back({srcCols[i++], c});
                copies.push_back(std::move(row));
            }
            s.rows.insert(s.rows.begin() + std::ptrdiff_t(at), std::make_move_iterator(copies.begin()),
                          std::make_move_iterator(copies.end()));
        }
        while (!s.rows.empty() && s.rows.back().row > kMaxRows) {
            s.sheetData.remove_child(s.rows.back().node);
            s.rows.pop_back();
        }
        pugi::xml_node root = s.doc.document_element();
        shiftRanges(root, "mergeCells", "mergeCell", before, before, count);
        shiftRanges(root, "hyperlinks", "hyperlink", before, before, count);
        s.dirty = s.renumber = true;
        s.rangeValid = false;
    }

    void save(const std::string& path) override {
        std::map<std::string, std::string> replaced;
        std::set<std::string> removed;
        for (auto& info : sheets_) {
            if (!info.model || !info.model->dirty) continue;
            finishSheet(*info.model);
            replaced[info.part] = serialize(info.model->doc);
        }
        if (dropCalcChain_ && !calcChainPart_.empty()) {
            ZipReader zip(zipBytes_, name_);
            if (zip.has(calcChainPart_)) {
                removed.insert(calcChainPart_);
                removeCalcChainReferences(zip, replaced);
            }
        }
        std::string bytes = replaced.empty() && removed.empty() ? zipBytes_
                                                                : rewriteZip(zipBytes_, replaced, removed, name_);
        try {
            writeFileAtomic(path, bytes);
        } catch (const FileError& e) {
            throw WorkbookError(e.what(), e.cause());
        }
        zipBytes_ = std::move(bytes);
        for (auto& info : sheets_)
            if (info.model) info.model->dirty = false;
        if (!removed.empty()) calcChainPart_.clear();
    }

private:
    struct SheetInfo {
        std::string name;
        std::string part;
        bool worksheet = true;
        std::unique_ptr<ReadSheet> values;  // until the sheet is first edited
        std::unique_ptr<XSheet> model;      // once it is edited
    };

    void loadWorkbook(const ZipReader& zip) {
        std::string& workbookPart = workbookPart_;
        if (zip.has("_rels/.rels")) {
            for (const auto& [id, rel] : readRels(zip, "_rels/.rels", ""))
                if (typeIs(rel.type, "officeDocument")) workbookPart = rel.part;
        }
        if (workbookPart.empty() && zip.has("xl/workbook.xml")) workbookPart = "xl/workbook.xml";
        if (workbookPart.empty() || !zip.has(workbookPart))
            throw WorkbookError("The file " + name_ + " is not an Excel workbook.");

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
        if (!is(root, "workbook")) throw WorkbookError("The file " + name_ + " is not an Excel workbook.");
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
                throw WorkbookError("The workbook " + name_ + " is damaged: the part of its sheet \"" + info.name +
                                    "\" is missing.");
            info.part = rel->second.part;
            info.worksheet = typeIs(rel->second.type, "worksheet");
            sheets_.push_back(std::move(info));
        }
        if (sheets_.empty()) throw WorkbookError("The workbook " + name_ + " has no sheets.");

        if (!sharedPart.empty() && zip.has(sharedPart)) loadSharedStrings(zip, sharedPart);
        if (!stylesPart.empty() && zip.has(stylesPart)) loadStyles(zip, stylesPart);
        // The sheet parts are kept compressed in zipBytes_ and parsed when first used.
    }

    std::map<std::string, Relationship> readRels(const ZipReader& zip, const std::string& part,
                                                 const std::string& baseFolder) const {
        pugi::xml_document doc;
        parsePart(zip, part, doc);
        std::map<std::string, Relationship> out;
        for (pugi::xml_node r = doc.document_element().first_child(); r; r = r.next_sibling()) {
            if (!is(r, "Relationship")) continue;
            if (std::string(r.attribute("TargetMode").value()) == "External") continue;
            out[r.attribute("Id").value()] = {r.attribute("Type").value(),
                                              resolveTarget(baseFolder, r.attribute("Target").value())};
        }
        return out;
    }

    void loadSharedStrings(const ZipReader& zip, const std::string& part) {
        std::string xml = zip.read(part, kMaxCellPartSize);
        toUtf8(xml);
        try {
            XmlScanner x(xml);
            std::string raw;
            for (;;) {
                XmlScanner::Token t = x.next();
                if (t == XmlScanner::Token::Eof) break;
                if (t != XmlScanner::Token::Start || x.depth() == 1) continue;
                if (x.depth() != 2 || x.name() != "si") {
                    x.skipElement();
                    continue;
                }
                raw.clear();
                readStringItem(x, raw);
                std::string text = decodeEscapes(raw);
                sharedStrings_.push_back({std::uint32_t(sharedPool_.size()), std::uint32_t(text.size())});
                sharedPool_ += text;
            }
        } catch (const XmlScanError& e) {
            throw WorkbookError("The workbook " + name_ + " is damaged: its part " + part + " is not valid XML (" +
                                e.what() + ").");
        }
        sharedPool_.shrink_to_fit();
        sharedStrings_.shrink_to_fit();
    }

    std::string_view sharedString(size_t i) const {
        return std::string_view(sharedPool_).substr(sharedStrings_[i].offset, sharedStrings_[i].length);
    }

    // The active sheet's values, read on first use; null for a chart sheet and once the
    // sheet has been edited (the edit model then answers).
    const ReadSheet* readSheet() const {
        SheetInfo& info = sheets_[size_t(active_)];
        if (!info.worksheet || info.model) return nullptr;
        if (!info.values) info.values = readValues(info);
        return info.values.get();
    }

    std::unique_ptr<ReadSheet> readValues(const SheetInfo& info) const {
        auto damaged = [&](const std::string& why) {
            return WorkbookError("The workbook " + name_ + " is damaged: its sheet \"" + info.name + "\" " + why + ".");
        };
        std::string xml;
        {
            ZipReader zip(zipBytes_, name_);
            xml = zip.read(info.part, kMaxCellPartSize);
        }
        toUtf8(xml);
        auto s = std::make_unique<ReadSheet>();
        try {
            XmlScanner x(xml);
            if (x.next() != XmlScanner::Token::Start || x.name() != "worksheet") throw damaged("is not a worksheet");
            bool sawData = false;
            for (;;) {
                XmlScanner::Token t = x.next();
                if (t == XmlScanner::Token::Eof) break;
                if (t != XmlScanner::Token::Start) continue;
                if (x.depth() == 2 && x.name() == "sheetData" && !sawData) {
                    sawData = true;
                    readSheetData(x, *s, damaged);
                } else {
                    x.skipElement();
                }
            }
            if (!sawData) throw damaged("has no cell data");
        } catch (const XmlScanError& e) {
            throw WorkbookError("The workbook " + name_ + " is damaged: its part " + info.part +
                                " is not valid XML (" + e.what() + ").");
        }
        s->cells.shrink_to_fit();
        s->rows.shrink_to_fit();
        s->pool.shrink_to_fit();
        return s;
    }

    template <class Damaged>
    void readSheetData(XmlScanner& x, ReadSheet& s, const Damaged& damaged) const {
        const size_t level = x.depth();
        int lastRow = 0;
        std::string value, inlineText;
        for (;;) {
            XmlScanner::Token t = x.next();
            if (t == XmlScanner::Token::End && x.depth() < level) return;
            if (t != XmlScanner::Token::Start) continue;
            if (x.name() != "row") {
                x.skipElement();
                continue;
            }
            int row = lastRow + 1;
            std::string_view attr;
            if (x.attribute("r", attr) && !parseInt(attr, row)) throw damaged("has a bad row number");
            if (row <= lastRow || row > kMaxRows) throw damaged("has its rows out of order");
            lastRow = row;
            const auto first = std::uint32_t(s.cells.size());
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
                std::string_view type;
                x.attribute("t", type);
                std::uint32_t style = 0;
                if (x.attribute("s", attr)) std::from_chars(attr.data(), attr.data() + attr.size(), style);
                bool hasValue = false, hasInline = false;
                value.clear();
                inlineText.clear();
                const size_t cellLevel = x.depth();
                for (;;) {
                    XmlScanner::Token k = x.next();
                    if (k == XmlScanner::Token::End && x.depth() < cellLevel) break;
                    if (k != XmlScanner::Token::Start) continue;
                    if (x.name() == "v") {
                        hasValue = true;
                        x.appendElementText(value);
                    } else if (x.name() == "is") {
                        hasInline = true;
                        readStringItem(x, inlineText);
                    } else {
                        x.skipElement();
                    }
                }
                ReadCell cell{};
                cell.col = std::uint16_t(col);
                cell.style = style;
                if (type == "inlineStr") {
                    if (!hasInline) continue;
                    cell.kind = CellKind::Text;
                    cell.text = s.keep(decodeEscapes(inlineText));
                } else if (!hasValue) {
                    continue;
                } else if (type == "s") {
                    int idx = -1;
                    if (!parseInt(value, idx) || idx < 0 || size_t(idx) >= sharedStrings_.size()) continue;
                    cell.kind = CellKind::Shared;
                    cell.index = std::uint32_t(idx);
                } else if (type == "b") {
                    cell.kind = CellKind::Bool;
                    cell.index = value == "1" || value == "true" ? 1 : 0;
                } else if (type == "str") {
                    cell.kind = CellKind::Text;
                    cell.text = s.keep(value);
                } else if (value.empty()) {
                    continue;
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
                s.cells.push_back(cell);
                s.usedCols = std::max(s.usedCols, col);
            }
            if (s.cells.size() > first) {
                s.rows.push_back({row, first});
                s.usedRows = row;
            }
        }
    }

    std::string textOf(const ReadSheet& s, const ReadCell& c) const {
        switch (c.kind) {
            case CellKind::Shared: return std::string(sharedString(c.index));
            case CellKind::Number: return formatNumber(c.number, cellFormat(c.style), date1904_);
            case CellKind::Bool: return c.index ? "TRUE" : "FALSE";
            case CellKind::Text: return std::string(s.textOf(c.text));
            case CellKind::Date: return isoDateText(s.textOf(c.text), cellFormat(c.style));
        }
        return "";
    }

    void parsePart(const ZipReader& zip, const std::string& part, pugi::xml_document& doc,
                   zip_uint64_t limit = kMaxTreePartSize) const {
        std::string data = zip.read(part, limit);
        pugi::xml_parse_result res = doc.load_buffer(data.data(), data.size(), kParseOptions, pugi::encoding_auto);
        if (!res)
            throw WorkbookError("The workbook " + name_ + " is damaged: its part " + part + " is not valid XML (" +
                                res.description() + ").");
    }

    void loadStyles(const ZipReader& zip, const std::string& part) {
        pugi::xml_document doc;
        parsePart(zip, part, doc);
        pugi::xml_node root = doc.document_element();
        std::map<int, std::string> custom;
        for (pugi::xml_node f = child(child(root, "numFmts"), "numFmt"); f; f = f.next_sibling())
            if (is(f, "numFmt")) custom[f.attribute("numFmtId").as_int()] = f.attribute("formatCode").value();
        for (pugi::xml_node xf = child(child(root, "cellXfs"), "xf"); xf; xf = xf.next_sibling()) {
            if (!is(xf, "xf")) continue;
            int id = xf.attribute("numFmtId").as_int();
            auto it = custom.find(id);
            cellFormats_.push_back(it != custom.end() ? it->second : builtinNumberFormat(id));
        }
    }

    // The active sheet's model, parsed on first use; null for a sheet without cells
    // (a chart sheet).
    const XSheet* sheet() const {
        SheetInfo& info = sheets_[size_t(active_)];
        if (!info.worksheet) return nullptr;
        if (!info.model) {
            info.model = loadSheet(info);
            info.values.reset();
        }
        return info.model.get();
    }

    XSheet& writableSheet() {
        const XSheet* s = sheet();
        if (!s) throw WorkbookError("The sheet \"" + activeSheetName() + "\" of " + name_ + " holds no cells.");
        return const_cast<XSheet&>(*s);
    }

    std::unique_ptr<XSheet> loadSheet(const SheetInfo& info) const {
        ZipReader zip(zipBytes_, name_);
        auto s = std::make_unique<XSheet>();
        parsePart(zip, info.part, s->doc, kMaxCellPartSize);
        pugi::xml_node root = s->doc.document_element();
        auto damaged = [&](const std::string& why) {
            return WorkbookError("The workbook " + name_ + " is damaged: its sheet \"" + info.name + "\" " + why + ".");
        };
        if (!is(root, "worksheet")) throw damaged("is not a worksheet");
        s->prefix = prefixOf(root);
        s->sheetData = child(root, "sheetData");
        if (!s->sheetData) throw damaged("has no cell data");
        int lastRow = 0;
        for (pugi::xml_node rn = s->sheetData.first_child(); rn; rn = rn.next_sibling()) {
            if (!is(rn, "row")) continue;
            XRow row{lastRow + 1, rn, {}};
            if (pugi::xml_attribute r = rn.attribute("r"))
                if (!parseInt(r.value(), row.row)) throw damaged("has a bad row number");
            if (row.row <= lastRow || row.row > kMaxRows) throw damaged("has its rows out of order");
            lastRow = row.row;
            int lastCol = 0;
            for (pugi::xml_node cn = rn.first_child(); cn; cn = cn.next_sibling()) {
                if (!is(cn, "c")) continue;
                int col = lastCol + 1, r = 0;
                if (pugi::xml_attribute ref = cn.attribute("r"))
                    if (!parseRef(ref.value(), col, r) || col == 0) throw damaged("has a bad cell reference");
                if (col <= lastCol) throw damaged("has its cells out of order");
                lastCol = col;
                row.cells.push_back({col, cn});
            }
            s->rows.push_back(std::move(row));
        }
        return s;
    }

    static const XRow* findRow(const XSheet& s, int row) {
        auto it = std::lower_bound(s.rows.begin(), s.rows.end(), row, [](const XRow& r, int v) { return r.row < v; });
        return it != s.rows.end() && it->row == row ? &*it : nullptr;
    }
    static XRow* findRow(XSheet& s, int row) {
        return const_cast<XRow*>(findRow(static_cast<const XSheet&>(s), row));
    }

    // Whether an edited cell holds a value, by the rules the sheet reader applies: an
    // inline text (even empty), a formula's text result (even empty), a boolean, a shared
    // string that exists, or another value that is not empty.
    bool holdsValue(pugi::xml_node c) const {
        std::string_view t = c.attribute("t").value();
        if (t == "inlineStr") return bool(child(c, "is"));
        pugi::xml_node v = child(c, "v");
        if (!v) return false;
        if (t == "s") {
            int idx = -1;
            return parseInt(v.child_value(), idx) && idx >= 0 && size_t(idx) < sharedStrings_.size();
        }
        return t == "str" || t == "b" || *v.child_value() != '\0';
    }

    void usedRange(const XSheet& cs) const {
        if (cs.rangeValid) return;
        XSheet& s = const_cast<XSheet&>(cs);
        s.usedRows = s.usedCols = 0;
        for (const auto& r : s.rows)
            for (const auto& c : r.cells)
                if (holdsValue(c.node)) {
                    s.usedRows = std::max(s.usedRows, r.row);
                    s.usedCols = std::max(s.usedCols, c.col);
                }
        s.rangeValid = true;
    }

    const std::string& cellFormat(std::uint32_t style) const {
        static const std::string general = "General";
        return style < cellFormats_.size() ? cellFormats_[style] : general;
    }
    const std::string& cellFormat(pugi::xml_node c) const { return cellFormat(c.attribute("s").as_uint()); }

    std::string textOf(pugi::xml_node c) const {
        std::string_view t = c.attribute("t").value();
        if (t == "inlineStr") {
            pugi::xml_node isNode = child(c, "is");
            return isNode ? stringItemText(isNode) : std::string();
        }
        pugi::xml_node v = child(c, "v");
        if (!v) return "";
        std::string_view value = v.child_value();
        if (t == "s") {
            int idx = -1;
            if (!parseInt(value, idx) || idx < 0 || size_t(idx) >= sharedStrings_.size()) return "";
            return std::string(sharedString(size_t(idx)));
        }
        if (t == "b") return value == "1" || value == "true" ? "TRUE" : "FALSE";
        if (t == "e" || t == "str") return std::string(value);
        if (t == "d") return isoDateText(value, cellFormat(c));
        if (value.empty()) return "";
        double number = 0;
        auto res = std::from_chars(value.data(), value.data() + value.size(), number);
        if (res.ec != std::errc() || res.ptr != value.data() + value.size()) return std::string(value);
        return formatNumber(number, cellFormat(c), date1904_);
    }

    std::string isoDateText(std::string_view iso, const std::string& fmt) const {
        int y = 0, mo = 0, d = 0, h = 0, mi = 0;
        double sec = 0;
        // yyyy-mm-dd, then optionally Thh:mm:ss(.fff)
        auto num = [&](size_t at, size_t len, int& out) { return at + len <= iso.size() && parseInt(iso.substr(at, len), out); };
        if (!num(0, 4, y) || !num(5, 2, mo) || !num(8, 2, d) || mo < 1 || mo > 12 || d < 1 || d > 31)
            return std::string(iso);
        if (iso.size() >= 19 && num(11, 2, h) && num(14, 2, mi))
            std::from_chars(iso.data() + 17, iso.data() + iso.size(), sec);
        double serial = serialFromDate(y, mo, d, h, mi, sec);
        bool general = fmt == "General";
        return formatNumber(serial, general ? "m/d/yyyy" : fmt, false);
    }

    XRow& ensureRow(XSheet& s, int row) {
        auto it = std::lower_bound(s.rows.begin(), s.rows.end(), row, [](const XRow& r, int v) { return r.row < v; });
        if (it != s.rows.end() && it->row == row) return *it;
        std::string name = s.prefix + "row";
        pugi::xml_node n = it != s.rows.end() ? s.sheetData.insert_child_before(name.c_str(), it->node)
                           : !s.rows.empty()  ? s.sheetData.insert_child_after(name.c_str(), s.rows.back().node)
                                              : s.sheetData.append_child(name.c_str());
        n.append_attribute("r").set_value(row);
        return *s.rows.insert(it, XRow{row, n, {}});
    }

    pugi::xml_node ensureCell(XSheet& s, XRow& r, int col) {
        auto it = std::lower_bound(r.cells.begin(), r.cells.end(), col, [](const XCell& c, int v) { return c.col < v; });
        if (it != r.cells.end() && it->col == col) return it->node;
        std::string name = s.prefix + "c";
        pugi::xml_node n = it != r.cells.end() ? r.node.insert_child_before(name.c_str(), it->node)
                           : !r.cells.empty()  ? r.node.insert_child_after(name.c_str(), r.cells.back().node)
                                               : r.node.prepend_child(name.c_str());
        n.append_attribute("r").set_value(cellRef(col, r.row).c_str());
        r.node.remove_attribute("spans");  // no longer true
        r.cells.insert(it, XCell{col, n});
        return n;
    }

    static void clearContent(pugi::xml_node c) {
        while (pugi::xml_node k = c.first_child()) c.remove_child(k);
    }

    // A cell losing its formula: a shared formula takes the formulas of its whole group
    // along, so then every formula of the sheet becomes its value.
    void dropFormula(XSheet& s, pugi::xml_node c) {
        pugi::xml_node f = child(c, "f");
        if (!f) return;
        if (std::string_view(f.attribute("t").value()) == "shared")
            freezeFormulas(s);
        else
            c.remove_child(f);
        dropCalcChain_ = true;
    }

    // Rows are moved: formulas would point at the wrong cells, so each keeps the value it
    // showed.
    void freezeFormulas(XSheet& s) {
        if (s.formulasFrozen) return;
        s.formulasFrozen = true;
        for (auto& r : s.rows) {
            for (auto& cell : r.cells) {
                pugi::xml_node c = cell.node;
                pugi::xml_node f = child(c, "f");
                if (!f) continue;
                dropCalcChain_ = true;
                c.remove_child(f);
                pugi::xml_node v = child(c, "v");
                std::string_view t = c.attribute("t").value();
                if (!v) {
                    c.remove_attribute("t");
                } else if (t == "str") {
                    std::string text = v.child_value();
                    c.remove_child(v);
                    c.attribute("t").set_value("inlineStr");
                    pugi::xml_node tn = c.append_child((s.prefix + "is").c_str()).append_child((s.prefix + "t").c_str());
                    tn.append_attribute("xml:space").set_value("preserve");
                    tn.text().set(encodeEscapes(text).c_str());
                }
            }
        }
        s.dirty = true;
    }

    void finishSheet(XSheet& s) {
        int minRow = 0, maxRow = 0, minCol = 0, maxCol = 0;
        for (auto& r : s.rows) {
            if (s.renumber) r.node.attribute("r") ? (void)r.node.attribute("r").set_value(r.row)
                                                  : (void)r.node.append_attribute("r").set_value(r.row);
            for (auto& c : r.cells) {
                if (s.renumber) {
                    std::string ref = cellRef(c.col, r.row);
                    if (pugi::xml_attribute a = c.node.attribute("r"))
                        a.set_value(ref.c_str());
                    else
                        c.node.append_attribute("r").set_value(ref.c_str());
                }
                if (!minRow) minRow = r.row;
                maxRow = r.row;
                minCol = minCol ? std::min(minCol, c.col) : c.col;
                maxCol = std::max(maxCol, c.col);
            }
        }
        s.renumber = false;
        if (pugi::xml_node dim = child(s.doc.document_element(), "dimension")) {
            std::string ref = minRow ? cellRef(minCol, minRow) : "A1";
            if (minRow && (minRow != maxRow || minCol != maxCol)) ref += ":" + cellRef(maxCol, maxRow);
            if (pugi::xml_attribute a = dim.attribute("ref"))
                a.set_value(ref.c_str());
            else
                dim.append_attribute("ref").set_value(ref.c_str());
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
    std::vector<std::string> cellFormats_;  // by cell style index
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
