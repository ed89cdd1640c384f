#include "tallymark/statements/batch_rows.h"

#include "tallymark/statements/statement_print.h"

namespace tallymark {

const std::vector<BatchReport>& batchReports() {
    static const std::vector<BatchReport> rows = [] {
        std::vector<BatchReport> r = {{6, [](State& s, int) { pstate(s); }}};
        r.insert(r.end(), reportRows().begin(), reportRows().end());
        return r;
    }();
    return rows;
}

}  // namespace tallymark
