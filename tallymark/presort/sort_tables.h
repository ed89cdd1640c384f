#pragma once
// The tables the presort builds: ZIP groups, packages, containers and the grouping
// table, as typed columns. Row 0 of each is a placeholder, so a link of 0 means none.
// Numbers are integers here; codes, labels and keys stay texts compared whole.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/line_list.h"
#include "tallymark/settings/settings.h"
#include "tallymark/tables/mail_types.h"

namespace tallymark {

// --- Vocabularies ---------------------------------------------------------------------

inline constexpr std::array<const char*, 13> kPackageLevels = {"5DG", "5DGS", "FSS", "3DG", "3DGS", "SCF", "ADC",
                                                               "AADC", "NDC", "OMX", "MADC", "MAAD", "MNDC"};
inline constexpr std::array<const char*, 15> kContainerLevels = {"5DG", "5DGS", "FSS",  "3DG",  "3DGS",
                                                                 "SCF", "ADC",  "AADC", "NDC",  "OMX",
                                                                 "MADC", "MAAD", "MNDC", "FSF", "ASF"};
inline constexpr std::array<const char*, 5> kContainerTypes = {"1", "2", "E", "T", "S"};
inline constexpr std::array<const char*, 5> kEntryLevels = {"None", "DDU", "DSCF", "DADC", "DNDC"};
// An empty price level means "none yet" and is valid too.
inline constexpr std::array<const char*, 14> kRateLevels = {"5D", "3D", "AD", "MD", "5B", "3B", "AB",
                                                            "MB", "SD", "SB", "MNDC", "NDC", "SCF", "PRESORT"};

bool isPackageLevel(std::string_view level);
bool isContainerLevel(std::string_view level);
bool isContainerType(std::string_view type);
bool isEntryLevel(std::string_view entry);
bool isRateLevel(std::string_view rate);  // empty counts

// --- Rows ---------------------------------------------------------------------------------

struct PackageRow {
    std::string level, destination, label;
    int32_t pieces = 0;
    int32_t container = 0;
    std::string rateLevel;
    std::string nonbarcoded;  // "1" nonbarcoded, "0" barcoded, empty: not told
    bool operator==(const PackageRow&) const = default;
};

struct ContainerRow {
    std::string level, destination, type, label;
    int32_t pieces = 0;
    std::string entryLevel;
    bool operator==(const ContainerRow&) const = default;
};

// --- Tables -------------------------------------------------------------------------------

// Tells one filling of the tables from the next. Assigning tables whole (a print file read
// in, a cleared set) moves it past both sides, so it never comes back to a value an index
// was built from.
class TablesGeneration {
public:
    TablesGeneration() = default;
    TablesGeneration(const TablesGeneration& o) = default;
    TablesGeneration& operator=(const TablesGeneration& o) {
        n_ = std::max(n_, o.n_) + 1;
        return *this;
    }
    void bump() { ++n_; }
    uint64_t value() const { return n_; }

private:
    uint64_t n_ = 0;
};

struct SortTables {
    // ZipGroupTable: negative zip for a co-sacked mailing's nonbarcoded pieces of that ZIP;
    // zipGroupPackage below 1 is no package (-1 marks groups a 3-digit level passed over).
    std::vector<int32_t> zipGroupZip, zipGroupPieces, zipGroupInCountyPieces, zipGroupPackage;

    // PackageTable.
    std::vector<std::string> packageLevel, packageDestination, packageLabel;
    std::vector<int32_t> packagePieces, packageContainer;
    std::vector<std::string> packageRateLevel;
    std::vector<std::string> packageNonbarcoded;

    // ContainerTable.
    std::vector<std::string> containerLevel, containerDestination, containerType, containerLabel;
    std::vector<int32_t> containerPieces;
    std::vector<std::string> containerEntryLevel;

    // GroupingTable, scratch of one level: keys are texts ("123", "-123", a scheme key or a
    // label-list line number). Change the keys only through the grouping* members, which
    // keep the first-match index.
    std::vector<std::string> groupingKey;
    std::vector<int32_t> groupingPieces, groupingNumber;

    // Clears every column and gives each its row-0 seed ("0" or the empty text).
    void reset();
    // The presort calls this once it has filled the tables.
    void markFilled() { generation_.bump(); }
    uint64_t generation() const { return generation_.value(); }

    int32_t zipGroupRows() const { return static_cast<int32_t>(zipGroupZip.size()) - 1; }
    int32_t packageRows() const { return static_cast<int32_t>(packageLevel.size()) - 1; }
    int32_t containerRows() const { return static_cast<int32_t>(containerLevel.size()) - 1; }

    // Row helpers. Inserting at row r moves rows r.. down by one; no link is renumbered
    // here (the editing routines do that).
    int32_t appendZipGroup(int32_t zip, int32_t pieces, int32_t inCounty, int32_t package);
    void insertZipGroup(int32_t row, int32_t zip, int32_t pieces, int32_t inCounty, int32_t package);

    PackageRow package(int32_t p) const;
    void setPackage(int32_t p, const PackageRow& row);
    int32_t appendPackage(const PackageRow& row);
    void insertPackage(int32_t p, const PackageRow& row);
    void truncatePackages(int32_t rows);  // keeps rows 0..rows

    // This table's rows become `from`'s, which is left to be thrown away.
    void takeZipGroups(SortTables& from);
    void takePackages(SortTables& from);
    void takeContainers(SortTables& from);

    ContainerRow container(int32_t c) const;
    void setContainer(int32_t c, const ContainerRow& row);
    int32_t appendContainer(const ContainerRow& row);
    void insertContainer(int32_t c, const ContainerRow& row);

    // GroupingTable: rows 1..groupingRows(), found by exact key text, first match.
    int32_t groupingRows() const { return static_cast<int32_t>(groupingKey.size()) - 1; }
    void groupingReset();                                  // row 0 ("0", "0", "0") only
    int32_t groupingFind(const std::string& key) const;    // 0 when absent
    // Adds the pieces to the key's row, or appends (key, pieces, 0); returns the row.
    int32_t groupingAdd(const std::string& key, int32_t pieces);

    bool operator==(const SortTables& o) const;

private:
    std::unordered_map<std::string, int32_t> groupingIndex_;
    TablesGeneration generation_;
};

}  // namespace tallymark
