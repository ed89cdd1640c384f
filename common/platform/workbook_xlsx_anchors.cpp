// Moves an .xlsx sheet's merged ranges, hyperlinks and notes with the rows they sit on.

#include "common/platform/workbook_xlsx_anchors.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "common/platform/workbook_xlsx_package.h"
#include "common/platform/workbook_xlsx_sheet.h"
#include "common/platform/xml_scan.h"

namespace common::platform::wb::xlsx {

namespace {

// A cell range with columns c1..c2 and rows r1..r2, both inclusive.
struct Range {
    int c1, r1, c2, r2;
};

// The new places of the range's rows: one range per run of rows that stay together in
// order; none for a merge that does not stay whole.
std::vector<Range> movedRanges(const Range& a, const RowMove& move, bool split) {
    std::vector<Range> out;
    // A one-row range is placed at its own new row, if it is kept, and at each copy of that row;
    // copies is sorted, so lower_bound finds the first pair whose source is r1.
    if (a.r1 == a.r2) {
        std::vector<int> rows;
        auto c = std::lower_bound(move.copies.begin(), move.copies.end(), std::pair{a.r1, 0});
        for (; c != move.copies.end() && c->first == a.r1; ++c) rows.push_back(c->second);
        // In the order copies made one at a time, each beside its row, would leave them.
        if (!move.widen) std::reverse(rows.begin(), rows.end());
        if (const int to = move(a.r1)) {
            // In a reorder, a row of the block ends up after its copies; otherwise, as with an
            // insertion, it comes before them.
            const bool moved = !move.widen && a.r1 >= move.first && a.r1 <= move.last;
            rows.insert(moved ? rows.end() : rows.begin(), to);
        }
        for (int row : rows) out.push_back({a.c1, row, a.c2, row});
        return out;
    }
    // An insertion, or a range wholly outside the block, moves only by its two end rows.
    if (move.widen || a.r2 < move.first || a.r1 > move.last) return {{a.c1, move(a.r1), a.c2, move(a.r2)}};
    // Inside the block each row is moved alone, and runs of consecutive new rows are joined.
    // Example: rows 3 to 5 going to 7, 8 and 2 give 7-8 and 2-2 when split is set, and nothing for
    // a merge.
    for (int r = a.r1; r <= a.r2; ++r) {
        const int to = move(r);
        if (!to) {
            // A merge loses its whole range if any of its rows is dropped.
            if (!split) return {};
            continue;
        }
        if (!out.empty() && out.back().r2 + 1 == to) {
            out.back().r2 = to;
            continue;
        }
        if (!split && !out.empty()) return {};
        out.push_back({a.c1, to, a.c2, to});
    }
    return out;
}

// Gives "A3" for a single cell and "A3:C5" otherwise, from cellRef.
std::string refOf(const Range& a) {
    std::string ref = cellRef(a.c1, a.r1);
    if (a.c1 != a.c2 || a.r1 != a.r2) ref += ":" + cellRef(a.c2, a.r2);
    return ref;
}

// Moves each `item` child of the `list` element by its ref; a ref that does not parse, or whose
// rows are out of order, is left alone.
void moveList(pugi::xml_node root, std::string_view list, std::string_view item, const RowMove& move, bool split) {
    pugi::xml_node container = child(root, list);
    if (!container) return;
    for (pugi::xml_node n = container.first_child(); n;) {
        pugi::xml_node next = n.next_sibling();
        if (!is(n, item)) {
            n = next;
            continue;
        }
        const std::string ref = n.attribute("ref").value();
        const size_t colon = ref.find(':');
        const std::string a = ref.substr(0, colon), b = colon == std::string::npos ? a : ref.substr(colon + 1);
        Range r{};
        if (parseRef(a, r.c1, r.r1) && parseRef(b, r.c2, r.r2) && r.r1 > 0 && r.r2 >= r.r1) {
            const std::vector<Range> to = movedRanges(r, move, split);
            pugi::xml_node at = n;
            // Extra ranges become copies inserted one after another behind n, keeping their order.
            for (size_t k = 1; k < to.size(); ++k) {
                at = container.insert_copy_after(n, at);
                at.attribute("ref").set_value(refOf(to[k]).c_str());
            }
            // When there are new ranges, n is rewritten only if its rows changed.
            if (to.empty())
                container.remove_child(n);
            else if (to[0].r1 != r.r1 || to[0].r2 != r.r2)
                n.attribute("ref").set_value(refOf(to[0]).c_str());
        }
        n = next;
    }
    // The list is removed when no item is left; otherwise its count attribute, if any, is set to
    // the number of items left.
    size_t left = 0;
    for (pugi::xml_node n = container.first_child(); n; n = n.next_sibling())
        if (is(n, item)) ++left;
    if (left == 0)
        root.remove_child(container);
    else if (pugi::xml_attribute cnt = container.attribute("count"))
        cnt.set_value(unsigned(left));
}

// Bytes of a part replaced: [begin, end) by `text`.
struct Splice {
    size_t begin, end;
    std::string text;
};

// Sorts the splices by start and copies the text between them; a splice starting inside one
// already applied is skipped.
std::string applied(const std::string& xml, std::vector<Splice>& splices) {
    std::sort(splices.begin(), splices.end(), [](const Splice& a, const Splice& b) { return a.begin < b.begin; });
    std::string out;
    size_t from = 0;
    for (const Splice& s : splices) {
        if (s.begin < from) continue;  // within a piece already cut
        out.append(xml, from, s.begin - from);
        out += s.text;
        from = s.end;
    }
    out.append(xml, from, std::string::npos);
    return out;
}

// `view` must point into `xml`; the result is where its data begins.
size_t offsetIn(const std::string& xml, std::string_view view) { return size_t(view.data() - xml.data()); }

// Comments: each names its cell by `ref`.
void moveComments(NotesPart& part, const RowMove& move, std::vector<Splice>& splices) {
    XmlScanner x(part.xml);
    for (XmlScanner::Token t; (t = x.next()) != XmlScanner::Token::Eof;) {
        if (t != XmlScanner::Token::Start || (x.name() != "comment" && x.name() != "threadedComment")) continue;
        std::string_view ref;
        int col = 0, row = 0;
        // Refs that do not parse or name no row are left as they are.
        if (!x.attribute("ref", ref) || !parseRef(ref, col, row) || row < 1) continue;
        const int to = move(row);
        if (to == row) continue;
        // A comment on a removed row is cut out from its start tag to its end; an empty element is
        // stepped past with one more token.
        if (to == 0) {
            const size_t begin = x.tokenOffset();
            if (!x.startedEmpty()) x.skipElement();
            else x.next();
            splices.push_back({begin, x.offset(), {}});
        } else {
            // Only the ref text changes, and the column stays.
            splices.push_back({offsetIn(part.xml, ref), offsetIn(part.xml, ref) + ref.size(), cellRef(col, to)});
        }
    }
}

// The number of a note's row (0-based) and its box's anchor, whose top and bottom rows
// (its third and seventh numbers) move by as much.
void moveShapes(NotesPart& part, const RowMove& move, std::vector<Splice>& splices) {
    XmlScanner x(part.xml);
    // Shape records the start and depth of the current shape, whether it is a note, and views of
    // its Row and Anchor text.
    struct Shape {
        size_t begin = 0, level = 0;
        bool note = false;
        std::string_view row, anchor;
    } shape;
    std::string_view* text = nullptr;
    for (XmlScanner::Token t; (t = x.next()) != XmlScanner::Token::Eof;) {
        // Text right after a Row or Anchor start tag is kept as a view into the part.
        if (t == XmlScanner::Token::Text && text) {
            *text = std::string_view(part.xml).substr(x.tokenOffset(), x.offset() - x.tokenOffset());
            continue;
        }
        // Any other token ends that capture.
        text = nullptr;
        if (t == XmlScanner::Token::Start) {
            std::string_view kind;
            if (x.name() == "shape") {
                shape = Shape{};
                shape.begin = x.tokenOffset();
                shape.level = x.depth();
            } else if (x.name() == "ClientData" && x.attribute("ObjectType", kind))
                shape.note = kind == "Note";
            else if (x.name() == "Row") text = &shape.row;
            else if (x.name() == "Anchor") text = &shape.anchor;
            continue;
        }
        // Only the end of the shape whose start was recorded is handled.
        if (t != XmlScanner::Token::End || x.name() != "shape" || x.depth() + 1 != shape.level) continue;
        int row = -1;
        const std::string_view digits = shape.row;
        // A missing or unreadable Row leaves row at -1, and the shape is then kept as it is.
        std::from_chars(digits.data(), digits.data() + digits.size(), row);
        // Row is 0-based while the move is 1-based; a shape that is not a note keeps its place.
        const int to = shape.note && row >= 0 ? move(row + 1) : row + 1;
        if (to == row + 1) continue;
        // A note on a removed row is cut out whole.
        if (to == 0) {
            splices.push_back({shape.begin, x.offset(), {}});
            continue;
        }
        splices.push_back({offsetIn(part.xml, digits), offsetIn(part.xml, digits) + digits.size(), std::to_string(to - 1)});
        if (shape.anchor.empty()) continue;
        std::string anchor;
        size_t field = 0, from = 0;
        const std::string_view a = shape.anchor;
        // Each comma-separated field is copied as it is, except the third and seventh, which are
        // shifted by the row change and kept at 0 or above, with their leading spaces kept.
        // Example: row 2 (0-based) moving to row 6 shifts them by 3, so " 2" becomes " 5".
        for (size_t i = 0; i <= a.size(); ++i) {
            if (i < a.size() && a[i] != ',') continue;
            std::string_view value = a.substr(from, i - from);
            if (field == 2 || field == 6) {
                const size_t lead = value.find_first_not_of(' ');
                int n = 0;
                if (lead != std::string_view::npos &&
                    std::from_chars(value.data() + lead, value.data() + value.size(), n).ec == std::errc()) {
                    anchor.append(value.substr(0, lead));
                    anchor += std::to_string(std::max(0, n + to - row - 1));
                    value = {};
                }
            }
            anchor += value;
            if (i < a.size()) anchor += ',';
            from = i + 1;
            ++field;
        }
        splices.push_back({offsetIn(part.xml, a), offsetIn(part.xml, a) + a.size(), anchor});
    }
}

}  // namespace

// Every row of first..last maps to 0 (nowhere), and below is minus their count; e.g. deleting rows
// 3 to 5 gives -3.
RowMove rowsDeleted(int first, int last) {
    RowMove m;
    m.first = first;
    m.last = last;
    m.to.assign(size_t(last - first + 1), 0);
    m.below = -(last - first + 1);
    return m;
}

// The block is empty (last is before-1) and widen is set. below is count, and each copy pairs
// source with a new row; e.g. source 2, before 5 and count 2 give (2,5) and (2,6).
RowMove rowsInserted(int source, int before, int count) {
    RowMove m;
    m.first = before;
    m.last = before - 1;
    m.below = count;
    m.widen = true;
    for (int k = 0; k < count; ++k) m.copies.push_back({source, before + k});
    return m;
}

// The first naming of a block row moves it, while later namings and rows from outside the block
// become copies, and unnamed rows keep 0. Example: first 4 and order {5, 5, 4} give row 5 to 4,
// the copy (5,5), row 4 to 6, and row 6 to 0.
RowMove rowsReordered(int first, const std::vector<int>& order) {
    RowMove m;
    m.first = first;
    m.last = first + int(order.size()) - 1;
    m.to.assign(order.size(), 0);
    for (size_t k = 0; k < order.size(); ++k) {
        const int row = order[k], to = first + int(k);
        if (row >= first && row <= m.last && m.to[size_t(row - first)] == 0)
            m.to[size_t(row - first)] = to;
        else
            m.copies.push_back({row, to});
    }
    // Sorted by source row, so movedRanges can find a row's copies with lower_bound.
    std::sort(m.copies.begin(), m.copies.end());
    return m;
}

void moveRanges(pugi::xml_node root, const RowMove& move) {
    // Merged ranges are dropped rather than split, while hyperlinks are split into runs.
    moveList(root, "mergeCells", "mergeCell", move, false);
    moveList(root, "hyperlinks", "hyperlink", move, true);
}

void moveNotes(NotesPart& part, const RowMove& move) {
    std::vector<Splice> splices;
    if (part.drawing)
        moveShapes(part, move, splices);
    else
        moveComments(part, move, splices);
    // A part with nothing moved stays unchanged, so save does not replace it.
    if (splices.empty()) return;
    part.xml = applied(part.xml, splices);
    part.changed = true;
}

}  // namespace common::platform::wb::xlsx
