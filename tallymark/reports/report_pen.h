#pragma once
// Places report text at columns given in points on a line given in dots: starting at a
// column, ending at it, with its decimal point ending at it, or centred on it. Nothing is
// drawn on a page outside the range, nor once printing has been stopped. A text that
// would run into one already drawn on its line is drawn smaller at its column, so a wide
// amount never overprints its neighbour.

#include <string>
#include <utility>
#include <vector>

#include "common/print_frame.h"

namespace tallymark {

class ReportPen {
public:
    // stopped: the report's stop flag, when it has one.
    ReportPen(common::platform::Canvas& c, const common::PrintUnit& u, const bool* stopped = nullptr)
        : c_(c), u_(u), stopped_(stopped) {}

    bool draws() const { return u_.printThisPage && !(stopped_ && *stopped_); }

    void text(double x, int y, const std::string& t) const;
    // Starting at x dots rather than at a column.
    void textAtDots(int x, int y, const std::string& t) const;
    // Starting at column x and ending before column end: a longer text is drawn smaller.
    void textBefore(double x, double end, int y, const std::string& t) const;
    void right(double x, int y, const std::string& t) const;
    void point(double x, int y, const std::string& t) const;
    void centred(double x, int y, const std::string& t) const;
    // Right-aligned with a line under the text's width.
    void rightUnderlined(double x, int y, const std::string& t) const;
    // A rule across the table, from column x0 to column x1.
    void rule(int y, double x0 = 54, double x1 = 540) const;

private:
    enum class Anchor { Start, End, Point, Centre };
    // Draws t anchored at x dots on line y, within the room the texts already on the line
    // leave it (and before `end` dots); returns its left and right ends in dots.
    std::pair<int, int> place(int x, int y, const std::string& t, Anchor anchor, int end = kNoEnd) const;

    static constexpr int kNoEnd = 1 << 30;

    common::platform::Canvas& c_;
    const common::PrintUnit& u_;
    const bool* stopped_;
    // The ends of the texts drawn on the line at lineY_, which the next ones keep clear of.
    mutable int lineY_ = -kNoEnd;
    mutable std::vector<std::pair<int, int>> inked_;
};

}  // namespace tallymark
