// Draws form page text, lines, boxes, headings and edit outlines in dialog units on any canvas.
#include "tallymark/statements/form_page_drawing.h"

#include <algorithm>

#include "tallymark/statements/statement_geometry.h"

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
    frame_.push_back({{x1, y1}, {x2, y2}, width});
}

void FormPageDrawing::box(double x, double y, double w, double h, double width) {
    outline(QRectF(x, y, w, h), width);
    const QPointF corners[] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    for (int i = 0; i < 4; ++i) frame_.push_back({corners[i], corners[(i + 1) % 4], width});
}

void FormPageDrawing::outline(const QRectF& r, double width) {
    c_.setStroke(Qt::black, width * sy_);
    c_.drawRect(QRectF(px(r.x()), py(r.y()), r.width() * sx_, r.height() * sy_));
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

// Clear of the check box's right edge (x + 11.3) by two pixels.
void FormPageDrawing::after(double x, double y, const std::string& s) { text(x + 13.5, y + 1.5, kLabel, s); }

double FormPageDrawing::lead(const EditField& e, const std::string& figures) {
    const double right = e.x - 4;
    text(right, e.y + 0.5, 10, figures, false, Align::Right);
    return right - c_.textWidth(figures) / sx_;
}

namespace {

// Boxes that do not share an edge keep this far apart.
constexpr double kGap = 1.5;
// White between a box and a line of the frame beside it: enough to see, little enough to
// keep the box's value inside it.
constexpr double kFrameGap = 0.5;

// Two boxes that share an edge, as the rows of a stacked block or the cells of a row do,
// rather than meet at a corner, cross or run side by side: their outlines lie on each
// other one way (they overlap by half a pixel less to a pixel more) and they overlap
// along half the shorter side the other.
bool shareAnEdge(const QRectF& a, const QRectF& b) {
    const double overlapX = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
    const double overlapY = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return (overlapY >= -0.5 && overlapY <= 1 && overlapX >= std::min(a.width(), b.width()) / 2) ||
           (overlapX >= -0.5 && overlapX <= 1 && overlapY >= std::min(a.height(), b.height()) / 2);
}

// Parts two boxes that meet otherwise where they overlap least, a gap between them.
void part(QRectF& a, QRectF& b) {
    const double overlapX = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
    const double overlapY = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    QRectF& first = overlapX <= overlapY ? (a.left() <= b.left() ? a : b) : (a.top() <= b.top() ? a : b);
    QRectF& second = &first == &a ? b : a;
    if (overlapX <= overlapY) {
        const double mid = (first.right() + second.left()) / 2;
        first.setRight(mid - kGap / 2);
        second.setLeft(mid + kGap / 2);
    } else {
        // One above the other: the lower box gives what room it has above its value's
        // capitals first, as the upper one's descenders need all of its bottom.
        constexpr double kRoomAboveCapitals = 1.5;
        second.setTop(second.top() + std::clamp(first.bottom() + kGap - second.top(), 0.0, kRoomAboveCapitals));
        first.setBottom(std::min(first.bottom(), second.top() - kGap));
    }
}

// Draws a side of a box that runs along a line of the frame (on it, or nearly) clear of
// the line, white between their inks; a line that crosses the box's inside is left to the
// form's layout.
void keepOff(EditBox& b, const FrameRule& r) {
    QRectF& box = b.box;
    const double clear = r.width / 2 + b.stroke / 2 + kFrameGap;
    const double x1 = std::min(r.from.x(), r.to.x()), x2 = std::max(r.from.x(), r.to.x());
    const double y1 = std::min(r.from.y(), r.to.y()), y2 = std::max(r.from.y(), r.to.y());
    if (x2 < box.left() - clear || x1 > box.right() + clear || y2 < box.top() - clear || y1 > box.bottom() + clear)
        return;
    auto near = [&](double at, double side) { return std::abs(at - side) < clear; };
    if (y1 == y2) {
        if (near(y1, box.bottom()) && y1 > box.center().y()) box.setBottom(y1 - clear);
        if (near(y1, box.top()) && y1 < box.center().y()) box.setTop(y1 + clear);
    } else if (x1 == x2) {
        if (near(x1, box.right()) && x1 > box.center().x()) box.setRight(x1 - clear);
        if (near(x1, box.left()) && x1 < box.center().x()) box.setLeft(x1 + clear);
    }
}

}  // namespace

std::vector<EditBox> editBoxes(std::span<const EditField> fields, std::initializer_list<std::string_view> unused,
                               std::span<const FrameRule> frame) {
    std::vector<EditBox> boxes;
    const EditField* previous = nullptr;
    for (const EditField& f : fields) {
        if (f.name == "version") continue;  // the footer line has no box
        if (std::find(unused.begin(), unused.end(), f.name) != unused.end()) continue;
        // The boxes are drawn round the values' ink (Arial 11, printed a pixel above and
        // left of the edit): a check mark (" x", " X" or "X") in the middle of its square,
        // and a line of text with room below for its descenders.
        // Money is printed a size larger and aligned on the edit's right edge.
        const bool money = f.name == "subtotal" || f.name == "incentive_amt" || f.name == "fee_amt" ||
                           f.name == "affixed_total" || f.name == "net_due";
        EditBox box;
        if (f.w <= 10 && f.h <= 8)
            box = {QRectF(f.x - 0.5, f.y + 0.8, 10, 10), 0.5};  // the processing categories, ten apart
        else if (f.w <= 10 && f.h <= 11)
            box = {QRectF(f.x - 2.7, f.y - 1.55, 14, 13), 0.5};
        else
            box = {QRectF(f.x - 2.2, f.y + editBoxTop(f), f.w + 3.7, editBoxHeight(f, money)), 0.4};
        // Edits that abut on a line (a ZIP and its +4) are one field in one box.
        if (previous && f.w > 10 && previous->y == f.y && previous->h == f.h && previous->x + previous->w == f.x) {
            boxes.back().box.setRight(box.box.right());
        } else {
            boxes.push_back(box);
        }
        previous = f.w > 10 ? &f : nullptr;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const QRectF& a = boxes[i].box;
            const QRectF& b = boxes[j].box;
            // Boxes closer than the gap meet: their outlines touch, or nearly.
            const double apart = std::max({a.left() - b.right(), b.left() - a.right(), a.top() - b.bottom(), b.top() - a.bottom()});
            if (apart < kGap && !shareAnEdge(a, b)) part(boxes[i].box, boxes[j].box);
        }
    for (EditBox& b : boxes)
        for (const FrameRule& r : frame) keepOff(b, r);
    return boxes;
}

void FormPageDrawing::fieldBoxes(std::span<const EditField> fields, std::initializer_list<std::string_view> unused) {
    for (const EditBox& b : editBoxes(fields, unused, frame_)) {
        if (vx_ <= 0) {
            outline(b.box, b.stroke);
            continue;
        }
        c_.setStroke(Qt::black, b.stroke * sy_);
        c_.drawRect(QRectF(b.box.x() * vx_, b.box.y() * vy_, b.box.width() * vx_, b.box.height() * vy_));
    }
}

FormPageDrawing frontPageDrawing(common::platform::Canvas& canvas, const StatementGeometry& g, double dpi) {
    const QRect& r = g.formPageRect;
    FormPageDrawing page(canvas, r.left(), g.pictureY(0), (r.right() - r.left()) / 765.0, (r.bottom() - r.top()) / 990.0, dpi);
    return page;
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
