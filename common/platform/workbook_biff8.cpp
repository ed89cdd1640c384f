// The BIFF8 writer: a workbook stream with fonts, number formats, cell formats, the shared
// string table and one worksheet substream per sheet, in a compound file made by libgsf.

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>

#include "common/platform/workbook_format.h"
#include "common/platform/workbook_internal.h"

namespace common::platform::wb {

namespace {

constexpr size_t kMaxRecord = 8224;
constexpr int kMaxRows = 65536;
constexpr int kMaxCols = 256;
constexpr int kFirstCustomFormat = 164;
constexpr int kStyleXfs = 15;  // XF 0-14 are style formats, 15 the default cell format

class Bytes {
public:
    void u8(unsigned v) { b_.push_back(char(v & 0xFF)); }
    void u16(unsigned v) { u8(v); u8(v >> 8); }
    void u32(uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); }
    void f64(double d) {
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        for (int i = 0; i < 8; ++i) u8(unsigned(bits >> (8 * i)));
    }
    void raw(const std::string& s) { b_ += s; }
    size_t size() const { return b_.size(); }
    std::string& str() { return b_; }

private:
    std::string b_;
};

class Stream {
public:
    void record(unsigned type, const std::string& body) {
        out_.u16(type);
        out_.u16(unsigned(body.size()));
        out_.raw(body);
    }
    size_t size() const { return out_.size(); }
    std::string& str() { return out_.str(); }

private:
    Bytes out_;
};

std::string bof(unsigned kind) {
    Bytes b;
    b.u16(0x0600);  // BIFF8
    b.u16(kind);    // 0x0005 workbook globals, 0x0010 worksheet
    b.u16(0x0DBB);  // build
    b.u16(0x07CC);  // year
    b.u32(0);       // file history
    b.u32(0x06);    // lowest version that can read the file
    return b.str();
}

std::string font() {
    Bytes b;
    b.u16(200);     // 10 points, in twips
    b.u16(0);       // attributes
    b.u16(0x7FFF);  // automatic colour
    b.u16(400);     // normal weight
    b.u16(0);       // no super/subscript
    b.u8(0);        // no underline
    b.u8(0);        // family
    b.u8(0);        // character set
    b.u8(0);
    Biff8Chars name = encodeBiff8("Arial");
    b.u8(unsigned(name.count));
    b.u8(name.wide ? 1 : 0);
    b.raw(name.bytes);
    return b.str();
}

std::string xf(unsigned format, bool style) {
    Bytes b;
    b.u16(0);                         // font 0
    b.u16(format);                    // number format
    b.u16(style ? 0xFFF5 : 0x0001);   // locked; a style has no parent, a cell's parent is style 0
    b.u8(0x20);                       // bottom aligned
    b.u8(0);                          // no rotation
    b.u8(0);                          // no indent
    b.u8(style ? 0 : (format ? 0x04 : 0));  // a cell format names its own number format
    b.u32(0);                         // no borders
    b.u32(0);
    b.u16(0x20C0);                    // pattern colours: automatic
    return b.str();
}

// Whether a cell is written at all: an empty text is, as it holds a value.
bool written(const Biff8Cell& c) { return c.kind != Biff8Cell::Kind::Empty; }

}  // namespace

Biff8Chars encodeBiff8(const std::string& utf8) {
    std::u16string u = utf8ToUtf16(utf8);
    Biff8Chars c;
    c.count = u.size();
    for (char16_t ch : u)
        if (ch > 0xFF) c.wide = true;
    for (char16_t ch : u) {
        c.bytes += char(ch & 0xFF);
        if (c.wide) c.bytes += char(ch >> 8);
    }
    return c;
}

Biff8SstWriter::Biff8SstWriter(bool header, uint32_t total, uint32_t unique, uint32_t dsst, uint32_t firstIndex)
    : dsst_(std::max<uint32_t>(1, dsst)), index_(firstIndex) {
    if (header) {
        Bytes b;
        b.u32(total);
        b.u32(unique);
        cur_ = std::move(b.str());
    }
}

void Biff8SstWriter::add(const Biff8Chars& s) {
    // A string's header never straddles two records.
    if (cur_.size() + 3 > kMaxRecord) flush();
    if (index_++ % dsst_ == 0) marks_.push_back({records_.size(), cur_.size()});
    Bytes head;
    head.u16(unsigned(s.count));
    head.u8(s.wide ? 1 : 0);
    cur_ += head.str();
    const size_t unit = s.wide ? 2 : 1;
    size_t done = 0;
    while (done < s.count) {
        size_t room = (kMaxRecord - cur_.size()) / unit;
        if (room == 0) {
            flush();
            cur_ += char(s.wide ? 1 : 0);  // a continued string repeats its width flag
            continue;
        }
        size_t take = std::min(room, s.count - done);
        cur_.append(s.bytes, done * unit, take * unit);
        done += take;
    }
}

std::vector<std::string> Biff8SstWriter::finish() {
    if (!cur_.empty() || records_.empty()) flush();
    return std::move(records_);
}

void Biff8SstWriter::flush() {
    records_.push_back(std::move(cur_));
    cur_.clear();
}

void checkBiff8Fits(const Biff8Book& book) {
    for (const auto& sheet : book.sheets) {
        if (sheet.rows.size() > size_t(kMaxRows)) {
            size_t last = sheet.rows.size();
            while (last > 0 && std::none_of(sheet.rows[last - 1].begin(), sheet.rows[last - 1].end(), written))
                --last;
            if (last > size_t(kMaxRows))
                throw WorkbookError("The sheet \"" + sheet.name + "\" has more than 65536 rows, too many for an .xls workbook.");
        }
        for (const auto& row : sheet.rows) {
            for (size_t c = 0; c < row.size(); ++c) {
                if (!written(row[c])) continue;
                if (c >= size_t(kMaxCols))
                    throw WorkbookError("The sheet \"" + sheet.name + "\" has more than 256 columns, too many for an .xls workbook.");
                if (row[c].kind == Biff8Cell::Kind::Text && row[c].text.size() > 32767 &&
                    utf8ToUtf16(row[c].text).size() > 32767)
                    throw WorkbookError("A cell of the sheet \"" + sheet.name + "\" holds more than 32767 characters.");
            }
        }
    }

}

namespace {

// Number formats: built-in ones by their id, the others numbered from 164.
struct NumberFormats {
    std::vector<unsigned> ids;  // by the book's format index
    std::vector<std::pair<unsigned, std::string>> custom;
};

NumberFormats numberFormats(const Biff8Book& book) {
    NumberFormats f;
    f.ids.assign(book.formats.size(), 0);
    for (size_t i = 0; i < book.formats.size(); ++i) {
        int id = builtinNumberFormatId(book.formats[i]);
        if (id < 0) {
            id = kFirstCustomFormat + int(f.custom.size());
            f.custom.emplace_back(unsigned(id), book.formats[i]);
        }
        f.ids[i] = unsigned(id);
    }
    return f;
}

// Cell XFs: 15 is General; each other format used gets its own.
struct CellXfs {
    std::vector<unsigned> ofFormat;  // the XF of each of the book's formats
    std::vector<unsigned> formatIds;  // the number format ids of XF 16 ...
};

CellXfs cellXfs(const Biff8Book& book, const std::vector<unsigned>& formatIds) {
    CellXfs x;
    x.ofFormat.assign(book.formats.size(), kStyleXfs);
    for (const auto& sheet : book.sheets)
        for (const auto& row : sheet.rows)
            for (const auto& c : row)
                if (c.format != 0 && c.format < book.formats.size() && x.ofFormat[c.format] == kStyleXfs &&
                    formatIds[c.format] != 0) {
                    x.ofFormat[c.format] = unsigned(kStyleXfs + 1 + x.formatIds.size());
                    x.formatIds.push_back(formatIds[c.format]);
                }
    return x;
}

// Shared strings, in order of first use.
struct SharedStrings {
    std::unordered_map<std::string, uint32_t> index;
    std::vector<const std::string*> strings;  // the keys of index, in order
    uint32_t total = 0;                        // text cells
};

void collectSharedStrings(const Biff8Book& book, SharedStrings& sst) {
    for (const auto& sheet : book.sheets)
        for (const auto& row : sheet.rows)
            for (const auto& c : row)
                if (c.kind == Biff8Cell::Kind::Text) {
                    ++sst.total;
                    auto [it, added] = sst.index.emplace(c.text, uint32_t(sst.strings.size()));
                    if (added) sst.strings.push_back(&it->first);
                }
}

// BOF, code page, window, date system, fonts, number formats, XFs and the style.
void writeGlobalsHead(Stream& s, const Biff8Book& book, const NumberFormats& formats, const CellXfs& xfs) {
    s.record(0x0809, bof(0x0005));
    {
        Bytes b;
        b.u16(1200);  // UTF-16
        s.record(0x0042, b.str());
    }
    {
        Bytes b;
        b.u16(0); b.u16(0); b.u16(0x3A5C); b.u16(0x23BE);
        b.u16(0x0038);
        b.u16(unsigned(book.activeSheet)); b.u16(0); b.u16(1); b.u16(0x0258);
        s.record(0x003D, b.str());  // WINDOW1
    }
    {
        Bytes b;
        b.u16(book.date1904 ? 1 : 0);
        s.record(0x0022, b.str());  // DATEMODE
    }
    for (int i = 0; i < 4; ++i) s.record(0x0031, font());
    for (const auto& [id, code] : formats.custom) {
        Bytes b;
        b.u16(id);
        Biff8Chars c = encodeBiff8(code);
        b.u16(unsigned(c.count));
        b.u8(c.wide ? 1 : 0);
        b.raw(c.bytes);
        s.record(0x041E, b.str());
    }
    for (int i = 0; i < kStyleXfs; ++i) s.record(0x00E0, xf(0, true));
    s.record(0x00E0, xf(0, false));
    for (unsigned id : xfs.formatIds) s.record(0x00E0, xf(id, false));
    {
        Bytes b;
        b.u16(0x8000);  // built-in style, XF 0
        b.u8(0);        // Normal
        b.u8(0xFF);
        s.record(0x0293, b.str());  // STYLE
    }
}

// A BOUNDSHEET per sheet; gives where each one's sheet offset is, to be filled in when
// the sheet is written.
std::vector<size_t> writeBoundsheets(Stream& s, const Biff8Book& book) {
    std::vector<size_t> boundsheetAt;
    for (const auto& sheet : book.sheets) {
        Bytes b;
        b.u32(0);  // where the sheet starts, filled in below
        b.u8(0);   // visible
        b.u8(0);   // worksheet
        Biff8Chars name = encodeBiff8(sheet.name.empty() ? "Sheet" : sheet.name);
        b.u8(unsigned(std::min<size_t>(name.count, 31)));
        b.u8(name.wide ? 1 : 0);
        b.raw(name.bytes.substr(0, std::min<size_t>(name.count, 31) * (name.wide ? 2 : 1)));
        boundsheetAt.push_back(s.size() + 4);
        s.record(0x0085, b.str());
    }
    return boundsheetAt;
}

// The SST with its CONTINUE records, and the EXTSST index into it.
void writeSharedStringTable(Stream& s, const SharedStrings& strings) {
    const uint32_t dsst = std::max<uint32_t>(8, (uint32_t(strings.strings.size()) + 127) / 128);
    Biff8SstWriter sst(true, strings.total, uint32_t(strings.strings.size()), dsst, 0);
    for (const std::string* str : strings.strings) sst.add(encodeBiff8(*str));
    const std::vector<std::string> records = sst.finish();
    std::vector<size_t> starts;
    for (size_t i = 0; i < records.size(); ++i) {
        starts.push_back(s.size());
        s.record(i == 0 ? 0x00FC : 0x003C, records[i]);
    }
    Bytes ext;
    ext.u16(dsst);
    for (const auto& [record, offset] : sst.marks()) {
        ext.u32(uint32_t(starts[record] + 4 + offset));  // the string in the stream
        ext.u16(unsigned(4 + offset));                    // ... and in its record
        ext.u16(0);
    }
    s.record(0x00FF, ext.str());
}

// The rows and columns that hold written cells (first and last, -1 when none).
struct UsedRange {
    int firstRow = -1, lastRow = -1, firstCol = -1, lastCol = -1;
};

UsedRange usedRange(const Biff8Sheet& sheet) {
    UsedRange u;
    for (size_t r = 0; r < sheet.rows.size(); ++r)
        for (size_t c = 0; c < sheet.rows[r].size(); ++c)
            if (written(sheet.rows[r][c])) {
                if (u.firstRow < 0) u.firstRow = int(r);
                u.lastRow = int(r);
                u.firstCol = u.firstCol < 0 ? int(c) : std::min(u.firstCol, int(c));
                u.lastCol = std::max(u.lastCol, int(c));
            }
    return u;
}

void writeDimensions(Stream& s, const UsedRange& u) {
    Bytes b;
    b.u32(u.firstRow < 0 ? 0 : uint32_t(u.firstRow));
    b.u32(u.firstRow < 0 ? 0 : uint32_t(u.lastRow + 1));
    b.u16(u.firstCol < 0 ? 0 : unsigned(u.firstCol));
    b.u16(u.firstCol < 0 ? 0 : unsigned(u.lastCol + 1));
    b.u16(0);
    s.record(0x0200, b.str());  // DIMENSIONS
}

// A cell record: LABELSST, NUMBER or BOOLERR; nothing for an empty cell.
void writeCell(Stream& s, size_t r, size_t c, const Biff8Cell& cell, const SharedStrings& sst,
               const std::vector<unsigned>& xfOfFormat) {
    unsigned ixfe = cell.format < xfOfFormat.size() ? xfOfFormat[cell.format] : kStyleXfs;
    Bytes b;
    b.u16(unsigned(r));
    b.u16(unsigned(c));
    b.u16(ixfe);
    switch (cell.kind) {
        case Biff8Cell::Kind::Empty: return;
        case Biff8Cell::Kind::Text:
            // An empty text too, as an empty shared string, as spreadsheet programs write it.
            b.u32(sst.index.at(cell.text));
            s.record(0x00FD, b.str());  // LABELSST
            break;
        case Biff8Cell::Kind::Number:
            b.f64(cell.number);
            s.record(0x0203, b.str());  // NUMBER
            break;
        case Biff8Cell::Kind::Bool:
        case Biff8Cell::Kind::Error:
            b.u8(cell.code);
            b.u8(cell.kind == Biff8Cell::Kind::Error ? 1 : 0);
            s.record(0x0205, b.str());  // BOOLERR
            break;
    }
}

void writeWindow2(Stream& s, bool active) {
    Bytes b;
    b.u16(active ? 0x06B6 : 0x00B6);
    b.u16(0); b.u16(0);
    b.u16(0x40); b.u16(0);
    b.u16(0); b.u16(0);
    b.u32(0);
    s.record(0x023E, b.str());  // WINDOW2
}

// A worksheet substream: BOF, DIMENSIONS, the cells up to the last written row, WINDOW2, EOF.
void writeSheet(Stream& s, const Biff8Sheet& sheet, bool active, const SharedStrings& sst,
                const std::vector<unsigned>& xfOfFormat) {
    s.record(0x0809, bof(0x0010));
    const UsedRange used = usedRange(sheet);
    writeDimensions(s, used);
    for (size_t r = 0; r < sheet.rows.size() && int(r) <= used.lastRow; ++r) {
        const auto& row = sheet.rows[r];
        for (size_t c = 0; c < row.size(); ++c) writeCell(s, r, c, row[c], sst, xfOfFormat);
    }
    writeWindow2(s, active);
    s.record(0x000A, "");
}

}  // namespace

std::string writeBiff8Stream(const Biff8Book& book) {
    checkBiff8Fits(book);
    const NumberFormats formats = numberFormats(book);
    const CellXfs xfs = cellXfs(book, formats.ids);
    SharedStrings sst;
    collectSharedStrings(book, sst);

    Stream s;
    writeGlobalsHead(s, book, formats, xfs);
    const std::vector<size_t> boundsheetAt = writeBoundsheets(s, book);
    writeSharedStringTable(s, sst);
    s.record(0x000A, "");

    for (size_t si = 0; si < book.sheets.size(); ++si) {
        // The sheet's BOUNDSHEET learns where it starts.
        const uint32_t start = uint32_t(s.size());
        for (int k = 0; k < 4; ++k) s.str()[boundsheetAt[si] + size_t(k)] = char((start >> (8 * k)) & 0xFF);
        writeSheet(s, book.sheets[si], si == size_t(book.activeSheet), sst, xfs.ofFormat);
    }
    // Short streams are padded to the size of a regular stream, as spreadsheet programs
    // expect the workbook outside the small-block area.
    if (s.size() < 4096) s.str().append(4096 - s.size(), '\0');
    return std::move(s.str());
}

std::string wrapInCompoundFile(const std::string& workbookStream, const std::vector<Biff8Source::Entry>& others) {
    static std::once_flag once;
    std::call_once(once, [] { gsf_init(); });
    GsfOutput* mem = gsf_output_memory_new();
    GsfOutfile* ole = mem ? gsf_outfile_msole_new(mem) : nullptr;
    bool ok = ole != nullptr;
    auto writeStream = [&](GsfOutfile* dir, const char* name, const std::string& data) {
        GsfOutput* child = gsf_outfile_new_child(dir, name, FALSE);
        if (!child) return false;
        bool written = data.empty() || gsf_output_write(child, data.size(), reinterpret_cast<const guint8*>(data.data()));
        written = gsf_output_close(child) && written;
        g_object_unref(child);
        return written;
    };
    if (ok) ok = writeStream(GSF_OUTFILE(ole), "Workbook", workbookStream);
    // The other streams, each storage opened before what it holds (they come in that order).
    std::vector<std::pair<std::vector<std::string>, GsfOutfile*>> storages;
    for (const auto& e : others) {
        if (!ok) break;
        std::vector<std::string> parent(e.path.begin(), e.path.end() - 1);
        GsfOutfile* dir = GSF_OUTFILE(ole);
        for (const auto& [path, storage] : storages)
            if (path == parent) dir = storage;
        if (e.storage) {
            GsfOutput* child = gsf_outfile_new_child(dir, e.path.back().c_str(), TRUE);
            if (!child) ok = false;
            else storages.emplace_back(e.path, GSF_OUTFILE(child));
        } else {
            ok = writeStream(dir, e.path.back().c_str(), e.data);
        }
    }
    // Storages close innermost first.
    for (auto it = storages.rbegin(); it != storages.rend(); ++it) {
        ok = gsf_output_close(GSF_OUTPUT(it->second)) && ok;
        g_object_unref(it->second);
    }
    if (ole) {
        ok = gsf_output_close(GSF_OUTPUT(ole)) && ok;
        g_object_unref(ole);
    }
    std::string out;
    if (mem) {
        if (ok) {
            gsf_off_t size = gsf_output_size(mem);
            const guint8* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(mem));
            if (data && size > 0) out.assign(reinterpret_cast<const char*>(data), size_t(size));
        }
        if (!gsf_output_is_closed(mem)) gsf_output_close(mem);
        g_object_unref(mem);
    }
    if (!ok || out.empty()) throw WorkbookError("The .xls workbook could not be assembled.");
    return out;
}

}  // namespace common::platform::wb
