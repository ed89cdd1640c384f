// Warns of destinations without a zone, as a box before printing and as wrapped lines on the pages.
#include "tallymark/reports/zoneless_notice.h"

#include <algorithm>

#include "common/platform/ui.h"
#include "tallymark/prices/zones.h"

namespace tallymark {

using common::platform::Canvas;

// Words are split at single spaces, and the empty words that runs of spaces leave are skipped, so
// several blanks count as one. A line is broken only when it already holds a word.
std::vector<std::string> wrapToWidth(Canvas& c, const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
        // find gives npos after the last word; min caps it at the size, so substr takes the rest
        // and i = end + 1 ends the loop.
        const std::size_t end = std::min(text.find(' ', i), text.size());
        const std::string word = text.substr(i, end - i);
        i = end + 1;
        if (word.empty()) continue;
        const std::string longer = line.empty() ? word : line + " " + word;
        // Measures the joined candidate. For example, with "ab cd" and a width that fits only
        // "ab", "ab" is pushed and "cd" starts the next line.
        if (!line.empty() && common::RndTextWidth(c, longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

int drawNotice(Canvas& c, int x, int y, int width, int step, const std::string& text) {
    for (const std::string& line : wrapToWidth(c, text, width)) {
        common::textOut(c, x, y, line);
        y += step;
    }
    return y;
}

int layNotice(Canvas& c, bool drawn, int x, int y, int width, int step, const std::string& text) {
    if (drawn) return drawNotice(c, x, y, width, step, text);
    // Measures with the same wrapping, so the advance matches what drawNotice would draw: three
    // lines at a step of 14 move y by 42.
    return y + step * static_cast<int>(wrapToWidth(c, text, width).size());
}

void zonelessNotice(ReportsLayer& s) {
    const std::string warning = zonelessWarning(s);
    // Without a printer there is no canvas to measure against, so the pen is left where it is.
    if (warning.empty() || !s.services.printer) return;
    auto& r = s.reports;
    const auto& u = r.Printout;
    Canvas& c = s.services.printer->canvas();
    r.penY += u.dotsY(20);
    // The text runs from 54 to 540 points, a width of 486 points converted to dots.
    const int left = u.dotsX(54), width = u.dotsX(540) - left, step = u.dotsY(14);
    r.penY = layNotice(c, u.printThisPage, left, r.penY, width, step, warning);
}

void zonelessPrintWarning(ReportsLayer& s) {
    const std::string warning = zonelessWarning(s);
    if (!warning.empty()) common::platform::showWarning(s.ui(), warning);
}

}  // namespace tallymark
