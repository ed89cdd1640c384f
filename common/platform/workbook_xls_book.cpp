// .xls: the compound file a workbook stream comes in, and the workbook kept in memory over
// what its records held; a BIFF8 file is saved as an edit of itself, an older one written
// afresh as BIFF8.

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include "common/platform/files.h"
#include "common/platform/workbook_format.h"
#include "common/platform/workbook_internal.h"

namespace common::platform::wb {

namespace {

using Kind = Biff8Cell::Kind;

// The stream that holds the BIFF records of a compound file, if any; `encrypted` tells a
// password-protected .xlsx (a compound file holding an encrypted package).
struct Compound {
    bool opened = false;  // a sound compound file
    bool found = false;   // it has a workbook stream ...
    std::optional<std::string> workbook;  // ... which could be read
    bool encrypted = false;
    std::vector<Biff8Source::Entry> others;  // every other stream and storage, outer first
    // Starts true and is cleared by any child that cannot be opened, is too large or reads short;
    // the constructor then keeps none of the other entries rather than a partial set.
    bool othersRead = true;                   // ... all of them whole
};

// The streams and storages below `dir` other than the workbook, for a save to keep.
void collectOthers(GsfInfile* dir, std::vector<std::string>& path, Compound& out) {
    const int n = gsf_infile_num_children(dir);
    for (int i = 0; i < n; ++i) {
        const char* name = gsf_infile_name_by_index(dir, i);
        if (!name) continue;
        // Only a top-level Workbook or Book is skipped, because readCompound reads that stream
        // itself; a stream of either name inside a storage is kept like any other.
        if (path.empty() && (std::strcmp(name, "Workbook") == 0 || std::strcmp(name, "Book") == 0)) continue;
        GsfInput* child = gsf_infile_child_by_index(dir, i);
        if (!child) {
            out.othersRead = false;
            continue;
        }
        // The name is pushed before recursing and popped afterwards, so each entry's path is its
        // full chain of names from the root, and the caller's path has its old length on return.
        path.push_back(name);
        Biff8Source::Entry e;
        e.path = path;
        // A storage's own entry is pushed before its contents, which gives the outer-first order
        // that `others` promises.
        if (GSF_IS_INFILE(child) && gsf_infile_num_children(GSF_INFILE(child)) >= 0) {
            e.storage = true;
            out.others.push_back(std::move(e));
            collectOthers(GSF_INFILE(child), path, out);
        } else {
            const gsf_off_t size = gsf_input_size(child);
            // A stream of unknown size, or one over 64 << 20 bytes (64 MiB), is not read; a 70 MiB
            // stream, say, is left out and marks the set incomplete.
            if (size < 0 || size > (gsf_off_t(64) << 20)) {
                out.othersRead = false;
            } else {
                e.data.assign(size_t(size), '\0');
                // A zero-length stream is kept with empty data and no read.
                if (size > 0 && !gsf_input_read(child, size_t(size), reinterpret_cast<guint8*>(e.data.data())))
                    out.othersRead = false;
                out.others.push_back(std::move(e));
            }
        }
        path.pop_back();
        g_object_unref(child);
    }
}

Compound readCompound(const std::string& bytes) {
    // gsf_init and the log handlers are set up once per process, even when several threads open
    // workbooks at the same time; the handlers discard every level for both libgsf domains.
    static std::once_flag once;
    std::call_once(once, [] {
        gsf_init();
        // A damaged compound file is reported by the error it causes, not on stderr.
        for (const char* domain : {"libgsf", "libgsf:msole"})
            g_log_set_handler(domain, GLogLevelFlags(G_LOG_LEVEL_MASK), [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    });
    Compound out;
    // FALSE leaves the buffer owned by `bytes`, which stays alive through every read below.
    GsfInput* input = gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()), gsf_off_t(bytes.size()), FALSE);
    if (!input) return out;
    GError* err = nullptr;
    GsfInfile* infile = gsf_infile_msole_new(input, &err);
    // Our reference to the input is released whether or not the compound file opened.
    g_object_unref(input);
    if (!infile) {
        if (err) g_error_free(err);
        return out;
    }
    out.opened = true;
    // "Workbook" is tried first and "Book" only if it is absent, so a file holding both is read
    // from "Workbook".
    GsfInput* stream = gsf_infile_child_by_name(infile, "Workbook");
    if (!stream) stream = gsf_infile_child_by_name(infile, "Book");
    if (stream) {
        out.found = true;
        gsf_off_t size = gsf_input_size(stream);
        // Only sizes from 1 byte up to just under 2^31 are read; an empty or larger stream leaves
        // `workbook` unset with `found` true, which the constructor reports as a stream that
        // cannot be read.
        if (size > 0 && size < (gsf_off_t(1) << 31)) {
            std::string data(size_t(size), '\0');
            if (gsf_input_read(stream, size_t(size), reinterpret_cast<guint8*>(data.data()))) out.workbook = std::move(data);
        }
        g_object_unref(stream);
        std::vector<std::string> path;
        // Other entries are gathered only when there is a workbook stream, since they are kept
        // only for a save.
        collectOthers(infile, path, out);
    } else if (GsfInput* package = gsf_infile_child_by_name(infile, "EncryptedPackage")) {
        out.encrypted = true;
        g_object_unref(package);
    }
    g_object_unref(infile);
    return out;
}

class XlsWorkbook final : public Workbook {
public:
    XlsWorkbook(const std::string& path, const std::string& bytes) : name_(quotedName(path)) {
        Compound compound = readCompound(bytes);
        // The checks go from the most specific cause to the least, so each failure names one
        // reason; an encrypted file is opened but has no workbook stream, so its check must come
        // first.
        if (compound.encrypted) throw wb::unreadable("The workbook " + name_ + " is protected by a password.");
        if (!compound.opened) throw damaged("it is not a complete compound file");
        if (!compound.found)  // another program's document
            throw wb::unreadable("The file " + name_ + " is not an Excel workbook.");
        if (!compound.workbook) throw damaged("its workbook stream cannot be read");
        source_.stream = std::move(*compound.workbook);
        // readBiffStream fills book_ and source_ from the stream and reports whether it was BIFF8
        // and whether it can be saved by editing.
        const BiffStreamRead read = readBiffStream(source_.stream, name_, book_, source_);
        format_ = read.biff8 ? WorkbookFormat::Xls97 : WorkbookFormat::XlsOlder;
        editable_ = read.editable;
        // A workbook written afresh keeps nothing of the file: an older one's summary, for
        // one, names a code page its new records do not use.
        if (!editable_) source_.stream.clear();
        else if (compound.othersRead) source_.others = std::move(compound.others);
        if (book_.sheets.empty()) throw wb::unreadable("The workbook " + name_ + " has no sheets.");
        // One cache entry per sheet, all invalid until first asked for.
        used_.assign(book_.sheets.size(), {});
    }

    WorkbookFormat format() const override { return format_; }
    int sheetCount() const override { return int(book_.sheets.size()); }
    // Callers number sheets from 1, while active_ holds a 0-based index.
    void setActiveSheet(int sheet) override {
        if (sheet < 1 || sheet > sheetCount())
            throw WorkbookError("The workbook " + name_ + " has no sheet " + std::to_string(sheet) + ".");
        active_ = sheet - 1;
    }
    int activeSheet() const override { return active_ + 1; }
    std::string activeSheetName() const override { return sheet().name; }

    int rowCount() const override { return used().rows; }
    int colCount() const override { return used().cols; }

    // Scans upward from the last stored row, looking only at the first `cols` columns, and returns
    // the first row whose shown text is not empty; it returns 0 when there is no such row or
    // `cols` is 0 or less.
    int lastRowWithText(int cols) const override {
        const auto& rows = sheet().rows;
        for (size_t r = rows.size(); r-- > 0;)
            for (size_t c = 0; c < rows[r].size() && int(c) < cols; ++c)
                if (!cellText(int(r + 1), int(c + 1)).empty()) return int(r + 1);
        return 0;
    }

    std::string cellText(int row, int col) const override {
        const Biff8Cell* c = cell(row, col);
        if (!c) return "";
        switch (c->kind) {
            case Kind::Text: return c->text;
            // A number is shown through the format its cell names in book_.formats, with the
            // workbook's 1904 date flag.
            case Kind::Number: return formatNumber(c->number, book_.formats[c->format], book_.date1904);
            case Kind::Bool: return c->code ? "TRUE" : "FALSE";
            case Kind::Error: return c->text;
            case Kind::Empty: break;
        }
        return "";
    }

    void setCellText(int row, int col, const std::string& text) override {
        // The bounds are 1048576 rows and 256 columns.
        if (row < 1 || row > 1048576 || col < 1 || col > 256)
            throw WorkbookError("The cell at row " + std::to_string(row) + ", column " + std::to_string(col) +
                                " is outside the sheet.");
        auto& rows = sheet().rows;
        // Clearing a cell past the stored rows or columns adds nothing; with 10 rows stored,
        // setCellText(12, 1, "") returns without growing the sheet.
        if (text.empty() && size_t(row) > rows.size()) return;
        if (size_t(row) > rows.size()) resizeRows(size_t(row));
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
        c.raw = Biff8Cell::Raw::None;  // keeps its format record
        changed();
    }

    void deleteRows(int first, int last) override {
        if (first < 1 || last < first)
            throw WorkbookError("Rows " + std::to_string(first) + " to " + std::to_string(last) +
                                " cannot be deleted.");
        auto& rows = sheet().rows;
        auto& sources = sheet().rowSources;
        // Rows past the stored ones are ignored: with 5 rows stored, deleting 4 to 9 erases rows 4
        // and 5. If `first` is past the end nothing is erased, but the sheet is still marked
        // edited.
        if (size_t(first) <= rows.size()) {
            const std::ptrdiff_t end = std::min<std::ptrdiff_t>(last, std::ptrdiff_t(rows.size()));
            rows.erase(rows.begin() + (first - 1), rows.begin() + end);
            // rowSources is kept the same length as rows and erased in step with it.
            sources.erase(sources.begin() + (first - 1), sources.begin() + end);
        }
        changed();
    }

    void insertRowCopies(int source, int before, int count) override {
        if (source < 1 || before < 1 || count < 0 || before > 1048576)
            throw WorkbookError("Row " + std::to_string(source) + " cannot be copied before row " +
                                std::to_string(before) + ".");
        if (count == 0) return;
        auto& rows = sheet().rows;
        const bool inside = size_t(source) <= rows.size();
        // The source row and its origin are copied before inserting, since the insert may move the
        // row being read; a source past the end copies an empty row.
        std::vector<Biff8Cell> copy = inside ? rows[size_t(source - 1)] : std::vector<Biff8Cell>{};
        const Biff8RowSource from = inside ? sheet().rowSources[size_t(source - 1)] : Biff8RowSource{};
        // Inserting past the end first pads with new rows, unless the copy is empty. Example: with
        // 3 rows, insertRowCopies(2, 6, 2) pads to 5 rows, then inserts two copies at positions 6
        // and 7.
        if (size_t(before - 1) > rows.size()) {
            if (copy.empty()) return;
            resizeRows(size_t(before - 1));
        }
        rows.insert(rows.begin() + (before - 1), size_t(count), copy);
        auto& sources = sheet().rowSources;
        sources.insert(sources.begin() + (before - 1), size_t(count), from);
        changed();
    }

    using Workbook::save;
    void save(const std::string& path, ListHold* hold) override {
        // The active sheet is stored in the book so that the saved file opens on it.
        book_.activeSheet = active_;
        // An editable file is saved as an edit of its own stream; if the edit comes back empty,
        // the book is written afresh, and then none of the other streams are kept.
        std::string stream = editable_ ? editBiff8Stream(book_, source_) : "";
        std::string bytes = stream.empty() ? wrapInCompoundFile(writeBiff8Stream(book_))
                                           : wrapInCompoundFile(stream, source_.others);
        try {
            writeFileAtomic(path, bytes, hold);
        } catch (const FileError& e) {
            // File errors are passed on as WorkbookError with the same message and cause.
            throw WorkbookError(e.what(), e.cause());
        }
    }

private:
    struct Used {
        bool valid = false;
        int rows = 0, cols = 0;
    };

    WorkbookError damaged(const std::string& why) const {
        return wb::unreadable("The workbook " + name_ + " is damaged: " + why + ".");
    }

    Biff8Sheet& sheet() { return book_.sheets[size_t(active_)]; }
    const Biff8Sheet& sheet() const { return book_.sheets[size_t(active_)]; }

    const Biff8Cell* cell(int row, int col) const {
        const auto& rows = sheet().rows;
        if (row < 1 || col < 1 || size_t(row) > rows.size()) return nullptr;
        const auto& cells = rows[size_t(row - 1)];
        return size_t(col) <= cells.size() ? &cells[size_t(col - 1)] : nullptr;
    }

    // Finds the last row holding a non-empty cell and the widest such column over all rows. For
    // example, if row 3's last filled cell is in column 5 and row 7's is in column 2, the result
    // is 7 rows and 5 columns. The result is cached per sheet until changed() runs.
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

    void changed() {
        used_[size_t(active_)].valid = false;
        // The edited flag is cleared nowhere here, so once any edit runs on a sheet, it stays
        // marked edited.
        sheet().edited = true;
    }

    // Rows added at the end are new: they come from no row of the file.
    void resizeRows(size_t count) {
        sheet().rows.resize(count);
        // rowSources grows with rows, so the two stay the same length.
        sheet().rowSources.resize(count);
    }

    std::string name_;
    WorkbookFormat format_ = WorkbookFormat::Xls97;
    Biff8Book book_;
    Biff8Source source_;
    bool editable_ = false;
    // Mutable so that const getters can fill the cache.
    mutable std::vector<Used> used_;
    int active_ = 0;
};

}  // namespace

std::unique_ptr<Workbook> openXls(const std::string& path, std::string bytes) {
    // Any failure to read the workbook comes out of the constructor as a WorkbookError, so no
    // object is returned for an unreadable file.
    return std::make_unique<XlsWorkbook>(path, bytes);
}

}  // namespace common::platform::wb
