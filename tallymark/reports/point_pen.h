#pragma once
// Texts and rules placed by columns in points on a line at y dots, for the tables of
// the instructions' front page. Nothing is drawn on a page laid out before the range.

#include <string>

#include "common/print_frame.h"

namespace tallymark {

struct PointPen {
    common::platform::Canvas& c;
    const common::PrintUnit& u;

    // Starting at column x.
    void text(double x, int y, const std::string& t) const {
        if (u.printThisPage) common::textOut(c, u.dotsX(x), y, t);
    }
    // Ending at column x.
    void right(double x, int y, const std::string& t) const {
        if (u.printThisPage) common::textOut(c, common::rightAlignedLeft(c, u.dotsX(x), t), y, t);
    }
    // Its text up to and including the decimal point ending at column x.
    void point(double x, int y, const std::string& t) const {
        if (u.printThisPage) common::textOut(c, common::decimalAlignedLeft(c, u.dotsX(x), t), y, t);
    }
    // The full-width rule of the tables, 54 to 540.
    void rule(int y) const {
        if (u.printThisPage) c.drawLine(u.dotsX(54), y, u.dotsX(540), y);
    }
};

}  // namespace tallymark
