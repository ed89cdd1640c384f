// Reads a sheet of an .xlsx in one pass as it unpacks: each row of the usual shape straight
// from the scanner's buffered bytes, any other token by token.

#include "common/platform/workbook_xlsx_sheet_reader.h"

#include <algorithm>
#include <charconv>

#include "common/platform/workbook_internal.h"
#include "common/platform/workbook_xlsx_package.h"
#include "common/platform/workbook_xlsx_strings.h"
#include "common/platform/xml_scan.h"

namespace common::platform::wb::xlsx {

namespace {

// The attributes a cell is read by; the first of each name counts, as for the scanner.
struct CellAttrs {
    std::string_view r, s, t;
    bool hasR = false, hasS = false, hasT = false;

    // False for a prefixed "r", "s" or "t": whose it is, only the scanner tells.
    bool take(std::string_view name, std::string_view value) {
        const size_t n = name.size();
        if (n != 1) return n < 2 || name[n - 2] != ':' || !(name[n - 1] == 'r' || name[n - 1] == 's' || name[n - 1] == 't');
        switch (name[0]) {
            case 'r': if (!hasR) r = value, hasR = true; break;
            case 's': if (!hasS) s = value, hasS = true; break;
            case 't': if (!hasT) t = value, hasT = true; break;
            default: break;
        }
        return true;
    }
};

// A start tag at c.p read with the cell attributes; false for one the scanner must read.
bool readTag(XmlScanner::Ahead& c, std::string_view& qname, std::string_view& local, CellAttrs& attrs, bool& empty) {
    bool sound = true;
    if (!c.startTag(qname, local, empty, [&](std::string_view name, std::string_view value) {
            if (!attrs.take(name, value)) sound = false;
        }))
        return false;
    return sound;
}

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

// The usual cell tag read quickly: "<c", then attributes " r", " s" or " t" each after one
// space with its value in double quotes, then ">" or "/>". False, with nothing read, for any
// other shape (readTag then reads it).
bool readUsualCellTag(XmlScanner::Ahead& c, CellAttrs& a, bool& empty) {
    const char* const base = c.s.data();
    const char* const end = base + c.s.size();
    const char* p = base + c.p;
    if (end - p < 3 || p[1] != 'c' || !c.defaultHome()) return false;
    CellAttrs read;
    for (p += 2;;) {
        if (p >= end) return false;
        const TagClose ending = readTagClose(p, end, empty);
        if (ending == TagClose::Bad) return false;
        if (ending == TagClose::Closed) break;
        if (end - p < 5 || p[0] != ' ' || p[2] != '=' || p[3] != '"') return false;
        const char* const v = p + 4;
        const char* close = v;
        while (close < end && *close != '"' && *close != '<' && *close != '&') ++close;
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

// A cell's parts as read, kept from cell to cell so their buffers are reused. The type
// and the value are read through the views: into the part's bytes when those need no
// decoding, else into the strings here.
struct CellText {
    std::string value, inlineText, type;
    std::string_view typeView, valueView;
    bool hasValue = false, hasInline = false;
    bool valueOwned = false;
};

// Room for what a part of `size` bytes can hold (a cell takes at least 16 of them, a
// row 32), taken at once: pages never written cost nothing, and growing by copies would.
void reserveFor(ReadSheet& s, size_t size) {
    s.cells.reserve(size / 16);
    s.rows.reserve(size / 32);
    s.spans.reserve(size / 32);
}

class SheetReader {
public:
    SheetReader(const std::string& workbook, const std::string& sheet, size_t sharedCount)
        : workbook_(workbook), sheet_(sheet), sharedCount_(sharedCount) {}

    std::unique_ptr<ReadSheet> read(const ZipReader& zip, const std::string& part) {
        auto s = std::make_unique<ReadSheet>();
        try {
            // Parsed as it unpacks; a UTF-16 part (rare) is converted whole first.
            std::string xml;
            std::unique_ptr<ZipPartStream> in;
            std::unique_ptr<XmlScanner> scanner;
            if (zip.startsUtf16(part)) {
                xml = zip.read(part, kMaxCellPartSize);
                toUtf8(xml);
                s->utf16 = true;
                scanner = std::make_unique<XmlScanner>(xml);
                reserveFor(*s, xml.size());
            } else {
                in = std::make_unique<ZipPartStream>(zip, part, kMaxCellPartSize);
                reserveFor(*s, in->size());
                scanner = std::make_unique<XmlScanner>([&in](char* buf, size_t n) { return in->read(buf, n); });
            }
            readWorksheet(*scanner, *s);
        } catch (const XmlScanError& e) {
            throw wb::unreadable("The workbook " + workbook_ + " is damaged: its part " + part + " is not valid XML (" +
                                e.what() + ").");
        }
        return s;
    }

private:
    WorkbookError damaged(const std::string& why) const {
        return wb::unreadable("The workbook " + workbook_ + " is damaged: its sheet \"" + sheet_ + "\" " + why + ".");
    }

    void readWorksheet(XmlScanner& x, ReadSheet& s) {
        if (x.next() != XmlScanner::Token::Start || x.name() != "worksheet") throw damaged("is not a worksheet");
        s.home = partNamespaces(x.uri());
        x.setHome(s.home);
        bool sawData = false;
        for (;;) {
            XmlScanner::Token t = x.next();
            if (t == XmlScanner::Token::Eof) break;
            if (t != XmlScanner::Token::Start) continue;
            if (x.depth() == 2 && x.is("sheetData") && !sawData) {
                sawData = true;
                s.dataBegin = std::uint32_t(x.offset());
                s.namespaces = x.bindings();
                readSheetData(x, s);
                s.dataEnd = std::uint32_t(x.tokenOffset());
            } else {
                x.skipElement();
            }
        }
        if (!sawData) throw damaged("has no cell data");
    }

    void readSheetData(XmlScanner& x, ReadSheet& s) {
        const size_t level = x.depth();
        int lastRow = 0;
        for (;;) {
            while (readRowStraight(x, s, lastRow)) {
            }
            XmlScanner::Token t = x.next();
            if (t == XmlScanner::Token::End && x.depth() < level) return;
            if (t != XmlScanner::Token::Start) continue;
            if (!x.is("row")) {
                x.skipElement();
                continue;
            }
            readRow(x, s, lastRow);
        }
    }

    // The next row, from its start tag on, when it is of the usual shape, sound and buffered
    // whole; false, with nothing consumed, for anything else.
    bool readRowStraight(XmlScanner& x, ReadSheet& s, int& lastRow) {
        XmlScanner::Ahead c(x);
        c.skipText();
        if (c.atEndTag() || c.atOther()) return false;
        const size_t begin = c.p;
        std::string_view qname, local;
        CellAttrs a;
        bool empty = false;
        if (!readTag(c, qname, local, a, empty) || local != "row") return false;
        int row = lastRow + 1;
        if ((a.hasR && !parseInt(a.r, row)) || row <= lastRow || row > kMaxRows) return false;
        RowSpan span{row, std::uint32_t(x.offset() + begin), 0};
        const auto first = std::uint32_t(s.cells.size());
        if (!empty) {
            const size_t poolSize = s.pool.size();
            const int usedCols = s.usedCols;
            size_t contentSize = 0, endSize = 0;
            XmlScanner::Ahead content(c, c.s.substr(c.p));
            if (!readRowContent(content, qname, s, span, contentSize, endSize)) {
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
    void readRow(XmlScanner& x, ReadSheet& s, int& lastRow) {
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
            XmlScanner::Ahead c(x);
            if (readRowContent(c, x.qualifiedName(), s, span, contentSize, endSize)) {
                x.skipAhead(contentSize, endSize);
                read = true;
            } else {
                s.cells.resize(first);
                s.pool.resize(poolSize);
                s.usedCols = usedCols;
                span = RowSpan{row, span.begin, 0};
            }
        }
        if (!read) readRowTokens(x, s, span);
        if (s.cells.size() > first) {
            s.rows.push_back({row, first});
            s.usedRows = row;
        }
        span.end = std::uint32_t(x.offset());
        s.spans.push_back(span);
    }

    void readRowTokens(XmlScanner& x, ReadSheet& s, RowSpan& span) {
        std::string_view attr;
        const size_t rowLevel = x.depth();
        int lastCol = 0;
        for (;;) {
            XmlScanner::Token u = x.next();
            if (u == XmlScanner::Token::End && x.depth() < rowLevel) break;
            if (u != XmlScanner::Token::Start) continue;
            if (!x.is("c")) {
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
            if (readCellText(x, text_)) span.formula = true;
            if (!storeCell(s, text_, cell)) continue;
            s.cells.push_back(cell);
            s.usedCols = std::max(s.usedCols, col);
        }
    }

    // The cells of a row, when every one is of the usual shape (a <c> holding <v>, <f> or an
    // <is> of plain text) and sound, and its end tag; false for anything else.
    // `c` runs from just past the row's start tag; its content's size and its end tag's
    // are given back.
    bool readRowContent(XmlScanner::Ahead& c, std::string_view rowName, ReadSheet& s, RowSpan& span,
                        size_t& contentSize, size_t& endSize) {
        int lastCol = 0;
        for (;;) {
            c.skipText();
            if (c.atEnd()) return false;
            if (c.atEndTag()) {
                const size_t at = c.p;
                if (!c.endTag(rowName)) return false;
                contentSize = at;
                endSize = c.p - at;
                return true;
            }
            if (c.atOther()) return false;
            std::string_view qname = "c", local = "c";
            CellAttrs a;
            bool empty = false;
            if (!readUsualCellTag(c, a, empty) && (!readTag(c, qname, local, a, empty) || local != "c")) return false;
            int col = lastCol + 1, r = 0;
            if (a.hasR && (!parseRef(a.r, col, r) || col == 0)) return false;
            if (col <= lastCol) return false;
            lastCol = col;
            if (!span.minCol) span.minCol = std::uint16_t(col);
            span.maxCol = std::uint16_t(col);
            ReadCell cell{};
            cell.col = std::uint16_t(col);
            if (a.hasS) std::from_chars(a.s.data(), a.s.data() + a.s.size(), cell.style);
            CellText& text = text_;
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

    // A <v> just started (unless empty): its text, added to what the cell holds.
    static bool readValue(XmlScanner::Ahead& c, std::string_view qname, bool empty, CellText& text) {
        if (!empty) {
            const size_t start = c.p;
            const bool plain = c.skipPlainText();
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
            if (!c.endTag(qname)) return false;
        }
        text.hasValue = true;
        return true;
    }

    // The children of a <c> after its start tag, and its end tag.
    static bool readCellContent(XmlScanner::Ahead& c, std::string_view cellName, CellText& text, bool& formula) {
        for (;;) {
            c.skipText();
            if (c.atEnd()) return false;
            if (c.atEndTag()) return c.endTag(cellName);
            if (c.atOther()) return false;
            std::string_view qname = "v", local = "v";
            bool empty = false;
            // Most children are a plain <v>.
            if (c.defaultHome() && c.s.compare(c.p, 3, "<v>") == 0)
                c.p += 3;
            else if (!c.startTag(qname, local, empty))
                return false;
            if (local == "v") {
                if (!readValue(c, qname, empty, text)) return false;
            } else if (local == "is") {
                text.hasInline = true;
                if (!empty && !(readPlainItem(c, text.inlineText) && c.endTag(qname))) return false;
            } else if (local == "f") {
                formula = true;
                if (!empty && !c.textContent(qname, nullptr)) return false;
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
            if (x.is("v")) {
                text.hasValue = true;
                x.appendElementText(text.value);
            } else if (x.is("is")) {
                text.hasInline = true;
                readStringItem(x, text.inlineText);
            } else {
                if (x.is("f")) formula = true;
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
            if (!parseInt(value, idx) || idx < 0 || size_t(idx) >= sharedCount_) return false;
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
            storeNumber(s, value, cell);
        }
        return true;
    }

    static void storeNumber(ReadSheet& s, std::string_view value, ReadCell& cell) {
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

    const std::string& workbook_;
    const std::string& sheet_;
    size_t sharedCount_;
    CellText text_;
};

}  // namespace

std::unique_ptr<ReadSheet> readSheetValues(const ZipReader& zip, const std::string& part, const std::string& workbook,
                                           const std::string& sheet, size_t sharedCount) {
    return SheetReader(workbook, sheet, sharedCount).read(zip, part);
}

}  // namespace common::platform::wb::xlsx
