#include "tallymark/statements/form_page_drawing.h"

#include <algorithm>

namespace tallymark {

FormPageDrawing::FormPageDrawing(common::platform::Canvas& canvas, double x0, double y0, double scaleX,
                                 double scaleY, double dpi)
    : c_(canvas), x0_(x0), y0_(y0), sx_(scaleX), sy_(scaleY), dpi_(dpi) {}

void FormPageDrawing::text(double x, double y, double points, const std::string& s, bool bold, Align a) {
    common::platform::FontStyle f;
    f.family = "Arial";
    f.bold = bold;
    // Type is sized in points of the page at 90 per inch.
    f.pointSize = points * sy_ * 90.0 / dpi_;
    c_.setFont(f);
    c_.setFillColor(Qt::black);
    double left = px(x);
    if (a != Align::Left) {
        const double w = c_.textWidth(s);
        left -= a == Align::Right ? w : w / 2;
    }
    c_.drawText(left, py(y), s);
}

void FormPageDrawing::line(double x1, double y1, double x2, double y2, double width) {
    c_.setStroke(Qt::black, width * sy_);
    c_.drawLine(px(x1), py(y1), px(x2), py(y2));
}

void FormPageDrawing::box(double x, double y, double w, double h, double width) {
    c_.setStroke(Qt::black, width * sy_);
    c_.drawRect(QRectF(px(x), py(y), w * sx_, h * sy_));
}

void FormPageDrawing::shade(double x, double y, double w, double h, const QColor& c) {
    c_.setFillColor(c);
    c_.fillRect(QRectF(px(x), py(y), w * sx_, h * sy_));
}

void FormPageDrawing::heading(double y, const std::string& title) {
    shade(44, y, 700, 10, QColor(0xd8, 0xd8, 0xd8));
    box(44, y, 700, 10, 0.8);
    text(48, y + 1, kHeading, title, true);
}

void FormPageDrawing::before(double x, double y, const std::string& s) {
    text(x - 3, y + 1.5, kCaption, s, false, Align::Right);
}

void FormPageDrawing::after(double x, double y, const std::string& s) { text(x + 12, y + 1.5, kLabel, s); }

void FormPageDrawing::fieldBoxes(std::span<const EditField> fields) {
    for (const EditField& f : fields) {
        if (f.name == "version") continue;  // the footer line has no box
        if (f.w <= 10 && f.h <= 11) {
            const int side = std::min(f.w, f.h) - 1;
            box(f.x, f.y + (f.h - side) / 2.0, side, side, 0.5);
        }
        else
            box(f.x - 1, f.y - 1, f.w + 2, f.h + 2, 0.4);
    }
}

}  // namespace tallymark
