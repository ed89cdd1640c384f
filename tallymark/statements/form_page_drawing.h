#pragma once
// Drawing a form page in the units of the statement dialogs (90 per inch, from the
// page's top left corner) on any canvas: the printer's, at the statement's page
// placement, or an image that a dialog shows.

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include <QRectF>

#include "common/platform/printer.h"
#include "tallymark/statements/edit_field.h"
#include "tallymark/statements/statement_geometry.h"

namespace tallymark {

// Type sizes of the form pages' captions, check-box labels and headings.
inline constexpr double kCaption = 5.5, kLabel = 6.5, kHeading = 7.5;

// A straight line of the form's frame, in page units, `width` wide.
struct FrameRule {
    QPointF from, to;
    double width;
};

class FormPageDrawing {
public:
    // Page unit (x, y) lands at (x0 + x * scaleX, y0 + y * scaleY) canvas dots; dpi is the
    // canvas's own vertical one, so that type sizes shrink and grow with the page.
    FormPageDrawing(common::platform::Canvas& canvas, double x0, double y0, double scaleX, double scaleY, double dpi);

    enum class Align { Left, Right, Centre };
    void text(double x, double y, double points, const std::string& s, bool bold = false, Align a = Align::Left);
    void line(double x1, double y1, double x2, double y2, double width = 0.6);
    void box(double x, double y, double w, double h, double width = 0.6);
    void shade(double x, double y, double w, double h, const QColor& c);
    // A shaded section heading across the form, from x 44 to 44 + width.
    void heading(double y, const std::string& title, double width = 700);
    // A caption ending just left of an edit, and a label just right of a check box.
    void before(double x, double y, const std::string& s);
    void after(double x, double y, const std::string& s);
    // The same beside an edit, dy pixels lower; and a label `gap` pixels past an edit's right edge.
    void before(const EditField& e, const std::string& s, double dy = 0) { before(e.x, e.y + dy, s); }
    void after(const EditField& e, const std::string& s, double dy = 0) { after(e.x, e.y + dy, s); }
    void beside(const EditField& e, const std::string& s, double gap = 3.5) {
        text(e.x + e.w + gap, e.y + 1.5, kLabel, s);
    }
    // Figures the form prints just left of an edit's box, in the type of the values (the
    // "0." before a weight's digits); returns where they begin, for a caption before them.
    double lead(const EditField& e, const std::string& figures);
    // An outline for every edit of a field table (check edits as small squares) but those
    // named in `unused`, which this form leaves out, kept off the lines drawn before it.
    void fieldBoxes(std::span<const EditField> fields, std::initializer_list<std::string_view> unused = {});

    common::platform::Canvas& canvas() { return c_; }
    // The values at the edits land at (x * scaleX, y * scaleY) dots, a little apart from the
    // page's own units on a printed page; the edits' outlines follow the values.
    void placeValuesAt(double scaleX, double scaleY) {
        vx_ = scaleX;
        vy_ = scaleY;
    }

private:
    void outline(const QRectF& r, double width);
    double px(double x) const { return x0_ + x * sx_; }
    double py(double y) const { return y0_ + y * sy_; }
    common::platform::Canvas& c_;
    double x0_, y0_, sx_, sy_, dpi_;
    double vx_ = 0, vy_ = 0;  // none: the values are placed in the page's units
    std::vector<FrameRule> frame_;  // the lines and outlines drawn so far
};

// The outlines fieldBoxes draws, in page units: edits that abut on a line share one,
// outlines that would meet at a corner or cross are parted, and an outline with a line of
// the frame along one of its sides draws that side clear of it.
struct EditBox {
    QRectF box;
    double stroke;
};
std::vector<EditBox> editBoxes(std::span<const EditField> fields, std::initializer_list<std::string_view> unused = {},
                               std::span<const FrameRule> frame = {});

// A front page in a statement copy's page box, its edits' outlines round the values.
FormPageDrawing frontPageDrawing(common::platform::Canvas& canvas, const StatementGeometry& g, double dpi);

// The signer's certification of the permit statements, from y down.
void drawCertificationText(FormPageDrawing& p, double y);
// The post office's block at the foot of a front page, from x 44 to 44 + width.
void drawPostOfficeUse(FormPageDrawing& p, double width = 700);

}  // namespace tallymark
