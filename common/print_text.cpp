// Measures and draws text in whole printer dots and finds the printable area's offsets.
#include "common/print_text.h"

#include <cmath>

namespace common {

int pointsToDots(double points, double dotsPerPoint) {
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(points * dotsPerPoint));
}

int RndTextWidth(platform::Canvas& canvas, const std::string& text) {
    if (text.empty()) return 1;
    return static_cast<int>(std::lround(canvas.textWidth(text)));
}

int RndTextHeight(platform::Canvas& canvas, const std::string& text) {
    return static_cast<int>(std::lround(canvas.textHeight(text.empty() ? "a" : text)));
}

void textOut(platform::Canvas& canvas, int x, int y, const std::string& text) { canvas.drawText(x, y, text); }

PrintOffsets getoffsets(const platform::Printer& printer) {
    const QRectF page = printer.pageRectPoints();
    const QRectF paper = printer.paperRectPoints();
    return {page.left() - paper.left(), page.top() - paper.top()};
}

}  // namespace common
