// Shrinks a too-wide value in quarter steps down to a floor, then cuts it with "..." or sets it on two lines, and draws it.
#include "common/fit_text.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace common {

namespace {

// Sizes are tried in quarters of the font unit: fine enough that a shrunk value does not
// look smaller than it has to, coarse enough to stay a handful of measurements.
constexpr double kSizeStep = 0.25;

double widthAt(platform::Canvas& canvas, const platform::FontStyle& base, double size, const std::string& text) {
    platform::FontStyle f = base;
    f.pointSize = size;
    canvas.setFont(f);
    return canvas.textWidth(text);
}

// Drops whole UTF-8 characters from the end until the text and "..." fit.
std::string cutToWidth(platform::Canvas& canvas, const std::string& text, double maxWidth, double& width) {
    std::string kept = text;
    while (!kept.empty()) {
        do {
            kept.pop_back();
        } while (!kept.empty() && (static_cast<unsigned char>(kept.back()) & 0xC0) == 0x80);
        if (!kept.empty() && (static_cast<unsigned char>(kept.back()) & 0xC0) == 0xC0) kept.pop_back();
        while (!kept.empty() && kept.back() == ' ') kept.pop_back();
        const std::string candidate = kept + "...";
        width = canvas.textWidth(candidate);
        if (width <= maxWidth) return candidate;
    }
    width = canvas.textWidth("...");
    return width <= maxWidth ? "..." : "";
}

// The break of a text into two lines whose wider line is narrowest: at a space (the space
// dropped) when it has one, else after any whole character.
std::pair<std::string, std::string> bestBreak(platform::Canvas& canvas, const std::string& text) {
    std::vector<std::size_t> at;
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == ' ') at.push_back(i);
    const bool spaces = !at.empty();
    if (!spaces)
        for (std::size_t i = 1; i < text.size(); ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) at.push_back(i);
    std::pair<std::string, std::string> best{text, ""};
    double widest = -1;
    for (std::size_t i : at) {
        std::string a = text.substr(0, i), b = text.substr(spaces ? i + 1 : i);
        while (!a.empty() && a.back() == ' ') a.pop_back();
        while (!b.empty() && b.front() == ' ') b.erase(b.begin());
        const double w = std::max(canvas.textWidth(a), canvas.textWidth(b));
        if (widest < 0 || w < widest) {
            widest = w;
            best = {a, b};
        }
    }
    return best;
}

}  // namespace

FittedLines fitLines(platform::Canvas& canvas, const std::string& text, double maxWidth, double maxHeight,
                     double minSize) {
    const platform::FontStyle base = canvas.font();
    // One line, shrunk no further than the floor.
    if (const FittedText one = fitText(canvas, text, maxWidth, minSize); one.text == text) {
        widthAt(canvas, base, one.size, text);
        const FittedLines fitted{{text}, one.size, canvas.textHeight(text)};
        canvas.setFont(base);
        return fitted;
    }
    // Two lines at the largest size they fit, broken where the wider of them is narrowest;
    // even below the floor, since a value is never dropped.
    FittedLines two;
    for (double size = base.pointSize; size >= kSizeStep; size -= kSizeStep) {
        widthAt(canvas, base, size, text);
        auto [a, b] = bestBreak(canvas, text);
        two = {{a, b}, size, canvas.textHeight(a)};
        if (std::max(canvas.textWidth(a), canvas.textWidth(b)) <= maxWidth && two.height() <= maxHeight) break;
    }
    canvas.setFont(base);
    return two;
}

void drawLines(platform::Canvas& canvas, double x, double y, const FittedLines& fitted) {
    const platform::FontStyle base = canvas.font();
    platform::FontStyle f = base;
    f.pointSize = fitted.size;
    if (!(f == base)) canvas.setFont(f);
    for (const std::string& line : fitted.lines) {
        canvas.drawText(x, y, line);
        y += fitted.pitch();
    }
    if (!(f == base)) canvas.setFont(base);
}

FittedText fitText(platform::Canvas& canvas, const std::string& text, double maxWidth, double minSize) {
    const platform::FontStyle base = canvas.font();
    FittedText fitted{text, base.pointSize, canvas.textWidth(text)};
    if (fitted.width <= maxWidth || text.empty()) return fitted;

    const double floor = std::min(minSize, base.pointSize);
    if (maxWidth > 0) {
        // Widths grow with the size, so the proportional size is the first candidate.
        double size = std::floor(base.pointSize * maxWidth / fitted.width / kSizeStep) * kSizeStep;
        for (size = std::min(size, base.pointSize - kSizeStep); size >= floor; size -= kSizeStep) {
            const double w = widthAt(canvas, base, size, text);
            if (w <= maxWidth) {
                canvas.setFont(base);
                return {text, size, w};
            }
        }
    }
    widthAt(canvas, base, floor, text);
    double width = 0;
    fitted.text = maxWidth > 0 ? cutToWidth(canvas, text, maxWidth, width) : "";
    fitted.size = floor;
    fitted.width = fitted.text.empty() ? 0 : width;
    canvas.setFont(base);
    return fitted;
}

FittedText drawFitted(platform::Canvas& canvas, double x, double y, const std::string& text, double maxWidth,
                      FitAlign align, double minSize) {
    FittedText fitted = fitText(canvas, text, maxWidth, minSize);
    drawFitted(canvas, x, y, fitted, align);
    return fitted;
}

void drawFitted(platform::Canvas& canvas, double x, double y, const FittedText& fitted, FitAlign align) {
    if (fitted.text.empty()) return;
    const platform::FontStyle base = canvas.font();
    double left = x;
    if (align == FitAlign::Right) left = x - fitted.width;
    if (align == FitAlign::Center) left = x - fitted.width / 2;
    if (fitted.size != base.pointSize) {
        platform::FontStyle f = base;
        f.pointSize = fitted.size;
        canvas.setFont(f);
    }
    canvas.drawText(left, y, fitted.text);
    if (fitted.size != base.pointSize) canvas.setFont(base);
}

}  // namespace common
