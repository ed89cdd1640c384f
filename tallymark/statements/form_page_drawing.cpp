// Draws form page text, lines, boxes, headings and edit outlines in dialog units on any canvas.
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

void FormPageDrawing::heading(double y, const std::string& title, double width) {
    shade(44, y, width, 10, QColor(0xd8, 0xd8, 0xd8));
    box(44, y, width, 10, 0.8);
    text(48, y + 1, kHeading, title, true);
}

void FormPageDrawing::before(double x, double y, const std::string& s) {
    text(x - 4.5, y + 1.5, kCaption, s, false, Align::Right);
}

void FormPageDrawing::after(double x, double y, const std::string& s) { text(x + 12, y + 1.5, kLabel, s); }

double FormPageDrawing::lead(const EditField& e, const std::string& figures) {
    const double right = e.x - 4;
    text(right, e.y + 0.5, 10, figures, false, Align::Right);
    return right - c_.textWidth(figures) / sx_;
}

void FormPageDrawing::fieldBoxes(std::span<const EditField> fields, std::initializer_list<std::string_view> unused) {
    for (const EditField& f : fields) {
        if (f.name == "version") continue;  // the footer line has no box
        if (std::find(unused.begin(), unused.end(), f.name) != unused.end()) continue;
        // The boxes are drawn round the values' ink (Arial 11, printed a pixel above and
        // left of the edit): a check mark (" x", " X" or "X") in the middle of its square,
        // and a line of text with room below for its descenders.
        // Money is printed a size larger and aligned on the edit's right edge.
        const bool money = f.name == "subtotal" || f.name == "incentive_amt" || f.name == "fee_amt" ||
                           f.name == "affixed_total" || f.name == "net_due";
        if (f.w <= 10 && f.h <= 8)
            box(f.x - 0.5, f.y + 0.8, 10, 10, 0.5);  // the processing categories, ten apart
        else if (f.w <= 10 && f.h <= 11)
            box(f.x - 2.7, f.y - 1.55, 14, 13, 0.5);
        else
            box(f.x - 2.2, f.y - 0.5, f.w + 3.7, f.h + (money ? 4.5 : 2.5), 0.4);
    }
}

void drawCertificationText(FormPageDrawing& p, double y) {
    const char* certification[] = {
        "The signer certifies that this mailing meets every standard for the prices claimed, that the pieces",
        "and the counts given here are true and complete, and that postage is paid as marked above.",
        "The signer also certifies that the permit holder is responsible for any postage that is found due",
        "and that any incentive or fee claimed below is described in the space provided.",
    };
    for (const char* s : certification) {
        p.text(48, y, kLabel, s);
        y += 10;
    }
}

void drawPostOfficeUse(FormPageDrawing& p, double width) {
    p.heading(766, "Post Office Use Only", width);
    p.box(44, 778, width, 160, 0.8);
    const char* checks[] = {"Verified pieces", "Verified weight", "Containers verified", "Postage verified"};
    double y = 788;
    for (const char* s : checks) {
        p.box(50, y, 8, 8, 0.5);
        p.text(62, y, kLabel, s);
        y += 18;
    }
    p.line(400, 880, 730, 880);
    p.text(400, 883, kCaption, "Signature of Acceptance Employee");
    p.line(400, 918, 730, 918);
    p.text(400, 921, kCaption, "Round Stamp");
}

}  // namespace tallymark
