// Runs the after-sort print batch: the report selection, one print dialog, each report per copy.
#include "tallymark/reports/master_print.h"

#include <algorithm>

#include "common/platform/files.h"
#include "common/platform/printer.h"
#include "tallymark/reports/mailing_type.h"
#include "tallymark/reports/print_frame.h"
#include "tallymark/reports/print_select_dlog.h"
#include "tallymark/reports/report_start.h"
#include "tallymark/reports/zoneless_notice.h"

namespace tallymark {

using common::platform::mrOk;

int printSetUp(ReportsLayer& s, TPrintSelectDlog& dlg) {
    PrintSelectModel& m = dlg.model();
    for (;;) {
        m.FormShow(common::platform::installedPrinters(), common::platform::defaultPrinterName());
        if (s.ui().showModal(dlg) != mrOk) return 0;
        const std::string warning = m.confirm();
        if (warning.empty()) return 1;
        common::platform::showWarning(s.ui(), warning);
    }
}

namespace {

// The selection as the batch shows it, and back to its plain state afterwards.
void prepareSelection(ReportsLayer& s) {
    PrintSelectModel& m = s.reports.PrintSelectDlog;
    const bool parcels = firstClassParcels(s.presort.mailType);
    m.SortReportVisible = m.ReportSelectVisible = true;
    m.QualReportVisible = m.TagReportVisible = !parcels;
    m.NoQualLabelVisible = parcels;
    m.caption = "Sorting is complete. Ready to print reports.";
    m.pdfwarninglabelVisible = true;
    m.CancelBtnCaption = "Skip Printing";
    const PrefsFile& prefs = s.settings.PrefsSettings;
    m.statement = prefs.printChoice(BatchReportKind::Statement);
    m.SortReport = prefs.printChoice(BatchReportKind::Instructions);
    m.QualReport = prefs.printChoice(BatchReportKind::Qualification);
    m.TagReport = prefs.printChoice(BatchReportKind::Tags);
}

void restoreSelection(PrintSelectModel& m) {
    m.SortReportVisible = m.QualReportVisible = m.TagReportVisible = m.ReportSelectVisible = false;
    m.CancelBtnCaption = "Cancel";
    m.pdfwarninglabelVisible = false;
}

}  // namespace

void MasterPrint(ReportsLayer& s, const std::vector<BatchReport>& rows) {
    auto& r = s.reports;
    r.printFailed = false;
    PrintSelectModel& m = r.PrintSelectDlog;
    prepareSelection(s);
    bool ok = true;
    if (!sortsWithoutStopping(s.startMode())) {
        TPrintSelectDlog dlg(m);
        ok = printSetUp(s, dlg) == 1;
    }
    restoreSelection(m);
    if (!ok) return;

    s.freshSortFlag = 1;
    r.pageNumber = 0;
    r.reportPage = 0;
    PrefsFile& prefs = s.settings.PrefsSettings;
    prefs.setPrintChoice(BatchReportKind::Statement, m.statement);
    prefs.setPrintChoice(BatchReportKind::Instructions, m.SortReport);
    prefs.setPrintChoice(BatchReportKind::Qualification, m.QualReport);
    prefs.setPrintChoice(BatchReportKind::Tags, m.TagReport);
    try {
        prefs.save(s.folders.SettingsFolder + "prefs.dat");
    } catch (const common::platform::FileError& e) {
        // The choices stand for this batch; the next one starts from the file as it was.
        common::platform::showError(s.ui(), e.what());
    }
    if (!m.statement && !m.SortReport && !m.QualReport && !m.TagReport) return;
    // Postage left out for want of a zone is said before the reports that show it.
    if (m.statement || m.SortReport || m.QualReport) zonelessPrintWarning(s);

    const bool parcels = firstClassParcels(s.presort.mailType);
    auto chosen = [&](const BatchReport& row) {
        // First-Class parcels take no qualification report and no tags.
        return prefs.printChoice(row.kind) &&
               !(parcels && (row.kind == BatchReportKind::Qualification || row.kind == BatchReportKind::Tags));
    };
    // The batch's one print dialog, for the report that prints first; its first page is
    // not used.
    const auto first = std::find_if(rows.begin(), rows.end(), chosen);
    const std::string firstTitle = first != rows.end() && first->jobTitle ? first->jobTitle(s) : std::string();
    common::PrintUnit batch;
    if (!runPrintDialog(s, batch, firstTitle)) return;
    r.batchLastPage = batch.toPage;
    r.batchCopies = batch.copies;

    for (int copy = 1; copy <= r.batchCopies; ++copy) {
        for (const BatchReport& row : rows) {
            if (!chosen(row)) continue;
            // The statement always starts a copy; the rest only while pages remain.
            if (row.kind != BatchReportKind::Statement && r.pageNumber >= r.batchLastPage) continue;
            row.print(s, 1);
            // The printer has said why it took nothing; the rest would fail the same way.
            if (r.printFailed) return;
        }
    }
}

}  // namespace tallymark
