// Writes an edited sheet of an .xlsx from the part it was read from.

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "common/platform/workbook_xlsx_sheet.h"
#include "common/platform/xml_scan.h"

namespace common::platform::wb::xlsx {

namespace {

// The qualified name of the tag that starts at src[lt] == '<'.
std::string_view tagName(std::string_view src, size_t lt) {
    size_t end = lt + 1;
    while (end < src.size() && XmlScanner::isNameChar(src[end])) ++end;
    return src.substr(lt + 1, end - lt - 1);
}

void appendAttribute(std::string& out, std::string_view name, std::string_view raw) {
    // A raw value keeps its escapes; only its quotes must not clash.
    const char q = raw.find('"') == std::string_view::npos ? '"' : '\'';
    out += ' ';
    out += name;
    out += '=';
    out += q;
    out += raw;
    out += q;
}

void appendEscaped(std::string& out, std::string_view text) {
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '&' && c != '<' && c != '>') continue;
        out.append(text.data() + from, i - from);
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;";
        from = i + 1;
    }
    out.append(text.data() + from, text.size() - from);
}

// What a text needs before it goes into an inline string, one bit a need: escapes for
// what XML cannot hold (control characters, and an underscore that could start one), XML's
// own escapes (&, <, >), and a kept tab or line end. Most texts need none.
enum TextNeeds : unsigned char { kMayNeedEscapes = 1, kMarkup = 2, kTabOrLineEnd = 4 };
constexpr std::array<unsigned char, 256> kTextNeeds = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 0x20; ++c) t[size_t(c)] = kMayNeedEscapes;
    t['\t'] = t['\n'] = kTabOrLineEnd;
    t['_'] = kMayNeedEscapes;
    t['&'] = t['<'] = t['>'] = kMarkup;
    return t;
}();

// "AB12", appended without a string of its own.
void appendCellRef(std::string& out, int col, int row) {
    char buf[16];
    char* p = buf + sizeof buf;
    for (; col > 0; col = (col - 1) / 26) *--p = char('A' + (col - 1) % 26);
    out.append(p, size_t(buf + sizeof buf - p));
    p = buf + sizeof buf;
    do *--p = char('0' + row % 10);
    while ((row /= 10) > 0);
    out.append(p, size_t(buf + sizeof buf - p));
}

// What a start tag written from one read keeps of the cell's type attribute.
enum class TypeAttr { Keep, InlineString, Drop };

// Writes the rows of an edited sheet in their order into the part around them: a row or cell
// nothing touched is copied from the part as it is, one that moved gets its references
// rewritten, and only changed cells are written anew.
class SheetWriter {
public:
    SheetWriter(const EditSheet& e, const ReadSheet& rs) : e_(e), rs_(rs), x_(std::string_view()) {
        x_.setHome(rs.home);
    }

    std::string write() {
        out_.reserve(e_.xml.size() + e_.xml.size() / 4 + 2 * e_.pool.size() + 4096);
        for (const EditRow& r : e_.rows) row(r);

        pugi::xml_document frame;
        frame.reset(e_.frame);
        pugi::xml_node root = frame.document_element();
        if (pugi::xml_node dim = child(root, "dimension")) {
            std::string ref = minRow_ ? cellRef(minCol_, minRow_) : "A1";
            if (minRow_ && (minRow_ != maxRow_ || minCol_ != maxCol_)) ref += ":" + cellRef(maxCol_, maxRow_);
            if (pugi::xml_attribute a = dim.attribute("ref"))
                a.set_value(ref.c_str());
            else
                dim.append_attribute("ref").set_value(ref.c_str());
        }
        if (out_.empty()) return serialize(frame);
        // The rows go where the mark is, without a second copy of them.
        static constexpr std::string_view kMark = "<?sheet-rows?>";
        child(root, "sheetData").append_child(pugi::node_pi).set_name(std::string(kMark.substr(2, kMark.size() - 4)).c_str());
        const std::string around = serialize(frame);
        const size_t at = around.find(kMark);
        out_.insert(0, around, 0, at);
        out_.append(around, at + kMark.size());
        return std::move(out_);
    }

private:
    void mark(int row, int col) {
        if (!minRow_) minRow_ = row;
        maxRow_ = row;
        minCol_ = minCol_ ? std::min(minCol_, col) : col;
        maxCol_ = std::max(maxCol_, col);
    }

    static void finishElement(std::string& out, std::string_view qname, std::string_view content) {
        if (content.empty()) {
            out += "/>";
            return;
        }
        out += '>';
        out += content;
        out += "</";
        out += qname;
        out += '>';
    }

    // "<name" and its attributes as read, with `r` set to *ref (when given) and the type as
    // asked; an attribute added goes last, as an edit would add it.
    static void startTag(std::string& out, std::string_view qname, const std::vector<XmlScanner::Attr>& attrs,
                         const std::string* ref, TypeAttr type, bool dropSpans = false) {
        out += '<';
        out += qname;
        bool sawRef = false, sawType = false;
        for (const auto& a : attrs) {
            if (a.name == "r" && ref) {
                appendAttribute(out, "r", *ref);
                sawRef = true;
            } else if (a.name == "t" && type != TypeAttr::Keep) {
                if (type == TypeAttr::InlineString) appendAttribute(out, "t", "inlineStr");
                sawType = true;
            } else if (!(a.name == "spans" && dropSpans)) {
                appendAttribute(out, a.name, a.raw);
            }
        }
        if (type == TypeAttr::InlineString && !sawType) appendAttribute(out, "t", "inlineStr");
        if (ref && !sawRef) appendAttribute(out, "r", *ref);
    }

    void inlineString(std::string& out, std::string_view text, bool preserve) const {
        unsigned needs = 0;
        for (char ch : text) needs |= kTextNeeds[static_cast<unsigned char>(ch)];
        std::string escaped;
        if (needs & kMayNeedEscapes) escaped = encodeEscapes(text);
        const std::string_view encoded = escaped.empty() ? text : std::string_view(escaped);
        // The escapes keep tabs, line ends and spaces as they are.
        preserve = preserve || (!encoded.empty() && (encoded.front() == ' ' || encoded.back() == ' ')) ||
                   (needs & kTabOrLineEnd);
        const std::string& p = e_.prefix;
        out += '<';
        out += p;
        out += "is><";
        out += p;
        out += 't';
        if (preserve) out += " xml:space=\"preserve\"";
        out += '>';
        // Escapes bring no markup characters of their own.
        if (needs & kMarkup)
            appendEscaped(out, encoded);
        else
            out += encoded;
        out += "</";
        out += p;
        out += "t></";
        out += p;
        out += "is>";
    }

    std::string_view editText(const CellEdit& ed) const {
        return std::string_view(e_.pool).substr(ed.offset, ed.length);
    }

    // A cell made by an edit: its reference, its type and its text.
    void freshCell(int row, const CellEdit& ed) {
        const std::string& p = e_.prefix;
        cells_ += '<';
        cells_ += p;
        cells_ += "c r=\"";
        appendCellRef(cells_, ed.col, row);
        cells_ += "\" t=\"inlineStr\">";
        inlineString(cells_, editText(ed), false);
        cells_ += "</";
        cells_ += p;
        cells_ += "c>";
        mark(row, ed.col);
    }

    void row(const EditRow& r) {
        if (r.origin < 0) {
            cells_.clear();
            for (const CellEdit& ed : r.edits)
                if (!ed.clear) freshCell(r.row, ed);
            const std::string qname = e_.prefix + "row";
            out_ += '<';
            out_ += qname;
            appendAttribute(out_, "r", std::to_string(r.row));
            finishElement(out_, qname, cells_);
            return;
        }
        const RowSpan& span = rs_.spans[size_t(r.origin)];
        const std::string_view src = std::string_view(e_.xml).substr(span.begin, span.end - span.begin);
        if (r.edits.empty() && !e_.renumber && !(e_.frozen && span.formula)) {
            out_ += src;
            if (span.maxCol) {
                mark(r.row, span.minCol);
                mark(r.row, span.maxCol);
            }
            return;
        }
        if (!(e_.frozen && span.formula) && plainCopy(src, r, span)) return;
        x_.reset(src, rs_.namespaces);
        x_.next();
        rowAttrs_ = x_.attributes();
        const std::string_view qname = tagName(src, 0);
        const bool empty = src[x_.offset() - 2] == '/';
        if (empty) x_.next();
        cells_.clear();
        dropSpans_ = false;
        const bool plain = !(e_.frozen && span.formula);
        size_t next = 0;
        if (span.maxCol == 0) newCellsBefore(r, next, kMaxCols + 1);
        int lastCol = 0;
        while (!empty) {
            const XmlScanner::Token t = x_.next();
            if (t == XmlScanner::Token::End && x_.depth() == 0) break;
            const size_t at = x_.tokenOffset();
            if (t == XmlScanner::Token::Text) {
                cells_.append(src.substr(at, x_.offset() - at));
                continue;
            }
            if (t != XmlScanner::Token::Start) continue;
            if (!x_.is("c")) {
                if (lastCol == span.maxCol) newCellsBefore(r, next, kMaxCols + 1);
                x_.skipElement();
                cells_.append(src.substr(at, x_.offset() - at));
                continue;
            }
            int col = lastCol + 1, rowOfRef = 0;
            std::string_view ref;
            if (x_.attribute("r", ref)) parseRef(ref, col, rowOfRef);
            lastCol = col;
            newCellsBefore(r, next, col);
            const CellEdit* ed = next < r.edits.size() && r.edits[next].col == col ? &r.edits[next++] : nullptr;
            cell(src, r.row, col, ed, plain);
        }
        newCellsBefore(r, next, kMaxCols + 1);
        const std::string number = std::to_string(r.row);
        startTag(out_, qname, rowAttrs_, e_.renumber ? &number : nullptr, TypeAttr::Keep, dropSpans_);
        finishElement(out_, qname, cells_);
    }

    // A start tag as a spreadsheet writes it: one space before each attribute, values in
    // double quotes, no prefixed attribute names. Its `r` and `spans` attributes, if any.
    struct PlainTag {
        std::string_view qname, local, ref;
        bool hasRef = false, hasSpans = false, empty = false;
        size_t refAt = 0, refEnd = 0;      // the r attribute's value, without its quotes
        size_t spansAt = 0, spansEnd = 0;  // the spans attribute, from the space before it
        size_t end = 0;                    // just past '>' or "/>"
        size_t close() const { return end - (empty ? 2 : 1); }
    };

    // Characters of a tag's or attribute's name: not space, quote, '=', '<', '>' or '/'
    // (bit 0); of an attribute's name, not ':' either (bit 1).
    static constexpr std::array<unsigned char, 256> kNameChars = [] {
        std::array<unsigned char, 256> t{};
        for (int c = 0; c < 256; ++c) {
            const bool name = c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '>' && c != '/' && c != '=' &&
                              c != '<' && c != '"' && c != '\'';
            t[size_t(c)] = static_cast<unsigned char>((name ? 1 : 0) | (name && c != ':' ? 2 : 0));
        }
        return t;
    }();

    // The tag at src[at] == '<' when it is written plainly, its shape checked here for a copy
    // byte for byte; false for one written any other way (the scanner then reads it). Its
    // attributes go to *attrs when asked.
    static bool readPlainTag(std::string_view src, size_t at, PlainTag& t, std::vector<XmlScanner::Attr>* attrs = nullptr) {
        const char* const s = src.data();
        const size_t n = src.size();
        size_t i = at + 1;
        while (i < n && (kNameChars[static_cast<unsigned char>(s[i])] & 1)) ++i;
        t.qname = src.substr(at + 1, i - at - 1);
        if (t.qname.empty()) return false;
        size_t local = at + 1;
        while (local < i && s[local] != ':') ++local;
        local = local < i ? local + 1 : at + 1;
        t.local = src.substr(local, i - local);
        t.hasRef = t.hasSpans = false;
        t.ref = {};
        if (attrs) attrs->clear();
        for (;;) {
            if (i >= n) return false;
            if (s[i] == '>' || (s[i] == '/' && i + 1 < n && s[i + 1] == '>')) break;
            if (s[i] != ' ') return false;
            const size_t name = ++i;
            while (i < n && (kNameChars[static_cast<unsigned char>(s[i])] & 2)) ++i;
            if (i == name || i + 1 >= n || s[i] != '=' || s[i + 1] != '"') return false;
            const size_t value = i + 2;
            // Values are short: a loop beats a call.
            size_t close = value;
            while (close < n && s[close] != '"' && s[close] != '<' && s[close] != '&') ++close;
            if (close >= n || s[close] != '"') return false;
            const std::string_view attr = src.substr(name, i - name);
            if (attr.size() == 1 && attr[0] == 'r') {
                if (t.hasRef) return false;
                t.hasRef = true;
                t.ref = src.substr(value, close - value);
                t.refAt = value;
                t.refEnd = close;
            } else if (attr.size() == 5 && attr == "spans") {
                if (t.hasSpans) return false;
                t.hasSpans = true;
                t.spansAt = name - 1;
                t.spansEnd = close + 1;
            } else if (attr.size() == 5 && attr == "xmlns") {
                // A namespace declared (or, above, a value to resolve): the scanner's way.
                return false;
            }
            if (attrs) {
                const std::string_view v = src.substr(value, close - value);
                attrs->push_back({attr, v, attr, v});
            }
            i = close + 1;
        }
        t.empty = s[i] == '/';
        t.end = i + (t.empty ? 2 : 1);
        return true;
    }

    // A row whose tags are all plain and that holds only cells, written without the
    // scanner as the scanner's way would write it; false (and nothing written) for a row
    // of another shape: comments, processing instructions, other elements, tags written
    // otherwise. Only the `r` values change where rows moved (one is added to a tag
    // without it), so the row is copied in pieces between them and the edited cells.
    bool plainCopy(std::string_view src, const EditRow& r, const RowSpan& span) {
        const size_t outAt = out_.size();
        const int marks[4] = {minRow_, maxRow_, minCol_, maxCol_};
        PlainTag rowTag;
        if (!readPlainTag(src, 0, rowTag)) return false;
        char digits[16];
        char* const digitsEnd = digits + sizeof digits;
        char* d = digitsEnd;
        for (int v = r.row; d == digitsEnd || v > 0; v /= 10) *--d = char('0' + v % 10);
        // An edited row's cells are gathered first: its tag may lose its spans.
        const bool edited = !r.edits.empty();
        plain_ = PlainRow{src, &r, std::string_view(d, size_t(digitsEnd - d)), edited ? &cells_ : &out_, 0, 0, edited};
        if (edited) {
            cells_.clear();
            dropSpans_ = false;
            plain_.from = rowTag.end;
            if (span.maxCol == 0) newCellsBefore(r, plain_.next, kMaxCols + 1);
        } else {
            putRef(rowTag, {});
        }
        size_t at = rowTag.end;
        if (rowTag.empty ? rowTag.end != src.size() : !plainCells(rowTag, at)) {
            out_.resize(outAt);
            minRow_ = marks[0], maxRow_ = marks[1], minCol_ = marks[2], maxCol_ = marks[3];
            return false;
        }
        finishPlainRow(rowTag, at);
        return true;
    }

    // A plain row being copied: where its copy goes, and how far it has come.
    struct PlainRow {
        std::string_view src;
        const EditRow* r = nullptr;
        std::string_view number;  // the row's number as it is written
        std::string* body = nullptr;
        size_t from = 0;  // src[from ..) is still to be copied
        size_t next = 0;  // the next edit, by column
        bool edited = false;
    };

    void flush(size_t to) {
        plain_.body->append(plain_.src.data() + plain_.from, to - plain_.from);
        plain_.from = to;
    }

    // The tag's reference given `letters` (a column's, or none) and the row's number.
    void putRef(const PlainTag& t, std::string_view letters) {
        std::string& body = *plain_.body;
        if (t.hasRef && letters.data() == plain_.src.data() + t.refAt) {
            // The reference's own letters stay.
            flush(t.refAt + letters.size());
            plain_.from = t.refEnd;
            body += plain_.number;
            return;
        }
        if (t.hasRef) {
            flush(t.refAt);
            plain_.from = t.refEnd;
        } else {
            flush(t.close());
            body += " r=\"";
        }
        body += letters;
        body += plain_.number;
        if (!t.hasRef) body += '"';
    }

    // Cells an edit added go before the first cell to their right, else after the last.
    void newCellsBefore(const EditRow& r, size_t& next, int col) {
        for (; next < r.edits.size() && r.edits[next].col < col; ++next)
            if (!r.edits[next].clear) {
                freshCell(r.row, r.edits[next]);
                dropSpans_ = true;
            }
    }

    // The column of a cell tag after `lastCol`, and its letters: mostly "AB12", whose
    // letters are kept; any other form is read and written anew (into `letters`).
    static int plainColumn(const PlainTag& t, int lastCol, char (&letters)[8], std::string_view& columnName) {
        int col = lastCol + 1;
        columnName = {};
        if (t.hasRef) {
            const std::string_view ref = t.ref;
            size_t k = 0;
            int c = 0;
            while (k < ref.size() && k < 3 && ref[k] >= 'A' && ref[k] <= 'Z') c = c * 26 + (ref[k++] - 'A' + 1);
            size_t digitsAt = k;
            while (digitsAt < ref.size() && ref[digitsAt] >= '0' && ref[digitsAt] <= '9') ++digitsAt;
            if (k > 0 && c <= kMaxCols && digitsAt == ref.size()) {
                col = c;
                columnName = ref.substr(0, k);
            } else {
                int rowOfRef = 0;
                parseRef(ref, col, rowOfRef);
            }
        }
        if (columnName.empty()) {
            char* p = letters + sizeof letters;
            for (int c = col; c > 0; c = (c - 1) / 26) *--p = char('A' + (c - 1) % 26);
            columnName = std::string_view(p, size_t(letters + sizeof letters - p));
        }
        return col;
    }

    // Just past a plain cell's end tag; npos where the scanner must read the cell. A cell
    // holds no cell: its end is the first end tag of its name. Comments and the like could
    // hide one: those rows take the scanner's way.
    static size_t plainCellEnd(std::string_view src, const PlainTag& t) {
        if (t.empty) return t.end;
        const std::string_view name = t.qname;
        size_t close = t.end;
        for (;; ++close) {
            while (close < src.size() && src[close] != '<') ++close;
            if (close + 1 >= src.size()) return std::string_view::npos;
            const char c = src[close + 1];
            if (c == '!' || c == '?') return std::string_view::npos;
            if (c == '/' && close + 2 + name.size() <= src.size() &&
                std::equal(name.begin(), name.end(), src.begin() + std::ptrdiff_t(close + 2)))
                break;
        }
        const size_t nameEnd = close + 2 + name.size();
        if (nameEnd >= src.size() || src[nameEnd] != '>') return std::string_view::npos;
        return nameEnd + 1;
    }

    // The cells of a plain row from `at` (just past its start tag) up to its end tag, which
    // `at` is left on; false for a row the scanner must write.
    bool plainCells(const PlainTag& rowTag, size_t& at) {
        const std::string_view src = plain_.src;
        const EditRow& r = *plain_.r;
        // Cells of the row's own namespace are those with its prefix; others the scanner tells.
        const std::string_view prefix = rowTag.qname.substr(0, rowTag.qname.size() - 3);
        PlainTag cellTag;
        int lastCol = 0;
        char letters[8];
        for (;;) {
            if (at < src.size() && src[at] != '<') {
                const void* found = std::memchr(src.data() + at, '<', src.size() - at);
                at = found ? size_t(static_cast<const char*>(found) - src.data()) : src.size();
            }
            if (at + 1 >= src.size() || src[at + 1] == '!' || src[at + 1] == '?') return false;
            if (src[at + 1] == '/') break;
            if (!readPlainTag(src, at, cellTag, plain_.edited ? &attrs_ : nullptr) || cellTag.local != "c" ||
                cellTag.qname.substr(0, cellTag.qname.size() - 1) != prefix)
                return false;
            std::string_view columnName;
            const int col = lastCol = plainColumn(cellTag, lastCol, letters, columnName);
            const size_t cellEnd = plainCellEnd(src, cellTag);
            if (cellEnd == std::string_view::npos) return false;
            const CellEdit* ed = nullptr;
            if (plain_.edited) {
                flush(at);
                newCellsBefore(r, plain_.next, col);
                if (plain_.next < r.edits.size() && r.edits[plain_.next].col == col) ed = &r.edits[plain_.next++];
            }
            if (ed) {
                plain_.from = cellEnd;
                editedCell(cellTag, r.row, col, columnName, plain_.number, *ed);
            } else {
                if (e_.renumber) putRef(cellTag, columnName);
                mark(r.row, col);
            }
            at = cellEnd;
        }
        // Only the row's end tag is left.
        return src.substr(at + 2, rowTag.qname.size()) == rowTag.qname && src.find('>', at) + 1 == src.size();
    }

    // The rest of a plain row whose cells are copied up to `at`: its end tag, or for an
    // edited row its start tag and the cells gathered.
    void finishPlainRow(const PlainTag& rowTag, size_t at) {
        if (plain_.edited) {
            flush(at);
            newCellsBefore(*plain_.r, plain_.next, kMaxCols + 1);
            rowStartTag(plain_.src, rowTag, e_.renumber ? plain_.number : std::string_view(), dropSpans_);
            finishElement(out_, rowTag.qname, cells_);
            return;
        }
        if (at == rowTag.end || rowTag.empty) {
            // No content: an empty-element tag.
            flush(rowTag.close());
            out_ += "/>";
            return;
        }
        flush(at);
        out_ += "</";
        out_ += rowTag.qname;
        out_ += '>';
    }

    // An edited row's start tag, without its closing '>': as it was, with `number` in
    // place of its reference (added last when it had none) unless that is empty, and
    // without its spans when asked.
    void rowStartTag(std::string_view src, const PlainTag& t, std::string_view number, bool dropSpans) {
        size_t from = 0;
        auto skip = [&](size_t at, size_t end) {
            out_.append(src.data() + from, at - from);
            from = end;
        };
        const bool spansFirst = t.hasSpans && dropSpans && (!t.hasRef || t.spansAt < t.refAt);
        if (spansFirst) skip(t.spansAt, t.spansEnd);
        if (!number.empty() && t.hasRef) {
            skip(t.refAt, t.refEnd);
            out_ += number;
        }
        if (t.hasSpans && dropSpans && !spansFirst) skip(t.spansAt, t.spansEnd);
        skip(t.close(), t.close());
        if (!number.empty() && !t.hasRef) {
            out_ += " r=\"";
            out_ += number;
            out_ += '"';
        }
    }

    // An edited cell of a plain row (its attributes in attrs_): set anew, or emptied.
    void editedCell(const PlainTag& t, int row, int col, std::string_view columnName, std::string_view number,
                    const CellEdit& ed) {
        bool styled = false;
        for (const auto& a : attrs_)
            if (a.name == "s") {
                styled = a.value != "0";
                break;
            }
        const std::string* ref = nullptr;
        if (e_.renumber) {
            ref_.assign(columnName);
            ref_ += number;
            ref = &ref_;
        }
        if (!ed.clear) {
            // A cell emptied and removed, then set again, is a new cell.
            if (ed.recreated && !styled) {
                freshCell(row, ed);
                dropSpans_ = true;
                return;
            }
            startTag(cells_, t.qname, attrs_, ref, TypeAttr::InlineString);
            cells_ += '>';
            inlineString(cells_, editText(ed), false);
            cells_ += "</";
            cells_ += t.qname;
            cells_ += '>';
        } else {
            // Emptied: a cell with a style keeps it, one without is gone.
            if (!styled) return;
            startTag(cells_, t.qname, attrs_, ref, TypeAttr::Drop);
            cells_ += "/>";
        }
        mark(row, col);
    }

    // The cell whose start tag the scanner just read, written with its edit (if any).
    void cell(std::string_view src, int row, int col, const CellEdit* ed, bool plain) {
        const size_t begin = x_.tokenOffset(), tagEnd = x_.offset();
        const std::string_view qname = tagName(src, begin);
        if (plain && !ed) {
            // Neither edited nor a formula to freeze: copied, with its reference renumbered.
            const bool empty = src[tagEnd - 2] == '/';
            if (e_.renumber) {
                ref_.clear();
                appendCellRef(ref_, col, row);
                startTag(cells_, qname, x_.attributes(), &ref_, TypeAttr::Keep);
            }
            if (empty)
                x_.next();
            else
                x_.skipElement();
            if (!e_.renumber)
                cells_.append(src.substr(begin, x_.offset() - begin));
            else if (empty)
                cells_ += "/>";
            else
                cells_.append(src.substr(tagEnd - 1, x_.offset() - tagEnd + 1));
            mark(row, col);
            return;
        }
        cellAttrs_ = x_.attributes();
        std::string_view type, style;
        x_.attribute("t", type);
        const bool styled = x_.attribute("s", style) && style != "0";
        const bool empty = src[tagEnd - 2] == '/';
        bool formula = false, value = false;
        parts_.clear();
        valueText_.clear();
        if (empty) x_.next();
        while (!empty) {
            const XmlScanner::Token t = x_.next();
            if (t == XmlScanner::Token::End && x_.depth() == 1) break;
            const size_t at = x_.tokenOffset();
            if (t == XmlScanner::Token::Text) {
                parts_.push_back({at, x_.offset(), false});
            } else if (t == XmlScanner::Token::Start) {
                const bool isFormula = x_.is("f"), isValue = x_.is("v");
                // A formula comes before its value.
                if (isValue && formula && e_.frozen && type == "str")
                    x_.appendElementText(valueText_);
                else
                    x_.skipElement();
                formula = formula || isFormula;
                value = value || isValue;
                if (!isFormula) parts_.push_back({at, x_.offset(), isValue});
            }
        }
        const size_t end = x_.offset();
        std::string ref;
        if (e_.renumber) ref = cellRef(col, row);
        const std::string* newRef = e_.renumber ? &ref : nullptr;

        if (ed && !ed->clear) {
            // A cell emptied and removed, then set again, is a new cell.
            if (ed->recreated && !styled) {
                freshCell(row, *ed);
                dropSpans_ = true;
                return;
            }
            startTag(cells_, qname, cellAttrs_, newRef, TypeAttr::InlineString);
            cells_ += '>';
            inlineString(cells_, editText(*ed), false);
            cells_ += "</";
            cells_ += qname;
            cells_ += '>';
        } else if (ed) {
            // Emptied: a cell with a style keeps it, one without is gone.
            if (!styled) return;
            startTag(cells_, qname, cellAttrs_, newRef, TypeAttr::Drop);
            cells_ += "/>";
        } else if (formula && e_.frozen) {
            const bool text = value && type == "str";
            startTag(cells_, qname, cellAttrs_, newRef,
                     !value ? TypeAttr::Drop : text ? TypeAttr::InlineString : TypeAttr::Keep);
            content_.clear();
            for (const Part& p : parts_)
                if (!(text && p.value)) content_.append(src.substr(p.begin, p.end - p.begin));
            if (text) inlineString(content_, valueText_, true);
            finishElement(cells_, qname, content_);
        } else if (newRef) {
            startTag(cells_, qname, cellAttrs_, newRef, TypeAttr::Keep);
            if (empty)
                cells_ += "/>";
            else
                cells_.append(src.substr(tagEnd - 1, end - tagEnd + 1));
        } else {
            cells_.append(src.substr(begin, end - begin));
        }
        mark(row, col);
    }

    const EditSheet& e_;
    const ReadSheet& rs_;
    XmlScanner x_;
    std::string out_, cells_, content_, valueText_, ref_;
    std::vector<XmlScanner::Attr> rowAttrs_, cellAttrs_, attrs_;
    // What a cell holds but its formula: [begin, end) of the part, and whether it is the value.
    struct Part {
        size_t begin, end;
        bool value;
    };
    std::vector<Part> parts_;
    PlainRow plain_;
    bool dropSpans_ = false;
    int minRow_ = 0, maxRow_ = 0, minCol_ = 0, maxCol_ = 0;
};

}  // namespace

std::string writeEditedSheet(const EditSheet& e, const ReadSheet& rs) { return SheetWriter(e, rs).write(); }

}  // namespace common::platform::wb::xlsx
