// .xlsx: a zip of XML parts, as a workbook that is read and edited. A sheet is scanned as it
// unpacks into compact cell columns; the small parts are read as trees. An edited sheet is
// written again from its own bytes, rows in their new order with only the changed cells
// rewritten, and every other part is copied from the original archive untouched.

#include <algorithm>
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
#include "common/platform/workbook_xlsx_sheet_reader.h"
#include "common/platform/workbook_xlsx_strings.h"
#include "common/platform/workbook_xlsx_styles.h"
#include "common/platform/xml_scan.h"
#include "common/platform/zip_rewrite.h"

namespace common::platform::wb {

namespace {

using namespace xlsx;

// Returns the namespace prefix of an element's name with its colon, e.g. "x:" for "x:worksheet",
// or an empty string for an unprefixed name.
std::string prefixOf(pugi::xml_node n) {
    const char* colon = std::strchr(n.name(), ':');
    return colon ? std::string(n.name(), size_t(colon - n.name() + 1)) : std::string();
}

// The value of the attribute whose local name is `local` and that carries a prefix
// (the relationship id "r:id", whatever the prefix is called).
const char* prefixedAttribute(pugi::xml_node n, std::string_view local) {
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
        const char* colon = std::strchr(a.name(), ':');
        // A namespace declaration such as "xmlns:id" would also match the local name, so names
        // starting with "xmlns" are passed over; an unprefixed "id" has no colon and is never
        // taken.
        if (colon && std::string_view(colon + 1) == local && std::strncmp(a.name(), "xmlns", 5) != 0)
            return a.value();
    }
    return "";
}

// The workbook over the archive bytes kept in zipBytes_. Each sheet's values are read on first use
// into a ReadSheet. Its first edit builds an EditSheet whose rows point back at read rows by
// origin and carry cell edits. Save puts the rewritten parts into a new archive, which then
// replaces zipBytes_. Every public read checks the edit model first and falls back to the values
// as read.
class XlsxWorkbook final : public Workbook {
public:
    // The package structure is read at once, so a file that is not a workbook throws here; no
    // sheet part is parsed yet.
    XlsxWorkbook(const std::string& path, std::string bytes)
        : name_(quotedName(path)), zipBytes_(std::move(bytes)) {
        ZipReader zip(zipBytes_, name_);
        loadWorkbook(zip);
    }

    WorkbookFormat format() const override { return WorkbookFormat::Xlsx; }
    int sheetCount() const override { return int(sheets_.size()); }

    // Callers number sheets from 1, while active_ counts from 0.
    void setActiveSheet(int sheet) override {
        if (sheet < 1 || sheet > sheetCount())
            throw WorkbookError("The workbook " + name_ + " has no sheet " + std::to_string(sheet) + ".");
        active_ = sheet - 1;
    }
    int activeSheet() const override { return active_ + 1; }
    std::string activeSheetName() const override { return sheets_[size_t(active_)].name; }

    // Returns 0 for a sheet without cells. Once the sheet is edited, the count comes from the
    // cached used range of the edit model, since rows may have moved, been added or been cleared.
    int rowCount() const override {
        const ReadSheet* r = readSheet();
        if (!r) return 0;
        if (const EditSheet* e = editSheet()) return usedRange(*e, *r).first;
        return r->usedRows;
    }
    // Same as rowCount, for the last used column.
    int colCount() const override {
        const ReadSheet* r = readSheet();
        if (!r) return 0;
        if (const EditSheet* e = editSheet()) return usedRange(*e, *r).second;
        return r->usedCols;
    }

    // Scans rows from the bottom up and returns the number of the first one holding non-empty text
    // in a column no greater than `cols`, or 0 when none does; a cell past `cols` does not count.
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
        // Rows as read are in ascending order, and each one's cells lie at indices [rows[i].first,
        // end(i)) of cells.
        for (size_t i = r->rows.size(); i-- > 0;)
            for (std::uint32_t k = r->rows[i].first; k < r->end(i); ++k)
                if (r->cells[k].col <= cols && !textOf(*r, r->cells[k]).empty()) return r->rows[i].row;
        return 0;
    }

    // An edit on the cell wins, and a cleared edit reads as empty.
    std::string cellText(int row, int col) const override {
        const ReadSheet* rs = readSheet();
        if (!rs) return "";
        if (const EditSheet* e = editSheet()) {
            const EditRow* r = findRow(*e, row);
            if (!r) return "";
            if (const CellEdit* ed = findEdit(*r, col))
                return ed->clear ? std::string() : std::string(editText(*e, *ed));
            // A row with no origin was added by an edit and has no cells as read.
            if (r->origin < 0) return "";
            // The row as read is looked up by its old number: a row read as 5 that now sits at 3
            // after a reorder still finds its cells under 5.
            const ReadCell* c = rs->find(rs->spans[size_t(r->origin)].row, col);
            return c ? textOf(*rs, *c) : std::string();
        }
        const ReadCell* c = rs->find(row, col);
        return c ? textOf(*rs, *c) : std::string();
    }

    // The text is recorded as an edit on the row, and the row is made without an origin if it is
    // missing. Empty text clears the cell instead.
    void setCellText(int row, int col, const std::string& text) override {
        if (row < 1 || row > kMaxRows || col < 1 || col > kMaxCols)
            throw WorkbookError("The cell at row " + std::to_string(row) + ", column " + std::to_string(col) +
                                " is outside the sheet.");
        EditSheet& e = writableSheet();
        e.dirty = true;
        e.rangeValid = false;
        auto it = e.rows.begin() + std::ptrdiff_t(lowerRow(e.rows, row));
        if (it == e.rows.end() || it->row != row) {
            // Clearing a cell in a row that holds nothing creates no row.
            if (text.empty()) return;
            it = e.rows.insert(it, EditRow{row, -1, {}});
        }
        EditRow& r = *it;
        // Edits are kept sorted by column.
        auto ed = std::lower_bound(r.edits.begin(), r.edits.end(), col, [](const CellEdit& c, int v) { return c.col < v; });
        if (ed == r.edits.end() || ed->col != col) {
            // The cell as read loses its formula.
            if (r.origin >= 0) dropFormula(e, r, col);
            // A new edit starts as a clear when the text is empty, so it hides the cell as read.
            ed = r.edits.insert(ed, CellEdit{std::uint16_t(col), text.empty(), false, 0, 0});
            if (text.empty()) return;
        } else if (text.empty()) {
            // The old offset and length stay, but the clear flag hides them.
            ed->clear = true;
            return;
        } else {
            // Once a cleared cell is given text again, recreated stays set.
            ed->recreated = ed->recreated || ed->clear;
        }
        ed->clear = false;
        // The text is appended to the pool and the edit points at its slice; text that an earlier
        // edit of the same cell put there stays in the pool.
        ed->offset = std::uint32_t(e.pool.size());
        ed->length = std::uint32_t(text.size());
        e.pool += text;
    }

    // Removes rows first..last and moves every later row up by their count; last may lie past the
    // last row held.
    void deleteRows(int first, int last) override {
        if (first < 1 || last < first)
            throw WorkbookError("Rows " + std::to_string(first) + " to " + std::to_string(last) +
                                " cannot be deleted.");
        EditSheet& e = writableSheet();
        freezeFormulas(e);
        auto lo = e.rows.begin() + std::ptrdiff_t(lowerRow(e.rows, first));
        // hi is the first entry past row last, searched from lo.
        auto hi = std::lower_bound(lo, e.rows.end(), last + 1, [](const EditRow& r, int v) { return r.row < v; });
        auto next = e.rows.erase(lo, hi);
        const int count = last - first + 1;
        // Example: deleting rows 3 to 4 gives count 2, so the row numbered 7 becomes 5.
        for (auto it = next; it != e.rows.end(); ++it) it->row -= count;
        moveAnchored(e, [&] { return rowsDeleted(first, last); });
        e.dirty = e.renumber = true;
        e.rangeValid = false;
    }

    // Puts `count` copies of row `source` at rows before..before+count-1 and moves the rows from
    // `before` down by count; a count of 0 changes nothing.
    void insertRowCopies(int source, int before, int count) override {
        if (source < 1 || before < 1 || count < 0 || source > kMaxRows || before > kMaxRows)
            throw WorkbookError("Row " + std::to_string(source) + " cannot be copied before row " +
                                std::to_string(before) + ".");
        if (count == 0) return;
        EditSheet& e = writableSheet();
        const ReadSheet& rs = *readSheet();
        // Rows that hold no value (formatting alone) may be pushed off the sheet's end.
        int lastRow = 0;
        // Walks up from the last row until one holds a value, so rows below it that hold only
        // formatting do not count.
        for (auto r = e.rows.rbegin(); r != e.rows.rend() && lastRow == 0; ++r)
            if (holdsValue(rs, *r)) lastRow = r->row;
        // Only the rows with values must still fit: a value in row lastRow plus count new rows
        // needs lastRow+count rows.
        if (std::max(lastRow, before) + count > kMaxRows)
            throw WorkbookError("The sheet " + activeSheetName() + " cannot hold more rows.",
                                "Its sheet \"" + activeSheetName() + "\" holds a value in row " +
                                    std::to_string(lastRow) +
                                    ", so there is no room below the list to put its rows in a new order.");
        freezeFormulas(e);
        // The copy is taken before any renumbering or insert, because the insert would invalidate
        // the pointer, and a source at or after `before` would already carry a shifted number.
        const EditRow* src = findRow(e, source);
        const EditRow copy = src ? *src : EditRow{};
        auto pos = e.rows.begin() + std::ptrdiff_t(lowerRow(e.rows, before));
        for (auto it = pos; it != e.rows.end(); ++it) it->row += count;
        // A source row with no entry holds nothing, so only the rows below move and the new rows
        // stay empty.
        if (src) {
            pos = e.rows.insert(pos, size_t(count), copy);
            // The copies keep the source's origin and edits but take the new numbers before,
            // before+1, and so on.
            for (int k = 0; k < count; ++k) pos[k].row = before + k;
        }
        while (!e.rows.empty() && e.rows.back().row > kMaxRows) e.rows.pop_back();
        moveAnchored(e, [&] { return rowsInserted(source, before, count); });
        e.dirty = e.renumber = true;
        e.rangeValid = false;
    }

    // Rewrites rows first..first+order.size()-1 so that row first+k takes the content that row
    // order[k] had before the move. Sources may repeat or lie above the block, and a row of the
    // block that no entry names is dropped.
    void reorderRows(int first, const std::vector<int>& order) override {
        if (order.empty()) return;
        // long long keeps first plus the size from overflowing int.
        const long long last = first + static_cast<long long>(order.size()) - 1;
        EditSheet& e = writableSheet();
        // Where the copies one at a time would push a row off the sheet's end (or find no
        // room), they are what decides.
        const int lastHeld = e.rows.empty() ? 0 : e.rows.back().row;
        if (first < 1 || std::max<long long>(lastHeld, last + 1) + static_cast<long long>(order.size()) > kMaxRows)
            return Workbook::reorderRows(first, order);
        // Every source must lie in 1..last, or the base version is used.
        for (int source : order)
            if (source < 1 || source > last) return Workbook::reorderRows(first, order);
        freezeFormulas(e);
        // [lo, hi) are the indices of the entries held in the block.
        const size_t lo = lowerRow(e.rows, first), hi = lowerRow(e.rows, int(last) + 1);
        // Each row as it was, moved rather than copied where no later one names it again.
        std::vector<std::int32_t> at(order.size(), -1), uses(hi - lo, 0);
        for (size_t k = 0; k < order.size(); ++k) {
            const size_t i = lowerRow(e.rows, order[k]);
            if (i >= e.rows.size() || e.rows[i].row != order[k]) continue;
            at[k] = std::int32_t(i);
            // Rows above the block stay where they are, so they are only ever copied.
            if (i >= lo) ++uses[i - lo];
        }
        std::vector<EditRow> placed;
        placed.reserve(order.size());
        for (size_t k = 0; k < order.size(); ++k) {
            if (at[k] < 0) continue;
            const size_t i = size_t(at[k]);
            // The last naming of a block row takes it by move. Example: with first 4 and order {5,
            // 5, 4}, row 5 is copied to 4 and moved to 5, and row 4 is moved to 6. Moved-from
            // entries lie within [lo, hi) and are erased next.
            if (i >= lo && --uses[i - lo] == 0)
                placed.push_back(std::move(e.rows[i]));
            else
                placed.push_back(e.rows[i]);
            placed.back().row = first + int(k);
        }
        // The placed rows are numbered within first..last, so rows past the block keep their
        // numbers; the block's entries are replaced in place.
        e.rows.erase(e.rows.begin() + std::ptrdiff_t(lo), e.rows.begin() + std::ptrdiff_t(hi));
        e.rows.insert(e.rows.begin() + std::ptrdiff_t(lo), std::make_move_iterator(placed.begin()),
                      std::make_move_iterator(placed.end()));
        moveAnchored(e, [&] { return rowsReordered(first, order); });
        e.dirty = e.renumber = true;
        e.rangeValid = false;
    }

    using Workbook::save;
    // Maps each part name to its new bytes for every dirty sheet and its changed notes parts, and
    // removes the calculation chain when formulas were dropped. It then writes the archive to
    // `path` and, on success, makes it the source for all later reads.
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
        // dropCalcChain_ is set once a formula was dropped or frozen.
        if (dropCalcChain_ && !calcChainPart_.empty()) {
            ZipReader zip(zipBytes_, name_);
            // The chain, and the references that name it, are removed only when the archive holds
            // it.
            if (zip.has(calcChainPart_)) {
                removed.insert(calcChainPart_);
                removeCalcChainReferences(zip, replaced);
            }
        }
        std::string bytes;
        // With nothing changed, the original bytes are written unchanged.
        if (replaced.empty() && removed.empty()) {
            bytes = zipBytes_;
        } else {
            // Copied entry by entry as stored; an archive that writer does not take goes through libzip.
            std::optional<std::string> copied = rewriteStoredZip(zipBytes_, replaced, removed);
            bytes = copied ? std::move(*copied) : rewriteZip(zipBytes_, replaced, removed, name_);
        }
        // Frees the new parts before the write, since bytes now holds them.
        replaced.clear();
        try {
            // On a FileError, its message and cause are rethrown as a WorkbookError, and zipBytes_
            // and the edit models stay as they were.
            writeFileAtomic(path, bytes, hold);
        } catch (const FileError& e) {
            throw WorkbookError(e.what(), e.cause());
        }
        zipBytes_ = std::move(bytes);
        // The saved parts are what the sheets read from now on.
        for (auto& info : sheets_)
            if (info.edit && info.edit->dirty) {
                // Dropping the models makes the next read parse the saved part from zipBytes_; an
                // edit model that is not dirty is kept.
                info.edit.reset();
                info.values.reset();
                info.notes.reset();
            }
        // The saved archive holds no chain, so later saves skip removing it.
        if (!removed.empty()) calcChainPart_.clear();
    }

private:
    // One entry per sheet element of the workbook, in workbook order. part is the sheet's path in
    // the archive, and worksheet is false for any other relationship type, such as a chart sheet,
    // which has no cells.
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
        // Merged ranges and hyperlinks are changed in the frame tree, while notes parts are
        // changed as text.
        moveRanges(root, move);
        for (NotesPart& part : notes) {
            try {
                // An XML error in a notes part becomes a WorkbookError that names the part.
                moveNotes(part, move);
            } catch (const XmlScanError& err) {
                throw WorkbookError("The workbook " + name_ + " is damaged: its part " + part.name +
                                    " is not valid XML (" + err.what() + ").");
            }
        }
    }

    // The parts that hold and show the sheet's notes, read when its rows first move.
    std::vector<NotesPart>& notesOf(SheetInfo& info) const {
        // The list is kept after the first call, even when empty, until a save resets it, so the
        // archive is read once.
        if (info.notes) return *info.notes;
        info.notes = std::make_unique<std::vector<NotesPart>>();
        ZipReader zip(zipBytes_, name_);
        const std::string relsPath = relsPathOf(info.part);
        if (!zip.has(relsPath)) return *info.notes;
        for (const auto& [id, rel] : readRels(zip, relsPath, folderOf(info.part))) {
            const bool drawing = typeIs(rel.type, "vmlDrawing");
            // Only VML drawings, comments and threaded comments are kept; drawing marks the VML
            // kind, whose shapes are moved differently from comment refs.
            if (!drawing && !typeIs(rel.type, "comments") && !typeIs(rel.type, "threadedComment")) continue;
            // A relationship whose part is absent from the archive is skipped.
            if (!zip.has(rel.part)) continue;
            info.notes->push_back(NotesPart{rel.part, zip.read(rel.part, kMaxTreePartSize), drawing});
        }
        return *info.notes;
    }

    // Finds the workbook part through the package relationships, falling back to
    // "xl/workbook.xml". It reads that part's own relationships for shared strings, styles and the
    // calculation chain, then lists the sheets; any structural fault throws as unreadable.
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
        // When a type appears more than once, the last one in the map's id order wins.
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
            // date1904 accepts "1" or "true"; any other value, or no attribute, means the 1900
            // system.
            date1904_ = v == "1" || v == "true";
        }
        // The check below passes over any other children of sheets.
        for (pugi::xml_node sh = child(child(root, "sheets"), "sheet"); sh; sh = sh.next_sibling()) {
            if (!is(sh, "sheet")) continue;
            SheetInfo info;
            info.name = sh.attribute("name").value();
            // The sheet's relationship id, whatever its prefix, picks its part.
            auto rel = rels.find(prefixedAttribute(sh, "id"));
            if (rel == rels.end() || !zip.has(rel->second.part))
                throw wb::unreadable("The workbook " + name_ + " is damaged: the part of its sheet \"" + info.name +
                                    "\" is missing.");
            info.part = rel->second.part;
            info.worksheet = typeIs(rel->second.type, "worksheet");
            sheets_.push_back(std::move(info));
        }
        if (sheets_.empty()) throw wb::unreadable("The workbook " + name_ + " has no sheets.");

        // Each of the two parts is loaded only when it is named and present.
        if (!sharedPart.empty() && zip.has(sharedPart)) sharedStrings_.load(zip, sharedPart, name_);
        if (!stylesPart.empty() && zip.has(stylesPart)) styles_.load(zip, stylesPart);
        // The sheet parts are kept compressed in zipBytes_ and parsed when first used.
    }


    // The active sheet's values as read, on first use; null for a chart sheet. Once the
    // sheet is edited, its edit model says what changed since.
    const ReadSheet* readSheet() const {
        SheetInfo& info = sheets_[size_t(active_)];
        if (!info.worksheet) return nullptr;
        // The values are parsed once and kept until a save replaces them.
        if (!info.values) info.values = readSheetValues(ZipReader(zipBytes_, name_), info.part, name_, info.name, sharedStrings_.size());
        return info.values.get();
    }

    // Turns a read cell into its display text: shared strings by index, numbers through their
    // style's format and the workbook's date system, booleans as TRUE or FALSE, inline text from
    // the sheet's own text, and date cells through the style as ISO text.
    std::string textOf(const ReadSheet& s, const ReadCell& c) const {
        switch (c.kind) {
            case CellKind::Shared: return std::string(sharedStrings_[c.index]);
            case CellKind::Number: return formatNumber(c.number, styles_.format(c.style), date1904_);
            case CellKind::Bool: return c.index ? "TRUE" : "FALSE";
            case CellKind::Text: return std::string(s.textOf(c.text));
            case CellKind::Date: return styles_.isoDateText(s.textOf(c.text), c.style);
        }
        // Reached only for a kind outside the cases above.
        return "";
    }


    const EditSheet* editSheet() const { return sheets_[size_t(active_)].edit.get(); }

    // The active sheet's edit model, made on its first edit: the rows as read, and the part
    // without its rows as a small tree for what lies around them.
    EditSheet& writableSheet() {
        // Throws for a sheet without cells; the model is made once and kept until a save.
        const ReadSheet* rs = readSheet();
        if (!rs) throw WorkbookError("The sheet \"" + activeSheetName() + "\" of " + name_ + " holds no cells.");
        SheetInfo& info = sheets_[size_t(active_)];
        if (info.edit) return *info.edit;
        auto e = std::make_unique<EditSheet>();
        {
            ZipReader zip(zipBytes_, name_);
            // The part is read again raw, because the edit model keeps the row bytes to rescan
            // them and to write the sheet again.
            e->xml = zip.read(info.part, kMaxCellPartSize);
        }
        // The read sheet's offsets are used on the converted text below, so a UTF-16 part is
        // turned to UTF-8 first.
        if (rs->utf16) toUtf8(e->xml);
        // The frame is the part with the byte range [dataBegin, dataEnd) of its rows cut out,
        // which leaves it small enough to parse as a tree.
        std::string frame = e->xml.substr(0, rs->dataBegin);
        frame.append(e->xml, rs->dataEnd, std::string::npos);
        pugi::xml_parse_result res = e->frame.load_buffer(frame.data(), frame.size(), kParseOptions, pugi::encoding_utf8);
        if (!res)
            throw wb::unreadable("The workbook " + name_ + " is damaged: its part " + info.part + " is not valid XML (" +
                                res.description() + ").");
        // The text is now UTF-8, so a declaration that names an encoding is made to say so.
        if (rs->utf16)
            for (pugi::xml_node n = e->frame.first_child(); n; n = n.next_sibling())
                if (n.type() == pugi::node_declaration && n.attribute("encoding")) n.attribute("encoding").set_value("UTF-8");
        // This is the root prefix, such as "x:", and it is empty when the sheet uses the default
        // namespace.
        e->prefix = prefixOf(e->frame.document_element());
        // Room for a copy of every row, as a reorder makes them, without moving them all.
        e->rows.reserve(2 * rs->spans.size() + 1);
        // Each row as read becomes an edit row with its own number, its span index as origin and
        // no edits.
        for (size_t i = 0; i < rs->spans.size(); ++i) e->rows.push_back(EditRow{rs->spans[i].row, std::int32_t(i), {}});
        info.edit = std::move(e);
        return *info.edit;
    }

    // Where row `row` is or would go. Rows are mostly numbered without gaps: the place its
    // number points to is tried first.
    static size_t lowerRow(const std::vector<EditRow>& rows, int row) {
        if (!rows.empty()) {
            // Example: with rows starting at 1, asking for row 7 gives guess 6, and if entry 6 is
            // row 7 it is returned without a search.
            const long guess = long(row) - rows.front().row;
            if (guess >= 0 && size_t(guess) < rows.size() && rows[size_t(guess)].row == row) return size_t(guess);
            // A row past the last one goes at the end.
            if (rows.back().row < row) return rows.size();
        }
        return size_t(std::lower_bound(rows.begin(), rows.end(), row, [](const EditRow& r, int v) { return r.row < v; }) -
                      rows.begin());
    }

    static const EditRow* findRow(const EditSheet& e, int row) {
        const size_t at = lowerRow(e.rows, row);
        return at < e.rows.size() && e.rows[at].row == row ? &e.rows[at] : nullptr;
    }

    // True when the row has an edit that is not a clear, or a cell as read that no edit covers,
    // whatever that cell's text.
    static bool holdsValue(const ReadSheet& rs, const EditRow& r) {
        for (const CellEdit& ed : r.edits)
            if (!ed.clear) return true;
        if (r.origin < 0) return false;
        auto [first, last] = rs.cellsOf(rs.spans[size_t(r.origin)].row);
        for (const ReadCell* c = first; c != last; ++c)
            if (!findEdit(r, c->col)) return true;
        return false;
    }

    // A linear scan over the row's edits; returns null when the column has none.
    static const CellEdit* findEdit(const EditRow& r, int col) {
        for (const CellEdit& ed : r.edits)
            if (ed.col == col) return &ed;
        return nullptr;
    }
    // Returns the slice of the pool that setCellText recorded for this edit.
    static std::string_view editText(const EditSheet& e, const CellEdit& ed) {
        return std::string_view(e.pool).substr(ed.offset, ed.length);
    }

    // Whether the cell at `col` of a row as read holds a formula, and the formula's type.
    static bool cellFormula(const EditSheet& e, const ReadSheet& rs, const RowSpan& span, int col, std::string_view& type) {
        XmlScanner x{std::string_view()};
        x.reset(std::string_view(e.xml).substr(span.begin, span.end - span.begin), rs.namespaces);
        x.setHome(rs.home);
        // The first token is the row's own start tag.
        x.next();
        int lastCol = 0;
        for (;;) {
            const XmlScanner::Token t = x.next();
            // An end at depth 0 means the row itself closed without a matching cell.
            if (t == XmlScanner::Token::End && x.depth() == 0) return false;
            if (t != XmlScanner::Token::Start) continue;
            if (!x.is("c")) {
                x.skipElement();
                continue;
            }
            // A cell without an r attribute takes the column after the previous cell's.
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
                // The cell closed before any f appeared.
                if (u == XmlScanner::Token::End && x.depth() < 2) return false;
                // Depth 3 is a direct child of the cell, which sits under the row.
                if (u == XmlScanner::Token::Start && x.depth() == 3 && x.is("f")) {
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
        // Edits are visited first and the read cells after them, so the calls are not in column
        // order.
        for (const CellEdit& ed : r.edits)
            if (!ed.clear) f(int(ed.col), static_cast<const ReadCell*>(nullptr), &ed);
        if (r.origin < 0) return;
        auto [first, last] = rs.cellsOf(rs.spans[size_t(r.origin)].row);
        for (const ReadCell* c = first; c != last; ++c)
            if (!findEdit(r, c->col)) f(int(c->col), c, static_cast<const CellEdit*>(nullptr));
    }

    // Computes the highest row and column that hold a value and caches them in the model until an
    // edit clears rangeValid; e.g. values in rows 2 and 9 reaching column 4 give {9, 4}.
    std::pair<int, int> usedRange(const EditSheet& ce, const ReadSheet& rs) const {
        // The cache lives in the model, so a const caller still updates it.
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
        const ReadSheet& rs = *readSheet();
        const RowSpan& span = rs.spans[size_t(r.origin)];
        std::string_view type;
        // span.formula is checked first, so rows without formulas are never rescanned.
        if (!span.formula || !cellFormula(e, rs, span, col, type)) return;
        // Any dropped formula makes the calculation chain stale.
        dropCalcChain_ = true;
        if (type == "shared") freezeFormulas(e);
    }

    // Rows are moved: formulas would point at the wrong cells, so each keeps the value it
    // showed.
    void freezeFormulas(EditSheet& e) {
        e.dirty = true;
        // The freeze runs once per edit model; later calls only mark the sheet dirty.
        if (e.frozen) return;
        e.frozen = true;
        const ReadSheet& rs = *readSheet();
        // Only a row as read can hold a formula, and the chain is marked for dropping as soon as
        // one is found.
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
            // next is taken before the removal, so the walk goes on past a removed node.
            for (pugi::xml_node o = root.first_child(); o;) {
                pugi::xml_node next = o.next_sibling();
                // PartName is resolved from the archive root, so it compares with the chain's
                // path.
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
                // Every calcChain relationship is removed, whatever its target.
                if (is(r, "Relationship") && typeIs(r.attribute("Type").value(), "calcChain")) root.remove_child(r);
                r = next;
            }
            replaced[relsPath] = serialize(doc);
        }
    }

    // The quoted file name, used in messages.
    std::string name_;
    // The archive as opened or last saved; every part is read from it.
    std::string zipBytes_;
    std::string workbookPart_;
    // mutable because sheets are read, and their models cached, from const methods.
    mutable std::vector<SheetInfo> sheets_;
    SharedStrings sharedStrings_;
    CellStyles styles_;
    std::string calcChainPart_;
    // Chooses the date system used when numbers are formatted.
    bool date1904_ = false;
    // Set once a formula is dropped or frozen, and never cleared.
    bool dropCalcChain_ = false;
    // The index of the active sheet, counted from 0.
    int active_ = 0;
};

}  // namespace

// Construction reads the package and throws unreadable errors for files that are not workbooks.
std::unique_ptr<Workbook> openXlsx(const std::string& path, std::string bytes) {
    return std::make_unique<XlsxWorkbook>(path, std::move(bytes));
}

}  // namespace common::platform::wb
