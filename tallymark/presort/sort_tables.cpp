// Resets, appends to and inserts into the typed columns of the ZIP group, package, container tables.
#include "tallymark/presort/sort_tables.h"

#include <algorithm>
#include <tuple>

namespace tallymark {

namespace {

// Compares v with each entry as whole text, in list order; string_view against a C string compares
// characters, not pointers, so a prefix such as "5D" never matches "5DG".
template <std::size_t N>
bool inList(const std::array<const char*, N>& list, std::string_view v) {
    return std::any_of(list.begin(), list.end(), [&](const char* x) { return v == x; });
}

// Each table's columns, listed once for the operations that treat every column alike.
constexpr auto kZipGroupColumns = std::make_tuple(&SortTables::zipGroupZip, &SortTables::zipGroupPieces,
                                                  &SortTables::zipGroupInCountyPieces, &SortTables::zipGroupPackage);
// The order here is the order eachColumn visits. A package column left out of this tuple is
// silently skipped by truncatePackages, takePackages and operator==.
constexpr auto kPackageColumns =
    std::make_tuple(&SortTables::packageLevel, &SortTables::packageDestination, &SortTables::packageLabel,
                    &SortTables::packagePieces, &SortTables::packageContainer, &SortTables::packageRateLevel,
                    &SortTables::packageNonbarcoded);
constexpr auto kContainerColumns =
    std::make_tuple(&SortTables::containerLevel, &SortTables::containerDestination, &SortTables::containerType,
                    &SortTables::containerLabel, &SortTables::containerPieces, &SortTables::containerEntryLevel);
constexpr auto kGroupingColumns =
    std::make_tuple(&SortTables::groupingKey, &SortTables::groupingPieces, &SortTables::groupingNumber);

// std::apply unpacks the tuple of member pointers, and the fold calls f once per column, left to
// right.
template <class Columns, class F>
void eachColumn(const Columns& columns, F&& f) {
    std::apply([&](auto... column) { (f(column), ...); }, columns);
}

// row must be in 0..v.size(); rows from row onward move down by one. The call sites do not check
// this.
template <class T>
void insertAt(std::vector<T>& v, int32_t row, T value) {
    v.insert(v.begin() + row, std::move(value));
}

}  // namespace

bool isPackageLevel(std::string_view level) { return inList(kPackageLevels, level); }
bool isContainerLevel(std::string_view level) { return inList(kContainerLevels, level); }
bool isContainerType(std::string_view type) { return inList(kContainerTypes, type); }
bool isEntryLevel(std::string_view entry) { return inList(kEntryLevels, entry); }
// The empty text is accepted before the list is searched, because a package's price level may not
// be set yet.
bool isRateLevel(std::string_view rate) { return rate.empty() || inList(kRateLevels, rate); }

// Bumping first moves the generation away from any value an index was built from. Every column
// then drops to its single row-0 seed. packageNonbarcoded seeds "0", while the other text columns
// seed "".
void SortTables::reset() {
    generation_.bump();
    zipGroupZip.assign(1, 0);
    zipGroupPieces.assign(1, 0);
    zipGroupInCountyPieces.assign(1, 0);
    zipGroupPackage.assign(1, 0);
    packageLevel.assign(1, "");
    packageDestination.assign(1, "");
    packageLabel.assign(1, "");
    packagePieces.assign(1, 0);
    packageContainer.assign(1, 0);
    packageRateLevel.assign(1, "");
    packageNonbarcoded.assign(1, "0");
    containerLevel.assign(1, "");
    containerDestination.assign(1, "");
    containerType.assign(1, "");
    containerLabel.assign(1, "");
    containerPieces.assign(1, 0);
    containerEntryLevel.assign(1, "");
    groupingReset();
}

// The columns grow together, so after the push the row count is the new row's number. The first
// append onto a freshly reset table returns 1.
int32_t SortTables::appendZipGroup(int32_t zip, int32_t pieces, int32_t inCounty, int32_t package) {
    zipGroupZip.push_back(zip);
    zipGroupPieces.push_back(pieces);
    zipGroupInCountyPieces.push_back(inCounty);
    zipGroupPackage.push_back(package);
    return zipGroupRows();
}

// Shifts rows row.. of the four ZIP group columns only. Package links held elsewhere still point
// at the old row numbers.
void SortTables::insertZipGroup(int32_t row, int32_t zip, int32_t pieces, int32_t inCounty, int32_t package) {
    insertAt(zipGroupZip, row, zip);
    insertAt(zipGroupPieces, row, pieces);
    insertAt(zipGroupInCountyPieces, row, inCounty);
    insertAt(zipGroupPackage, row, package);
}

// p is not range checked. It must lie in 0..packageRows().
PackageRow SortTables::package(int32_t p) const {
    return {packageLevel[p],     packageDestination[p], packageLabel[p],      packagePieces[p],
            packageContainer[p], packageRateLevel[p],   packageNonbarcoded[p]};
}

void SortTables::setPackage(int32_t p, const PackageRow& r) {
    packageLevel[p] = r.level;
    packageDestination[p] = r.destination;
    packageLabel[p] = r.label;
    packagePieces[p] = r.pieces;
    packageContainer[p] = r.container;
    packageRateLevel[p] = r.rateLevel;
    packageNonbarcoded[p] = r.nonbarcoded;
}

int32_t SortTables::appendPackage(const PackageRow& r) {
    packageLevel.push_back(r.level);
    packageDestination.push_back(r.destination);
    packageLabel.push_back(r.label);
    packagePieces.push_back(r.pieces);
    packageContainer.push_back(r.container);
    packageRateLevel.push_back(r.rateLevel);
    packageNonbarcoded.push_back(r.nonbarcoded);
    return packageRows();
}

void SortTables::insertPackage(int32_t p, const PackageRow& r) {
    insertAt(packageLevel, p, r.level);
    insertAt(packageDestination, p, r.destination);
    insertAt(packageLabel, p, r.label);
    insertAt(packagePieces, p, r.pieces);
    insertAt(packageContainer, p, r.container);
    insertAt(packageRateLevel, p, r.rateLevel);
    insertAt(packageNonbarcoded, p, r.nonbarcoded);
}

// One is added for row 0. For example, rows 3 keeps rows 0..3, which is size 4. A larger rows
// grows every column with default values, so a grown packageNonbarcoded cell is "" rather than
// "0".
void SortTables::truncatePackages(int32_t rows) {
    const std::size_t n = static_cast<std::size_t>(rows) + 1;
    eachColumn(kPackageColumns, [&](auto column) { (this->*column).resize(n); });
}

ContainerRow SortTables::container(int32_t c) const {
    return {containerLevel[c], containerDestination[c], containerType[c],
            containerLabel[c], containerPieces[c],      containerEntryLevel[c]};
}

void SortTables::setContainer(int32_t c, const ContainerRow& r) {
    containerLevel[c] = r.level;
    containerDestination[c] = r.destination;
    containerType[c] = r.type;
    containerLabel[c] = r.label;
    containerPieces[c] = r.pieces;
    containerEntryLevel[c] = r.entryLevel;
}

int32_t SortTables::appendContainer(const ContainerRow& r) {
    containerLevel.push_back(r.level);
    containerDestination.push_back(r.destination);
    containerType.push_back(r.type);
    containerLabel.push_back(r.label);
    containerPieces.push_back(r.pieces);
    containerEntryLevel.push_back(r.entryLevel);
    return containerRows();
}

void SortTables::insertContainer(int32_t c, const ContainerRow& r) {
    insertAt(containerLevel, c, r.level);
    insertAt(containerDestination, c, r.destination);
    insertAt(containerType, c, r.type);
    insertAt(containerLabel, c, r.label);
    insertAt(containerPieces, c, r.pieces);
    insertAt(containerEntryLevel, c, r.entryLevel);
}

// The index is cleared along with the rows. Row 0 is never indexed, so a later groupingAdd("0", n)
// appends a real row instead of touching the seed.
void SortTables::groupingReset() {
    groupingKey.assign(1, "0");
    groupingPieces.assign(1, 0);
    groupingNumber.assign(1, 0);
    groupingIndex_.clear();
}

// Returns 0 for a missing key, which is the placeholder row, so 0 doubles as "not found".
int32_t SortTables::groupingFind(const std::string& key) const {
    auto it = groupingIndex_.find(key);
    return it == groupingIndex_.end() ? 0 : it->second;
}

// For example, add("123", 5) on a reset table returns 1; a following add("123", 2) returns 1 again
// with 7 pieces. A key gets a row only when it is absent, so each key has exactly one row here.
int32_t SortTables::groupingAdd(const std::string& key, int32_t pieces) {
    if (int32_t row = groupingFind(key)) {
        groupingPieces[row] += pieces;
        return row;
    }
    groupingKey.push_back(key);
    groupingPieces.push_back(pieces);
    groupingNumber.push_back(0);
    const int32_t row = groupingRows();
    groupingIndex_.emplace(key, row);
    return row;
}

// Moves the four ZIP group columns whole. The generation, the grouping table and its index stay as
// they were.
void SortTables::takeZipGroups(SortTables& from) {
    eachColumn(kZipGroupColumns, [&](auto column) { this->*column = std::move(from.*column); });
}

void SortTables::takePackages(SortTables& from) {
    eachColumn(kPackageColumns, [&](auto column) { this->*column = std::move(from.*column); });
}

void SortTables::takeContainers(SortTables& from) {
    eachColumn(kContainerColumns, [&](auto column) { this->*column = std::move(from.*column); });
}

// Once one column differs, `same &&` skips the remaining comparisons. The generation and the
// grouping index are not compared.
bool SortTables::operator==(const SortTables& o) const {
    bool same = true;
    auto compare = [&](auto column) { same = same && this->*column == o.*column; };
    eachColumn(kZipGroupColumns, compare);
    eachColumn(kPackageColumns, compare);
    eachColumn(kContainerColumns, compare);
    eachColumn(kGroupingColumns, compare);
    return same;
}

}  // namespace tallymark
