#pragma once
// The text lines of a tray or sack tag, shared by the tag layouts of both programs: each
// line stays on its 3.5 x 2 inch card and short of the ZIP and the corner text beside it.
// A line wider than its room is drawn smaller, down to the readable floor, then cut.

#include <climits>
#include <string>

#include "common/fit_text.h"
#include "common/platform/printer.h"

namespace common {

class TagLines {
public:
    // x0 is the tag's origin in dots; the card runs from x0 - 4 to x0 + 248 points.
    TagLines(platform::Canvas& canvas, double dotsPerPointX, int x0);

    // The last dot a line may reach: a margin inside the card's right edge.
    int cardRight() const { return cardRight_; }
    // Where a line must end to stay clear of a text whose left edge is at x.
    int shortOf(int x) const { return x - gap_; }
    // Where a line may start to stay clear of a text whose right edge is at x.
    int clearOf(int x) const { return x + gap_; }
    // The left edge of a text of the given width whose right edge is at x.
    static int leftOf(int x, const FittedText& t) { return x - width(t); }

    // The text as it fits maxWidth dots in the canvas's current font.
    FittedText fit(const std::string& text, int maxWidth) const;
    // Draws a fitted text with its top-left corner at (x, y); the canvas's font is as before afterwards.
    void draw(int x, int y, const FittedText& t) const;

    // A line with its left edge at x and its top at y, ending by `limit` (the card's edge by default).
    FittedText left(int x, int y, const std::string& text, int limit = INT_MAX) const;
    // A text with its right edge at x, starting no further left than `from`.
    FittedText right(int x, int y, const std::string& text, int from) const;

    // A fitted text's width in whole dots, as the layouts place it.
    static int width(const FittedText& t);
    // Half a width or height in whole dots, the nearest (halves to even).
    static int half(int dots);

    // The top row of a traditional tag: the destination from x and the ZIP with its right
    // edge at zipRight, each in its font. The ZIP is fitted first; the destination ends
    // short of it, or at the card's edge when there is no ZIP.
    void destinationAndZip(int x, int y, const std::string& destination, const platform::FontStyle& destinationFont,
                           const std::string& zip, const platform::FontStyle& zipFont, int zipRight) const;

    // The bottom row of a two-inch traditional tag in the canvas's font: the key's digits
    // from keyX (none when empty) and the origin centred on cx, between them (or `from`)
    // and the card's edge.
    void keyAndOrigin(int keyX, int y, const std::string& key, int cx, const std::string& origin, int from) const;

    // The ZIP and the text under it in the upper right of an Intelligent Mail tag, both
    // centred on x, fitted to the room the card leaves them before anything is drawn.
    struct Corner {
        FittedText zip, below;
        int zipLeft, belowLeft;  // the card's edge for an empty text
    };
    Corner fitCorner(int x, const std::string& zip, const platform::FontStyle& zipFont, const std::string& below,
                     const platform::FontStyle& belowFont) const;
    // Draws a fitted text centred on (x, y) in the canvas's current font.
    void centred(int x, int y, const FittedText& t) const;

private:
    platform::Canvas& canvas_;
    int cardRight_;
    int gap_;
};

}  // namespace common
