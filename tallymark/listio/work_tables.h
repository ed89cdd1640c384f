#pragma once
// Clearing the work tables at the end of a run.
#include "tallymark/listio/list_layer.h"

namespace tallymark {

// Clears the work tables after a run and reseeds them (pieceText stays empty), and
// hides the progress display.
void emptyTables(ListLayer& s);

}  // namespace tallymark
