#pragma once
// A value wider than its place on a page, card or form: drawn smaller, down to a readable
// floor, then cut with "..." (fitText) or set on two lines (fitLines, which never drops a
// character), so that it never runs over a neighbour or off the paper.

#include <vector>

#include <string>

#include "common/platform/printer.h"

namespace common {

// The smallest size (in the canvas's 1/96-inch font unit) a fitted value is drawn at: 6 points.
inline constexpr double kReadableFontFloor = 8.0;

struct FittedText {
    std::string text;  // the value, or its cut form ending in "..."
    double size = 0;   // the font size it fits at
    double width = 0;  // its width in dots at that size
};

// The text as it fits maxWidth dots in the canvas's current font: unchanged when it fits,
// else at the largest smaller size that fits (not below minSize), else cut at minSize.
// The canvas's font is as before afterwards.
FittedText fitText(platform::Canvas& canvas, const std::string& text, double maxWidth,
                   double minSize = kReadableFontFloor);

enum class FitAlign { Left, Right, Center };

// Draws the text fitted to maxWidth dots, its top at y; x is its left edge, right edge or
// centre as align says. The canvas's font is as before afterwards. Returns what was drawn.
FittedText drawFitted(platform::Canvas& canvas, double x, double y, const std::string& text, double maxWidth,
                      FitAlign align = FitAlign::Left, double minSize = kReadableFontFloor);

// Draws a text that fitText fitted, at its size, placed as drawFitted places it. The
// canvas's font is as before afterwards.
void drawFitted(platform::Canvas& canvas, double x, double y, const FittedText& fitted,
                FitAlign align = FitAlign::Left);

// A value set whole in a box: one line, or two broken at a space where there is one.
struct FittedLines {
    std::vector<std::string> lines;
    double size = 0;        // the font size they fit at
    double lineHeight = 0;  // of one line at that size, in dots
    // Dots from one line's top to the next's: set solid, one em (Arial's line is 1.15 em).
    double pitch() const { return lineHeight / 1.15; }
    double height() const { return pitch() * static_cast<double>(lines.size() - 1) + lineHeight; }
};

// The text as it fits a box of maxWidth by maxHeight dots in the canvas's current font:
// on one line at the largest size down to minSize; else on two lines at the largest size
// both fit, however small: nothing is cut. A caller whose box should hold a value at a
// readable size gives it the room. The canvas's font is as before afterwards.
FittedLines fitLines(platform::Canvas& canvas, const std::string& text, double maxWidth, double maxHeight,
                     double minSize = kReadableFontFloor);

// Draws fitted lines, the first with its top at y, each starting at x.
void drawLines(platform::Canvas& canvas, double x, double y, const FittedLines& fitted);

}  // namespace common
