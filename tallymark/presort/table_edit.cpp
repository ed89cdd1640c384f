// Batches package splits and empty container inserts on a light model, written back in one pass.
#include "tallymark/presort/table_edit.h"

#include <algorithm>

#include "tallymark/presort/table_editing.h"

namespace tallymark {

// The counts come from the presort counters. Handles 1..packages_ and 1..containers_ are the
// original rows; split and insertEmptyBag append further handles. members_ is filled in ascending
// package order, so it starts sorted, which setContainer's lower_bound depends on. A container
// link out of range is treated as 0.
TableEdit::TableEdit(PresortLayer& s) : s_(s) {
    const SortTables& t = s.sort;
    packages_ = s.presort.nextPackage - 1;
    containers_ = s.presort.nextContainer - 1;
    groups_ = s.presort.zipGroupCount;
    strictWalk_ = pkgSplitStopsAtFirstMisfit(s.presort.type());

    parts_.resize(static_cast<std::size_t>(packages_) + 1, Part{0, 0, 0});
    order_.resize(static_cast<std::size_t>(packages_) + 1);
    members_.resize(static_cast<std::size_t>(containers_) + 1);
    for (int32_t p = 1; p <= packages_; ++p) {
        int32_t box = t.packageContainer[p];
        if (box < 0 || box > containers_) box = 0;
        parts_[p] = {p, t.packagePieces[p], box};
        order_[p] = {p};
        members_[box].push_back(p);
    }
    boxes_.resize(static_cast<std::size_t>(containers_) + 1, Box{0, 0, {}});
    chains_.resize(static_cast<std::size_t>(containers_) + 1);
    for (int32_t c = 1; c <= containers_; ++c) {
        boxes_[c] = {c, t.containerPieces[c], t.containerType[c]};
        chains_[c] = {c};
    }

    // Rows of each package, bucketed in one pass.
    rowStart_.assign(static_cast<std::size_t>(packages_) + 2, 0);
    // This is a counting sort. Example: rows 1→package 2, 2→package 1, 3→package 2 give rowStart_
    // [0,0,1,3] and rows_ [2,1,3], so package 1 owns rows_[0..1) and package 2 owns rows_[1..3),
    // each in ascending row order. Links outside 1..packages_, such as 0 or -1, are not bucketed.
    for (int32_t r = 1; r <= groups_; ++r) {
        const int32_t p = t.zipGroupPackage[r];
        if (p >= 1 && p <= packages_) ++rowStart_[p + 1];
    }
    for (int32_t p = 1; p <= packages_; ++p) rowStart_[p + 1] += rowStart_[p];
    rows_.resize(static_cast<std::size_t>(rowStart_[packages_ + 1]));
    std::vector<int32_t> fill(rowStart_.begin(), rowStart_.end() - 1);
    for (int32_t r = 1; r <= groups_; ++r) {
        const int32_t p = t.zipGroupPackage[r];
        if (p >= 1 && p <= packages_) rows_[fill[p]++] = r;
    }
    items_.resize(static_cast<std::size_t>(packages_) + 1);
    hasItems_.assign(static_cast<std::size_t>(packages_) + 1, 0);
}

// Builds an original package's items lazily, in ascending row order, each first owned by the
// original handle. hasItems_ also tells commit which packages' rows to rebuild from items.
std::vector<TableEdit::Item>& TableEdit::itemsOf(int32_t orig) {
    if (!hasItems_[orig]) {
        const SortTables& t = s_.sort;
        auto& items = items_[orig];
        for (int32_t i = rowStart_[orig]; i < rowStart_[orig + 1]; ++i) {
            const int32_t r = rows_[i];
            items.push_back({r, t.zipGroupPieces[r], t.zipGroupInCountyPieces[r], orig});
        }
        hasItems_[orig] = 1;
    }
    return items_[orig];
}

int32_t TableEdit::originalContainerOf(int32_t orig) const {
    const int32_t c = s_.sort.packageContainer[orig];
    return c >= 0 && c <= containers_ ? c : 0;
}

// Visits the original packages recorded for the container's original, then each one's handles in
// output order. It keeps only handles now in this box, because members_ never loses entries.
std::vector<int32_t> TableEdit::packagesIn(int32_t box) const {
    std::vector<int32_t> out;
    if (box <= 0) return out;
    for (int32_t p : members_[boxes_[box].orig])
        for (int32_t h : order_[p])
            if (parts_[h].box == box) out.push_back(h);
    return out;
}

void TableEdit::setContainer(int32_t pkg, int32_t box) {
    parts_[pkg].box = box;
    if (box <= 0) return;
    // A package taken into another container's chain is listed there too.
    auto& list = members_[boxes_[box].orig];
    const int32_t orig = parts_[pkg].orig;
    auto it = std::lower_bound(list.begin(), list.end(), orig);
    // Inserting only when absent keeps the list sorted and free of duplicates.
    if (it == list.end() || *it != orig) list.insert(it, orig);
}

const std::string& TableEdit::packageLevel(int32_t pkg) const { return s_.sort.packageLevel[parts_[pkg].orig]; }
const std::string& TableEdit::boxLevel(int32_t box) const { return s_.sort.containerLevel[boxes_[box].orig]; }

// The off item has row 0, marking it as split off its predecessor. In-county pieces stay behind up
// to what remains. For example, 10 pieces with 8 in county, split by 4, leave 6/6 and move 4/2.
void TableEdit::splitItem(std::vector<Item>& items, std::size_t at, int32_t n, int32_t part) {
    Item& x = items[at];
    const int32_t stay = x.pieces - n;
    Item off{0, n, x.inCounty > stay ? x.inCounty - stay : 0, part};
    if (x.inCounty > stay) x.inCounty = stay;
    x.pieces = stay;
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at) + 1, off);
}

int32_t TableEdit::split(int32_t pkg, int32_t n, int32_t box) {
    // n must leave at least one piece on each side; otherwise nothing changes and 0 is returned.
    if (pkg <= 0 || n < 1 || n >= parts_[pkg].pieces) return 0;
    const int32_t orig = parts_[pkg].orig;
    auto& items = itemsOf(orig);

    const int32_t h = static_cast<int32_t>(parts_.size());
    parts_.push_back({orig, n, 0});
    parts_[pkg].pieces -= n;
    auto& ord = order_[orig];
    // The new handle sits right after its source, so commit numbers it next.
    ord.insert(std::find(ord.begin(), ord.end(), pkg) + 1, h);
    setContainer(h, box);
    structural_ = true;

    int32_t rest = n;
    // Both walks take pieces from the end of the item list. For example, items 1, 5, 4 with n = 6:
    // the strict walk takes 4, then splits the 5 into 3 and 2. The other walk takes 4 and 1,
    // skipping the 5, then splits 1 off the 5.
    if (strictWalk_) {
        for (std::size_t i = items.size(); i-- > 0 && rest > 0;) {
            if (items[i].part != pkg) continue;
            if (items[i].pieces <= rest) {
                items[i].part = h;
                rest -= items[i].pieces;
            } else {
                splitItem(items, i, rest, h);
                rest = 0;
            }
        }
    } else {
        for (std::size_t i = items.size(); i-- > 0 && rest > 0;)
            if (items[i].part == pkg && items[i].pieces <= rest) {
                items[i].part = h;
                rest -= items[i].pieces;
            }
        if (rest > 0)
            for (std::size_t i = items.size(); i-- > 0;)
                if (items[i].part == pkg) {
                    if (items[i].pieces > rest) splitItem(items, i, rest, h);
                    break;
                }
    }
    return h;
}

// The new container copies the type and original of box, starts with 0 pieces, and follows box in
// its chain.
int32_t TableEdit::insertEmptyBag(int32_t box) {
    const int32_t orig = boxes_[box].orig;
    const int32_t b = static_cast<int32_t>(boxes_.size());
    boxes_.push_back({orig, 0, boxes_[box].type});
    auto& ch = chains_[orig];
    ch.insert(std::find(ch.begin(), ch.end(), box) + 1, b);
    structural_ = true;
    return b;
}

void TableEdit::commit() {
    SortTables& t = s_.sort;
    // Without a split or an insert, the handles equal the rows, so only the changed fields are
    // written back in place.
    if (!structural_) {
        for (int32_t p = 1; p <= packages_; ++p) {
            t.packagePieces[p] = parts_[p].pieces;
            t.packageContainer[p] = parts_[p].box;
        }
        for (int32_t c = 1; c <= containers_; ++c) {
            t.containerPieces[c] = boxes_[c].pieces;
            t.containerType[c] = boxes_[c].type;
        }
        return;
    }

    std::vector<int32_t> newPkg(parts_.size(), 0), newBox(boxes_.size(), 0);
    int32_t k = 0, m = 0;
    // Renumbering walks originals in order, and each original's handles in order, so split parts
    // and inserted bags land right after their source.
    for (int32_t p = 1; p <= packages_; ++p)
        for (int32_t h : order_[p]) newPkg[h] = ++k;
    for (int32_t c = 1; c <= containers_; ++c)
        for (int32_t b : chains_[c]) newBox[b] = ++m;

    SortTables out;
    out.reset();
    for (int32_t p = 1; p <= packages_; ++p)
        for (int32_t h : order_[p]) {
            PackageRow row = t.package(p);
            row.pieces = parts_[h].pieces;
            row.container = parts_[h].box > 0 ? newBox[parts_[h].box] : 0;
            out.appendPackage(row);
        }
    for (int32_t c = 1; c <= containers_; ++c)
        for (int32_t b : chains_[c]) {
            ContainerRow row = t.container(c);
            row.pieces = boxes_[b].pieces;
            row.type = boxes_[b].type;
            out.appendContainer(row);
        }

    std::vector<std::size_t> cursor(static_cast<std::size_t>(packages_) + 1, 0);
    for (int32_t r = 1; r <= groups_; ++r) {
        const int32_t p = t.zipGroupPackage[r];
        // The items of a package were built in the same ascending row order this loop visits, so
        // the cursor stays in step with r.
        if (p >= 1 && p <= packages_ && hasItems_[p]) {
            const auto& items = items_[p];
            std::size_t& i = cursor[p];
            // The row itself, then what was split off it, in order.
            do {
                const Item& it = items[i];
                out.appendZipGroup(t.zipGroupZip[r], it.pieces, it.inCounty, newPkg[it.part]);
                ++i;
            } while (i < items.size() && items[i].row == 0);
        } else {
            // Links outside 1..packages_, such as 0 or -1, are copied unchanged.
            out.appendZipGroup(t.zipGroupZip[r], t.zipGroupPieces[r], t.zipGroupInCountyPieces[r],
                               p >= 1 && p <= packages_ ? newPkg[p] : p);
        }
    }

    // The grouping table and the generation are left as they were.
    t.takeZipGroups(out);
    t.takePackages(out);
    t.takeContainers(out);

    s_.presort.zipGroupCount = t.zipGroupRows();
    s_.presort.nextPackage = k + 1;
    s_.presort.nextContainer = m + 1;
}

}  // namespace tallymark
