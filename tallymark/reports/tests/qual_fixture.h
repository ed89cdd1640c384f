#pragma once
// The Price Qualification Report printed on a recording printer, as the after-sort batch
// prints it, with what the tests read back from the recording.

#include <algorithm>
#include <string>
#include <vector>

#include "tallymark/prices/tests/prices_fixture.h"

namespace tallymark::testing {

struct QualFixture : PricesFixture {
    common::platform::RecordingPrinter printer;

    QualFixture() {
        s.services.printer = &printer;
        printer.selectResolution({300, 300});
        s.freshSortFlag = 1;  // as in the batch: no print dialog
        s.programVersion = "5.2";
        s.releaseDate = "6/1/2016";
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& l : printer.log)
            if (l.rfind("text ", 0) == 0) out.push_back(l.substr(l.find(' ', 5) + 1));
        return out;
    }
    // The texts from the first one equal to from, n of them.
    std::vector<std::string> after(const std::string& from, std::size_t n) const {
        const auto all = texts();
        auto it = std::find(all.begin(), all.end(), from);
        if (it == all.end()) return {};
        const auto end = static_cast<std::size_t>(all.end() - it) < n ? all.end() : it + static_cast<long>(n);
        return {it, end};
    }
};

}  // namespace tallymark::testing
