// Draws a traditional, one-inch sack or intelligent tray tag from its texts at the layout's places.
#include "common/tag_drawing.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

#include "common/print_text.h"
#include "common/tag_barcodes.h"
#include "common/tag_lines.h"

namespace common {

using platform::Canvas;
using platform::FontStyle;

namespace {

// Binds one tag's canvas, geometry, texts and origin, so each layout function can turn layout
// positions in points into absolute printer dots.
struct Pen {
    Canvas& canvas;
    const TagGeometry& g;
    const TagFace& face;
    int x0, y0;

    // x0 plus the offset in dots, so every position is relative to the tag's top-left corner.
    int X(double points) const { return x0 + pointsToDots(points, g.dotsPerPointX); }
    int Y(double points) const { return y0 + pointsToDots(points, g.dotsPerPointY); }
    int Y(const TagSpan& span) const { return y0 + span.dots(g.dotsPerPointY); }
    // A distance only, without the origin, used to move y down from a line already placed.
    int stepY(double points) const { return pointsToDots(points, g.dotsPerPointY); }
    FontStyle font(double size) const {
        FontStyle f;
        f.family = face.family;
        f.pointSize = size;
        return f;
    }
    void setFont(double size) const { canvas.setFont(font(size)); }
    // The barcode pen starts with penX and penY at 0; code128 and interleave set them from their
    // own x and y.
    BarcodePen barcodePen() const { return BarcodePen{canvas, g.dotsPerPointX, g.dotsPerPointY}; }
};

// One step smaller: 4/3 point less, to a whole point.
double smaller(double size) { return std::nearbyint(size - 4.0 / 3.0); }

// The frame runs from y0 down to `bottom` points; a cutting box is dashed and a picture frame is
// solid.
void frame(const Pen& p, double bottom) {
    const auto& card = kTagPositions;
    const int left = p.X(card.cardLeft), right = p.X(card.cardRight);
    p.canvas.setDashed(p.face.frame == TagFrame::CuttingBox);
    p.canvas.drawRect(QRectF(left, p.y0, right - left, p.Y(bottom) - p.y0));
    // Dashing is turned off again so the text and bars drawn after it are solid.
    p.canvas.setDashed(false);
}

void traditionalTag(const Pen& p) {
    const auto& at = kTagPositions.traditional;
    const TagFace& f = p.face;
    const TagLines lines(p.canvas, p.g.dotsPerPointX, p.x0);
    // A picture of a tag starts at its own top, while a printed tag's top depends on the program;
    // from here y only moves down by steps.
    int y = p.Y(f.frame == TagFrame::Picture ? at.pictureTop : at.top(p.g.program));
    const int x = p.X(at.textX);
    lines.destinationAndZip(x, y, f.destination, p.font(f.sizes.trayLeft), f.zip, p.font(f.sizes.trayRight),
                            p.X(at.zipRight));
    y += p.stepY(at.contentStep);
    p.setFont(f.sizes.trayLeft);
    lines.left(x, y, f.content);
    y += p.stepY(at.barcodeStep);
    BarcodePen pen = p.barcodePen();
    // The result is not checked: a barcode with a non-digit draws nothing, but the text around it
    // still prints.
    interleave(pen, f.barcode, p.X(at.barcodeX), y);
    y += p.stepY(at.keyStep(p.g.program));
    p.setFont(f.sizes.trayBottom);
    lines.keyAndOrigin(p.X(at.keyX), y, f.keyText, p.X(at.originCentre), f.origin, x);
    // Without a tray line the tag ends at the key line.
    if (f.trayLine.empty()) return;
    y += p.stepY(at.trayLineStep);
    // The tray line is one step smaller than the key line; for example, 16 gives 15 (16 − 4/3 =
    // 14.67, rounded).
    p.setFont(smaller(f.sizes.trayBottom));
    lines.left(p.X(at.trayLineX), y, f.trayLine);
}

void oneInchSackTag(const Pen& p) {
    const auto& at = kTagPositions.oneInch;
    const TagFace& f = p.face;
    const TagProgram program = p.g.program;
    const TagLines lines(p.canvas, p.g.dotsPerPointX, p.x0);
    BarcodePen pen = p.barcodePen();
    // Unlike the traditional tag, every element here has its own fixed place, so drawing order
    // does not move anything.
    interleave(pen, f.barcode, p.X(at.barcodeX), p.Y(at.barcodeY));
    const int x = p.X(at.textX);
    lines.destinationAndZip(x, p.Y(at.destination(program)), f.destination, p.font(f.sizes.sackLeft), f.zip,
                            p.font(f.sizes.sackRight), p.X(at.zipRight));
    p.setFont(f.sizes.sackLeft);
    lines.left(x, p.Y(at.content(program)), f.content);
    lines.left(x, p.Y(at.origin(program)), f.origin);
    if (f.trayLine.empty()) return;
    p.setFont(smaller(f.sizes.sackLeft));
    lines.left(x, p.Y(at.trayLine), f.trayLine);
}

void intelligentTag(const Pen& p) {
    const auto& at = kTagPositions.intelligent;
    const TagFace& f = p.face;
    Canvas& c = p.canvas;
    const TagLines lines(c, p.g.dotsPerPointX, p.x0);
    const int x = p.X(at.textX);

    // The ZIP and the text under it are fitted first: the lines beside them end short of them.
    const int cornerX = p.X(at.cornerX);
    const TagLines::Corner corner = lines.fitCorner(cornerX, f.zip, p.font(27), f.corner, p.font(19));

    // At 11 points, half the destination's height is taken once and used for the content line too,
    // so both lines are centred vertically on their positions.
    p.setFont(11);
    const int lineHalf = TagLines::half(RndTextHeight(c, f.destination));
    lines.left(x, p.Y(at.destinationY) - lineHalf, f.destination, lines.shortOf(corner.zipLeft));
    // The content line sits beside both the ZIP and the text under it, so it stops short of
    // whichever of them starts further left.
    lines.left(x, p.Y(at.contentY) - lineHalf, f.content, lines.shortOf(std::min(corner.zipLeft, corner.belowLeft)));

    p.setFont(8);
    // imOriginLine measures in the canvas's current font, so the 8-point font must be set before
    // this call.
    const std::string origin = imOriginLine(c, f.company, f.origin, pointsToDots(at.originWidth, p.g.dotsPerPointX));
    const int originTop = p.Y(at.originY) - TagLines::half(RndTextHeight(c, origin));
    const int idX = p.X(at.mailerIdX);
    lines.left(x, originTop, origin, lines.shortOf(idX));
    // The Mailer ID starts at its own place and ends short of the text under the ZIP.
    lines.left(idX, originTop, f.mailerId, lines.shortOf(corner.belowLeft));

    p.setFont(27);
    lines.centred(cornerX, p.Y(at.zipY), corner.zip);
    // Nothing is drawn under the ZIP when the corner text is empty.
    if (!f.corner.empty()) {
        p.setFont(19);
        lines.centred(cornerX, p.Y(at.belowY), corner.below);
    }

    // Only a 24-digit number gets a symbol, and code128 still refuses any non-digit.
    if (f.barcode.size() == 24) {
        BarcodePen pen = p.barcodePen();
        code128(pen, f.barcode, p.X(at.barcodeX(p.g.program)), p.Y(at.barcodeY));
    }
    p.setFont(8);
    const int numberY = p.Y(at.numberY);
    if (!f.readable.empty()) {
        const int cx = p.X(at.numberX);
        // The width allowed is twice the distance from the centre to the card's right edge, so the
        // centred text reaches at most that edge on the right and the same distance on the left.
        lines.centred(cx, numberY, lines.fit(f.readable, 2 * (lines.cardRight() - cx)));
    }
    // The tray line goes a fixed step below the number line, whether or not a number was drawn.
    if (!f.trayLine.empty()) lines.left(p.X(at.trayLineX), numberY + p.stepY(at.trayLineStep), f.trayLine);
}

}  // namespace

void drawTag(Canvas& canvas, const TagGeometry& g, int x0, int y0, const TagFace& face) {
    const Pen p{canvas, g, face, x0, y0};
    const auto& card = kTagPositions;
    // Any frame other than None is drawn before the tag's contents; the one-inch sack card has its
    // own bottom.
    if (face.frame != TagFrame::None)
        frame(p, face.layout == TagLayout::OneInchSack ? card.oneInchCardBottom : card.cardBottom);
    // A layout outside these three cases gets only the frame.
    switch (face.layout) {
        case TagLayout::Traditional: traditionalTag(p); break;
        case TagLayout::OneInchSack: oneInchSackTag(p); break;
        case TagLayout::Intelligent: intelligentTag(p); break;
    }
}

std::string imOriginLine(Canvas& canvas, const std::string& company, const std::string& place, int widthDots) {
    // An empty company runs the loop zero times, so the line stays empty.
    std::string line;
    // n is the byte length of the part of the company being tried, from 1 up; since widths only
    // grow, the first part that is too wide ends the search.
    for (std::size_t n = 1; n <= company.size(); ++n) {
        // Whole characters only: a UTF-8 sequence is never cut.
        if (n < company.size() && (static_cast<unsigned char>(company[n]) & 0xC0) == 0x80) continue;
        const std::string head = company.substr(0, n);
        // The measured text has one extra blank after the place, a margin that the kept line does
        // not include.
        if (RndTextWidth(canvas, head + " " + place + " ") >= widthDots) break;
        line = head + " " + place;
    }
    return line;
}

}  // namespace common
