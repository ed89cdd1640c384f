// Cuts packages, letter trays, sacks and flat trays to what each may hold after the levels run.
#include "tallymark/presort/capacity.h"

#include <algorithm>
#include <cmath>

#include "tallymark/presort/level_minimums.h"
#include "tallymark/presort/presort_common.h"
#include "tallymark/presort/table_edit.h"
#include "tallymark/tables/container_rules.h"

namespace tallymark {

namespace {

// Truncates toward zero, then clamps to ±2147483647 so that a share too large for int32 still
// converts. A share of 83.33 gives 83.
int32_t trunc32(double v) {
    const double t = std::trunc(v);
    return t >= 2147483647.0 ? 2147483647 : (t <= -2147483647.0 ? -2147483647 : static_cast<int32_t>(t));
}

// MailTypeSettings line 9 (sack maximum in pounds) in ounces over a piece weight; without
// a weight the 1.92-ounce piece that the unweighed formulas assume. Exact: in floating
// point 70 pounds at 4.48 ounces came out as 249 pieces, not 250.
int32_t sackPieces(const PresortLayer& s, long long microOunces) {
    // This stays 0 when the settings are damaged, so the sack then holds 0 pieces.
    long long microPounds = 0;
    try {
        microPounds = sackMicroPounds(s.settings.MailTypeSettings);
    } catch (const common::SettingsDamaged&) {
        // refused before any sort
    }
    // Integer division truncates, and a pound counts as 16 ounces. With a 70-pound maximum and no
    // weight entered, a sack holds 1,120,000,000 / 1,920,000 = 583 pieces. A zero or negative
    // weight also falls back to 1.92 ounces.
    return static_cast<int32_t>(microPounds * 16 / (microOunces > 0 ? microOunces : 1'920'000));
}

// trunc(1120 / weight): the pieces of one piece weight in a 70-pound sack or tray.
int32_t seventyPounds(long long microOunces) { return static_cast<int32_t>(1120 * kMillion / microOunces); }

// Only the code's container rules decide this, except for WhenHeavy, which also weighs the piece.
bool isLooseParcels(const PresortLayer& s) {
    const MailType code = s.presort.type();
    switch (containerRules(code).loose) {
        case LooseParcels::Always: return true;
        case LooseParcels::WhenHeavy: return isHeavy(code, pieceMicroWeight(s));
        case LooseParcels::Never: break;
    }
    return false;
}

}  // namespace

// Does nothing when max or split is below one. Each split moves the given count into a new
// package, which then becomes cur, so the old part keeps the rest. With max 100 and split 10, a
// package of 250 keeps 100 and moves 150, which in turn keeps 100 and moves 50. A package of 105
// keeps 95 and moves 10. With max 12, a package of 15 keeps 10 and moves 5. A split that returns 0
// ends the loop.
void capPackage(TableEdit& edit, int32_t pkg, int32_t max, int32_t split, int32_t box) {
    if (max < 1 || split < 1) return;
    int32_t cur = pkg;
    while (edit.pieces(cur) > max) {
        const int32_t n = edit.pieces(cur);
        const int32_t move = n >= max + split ? n - max : (n - split >= split ? split : n - split);
        const int32_t next = edit.split(cur, move, box);
        if (next == 0) break;
        cur = next;
    }
}

// Loose parcels are never capped, whatever the code's rules say.
bool packageCapApplies(const PresortLayer& s) {
    return containerRules(s.presort.type()).capsPackages && !isLooseParcels(s);
}

int32_t packageCapMinimum(const PresortLayer& s, const std::string& packageLevel) {
    const ContainerRules& rules = containerRules(s.presort.type());
    // Only 5-digit packages take the five-digit column; every other level takes the general cap
    // minimum.
    const MinimumColumn& m = packageLevel == "5DG" ? rules.capFiveDigitMinimum : rules.capMinimum;
    return packageMinimumOf(s, m, pieceWeight(s), 0);
}

void packageCap(PresortLayer& s) {
    if (!packageCapApplies(s)) return;
    // max is at least 1, so capPackage never gets a zero cap.
    const int32_t max = std::max(s.trayCapacities.packageMaxPieces, 1);
    TableEdit edit(s);
    // Only the packages present before the pass are walked; parts cut off are followed inside
    // capPackage itself.
    for (int32_t p = 1; p <= edit.originalPackages(); ++p) {
        // The minimum is held at max or below, so a split part never has to exceed the cap.
        const int32_t split = std::min(packageCapMinimum(s, s.sort.packageLevel[p]), max);
        capPackage(edit, p, max, split, edit.container(p));
    }
    edit.commit();
}

// A tray over C pieces keeps its longest leading run of packages that fits, possibly with part of
// the next package. The rest goes into one new tray directly behind it.
void trayShuffle(PresortLayer& s) {
    const int32_t m = containerRules(s.presort.type()).trayPackageMinimum;
    const bool mm = s.settings.MailTypeSettings.mmTrays();
    // Letter trays (mmTrays) use the letter tray capacity; all others use the EMM tray capacity.
    const int32_t C = mm ? s.trayCapacities.letterTrayCapacity : s.trayCapacities.emmTrayCapacity;
    const int32_t shortTray = s.trayCapacities.shortTrayCapacity;

    TableEdit edit(s);
    for (int32_t c = 1; c <= edit.originalContainers(); ++c)
        for (std::size_t j = 0; j < edit.chain(c).size(); ++j) {
            const int32_t tray = edit.chain(c)[j];
            if (edit.boxPieces(tray) <= C) continue;
            const std::vector<int32_t> pk = edit.packagesIn(tray);
            int32_t held = 0;
            std::size_t i = 0;
            while (i < pk.size() && held + edit.pieces(pk[i]) <= C) held += edit.pieces(pk[i++]);
            // Every package fits, so only the stored tray count is corrected to the sum.
            if (i == pk.size()) {
                edit.setBoxPieces(tray, held);
                continue;
            }
            std::vector<int32_t> moving;
            const int32_t first = pk[i];
            // A split needs room for m pieces in the tray and 2m pieces in the package, so that
            // both parts keep m. With C 500, m 10, held 470 and a package of 100, k is 30: the
            // tray reaches 500 and 70 pieces move.
            if (held <= C - m && edit.pieces(first) >= 2 * m) {
                const int32_t k = std::min(C - held, edit.pieces(first) - m);
                moving.push_back(edit.split(first, edit.pieces(first) - k, 0));
                held += k;
            } else if (held == 0) {
                held = edit.pieces(first);  // an empty tray keeps its first package
            } else {
                // The package moves whole, leaving the tray under C.
                moving.push_back(first);
            }
            moving.insert(moving.end(), pk.begin() + static_cast<std::ptrdiff_t>(i) + 1, pk.end());
            edit.setBoxPieces(tray, held);
            // Nothing moves only when a lone oversize package was the tray's last.
            if (moving.empty()) continue;
            const int32_t next = edit.insertEmptyBag(tray);
            int32_t rest = 0;
            for (int32_t q : moving) {
                edit.setContainer(q, next);
                rest += edit.pieces(q);
            }
            edit.setBoxPieces(next, rest);
            // Only letter trays take the short-tray type "1", for either part at or under the
            // short tray capacity.
            if (mm) {
                if (held <= shortTray) edit.setBoxType(tray, "1");
                if (rest <= shortTray) edit.setBoxType(next, "1");
            }
        }
    edit.commit();
}

namespace {

// The limits a sack is cut by: the sack minimum, the pieces a sack holds less a
// package's worth, and the smallest package.
struct SackLimits {
    int32_t sackMinimum = 125;
    int32_t sackCapacity = 0;
    int32_t packageMinimum = 10;
};

// Flat-tray codes take the flat tray capacity. Sacks take sackPieces of the entered weight, or of
// the 1.92-ounce default when no weight is entered. Loose parcels use a package minimum of 1.
SackLimits bagShuffleLimits(const PresortLayer& s) {
    const MailType code = s.presort.type();
    const ContainerRules& rules = containerRules(code);
    const double weight = pieceWeight(s);
    SackLimits limits;
    limits.sackMinimum = containerMinimumOf(s, rules.sackMinimum, weight);
    limits.packageMinimum = isLooseParcels(s) ? 1 : packageMinimumOf(s, rules.sackPackageMinimum, weight, 0);
    const int32_t capacity = inFlatTrays(code) ? s.trayCapacities.flatTrayCapacity
                                               : sackPieces(s, weightEntered(s) ? pieceMicroWeight(s) : 0);
    // This is the capacity less one package minimum: 583 - 10 = 573 for an unweighed sack with
    // 10-piece packages.
    limits.sackCapacity = capacity - limits.packageMinimum;
    return limits;
}

// A Periodicals sack's minimum and capacity by its level; they stay for the sacks after
// it until another sack changes them.
void periodicalSackLimits(const PresortLayer& s, const std::string& level, int32_t pieces, SackLimits& limits) {
    const long long microOunces = pieceMicroWeight(s);
    // OMX and MADC sacks take minimum 6 and the full weight-based capacity, with no package
    // minimum taken off.
    if (level == "OMX" || level == "MADC") {
        limits.sackMinimum = 6;
        limits.sackCapacity = sackPieces(s, microOunces);
    } else if (s.settings.PeriodicalSettings.flatSackMinimum() == 24) {
        limits.sackMinimum = 24;
        // Too heavy for 24 pieces to a 70-pound sack (only with a known weight).
        if (microOunces > 0 && pieces / (pieces * microOunces / (1120 * kMillion) + 1) < 24) {
            limits.sackCapacity = seventyPounds(microOunces);
            limits.sackMinimum = 6;
        }
    } else {
        // The capacity stays as set by an earlier sack.
        limits.sackMinimum = 72;
    }
}

// The sacks a sack of pieces is cut into; a capacity below one piece counts as one.
int64_t sackParts(int32_t pieces, const SackLimits& limits) {
    const int64_t cap = std::max(limits.sackCapacity, 1);
    int64_t parts = 1;
    // A sack is cut only when it holds at least two minimums and more than the capacity.
    if (pieces >= 2 * static_cast<int64_t>(limits.sackMinimum) && pieces > cap) {
        const int64_t limit = cap - limits.packageMinimum;
        // limit leaves room for one package in the first sack, and each further capacity's worth,
        // rounded up, adds a sack. Capacity 573 with package minimum 10 gives limit 563, so 1200
        // pieces add ceil(637 / 573) = 2, making 3 sacks.
        if (pieces > limit) parts += (pieces - limit + cap - 1) / cap;
    }
    return parts;
}

// Keeps about target pieces in sack (a package that passes it is cut when both parts keep
// pmin pieces) and moves the rest into a new sack behind it.
void cutSack(TableEdit& edit, int32_t sack, int32_t target, int32_t pmin) {
    // next is created lazily, at most once, so all moved packages share that one new sack.
    int32_t held = 0, rest = 0, next = 0;
    bool overflowed = false;
    auto moveOut = [&](int32_t q) {
        if (!next) next = edit.insertEmptyBag(sack);
        edit.setContainer(q, next);
        rest += edit.pieces(q);
    };
    for (int32_t q : edit.packagesIn(sack)) {
        if (overflowed) {
            moveOut(q);
            continue;
        }
        // A package stays while the sack remains under target + pmin, so a sack may end up to pmin
        // - 1 over target. With target 400 and pmin 10, held 395 plus a package of 14 makes 409,
        // and the package stays.
        if (held + edit.pieces(q) < target + pmin) {
            held += edit.pieces(q);
            continue;
        }
        overflowed = true;
        // The kept part brings held exactly to target. Because held + pieces reached target +
        // pmin, the moved part also keeps at least pmin.
        if (target - held >= pmin) {
            if (!next) next = edit.insertEmptyBag(sack);
            const int32_t off = edit.split(q, edit.pieces(q) - (target - held), next);
            rest += edit.pieces(off);
            held = target;
        } else if (held == 0) {
            held = edit.pieces(q);  // an empty sack keeps its first package
        } else {
            // There is too little room for pmin pieces, so the package moves whole, and every
            // package after it follows.
            moveOut(q);
        }
    }
    edit.setBoxPieces(sack, held);
    // next is set only when something moved.
    if (next) edit.setBoxPieces(next, rest);
}

}  // namespace

void bagShuffle(PresortLayer& s) {
    SackLimits limits = bagShuffleLimits(s);
    const bool loose = isLooseParcels(s);
    const bool limitsByLevel = containerRules(s.presort.type()).sackLimitsByLevel;
    const int32_t maxPieces = std::max(s.trayCapacities.packageMaxPieces, 1);
    const int32_t capSplit = std::min(limits.packageMinimum, maxPieces);

    TableEdit edit(s);
    for (int32_t original = 1; original <= edit.originalContainers(); ++original)
        for (std::size_t j = 0; j < edit.chain(original).size(); ++j) {
            const int32_t sack = edit.chain(original)[j];
            const std::string& level = edit.boxLevel(sack);
            const int32_t pieces = edit.boxPieces(sack);
            // The limits are updated before the type test, so a skipped flat tray still sets them
            // for the sacks behind it.
            if (limitsByLevel) periodicalSackLimits(s, level, pieces, limits);
            // Flat trays are cut here only at the MADC level.
            if (edit.boxType(sack) == "T" && level != "MADC") continue;

            const int64_t parts = sackParts(pieces, limits);
            if (parts == 1) continue;
            // Float division, truncated: 1200 pieces in 3 parts gives a target of 400.
            const int32_t target = static_cast<int32_t>(std::trunc(static_cast<float>(pieces) / static_cast<float>(parts)));

            // Packages are first capped inside this same sack, so their parts stay in it for
            // cutSack to spread.
            if (!loose)
                for (int32_t q : edit.packagesIn(sack)) capPackage(edit, q, maxPieces, capSplit, sack);
            cutSack(edit, sack, target, limits.packageMinimum);
        }
    edit.commit();
}

void flattray5DGlimit(PresortLayer& s) {
    const int32_t cap = s.trayCapacities.flatTrayCapacity;
    const int32_t minimum = s.trayCapacities.flatTrayMinimum;
    TableEdit edit(s);
    for (int32_t c = 1; c <= edit.originalContainers(); ++c)
        for (std::size_t j = 0; j < edit.chain(c).size(); ++j) {
            const int32_t tray = edit.chain(c)[j];
            if (edit.boxPieces(tray) <= cap) continue;
            const std::vector<int32_t> pk = edit.packagesIn(tray);
            int32_t held = 0;
            std::size_t i = 0;
            while (i < pk.size() && held + edit.pieces(pk[i]) <= cap) held += edit.pieces(pk[i++]);
            if (i == pk.size()) {
                edit.setBoxPieces(tray, held);
                continue;
            }
            std::vector<int32_t> rest;
            const int32_t first = pk[i];
            bool keepRest = false;
            // Both parts here keep a fixed 10 pieces. With a capacity of 300, held 280 and a
            // package of 60, the tray keeps 20 more and 40 go to rest.
            if (held <= cap - 10 && edit.pieces(first) >= 20) {
                const int32_t k = std::min(cap - held, edit.pieces(first) - 10);
                rest.push_back(edit.split(first, edit.pieces(first) - k, 0));
                held += k;
                keepRest = true;
            } else if (held == 0) {
                held = edit.pieces(first);  // an empty tray keeps its first package
            } else {
                rest.push_back(first);
            }
            rest.insert(rest.end(), pk.begin() + static_cast<std::ptrdiff_t>(i) + 1, pk.end());
            edit.setBoxPieces(tray, held);
            int32_t restPieces = 0;
            for (int32_t q : rest) restPieces += edit.pieces(q);
            // The overflow gets a new tray only after a split, and only with at least the flat
            // tray minimum. A whole package pushed out always leaves the tray.
            if (keepRest && restPieces >= minimum) {
                const int32_t next = edit.insertEmptyBag(tray);
                for (int32_t q : rest) edit.setContainer(q, next);
                edit.setBoxPieces(next, restPieces);
            } else {
                // Left for the 3-digit and later levels.
                for (int32_t q : rest) edit.setContainer(q, 0);
                // Those pieces no longer count as containerized.
                s.presort.containerizedPieces -= restPieces;
            }
        }
    edit.commit();
}

void columnsplit(PresortLayer& s) {
    const int64_t columns = flatTrayColumns(s);
    // With fewer than two columns there is nothing to share out.
    if (columns < 2) return;
    const double share = static_cast<double>(s.trayCapacities.flatTrayCapacity) / static_cast<double>(columns);
    const int32_t whole = trunc32(share);

    TableEdit edit(s);
    for (int32_t c = 1; c <= edit.originalContainers(); ++c)
        for (std::size_t j = 0; j < edit.chain(c).size(); ++j) {
            const int32_t tray = edit.chain(c)[j];
            if (edit.boxType(tray) != "T") continue;
            struct Entry {
                int32_t pkg, pieces;
                bool live;
            };
            std::vector<Entry> entries;
            for (int32_t q : edit.packagesIn(tray)) entries.push_back({q, edit.pieces(q), true});
            std::vector<int64_t> column(static_cast<std::size_t>(columns), 0);
            // entries grows when a part is split off, and the bound is re-read, so that part is
            // placed later too. Each pass puts the largest live entry (the first one on ties) into
            // the least-filled column (the first one on ties).
            for (std::size_t e = 0; e < entries.size(); ++e) {
                std::size_t big = entries.size();
                for (std::size_t x = 0; x < entries.size(); ++x)
                    if (entries[x].live && (big == entries.size() || entries[x].pieces > entries[big].pieces)) big = x;
                if (big == entries.size()) break;
                const std::size_t col = static_cast<std::size_t>(
                    std::min_element(column.begin(), column.end()) - column.begin());
                const Entry placed = entries[big];
                entries[big].live = false;
                // Overflow is measured against the fractional share, and room against its whole
                // part. With 3 columns in a 250-piece tray (share 83.33, whole 83), a column at 60
                // given a package of 40 keeps 23 pieces and is set to 83. The other 17 return as a
                // new entry.
                if (column[col] + placed.pieces > share) {
                    const int64_t room = whole - column[col];
                    // A column with no whole piece of room left keeps the package whole.
                    if (room >= 1 && room < edit.pieces(placed.pkg)) {
                        const int32_t off = edit.split(placed.pkg, edit.pieces(placed.pkg) - static_cast<int32_t>(room), tray);
                        column[col] = whole;
                        entries.push_back({off, edit.pieces(off), true});
                        continue;
                    }
                }
                // The package goes in whole, even past the share when its column has no whole
                // piece of room.
                column[col] += placed.pieces;
            }
        }
    edit.commit();
}

}  // namespace tallymark
