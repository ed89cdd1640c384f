#pragma once
// What the levels after the 5-digit level share: small readings of the code and settings,
// the ordered insertion of the packages and containers a level makes, and a working copy
// of the tables for the levels that split packages while they fill trays.
//
// Ordered insertion keeps the rows a level makes in ascending order of a key, equal keys
// in the order they were made. A level makes its rows in its own order and the order is
// applied once, when the rows are written into the tables; the links that point at them
// are renumbered in the same pass.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "tallymark/presort/sort_tables.h"
#include "tallymark/presort/sorting_tables.h"
#include "tallymark/presort/presort_layer.h"

namespace tallymark {

// |v| written with at least three (five) digits.
std::string pad3(int64_t v);
std::string pad5(int64_t v);

// Whether a package of the type is priced by its own level ("group A").
bool pricedByOwnLevel(MailType type, const std::string& packageNonbarcoded);
// Flats bundled into sacks (Standard, Periodicals, Bound Printed Matter).
bool isBundledFlats(MailType type);

// The letter of a tray or sack holding pieces: "1" in place of "2" for a tray that a
// 1-foot tray holds.
std::string typeFor(const PresortLayer& s, const std::string& letter, int32_t pieces);
// Periodicals sacks: 24 pieces, or 72 when PeriodicalSettings line 12 is not "0".
int32_t periodicalSackMinimum(const PresortLayer& s);
// The ADC chart of the mailing's class: adcschrt (S, B), adcfchrt (F), adcpchrt (P).
ST adcChartOf(MailType type);
// The mailer's 3-digit prefix as the first three characters of MailerSettings line 3.
int32_t entryPrefix(const PresortLayer& s);

// A prefix is in the entry SCF when its SCF chart line, taken absolute, is the entry
// prefix's.
bool inEntryScf(const PresortLayer& s, int64_t prefix);

// The line of a label list a chart value points to, for the levels that group by a chart
// and test the value signed: nullptr for a value below 1 and for a line the list does not
// have (the prefix has no such destination).
const std::string* positiveLabel(const common::LineList& list, int32_t value);

// Appends packages a level made, in ascending key order (equal keys as given); returns
// the number each got, in the order given. Raises nextPackage.
std::vector<int32_t> appendOrderedPackages(PresortLayer& s, const std::vector<PackageRow>& rows,
                                           const std::vector<int64_t>& keys);

// Groups the free ZIP groups (no package yet) by the label line their prefix's chart
// value names, makes one package of `level` for every group of at least `minimum` pieces,
// in the order of the labels' sort numbers, and links the ZIP groups to them. Groups whose
// value names no line stay free. Returns the numbers of the packages made.
std::vector<int32_t> packageFreeZipGroupsByLabel(PresortLayer& s, const common::LineList& chart, const common::LineList& list,
                                                 const std::string& level, int32_t minimum,
                                                 const std::string& nonbarcoded);

// The containers one level makes. Until commit a container is named by a handle above
// every container of the tables, which packages carry in packageContainer.
class NewContainers {
public:
    explicit NewContainers(int32_t existing) : base_(existing) {}
    int32_t make(ContainerRow row, int64_t key);
    ContainerRow& operator[](int32_t handle) { return rows_[static_cast<std::size_t>(handle - base_ - 1)]; }
    int32_t made() const { return static_cast<int32_t>(rows_.size()); }
    // Takes back the container made last, which no package may carry.
    void dropLast() {
        rows_.pop_back();
        keys_.pop_back();
    }
    // Final numbers, by handle - base - 1.
    std::vector<int32_t> numbers() const;
    // Appends the containers in key order and gives the packages of s.sort their numbers.
    void commit(PresortLayer& s);
    // Appends the containers in key order only.
    void appendRows(PresortLayer& s) const;

    int32_t base() const { return base_; }
    const std::vector<ContainerRow>& rows() const { return rows_; }

private:
    int32_t base_;
    std::vector<ContainerRow> rows_;
    std::vector<int64_t> keys_;
};

// A working copy of the packages, their ZIP groups and the containers of one level, for
// the levels that split packages while they fill trays. Packages keep a handle for the
// whole edit: handles 1..P are the packages of the tables, in their order; a split part
// gets a new handle placed directly beside the part it came from. commit writes the
// result back in one pass, exactly as the same splits made row by row would leave it.
class LevelEdit {
public:
    explicit LevelEdit(PresortLayer& s);

    // Package order: first() and next() give the handles in table order; 0 ends.
    int32_t first() const { return next_[0]; }
    int32_t next(int32_t h) const { return next_[static_cast<std::size_t>(h)]; }
    int32_t handles() const { return static_cast<int32_t>(rows_.size()) - 1; }
    const PackageRow& package(int32_t h) const { return rows_[static_cast<std::size_t>(h)]; }
    int32_t pieces(int32_t h) const { return package(h).pieces; }
    int32_t container(int32_t h) const { return package(h).container; }
    void setContainer(int32_t h, int32_t box) { rows_[static_cast<std::size_t>(h)].container = box; }

    // pkgSplit: a new package directly behind h takes n of h's pieces, from its highest
    // ZIP groups, and goes into box; returns its handle, or 0 when n does not leave both
    // parts a piece.
    int32_t pkgSplit(int32_t h, int32_t n, int32_t box);

    // The split of a package by its ZIP groups while a tray is filled: h's groups are taken
    // in table order, count growing, a group that would pass cap leaving the pieces above
    // it in a new group at the end of the table, until count reaches cmin and the part
    // taken pmin pieces. The part taken goes into box as a package of its own, in h's
    // place; the rest stays h, free, directly behind it, or when it is fewer than pmin
    // pieces its groups become free (their pieces are added to freed). Returns the part in
    // box (h itself when the rest was freed or nothing was left), or 0 when nothing fit.
    int32_t splitByZipGroups(int32_t h, int32_t& count, int32_t cap, int32_t cmin, int32_t pmin, int32_t box,
                             int32_t& freed);

    NewContainers& containers() { return boxes_; }

    void commit();

private:
    struct Item {
        int32_t zip, pieces, inCounty, pkg, next;
    };
    int32_t newPackage(const PackageRow& row);
    void linkAfter(int32_t at, int32_t h);
    void linkBefore(int32_t at, int32_t h);
    int32_t newItemAfter(int32_t at, int32_t zip, int32_t pieces, int32_t inCounty, int32_t pkg);
    int32_t splitItem(int32_t at, int32_t n, int32_t pkg);  // behind it
    std::vector<int32_t>& itemsOf(int32_t h) { return items_of_[static_cast<std::size_t>(h)]; }

    PresortLayer& s_;
    std::vector<PackageRow> rows_;
    std::vector<int32_t> next_, prev_;
    std::vector<Item> items_;
    int32_t itemTail_ = 0;
    // The ZIP groups of each package in table order, from start_ on.
    std::vector<std::vector<int32_t>> items_of_;
    std::vector<std::size_t> start_;
    NewContainers boxes_;
};

// The free packages of a level that fills trays by a key (its ADC, its AADC), chained in
// table order by handle (key 0: the package has none), and the pieces of each key still
// free from the package being looked at on.
struct FreePackageChains {
    std::vector<int32_t> key, nextSame;
    std::unordered_map<int32_t, int64_t> freeAhead;
};

// Chains the packages not in a container by keyOf(handle) (0: none).
FreePackageChains chainFreePackages(const LevelEdit& edit, const std::function<int32_t(int32_t)>& keyOf);

// How much a level's next container holds and when it counts as full (the minimum it
// needs), and whether the free pieces of its key reach that minimum at all.
struct TrayLimits {
    int32_t capacity = 0, minimum = 0;
    bool reached = false;
};

// One container filled from a chain: a running key (more pieces than a container holds)
// only up to `capacity`. The package that would pass it stays free, but a container still
// below `full` takes part of it, group by group (packages of at least packageMinimum).
struct ContainerFill {
    int32_t capacity = 0, full = 0, packageMinimum = 0;
    bool running = false;
};

// Puts the free packages of h's chain, from h on, into box; gives the pieces put in. A
// package split while its own container is filled keeps its handle for the rest, which
// `after` then names again, to be looked at again.
int32_t fillFromChain(PresortLayer& s, LevelEdit& edit, FreePackageChains& chains, const ContainerFill& fill, int32_t h,
                      int32_t box, int32_t& after);

}  // namespace tallymark
