#pragma once
// The File menu's reprints of what the last sort saved: each reads the print file back,
// prints one report, and clears the work tables whatever happened.

#include "tallymark/state.h"

namespace tallymark {

void PrintInstructions1Click(State& s);
void PntTags1Click(State& s);

}  // namespace tallymark
