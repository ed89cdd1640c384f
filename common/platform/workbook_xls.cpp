// .xls: a pass over the BIFF records reads Excel 97 (BIFF8) and Excel 5.0/95 (BIFF5)
// workbook streams whole: the sheets, every cell value with its number format, and the
// cached results of formulas, each cell with the records it came from.

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "common/platform/workbook_format.h"
#include "common/platform/workbook_internal.h"

namespace common::platform::wb {

namespace {

using Kind = Biff8Cell::Kind;

uint16_t u16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t u32(const unsigned char* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }
double f64(const unsigned char* p) {
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | p[i];
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

double rkValue(uint32_t rk) {
    double v;
    if (rk & 2) {
        v = double(int32_t(rk) >> 2);
    } else {
        uint64_t bits = uint64_t(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return (rk & 1) ? v / 100 : v;
}

const char* errorText(unsigned code) {
    switch (code) {
        case 0x00: return "#NULL!";
        case 0x07: return "#DIV/0!";
        case 0x0F: return "#VALUE!";
        case 0x17: return "#REF!";
        case 0x1D: return "#NAME?";
        case 0x24: return "#NUM!";
        case 0x2A: return "#N/A";
        default: return "#N/A";
    }
}

// A record's body and the CONTINUE records that carry it on, read as one run of bytes.
// Characters are the exception: where a string's characters cross into the next record,
// that record starts with a fresh flag byte that says how wide the rest of them are.
class Pieces {
public:
    void add(const unsigned char* p, size_t n) { parts_.push_back({p, n}); }

    bool u8(unsigned& v) {
        unsigned char b;
        if (!read(&b, 1)) return false;
        v = b;
        return true;
    }
    bool u16(unsigned& v) {
        unsigned char b[2];
        if (!read(b, 2)) return false;
        v = unsigned(b[0] | (b[1] << 8));
        return true;
    }
    bool u32(uint32_t& v) {
        unsigned char b[4];
        if (!read(b, 4)) return false;
        v = uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
        return true;
    }
    // Moves on by n bytes, or to the end when fewer remain.
    void skip(size_t n) {
        while (n > 0 && part_ < parts_.size()) {
            size_t take = std::min(n, parts_[part_].n - pos_);
            pos_ += take;
            n -= take;
            if (pos_ == parts_[part_].n && part_ + 1 < parts_.size()) {
                ++part_;
                pos_ = 0;
            } else if (take == 0) {
                break;
            }
        }
    }
    bool atEnd() const { return part_ >= parts_.size() || (part_ + 1 == parts_.size() && pos_ >= parts_[part_].n); }

    // A string with a 16-bit (or, when `shortCount`, 8-bit) character count and a flag
    // byte; its formatting runs and phonetic data, when the flags announce them, are
    // skipped. False when the string is cut short.
    bool string(std::string& out, bool shortCount = false) {
        unsigned cch = 0, flags = 0, runs = 0;
        uint32_t ext = 0;
        if (!(shortCount ? u8(cch) : u16(cch)) || !u8(flags)) return false;
        if ((flags & 0x08) && !u16(runs)) return false;
        if ((flags & 0x04) && !u32(ext)) return false;
        if (!chars(cch, flags & 1, out)) return false;
        skip(size_t(runs) * 4);
        skip(ext);
        return true;
    }

private:
    struct Part {
        const unsigned char* p;
        size_t n;
    };

    bool read(unsigned char* out, size_t n) {
        while (n > 0) {
            if (part_ >= parts_.size()) return false;
            if (pos_ == parts_[part_].n) {
                if (part_ + 1 >= parts_.size()) return false;
                ++part_;
                pos_ = 0;
                continue;
            }
            size_t take = std::min(n, parts_[part_].n - pos_);
            std::memcpy(out, parts_[part_].p + pos_, take);
            out += take;
            pos_ += take;
            n -= take;
        }
        return true;
    }

    // Runs of ASCII go over whole; each byte above it becomes two.
    static void appendLatin1(std::string& out, const unsigned char* p, size_t n) {
        for (size_t i = 0; i < n;) {
            size_t ascii = i;
            while (ascii < n && p[ascii] < 0x80) ++ascii;
            out.append(reinterpret_cast<const char*>(p + i), ascii - i);
            if (ascii == n) break;
            const unsigned char c = p[ascii];
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
            i = ascii + 1;
        }
    }

    bool chars(size_t cch, bool wide, std::string& out) {
        out.clear();
        if (cch == 0) return true;
        // Most strings lie within one record.
        if (part_ < parts_.size() && parts_[part_].n - pos_ >= cch * (wide ? 2 : 1)) {
            const unsigned char* p = parts_[part_].p + pos_;
            pos_ += cch * (wide ? 2 : 1);
            if (!wide) {
                out.reserve(cch);
                appendLatin1(out, p, cch);
            } else {
                std::u16string u(cch, u'\0');
                for (size_t i = 0; i < cch; ++i) u[i] = char16_t(p[2 * i] | (p[2 * i + 1] << 8));
                out = utf16ToUtf8(u);
            }
            return true;
        }
        std::u16string u;
        u.reserve(cch);
        while (u.size() < cch) {
            if (part_ >= parts_.size()) return false;
            if (pos_ >= parts_[part_].n) {
                if (part_ + 1 >= parts_.size()) return false;
                ++part_;
                pos_ = 0;
                if (parts_[part_].n == 0) continue;
                wide = parts_[part_].p[0] & 1;
                pos_ = 1;
                continue;
            }
            const unsigned char* p = parts_[part_].p + pos_;
            size_t avail = (parts_[part_].n - pos_) / (wide ? 2 : 1);
            if (avail == 0) return false;  // half a character
            size_t take = std::min(avail, cch - u.size());
            for (size_t i = 0; i < take; ++i) u.push_back(wide ? char16_t(p[2 * i] | (p[2 * i + 1] << 8)) : char16_t(p[i]));
            pos_ += take * (wide ? 2 : 1);
        }
        out = utf16ToUtf8(u);
        return true;
    }

    std::vector<Part> parts_;
    size_t part_ = 0, pos_ = 0;
};

// Reads a whole workbook stream, Excel 97 (BIFF8) or Excel 5.0/95 (BIFF5), into `book`.
// Throws WorkbookError for a damaged or protected workbook.
class BiffReader {
public:
    BiffReader(const std::string& stream, const std::string& name, Biff8Book& book, Biff8Source& source)
        : s_(reinterpret_cast<const unsigned char*>(stream.data())), n_(stream.size()), name_(name), book_(book),
          source_(source) {}

    bool biff8() const { return biff8_; }
    // Whether a save can copy the records of the file: a BIFF8 stream whose string table
    // was read whole and whose sheets each have their own substream.
    bool editable() const { return biff8_ && sstWhole_ && sheetsApart_; }

    void run() {
        size_t pos = 0;
        Rec r;
        if (!next(pos, r) || r.type != 0x0809 || r.len < 4) throw damaged("bad record structure");
        unsigned vers = u16(r.d);
        biff8_ = vers == 0x0600;
        if (!biff8_ && vers != 0x0500) throw damaged("bad record structure");
        std::map<unsigned, std::string> formats;
        std::vector<unsigned> xfFormatIds;
        struct Boundsheet {
            std::string name;
            uint32_t offset;
        };
        std::vector<Boundsheet> boundsheets;
        bool ended = false;
        while (next(pos, r)) {
            if (r.type == 0x000A) {  // the end of the globals
                ended = true;
                source_.globalsEnd = uint32_t(pos);
                break;
            }
            switch (r.type) {
                case 0x002F:  // FILEPASS: everything after it is scrambled
                    throw wb::unreadable("The workbook " + name_ + " is protected by a password.");
                case 0x0022: if (r.len >= 2) book_.date1904 = u16(r.d) != 0; break;
                case 0x0042: if (r.len >= 2) codepage_ = u16(r.d); break;
                case 0x041E:  // FORMAT
                    if (r.len >= 3) {
                        std::string code;
                        if (biff8_) {
                            Pieces p;
                            p.add(r.d + 2, r.len - 2u);
                            p.string(code);
                        } else {
                            code = byteString(r.d + 2, r.len - 2u, 1);
                        }
                        formats[u16(r.d)] = std::move(code);
                    }
                    break;
                case 0x00E0:  // XF
                    ++source_.xfCount;
                    if (r.len >= 4) xfFormatIds.push_back(u16(r.d + 2));
                    break;
                case 0x0085:  // BOUNDSHEET; only worksheets are read, not charts or macro sheets
                    if (r.len >= 8 && r.d[5] == 0) {
                        std::string sheetName;
                        if (biff8_) {
                            Pieces p;
                            p.add(r.d + 6, r.len - 6u);
                            p.string(sheetName, true);
                        } else {
                            sheetName = byteString(r.d + 6, r.len - 6u, 1);
                        }
                        boundsheets.push_back({std::move(sheetName), u32(r.d)});
                    }
                    break;
                case 0x00FC:
                    if (source_.sstAt) sstWhole_ = false;  // two tables
                    source_.sstAt = uint32_t(pos - 4 - r.len);
                    readSst(pos, r);
                    break;
                default: break;
            }
        }
        if (!ended) throw damaged("its records are cut short");
        xfFormat_.reserve(xfFormatIds.size());
        for (unsigned id : xfFormatIds) {
            auto it = formats.find(id);
            xfFormat_.push_back(it != formats.end() ? it->second : builtinNumberFormat(int(id)));
        }
        xfIndex_.assign(xfFormat_.size(), -1);
        for (size_t i = 0; i < boundsheets.size(); ++i)
            for (size_t k = 0; k < i; ++k)
                if (boundsheets[i].offset == boundsheets[k].offset) sheetsApart_ = false;
        for (const auto& bs : boundsheets) {
            Biff8Sheet sheet;
            sheet.name = bs.name;
            readSheet(bs.offset, sheet);
            book_.sheets.push_back(std::move(sheet));
        }
    }

private:
    struct Rec {
        unsigned type = 0, len = 0;
        const unsigned char* d = nullptr;
    };

    bool next(size_t& pos, Rec& r) {
        if (pos + 4 > n_) return false;
        r.type = u16(s_ + pos);
        r.len = u16(s_ + pos + 2);
        if (pos + 4 + r.len > n_) throw damaged("its records are cut short");
        r.d = s_ + pos + 4;
        pos += 4 + size_t(r.len);
        return true;
    }

    // `r` and the CONTINUE records after `pos`.
    Pieces continued(size_t pos, const Rec& r, size_t skipHead) const {
        Pieces p;
        p.add(r.d + skipHead, r.len - skipHead);
        while (pos + 4 <= n_ && u16(s_ + pos) == 0x003C) {
            size_t len = u16(s_ + pos + 2);
            if (pos + 4 + len > n_) break;
            p.add(s_ + pos + 4, len);
            pos += 4 + len;
        }
        return p;
    }

    WorkbookError damaged(const std::string& why) const {
        return wb::unreadable("The workbook " + name_ + " is damaged: " + why + ".");
    }

    // The shared string table: a count of uses, a count of strings, then the strings.
    void readSst(size_t pos, const Rec& r) {
        if (r.len < 8) throw damaged("bad string table");
        Pieces p = continued(pos, r, 8);
        const uint32_t unique = u32(r.d + 4);
        source_.sstUnique = unique;
        sst_.clear();
        sst_.reserve(std::min<size_t>(unique, (n_ - pos) / 3 + 1));
        std::string s;
        // A table that ends early is kept as far as it goes; a cell that names a string
        // past its end is reported then.
        while (sst_.size() < unique && !p.atEnd() && p.string(s)) sst_.push_back(std::move(s));
        if (sst_.size() != unique) sstWhole_ = false;
    }

    // Older workbooks hold single-byte text, Western European by far the most often. Some
    // writers declare UTF-16 instead and store each text that needs it as UTF-16LE, its
    // byte count in place of a character count; single-byte text has no NUL bytes.
    std::string decode8(const unsigned char* p, size_t count) const {
        std::string raw(reinterpret_cast<const char*>(p), count);
        if (codepage_ == 1200 && count % 2 == 0 && raw.find('\0') != std::string::npos) {
            std::u16string u;
            for (size_t i = 0; i + 1 < count; i += 2) u.push_back(char16_t(u16(p + i)));
            return utf16ToUtf8(u);
        }
        return cp1252ToUtf8(raw);
    }
    std::string byteString(const unsigned char* p, size_t avail, int lenBytes) const {
        if (avail < size_t(lenBytes)) return "";
        size_t cch = lenBytes == 1 ? p[0] : u16(p);
        cch = std::min(cch, avail - size_t(lenBytes));
        return decode8(p + lenBytes, cch);
    }
    // The text of a LABEL, RSTRING or STRING record from `skipHead` on.
    std::string cellString(size_t pos, const Rec& r, size_t skipHead) const {
        if (!biff8_) return byteString(r.d + skipHead, r.len - skipHead, 2);
        std::string s;
        Pieces p = continued(pos, r, skipHead);
        p.string(s);
        return s;
    }

    // The number format of XF `xf` as an index into the book's formats.
    uint16_t format(unsigned xf) {
        if (xf >= xfIndex_.size()) return 0;
        int& idx = xfIndex_[xf];
        if (idx < 0) {
            const std::string& code = xfFormat_[xf];
            auto it = std::find(book_.formats.begin(), book_.formats.end(), code);
            idx = int(it - book_.formats.begin());
            if (it == book_.formats.end()) book_.formats.push_back(code);
        }
        return uint16_t(idx);
    }

    // Puts a cell read from `rawLen` bytes at `rawAt` (or a MULRK entry there).
    Biff8Cell* put(Biff8Sheet& sheet, unsigned row, unsigned col, unsigned xf, Biff8Cell cell,
             Biff8Cell::Raw raw = Biff8Cell::Raw::Record, size_t rawAt = 0, size_t rawLen = 0) {
        if (col >= 256) throw damaged("a cell of the sheet \"" + sheet.name + "\" lies beyond its last column");
        cell.format = format(xf);
        cell.xf = uint16_t(xf);
        if (biff8_) {
            cell.raw = raw;
            cell.rawAt = uint32_t(rawAt);
            cell.rawLen = uint32_t(rawLen);
        }
        if (row >= sheet.rows.size()) {
            spend((size_t(row) + 1 - sheet.rows.size()) * sizeof(sheet.rows[0]));
            sheet.rows.resize(size_t(row) + 1);
        }
        auto& cells = sheet.rows[row];
        if (col >= cells.size()) {
            spend((size_t(col) + 1 - cells.size()) * sizeof(Biff8Cell));
            // A row is most often as wide as the one before it: room for that many cells at
            // once spares growing it cell by cell. No more than that row took, so what is
            // held stays within twice what is spent.
            if (cells.capacity() <= col) cells.reserve(std::max(size_t(col) + 1, lastRowWidth_));
            spend(cell.text.size());
            // Cells mostly come left to right: the next one goes straight on the end.
            cells.resize(size_t(col));
            cells.push_back(std::move(cell));
            lastRowWidth_ = cells.size();
            return &cells.back();
        }
        spend(cell.text.size());
        cells[col] = std::move(cell);
        return &cells[col];
    }

    // Cells are held in full rows and texts are copied from the string table, so a few
    // bytes of records can ask for much memory (one cell at the last column of every row,
    // one long text named by every cell, sheets sharing one substream). What a book may
    // take is bounded by what a list of 100,000 records can need.
    void spend(size_t bytes) {
        used_ += bytes;
        if (used_ > kMaxBookBytes)
            throw tooLarge("The workbook " + name_ + " is too large to be read: its cells need more than " +
                                std::to_string(kMaxBookBytes >> 20) + " MB, more than a list of 100,000 records needs.");
    }

    static Biff8Cell number(double v) {
        Biff8Cell c;
        c.kind = Kind::Number;
        c.number = v;
        return c;
    }

    // What the reading of a sheet carries from one record to the next.
    struct SheetRead {
        explicit SheetRead(Biff8Sheet& s) : sheet(s) {}
        Biff8Sheet& sheet;
        // A formula whose text result follows in a STRING record.
        bool pending = false;
        unsigned pendingRow = 0, pendingCol = 0;
        // The cell whose records the next ones may carry on (a formula's shared formula and
        // text result, a text's CONTINUE records).
        Biff8Cell* carried = nullptr;
        std::vector<std::pair<unsigned, uint32_t>> rowRecords;
    };

    // The cells of a worksheet substream, each with the records it came from.
    void readSheet(uint32_t offset, Biff8Sheet& sheet) {
        size_t pos = offset;
        Rec r;
        if (pos >= n_ || !next(pos, r) || r.type != 0x0809 || r.len < 4 || u16(r.d + 2) != 0x0010)
            throw damaged("the sheet \"" + sheet.name + "\" cannot be found");
        sheet.streamAt = offset;
        lastRowWidth_ = 0;
        SheetRead read(sheet);
        int depth = 0;
        while (next(pos, r)) {
            if (r.type == 0x0809) {  // an embedded chart
                ++depth;
                continue;
            }
            if (r.type == 0x000A) {
                if (depth-- == 0) break;
                continue;
            }
            if (depth > 0) continue;
            if (read.carried && (r.type == 0x04BC || r.type == 0x0221 || r.type == 0x0236 || r.type == 0x0207 || r.type == 0x003C)) {
                read.carried->rawLen = uint32_t(pos - read.carried->rawAt);
            } else {
                read.carried = nullptr;
            }
            readCellRecord(read, pos, r);
        }
        keepRowRecords(sheet, read.rowRecords);
    }

    // One record of a sheet that ends at pos.
    void readCellRecord(SheetRead& read, size_t pos, const Rec& r) {
        const size_t at = pos - 4 - r.len;
        const size_t len = pos - at;
        switch (r.type) {
            case 0x0208:  // ROW
                if (r.len >= 16) read.rowRecords.emplace_back(u16(r.d), uint32_t(at));
                break;
            case 0x0201:  // BLANK
            case 0x00BE:  // MULBLANK
            case 0x0203:  // NUMBER
            case 0x027E:  // RK
            case 0x00BD:  // MULRK
                readNumberCell(read.sheet, r, at, len);
                break;
            case 0x00FD:  // LABELSST
            case 0x0204:  // LABEL
            case 0x00D6:  // RSTRING
            case 0x0205:  // BOOLERR
                readTextCell(read, pos, r, at, len);
                break;
            case 0x0006:  // FORMULA: its cached result
                if (r.len >= 14) readFormula(read, r, at, len);
                break;
            case 0x0207:  // STRING: the text of the formula before it
                if (read.pending) {
                    std::string text = cellString(pos, r, 0);
                    spend(text.size());
                    read.sheet.rows[read.pendingRow][read.pendingCol].text = std::move(text);
                    read.pending = false;
                }
                break;
            default: break;
        }
    }

    // Blank and number cells.
    void readNumberCell(Biff8Sheet& sheet, const Rec& r, size_t at, size_t len) {
        const unsigned char* d = r.d;
        switch (r.type) {
            case 0x0201:  // BLANK
                if (r.len >= 6) put(sheet, u16(d), u16(d + 2), u16(d + 4), Biff8Cell{}, Biff8Cell::Raw::Blank);
                break;
            case 0x00BE:  // MULBLANK
                if (r.len >= 6) {
                    unsigned row = u16(d), col = u16(d + 2);
                    for (size_t k = 4; k + 2 <= size_t(r.len) - 2; k += 2, ++col)
                        put(sheet, row, col, u16(d + k), Biff8Cell{}, Biff8Cell::Raw::Blank);
                }
                break;
            case 0x0203:  // NUMBER
                if (r.len >= 14) put(sheet, u16(d), u16(d + 2), u16(d + 4), number(f64(d + 6)), Biff8Cell::Raw::Record, at, len);
                break;
            case 0x027E:  // RK
                if (r.len >= 10) put(sheet, u16(d), u16(d + 2), u16(d + 4), number(rkValue(u32(d + 6))), Biff8Cell::Raw::Record, at, len);
                break;
            case 0x00BD:  // MULRK
                if (r.len >= 6) {
                    unsigned row = u16(d), col = u16(d + 2);
                    for (size_t k = 4; k + 6 <= size_t(r.len) - 2; k += 6, ++col)
                        put(sheet, row, col, u16(d + k), number(rkValue(u32(d + k + 2))), Biff8Cell::Raw::MulRk,
                            at + 4 + k, 6);
                }
                break;
            default: break;
        }
    }

    // Text, boolean and error cells.
    void readTextCell(SheetRead& read, size_t pos, const Rec& r, size_t at, size_t len) {
        const unsigned char* d = r.d;
        switch (r.type) {
            case 0x00FD:  // LABELSST
                if (r.len >= 10) {
                    uint32_t isst = u32(d + 6);
                    if (isst >= sst_.size())
                        throw damaged("a cell of the sheet \"" + read.sheet.name + "\" names a text missing from its string table");
                    Biff8Cell c;
                    c.kind = Kind::Text;
                    c.text = sst_[isst];
                    put(read.sheet, u16(d), u16(d + 2), u16(d + 4), std::move(c), Biff8Cell::Raw::Record, at, len);
                }
                break;
            case 0x0204:  // LABEL
            case 0x00D6:  // RSTRING
                if (r.len >= 8) {
                    Biff8Cell c;
                    c.kind = Kind::Text;
                    c.text = cellString(pos, r, 6);
                    read.carried = put(read.sheet, u16(d), u16(d + 2), u16(d + 4), std::move(c), Biff8Cell::Raw::Record, at, len);
                }
                break;
            case 0x0205:  // BOOLERR
                if (r.len >= 8) {
                    Biff8Cell c;
                    c.kind = d[7] ? Kind::Error : Kind::Bool;
                    c.code = d[6];
                    if (c.kind == Kind::Error) c.text = errorText(d[6]);
                    put(read.sheet, u16(d), u16(d + 2), u16(d + 4), std::move(c), Biff8Cell::Raw::Record, at, len);
                }
                break;
            default: break;
        }
    }

    // A formula cell with its cached result; a text result comes in the next STRING record.
    void readFormula(SheetRead& read, const Rec& r, size_t at, size_t len) {
        const unsigned char* d = r.d;
        const unsigned char* v = d + 6;
        Biff8Cell c;
        read.pending = false;
        if (u16(v + 6) != 0xFFFF) {
            c = number(f64(v));
        } else if (v[0] == 0) {  // a text, in the STRING record that follows
            c.kind = Kind::Text;
            read.pending = true;
            read.pendingRow = u16(d);
            read.pendingCol = u16(d + 2);
        } else if (v[0] == 1) {
            c.kind = Kind::Bool;
            c.code = v[2] ? 1 : 0;
        } else if (v[0] == 2) {
            c.kind = Kind::Error;
            c.code = v[2];
            c.text = errorText(v[2]);
        } else {
            c.kind = Kind::Text;  // an empty text
        }
        read.carried = put(read.sheet, u16(d), u16(d + 2), u16(d + 4), std::move(c), Biff8Cell::Raw::Record, at, len);
    }

    // Rows that hold nothing but their ROW record (a height, a format) are kept too.
    void keepRowRecords(Biff8Sheet& sheet, const std::vector<std::pair<unsigned, uint32_t>>& rowRecords) {
        for (const auto& [row, recordAt] : rowRecords)
            if (row >= sheet.rows.size()) {
                spend((size_t(row) + 1 - sheet.rows.size()) * sizeof(sheet.rows[0]));
                sheet.rows.resize(size_t(row) + 1);
            }
        sheet.rowSources.resize(sheet.rows.size());
        sheet.readRows = sheet.rows.size();
        for (size_t i = 0; i < sheet.rowSources.size(); ++i) sheet.rowSources[i].origin = int32_t(i);
        for (const auto& [row, recordAt] : rowRecords) sheet.rowSources[row].rowRecordAt = recordAt;
    }

    const unsigned char* s_;
    size_t n_;
    const std::string& name_;
    Biff8Book& book_;
    bool biff8_ = true;
    unsigned codepage_ = 1252;
    std::vector<std::string> sst_;
    std::vector<std::string> xfFormat_;  // number format code of each XF
    std::vector<int> xfIndex_;           // ... as an index into book_.formats, once used
    size_t used_ = 0;
    size_t lastRowWidth_ = 0;  // the width of the row last widened
    Biff8Source& source_;
    bool sstWhole_ = true, sheetsApart_ = true;
    static constexpr size_t kMaxBookBytes = size_t(256) << 20;
};

}  // namespace

BiffStreamRead readBiffStream(const std::string& stream, const std::string& name, Biff8Book& book,
                              Biff8Source& source) {
    BiffReader reader(stream, name, book, source);
    reader.run();
    return {reader.biff8(), reader.editable()};
}

}  // namespace common::platform::wb
