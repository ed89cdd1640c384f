// Places report text at point columns: left, right, on the decimal point, centred, and draws rules.
#include "tallymark/reports/report_pen.h"

#include <algorithm>

#include "common/fit_text.h"

namespace tallymark {

namespace {

// Between two texts of a line: about a blank of the report's type.
constexpr double kGapPoints = 4;

}  // namespace

std::pair<int, int> ReportPen::place(int x, int y, const std::string& t, Anchor anchor, int end) const {
    if (y != lineY_) {
        lineY_ = y;
        inked_.clear();
    }
    // The room at x: from the nearest text ending before it to the nearest starting after it.
    const int gap = u_.dotsX(kGapPoints);
    int from = -kNoEnd, to = end;
    for (const auto& [l, r] : inked_) {
        if (l < x)
            from = std::max(from, r + gap);
        else
            to = std::min(to, l - gap);
    }
    const int w = common::RndTextWidth(c_, t);
    int left = x;
    if (anchor == Anchor::End) left = x - w;
    if (anchor == Anchor::Point) left = common::decimalAlignedLeft(c_, x, t);
    if (anchor == Anchor::Centre) left = x - w / 2;
    // Where even its column is taken (a text running across it), it is drawn as it is.
    const bool noRoom = (anchor != Anchor::Start && from >= x) || to <= x;
    if ((left >= from && left + w <= to) || t.empty() || noRoom) {
        common::textOut(c_, left, y, t);
        inked_.emplace_back(left, left + w);
        return inked_.back();
    }
    // Too wide for its room: smaller, on the line's baseline, and whole.
    common::FittedText fit;
    if (anchor == Anchor::Point && left < x) {
        const std::size_t dot = t.find('.');
        const std::string upTo = t.substr(0, dot == std::string::npos ? t.size() : dot + 1);
        const std::string after = t.substr(upTo.size());
        double size = common::fitText(c_, upTo, x - from).size;
        if (!after.empty()) size = std::min(size, common::fitText(c_, after, to - x).size);
        common::platform::FontStyle f = c_.font(), base = f;
        f.pointSize = size;
        c_.setFont(f);
        fit = {t, size, c_.textWidth(t)};
        left = x - static_cast<int>(c_.textWidth(upTo));
        c_.setFont(base);
    } else {
        const int room = anchor == Anchor::Start || anchor == Anchor::Point ? to - x
                         : anchor == Anchor::End                          ? x - from
                                                                           : 2 * std::min(x - from, to - x);
        fit = common::fitText(c_, t, room);
        left = anchor == Anchor::Start || anchor == Anchor::Point ? x
               : anchor == Anchor::End                          ? x - static_cast<int>(fit.width)
                                                                 : x - static_cast<int>(fit.width) / 2;
    }
    common::drawFittedOnLine(c_, left, y, fit);
    inked_.emplace_back(left, left + static_cast<int>(fit.width));
    return inked_.back();
}

void ReportPen::text(double x, int y, const std::string& t) const {
    if (draws()) place(u_.dotsX(x), y, t, Anchor::Start);
}

void ReportPen::textAtDots(int x, int y, const std::string& t) const {
    if (draws()) place(x, y, t, Anchor::Start);
}

void ReportPen::textBefore(double x, double end, int y, const std::string& t) const {
    if (draws()) place(u_.dotsX(x), y, t, Anchor::Start, u_.dotsX(end));
}

void ReportPen::right(double x, int y, const std::string& t) const {
    if (draws()) place(u_.dotsX(x), y, t, Anchor::End);
}

void ReportPen::point(double x, int y, const std::string& t) const {
    if (draws()) place(u_.dotsX(x), y, t, Anchor::Point);
}

void ReportPen::centred(double x, int y, const std::string& t) const {
    if (draws()) place(u_.dotsX(x), y, t, Anchor::Centre);
}

void ReportPen::rightUnderlined(double x, int y, const std::string& t) const {
    if (!draws()) return;
    const auto [left, right] = place(u_.dotsX(x), y, t, Anchor::End);
    const int under = y + common::RndTextHeight(c_, t);
    c_.drawLine(left, under, right, under);
}

void ReportPen::rule(int y, double x0, double x1) const {
    if (draws()) c_.drawLine(u_.dotsX(x0), y, u_.dotsX(x1), y);
}

}  // namespace tallymark
