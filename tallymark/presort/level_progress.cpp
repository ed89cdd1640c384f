// Shows a level's captions, sticker and envelope stages as its work passes each fifth.
#include "tallymark/presort/level_progress.h"

namespace tallymark {

void showEnvelope(PresortLayer& s, int stage) {
    // Without a progress display or a UI this does nothing, so a level still runs when neither is
    // attached.
    if (s.services.progress && s.services.ui) common::Envelope(s.services.progress, *s.services.ui, stage);
}

void showSticker(PresortLayer& s, const std::string& text, const QColor& colour) {
    common::drawSticker(s.services.progress, text, colour);
}

void showBuilding(PresortLayer& s) {
    if (!s.services.progress) return;
    s.services.progress->TopLabel.text = "Building";
    s.services.progress->refresh();
}

void setContainerKind(PresortLayer& s, const std::string& kind) {
    s.presort.containerKind = kind;
    if (!s.services.progress) return;
    s.services.progress->BottomLabel.text = kind;
    s.services.progress->refresh();
}

void StageProgress::start() { showEnvelope(s_, 5); }

void StageProgress::advance(double done) {
    if (total_ <= 0) return;
    // For example, with total 100 and done 45, 45 / 100 * 5 = 2.25 shows envelopes 4 and 3 and
    // leaves next_ at 3. Calling again with the same done shows nothing. A total of 0 or less
    // never shows a stage.
    while (next_ <= 5 && done / total_ * 5 >= next_) {
        showEnvelope(s_, 5 - next_);
        ++next_;
    }
}

void StageProgress::finish() {
    // Whatever advance did not reach is shown here in order, so the envelope ends at stage 0 even
    // when advance was never called.
    while (next_ <= 5) {
        showEnvelope(s_, 5 - next_);
        ++next_;
    }
}

}  // namespace tallymark
