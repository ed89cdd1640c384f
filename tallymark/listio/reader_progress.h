#pragma once
// The progress display while a list is read or written: the document icon, and the
// envelope picture that paces the work.

#include "common/envelope.h"
#include "common/progress_display.h"
#include "tallymark/listio/list_layer.h"

namespace tallymark {

// Draws the page with its folded corner into Image2, over whatever it held.
void showDocumentIcon(common::ProgressDisplay& display);

// Shows the envelope picture at a stage (5 first, 0 last) and waits for one tick of the
// progress timer through the UI seam.
void readerEnvelope(ListLayer& s, int stage);

using common::envelopeStagesDue;

// Both progress pictures back to the teal background.
void clearProgressPictures(common::ProgressDisplay& display);

}  // namespace tallymark
