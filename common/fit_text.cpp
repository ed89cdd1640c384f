// Shrinks a too-wide value in quarter steps, or sets it on two lines where it may break, and draws it.
#include "common/fit_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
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

// Arial's shape, in its line height (ascent and descent): capitals and ascenders reach
// 0.16 below the line's top, descenders end at its bottom.
constexpr double kInkTop = 0.16;

// The empty band above a line's ink, in dots at the canvas's font: none where a character
// beyond ASCII (an accented capital) may rise to the line's top.
double inkAboveOf(platform::Canvas& canvas, const std::string& line) {
    for (unsigned char c : line)
        if (c >= 0x80) return 0;
    return kInkTop * canvas.textHeight(line);
}

// Where a text may go onto a second line: the first line ends at `end`, the second
// starts at `resume`.
struct Break {
    std::size_t end, resume;
};

// At a blank between words; inside an e-mail address (a word with an "@" between
// characters) also after its "@" or before a "."; a number or any other identifier is
// never broken.
std::vector<Break> breaksOf(const std::string& text) {
    std::vector<Break> at;
    std::size_t word = 0;
    while (word < text.size()) {
        std::size_t end = text.find(' ', word);
        if (end == std::string::npos) end = text.size();
        const std::size_t mark = text.find('@', word);
        if (mark != std::string::npos && mark > word && mark + 1 < end) {
            for (std::size_t i = word + 1; i + 1 < end; ++i) {
                if (text[i] == '@') at.push_back({i + 1, i + 1});
                if (text[i] == '.' && text[i - 1] != '@') at.push_back({i, i});
            }
        }
        if (end > 0 && end + 1 < text.size()) at.push_back({end, end + 1});
        word = end + 1;
    }
    return at;
}

// The break of a text into two lines whose wider line is narrowest; none when it has no
// place to break.
std::optional<std::pair<std::string, std::string>> bestBreak(platform::Canvas& canvas, const std::string& text) {
    std::optional<std::pair<std::string, std::string>> best;
    double widest = -1;
    for (const Break& b : breaksOf(text)) {
        std::string first = text.substr(0, b.end), second = text.substr(b.resume);
        while (!first.empty() && first.back() == ' ') first.pop_back();
        while (!second.empty() && second.front() == ' ') second.erase(second.begin());
        if (first.empty() || second.empty()) continue;
        const double w = std::max(canvas.textWidth(first), canvas.textWidth(second));
        if (widest < 0 || w < widest) {
            widest = w;
            best = {first, second};
        }
    }
    return best;
}

// The largest size, in quarters from `from` down to `floor`, at which the text is no
// wider than maxWidth; 0 when there is none. The first candidate is the proportional one,
// as widths grow with the size.
double largestFitting(platform::Canvas& canvas, const platform::FontStyle& base, const std::string& text,
                      double maxWidth, double from, double floor, double& width) {
    if (maxWidth <= 0) return 0;
    const double whole = widthAt(canvas, base, base.pointSize, text);
    double size = std::floor(base.pointSize * maxWidth / whole / kSizeStep) * kSizeStep;
    for (size = std::min(size, from); size >= floor; size -= kSizeStep) {
        width = widthAt(canvas, base, size, text);
        if (width <= maxWidth) return size;
    }
    return 0;
}

}  // namespace

FittedLines fitLines(platform::Canvas& canvas, const std::string& text, double maxWidth, double maxHeight,
                     double minSize) {
    const platform::FontStyle base = canvas.font();
    auto oneLine = [&](double size) {
        widthAt(canvas, base, size, text);
        const FittedLines fitted{{text}, size, canvas.textHeight(text), inkAboveOf(canvas, text)};
        canvas.setFont(base);
        return fitted;
    };
    // One line, shrunk no further than the floor; a number or identifier, which has
    // nowhere to break, however small it takes.
    const FittedText one = fitText(canvas, text, maxWidth);
    const double size = one.text == text ? one.size : kSizeStep;
    if (size >= std::min(minSize, base.pointSize) || !bestBreak(canvas, text)) return oneLine(size);
    // Two lines at the largest size they fit, broken where the wider of them is narrowest;
    // even below the floor, since a value is never dropped.
    FittedLines two;
    for (double size = base.pointSize; size >= kSizeStep; size -= kSizeStep) {
        widthAt(canvas, base, size, text);
        auto [a, b] = *bestBreak(canvas, text);
        two = {{a, b}, size, canvas.textHeight(a), inkAboveOf(canvas, a)};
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
    y -= fitted.inkAbove;
    for (const std::string& line : fitted.lines) {
        canvas.drawText(x, y, line);
        y += fitted.pitch();
    }
    if (!(f == base)) canvas.setFont(base);
}

FittedText fitText(platform::Canvas& canvas, const std::string& text, double maxWidth) {
    const platform::FontStyle base = canvas.font();
    FittedText fitted{text, base.pointSize, canvas.textWidth(text)};
    if (fitted.width <= maxWidth || text.empty()) return fitted;
    if (maxWidth <= 0) return {"", base.pointSize, 0};
    // Never cut: whole, however small it takes.
    double width = 0;
    double size = largestFitting(canvas, base, text, maxWidth, base.pointSize - kSizeStep, kSizeStep, width);
    if (size == 0) {
        size = kSizeStep;
        width = widthAt(canvas, base, size, text);
    }
    canvas.setFont(base);
    return {text, size, width};
}

FittedText drawFitted(platform::Canvas& canvas, double x, double y, const std::string& text, double maxWidth,
                      FitAlign align) {
    FittedText fitted = fitText(canvas, text, maxWidth);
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

void drawFittedOnLine(platform::Canvas& canvas, double x, double top, const FittedText& fitted, FitAlign align) {
    // Arial's ascent is 0.81 of its line height.
    const double full = canvas.textHeight(fitted.text);
    const platform::FontStyle base = canvas.font();
    platform::FontStyle small = base;
    small.pointSize = fitted.size;
    canvas.setFont(small);
    const double lower = 0.81 * (full - canvas.textHeight(fitted.text));
    canvas.setFont(base);
    drawFitted(canvas, x, top + lower, fitted, align);
}

}  // namespace common
