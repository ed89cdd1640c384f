#pragma once
// What the printing units keep between reports: each unit's own frame, and the page
// counter, stop and cancel flags that every report shares.

#include <string>

#include "common/line_list.h"
#include "common/print_frame.h"
#include "tallymark/reports/print_select_model.h"

namespace tallymark {

struct ReportsState {
    // Instructions, tags, sorting lists and the batch; the qualification reports; the
    // postage statements.
    common::PrintUnit Printout, Qual, statement;

    int pageNumber = 0;   // over a whole batch, or over one report printed alone
    int reportPage = 0;   // within the current report, for its running header
    bool stopPrinting = false;
    bool printCancelled = false;  // set by the Printing dialog's Cancel
    // No default printer, or a document the printer could not take, ends the batch; a run
    // in a mode that sorts without stopping then fails.
    bool printFailed = false;
    // A report or statement was refused or cut short (damaged settings, a missing price);
    // the batch goes on with the others, but an unattended run fails.
    bool reportRefused = false;
    // Documents the printer took whole since the program started.
    int documentsPrinted = 0;

    int penX = 0, penY = 0;  // Printout's print position, dots
    bool instructionsMode = false;
    // The statement part(s) the computed postage is entered in; set by the first page.
    std::string statementPart;
    // The instructions' stack of each package in its flat tray, and the next ZIP cell.
    common::LineList packageStack;
    int zipListColumn = 1;

    // The after-sort batch's own last page and copies, from its one print dialog.
    int batchLastPage = 9999, batchCopies = 1;

    // The print-selection dialog's state; it outlives each showing.
    PrintSelectModel PrintSelectDlog;
};

}  // namespace tallymark
