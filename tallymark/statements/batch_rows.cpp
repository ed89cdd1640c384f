// Lists the whole after-sort batch: the postage statement, then the reports.
#include "tallymark/statements/batch_rows.h"

#include "tallymark/statements/statement_print.h"

namespace tallymark {

std::vector<BatchReport> batchReports(StatementsLayer& s) {
    std::vector<BatchReport> rows = {{BatchReportKind::Statement, [&s](ReportsLayer&, int) { pstate(s); },
                                      [](const ReportsLayer&) { return std::string(kStatementJobTitle); }}};
    rows.insert(rows.end(), reportRows().begin(), reportRows().end());
    return rows;
}

}  // namespace tallymark
