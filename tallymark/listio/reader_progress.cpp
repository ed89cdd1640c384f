// Shows the document icon and the pacing envelope while a list is read or written.
#include "tallymark/listio/reader_progress.h"

#include "common/envelope.h"


namespace tallymark {

void showDocumentIcon(common::ProgressDisplay& display) {
    if (display.drawsPictures) common::drawDocumentIcon(display.Image2);
}

void readerEnvelope(ListLayer& s, int stage) { common::Envelope(s.services.progress, s.ui(), stage); }

void clearProgressPictures(common::ProgressDisplay& display) {
    display.Image1.fill(common::kTeal);
    display.Image2.fill(common::kTeal);
    display.refresh();
}

}  // namespace tallymark
