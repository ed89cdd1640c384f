#pragma once
// A value wider than its place on a page, card or form: drawn smaller (fitText), or down to
// a readable floor and then on two lines (fitLines), so that it never runs over a
// neighbour or off the paper. A value is never cut, and a word is never broken: a number
// or identifier (a value without a blank) is drawn smaller still, on one line.

#include <vector>

#include <string>

#include "common/platform/printer.h"

namespace common {

// The smallest size (in the canvas's 1/96-inch font unit) a fitted value is drawn at: 6 points.
inline constexpr double kReadableFontFloor = 8.0;

struct FittedText {
    std::string text;  // the value, or nothing where there is no room at all
    double size = 0;   // the font size it fits at
    double width = 0;  // its width in dots at that size
};

// The text as it fits maxWidth dots in the canvas's current font: unchanged when it fits,
// else whole at the largest smaller size that fits, however small. Empty only when
// maxWidth is not above 0. The canvas's font is as before afterwards.
FittedText fitText(platform::Canvas& canvas, const std::string& text, double maxWidth);

enum class FitAlign { Left, Right, Center };

// Draws the text fitted to maxWidth dots, its top at y; x is its left edge, right edge or
// centre as align says. The canvas's font is as before afterwards. Returns what was drawn.
FittedText drawFitted(platform::Canvas& canvas, double x, double y, const std::string& text, double maxWidth,
                      FitAlign align = FitAlign::Left);

// Draws a text that fitText fitted, at its size, placed as drawFitted places it. The
// canvas's font is as before afterwards.
void drawFitted(platform::Canvas& canvas, double x, double y, const FittedText& fitted,
                FitAlign align = FitAlign::Left);

// Draws a text that fitText made smaller on the line of the size it was meant for: its
// baseline stays where the full-size text's would be, top is that text's top.
void drawFittedOnLine(platform::Canvas& canvas, double x, double top, const FittedText& fitted,
                      FitAlign align = FitAlign::Left);

// A value set whole in a box: one line, or two broken between words, or in an e-mail
// address after its "@" or before a ".".
struct FittedLines {
    std::vector<std::string> lines;
    double size = 0;        // the font size they fit at
    double lineHeight = 0;  // of one line at that size, in dots
    // Dots above the first line's ink: its capitals and ascenders stand that far below the
    // line's top (none where an accent may rise above them).
    double inkAbove = 0;
    // Dots from one line's top to the next's: set solid, one em (Arial's line is 1.15 em).
    double pitch() const { return lineHeight / 1.15; }
    // Of the ink, from the first line's capitals down to the last line's descenders.
    double height() const { return pitch() * static_cast<double>(lines.size() - 1) + lineHeight - inkAbove; }
};

// The text as it fits a box of maxWidth by maxHeight dots in the canvas's current font:
// on one line at the largest size down to minSize; else on two lines at the largest size
// both fit, however small: nothing is cut. A number or identifier, which has nowhere to
// break, stays on one line at the size it fits, below minSize where it must. A caller
// whose box should hold a value at a readable size gives it the room. The canvas's font
// is as before afterwards.
FittedLines fitLines(platform::Canvas& canvas, const std::string& text, double maxWidth, double maxHeight,
                     double minSize = kReadableFontFloor);

// Draws fitted lines, the first line's ink starting at y (its capitals and ascenders), each
// line starting at x.
void drawLines(platform::Canvas& canvas, double x, double y, const FittedLines& fitted);

}  // namespace common
