#pragma once
#include "tallymark/state.h"

namespace tallymark {

// Clears the work tables after a run and reseeds them (pieceText stays empty), and
// hides the progress display.
void emptyTables(State& s);

}  // namespace tallymark
