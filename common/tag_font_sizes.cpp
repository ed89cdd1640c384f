// Reads the tag font sizes from fonts.dat lines 2-6 in each program's way.
#include "common/tag_font_sizes.h"

#include <QString>
#include <cmath>
#include <stdexcept>

namespace common {

namespace {

double decimalSize(const std::string& text) {
    bool ok = false;
    const double size = QString::fromStdString(text).trimmed().toDouble(&ok);
    return ok && size > 0 ? size : 12;
}

double wholeSize(const std::string& text) {
    int size = 0;
    try {
        size = std::stoi(text);
    } catch (const std::logic_error&) {  // no digits, or beyond an int
        size = 0;
    }
    return size > 0 ? size : 12;
}

}  // namespace

double TagFontSizes::drawn(const std::string& text, Reading how) {
    const double points = how == Reading::Decimal ? decimalSize(text) : wholeSize(text);
    return std::nearbyint(points * 96.0 / 72.0);
}

TagFontSizes TagFontSizes::read(const LineList& fonts, Reading how) {
    TagFontSizes t;
    double* const sizes[] = {&t.trayLeft, &t.trayRight, &t.trayBottom, &t.sackLeft, &t.sackRight};
    for (std::size_t i = 0; i < 5; ++i) *sizes[i] = drawn(fonts.get(2 + i), how);
    return t;
}

}  // namespace common
