// Indexes each package's ZIP groups and each container's packages once per sort.
#include "tallymark/prices/sort_index.h"

#include "tallymark/prices/prices_layer.h"

namespace tallymark {

// Packages and containers are counted as next - 1 because the next numbers point one past the last
// used. The build is skipped only when all three counts and the sort tables' generation match the
// last build, so refilling tables of the same size still rebuilds.
void SortIndex::refresh(const PricesLayer& s) {
    const auto& t = s.sort;
    const int32_t groups = s.presort.zipGroupCount, packages = s.presort.nextPackage - 1,
                  containers = s.presort.nextContainer - 1;
    if (built_ && groups == groups_ && packages == packages_ && containers == containers_ &&
        generation_ == t.generation())
        return;
    // Each list is sized count + 1 so that ids index it directly and slot 0 stays empty. max(…, 0)
    // keeps the size at 1 when a next number is 0.
    byPackage_.assign(static_cast<size_t>(std::max(packages, 0)) + 1, {});
    byContainer_.assign(static_cast<size_t>(std::max(containers, 0)) + 1, {});
    // The loop also stops at the table's size, so a short table is never read past its end. A
    // group naming a package outside 1..packages is dropped. Ascending g keeps row order, which is
    // the order a top-to-bottom scan gives.
    for (int32_t g = 1; g <= groups && g < static_cast<int32_t>(t.zipGroupPackage.size()); ++g) {
        const int32_t p = t.zipGroupPackage[static_cast<size_t>(g)];
        if (p >= 1 && p <= packages) byPackage_[static_cast<size_t>(p)].push_back(g);
    }
    for (int32_t p = 1; p <= packages && p < static_cast<int32_t>(t.packageContainer.size()); ++p) {
        const int32_t c = t.packageContainer[static_cast<size_t>(p)];
        if (c >= 1 && c <= containers) byContainer_[static_cast<size_t>(c)].push_back(p);
    }
    // These record what this build used, so the check above can tell when the next call may reuse
    // it.
    groups_ = groups;
    packages_ = packages;
    containers_ = containers;
    generation_ = t.generation();
    built_ = true;
}

// An id outside the built range gets none_, a member that is never filled, so the returned
// reference stays valid and empty.
const std::vector<int32_t>& SortIndex::groupsOf(int32_t p) const {
    return p >= 1 && static_cast<size_t>(p) < byPackage_.size() ? byPackage_[static_cast<size_t>(p)] : none_;
}
const std::vector<int32_t>& SortIndex::packagesOf(int32_t c) const {
    return c >= 1 && static_cast<size_t>(c) < byContainer_.size() ? byContainer_[static_cast<size_t>(c)] : none_;
}

}  // namespace tallymark
