// Splits ZIP groups and packages, inserts empty containers and drops unplaced packages, keeping links.
#include "tallymark/presort/table_editing.h"

#include "common/text.h"
#include "tallymark/presort/presort_common.h"

namespace tallymark {

bool pkgSplitStopsAtFirstMisfit(MailType type) { return mailTypeRow(type).strictPackageSplit; }

bool zipSplit(PresortLayer& s, int32_t p, int32_t n) {
    SortTables& t = s.sort;
    int32_t row = 0;
    for (int32_t r = s.presort.zipGroupCount; r >= 1; --r)
        if (t.zipGroupPackage[r] == p) {
            row = r;
            break;
        }
    if (row == 0 || n < 1 || n >= t.zipGroupPieces[row]) return false;
    const int32_t pieces = t.zipGroupPieces[row], inCounty = t.zipGroupInCountyPieces[row];
    const int32_t stay = pieces - n;
    t.insertZipGroup(row + 1, t.zipGroupZip[row], n, inCounty > stay ? inCounty - stay : 0, p + 1);
    if (inCounty > stay) t.zipGroupInCountyPieces[row] = stay;
    t.zipGroupPieces[row] = stay;
    ++s.presort.zipGroupCount;
    return true;
}

// Shifts every package from p + 1 on down one row before moving ZIP groups to the new p + 1, so
// groups already pointing at the old p + 1 become p + 2 first and are not mistaken for the new
// part; pieces are then taken from p's highest rows.
bool pkgSplit(PresortLayer& s, int32_t p, int32_t n, int32_t c) {
    SortTables& t = s.sort;
    if (p < 1 || p >= s.presort.nextPackage || n < 1 || n >= t.packagePieces[p]) return false;

    PackageRow copy = t.package(p);
    copy.pieces = n;
    copy.container = c;
    t.insertPackage(p + 1, copy);
    ++s.presort.nextPackage;
    t.packagePieces[p] -= n;

    // Packages behind p moved down; an appended package moved nothing.
    const int32_t groups = s.presort.zipGroupCount;
    // After the increment, nextPackage - 1 is the last package, so equality means the new part was
    // appended and no package behind p was shifted.
    if (p + 1 < s.presort.nextPackage - 1)
        for (int32_t r = 1; r <= groups; ++r)
            if (t.zipGroupPackage[r] > p) ++t.zipGroupPackage[r];

    int32_t rest = n;
    if (pkgSplitStopsAtFirstMisfit(s.presort.type())) {
        // Example, p's groups 1, 5, 2 from the lowest row and n = 3: the 2 moves whole, leaving 1;
        // the 5 does not fit and is split.
        for (int32_t r = groups; r >= 1 && rest > 0; --r) {
            if (t.zipGroupPackage[r] != p) continue;
            if (t.zipGroupPieces[r] <= rest) {
                t.zipGroupPackage[r] = p + 1;
                rest -= t.zipGroupPieces[r];
            } else {
                // The rows above r already belong to p + 1, so zipSplit's highest row of p is r
                // itself.
                zipSplit(s, p, rest);
                rest = 0;
            }
        }
    } else {
        // On the same 1, 5, 2 and n = 3, this loop skips the 5 and moves the 1, so no group is
        // split.
        for (int32_t r = groups; r >= 1 && rest > 0; --r)
            if (t.zipGroupPackage[r] == p && t.zipGroupPieces[r] <= rest) {
                t.zipGroupPackage[r] = p + 1;
                rest -= t.zipGroupPieces[r];
            }
        if (rest > 0) zipSplit(s, p, rest);
    }
    return true;
}

void InsertEmptyBag(PresortLayer& s, int32_t c) {
    SortTables& t = s.sort;
    ContainerRow copy = t.container(c);
    copy.pieces = 0;
    t.insertContainer(c + 1, copy);
    ++s.presort.nextContainer;
    for (int32_t p = 1; p < s.presort.nextPackage; ++p)
        if (t.packageContainer[p] > c) ++t.packageContainer[p];
}

// Renumbers in one pass: kept packages move up in order, links to dropped ones become 0. Example:
// containers 3, 0, 5 gives package 1 to 1, 2 to 0, 3 to 2, and nextPackage 3.
void emptyPackages(PresortLayer& s) {
    SortTables& t = s.sort;
    const int32_t packages = s.presort.nextPackage - 1;
    if (packages < 1) return;
    // Dropped packages lose their pieces, so only containerized pieces stay counted as packaged.
    s.presort.packagedPieces = s.presort.containerizedPieces;

    // New number of every package: its place among the kept ones, 0 when dropped.
    std::vector<int32_t> renumber(static_cast<std::size_t>(packages) + 1, 0);
    int32_t w = 1;
    for (int32_t p = 1; p <= packages; ++p) {
        if (t.packageContainer[p] == 0) continue;
        if (w < p) t.setPackage(w, t.package(p));
        renumber[p] = w++;
    }
    for (int32_t r = 1; r <= s.presort.zipGroupCount; ++r) {
        const int32_t pkg = t.zipGroupPackage[r];
        // Links of 0 or past the last package are left as they are.
        if (pkg >= 1 && pkg <= packages) t.zipGroupPackage[r] = renumber[pkg];
    }
    t.truncatePackages(w - 1);
    s.presort.nextPackage = w;
}

namespace {
// Row 0 is never a candidate. The first non-empty row always takes best, and later rows need a
// strict win, so the first of equal values is kept.
template <class Better>
int32_t pick(const common::LineList& list, Better better) {
    int32_t best = 0;
    long long value = 0;
    for (std::size_t i = 1; i < list.count(); ++i) {
        if (list[i].empty()) continue;
        const long long v = common::intOr0(list[i]);
        if (best == 0 || better(v, value)) {
            best = static_cast<int32_t>(i);
            value = v;
        }
    }
    return best;
}
}  // namespace

int32_t largest(const common::LineList& list) {
    return pick(list, [](long long a, long long b) { return a > b; });
}
int32_t smallest(const common::LineList& list) {
    return pick(list, [](long long a, long long b) { return a < b; });
}

}  // namespace tallymark
