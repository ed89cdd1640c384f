#pragma once
// The progress picture of both programs: a stack of five envelopes in Image1 that turn
// from front to back as the work proceeds, and a coloured level sticker in Image2.
//
// Coordinates are pixels of the image. A rectangle (left, top, right, bottom) names its
// corner pixels: an outline runs along both edges, a fill covers both ends, so a fill one
// pixel inside an outline exactly covers its interior.

#include <QColor>
#include <QImage>
#include <string>
#include <vector>

#include "common/platform/ui.h"
#include "common/progress_display.h"

namespace common {

inline const QColor kStickerRed(255, 0, 0);       // 5-digit level
inline const QColor kStickerGreen(0, 255, 0);     // 3-digit levels
inline const QColor kStickerCoral(240, 128, 128); // ADC and AADC levels

// Redraws Image1 for stage 0 to 5 (5 - stage backs under stage fronts), shows it, then
// waits for one tick of the 500 ms progress timer while events keep running. Without a
// display (batch runs, benchmarks) nothing is drawn and nothing waits: the wait only
// paces what a window shows. A display that draws no pictures keeps Image1 as it is.
void Envelope(ProgressDisplay* d, platform::Ui& ui, int stage);

// The envelope fronts (stage of them) and backs (5 - stage) of a stage, drawn into Image1
// over what is there.
void EnvelopeFront(ProgressDisplay& d, int stage);
void EnvelopeBack(ProgressDisplay& d, int stage);

// The document beside the envelopes while a list is read or written: a page with a
// folded corner, drawn into the image over whatever it held.
void drawDocumentIcon(QImage& image);

// The envelope stages due once record i of n has been read, given the number of stages
// passed so far (1 after the first picture); advances `passed`. Stages 4, 3, 2, 1 and 0
// fall due as a fifth, two fifths ... and all of the records are reached.
std::vector<int> envelopeStagesDue(long long i, long long n, int& passed);

// Redraws Image2 as a sticker of the colour with barcode-like bars, puts the text into
// Stckr and shows it. Without a display nothing happens; a display that draws no pictures
// gets the text only.
void drawSticker(ProgressDisplay* d, const std::string& text, const QColor& colour);

}  // namespace common
