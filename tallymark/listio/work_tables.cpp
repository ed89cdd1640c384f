// Empties the work tables after a run, hides the progress display and releases the list.
#include "tallymark/listio/work_tables.h"

namespace tallymark {

void emptyTables(ListLayer& s) {
    s.pieces.reset(false);
    s.sort.reset();
    if (s.services.progress) s.services.progress->hideAll();
    // The list of this run is released.
    s.list.inputWorkbook.reset();
    s.list.inputHold.reset();
    s.list.inputKind.clear();
}

}  // namespace tallymark
