// Shared level helpers: code and settings readings, ordered package and container inserts, table copy.
#include "tallymark/presort/level_support.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "tallymark/presort/presort_common.h"
#include "tallymark/presort/table_editing.h"

namespace tallymark {

namespace {

std::string padded(int64_t v, std::size_t width) {
    // The sign is dropped and the text is zero-filled to width; longer numbers stay whole, so
    // padded(-7, 3) is "007" and padded(12345, 3) is "12345".
    std::string t = std::to_string(v < 0 ? -v : v);
    if (t.size() < width) t.insert(0, width - t.size(), '0');
    return t;
}

// Positions of the rows in ascending key order, equal keys in the order given.
std::vector<std::size_t> stableOrder(const std::vector<int64_t>& keys) {
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // The stable sort keeps rows with equal keys in the order they were made, so the package and
    // container numbers stay deterministic.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    return order;
}

}  // namespace

std::string pad3(int64_t v) { return padded(v, 3); }
std::string pad5(int64_t v) { return padded(v, 5); }

bool pricedByOwnLevel(MailType type, const std::string& nonbarcoded) {
    switch (mailTypeRow(type).ownLevelPricing) {
        case OwnLevelPricing::Always: return true;
        // Only the exact text "0" counts as barcoded; any other text, including empty, gives
        // false.
        case OwnLevelPricing::BarcodedPackagesOnly: return nonbarcoded == "0";
        case OwnLevelPricing::Never: break;
    }
    return false;
}

bool isBundledFlats(MailType type) {
    const MailTypeRow& row = mailTypeRow(type);
    return row.shape == MailShape::Flats && row.preparation == Preparation::BundlesInSacks;
}

std::string typeFor(const PresortLayer& s, const std::string& letter, int32_t pieces) {
    // A "2" tray that fits a short tray becomes "1": with shortTrayCapacity 300, 250 pieces give
    // "1" and 301 pieces keep "2". Other letters pass through unchanged.
    return letter == "2" && pieces <= s.trayCapacities.shortTrayCapacity ? "1" : letter;
}

int32_t periodicalSackMinimum(const PresortLayer& s) { return s.settings.PeriodicalSettings.flatSackMinimum(); }

ST adcChartOf(MailType type) {
    switch (mailTypeRow(type).mailClass) {
        case MailClass::FirstClass: return ST::adcfchrt;
        case MailClass::Periodicals: return ST::adcpchrt;
        // Every class besides First-Class and Periodicals shares the adcschrt chart.
        default: return ST::adcschrt;
    }
}

int32_t entryPrefix(const PresortLayer& s) { return prefixOf(s.settings.MailerSettings.zip()); }

bool inEntryScf(const PresortLayer& s, int64_t prefix) {
    const auto& scf = s.sortingTables[ST::scfchrt];
    // Two prefixes are in the same SCF when the SCF chart gives them the same line as the mailer's
    // own ZIP prefix.
    return chartLine(scf, prefix) == chartLine(scf, entryPrefix(s));
}

const std::string* positiveLabel(const common::LineList& list, int32_t value) {
    // Values below 1 never have a label, and labelLine is not consulted for them.
    return value < 1 ? nullptr : labelLine(list, value);
}

std::vector<int32_t> appendOrderedPackages(PresortLayer& s, const std::vector<PackageRow>& rows,
                                           const std::vector<int64_t>& keys) {
    // The result is indexed by position in rows, not by sorted position, so callers can map each
    // of their rows to the package number it was given.
    std::vector<int32_t> number(rows.size(), 0);
    for (std::size_t i : stableOrder(keys)) {
        number[i] = s.sort.appendPackage(rows[i]);
        // nextPackage advances once for each appended row, keeping it one past the last package in
        // the table.
        ++s.presort.nextPackage;
    }
    return number;
}

// --- NewContainers --------------------------------------------------------------------------

int32_t NewContainers::make(ContainerRow row, int64_t key) {
    // The number returned is provisional, counted in creation order. commit treats a container
    // number c above base_ as the (c - base_)th row made, and replaces it by its place in key
    // order.
    rows_.push_back(std::move(row));
    keys_.push_back(key);
    return base_ + made();
}

std::vector<int32_t> NewContainers::numbers() const {
    std::vector<int32_t> number(rows_.size(), 0);
    int32_t k = base_;
    // For example, base_ 10 and keys 30, 10, 20 in creation order give numbers 13, 11, 12: a
    // container's final number is its rank by key after base_.
    for (std::size_t i : stableOrder(keys_)) number[i] = ++k;
    return number;
}

void NewContainers::appendRows(PresortLayer& s) const {
    for (std::size_t i : stableOrder(keys_)) {
        s.sort.appendContainer(rows_[i]);
        ++s.presort.nextContainer;
    }
}

void NewContainers::commit(PresortLayer& s) {
    if (rows_.empty()) return;
    const std::vector<int32_t> number = numbers();
    appendRows(s);
    // Numbers at or below base_ belong to containers that existed before this builder and are left
    // unchanged.
    for (int32_t& c : s.sort.packageContainer)
        if (c > base_) c = number[static_cast<std::size_t>(c - base_ - 1)];
    // Clearing means a second commit neither appends the rows again nor renumbers the packages
    // again.
    rows_.clear();
    keys_.clear();
}

// --- LevelEdit --------------------------------------------------------------------------------

LevelEdit::LevelEdit(PresortLayer& s) : s_(s), boxes_(s.presort.nextContainer - 1) {
    const SortTables& t = s.sort;
    const int32_t P = s.presort.nextPackage - 1;
    // Handle 0 is the sentinel of a circular doubly linked package list: next_[0] is the first
    // package and prev_[0] the last, so linkAfter(prev_[0], h) appends.
    rows_.resize(1);
    next_.assign(1, 0);
    prev_.assign(1, 0);
    for (int32_t p = 1; p <= P; ++p) {
        const int32_t h = newPackage(t.package(p));
        linkAfter(prev_[0], h);
    }

    const int32_t Z = s.presort.zipGroupCount;
    // items_[0] heads a singly linked chain of ZIP groups; rows 1..Z are chained in table order,
    // and the last row links to 0.
    items_.resize(static_cast<std::size_t>(Z) + 1, Item{0, 0, 0, 0, 0});
    for (int32_t r = 1; r <= Z; ++r) {
        const int32_t pkg = t.zipGroupPackage[r];
        items_[r] = {t.zipGroupZip[r], t.zipGroupPieces[r], t.zipGroupInCountyPieces[r], pkg, r < Z ? r + 1 : 0};
        // Groups with no valid package number stay in the chain but belong to no package's list.
        if (pkg >= 1 && pkg <= P) itemsOf(pkg).push_back(r);
    }
    // With no ZIP groups the chain is empty and the tail is the sentinel itself.
    items_[0].next = Z >= 1 ? 1 : 0;
    itemTail_ = Z;
}

int32_t LevelEdit::newPackage(const PackageRow& row) {
    rows_.push_back(row);
    next_.push_back(0);
    prev_.push_back(0);
    // These grow with rows_ so every handle can index them; start_[h] marks where h's untaken
    // groups begin once splitByZipGroups has peeled parts off its front.
    items_of_.resize(rows_.size());
    start_.resize(rows_.size(), 0);
    return handles();
}

void LevelEdit::linkAfter(int32_t at, int32_t h) {
    // Because the list is circular, this insert needs no special case at the sentinel or at either
    // end.
    const int32_t after = next_[at];
    next_[at] = h;
    prev_[h] = at;
    next_[h] = after;
    prev_[after] = h;
}

void LevelEdit::linkBefore(int32_t at, int32_t h) { linkAfter(prev_[at], h); }

int32_t LevelEdit::newItemAfter(int32_t at, int32_t zip, int32_t pieces, int32_t inCounty, int32_t pkg) {
    const int32_t id = static_cast<int32_t>(items_.size());
    items_.push_back({zip, pieces, inCounty, pkg, items_[at].next});
    items_[at].next = id;
    // The tail follows an insert after it, so later appends at itemTail_ still land at the end of
    // the table.
    if (itemTail_ == at) itemTail_ = id;
    return id;
}

int32_t LevelEdit::splitItem(int32_t at, int32_t n, int32_t pkg) {
    Item& x = items_[at];
    const int32_t stay = x.pieces - n;
    // In-county pieces stay with the original group up to its remaining count. For example, 10
    // pieces with 8 in-county split by n 4 keep 6 pieces, all in-county, and give the new group 4
    // pieces with 2 in-county.
    const int32_t inCounty = x.inCounty > stay ? x.inCounty - stay : 0;
    if (x.inCounty > stay) x.inCounty = stay;
    x.pieces = stay;
    return newItemAfter(at, x.zip, n, inCounty, pkg);
}

int32_t LevelEdit::pkgSplit(int32_t h, int32_t n, int32_t box) {
    // With n under 1, or not leaving h at least one piece, nothing changes and 0 is returned.
    if (n < 1 || n >= pieces(h)) return 0;
    PackageRow copy = package(h);
    copy.pieces = n;
    copy.container = box;
    const int32_t r = newPackage(copy);
    linkAfter(h, r);
    rows_[static_cast<std::size_t>(h)].pieces -= n;

    // The new package takes the highest ZIP groups: walked from the last, whole groups
    // that fit move; the loose-letter codes stop at the first that does not and split it,
    // the others pass the larger ones over and split the highest left at the end.
    const bool strict = pkgSplitStopsAtFirstMisfit(s_.presort.type());
    std::vector<int32_t>& mine = itemsOf(h);
    const std::size_t from = start_[static_cast<std::size_t>(h)];
    std::vector<int32_t> above, below, stay;  // moved above / below the split group
    int32_t rest = n, splitOff = 0;
    bool passed = false;
    // Groups are walked from h's last one down to start_; the groups before start_ already belong
    // to parts split off in front of h.
    for (std::size_t i = mine.size(); i-- > from;) {
        const int32_t it = mine[i];
        if (rest == 0) {
            stay.push_back(it);
        } else if (items_[it].pieces <= rest) {
            rest -= items_[it].pieces;
            items_[it].pkg = r;
            (passed ? below : above).push_back(it);
        } else if (strict) {
            splitOff = splitItem(it, rest, r);
            rest = 0;
            stay.push_back(it);
        } else {
            if (!passed) splitOff = it;  // the highest group left in h
            passed = true;
            stay.push_back(it);
        }
    }
    if (!strict) {
        // Nothing is split when all of n was covered by whole groups, or when no group was passed
        // over.
        splitOff = rest > 0 && splitOff ? splitItem(splitOff, rest, r) : 0;
    }
    std::vector<int32_t>& theirs = itemsOf(r);
    // The lists were gathered from the highest group down, so they are reversed to rebuild r's
    // groups in table order: those below the split group, then its split-off part, then those
    // above.
    theirs.assign(below.rbegin(), below.rend());
    if (splitOff) theirs.push_back(splitOff);
    theirs.insert(theirs.end(), above.rbegin(), above.rend());
    mine.assign(stay.rbegin(), stay.rend());
    // h's list now holds only the groups it kept, so its untaken part starts at 0 again.
    start_[static_cast<std::size_t>(h)] = 0;
    return r;
}

int32_t LevelEdit::splitByZipGroups(int32_t h, int32_t& count, int32_t cap, int32_t cmin, int32_t pmin, int32_t box,
                                    int32_t& freed) {
    // Room for less than a package minimum: the package moves on whole rather than
    // leaving a part below the minimum in this container.
    if (cap - count < pmin && cap - count < pieces(h)) return 0;
    const std::size_t from = start_[static_cast<std::size_t>(h)];
    // The overflow group that the loop may append to h's list falls outside this pass.
    const std::size_t end = itemsOf(h).size();  // groups added on the way are not taken
    std::size_t stop = end;
    int32_t taken = 0;
    for (std::size_t j = from; j < end; ++j) {
        const int32_t it = itemsOf(h)[j];
        // A group larger than the room keeps exactly the room. For example, count 90, cap 100 and
        // a 25-piece group with 20 in-county keep 10 pieces (10 in-county), and a new 15-piece
        // group (10 in-county) goes to the table's end, still owned by h.
        if (count + items_[it].pieces > cap) {
            const int32_t room = cap - count;
            if (room <= 0) {
                stop = j;
                break;
            }
            // The pieces above the room go to a new group at the end of the table.
            Item& x = items_[it];
            const int32_t over = x.pieces - room;
            const int32_t overInCounty = x.inCounty > room ? x.inCounty - room : 0;
            x.inCounty = std::min(x.inCounty, room);
            x.pieces = room;
            const int32_t id = newItemAfter(itemTail_, x.zip, over, overInCounty, h);
            itemsOf(h).push_back(id);
        }
        count += items_[it].pieces;
        taken += items_[it].pieces;
        // The loop stops as soon as both the container minimum and the package minimum are met, so
        // the part taken is as small as they allow; count is left updated for the caller.
        if (count >= cmin && taken >= pmin) {
            stop = j + 1;
            break;
        }
    }
    // Nothing was taken, so h, its groups and count are left as they were.
    if (taken == 0) return 0;

    std::vector<int32_t>& mine = itemsOf(h);
    const int32_t rest = pieces(h) - taken;
    if (rest < pmin) {
        // Too few left for a package of their own: those groups wait for a later level.
        for (std::size_t j = stop; j < mine.size(); ++j) items_[mine[j]].pkg = 0;
        mine.resize(stop);
        freed += rest;
        rows_[static_cast<std::size_t>(h)].pieces = taken;
        rows_[static_cast<std::size_t>(h)].container = box;
        return h;
    }
    PackageRow part = package(h);
    part.pieces = taken;
    part.container = box;
    const int32_t q = newPackage(part);
    // The taken part is placed just before h and owns the groups from start_ to stop; h keeps the
    // rest, and its start_ moves past them.
    linkBefore(h, q);
    std::vector<int32_t>& theirs = itemsOf(q);
    std::vector<int32_t>& left = itemsOf(h);
    theirs.assign(left.begin() + static_cast<std::ptrdiff_t>(from), left.begin() + static_cast<std::ptrdiff_t>(stop));
    for (int32_t it : theirs) items_[it].pkg = q;
    start_[static_cast<std::size_t>(h)] = stop;
    rows_[static_cast<std::size_t>(h)].pieces = rest;
    return q;
}

void LevelEdit::commit() {
    SortTables& t = s_.sort;
    const std::vector<int32_t> boxNumber = boxes_.numbers();
    const int32_t base = boxes_.base();
    // Provisional container numbers map to their final key order; numbers of earlier containers
    // pass through unchanged.
    auto boxOf = [&](int32_t c) { return c > base ? boxNumber[static_cast<std::size_t>(c - base - 1)] : c; };

    std::vector<int32_t> number(rows_.size(), 0);
    SortTables out;
    out.reset();
    int32_t k = 0;
    // Packages are renumbered 1..k in list order, so every split part sits next to the package it
    // came from.
    for (int32_t h = first(); h != 0; h = next(h)) {
        number[static_cast<std::size_t>(h)] = ++k;
        PackageRow row = rows_[static_cast<std::size_t>(h)];
        row.container = boxOf(row.container);
        out.appendPackage(row);
    }
    for (int32_t it = items_[0].next; it != 0; it = items_[it].next) {
        const Item& x = items_[it];
        // Groups are written in chain order, so overflow groups land at their linked place;
        // package handles become the new numbers, and a package value below 1 is kept as it is.
        out.appendZipGroup(x.zip, x.pieces, x.inCounty, x.pkg >= 1 ? number[static_cast<std::size_t>(x.pkg)] : x.pkg);
    }
    t.takeZipGroups(out);
    t.takePackages(out);
    s_.presort.zipGroupCount = t.zipGroupRows();
    s_.presort.nextPackage = k + 1;

    // The packages carry the containers' final numbers already.
    boxes_.appendRows(s_);
}


std::vector<int32_t> packageFreeZipGroupsByLabel(PresortLayer& s, const common::LineList& chart, const common::LineList& list,
                                                 const std::string& level, int32_t minimum,
                                                 const std::string& nonbarcoded) {
    SortTables& t = s.sort;
    PresortState& ps = s.presort;
    t.groupingReset();
    const int32_t Z = ps.zipGroupCount;
    std::vector<int32_t> groupOf(static_cast<std::size_t>(Z) + 1, 0);
    for (int32_t r = 1; r <= Z; ++r) {
        if (t.zipGroupPackage[r] >= 1) continue;
        // For example, ZIP 12345 gives prefix 123, which is looked up in the chart; the sign of
        // the stored ZIP is ignored.
        const int32_t v = chartValue(chart, std::abs(t.zipGroupZip[r]) / 100);
        // Only unpackaged groups whose chart value has a label are grouped, keyed by that value as
        // text; groupOf keeps each group's grouping row.
        if (positiveLabel(list, v)) groupOf[r] = t.groupingAdd(std::to_string(v), t.zipGroupPieces[r]);
    }

    std::vector<PackageRow> rows;
    std::vector<int64_t> keys;
    std::vector<int32_t> groups;
    for (int32_t g = 1; g <= t.groupingRows(); ++g) {
        // Groupings under the minimum make no package.
        if (t.groupingPieces[g] < minimum) continue;
        rows.push_back({level, t.groupingKey[g], "", t.groupingPieces[g], 0, "", nonbarcoded});
        // Packages are ordered by the sort number on their label line, not by the order of their
        // groupings.
        keys.push_back(sortNumber(*labelLine(list, common::intOr0(t.groupingKey[g]))));
        groups.push_back(g);
        ps.packagedPieces += t.groupingPieces[g];
    }
    const std::vector<int32_t> number = appendOrderedPackages(s, rows, keys);
    for (std::size_t i = 0; i < groups.size(); ++i) t.groupingNumber[groups[i]] = number[i];
    for (int32_t r = 1; r <= Z; ++r)
        if (t.zipGroupPackage[r] < 1) t.zipGroupPackage[r] = groupOf[r] ? t.groupingNumber[groupOf[r]] : 0;
    return number;
}

FreePackageChains chainFreePackages(const LevelEdit& edit, const std::function<int32_t(int32_t)>& keyOf) {
    FreePackageChains ch;
    ch.key.assign(static_cast<std::size_t>(edit.handles()) + 1, 0);
    ch.nextSame.assign(ch.key.size(), 0);
    std::unordered_map<int32_t, int32_t> tail;
    for (int32_t h = edit.first(); h != 0; h = edit.next(h)) {
        // A package already in a container, or whose key is 0, joins no chain and keeps key 0.
        if (edit.container(h) > 0 || !(ch.key[h] = keyOf(h))) continue;
        // A tail per key links the free packages with the same key in list order through nextSame.
        int32_t& last = tail[ch.key[h]];
        if (last) ch.nextSame[last] = h;
        last = h;
        // freeAhead[key] is the total of free pieces still waiting under that key; fillFromChain
        // lowers it as packages go into containers.
        ch.freeAhead[ch.key[h]] += edit.pieces(h);
    }
    return ch;
}

int32_t fillFromChain(PresortLayer& s, LevelEdit& edit, FreePackageChains& ch, const ContainerFill& fill, int32_t h,
                      int32_t box, int32_t& after) {
    const int32_t K = ch.key[h];
    int32_t count = 0;
    // Packages that an earlier fill already placed are skipped, but the walk continues past them.
    for (int32_t q = h; q != 0; q = ch.nextSame[q]) {
        if (edit.container(q) > 0) continue;
        const int32_t n = edit.pieces(q);
        // Without running capacity every free package of the chain goes in; otherwise whole
        // packages go in while they fit.
        if (!fill.running || count + n <= fill.capacity) {
            edit.setContainer(q, box);
            count += n;
            ch.freeAhead[K] -= n;
            continue;
        }
        // At the first package that does not fit, a split is tried only while the container is
        // under its full mark. Either way the walk then ends, so at most one package is split per
        // call.
        if (count < fill.full) {
            int32_t freed = 0;
            const int32_t part =
                edit.splitByZipGroups(q, count, fill.capacity, fill.full, fill.packageMinimum, box, freed);
            if (part == q) {
                // The whole of q went into the container and its loose groups were released, so
                // all of its original pieces leave freeAhead.
                ch.freeAhead[K] -= n;
            } else if (part != 0) {
                if (q == h) after = h;
                ch.freeAhead[K] -= edit.pieces(part);
                // The split made a new handle; the arrays grow to cover it, and it gets key 0 and
                // no chain link.
                ch.key.resize(static_cast<std::size_t>(edit.handles()) + 1, 0);
                ch.nextSame.resize(ch.key.size(), 0);
            }
            // Pieces released by the split are no longer packaged.
            s.presort.packagedPieces -= freed;
        }
        break;
    }
    return count;
}

}  // namespace tallymark
