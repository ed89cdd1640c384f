#pragma once
// The pen of the instructions' first-page postage computation: columns in points on the
// line at Printout's penY, drawn only on a page in range while printing goes on; moving
// down past the room for one more line continues on the next page.

#include <string>

#include "tallymark/reports/print_frame.h"
#include "tallymark/reports/report_pen.h"
#include "tallymark/reports/reports_layer.h"

namespace tallymark {

class FrontPagePen {
public:
    explicit FrontPagePen(ReportsLayer& s)
        : s_(s), r_(s.reports), u_(s.reports.Printout), c_(s.services.printer->canvas()), pen_(c_, u_, &r_.stopPrinting) {}

protected:
    bool draw() const { return pen_.draws(); }
    double fontSize() const { return c_.font().pointSize; }
    void font(double size, bool bold = false) {
        common::platform::FontStyle f = c_.font();
        f.pointSize = size;
        f.bold = bold;
        f.italic = false;
        c_.setFont(f);
    }
    void down(double points) {
        r_.penY += u_.dotsY(points);
        if (r_.penY + u_.dotsY(18) > s_.services.printer->pageHeight()) {
            const auto f = c_.font();
            pageBreak(s_, "sort");
            c_.setFont(f);
        }
    }
    // Starting at x; ending at x; its text up to and including the point ending at x.
    void text(double x, const std::string& t) const { pen_.text(x, r_.penY, t); }
    void right(double x, const std::string& t) const { pen_.right(x, r_.penY, t); }
    void point(double x, const std::string& t) const { pen_.point(x, r_.penY, t); }
    void rule() const { pen_.rule(r_.penY); }

    ReportsLayer& s_;
    ReportsState& r_;
    common::PrintUnit& u_;
    common::platform::Canvas& c_;
    ReportPen pen_;
};

}  // namespace tallymark
