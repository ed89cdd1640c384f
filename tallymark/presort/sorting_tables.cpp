#include "tallymark/presort/sorting_tables.h"

#include <stdexcept>

namespace tallymark {

namespace {
std::size_t indexOf(const std::string& file) {
    for (std::size_t i = 0; i < kSortingTableFiles.size(); ++i)
        if (file == kSortingTableFiles[i]) return i;
    throw std::out_of_range("not a sorting table: " + file);
}
}  // namespace

common::LineList& SortingTables::byName(const std::string& file) { return lists[indexOf(file)]; }
const common::LineList& SortingTables::byName(const std::string& file) const { return lists[indexOf(file)]; }

void SortingTables::load(const std::string& folder) {
    for (std::size_t i = 0; i < kSortingTableFiles.size(); ++i) lists[i].load(folder + kSortingTableFiles[i]);
}

void SortingTables::clear() {
    for (auto& l : lists) l.clear();
}

}  // namespace tallymark
