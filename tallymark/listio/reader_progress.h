#pragma once
// The progress display while a list is read or written: the document icon, and the
// envelope picture that paces the work.

#include "common/progress_display.h"
#include "tallymark/listio/list_layer.h"

namespace tallymark {

// Draws the page with its folded corner into Image2, over whatever it held.
void showDocumentIcon(common::ProgressDisplay& display);

// Shows the envelope picture at a stage (5 first, 0 last) and waits for one tick of the
// progress timer through the UI seam.
void readerEnvelope(ListLayer& s, int stage);

// The envelope stages due once record i of n has been read, given the number of stages
// passed so far (1 after the first picture); advances `passed`. Stages 4, 3, 2, 1 and 0
// fall due as a fifth, two fifths ... and all of the records are reached.
std::vector<int> envelopeStagesDue(long long i, long long n, int& passed);

// Both progress pictures back to the teal background.
void clearProgressPictures(common::ProgressDisplay& display);

}  // namespace tallymark
