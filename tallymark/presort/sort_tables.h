#pragma once
// The tables the presort builds: ZIP groups, packages, containers and the grouping
// table, as typed columns. Row 0 of each is a placeholder.

#include <cstdint>
#include <string>
#include <vector>

namespace tallymark {

struct SortTables {
    std::vector<int32_t> zipGroupZip, zipGroupPieces, zipGroupInCountyPieces, zipGroupPackage;

    std::vector<std::string> packageLevel, packageDestination, packageLabel;
    std::vector<int32_t> packagePieces, packageContainer;
    std::vector<std::string> packageRateLevel;
    std::vector<int32_t> packageNonbarcoded;

    std::vector<std::string> containerLevel, containerDestination, containerType, containerLabel;
    std::vector<int32_t> containerPieces;
    std::vector<std::string> containerEntryLevel;

    std::vector<int32_t> groupingKey, groupingPieces, groupingNumber;

    // Clears every column and gives each its row-0 seed.
    void reset();
};

inline void SortTables::reset() {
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
    packageNonbarcoded.assign(1, 0);
    containerLevel.assign(1, "");
    containerDestination.assign(1, "");
    containerType.assign(1, "");
    containerLabel.assign(1, "");
    containerPieces.assign(1, 0);
    containerEntryLevel.assign(1, "");
    groupingKey.assign(1, 0);
    groupingPieces.assign(1, 0);
    groupingNumber.assign(1, 0);
}

}  // namespace tallymark
