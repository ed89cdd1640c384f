// Places report text at point columns: left, right, on the decimal point, centred, and draws rules.
#include "tallymark/reports/report_pen.h"

#include "common/fit_text.h"

namespace tallymark {

void ReportPen::text(double x, int y, const std::string& t) const {
    if (draws()) common::textOut(c_, u_.dotsX(x), y, t);
}

void ReportPen::textBefore(double x, double end, int y, const std::string& t) const {
    if (draws()) common::drawFitted(c_, u_.dotsX(x), y, t, u_.dotsX(end) - u_.dotsX(x));
}

void ReportPen::right(double x, int y, const std::string& t) const {
    if (draws()) common::textOut(c_, common::rightAlignedLeft(c_, u_.dotsX(x), t), y, t);
}

void ReportPen::point(double x, int y, const std::string& t) const {
    if (draws()) common::textOut(c_, common::decimalAlignedLeft(c_, u_.dotsX(x), t), y, t);
}

void ReportPen::centred(double x, int y, const std::string& t) const {
    if (draws()) common::textOut(c_, u_.dotsX(x) - common::RndTextWidth(c_, t) / 2, y, t);
}

void ReportPen::rightUnderlined(double x, int y, const std::string& t) const {
    if (!draws()) return;
    right(x, y, t);
    const int end = u_.dotsX(x);
    const int under = y + common::RndTextHeight(c_, t);
    c_.drawLine(end - common::RndTextWidth(c_, t), under, end, under);
}

void ReportPen::rule(int y, double x0, double x1) const {
    if (draws()) c_.drawLine(u_.dotsX(x0), y, u_.dotsX(x1), y);
}

}  // namespace tallymark
