#pragma once
// The ZIP groups of each package and the packages of each container, in table order,
// made once per sort so that per-package and per-container sums do not scan the tables.
// The result of every lookup is the one the plain top-to-bottom scan gives.

#include <cstdint>
#include <vector>

namespace tallymark {

struct PricesLayer;

class SortIndex {
public:
    // Rebuilds when the tables were filled, cleared or replaced since the last build, or
    // their counts changed.
    void refresh(const PricesLayer& s);

    // ZIP groups 1..zipGroupCount whose zipGroupPackage is p, in row order.
    const std::vector<int32_t>& groupsOf(int32_t p) const;
    // Packages 1..nextPackage - 1 whose packageContainer is c, in row order.
    const std::vector<int32_t>& packagesOf(int32_t c) const;

private:
    bool built_ = false;
    int32_t groups_ = -1, packages_ = -1, containers_ = -1;
    uint64_t generation_ = 0;
    std::vector<std::vector<int32_t>> byPackage_, byContainer_;
    std::vector<int32_t> none_;
};

}  // namespace tallymark
