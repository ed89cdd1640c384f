#pragma once
// Text on the printer canvas in whole dots, and where the printable area lies on the
// paper: what the report, tag and placard printers of both programs share.

#include <string>

#include "common/platform/printer.h"

namespace common {

// Dots for p points at d dots per point: the nearest whole dot, halves to the even one.
int pointsToDots(double points, double dotsPerPoint);

// Width of the text in dots in the canvas's current font, rounded; 1 for an empty text.
int RndTextWidth(platform::Canvas& canvas, const std::string& text);
// Height of the text in dots, rounded; an empty text measures as "a".
int RndTextHeight(platform::Canvas& canvas, const std::string& text);
// Draws the text with its top-left corner at (x, y) dots.
void textOut(platform::Canvas& canvas, int x, int y, const std::string& text);

// Offset in points of the printable area's top-left corner from the paper's.
struct PrintOffsets {
    double x = 0, y = 0;
};
PrintOffsets getoffsets(const platform::Printer& printer);

}  // namespace common
