#pragma once
// The reports of the after-sort batch, in the order each copy prints them. A report
// joins the batch by adding its row to its folder's table: reportRows() here, the
// postage statement's row where the statements are (batchReports()).

#include <functional>
#include <string>
#include <vector>

#include "tallymark/reports/reports_layer.h"
#include "tallymark/settings/choices.h"

namespace tallymark {

struct BatchReport {
    // Its choice in PrefsSettings and its box in the selection.
    BatchReportKind kind;
    // The report entry; kind 1 in the batch (the instructions also take 0, the
    // Verification Report). A row from a folder above binds the layer it needs.
    std::function<void(ReportsLayer& s, int kind)> print;
    // Its print job's title in the batch, which the batch's print dialog offers as the
    // file name when this report prints first.
    std::function<std::string(const ReportsLayer& s)> jobTitle = nullptr;
};

// The rows of the reports of this folder: the instructions, the qualification report and the tags.
const std::vector<BatchReport>& reportRows();

// The File menu's and the verify driver's entry to the instructions (kind 1) or the
// Verification Report (kind 0); nothing while that report is not in the table.
void PrintReport(ReportsLayer& s, int kind, const std::vector<BatchReport>& rows = reportRows());

}  // namespace tallymark
