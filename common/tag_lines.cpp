// Fits and draws a tag's text lines so they stay on the card and clear of the ZIP and corner text.
#include "common/tag_lines.h"

#include <algorithm>
#include <cmath>

#include "common/print_text.h"

namespace common {

namespace {

// A line keeps 3 points from the card's edge and from the ZIP: about a blank at tag sizes.
constexpr double kCardRightPoints = 248 - 3;
constexpr double kGapPoints = 3;

}  // namespace

// Both the card's right limit and the gap are converted to dots once here, so every later limit is
// compared in whole dots.
TagLines::TagLines(platform::Canvas& canvas, double dotsPerPointX, int x0)
    : canvas_(canvas),
      cardRight_(x0 + pointsToDots(kCardRightPoints, dotsPerPointX)),
      gap_(pointsToDots(kGapPoints, dotsPerPointX)) {}

int TagLines::width(const FittedText& t) {
    // An empty text counts as zero wide whatever its stored width; any other width is rounded to
    // the nearest dot.
    return t.text.empty() ? 0 : static_cast<int>(std::lround(t.width));
}

FittedText TagLines::fit(const std::string& text, int maxWidth) const {
    // A room that comes out negative is treated as zero.
    return fitText(canvas_, text, std::max(0, maxWidth));
}

void TagLines::draw(int x, int y, const FittedText& t) const { drawFitted(canvas_, x, y, t); }

FittedText TagLines::left(int x, int y, const std::string& text, int limit) const {
    // The room runs from x to whichever is nearer, `limit` or the card's edge; with the default
    // INT_MAX that is the card's edge.
    const FittedText t = fit(text, std::min(limit, cardRight_) - x);
    draw(x, y, t);
    return t;
}

FittedText TagLines::right(int x, int y, const std::string& text, int from) const {
    const FittedText t = fit(text, std::min(x, cardRight_) - from);
    draw(leftOf(x, t), y, t);
    return t;
}

// nearbyint in the default rounding mode sends halves to even: 5 dots gives 2, 7 gives 4.
int TagLines::half(int dots) { return static_cast<int>(std::nearbyint(dots / 2.0)); }

void TagLines::destinationAndZip(int x, int y, const std::string& destination,
                                 const platform::FontStyle& destinationFont, const std::string& zip,
                                 const platform::FontStyle& zipFont, int zipRight) const {
    canvas_.setFont(zipFont);
    // The ZIP is fitted first, in its own font, so its left edge is known before the destination
    // is fitted.
    const FittedText z = fit(zip, zipRight - x);
    const int zipLeft = leftOf(zipRight, z);
    canvas_.setFont(destinationFont);
    left(x, y, destination, zip.empty() ? cardRight_ : shortOf(zipLeft));
    // `left` drew in the destination's font, so the ZIP's font is set again before the ZIP is
    // drawn.
    canvas_.setFont(zipFont);
    draw(zipLeft, y, z);
}

void TagLines::keyAndOrigin(int keyX, int y, const std::string& key, int cx, const std::string& origin,
                            int from) const {
    if (!key.empty()) {
        textOut(canvas_, keyX, y, key);
        from = clearOf(keyX + RndTextWidth(canvas_, key));
    }
    // Centred on cx, the origin gets twice its nearer side: cx 500, from 300 and card edge 800
    // give 2 * min(200, 300) = 400 dots.
    const FittedText t = fit(origin, 2 * std::min(cx - from, cardRight_ - cx));
    draw(cx - width(t) / 2, y, t);
}

TagLines::Corner TagLines::fitCorner(int x, const std::string& zip, const platform::FontStyle& zipFont,
                                     const std::string& below, const platform::FontStyle& belowFont) const {
    // The canvas's font is saved here and restored after both fits, so fitting leaves the font as
    // it was.
    const platform::FontStyle base = canvas_.font();
    const int room = 2 * (cardRight_ - x);
    Corner c;
    canvas_.setFont(zipFont);
    c.zip = fit(zip, room);
    canvas_.setFont(belowFont);
    c.below = fit(below, room);
    canvas_.setFont(base);
    c.zipLeft = zip.empty() ? cardRight_ : x - half(width(c.zip));
    c.belowLeft = below.empty() ? cardRight_ : x - half(width(c.below));
    return c;
}

void TagLines::centred(int x, int y, const FittedText& t) const {
    // The top is set half the text's height above y, so y becomes the vertical centre.
    draw(x - half(width(t)), y - half(RndTextHeight(canvas_, t.text)), t);
}

}  // namespace common
