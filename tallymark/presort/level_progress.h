#pragma once
// How a level shows its progress: the captions, its sticker and the envelope stages 5
// down to 0, each shown once as the share of its work passes a fifth.

#include <string>

#include "common/envelope.h"
#include "tallymark/presort/presort_layer.h"

namespace tallymark {

// The envelope picture at a stage; waits for the progress timer's tick when the main
// window shows a display.
void showEnvelope(PresortLayer& s, int stage);
void showSticker(PresortLayer& s, const std::string& text, const QColor& colour);
// TopLabel := "Building".
void showBuilding(PresortLayer& s);
// Sets the container kind of the sort and mirrors it in BottomLabel.
void setContainerKind(PresortLayer& s, const std::string& kind);

// Stage pacing of one level: stage 5 when it starts, then 4, 3, 2, 1, 0 as
// done / total * 5 reaches 1, 2, 3, 4, 5; never below stage 0, each stage once.
class StageProgress {
public:
    StageProgress(PresortLayer& s, double total) : s_(s), total_(total) {}
    void start();                 // Envelope(5)
    void advance(double done);    // the stages that done reaches
    void finish();                // the stages still missing, down to 0

private:
    PresortLayer& s_;
    double total_;
    int next_ = 1;  // next stage number s; Envelope(5 - s)
};

}  // namespace tallymark
