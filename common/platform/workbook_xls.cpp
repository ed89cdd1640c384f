// .xls: cells and sheets come from libfreexl; a pass over the BIFF records adds what
// freexl does not report (the number format of each number, booleans, errors and the
// cached results of formulas). The workbook is kept in memory and saved as BIFF8.

#include <freexl.h>
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

#include "common/platform/files.h"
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

// The stream that holds the BIFF records of a compound file, if any; `encrypted` tells a
// password-protected .xlsx (a compound file holding an encrypted package).
struct Compound {
    bool opened = false;  // a sound compound file
    std::optional<std::string> workbook;
    bool encrypted = false;
};

Compound readCompound(const std::string& bytes) {
    static std::once_flag once;
    std::call_once(once, [] {
        gsf_init();
        // A damaged compound file is reported by the error it causes, not on stderr.
        for (const char* domain : {"libgsf", "libgsf:msole"})
            g_log_set_handler(domain, GLogLevelFlags(G_LOG_LEVEL_MASK), [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    });
    Compound out;
    GsfInput* input = gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()), gsf_off_t(bytes.size()), FALSE);
    if (!input) return out;
    GError* err = nullptr;
    GsfInfile* infile = gsf_infile_msole_new(input, &err);
    g_object_unref(input);
    if (!infile) {
        if (err) g_error_free(err);
        return out;
    }
    out.opened = true;
    GsfInput* stream = gsf_infile_child_by_name(infile, "Workbook");
    if (!stream) stream = gsf_infile_child_by_name(infile, "Book");
    if (stream) {
        gsf_off_t size = gsf_input_size(stream);
        if (size > 0 && size < (gsf_off_t(1) << 31)) {
            std::string data(size_t(size), '\0');
            if (gsf_input_read(stream, size_t(size), reinterpret_cast<guint8*>(data.data()))) out.workbook = std::move(data);
        }
        g_object_unref(stream);
    } else if (GsfInput* package = gsf_infile_child_by_name(infile, "EncryptedPackage")) {
        out.encrypted = true;
        g_object_unref(package);
    }
    g_object_unref(infile);
    return out;
}

// What the record pass finds.
struct ScannedCell {
    int row, col;
    Biff8Cell cell;
};
struct ScannedSheet {
    std::string name;
    std::vector<ScannedCell> cells;
};
struct Scan {
    bool biff8 = true;
    bool encrypted = false;
    bool date1904 = false;
    std::vector<std::string> xfFormats;  // number format code of each XF
    std::vector<ScannedSheet> sheets;    // worksheets, in order
};

class RecordPass {
public:
    explicit RecordPass(const std::string& stream) : s_(reinterpret_cast<const unsigned char*>(stream.data())), n_(stream.size()) {}

    std::optional<Scan> run() {
        Scan scan;
        std::map<int, std::string> formats;
        std::vector<int> xfFormatIds;
        std::vector<std::pair<std::string, uint32_t>> boundsheets;
        size_t pos = 0;
        uint16_t type, len;
        const unsigned char* d;
        if (!next(pos, type, len, d) || type != 0x0809 || len < 2) return std::nullopt;
        uint16_t vers = u16(d);
        biff8_ = vers == 0x0600;
        if (!biff8_ && vers != 0x0500) return std::nullopt;
        scan.biff8 = biff8_;
        while (next(pos, type, len, d)) {
            if (type == 0x000A) break;  // end of the globals
            switch (type) {
                case 0x0022: if (len >= 2) scan.date1904 = u16(d) != 0; break;
                case 0x002F: scan.encrypted = true; break;
                case 0x0042: if (len >= 2) codepage_ = u16(d); break;
                case 0x041E:
                    if (len >= 3) formats[u16(d)] = biff8_ ? unicodeString(d + 2, len - 2, true) : byteString(d + 2, len - 2, 1);
                    break;
                case 0x00E0: if (len >= 4) xfFormatIds.push_back(u16(d + 2)); break;
                case 0x0085:
                    if (len >= 8 && d[5] == 0)  // a worksheet
                        boundsheets.emplace_back(biff8_ ? shortUnicodeString(d + 6, len - 6) : byteString(d + 6, len - 6, 1), u32(d));
                    break;
                default: break;
            }
        }
        for (int id : xfFormatIds) {
            auto it = formats.find(id);
            scan.xfFormats.push_back(it != formats.end() ? it->second : builtinNumberFormat(id));
        }
        for (const auto& [name, offset] : boundsheets) {
            ScannedSheet sheet;
            sheet.name = name;
            scanSheet(offset, sheet);
            scan.sheets.push_back(std::move(sheet));
        }
        return scan;
    }

private:
    bool next(size_t& pos, uint16_t& type, uint16_t& len, const unsigned char*& data) const {
        if (pos + 4 > n_) return false;
        type = u16(s_ + pos);
        len = u16(s_ + pos + 2);
        if (pos + 4 + len > n_) return false;
        data = s_ + pos + 4;
        pos += 4 + size_t(len);
        return true;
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
    static std::string chars(const unsigned char* p, size_t avail, size_t cch, bool wide) {
        if (wide) {
            cch = std::min(cch, avail / 2);
            std::u16string u;
            for (size_t i = 0; i < cch; ++i) u.push_back(char16_t(u16(p + 2 * i)));
            return utf16ToUtf8(u);
        }
        cch = std::min(cch, avail);
        std::u16string u(p, p + cch);
        return utf16ToUtf8(u);
    }
    // XLUnicodeString: a 16-bit count (or 8-bit when `longCount` is false), flags, chars.
    static std::string unicodeString(const unsigned char* p, size_t avail, bool longCount) {
        size_t head = longCount ? 3 : 2;
        if (avail < head) return "";
        size_t cch = longCount ? u16(p) : p[0];
        bool wide = p[head - 1] & 1;
        return chars(p + head, avail - head, cch, wide);
    }
    static std::string shortUnicodeString(const unsigned char* p, size_t avail) { return unicodeString(p, avail, false); }

    // The cells of a worksheet substream; each cell's `format` holds its XF index, which
    // the caller turns into a number format.
    void scanSheet(uint32_t offset, ScannedSheet& sheet) {
        size_t pos = offset;
        uint16_t type, len;
        const unsigned char* d;
        if (!next(pos, type, len, d) || type != 0x0809) return;
        int depth = 0;
        bool pendingString = false;  // a formula whose text follows
        auto add = [&](int row, int col, unsigned xf, Biff8Cell cell) {
            cell.format = uint16_t(xf);
            sheet.cells.push_back({row, col, std::move(cell)});
        };
        while (next(pos, type, len, d)) {
            if (type == 0x0809) { ++depth; continue; }
            if (type == 0x000A) {
                if (depth-- == 0) break;
                continue;
            }
            if (depth > 0) continue;  // an embedded chart
            switch (type) {
                case 0x0203:  // NUMBER
                    if (len >= 14) {
                        Biff8Cell c;
                        c.kind = Kind::Number;
                        c.number = f64(d + 6);
                        add(u16(d), u16(d + 2), u16(d + 4), c);
                    }
                    break;
                case 0x027E:  // RK
                    if (len >= 10) {
                        Biff8Cell c;
                        c.kind = Kind::Number;
                        c.number = rkValue(u32(d + 6));
                        add(u16(d), u16(d + 2), u16(d + 4), c);
                    }
                    break;
                case 0x00BD:  // MULRK
                    if (len >= 6) {
                        int row = u16(d), col = u16(d + 2);
                        for (size_t k = 4; k + 6 <= size_t(len) - 2; k += 6, ++col) {
                            Biff8Cell c;
                            c.kind = Kind::Number;
                            c.number = rkValue(u32(d + k + 2));
                            add(row, col, u16(d + k), c);
                        }
                    }
                    break;
                case 0x0204:  // LABEL
                case 0x00D6:  // RSTRING
                    if (len >= 8) {
                        Biff8Cell c;
                        c.kind = Kind::Text;
                        c.text = biff8_ ? unicodeString(d + 6, len - 6, true) : byteString(d + 6, len - 6, 2);
                        add(u16(d), u16(d + 2), u16(d + 4), c);
                    }
                    break;
                case 0x0205:  // BOOLERR
                    if (len >= 8) {
                        Biff8Cell c;
                        c.kind = d[7] ? Kind::Error : Kind::Bool;
                        c.code = d[6];
                        if (c.kind == Kind::Error) c.text = errorText(d[6]);
                        add(u16(d), u16(d + 2), u16(d + 4), c);
                    }
                    break;
                case 0x0006:  // FORMULA: its cached result
                    if (len >= 14) {
                        int row = u16(d), col = u16(d + 2);
                        unsigned xf = u16(d + 4);
                        const unsigned char* r = d + 6;
                        Biff8Cell c;
                        if (u16(r + 6) != 0xFFFF) {
                            c.kind = Kind::Number;
                            c.number = f64(r);
                        } else if (r[0] == 0) {
                            pendingString = true;
                            c.kind = Kind::Text;
                        } else if (r[0] == 1) {
                            c.kind = Kind::Bool;
                            c.code = r[2] ? 1 : 0;
                        } else if (r[0] == 2) {
                            c.kind = Kind::Error;
                            c.code = r[2];
                            c.text = errorText(r[2]);
                        } else {
                            c.kind = Kind::Text;  // an empty text
                        }
                        add(row, col, xf, c);
                    }
                    break;
                case 0x0207:  // STRING: the text of the formula before it
                    if (pendingString && !sheet.cells.empty()) {
                        sheet.cells.back().cell.text = biff8_ ? unicodeString(d, len, true) : byteString(d, len, 2);
                        pendingString = false;
                    }
                    break;
                default: break;
            }
        }
    }

    const unsigned char* s_;
    size_t n_;
    bool biff8_ = true;
    unsigned codepage_ = 1252;
};

std::string freexlError(int code) {
    switch (code) {
        case FREEXL_INSUFFICIENT_MEMORY: return "out of memory";
        case FREEXL_FILE_NOT_FOUND: return "file not found";
        case FREEXL_BIFF_WORKBOOK_NOT_FOUND: return "it holds no workbook";
        case FREEXL_BIFF_INVALID_BOF: return "bad record structure";
        case FREEXL_BIFF_INVALID_SST: return "bad string table";
        case FREEXL_CRAFTED_FILE: return "the file is corrupt";
        default: return "error " + std::to_string(code);
    }
}

class XlsWorkbook final : public Workbook {
public:
    XlsWorkbook(const std::string& path, const std::string& bytes) : name_(quotedName(path)) {
        Compound compound = readCompound(bytes);
        std::optional<Scan> scan;
        if (compound.workbook) scan = RecordPass(*compound.workbook).run();
        if ((scan && scan->encrypted) || compound.encrypted)
            throw WorkbookError("The workbook " + name_ + " is protected by a password.");
        if (compound.opened && !compound.workbook)  // another program's document
            throw WorkbookError("The file " + name_ + " is not an Excel workbook.");
        if (scan && !scan->biff8) {
            // freexl does not take Excel 5.0/95 workbooks; their text cells are plain
            // LABEL records, which the record pass reads.
            format_ = WorkbookFormat::XlsOlder;
            book_.date1904 = scan->date1904;
            for (auto& scanned : scan->sheets) {
                Biff8Sheet sheet;
                sheet.name = scanned.name;
                overlay(sheet, scanned, scan->xfFormats);
                book_.sheets.push_back(std::move(sheet));
            }
        } else {
            readWithFreexl(path, scan);
        }
        if (book_.sheets.empty()) throw WorkbookError("The workbook " + name_ + " has no sheets.");
        used_.assign(book_.sheets.size(), {});
    }

    WorkbookFormat format() const override { return format_; }
    int sheetCount() const override { return int(book_.sheets.size()); }
    void setActiveSheet(int sheet) override {
        if (sheet < 1 || sheet > sheetCount())
            throw WorkbookError("The workbook " + name_ + " has no sheet " + std::to_string(sheet) + ".");
        active_ = sheet - 1;
    }
    int activeSheet() const override { return active_ + 1; }
    std::string activeSheetName() const override { return sheet().name; }

    int rowCount() const override { return used().rows; }
    int colCount() const override { return used().cols; }

    std::string cellText(int row, int col) const override {
        const Biff8Cell* c = cell(row, col);
        if (!c) return "";
        switch (c->kind) {
            case Kind::Text: return c->text;
            case Kind::Number: return formatNumber(c->number, book_.formats[c->format], book_.date1904);
            case Kind::Bool: return c->code ? "TRUE" : "FALSE";
            case Kind::Error: return c->text;
            case Kind::Empty: break;
        }
        return "";
    }

    void setCellText(int row, int col, const std::string& text) override {
        if (row < 1 || row > 1048576 || col < 1 || col > 256)
            throw WorkbookError("The cell at row " + std::to_string(row) + ", column " + std::to_string(col) +
                                " is outside the sheet.");
        auto& rows = sheet().rows;
        if (text.empty() && size_t(row) > rows.size()) return;
        if (size_t(row) > rows.size()) rows.resize(size_t(row));
        auto& cells = rows[size_t(row - 1)];
        if (size_t(col) > cells.size()) {
            if (text.empty()) return;
            cells.resize(size_t(col));
        }
        Biff8Cell& c = cells[size_t(col - 1)];
        c.kind = text.empty() ? Kind::Empty : Kind::Text;
        c.text = text;
        c.code = 0;
        c.number = 0;
        changed();
    }

    void deleteRows(int first, int last) override {
        if (first < 1 || last < first)
            throw WorkbookError("Rows " + std::to_string(first) + " to " + std::to_string(last) +
                                " cannot be deleted.");
        auto& rows = sheet().rows;
        if (size_t(first) <= rows.size())
            rows.erase(rows.begin() + (first - 1), rows.begin() + std::min<std::ptrdiff_t>(last, std::ptrdiff_t(rows.size())));
        changed();
    }

    void insertRowCopies(int source, int before, int count) override {
        if (source < 1 || before < 1 || count < 0 || before > 1048576)
            throw WorkbookError("Row " + std::to_string(source) + " cannot be copied before row " +
                                std::to_string(before) + ".");
        if (count == 0) return;
        auto& rows = sheet().rows;
        std::vector<Biff8Cell> copy = size_t(source) <= rows.size() ? rows[size_t(source - 1)] : std::vector<Biff8Cell>{};
        if (size_t(before - 1) > rows.size()) {
            if (copy.empty()) return;
            rows.resize(size_t(before - 1));
        }
        rows.insert(rows.begin() + (before - 1), size_t(count), copy);
        changed();
    }

    void save(const std::string& path) override {
        book_.activeSheet = active_;
        std::string bytes = wrapInCompoundFile(writeBiff8Stream(book_));
        try {
            writeFileAtomic(path, bytes);
        } catch (const FileError& e) {
            throw WorkbookError(e.what());
        }
    }

private:
    void readWithFreexl(const std::string& path, std::optional<Scan>& scan) {
        const void* h = nullptr;
        int rc = freexl_open(path.c_str(), &h);
        struct Closer {
            const void* h;
            ~Closer() {
                if (h) freexl_close(h);
            }
        } closer{h};
        if (rc != FREEXL_OK || !h) throw damaged(freexlError(rc == FREEXL_OK ? FREEXL_BIFF_WORKBOOK_NOT_FOUND : rc));
        unsigned int info = 0;
        if (freexl_get_info(h, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
            throw WorkbookError("The workbook " + name_ + " is protected by a password.");
        if (freexl_get_info(h, FREEXL_BIFF_VERSION, &info) != FREEXL_OK) throw damaged("its version is unknown");
        format_ = info == FREEXL_BIFF_VER_8 ? WorkbookFormat::Xls97 : WorkbookFormat::XlsOlder;
        if (freexl_get_info(h, FREEXL_BIFF_DATEMODE, &info) == FREEXL_OK) book_.date1904 = info == FREEXL_BIFF_DATEMODE_1904;
        unsigned int sheets = 0;
        if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK) throw damaged("its sheets cannot be listed");
        if (scan && scan->sheets.size() != sheets) scan.reset();
        if (scan) book_.date1904 = scan->date1904;

        for (unsigned short i = 0; i < sheets; ++i) {
            Biff8Sheet sheet;
            const char* name = nullptr;
            if (freexl_get_worksheet_name(h, i, &name) != FREEXL_OK || freexl_select_active_worksheet(h, i) != FREEXL_OK)
                throw damaged("its sheet " + std::to_string(i + 1) + " cannot be read");
            sheet.name = name ? name : "";
            unsigned int rows = 0;
            unsigned short cols = 0;
            if (freexl_worksheet_dimensions(h, &rows, &cols) != FREEXL_OK) throw damaged("bad sheet dimensions");
            for (unsigned int r = 0; r < rows; ++r) {
                for (unsigned short c = 0; c < cols; ++c) {
                    FreeXL_CellValue v;
                    if (freexl_get_cell_value(h, r, c, &v) != FREEXL_OK) continue;
                    Biff8Cell cell = fromFreexl(v);
                    if (cell.kind != Kind::Empty) place(sheet, int(r), int(c), std::move(cell));
                }
            }
            if (scan) overlay(sheet, scan->sheets[i], scan->xfFormats);
            book_.sheets.push_back(std::move(sheet));
        }
    }

    struct Used {
        bool valid = false;
        int rows = 0, cols = 0;
    };

    WorkbookError damaged(const std::string& why) const {
        return WorkbookError("The workbook " + name_ + " is damaged: " + why + ".");
    }

    Biff8Sheet& sheet() { return book_.sheets[size_t(active_)]; }
    const Biff8Sheet& sheet() const { return book_.sheets[size_t(active_)]; }

    const Biff8Cell* cell(int row, int col) const {
        const auto& rows = sheet().rows;
        if (row < 1 || col < 1 || size_t(row) > rows.size()) return nullptr;
        const auto& cells = rows[size_t(row - 1)];
        return size_t(col) <= cells.size() ? &cells[size_t(col - 1)] : nullptr;
    }

    const Used& used() const {
        Used& u = used_[size_t(active_)];
        if (u.valid) return u;
        u = Used{true, 0, 0};
        const auto& rows = sheet().rows;
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                if (rows[r][c].kind != Kind::Empty) {
                    u.rows = int(r + 1);
                    u.cols = std::max(u.cols, int(c + 1));
                }
        return u;
    }

    void changed() { used_[size_t(active_)].valid = false; }

    static void place(Biff8Sheet& sheet, int row, int col, Biff8Cell cell) {
        if (size_t(row) >= sheet.rows.size()) sheet.rows.resize(size_t(row) + 1);
        auto& cells = sheet.rows[size_t(row)];
        if (size_t(col) >= cells.size()) cells.resize(size_t(col) + 1);
        cells[size_t(col)] = std::move(cell);
    }

    Biff8Cell fromFreexl(const FreeXL_CellValue& v) {
        Biff8Cell c;
        switch (v.type) {
            case FREEXL_CELL_INT:
                c.kind = Kind::Number;
                c.number = v.value.int_value;
                break;
            case FREEXL_CELL_DOUBLE:
                c.kind = Kind::Number;
                c.number = v.value.double_value;
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                c.kind = Kind::Text;
                c.text = v.value.text_value ? v.value.text_value : "";
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME: {
                // Replaced by the record pass when it ran; else kept as the date it names.
                int y = 1899, mo = 12, d = 30, hh = 0, mi = 0, ss = 0;
                const char* t = v.value.text_value ? v.value.text_value : "";
                if (v.type == FREEXL_CELL_TIME)
                    std::sscanf(t, "%d:%d:%d", &hh, &mi, &ss);
                else
                    std::sscanf(t, "%d-%d-%d %d:%d:%d", &y, &mo, &d, &hh, &mi, &ss);
                c.kind = Kind::Number;
                c.number = v.type == FREEXL_CELL_TIME ? (hh * 3600 + mi * 60 + ss) / 86400.0
                                                      : serialFromDate(y, mo, d, hh, mi, ss) - (book_.date1904 ? 1462 : 0);
                c.format = internFormat(v.type == FREEXL_CELL_DATE ? "m/d/yyyy"
                                        : v.type == FREEXL_CELL_TIME ? "h:mm:ss" : "m/d/yyyy h:mm");
                break;
            }
            default: break;
        }
        return c;
    }

    uint16_t internFormat(const std::string& code) {
        auto it = std::find(book_.formats.begin(), book_.formats.end(), code);
        if (it != book_.formats.end()) return uint16_t(it - book_.formats.begin());
        book_.formats.push_back(code);
        return uint16_t(book_.formats.size() - 1);
    }

    // The values of the record pass replace what freexl made of the same cells.
    void overlay(Biff8Sheet& sheet, ScannedSheet& scanned, const std::vector<std::string>& xfFormats) {
        for (auto& sc : scanned.cells) {
            Biff8Cell c = std::move(sc.cell);
            unsigned xf = c.format;
            c.format = xf < xfFormats.size() ? internFormat(xfFormats[xf]) : 0;
            if (c.kind == Kind::Text && c.text.empty()) {
                // A formula's text: freexl's reading, when it has one, is as good.
                if (const Biff8Cell* old = sc.row < int(sheet.rows.size()) && sc.col < int(sheet.rows[size_t(sc.row)].size())
                                               ? &sheet.rows[size_t(sc.row)][size_t(sc.col)] : nullptr;
                    old && old->kind == Kind::Text)
                    continue;
            }
            place(sheet, sc.row, sc.col, std::move(c));
        }
    }

    std::string name_;
    WorkbookFormat format_ = WorkbookFormat::Xls97;
    Biff8Book book_;
    mutable std::vector<Used> used_;
    int active_ = 0;
};

}  // namespace

std::unique_ptr<Workbook> openXls(const std::string& path, std::string bytes) {
    return std::make_unique<XlsWorkbook>(path, bytes);
}

}  // namespace common::platform::wb
