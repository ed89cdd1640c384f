// Reprints the instructions, tags or qualification report from the print file of the last sort.
#include "tallymark/reports/reprints.h"

#include "common/platform/ui.h"
#include "tallymark/listio/work_tables.h"
#include "tallymark/presort/print_file.h"
#include "tallymark/reports/batch_reports.h"
#include "tallymark/reports/mailing_type.h"
#include "tallymark/reports/qual_report.h"
#include "tallymark/reports/tray_tags.h"

namespace tallymark {

void PrintInstructions1Click(ReportsLayer& s) {
    const bool read = readTables(s, "complete");
    // Cleared before printing so that reportStart sees no after-sort batch and runs the print
    // dialog for this one report, instead of printing only what a batch selected.
    s.freshSortFlag = 0;
    if (read) PrintReport(s, 1);
    // Runs whether or not the read succeeded, so a failed or partial read leaves no tables behind
    // for the next action.
    emptyTables(s);
}

void PntTags1Click(ReportsLayer& s) {
    const bool read = readTables(s, "labels");
    // The tables are read before this test, so they are still emptied below when the message is
    // shown and nothing prints.
    if (firstClassParcels(s.presort.mailType)) {
        common::platform::showInformation(s.ui(), "First Class parcels are not presorted, so sack tags are not used.");
    } else {
        s.freshSortFlag = 0;
        if (read) SackLabels(s);
    }
    emptyTables(s);
}

void PrintQualificationReport1Click(ReportsLayer& s) {
    const bool read = readTables(s, "complete");
    if (firstClassParcels(s.presort.mailType)) {
        common::platform::showInformation(s.ui(),
                                          "First Class parcels are not presorted and are all mailed at the same postage "
                                          "price, so there is no qualification report.");
    } else {
        s.freshSortFlag = 0;
        if (read) qualification(s);
    }
    emptyTables(s);
}

}  // namespace tallymark
