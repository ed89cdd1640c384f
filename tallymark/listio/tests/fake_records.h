#pragma once
// A list's records given directly, for the column guess and the dialog model.

#include <string>
#include <vector>

#include "tallymark/listio/list_records.h"

namespace tallymark::testing {

class FakeRecords : public ListRecords {
public:
    using V = std::vector<std::string>;
    FakeRecords(V names, std::vector<V> rows) : names_(std::move(names)), rows_(std::move(rows)) {}
    bool fieldList(V& fields) override {
        fields = names_;
        return !names_.empty();
    }
    bool record(int r, V& fields) override {
        ++reads;
        if (r < 1 || r > static_cast<int>(rows_.size())) return false;
        fields = rows_[static_cast<std::size_t>(r - 1)];
        return true;
    }
    int reads = 0;

private:
    V names_;
    std::vector<V> rows_;
};

}  // namespace tallymark::testing
