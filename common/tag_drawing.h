#pragma once
// One tray or sack tag drawn from its texts at the positions of the common tag layout,
// for both programs and for Tallymark's picture of a tag in the instructions.

#include <string>

#include "common/platform/printer.h"
#include "common/tag_layout.h"

namespace common {

enum class TagFrame { None, CuttingBox, Picture };

// What one tag shows, made by each program from its own data.
struct TagFace {
    TagLayout layout = TagLayout::Traditional;
    std::string destination, zip, content;
    // Interleaved 2 of 5 digits of the traditional tags; the 24-digit number of
    // Intelligent Mail tags (no symbol for another length).
    std::string barcode;
    std::string keyText;  // printed under a two-inch traditional barcode; empty for none
    // Traditional tags: the origin line. Intelligent Mail tags: the place that follows
    // the company on the origin line.
    std::string origin;
    std::string company, mailerId;  // Intelligent Mail tags
    std::string corner;             // under the ZIP of an Intelligent Mail tag
    std::string readable;           // under the Intelligent Mail barcode; empty for none
    std::string trayLine;           // empty for none
    std::string family;
    TagFontSizes sizes;  // traditional tags' sizes as drawn
    TagFrame frame = TagFrame::None;
};

struct TagGeometry {
    double dotsPerPointX = 0, dotsPerPointY = 0;
    TagProgram program = TagProgram::Tallymark;
};

// Draws the tag with its origin at (x0, y0) dots.
void drawTag(platform::Canvas& canvas, const TagGeometry& g, int x0, int y0, const TagFace& face);

// The Intelligent Mail origin line: the longest leading part of the company (whole
// characters) that with the place stays narrower than the width in the canvas's font,
// then the place; empty when not even one character fits.
std::string imOriginLine(platform::Canvas& canvas, const std::string& company, const std::string& place,
                         int widthDots);

}  // namespace common
